#pragma once

#include <QImage>

// The pictures the program carries, decoded once and shared.
namespace Pictures {
// The board photograph "feld": 600 x 601, in the canvas format.
const QImage& board();
// The snapshot of the untouched board: the photograph, 601 x 601 with the
// column beyond it white, as a snapshot of it comes out.
const QImage& boardSnapshot();
// The blue background of both windows, decoded from its JPEG by libjpeg.
const QImage& background();
// The 32 x 32 icon: a miniature of the board.
const QImage& icon();
} // namespace Pictures
