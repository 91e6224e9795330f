#pragma once

#include "model/board/board_document.h"

#include <QString>
#include <QUndoStack>

#include <QPoint>

#include <functional>
#include <memory>
#include <vector>

// The board at one moment of the history: what is on it, the pins recorded
// for the next measurement, and the task it shows.
struct BoardMoment {
    BoardDocument document;
    std::vector<QPoint> recordedPins;
    int taskCode = 0;
};

// The board's many-step history: every change of the board is one step that
// holds the moment before and after it. Since documents share their
// operations, a step costs a few pointers, not two pictures.
class BoardHistory {
public:
    using Moment = std::shared_ptr<const BoardMoment>;

    // `show` puts a moment onto the board when a step is undone or redone.
    explicit BoardHistory(std::function<void(const Moment&)> show);

    // Moments are shared: the moment after one step is the moment before the
    // next, kept once.

    // Records a change the board has already made, under a name (empty for
    // none); a change that left the document as it was is no step.
    void record(const QString& name, const Moment& before, const Moment& after);
    bool canUndo() const { return m_stack.canUndo(); }
    bool canRedo() const { return m_stack.canRedo(); }
    void undo() { m_stack.undo(); }
    void redo() { m_stack.redo(); }
    void clear() { m_stack.clear(); }
    // The names of the steps undo and redo would take back or do again.
    QString undoName() const { return m_stack.undoText(); }
    QString redoName() const { return m_stack.redoText(); }
    int count() const { return m_stack.count(); }
    int index() const { return m_stack.index(); }
    // A number that no other step of the run has, for the step at `index`
    // (0 for none): tells a step from one that took its place.
    int stepNumber(int index) const;

    QUndoStack& stack() { return m_stack; }

private:
    std::function<void(const Moment&)> m_show;
    QUndoStack m_stack;
};
