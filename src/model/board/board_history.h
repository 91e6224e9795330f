// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/board/board_document.h"
#include "model/board/board_kind.h"

#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>

// The board at one moment: what is on it (with where the recording for the
// next measurement began), the task it shows and the kind of board it is
// on. The history's steps and the window's one-step snapshots hold moments.
struct BoardMoment {
    BoardDocument document;
    int taskCode = 0;
    const BoardKind* kind = &BoardKind::standard();
};

// The board's many-step history: every change of the board is one step that
// holds the moment before and after it. Since documents share their
// operations, a step costs a few pointers, not two pictures.
//
// The history is bounded: it keeps the newest kMaxSteps steps, and no more
// than kMaxBytes of what its steps hold beyond one another (the operations
// a step added, the pictures it brought, such as an opened own task); the
// oldest steps go first. The newest step is always kept.
class BoardHistory : public QObject {
    Q_OBJECT
public:
    using Moment = std::shared_ptr<const BoardMoment>;

    static constexpr int kMaxSteps = 2000;
    static constexpr qsizetype kMaxBytes = qsizetype(48) * 1024 * 1024;
    // What a step costs besides its operations and pictures, and what one
    // operation costs, as counted against kMaxBytes.
    static constexpr qsizetype kStepBytes = 256;
    static constexpr qsizetype kOperationBytes = 160;

    // `show` puts a moment onto the board when a step is undone or redone.
    explicit BoardHistory(std::function<void(const Moment&)> show);

    // Records a change the board has already made, under a name (empty for
    // none); a change that left the document as it was is no step. The
    // steps that could be redone go.
    void record(const QString& name, const Moment& before, const Moment& after);
    bool canUndo() const { return m_index > 0; }
    bool canRedo() const { return m_index < int(m_steps.size()); }
    void undo();
    void redo();
    void clear();
    int count() const { return int(m_steps.size()); }
    // How many steps are done: the next undo undoes the step before it.
    int index() const { return m_index; }
    // The names of the steps undo and redo would take back or do again.
    QString undoName() const { return canUndo() ? m_steps[size_t(m_index - 1)].name : QString(); }
    QString redoName() const { return canRedo() ? m_steps[size_t(m_index)].name : QString(); }
    // A number that no other step of the run has, for the step at `index`
    // (0 for none): tells a step from one that took its place.
    int stepNumber(int index) const;
    // What the steps hold, as counted against the bound.
    qsizetype bytes() const { return m_bytes; }
    // Other bounds than the program's (for tests).
    void setLimits(int steps, qsizetype bytes);

signals:
    // A step was recorded, undone, redone, or steps went.
    void changed();

private:
    struct Step {
        QString name;
        Moment before;
        Moment after;
        int number = 0;
        qsizetype bytes = 0;
        std::vector<qint64> pictures;
    };
    void dropFirst();
    void dropLast();
    void release(const Step& step);

    std::function<void(const Moment&)> m_show;
    std::deque<Step> m_steps;
    int m_index = 0;
    int m_lastNumber = 0;
    int m_maxSteps = kMaxSteps;
    qsizetype m_maxBytes = kMaxBytes;
    qsizetype m_bytes = 0;
    // The pictures the steps hold: how many steps hold each, and its size.
    std::unordered_map<qint64, std::pair<int, qsizetype>> m_pictures;
};
