// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineF>
#include <QPoint>
#include <QPolygonF>

#include <vector>

class BoardKind;
class QPainter;

// The marks a geometry lesson draws on a figure while its band is picked: a
// small square in each right angle and ticks across equal sides (one tick
// on the sides of the first length that occurs more than once, two on the
// next, ...), in board pixels.
namespace ShapeMarks {

struct Marks {
    std::vector<QPolygonF>
        squares; // three points each: along one side, the inner corner, along the other
    std::vector<QLineF> ticks;
};
// Nothing to mark for a band off the pins, or one that crosses itself.
Marks of(const BoardKind& kind, const std::vector<QPoint>& vertices);
// Drawn in white over black, so that they show on wood and on every band.
void paint(QPainter& painter, const Marks& marks);

} // namespace ShapeMarks
