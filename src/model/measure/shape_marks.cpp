// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measure/shape_marks.h"

#include "model/board/board_kind.h"
#include "model/measure/shape_properties.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace ShapeMarks {
namespace {
// The square's side and a tick's half length in pixels, and the room
// between ticks.
constexpr double kSquare = 22;
constexpr double kTick = 8;
constexpr double kTickGap = 6;

// A vector of length zero comes back as zero instead of being divided by its length, so marks
// built from it shrink to a point and hold no invalid coordinates.
QPointF unit(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF();
}

double length(QPointF v)
{
    return std::hypot(v.x(), v.y());
}
} // namespace

Marks of(const BoardKind& kind, const std::vector<QPoint>& vertices)
{
    Marks out;
    // The properties decide what is right-angled or equal, while the marks take their pixel
    // positions from `vertices`, which the corners and sides refer to by index.
    const auto properties = ShapeProperties::of(kind, vertices);
    if (!properties || properties->outline == ShapeProperties::Outline::Crossing ||
        properties->outline == ShapeProperties::Outline::Line)
        return out;
    const auto& sides = properties->sides;
    for (const auto& corner : properties->corners) {
        if (!corner.right)
            continue;
        // The sides that meet at the corner: the one ending and the one
        // beginning there.
        const auto in = std::find_if(sides.begin(), sides.end(),
                                     [&](const auto& s) { return s.to == corner.vertex; });
        const auto outSide = std::find_if(sides.begin(), sides.end(),
                                          [&](const auto& s) { return s.from == corner.vertex; });
        // An end of an open path has only one side, so there is no angle to mark.
        if (in == sides.end() || outSide == sides.end())
            continue;
        const QPointF at = vertices[size_t(corner.vertex)];
        // Both vectors lead away from the corner, which puts the square between the two sides.
        // With sides of 30 and 90 pixels its own side is min(22, 10, 30) = 10.
        const QPointF back = QPointF(vertices[size_t(in->from)]) - at;
        const QPointF on = QPointF(vertices[size_t(outSide->to)]) - at;
        // Small enough for a short side.
        const double size = std::min({kSquare, length(back) / 3, length(on) / 3});
        const QPointF u = unit(back) * size;
        const QPointF v = unit(on) * size;
        out.squares.push_back(QPolygonF{at + u, at + u + v, at + v});
    }
    for (const auto& side : sides) {
        if (side.ticks == 0)
            continue;
        const QPointF from = vertices[size_t(side.from)];
        const QPointF to = vertices[size_t(side.to)];
        const QPointF along = unit(to - from);
        // The direction turned by a quarter, still of length one, so a tick reaches kTick to
        // either side of the line.
        const QPointF across(-along.y(), along.x());
        const QPointF middle = (from + to) / 2;
        for (int i = 0; i < side.ticks; ++i) {
            // Centres the group on the middle of the side: one tick has offset 0, two have -3 and
            // 3, three have -6, 0 and 6.
            const QPointF at = middle + along * ((i - (side.ticks - 1) / 2.0) * kTickGap);
            out.ticks.push_back(QLineF(at - across * kTick, at + across * kTick));
        }
    }
    return out;
}

void paint(QPainter& painter, const Marks& marks)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // The wide black pass has to come first: the narrower white one then leaves a black rim of one
    // pixel along both edges.
    for (const auto& [colour, width] :
         {std::pair<QColor, double>{Qt::black, 4}, std::pair<QColor, double>{Qt::white, 2}}) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        for (const QPolygonF& square : marks.squares)
            painter.drawPolyline(square);
        for (const QLineF& tick : marks.ticks)
            painter.drawLine(tick);
    }
    painter.restore();
}

} // namespace ShapeMarks
