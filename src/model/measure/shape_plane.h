// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QPointF>

#include <map>
#include <optional>
#include <tuple>
#include <vector>

class BoardKind;

// The pins of a board at exact positions, so that figures can be moved,
// turned, mirrored, measured and compared without rounding. Every pin of
// every board lies at (a + b·√3) / 2 units in x and in y: the square boards
// from their top-left pin, the isometric and the circle board from their
// middle, y growing downwards as on the screen.
namespace ShapePlane {

// a + b·√3 with whole a and b: a coordinate doubled, or a product of them.
struct Surd {
    long long a = 0;
    long long b = 0;
    double value() const;
    // The sign, exact: -1, 0 or 1.
    int sign() const;
    bool isZero() const { return a == 0 && b == 0; }
    // Halved, when both parts are even.
    std::optional<Surd> halved() const;
};
inline Surd operator+(Surd x, Surd y)
{
    return {x.a + y.a, x.b + y.b};
}
inline Surd operator-(Surd x, Surd y)
{
    return {x.a - y.a, x.b - y.b};
}
inline Surd operator-(Surd x)
{
    return {-x.a, -x.b};
}
inline Surd operator*(Surd x, Surd y)
{
    return {x.a * y.a + 3 * x.b * y.b, x.a * y.b + x.b * y.a};
}
inline bool operator==(Surd x, Surd y)
{
    return x.a == y.a && x.b == y.b;
}
inline bool operator!=(Surd x, Surd y)
{
    return !(x == y);
}
// Twice the cosine and twice the sine of a whole multiple of 30 degrees.
Surd doubledCos(int degrees);
Surd doubledSin(int degrees);

// A point, or a vector between points, with doubled coordinates.
struct Point {
    Surd x;
    Surd y;
    // In units, as a number.
    QPointF value() const { return {x.value() / 2, y.value() / 2}; }
};
inline Point operator+(Point p, Point q)
{
    return {p.x + q.x, p.y + q.y};
}
inline Point operator-(Point p, Point q)
{
    return {p.x - q.x, p.y - q.y};
}
inline bool operator==(Point p, Point q)
{
    return p.x == q.x && p.y == q.y;
}
inline bool operator!=(Point p, Point q)
{
    return !(p == q);
}
// Four times the dot and the cross product of two vectors.
inline Surd dot(Point p, Point q)
{
    return p.x * q.x + p.y * q.y;
}
inline Surd cross(Point p, Point q)
{
    return p.x * q.y - p.y * q.x;
}

// One board's pins as exact points.
class Plane {
public:
    static const Plane& of(const BoardKind& kind);

    const BoardKind& kind() const { return *m_kind; }
    // The pin's exact point; nothing for a point that is no pin.
    std::optional<Point> exact(QPoint pin) const;
    // Every point exact, or nothing when one is no pin.
    std::optional<std::vector<Point>> exact(const std::vector<QPoint>& pins) const;
    // The pin at an exact point, if there is one.
    std::optional<QPoint> pin(const Point& point) const;
    // The pins' exact points, in the order of the kind's pins.
    const std::vector<Point>& points() const { return m_points; }
    // Whether a point lies on the board: within its outline of outer pins
    // (the square, the hexagon, the circle), the outline included.
    bool onBoard(QPointF units) const;
    // Whole lattice coordinates of a pin on the square (column, row) and
    // the isometric board (along a row, down to the right); nothing on the
    // circle board, which has no lattice, or for a point that is no pin.
    std::optional<std::pair<long long, long long>> lattice(QPoint pin) const;

private:
    explicit Plane(const BoardKind& kind);
    using Key = std::tuple<long long, long long, long long, long long>;
    static Key key(const Point& p) { return {p.x.a, p.x.b, p.y.a, p.y.b}; }

    const BoardKind* m_kind;
    int m_side = 0; // pins a side of a square board, or a hexagon's side
    std::vector<Point> m_points;
    std::map<Key, int> m_index;
};

// A figure as the eye sees it: its corners with the pins pressed twice in a
// row taken once and the corners that lie on a straight line between their
// neighbours left out. `vertices` is a band's vertices; a closed figure's
// first corner is not repeated at its end.
struct Figure {
    std::vector<Point> corners;
    std::vector<int> vertices; // each corner's index into the band's vertices
    bool closed = false;
};
// Nothing when a vertex is no pin.
std::optional<Figure> figure(const Plane& plane, const std::vector<QPoint>& vertices);

} // namespace ShapePlane
