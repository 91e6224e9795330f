// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measure/shape_plane.h"

#include "model/board/board_kind.h"

#include <cmath>
#include <cstdlib>

namespace ShapePlane {
namespace {
const double kSqrt3 = std::sqrt(3.0);
// Twice the sine of k · 30°, as a + b·√3.
constexpr int kSinA[12] = {0, 1, 0, 2, 0, 1, 0, -1, 0, -2, 0, -1};
constexpr int kSinB[12] = {0, 0, 1, 0, 1, 0, 0, 0, -1, 0, -1, 0};

int twelfth(int degrees)
{
    return ((degrees / 30) % 12 + 12) % 12;
}
} // namespace

double Surd::value() const
{
    return double(a) + double(b) * kSqrt3;
}

int Surd::sign() const
{
    auto sgn = [](long long v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); };
    if (sgn(a) * sgn(b) >= 0)
        return sgn(a) != 0 ? sgn(a) : sgn(b);
    // Opposite signs: the larger square wins.
    const long long aa = a * a;
    const long long bb = 3 * b * b;
    return aa > bb ? sgn(a) : (aa < bb ? sgn(b) : 0);
}

std::optional<Surd> Surd::halved() const
{
    if (a % 2 != 0 || b % 2 != 0)
        return std::nullopt;
    return Surd{a / 2, b / 2};
}

Surd doubledSin(int degrees)
{
    const int k = twelfth(degrees);
    return {kSinA[k], kSinB[k]};
}

Surd doubledCos(int degrees)
{
    return doubledSin(degrees + 90);
}

const Plane& Plane::of(const BoardKind& kind)
{
    // One plane for each kind, made when first asked for.
    static const std::vector<Plane> planes = [] {
        std::vector<Plane> list;
        for (const BoardKind* k : BoardKind::all())
            list.push_back(Plane(*k));
        return list;
    }();
    for (const Plane& plane : planes)
        if (&plane.kind() == &kind)
            return plane;
    return planes.front();
}

Plane::Plane(const BoardKind& kind) : m_kind(&kind)
{
    const int count = int(kind.pins().size());
    switch (kind.shape()) {
    case BoardKind::Shape::Square:
        // Rows top to bottom, each left to right.
        while (m_side * m_side < count)
            ++m_side;
        for (int i = 0; i < count; ++i)
            m_points.push_back({{2LL * (i % m_side), 0}, {2LL * (i / m_side), 0}});
        break;
    case BoardKind::Shape::Isometric: {
        // A hexagon of n triangles a side holds 3n² + 3n + 1 pins, row by
        // row from the top, each row left to right; q runs along a row and
        // r down to the right, so a pin lies at x = q + r/2, y = r·√3/2.
        while (3 * m_side * m_side + 3 * m_side + 1 < count)
            ++m_side;
        const int n = m_side;
        for (int r = -n; r <= n; ++r)
            for (int q = -n; q <= n; ++q)
                if (std::abs(q + r) <= n)
                    m_points.push_back({{2LL * q + r, 0}, {0, r}});
        break;
    }
    case BoardKind::Shape::Circle:
        // The centre first, then clockwise from the top.
        m_points.push_back({});
        for (int k = 0; k < count - 1; ++k)
            m_points.push_back({doubledSin(30 * k), -doubledCos(30 * k)});
        break;
    }
    for (int i = 0; i < int(m_points.size()); ++i)
        m_index.emplace(key(m_points[size_t(i)]), i);
}

std::optional<Point> Plane::exact(QPoint pin) const
{
    const auto index = m_kind->pinIndex(pin);
    if (!index || size_t(*index) >= m_points.size())
        return std::nullopt;
    return m_points[size_t(*index)];
}

std::optional<std::vector<Point>> Plane::exact(const std::vector<QPoint>& pins) const
{
    std::vector<Point> out;
    out.reserve(pins.size());
    for (const QPoint p : pins) {
        const auto point = exact(p);
        if (!point)
            return std::nullopt;
        out.push_back(*point);
    }
    return out;
}

std::optional<QPoint> Plane::pin(const Point& point) const
{
    const auto found = m_index.find(key(point));
    if (found == m_index.end())
        return std::nullopt;
    return m_kind->pins()[size_t(found->second)];
}

bool Plane::onBoard(QPointF p) const
{
    constexpr double kSlack = 1e-9;
    switch (m_kind->shape()) {
    case BoardKind::Shape::Square: {
        const double last = m_side - 1 + kSlack;
        return p.x() >= -kSlack && p.y() >= -kSlack && p.x() <= last && p.y() <= last;
    }
    case BoardKind::Shape::Isometric: {
        const double r = p.y() * 2 / kSqrt3;
        const double q = p.x() - r / 2;
        const double n = m_side + kSlack;
        return std::fabs(q) <= n && std::fabs(r) <= n && std::fabs(q + r) <= n;
    }
    case BoardKind::Shape::Circle:
        return std::hypot(p.x(), p.y()) <= 1 + kSlack;
    }
    return false;
}

std::optional<std::pair<long long, long long>> Plane::lattice(QPoint pin) const
{
    const auto p = exact(pin);
    if (!p)
        return std::nullopt;
    switch (m_kind->shape()) {
    case BoardKind::Shape::Square:
        return std::make_pair(p->x.a / 2, p->y.a / 2);
    case BoardKind::Shape::Isometric: {
        const long long r = p->y.b;
        return std::make_pair((p->x.a - r) / 2, r);
    }
    case BoardKind::Shape::Circle:
        break;
    }
    return std::nullopt;
}

std::optional<Figure> figure(const Plane& plane, const std::vector<QPoint>& vertices)
{
    Figure f;
    f.closed = vertices.size() >= 4 && vertices.front() == vertices.back();
    const size_t count = f.closed ? vertices.size() - 1 : vertices.size();
    for (size_t i = 0; i < count; ++i) {
        const auto p = plane.exact(vertices[i]);
        if (!p)
            return std::nullopt;
        if (!f.corners.empty() && f.corners.back() == *p)
            continue;
        f.corners.push_back(*p);
        f.vertices.push_back(int(i));
    }
    if (f.closed && f.corners.size() > 1 && f.corners.front() == f.corners.back()) {
        f.corners.pop_back();
        f.vertices.pop_back();
    }
    // A corner whose sides go on in the same direction is no corner; taking
    // one away can make its neighbour straight, so until none is left.
    for (bool changed = true; changed;) {
        changed = false;
        const size_t n = f.corners.size();
        if (n < 3)
            break;
        for (size_t i = 0; i < n; ++i) {
            if (!f.closed && (i == 0 || i == n - 1))
                continue;
            const Point before = f.corners[(i + n - 1) % n];
            const Point at = f.corners[i];
            const Point after = f.corners[(i + 1) % n];
            const Point in = at - before;
            const Point out = after - at;
            // Out to a pin and straight back is a corner: the band doubles
            // back on itself there.
            if (!cross(in, out).isZero() || dot(in, out).sign() <= 0)
                continue;
            f.corners.erase(f.corners.begin() + long(i));
            f.vertices.erase(f.vertices.begin() + long(i));
            changed = true;
            break;
        }
    }
    return f;
}

} // namespace ShapePlane
