#include "model/board/board_history.h"

#include <QUndoCommand>

namespace {
class BoardStep final : public QUndoCommand {
public:
    BoardStep(const QString& text, BoardHistory::Moment before, BoardHistory::Moment after,
              const std::function<void(const BoardHistory::Moment&)>& show)
        : QUndoCommand(text), m_before(std::move(before)), m_after(std::move(after)), m_show(show)
    {
        static int lastNumber = 0;
        number = ++lastNumber;
    }
    int number = 0;
    void undo() override { m_show(m_before); }
    void redo() override
    {
        // The board already shows the change when the step is recorded.
        if (m_done)
            m_show(m_after);
        m_done = true;
    }

private:
    BoardHistory::Moment m_before;
    BoardHistory::Moment m_after;
    const std::function<void(const BoardHistory::Moment&)>& m_show;
    bool m_done = false;
};
} // namespace

BoardHistory::BoardHistory(std::function<void(const Moment&)> show) : m_show(std::move(show)) {}

int BoardHistory::stepNumber(int index) const
{
    const auto* step = dynamic_cast<const BoardStep*>(m_stack.command(index));
    return step ? step->number : 0;
}

void BoardHistory::record(const QString& name, const Moment& before, const Moment& after)
{
    if (!before || !after || before->document.sameAs(after->document))
        return;
    m_stack.push(new BoardStep(name, before, after, m_show));
}
