// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

class BoardKind;

// The pictures the program carries, decoded once and shared.
namespace Pictures {
// The board photograph "feld": 600 x 601, in the canvas format.
const QImage& board();
// The snapshot of the untouched board: the photograph, 601 x 601 with the
// column beyond it white, as a snapshot of it comes out.
const QImage& boardSnapshot();
// The picture of a kind of board: the photograph for the standard board;
// any other board's 601 x 601 picture is decoded the first time it is asked
// for and kept. Throws PinnwerkError when it is missing or damaged.
const QImage& boardFor(const BoardKind& kind);
// How many of the other boards' pictures have been decoded so far.
int decodedBoardCount();
// The blue background of both windows, decoded from its JPEG by libjpeg.
const QImage& background();
// The 32 x 32 icon: a miniature of the board.
const QImage& icon();
} // namespace Pictures
