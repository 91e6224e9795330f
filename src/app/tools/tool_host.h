// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/texts/language.h"

#include <QPoint>
#include <QRect>

#include <vector>

class Board;
class BoardKind;
class QImage;
class QString;

// What the board's tools need of the window they work in, and nothing more:
// the tools never see the window's controls.
class ToolHost {
public:
    virtual ~ToolHost() = default;

    virtual Board& board() = 0;
    virtual const Board& board() const = 0;
    virtual const BoardKind& boardKind() const = 0;
    // The board picture's own rectangle, in board pixels.
    virtual QRect boardArea() const = 0;
    // True while a press being handled came from the keyboard's pin cursor.
    virtual bool pressedByKey() const = 0;
    // How presses draw: snapped to the pins ("Trimmen") or freely ("freie Linie").
    virtual bool drawsOnPins() const = 0;
    virtual bool drawsFreely() const = 0;
    // Whether the band in progress has its first press.
    virtual bool bandStarted() const = 0;
    // A press at `at` and its release, as the window's own board handlers do.
    virtual void pressBoardAt(QPoint at) = 0;

    // What the tool lays over the board changed: the picture repaints.
    virtual void overlayChanged() = 0;
    // The change the event being handled makes to the board is a step of
    // this name in the history (a name of the menu texts, "stepMoveCorner").
    virtual void nameStep(const char* name) = 0;
    // Whether a band is picked changed, or which one.
    virtual void pickChanged(bool any) = 0;

    virtual Language language() const = 0;
    virtual void message(const QString& text) = 0;
    virtual void messageWithPicture(const QString& text, const QImage& picture) = 0;
    // A message with a picture (none for a null one) and details below it.
    virtual void messageWithDetails(const QString& text, const QImage& picture,
                                    const QString& details) = 0;
    // The share a closed figure of pins has of the board, as a picture.
    virtual QImage sharePicture(const std::vector<QPoint>& corners) const = 0;
};
