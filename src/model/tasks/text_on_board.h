// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class Board;
class QPalette;
class QTextDocument;

// The rectangle, in twips, that the text box is laid out in when its text
// goes onto a bitmap: the bitmap's clipping rectangle converted with the
// window's resolution, products first, remainders dropped.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const TwipsRect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

constexpr int kTwipsPerInch = 1440;

TwipsRect boardTextTwips(const QRect& clip, int pixelsPerInch);
// Back from twips to pixels of a device with the given resolution.
int twipsToPixels(int twips, int pixelsPerInch);

// Puts the text onto the board as a text box shows it, laid out for the
// board's width from its top-left corner; only whole lines that fit go on.
// Returns the area that changed.
QRect drawTextOnBoard(Board& board, const QTextDocument& text, const QPalette& palette,
                      int pixelsPerInch);
