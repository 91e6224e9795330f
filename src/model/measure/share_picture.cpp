// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measure/share_picture.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace SharePicture {
namespace {
// Up to this many units a child can take in the board's whole at a glance.
constexpr long long kFewUnits = 25;
constexpr int kSmallestCell = 12;
// Three columns would give 200 / 3 = 66 and are held to 40; seventeen would give 11 and are raised
// to 12, so such a grid grows past kGridSide.
constexpr int kLargestCell = 40;
// The grid's side, about as large as the measurement box's text.
constexpr int kGridSide = 200;
constexpr double kSmallestSector = 15; // degrees
constexpr int kDisc = 120;
// Leaves room for the outline, whose pen reaches half its width beyond the disc or grid.
constexpr int kMargin = 4;

// A grid of `parts` cells as near to a square as the parts allow.
void gridOf(long long parts, Layout& out)
{
    int rows = 1;
    // Keeps the largest divisor not above the root: 12 parts give 3 rows of 4, a prime such as 7 a
    // single row. The product is computed as long long so that it cannot overflow int.
    for (int r = 1; (long long)r * r <= parts; ++r)
        if (parts % r == 0)
            rows = r;
    out.rows = rows;
    out.columns = int(parts / rows);
}
} // namespace

Layout layout(const BoardKind& kind, const BoardKind::Area& area)
{
    Layout out;
    // At least 1, so that the clamp below has a valid range.
    const long long whole = std::max(1LL, kind.wholeArea());
    const double units = std::clamp(area.value(), 0.0, double(whole));
    if (kind.shape() == BoardKind::Shape::Circle) {
        out.circle = true;
        out.parts = whole;
        out.filled = units;
        return out;
    }
    out.parts = whole;
    out.filled = units;
    const auto share = kind.fraction(area);
    // With 64 units, a share of 1/4 becomes 4 parts with 1 filled. An empty share keeps the units,
    // as does one without a fraction or with a denominator above the whole.
    if (whole > kFewUnits && share && share->denominator <= whole && share->numerator > 0) {
        out.parts = share->denominator;
        out.filled = double(std::min(share->numerator, share->denominator));
    }
    // The units of a square board lie as its squares do.
    const long long side = std::llround(std::sqrt(double(out.parts)));
    if (out.parts == whole && kind.shape() == BoardKind::Shape::Square && side * side == whole) {
        out.rows = out.columns = int(side);
    } else {
        gridOf(out.parts, out);
    }
    // Whole-number division: 8 columns get 25 pixels each, while a 2 x 2 grid is held to 40 and
    // comes out smaller than kGridSide.
    out.cell = std::clamp(kGridSide / std::max(out.columns, out.rows), kSmallestCell, kLargestCell);
    return out;
}

QImage draw(const Layout& layout)
{
    const QColor filled(230, 120, 30);
    const QColor empty(255, 250, 235);
    const QColor line(60, 40, 20);
    if (layout.circle) {
        QImage picture(kDisc + 2 * kMargin, kDisc + 2 * kMargin,
                       QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(line, 1.5));
        const QRectF disc(kMargin, kMargin, kDisc, kDisc);
        painter.setBrush(empty);
        painter.drawEllipse(disc);
        const double parts = double(std::max(1LL, layout.parts));
        double degrees = 360 * std::clamp(layout.filled / parts, 0.0, 1.0);
        // A quarter of one sector in twelve is 7.5 degrees and is widened to 15; zero stays zero,
        // so an empty share shows no sector.
        if (degrees > 0)
            degrees = std::max(degrees, kSmallestSector);
        // drawPie counts in sixteenths of a degree, anticlockwise from the right, hence the start
        // at 90 * 16 and the negative span.
        painter.setBrush(filled);
        // From the top, clockwise, as the circle board counts its pins.
        if (degrees > 0)
            painter.drawPie(disc, 90 * 16, -int(std::lround(degrees * 16)));
        // Drawn after the pie so that the sector lines stay visible on it. With y pointing down,
        // growing angles run clockwise from the top, as the pie does.
        for (long long i = 0; i < layout.parts; ++i) {
            const double angle = -M_PI / 2 + 2 * M_PI * double(i) / parts;
            painter.drawLine(disc.center(),
                             disc.center() +
                                 QPointF(std::cos(angle), std::sin(angle)) * (kDisc / 2.0));
        }
        return picture;
    }

    // A default Layout has cell 0, which would give cells without any size.
    const int cell = std::max(kSmallestCell, layout.cell);
    QImage picture(layout.columns * cell + 2 * kMargin, layout.rows * cell + 2 * kMargin,
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // The small addend keeps a sum such as 2.9999999999 from losing a unit. A remainder above 0.25
    // is drawn as a half, a smaller one not at all.
    const double whole = std::floor(layout.filled + 1e-9);
    const bool half = layout.filled - whole > 0.25;
    for (int row = 0; row < layout.rows; ++row)
        for (int column = 0; column < layout.columns; ++column) {
            // Cells fill row by row from the top left: 7.5 units in 5 columns fill the first row,
            // two cells of the second and half of the next.
            const long long index = (long long)row * layout.columns + column;
            const QRect box(kMargin + column * cell, kMargin + row * cell, cell, cell);
            painter.fillRect(box, index < whole ? filled : empty);
            if (index == (long long)whole && half) {
                // Half a unit is the half below the diagonal from the top
                // left, as the board's half lines cut a square.
                const QPolygon triangle{box.topLeft(), box.bottomLeft() + QPoint(0, 1),
                                        box.bottomRight() + QPoint(1, 1)};
                painter.setPen(Qt::NoPen);
                painter.setBrush(filled);
                painter.drawPolygon(triangle);
            }
        }
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The half unit may have left the fill colour as brush, and drawRect below would then paint
    // over the whole grid.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(line, 1));
    // Inner lines only; the outer edge follows last with a thicker pen.
    for (int column = 1; column < layout.columns; ++column) {
        const double x = kMargin + column * cell;
        painter.drawLine(QPointF(x, kMargin), QPointF(x, kMargin + layout.rows * cell));
    }
    for (int row = 1; row < layout.rows; ++row) {
        const double y = kMargin + row * cell;
        painter.drawLine(QPointF(kMargin, y), QPointF(kMargin + layout.columns * cell, y));
    }
    painter.setPen(QPen(line, 1.5));
    painter.drawRect(QRectF(kMargin, kMargin, layout.columns * cell, layout.rows * cell));
    return picture;
}
} // namespace SharePicture
