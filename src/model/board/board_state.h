#pragma once

#include "model/board/board_document.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

// The variables of the main window that every part of the program shares.
// A snapshot picture that has not been captured yet is a null QImage.
struct BoardState {
    // Which undo snapshot was captured last: 1 means UndoImageA, 0 UndoImageB.
    std::int32_t UndoPhase = 0;
    // The pen colour set aside while a task figure is drawn.
    QColor SavedPenColor = QColor(0, 0, 0);
    // The task on the board: 0 none, 1 to 3 the tasks, 6 the game.
    std::int32_t TaskCode = 0;
    // Presses since the current band began; 0 means the next press begins one.
    std::int32_t ClickCount = 0;
    QImage UndoImageA;
    QImage UndoImageB;
    // The board at the last board click or grid-highlight press.
    QImage RestoreImage;
    // What was on the board when each snapshot was taken.
    BoardDocument UndoDocumentA;
    BoardDocument UndoDocumentB;
    BoardDocument RestoreDocument;
    // The language number read at start: 1 German, 2 English.
    std::int32_t LanguageCode = 0;
    // Pins of the snapped bands on the board since the last measurement; a
    // band's first pin is recorded twice. Whatever resets the board starts a
    // fresh recording.
    std::vector<QPoint> BandPoints;
    // The recording each snapshot was taken with, brought back with its
    // picture: what is measured is what the board shows.
    std::vector<QPoint> UndoPointsA;
    std::vector<QPoint> UndoPointsB;
    std::vector<QPoint> RestorePoints;
    // Where the snapped band in progress began in BandPoints; -1 when none is.
    std::int32_t BandStart = -1;
    double AreaSum = 0;
    // The last measured area in half units, with a decimal comma ("3,5").
    QString AreaText;
};
