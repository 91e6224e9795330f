/*
 * Measures bands, finds the vertex or segment at a point, and words the result in German or
 * English. Lengths and areas are worked out from whole pixel coordinates and divided by unit,
 * which must not be zero; where the grid allows it, a length is also kept as exact square roots.
 * report joins length and area into one text. The searches run through the bands from the last
 * begun to the first, so a newer band wins over an older one.
 */
#include "measure/band_geometry.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace BandGeometry {
namespace {
// Splits n into c·c·r with r square-free.
void squareFree(long long n, long long& coefficient, long long& radicand)
{
    coefficient = 1;
    radicand = n;
    // For 72, f = 2 takes out 4 and leaves 18, then f = 3 takes out 9 and leaves 2: the
    // coefficient is 6 and the radicand 2, as 6·6·2 = 72.
    for (long long f = 2; f * f <= radicand; ++f) {
        while (radicand % (f * f) == 0) {
            radicand /= f * f;
            coefficient *= f;
        }
    }
}

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double lengthSquared = QPointF::dotProduct(ab, ab);
    // The position of the foot of the perpendicular along the segment, 0 at a and 1 at b. A
    // segment of length zero would divide by zero, so it counts as the point a.
    double t = lengthSquared > 0 ? QPointF::dotProduct(p - a, ab) / lengthSquared : 0;
    // Beyond either end, the end itself is the nearest point.
    t = std::clamp(t, 0.0, 1.0);
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}
} // namespace

std::vector<QPoint> polygon(const BoardDocument::Band& band)
{
    std::vector<QPoint> corners = band.vertices;
    // A closed band names its first vertex again at the end; as a corner it counts once.
    if (isClosed(band))
        corners.pop_back();
    return corners;
}

bool isClosed(const BoardDocument::Band& band)
{
    // Four entries are three corners and the repeated first one. A band going from A to B and back
    // has only three and stays open.
    return band.vertices.size() >= 4 && band.vertices.front() == band.vertices.back();
}

Length length(const BoardDocument::Band& band, int unit)
{
    Length result;
    for (size_t i = 1; i < band.vertices.size(); ++i) {
        const QPoint d = band.vertices[i] - band.vertices[i - 1];
        // Added before the grid test, so the value covers the whole band even when the exact form
        // is given up.
        result.value += std::hypot(double(d.x()), double(d.y())) / unit;
        if (d.x() % unit != 0 || d.y() % unit != 0) {
            result.exact = false;
            continue;
        }
        const long long dx = d.x() / unit;
        const long long dy = d.y() / unit;
        // A step of length zero would otherwise add a term √0.
        if (dx == 0 && dy == 0)
            continue;
        long long coefficient = 0;
        long long radicand = 0;
        squareFree(dx * dx + dy * dy, coefficient, radicand);
        // Equal roots are gathered: steps of (1,1) and (2,2) give √2 and 2·√2, together 3·√2. A
        // step of (3,4) gives 5 under radicand 1, a whole number.
        result.terms[radicand] += coefficient;
    }
    // The terms found so far cover only part of the band and must not pass for its length.
    if (!result.exact)
        result.terms.clear();
    return result;
}

double area(const BoardDocument::Band& band, int unit)
{
    if (!isClosed(band))
        return 0;
    const std::vector<QPoint> corners = polygon(band);
    // Twice the signed area, summed in integers so that nothing is rounded. The corners (0,0),
    // (40,0), (0,40) give 1600, which with unit 40 is half a square.
    long long twice = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const QPoint a = corners[i];
        const QPoint b = corners[(i + 1) % corners.size()];
        twice += (long long)a.x() * b.y() - (long long)b.x() * a.y();
    }
    // The sign depends only on the direction the band runs in, so it is dropped.
    return std::fabs(double(twice)) / 2.0 / (double(unit) * unit);
}

QString exactText(const Length& length)
{
    QStringList parts;
    for (const auto& [radicand, coefficient] : length.terms) {
        if (radicand == 1)
            parts << QString::number(coefficient);
        else if (coefficient == 1)
            parts << QStringLiteral("√%1").arg(radicand);
        else
            parts << QStringLiteral("%1·√%2").arg(coefficient).arg(radicand);
    }
    return parts.isEmpty() ? QStringLiteral("0") : parts.join(QStringLiteral(" + "));
}

std::optional<VertexRef> vertexAt(const BoardDocument& document, QPoint point)
{
    const auto bands = document.bands();
    for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
        for (size_t i = 0; i < band->vertices.size(); ++i)
            if (band->vertices[i] == point)
                return VertexRef{band->id, int(i)};
    }
    return std::nullopt;
}

std::optional<VertexRef> vertexNear(const BoardDocument& document, QPoint point, double tolerance)
{
    const auto bands = document.bands();
    for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
        std::optional<VertexRef> nearest;
        // The tolerance is the first distance to beat, and a vertex exactly that far away still
        // counts.
        double best = tolerance;
        for (size_t i = 0; i < band->vertices.size(); ++i) {
            const QPoint d = band->vertices[i] - point;
            const double distance = std::hypot(double(d.x()), double(d.y()));
            // On equal distance the later vertex wins, so a closed band gives its last index here,
            // while vertexAt gives 0 for the same point.
            if (distance <= best) {
                best = distance;
                nearest = VertexRef{band->id, int(i)};
            }
        }
        // Ends the search even if an older band has a vertex closer to the point.
        if (nearest)
            return nearest;
    }
    return std::nullopt;
}

std::optional<SegmentRef> segmentNear(const BoardDocument& document, QPoint point, double tolerance)
{
    const auto bands = document.bands();
    for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
        // The distance is measured to the middle of the line, so half its width is added to reach
        // the drawn edge.
        const double reach = tolerance + band->width / 2.0;
        // A segment is named by the index of its starting vertex, hence i - 1.
        for (size_t i = 1; i < band->vertices.size(); ++i)
            if (distanceToSegment(point, band->vertices[i - 1], band->vertices[i]) <= reach)
                return SegmentRef{band->id, int(i - 1)};
    }
    return std::nullopt;
}

namespace {
QString decimal(double value, bool german)
{
    QString text = QString::number(value, 'f', 1);
    if (german)
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString units(const QString& amount, bool one, bool german)
{
    if (german)
        return amount + (one ? QStringLiteral(" Einheit") : QStringLiteral(" Einheiten"));
    return amount + (one ? QStringLiteral(" unit") : QStringLiteral(" units"));
}

QString lengthText(const Length& length, bool german)
{
    // Only a plain whole number goes without the rounded value: 12 gives "12 units", 2·√2 gives
    // "2·√2 ≈ 2.8 units", and an inexact length gives just "≈ 2.8 units".
    const bool whole = length.exact && length.terms.size() <= 1 &&
                       (length.terms.empty() || length.terms.begin()->first == 1);
    if (whole) {
        const long long n = length.terms.empty() ? 0 : length.terms.begin()->second;
        return units(QString::number(n), n == 1, german);
    }
    const QString rounded = QString::fromUtf8("≈ ") + decimal(length.value, german);
    if (!length.exact)
        return units(rounded, false, german);
    return units(exactText(length) + QLatin1Char(' ') + rounded, false, german);
}

long long gcd(long long a, long long b)
{
    while (b != 0) {
        const long long r = a % b;
        a = b;
        b = r;
    }
    return a < 0 ? -a : a;
}
} // namespace

QString report(const BoardDocument::Band& band, bool german, int unit, int squares)
{
    const Length around = length(band, unit);
    if (!isClosed(band)) {
        return (german ? QStringLiteral("Länge: ") : QStringLiteral("Length: ")) +
               lengthText(around, german) +
               (german ? QString::fromUtf8(" – das Band ist nicht geschlossen.")
                       : QString::fromUtf8(" – the band is not closed."));
    }
    const double inside = area(band, unit);
    QString areaText;
    // On the pins an area is a whole number of half squares.
    const double halves = inside * 2;
    // The division by unit can leave a tiny rounding error, so the test allows for it before
    // llround makes the number whole.
    if (band.snapped && std::fabs(halves - std::round(halves)) < 1e-9) {
        const long long numerator = std::llround(halves);
        const long long denominator = 2LL * squares;
        const QString amount = numerator % 2 == 0 ? QString::number(numerator / 2)
                                                  : decimal(inside, german);
        // Three squares of 9 are 6 halves of 18; the divisor 6 leaves 1/3, and the text reads "3
        // of 9 = 1/3". The lower limit of 1 keeps the division valid when both numbers are zero.
        const long long divisor = std::max(1LL, gcd(numerator, denominator));
        const long long n = numerator / divisor;
        const long long d = denominator / divisor;
        const QString fraction = d == 1 ? QString::number(n) : QStringLiteral("%1/%2").arg(n).arg(d);
        areaText = QStringLiteral("%1 %2 %3 = %4")
                       .arg(amount, german ? QStringLiteral("von") : QStringLiteral("of"))
                       .arg(squares)
                       .arg(numerator == 0 ? QStringLiteral("0") : fraction);
    } else {
        areaText = units(QString::fromUtf8("≈ ") + decimal(inside, german), false, german);
    }
    return (german ? QStringLiteral("Fläche: ") : QStringLiteral("Area: ")) + areaText +
           (german ? QStringLiteral("\nUmfang: ") : QStringLiteral("\nPerimeter: ")) +
           lengthText(around, german);
}

} // namespace BandGeometry
