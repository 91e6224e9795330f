// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/board/board_history.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

// A picture of the whole board and the moment it shows, as the window's
// one-step undo, delete and undelete keep them: restoring one brings back
// the pixels, the document with its recording and the kind of board. A
// snapshot that has not been captured yet has null pixels.
struct BoardSnapshot {
    QImage pixels;
    BoardHistory::Moment moment;
    bool isNull() const { return pixels.isNull(); }
};

// The variables of the main window that every part of the program shares.
struct BoardState {
    // Which undo snapshot was captured last: 1 means UndoImageA, 0 UndoImageB.
    std::int32_t UndoPhase = 0;
    // The pen colour set aside while a task figure is drawn.
    QColor SavedPenColor = QColor(0, 0, 0);
    // The task on the board: 0 none, 1 to 3 the tasks, 6 the game.
    std::int32_t TaskCode = 0;
    // Presses since the current band began; 0 means the next press begins one.
    std::int32_t ClickCount = 0;
    BoardSnapshot UndoImageA;
    BoardSnapshot UndoImageB;
    // The board at the last board click or grid-highlight press.
    BoardSnapshot RestoreImage;
    // The language number read at start: 1 German, 2 English.
    std::int32_t LanguageCode = 0;
    double AreaSum = 0;
    // The last measured area in half units, with a decimal comma ("3,5").
    QString AreaText;
};
