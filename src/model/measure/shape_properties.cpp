// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measure/shape_properties.h"

#include "model/measure/band_geometry.h"
#include "model/measure/shape_plane.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace ShapeProperties {
using ShapePlane::Point;
using ShapePlane::Surd;

namespace {
// Turns a band into the facts of a geometry lesson and then into text. of() has ShapePlane reduce
// the vertices to corners, measures and groups the sides, sorts the outline into open, line,
// crossing or simple, and last works out the angles, whose meaning depends on that outline. name()
// and report() read only the finished Properties and rely on what of() gives: a simple outline has
// at least three corners and as many sides. Equal sides, parallels, right angles and crossings are
// decided on whole-number terms, so without rounding; angles in degrees are doubles and are
// compared with a margin.
int orientation(const Point& a, const Point& b, const Point& c)
{
    return ShapePlane::cross(b - a, c - a).sign();
}

// c lies within the box of a and b (for a point on their line: on the segment).
bool within(const Point& a, const Point& b, const Point& c)
{
    return (c.x - a.x).sign() * (c.x - b.x).sign() <= 0 &&
           (c.y - a.y).sign() * (c.y - b.y).sign() <= 0;
}

// Whether two segments have any point in common.
bool meet(const Point& a, const Point& b, const Point& c, const Point& d)
{
    // Each orientation tells on which side of one segment an end of the other lies. Opposite sides
    // both times is a true crossing; a 0 puts an end on the other's line, which counts only within
    // that segment, so mere touching is found too.
    const int o1 = orientation(a, b, c);
    const int o2 = orientation(a, b, d);
    const int o3 = orientation(c, d, a);
    const int o4 = orientation(c, d, b);
    if (o1 * o2 < 0 && o3 * o4 < 0)
        return true;
    return (o1 == 0 && within(a, b, c)) || (o2 == 0 && within(a, b, d)) ||
           (o3 == 0 && within(c, d, a)) || (o4 == 0 && within(c, d, b));
}

// A closed outline is simple when sides that follow each other meet only
// at their common corner and no others meet at all.
bool simple(const std::vector<Point>& corners)
{
    const size_t n = corners.size();
    for (size_t i = 0; i < n; ++i) {
        // A side that runs straight back over the one before shares more than the corner with it.
        // The pair test below skips neighbours, so such a fold has to be caught here.
        const Point in = corners[i] - corners[(i + n - 1) % n];
        const Point out = corners[(i + 1) % n] - corners[i];
        if (ShapePlane::cross(in, out).isZero() && ShapePlane::dot(in, out).sign() < 0)
            return false;
    }
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            // The first and the last side are neighbours too and share corner 0; testing them
            // would reject even a plain square.
            if (i == 0 && j == n - 1)
                continue;
            if (meet(corners[i], corners[(i + 1) % n], corners[j], corners[(j + 1) % n]))
                return false;
        }
    return true;
}

double value(const BoardKind::Terms& doubled)
{
    // The terms map each radicand to its coefficient in the doubled length: {2: 2} gives 2·√2 / 2,
    // about 1.414.
    double sum = 0;
    for (const auto& [radicand, coefficient] : doubled)
        sum += double(coefficient) * std::sqrt(double(radicand));
    return sum / 2;
}

// Numbers the groups of at least two equal keys 1, 2, ... in the order
// their first member appears; 0 for a key no other shares.
template <typename Key, typename Equal>
std::vector<int> groups(const std::vector<Key>& keys, Equal equal)
{
    // Keys are compared only with the first member of a group, so equality must carry over from
    // one pair to the next. Lengths 1, 2, 1, 2, 3 give 1, 2, 1, 2, 0.
    std::vector<int> out(keys.size(), 0);
    int next = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (out[i] != 0)
            continue;
        bool shared = false;
        for (size_t j = i + 1; j < keys.size(); ++j)
            if (out[j] == 0 && equal(keys[i], keys[j])) {
                if (!shared)
                    ++next;
                shared = true;
                out[j] = next;
            }
        if (shared)
            out[i] = next;
    }
    return out;
}

QString decimal(double value, TextLanguage german)
{
    QString text = QString::number(value, 'f', 1);
    text.replace(QLatin1Char('.'), german.decimalPoint());
    return german.texts().digits(text);
}
} // namespace

std::optional<Properties> of(const BoardKind& kind, const std::vector<QPoint>& vertices)
{
    const ShapePlane::Plane& plane = ShapePlane::Plane::of(kind);
    const auto figure = ShapePlane::figure(plane, vertices);
    if (!figure)
        return std::nullopt;
    const std::vector<Point>& p = figure->corners;
    const size_t n = p.size();
    Properties out;

    // A closed figure has a side back to its first corner, an open one has one side fewer than
    // corners. The checks on n keep n - 1 from wrapping round when there are no corners.
    const size_t sideCount = figure->closed ? (n >= 2 ? n : 0) : (n >= 1 ? n - 1 : 0);
    std::vector<Point> directions;
    for (size_t i = 0; i < sideCount; ++i) {
        Side side;
        side.from = figure->vertices[i];
        side.to = figure->vertices[(i + 1) % n];
        // Measured between the band's own pins, hence the way back through the figure's indices.
        // Without a distance the terms stay empty and the length is 0.
        side.doubled = kind.doubledDistance(vertices[size_t(side.from)], vertices[size_t(side.to)])
                           .value_or(BoardKind::Terms{});
        side.length = value(side.doubled);
        out.sides.push_back(side);
        directions.push_back(p[(i + 1) % n] - p[i]);
    }
    const std::vector<int> ticks =
        groups(out.sides, [](const Side& a, const Side& b) { return a.doubled == b.doubled; });
    // The cross product is 0 for opposite directions as well, which facing sides have when going
    // round: a square's sides get 1, 2, 1, 2.
    const std::vector<int> parallel = groups(directions, [](const Point& a, const Point& b) {
        return ShapePlane::cross(a, b).isZero();
    });
    for (size_t i = 0; i < out.sides.size(); ++i) {
        out.sides[i].ticks = ticks[i];
        out.sides[i].parallel = parallel[i];
    }

    bool collinear = true;
    for (size_t i = 2; i < n; ++i)
        if (orientation(p[0], p[1], p[i]) != 0)
            collinear = false;
    if (!figure->closed)
        out.outline = Outline::Open;
    else if (n < 3 || collinear)
        out.outline = Outline::Line;
    else
        out.outline = simple(p) ? Outline::Simple : Outline::Crossing;

    // Which way round a simple outline goes, from twice its signed area.
    Surd twice;
    // The choice of origin cancels out around a closed outline. With doubled coordinates a unit
    // square gone round clockwise on the screen sums to 8; the scale does not matter, as only the
    // sign is used.
    for (size_t i = 0; i < n; ++i)
        twice = twice + ShapePlane::cross(p[i], p[(i + 1) % n]);
    const int turning = twice.sign();

    if (out.outline == Outline::Line)
        return out;
    out.convex = out.outline == Outline::Simple;
    // The two ends of an open band have a side on one hand only and so no angle.
    const size_t first = figure->closed ? 0 : 1;
    const size_t last = figure->closed ? n : (n >= 1 ? n - 1 : 0);
    for (size_t i = first; i < last; ++i) {
        const Point in = p[i] - p[(i + n - 1) % n];
        const Point out_ = p[(i + 1) % n] - p[i];
        const Surd c = ShapePlane::cross(in, out_);
        const Surd d = ShapePlane::dot(in, out_);
        // The turn from one side into the next, positive when clockwise on the screen. Both
        // products carry the same factor of four, which drops out.
        const double turn = std::atan2(c.value(), d.value()) * 180 / M_PI;
        Corner corner;
        corner.vertex = figure->vertices[i];
        if (out.outline == Outline::Simple) {
            // Multiplying by the sense of the outline makes a turn towards the inside positive
            // either way round: a square's corner gives 180 - 90 = 90, a notch turning the other
            // way 180 + 90 = 270.
            corner.degrees = 180 - turning * turn;
            if (c.sign() != turning)
                out.convex = false;
        } else {
            // Here no inside is known, so the angle between the two sides is taken, which is at
            // most 180.
            corner.degrees = 180 - std::fabs(turn);
        }
        // A dot product of 0 fits 90 and 270 degrees alike; in a simple outline the direction of
        // the turn rules out the 270.
        corner.right = d.isZero() && (out.outline != Outline::Simple || c.sign() == turning);
        const double rounded = std::round(corner.degrees);
        // atan2 leaves small rounding errors. Setting the angle to the whole number lets angleText
        // cut it to an integer without 59.9999999999 becoming 59.
        corner.whole = std::fabs(corner.degrees - rounded) < 1e-7;
        if (corner.whole)
            corner.degrees = rounded;
        out.corners.push_back(corner);
    }
    return out;
}

QString lengthText(const BoardKind::Terms& doubled)
{
    // Both versions are filled in one pass, as only the end shows whether every coefficient is
    // even. Halving an odd one truncates, but then whole is not used. {2: 2} reads √2, {5: 1}
    // reads √5/2.
    BandGeometry::Length whole;
    BandGeometry::Length twice;
    bool even = true;
    for (const auto& [radicand, coefficient] : doubled) {
        if (coefficient == 0)
            continue;
        twice.terms[radicand] = coefficient;
        whole.terms[radicand] = coefficient / 2;
        even = even && coefficient % 2 == 0;
    }
    if (even)
        return BandGeometry::exactText(whole);
    const QString text = BandGeometry::exactText(twice);
    // The division applies to the whole sum, so two or more terms need brackets.
    return (twice.terms.size() > 1 ? QLatin1Char('(') + text + QLatin1Char(')') : text) +
           QStringLiteral("/2");
}

QString angleText(const Corner& corner, TextLanguage german)
{
    if (corner.whole)
        return german.texts().number(qint64(corner.degrees)) + QString::fromUtf8("°");
    return QString::fromUtf8("≈ ") + decimal(corner.degrees, german) + QString::fromUtf8("°");
}

QString name(const Properties& properties, TextLanguage german)
{
    // The names are German; context "Shapes".
    const Texts texts = german.texts();
    auto say = [&texts](const char* source) { return texts.translate("Shapes", source); };
    // Only a simple outline gets past this switch. The tests after it go from the special shape to
    // the general one, so their order decides the name.
    switch (properties.outline) {
    case Outline::Open:
        return say(QT_TRANSLATE_NOOP("Shapes", "Offenes Band"));
    case Outline::Line:
        return say(QT_TRANSLATE_NOOP("Shapes", "Strecke ohne Fläche"));
    case Outline::Crossing:
        return say(QT_TRANSLATE_NOOP("Shapes", "Band, das sich selbst kreuzt"));
    case Outline::Simple:
        break;
    }
    const std::vector<Side>& s = properties.sides;
    const std::vector<Corner>& c = properties.corners;
    const size_t n = s.size();
    const bool allEqual =
        std::all_of(s.begin(), s.end(), [&](const Side& x) { return x.doubled == s[0].doubled; });
    const auto rights = std::count_if(c.begin(), c.end(), [](const Corner& x) { return x.right; });
    const bool obtuse =
        std::any_of(c.begin(), c.end(), [](const Corner& x) { return x.degrees > 90 + 1e-7; });
    auto equal = [&](size_t i, size_t j) { return s[i].doubled == s[j].doubled; };
    // 0 means that a side has no parallel partner, so two zeros must not count as a match.
    auto parallel = [&](size_t i, size_t j) {
        return s[i].parallel != 0 && s[i].parallel == s[j].parallel;
    };
    // The list separators are the language's own (Arabic writes "،").
    auto with = [&](QString noun, const QStringList& traits) {
        return traits.isEmpty()
                   ? noun
                   : noun + QStringLiteral(" (") +
                         traits.join(say(QT_TRANSLATE_NOOP("Shapes", ", "))) + QLatin1Char(')');
    };
    const QString notConvex = say(QT_TRANSLATE_NOOP("Shapes", "nicht konvex"));

    if (n == 3) {
        QStringList traits;
        if (rights > 0)
            traits << say(QT_TRANSLATE_NOOP("Shapes", "rechtwinklig"));
        else if (obtuse)
            traits << say(QT_TRANSLATE_NOOP("Shapes", "stumpfwinklig"));
        // Tested before the isosceles case, which an equilateral triangle would meet as well.
        if (allEqual)
            traits << say(QT_TRANSLATE_NOOP("Shapes", "gleichseitig"));
        else if (equal(0, 1) || equal(1, 2) || equal(2, 0))
            traits << say(QT_TRANSLATE_NOOP("Shapes", "gleichschenklig"));
        return with(say(QT_TRANSLATE_NOOP("Shapes", "Dreieck")), traits);
    }
    if (n == 4) {
        // Two pairs of equal neighbouring sides, beginning at side 0 or side 1. Squares and
        // rhombuses meet this too, so among convex shapes they are named before kite is asked.
        const bool kite = (equal(0, 1) && equal(2, 3)) || (equal(1, 2) && equal(3, 0));
        if (!properties.convex)
            return with(kite ? say(QT_TRANSLATE_NOOP("Shapes", "Drachen"))
                             : say(QT_TRANSLATE_NOOP("Shapes", "Viereck")),
                        {notConvex});
        if (rights == 4)
            return allEqual ? say(QT_TRANSLATE_NOOP("Shapes", "Quadrat"))
                            : say(QT_TRANSLATE_NOOP("Shapes", "Rechteck"));
        if (allEqual)
            return say(QT_TRANSLATE_NOOP("Shapes", "Raute"));
        const bool first = parallel(0, 2);
        const bool second = parallel(1, 3);
        if (first && second)
            return say(QT_TRANSLATE_NOOP("Shapes", "Parallelogramm"));
        if (kite)
            return say(QT_TRANSLATE_NOOP("Shapes", "Drachen"));
        if (first || second) {
            QStringList traits;
            // A trapezium's traits apart from the triangle's: some
            // languages say them in another gender.
            if (rights > 0)
                traits << texts.translate("Shapes", "rechtwinklig", "Trapez");
            // The legs are the pair that is not parallel: when sides 0 and 2 are parallel, 1 and 3
            // are compared.
            if (first ? equal(1, 3) : equal(0, 2))
                traits << texts.translate("Shapes", "gleichschenklig", "Trapez");
            return with(say(QT_TRANSLATE_NOOP("Shapes", "Trapez")), traits);
        }
        return say(QT_TRANSLATE_NOOP("Shapes", "Viereck"));
    }
    static const char* const kNames[] = {
        QT_TRANSLATE_NOOP("Shapes", "Fünfeck"),   QT_TRANSLATE_NOOP("Shapes", "Sechseck"),
        QT_TRANSLATE_NOOP("Shapes", "Siebeneck"), QT_TRANSLATE_NOOP("Shapes", "Achteck"),
        QT_TRANSLATE_NOOP("Shapes", "Neuneck"),   QT_TRANSLATE_NOOP("Shapes", "Zehneck"),
        QT_TRANSLATE_NOOP("Shapes", "Elfeck"),    QT_TRANSLATE_NOOP("Shapes", "Zwölfeck"),
    };
    // At least five sides are left here, so n - 5 starts at 0: five picks Fünfeck, twelve the last
    // entry, and thirteen is written as 13-Eck.
    const QString noun =
        n <= 12 ? say(kNames[n - 5])
                : (german.texts().translate("Shapes", "%1-Eck")).arg(texts.number(qlonglong(n)));
    if (!properties.convex)
        return with(noun, {notConvex});
    // Equal sides alone do not make a polygon regular, its angles have to agree too.
    const bool sameAngles = std::all_of(c.begin(), c.end(), [&](const Corner& x) {
        return std::fabs(x.degrees - c[0].degrees) < 1e-7;
    });
    if (allEqual && sameAngles)
        return with(noun, {say(QT_TRANSLATE_NOOP("Shapes", "regelmäßig"))});
    return noun;
}

QString report(const Properties& properties, TextLanguage german)
{
    QStringList lines;
    lines << (german.texts().translate("Shapes", "Form: ")) + name(properties, german);
    const QString separator = german.texts().translate("Shapes", "; ");
    if (!properties.sides.empty() && properties.outline != Outline::Line) {
        QStringList sides;
        // lengthText writes the digits 0-9, so they are converted here; angleText has already done
        // this for the angles.
        for (const Side& side : properties.sides)
            sides << german.texts().digits(lengthText(side.doubled));
        const bool open = properties.outline == Outline::Open;
        lines << (open ? german.texts().translate("Shapes", "Stücke: ")
                       : german.texts().translate("Shapes", "Seiten: ")) +
                     sides.join(separator);
    }
    // A line has no corners, nor has an open band of a single piece; both go without this entry.
    if (!properties.corners.empty()) {
        QStringList angles;
        for (const Corner& corner : properties.corners)
            angles << angleText(corner, german);
        lines << (german.texts().translate("Shapes", "Winkel: ")) + angles.join(separator);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace ShapeProperties
