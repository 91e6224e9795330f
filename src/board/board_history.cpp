/*
 * Turns changes of the board into undo steps. Each step holds the document before and after the
 * change and passes one of them to the show function; record skips a change that left the document
 * the same.
 */
#include "board/board_history.h"

#include <QUndoCommand>

namespace {
class BoardStep final : public QUndoCommand {
public:
    BoardStep(const QString& text, BoardDocument before, BoardDocument after,
              const std::function<void(const BoardDocument&)>& show)
        : QUndoCommand(text), m_before(std::move(before)), m_after(std::move(after)), m_show(show)
    {
    }
    void undo() override { m_show(m_before); }
    void redo() override
    {
        // The board already shows the change when the step is recorded.
        if (m_done)
            m_show(m_after);
        m_done = true;
    }

private:
    BoardDocument m_before;
    BoardDocument m_after;
    // Refers to the history's own function, so a step must not outlive the history.
    const std::function<void(const BoardDocument&)>& m_show;
    // False until the redo that the undo stack calls by itself on push.
    bool m_done = false;
};
} // namespace

BoardHistory::BoardHistory(std::function<void(const BoardDocument&)> show) : m_show(std::move(show))
{
}

void BoardHistory::record(const QString& text, const BoardDocument& before,
                          const BoardDocument& after)
{
    if (before.sameAs(after))
        return;
    m_stack.push(new BoardStep(text, before, after, m_show));
}
