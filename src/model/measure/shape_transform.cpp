// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measure/shape_transform.h"

#include "model/board/board_kind.h"
#include "model/measure/shape_plane.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>

namespace ShapeTransform {
using ShapePlane::Plane;
using ShapePlane::Point;
using ShapePlane::Surd;

namespace {
// Moves, copies, turns and mirrors a band so that it lands on pins again. Each operation takes the
// vertices as exact points of the board's Plane and hands an image function to mapped(), which
// finds the pins of the images or refuses and returns the vertices unchanged. A point holds twice
// its coordinates, and its product with a doubled cosine or sine four times, so mapped() expects
// that scale throughout and plain moves are doubled to reach it. dragged() and copied() first list
// the possible moves with movesOnPins() and take the one with the lowest score.
constexpr Surd kTwo{2, 0};

Point doubled(Point p)
{
    return {p.x * kTwo, p.y * kTwo};
}

Outcome refused(const std::vector<QPoint>& vertices, Refusal refusal)
{
    return {vertices, refusal};
}

// Every vertex carried by `image`, which gives a point with its coordinates
// four times their value: the result stands where every image is a pin.
template <typename Image>
Outcome mapped(const Plane& plane, const std::vector<QPoint>& vertices, Image image)
{
    const auto points = plane.exact(vertices);
    if (!points)
        return refused(vertices, Refusal::NotOnPins);
    Outcome out;
    out.vertices.reserve(vertices.size());
    bool offPins = false;
    for (const Point& p : *points) {
        const Point four = image(p);
        // Back from four times to twice the coordinate. An odd part cannot be halved, which means
        // that the image falls between the positions a pin can have.
        const auto x = four.x.halved();
        const auto y = four.y.halved();
        const auto pin = x && y ? plane.pin({*x, *y}) : std::nullopt;
        if (pin) {
            out.vertices.push_back(*pin);
            continue;
        }
        // Leaving the board is reported at once, a miss between pins only after the last vertex,
        // so a vertex beyond the edge decides wherever it stands in the list. onBoard takes units,
        // hence the division by four.
        if (!plane.onBoard({four.x.value() / 4, four.y.value() / 4}))
            return refused(vertices, Refusal::LeavesBoard);
        offPins = true;
    }
    if (offPins)
        return refused(vertices, Refusal::OffPins);
    return out;
}

Outcome moved(const Plane& plane, const std::vector<QPoint>& vertices, Point by)
{
    return mapped(plane, vertices, [by](Point p) { return doubled(p + by); });
}

// The moves that keep every corner on a pin: for each pin, the move that
// carries the first corner there, and where it puts the corners in pixels.
struct Move {
    Point by;
    QPoint pixels;
};
// Tries each pin as the new place of the first corner and keeps the move when every corner finds a
// pin. There must be at least one point, and firstPixel has to be the pixel position of the first.
// That corner's own pin yields the zero move.
std::vector<Move> movesOnPins(const Plane& plane, const std::vector<Point>& points,
                              QPoint firstPixel)
{
    std::vector<Move> moves;
    const std::vector<QPoint>& pins = plane.kind().pins();
    for (size_t j = 0; j < pins.size(); ++j) {
        const Point by = plane.points()[j] - points.front();
        const bool onPins = std::all_of(points.begin(), points.end(), [&](const Point& p) {
            return plane.pin(p + by).has_value();
        });
        if (onPins)
            moves.push_back({by, pins[j] - firstPixel});
    }
    return moves;
}

double length(QPoint p)
{
    return std::hypot(double(p.x()), double(p.y()));
}

} // namespace

QString refusalText(Refusal refusal, TextLanguage german)
{
    switch (refusal) {
    case Refusal::None:
        break;
    case Refusal::NotOnPins:
        return german.texts().translate("Shapes", "Das Band liegt nicht auf Nägeln.");
    case Refusal::LeavesBoard:
        return german.texts().translate("Shapes",
                                        "Das Band würde über den Rand des Bretts hinausgehen.");
    case Refusal::OffPins:
        return german.texts().translate("Shapes", "Das Band würde nicht auf Nägeln landen.");
    case Refusal::NoSteps:
        return german.texts().translate(
            "Shapes", "Auf dem Kreis lässt sich ein Band nicht schieben, nur drehen und "
                      "spiegeln.");
    }
    return QString();
}

Outcome stepped(const BoardKind& kind, const std::vector<QPoint>& vertices, Arrow arrow)
{
    const Plane& plane = Plane::of(kind);
    const auto points = plane.exact(vertices);
    if (!points || points->empty())
        return refused(vertices, Refusal::NotOnPins);
    const bool across = arrow == Arrow::Left || arrow == Arrow::Right;
    const long long sign = arrow == Arrow::Left || arrow == Arrow::Up ? -1 : 1;
    switch (kind.shape()) {
    case BoardKind::Shape::Square:
        return moved(plane, vertices, across ? Point{{2 * sign, 0}, {}} : Point{{}, {2 * sign, 0}});
    case BoardKind::Shape::Isometric: {
        if (across)
            return moved(plane, vertices, Point{{2 * sign, 0}, {}});
        // A row down is half a step aside: to the left from an even row,
        // to the right from an odd one, so a row up from there comes back.
        const bool right = points->front().y.b % 2 != 0;
        // In doubled coordinates y.b counts the rows from the middle, and a step is half a unit
        // aside and one row down or up. The first corner's row decides for the whole band, so it
        // keeps its shape. Down from row 0 is (-1, √3), up again from row 1 is (1, -√3), and the
        // two cancel out.
        return moved(plane, vertices, Point{{right ? 1 : -1, 0}, {0, sign}});
    }
    case BoardKind::Shape::Circle:
        break;
    }
    return refused(vertices, Refusal::NoSteps);
}

Outcome dragged(const BoardKind& kind, const std::vector<QPoint>& vertices, QPoint offset)
{
    const Plane& plane = Plane::of(kind);
    const auto points = plane.exact(vertices);
    if (!points || points->empty())
        return refused(vertices, Refusal::NotOnPins);
    // Staying put is always among the moves.
    const Move* best = nullptr;
    std::pair<double, double> bestScore;
    // Kept in a variable because best points into it.
    const std::vector<Move> moves = movesOnPins(plane, *points, vertices.front());
    for (const Move& move : moves) {
        // The distance from the drag counts first, then the length of the move. With pins 40
        // pixels apart, a drag of 50 scores 50, 10 and 30 for no, one and two pins, so one wins; a
        // drag of 20 ties between none and one, and the band stays.
        const std::pair<double, double> score{length(move.pixels - offset), length(move.pixels)};
        if (!best || score < bestScore) {
            best = &move;
            bestScore = score;
        }
    }
    // Each corner to the pin the move carries it to: on the triangle board
    // pins lie a pixel off the lattice here and there, so that the same move
    // is not the same pixel offset for every corner.
    return moved(plane, vertices, best->by);
}

Outcome copied(const BoardKind& kind, const std::vector<QPoint>& vertices,
               const std::vector<QPoint>& taken)
{
    const Plane& plane = Plane::of(kind);
    const auto points = plane.exact(vertices);
    if (!points || points->empty())
        return refused(vertices, Refusal::NotOnPins);
    std::set<std::pair<int, int>> held;
    for (const QPoint p : taken)
        held.insert({p.x(), p.y()});
    for (const QPoint p : vertices)
        held.insert({p.x(), p.y()});
    // The band's extent in units.
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const Point& p : *points) {
        const QPointF v = p.value();
        left = std::min(left, v.x());
        right = std::max(right, v.x());
        top = std::min(top, v.y());
        bottom = std::max(bottom, v.y());
    }
    constexpr double kSlack = 1e-9;

    // Of the places on equal terms: in the band's row first, then the
    // nearest; of equally near ones to the right before the left, below
    // before above. Distances in units, rounded off below a millionth so
    // that equal ones are equal.
    using Score = std::tuple<int, bool, long long, long long, long long, long long>;
    auto micro = [](double v) { return std::llround(v * 1e6); };
    std::optional<Score> bestScore;
    Point best;
    for (const Move& move : movesOnPins(plane, *points, vertices.front())) {
        // The zero move would lay the copy exactly over the band.
        if (move.pixels.isNull())
            continue;
        const bool free = std::none_of(points->begin(), points->end(), [&](const Point& p) {
            // movesOnPins lets through only moves that have a pin for every corner, so there is a
            // value to take.
            const QPoint to = *plane.pin(p + move.by);
            return held.count({to.x(), to.y()}) > 0;
        });
        const QPointF by = move.by.value();
        // The extents are apart when one begins beyond the end of the other, in x or in y.
        // Touching is not enough: a band from 0 to 1 moved by 1 begins at 1 and is not clear,
        // moved by 2 it is.
        const bool clear = left + by.x() > right + kSlack || right + by.x() < left - kSlack ||
                           top + by.y() > bottom + kSlack || bottom + by.y() < top - kSlack;
        // Best are free pins with the extents apart, then free pins with extents that touch or
        // overlap, and last a copy with a corner on a held pin.
        const int rank = free && clear ? 0 : (free ? 1 : 2);
        // The smallest tuple wins, entry by entry: false (same row) comes before true, and the
        // minus signs favour right and below. Between moves of (2, 0) and (-2, 0) the fifth entry
        // decides, -2000000 against 2000000.
        const Score score{rank,
                          !move.by.y.isZero(),
                          micro(std::hypot(by.x(), by.y())),
                          micro(std::fabs(by.y())),
                          -micro(by.x()),
                          -micro(by.y())};
        if (!bestScore || score < *bestScore) {
            bestScore = score;
            best = move.by;
        }
    }
    // There is no other place at all, so the band comes back where it is, without a refusal.
    if (!bestScore)
        return {vertices, Refusal::None};
    return moved(plane, vertices, best);
}

int turnStep(const BoardKind& kind)
{
    switch (kind.shape()) {
    case BoardKind::Shape::Square:
        return 90;
    case BoardKind::Shape::Isometric:
        return 60;
    case BoardKind::Shape::Circle:
        return 30;
    }
    return 90;
}

std::optional<QPoint> centrePin(const BoardKind& kind, const std::vector<QPoint>& vertices)
{
    const Plane& plane = Plane::of(kind);
    auto points = plane.exact(vertices);
    if (!points || points->empty())
        return std::nullopt;
    if (kind.shape() == BoardKind::Shape::Circle)
        return kind.pins().front();
    // A closed band repeats its first vertex at the end, and that corner would count twice in the
    // average below. A closed triangle has four vertices, the least for which this applies.
    if (points->size() >= 4 && vertices.front() == vertices.back())
        points->pop_back();
    std::vector<QPointF> corners;
    for (const Point& p : *points)
        corners.push_back(p.value());
    // The centre of area by the shoelace formula, with an open band treated as closed. For (0, 0),
    // (2, 0), (2, 2), (0, 2) twice is 8 and weighted is (24, 24); divided by 3 · 8 this gives (1,
    // 1). The sign cancels, so the direction does not matter.
    const size_t n = corners.size();
    double twice = 0;
    QPointF weighted;
    for (size_t i = 0; i < n; ++i) {
        const QPointF a = corners[i];
        const QPointF b = corners[(i + 1) % n];
        const double c = a.x() * b.y() - b.x() * a.y();
        twice += c;
        weighted += (a + b) * c;
    }
    QPointF middle;
    // A line has no area to divide by, so the mean of the corners stands in.
    if (n >= 3 && std::fabs(twice) > 1e-9) {
        middle = weighted / (3 * twice);
    } else {
        for (const QPointF c : corners)
            middle += c;
        middle /= double(n);
    }
    size_t nearest = 0;
    double best = 1e18;
    for (size_t j = 0; j < plane.points().size(); ++j) {
        const QPointF d = plane.points()[j].value() - middle;
        const double distance = std::hypot(d.x(), d.y());
        // A later pin has to be clearly nearer, so of equally near ones the first in pin order is
        // kept despite rounding, as with the four corners of a unit square.
        if (distance < best - 1e-9) {
            best = distance;
            nearest = j;
        }
    }
    return kind.pins()[nearest];
}

Outcome turned(const BoardKind& kind, const std::vector<QPoint>& vertices, QPoint pivot, int steps)
{
    const Plane& plane = Plane::of(kind);
    const auto centre = plane.exact(pivot);
    if (!centre)
        return refused(vertices, Refusal::NotOnPins);
    const int degrees = steps * turnStep(kind);
    const Surd c = ShapePlane::doubledCos(degrees);
    const Surd s = ShapePlane::doubledSin(degrees);
    // Anticlockwise as seen, with y growing downwards.
    return mapped(plane, vertices, [&](Point p) {
        // Both d and the factors are doubled, so the products are four times the value and the
        // centre is doubled again to match. At 90 degrees c is 0 and s is 2: d = (2, 0), one unit
        // to the right, becomes (0, -4), one unit up.
        const Point d = p - *centre;
        return doubled(*centre) + Point{c * d.x + s * d.y, c * d.y - s * d.x};
    });
}

// The angles mirrored() accepts. Twice each is a multiple of 30, as doubledCos and doubledSin
// need: 45 gives 90, 135 gives 270.
std::vector<int> mirrorAngles(const BoardKind& kind)
{
    if (kind.shape() == BoardKind::Shape::Square)
        return {0, 90, 45, 135};
    return {0, 90, 30, 60, 120, 150};
}

Outcome mirrored(const BoardKind& kind, const std::vector<QPoint>& vertices, const Axis& axis)
{
    const Plane& plane = Plane::of(kind);
    const auto through = plane.exact(axis.pin);
    if (!through)
        return refused(vertices, Refusal::NotOnPins);
    const std::vector<int> angles = mirrorAngles(kind);
    // A line turned by 180 degrees is the same line. The remainder of a negative angle is negative
    // or 0, so 180 is added before the second one: -45 becomes 135.
    const int degrees = ((axis.degrees % 180) + 180) % 180;
    if (std::find(angles.begin(), angles.end(), degrees) == angles.end())
        return refused(vertices, Refusal::OffPins);
    // A reflection works with twice the angle of its axis. For a level axis c is 2 and s is 0, so
    // x stays and y changes sign.
    const Surd c = ShapePlane::doubledCos(2 * degrees);
    const Surd s = ShapePlane::doubledSin(2 * degrees);
    // The mirror at a line of direction (cos θ, −sin θ) on the screen.
    return mapped(plane, vertices, [&](Point p) {
        const Point d = p - *through;
        return doubled(*through) + Point{c * d.x - s * d.y, -(s * d.x) - c * d.y};
    });
}

// Works in pixels. low and high are distances from the axis pin along the unit direction, and they
// become the two ends of the line.
QLineF axisLine(const BoardKind& kind, const Axis& axis)
{
    const double radians = axis.degrees * M_PI / 180;
    const QPointF direction(std::cos(radians), -std::sin(radians));
    const QPointF at(axis.pin);
    // A little beyond the outer pins, within the board's picture.
    const double margin = std::min(kind.catchRadius(), 24.0);
    double low = -1e9;
    double high = 1e9;
    if (kind.shape() == BoardKind::Shape::Circle) {
        // As far as a little beyond the rim.
        const QPointF centre(kind.pins().front());
        const double radius = kind.unitLength() + margin / 2;
        const QPointF d = at - centre;
        // Solves t² + 2bt + c = 0 for the distances at which the line meets the circle. Through
        // the middle b is 0 and c is -radius², which gives -radius and radius. The max keeps a
        // negative number from getting under the root.
        const double b = QPointF::dotProduct(d, direction);
        const double c = QPointF::dotProduct(d, d) - radius * radius;
        const double root = std::sqrt(std::max(0.0, b * b - c));
        low = -b - root;
        high = -b + root;
    } else {
        double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
        for (const QPoint p : kind.pins()) {
            left = std::min(left, double(p.x()));
            right = std::max(right, double(p.x()));
            top = std::min(top, double(p.y()));
            bottom = std::max(bottom, double(p.y()));
        }
        QRectF box(QPointF(left, top), QPointF(right, bottom));
        box.adjust(-margin, -margin, margin, margin);
        // Where the line enters and leaves the box, one pair of sides at a time.
        auto clip = [&](double from, double to, double origin, double step) {
            // A line parallel to this pair of sides is not limited by them, and dividing by a step
            // near 0 would give useless distances.
            if (std::fabs(step) < 1e-12)
                return;
            // With a negative step the line passes the two sides in reverse order, hence the swap.
            // Each call then narrows low and high to the stretch within its own pair as well.
            double t1 = (from - origin) / step;
            double t2 = (to - origin) / step;
            if (t1 > t2)
                std::swap(t1, t2);
            low = std::max(low, t1);
            high = std::min(high, t2);
        };
        clip(box.left(), box.right(), at.x(), direction.x());
        clip(box.top(), box.bottom(), at.y(), direction.y());
    }
    return QLineF(at + direction * low, at + direction * high);
}

} // namespace ShapeTransform
