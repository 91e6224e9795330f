// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measure/shape_pins.h"

#include "model/measure/shape_plane.h"
#include "model/measure/shape_properties.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace ShapePins {
namespace {
using Lattice = std::pair<long long, long long>;

// The cross product is zero when p is on the endless line through a and b; the range checks then
// keep it between them, ends included. For a side from (0,0) to (2,2), (1,1) passes, while (3,3)
// is in line but out of range.
bool onSide(Lattice p, Lattice a, Lattice b)
{
    const long long crossed =
        (b.first - a.first) * (p.second - a.second) - (b.second - a.second) * (p.first - a.first);
    return crossed == 0 && std::min(a.first, b.first) <= p.first &&
           p.first <= std::max(a.first, b.first) && std::min(a.second, b.second) <= p.second &&
           p.second <= std::max(a.second, b.second);
}

// Takes twice the value so that halves stay exact in whole numbers: 8 gives 4, and 7 gives 3
// followed by the half. `twice` must not be negative, as the division drops the sign of -1.
QString number(long long twice, TextLanguage german)
{
    if (twice % 2 == 0)
        return german.texts().number(twice / 2);
    return german.texts().number(twice / 2) + (german.texts().translate("Shapes", ",5"));
}
} // namespace

// Counts the boundary side by side from the coordinates alone, then tests each lattice point
// within the bounding box for being inside. The work for the second part grows with the box's area
// times the number of corners.
Count countOnLattice(const std::vector<Lattice>& corners)
{
    Count out;
    const size_t n = corners.size();
    if (n == 0)
        return out;
    long long left = corners[0].first, right = left, top = corners[0].second, bottom = top;
    for (size_t i = 0; i < n; ++i) {
        const Lattice a = corners[i];
        const Lattice b = corners[(i + 1) % n];
        // The gcd is the number of lattice steps along a side, so it counts the pins after a up to
        // and including b. From (0,0) to (4,2) it is 2, for (2,1) and (4,2). Going round the
        // closed ring counts each corner once.
        out.boundary += std::gcd(std::llabs(b.first - a.first), std::llabs(b.second - a.second));
        left = std::min(left, a.first);
        right = std::max(right, a.first);
        top = std::min(top, a.second);
        bottom = std::max(bottom, a.second);
    }
    // The outermost rows and columns are left out, since a point on the edge of the bounding box
    // cannot be strictly inside.
    for (long long y = top + 1; y < bottom; ++y)
        for (long long x = left + 1; x < right; ++x) {
            const Lattice p{x, y};
            bool inside = false;
            bool boundary = false;
            for (size_t i = 0; i < n && !boundary; ++i) {
                const Lattice a = corners[i];
                const Lattice b = corners[(i + 1) % n];
                // A point on a side must be settled before its crossings are used, as their parity
                // says nothing reliable there.
                if (onSide(p, a, b)) {
                    boundary = true;
                    break;
                }
                // A ray to the right crosses the side.
                if ((a.second > y) != (b.second > y)) {
                    // Compares the crossing's x with the point's, multiplied by the side's height
                    // to avoid division; a side running the other way has a negative height, which
                    // turns the comparison round. For (1,1) and the side (4,0) to (4,4), 0 > -12,
                    // so it is crossed.
                    const long long lhs = (b.first - a.first) * (y - a.second);
                    const long long rhs = (x - a.first) * (b.second - a.second);
                    if (b.second > a.second ? lhs > rhs : lhs < rhs)
                        inside = !inside;
                }
            }
            if (inside && !boundary)
                ++out.inner;
        }
    return out;
}

std::optional<Count> count(const BoardKind& kind, const std::vector<QPoint>& vertices)
{
    if (kind.shape() == BoardKind::Shape::Circle)
        return std::nullopt;
    const auto properties = ShapeProperties::of(kind, vertices);
    if (!properties || properties->outline != ShapeProperties::Outline::Simple)
        return std::nullopt;
    const ShapePlane::Plane& plane = ShapePlane::Plane::of(kind);
    std::vector<Lattice> corners;
    // The last vertex repeats the first and is left out. The dereference relies on the checks
    // above, because `lattice` gives nothing on the circle or off the pins.
    for (size_t i = 0; i + 1 < vertices.size(); ++i)
        corners.push_back(*plane.lattice(vertices[i]));
    return countOnLattice(corners);
}

BoardKind::Area pickArea(const BoardKind& kind, const Count& count)
{
    // Twice the area in squares, or the area in triangles (half the
    // lattice's rhomb).
    long long twice = 2 * count.inner + count.boundary - 2;
    // With 1 pin inside and 8 on the band, `twice` is 8, which a square board reduces from 8/2 to
    // 4/1; 0 and 3 give 1/2, which stays.
    long long denominator = kind.shape() == BoardKind::Shape::Square ? 2 : 1;
    if (denominator == 2 && twice % 2 == 0) {
        twice /= 2;
        denominator = 1;
    }
    return {twice, 0, denominator};
}

QString report(const BoardKind& kind, const Count& count, TextLanguage german, bool withPick)
{
    const Texts texts = german.texts();
    QString text = (texts.translate("Shapes", "Nägel auf dem Band: %1, innen: %2"))
                       .arg(texts.number(count.boundary), texts.number(count.inner));
    if (!withPick)
        return text;
    const long long twice = 2 * count.inner + count.boundary - 2;
    const QString minus = QString::fromUtf8(" − ");
    // The rule and its sum are written with the digits 0-9, then all in the
    // language's own.
    if (kind.shape() == BoardKind::Shape::Square) {
        // The arguments are filled into the literal alone, before it is joined to the translated
        // text. `number` stays outside `digits` because it already writes in the language's own
        // form.
        text += QStringLiteral("\nPick: ") +
                texts.digits(texts.translate("Shapes", "I + R/2") + minus +
                             QStringLiteral("1 = %1 + %2/2").arg(count.inner).arg(count.boundary) +
                             minus + QStringLiteral("1 = ")) +
                number(twice, german);
    } else {
        // The result in triangles is always whole, so `twice` is written as it is: 1 inside and 6
        // on the band give 2·1 + 6 − 2 = 6.
        text += QStringLiteral("\nPick: ") +
                texts.digits(texts.translate("Shapes", "2·I + R") + minus +
                             QStringLiteral("2 = 2·%1 + %2").arg(count.inner).arg(count.boundary) +
                             minus + QStringLiteral("2 = %1").arg(twice)) +
                (texts.translate("Shapes", " Dreiecke"));
    }
    return text;
}

} // namespace ShapePins
