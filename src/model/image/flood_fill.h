// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <vector>

// Border-mode flood fill over a Format_RGB32 bitmap: the region is every
// pixel 4-connected to the seed whose colour is not exactly the border
// colour. A seed outside the bitmap or on the border colour fills nothing.
namespace FloodFill {

// What the fill paints. A hatched brush paints only its hatch lines and
// leaves the picture between them; the pattern repeats every 8 pixels from
// the bitmap's origin, like the standard cross-hatch brush.
struct Brush {
    enum class Pattern { Solid, Cross };
    QRgb color = qRgb(255, 255, 255);
    Pattern pattern = Pattern::Solid;
};

// The hatch lines of the cross pattern within each 8 x 8 cell.
constexpr int kHatchRow = 3;
constexpr int kHatchColumn = 4;

// Whether the brush paints the pixel (x, y).
bool paints(const Brush& brush, int x, int y);

// One byte per pixel, row by row: 1 where the region is.
std::vector<std::uint8_t> region(const QImage& image, QPoint seed, QRgb border);

// Paints the region with the brush; returns the bounding box of the region
// (empty when nothing was filled).
QRect fill(QImage& image, QPoint seed, QRgb border, const Brush& brush);

} // namespace FloodFill
