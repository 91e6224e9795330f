// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measure/shape_congruence.h"

#include "model/measure/shape_plane.h"

#include <cmath>

namespace ShapeCongruence {
using ShapePlane::Point;
using ShapePlane::Surd;

namespace {
// What a figure looks like from one of its sides on: each side's length
// squared and how the next side turns from it (dot and cross product).
// These say where every corner lies once the first side is laid down.
struct Step {
    Surd length;
    Surd dot;
    Surd cross;
};

std::vector<Step> steps(const std::vector<Point>& corners, bool closed)
{
    const size_t n = corners.size();
    const size_t count = closed ? n : n - 1;
    std::vector<Step> out;
    for (size_t i = 0; i < count; ++i) {
        const Point side = corners[(i + 1) % n] - corners[i];
        Step step{ShapePlane::dot(side, side), {}, {}};
        if (closed || i + 2 < n) {
            const Point next = corners[(i + 2) % n] - corners[(i + 1) % n];
            step.dot = ShapePlane::dot(side, next);
            step.cross = ShapePlane::cross(side, next);
        }
        out.push_back(step);
    }
    return out;
}

std::vector<Point> reversed(std::vector<Point> corners)
{
    return {corners.rbegin(), corners.rend()};
}

std::vector<Point> turnedOver(std::vector<Point> corners)
{
    for (Point& p : corners)
        p.x = -p.x;
    return corners;
}

// Whether b's steps, from some start, are a's scaled: every length and
// product of b times `from` equals a's times `to` (both squared scales).
bool matches(const std::vector<Step>& a, const std::vector<Step>& b, bool closed, bool scaled)
{
    const size_t n = a.size();
    if (n != b.size())
        return false;
    if (n == 0)
        return true;
    const size_t starts = closed ? n : 1;
    for (size_t start = 0; start < starts; ++start) {
        const Surd to = scaled ? b[start].length : Surd{1, 0};
        const Surd from = scaled ? a[0].length : Surd{1, 0};
        bool all = true;
        for (size_t i = 0; i < n && all; ++i) {
            const Step& x = a[i];
            const Step& y = b[(start + i) % n];
            all = x.length * to == y.length * from && x.dot * to == y.dot * from &&
                  x.cross * to == y.cross * from;
        }
        if (all)
            return true;
    }
    return false;
}

// Whether b is a, moved and turned (and scaled, when asked), read from any
// corner in either direction.
bool sameShape(const std::vector<Point>& a, const std::vector<Point>& b, bool closed, bool scaled)
{
    const std::vector<Step> mine = steps(a, closed);
    return matches(mine, steps(b, closed), closed, scaled) ||
           matches(mine, steps(reversed(b), closed), closed, scaled);
}

QString decimal(double value, TextLanguage german)
{
    QString text = QString::number(value, 'g', 3);
    text.replace(QLatin1Char('.'), german.decimalPoint());
    return german.texts().digits(text);
}
} // namespace

std::optional<Comparison> compare(const BoardKind& kind, const std::vector<QPoint>& first,
                                  const std::vector<QPoint>& second)
{
    const ShapePlane::Plane& plane = ShapePlane::Plane::of(kind);
    const auto a = ShapePlane::figure(plane, first);
    const auto b = ShapePlane::figure(plane, second);
    if (!a || !b)
        return std::nullopt;
    Comparison out;
    if (a->closed != b->closed || a->corners.size() != b->corners.size() || a->corners.size() < 2)
        return out;
    const bool closed = a->closed;
    const bool direct = sameShape(a->corners, b->corners, closed, false);
    const bool mirrored = sameShape(a->corners, turnedOver(b->corners), closed, false);
    out.congruent = direct || mirrored;
    out.onlyMirrored = mirrored && !direct;
    out.similar = out.congruent || sameShape(a->corners, b->corners, closed, true) ||
                  sameShape(a->corners, turnedOver(b->corners), closed, true);
    if (out.similar) {
        // Any side of the second over its match: the perimeters' ratio.
        double around[2] = {0, 0};
        int which = 0;
        for (const auto* f : {&*a, &*b}) {
            const size_t n = f->corners.size();
            for (size_t i = 0; i + (closed ? 0 : 1) < n; ++i) {
                const QPointF d = (f->corners[(i + 1) % n] - f->corners[i]).value();
                around[which] += std::hypot(d.x(), d.y());
            }
            ++which;
        }
        out.scale = around[0] > 0 ? around[1] / around[0] : 0;
        if (out.congruent)
            out.scale = 1;
    }
    return out;
}

QString text(const Comparison& c, TextLanguage german)
{
    if (c.congruent && !c.onlyMirrored)
        return german.texts().translate("Shapes", "Die Bänder sind deckungsgleich (kongruent).");
    if (c.congruent)
        return german.texts().translate("Shapes",
                                        "Die Bänder sind deckungsgleich (kongruent), wenn man "
                                        "eines umdreht: Sie sind Spiegelbilder.");
    if (c.similar)
        return (german.texts().translate("Shapes",
                                         "Die Bänder sind nicht deckungsgleich, aber ähnlich: "
                                         "Die Seiten des zweiten sind %1-mal so lang."))
            .arg(decimal(c.scale, german));
    return german.texts().translate("Shapes", "Die Bänder sind weder deckungsgleich noch ähnlich.");
}

} // namespace ShapeCongruence
