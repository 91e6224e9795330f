// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measure/band_geometry.h"

#include "model/texts/catalogue.h"

#include "model/board/board_kind.h"
#include "model/exact_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace BandGeometry {
namespace {

// Projects p onto the line through a and b and clamps the position to the segment. For a = (0,0),
// b = (10,0) and p = (13,4), t is 1.3, clamped to 1, so the distance is taken to b: 5. A segment
// of no length keeps t at 0 and measures to a, avoiding a division by zero.
double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double lengthSquared = QPointF::dotProduct(ab, ab);
    double t = lengthSquared > 0 ? QPointF::dotProduct(p - a, ab) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}
} // namespace

// Drops the repeated first vertex of a closed band, so that callers can join the last corner to
// the first by wrapping the index. An open band comes back with its vertices unchanged.
std::vector<QPoint> polygon(const BoardDocument::Band& band)
{
    std::vector<QPoint> corners = band.vertices;
    if (isClosed(band))
        corners.pop_back();
    return corners;
}

// Four entries are the least a closed band can have: three corners and the first one again. A band
// that goes out and straight back (A, B, A) therefore counts as open.
bool isClosed(const BoardDocument::Band& band)
{
    return band.vertices.size() >= 4 && band.vertices.front() == band.vertices.back();
}

// Keeps two results side by side: the rounded value and an exact sum of roots, stored as radicand
// to coefficient. With unit 10, a step of (20, 40) is (2, 4) in units, so its length is √20 = 2·√5
// and terms[5] grows by 2. The unit must not be 0.
Length length(const BoardDocument::Band& band, int unit)
{
    Length result;
    for (size_t i = 1; i < band.vertices.size(); ++i) {
        const QPoint d = band.vertices[i] - band.vertices[i - 1];
        result.value += std::hypot(double(d.x()), double(d.y())) / unit;
        // One step off the lattice makes the whole length inexact, but the loop goes on because
        // value still needs the remaining segments. The terms gathered so far are only a part of
        // the sum and are cleared at the end.
        if (d.x() % unit != 0 || d.y() % unit != 0) {
            result.exact = false;
            continue;
        }
        const long long dx = d.x() / unit;
        const long long dy = d.y() / unit;
        if (dx == 0 && dy == 0)
            continue;
        const ExactNumbers::SquareFree split = ExactNumbers::squareFree(dx * dx + dy * dy);
        result.terms[split.radicand] += split.coefficient;
    }
    if (!result.exact)
        result.terms.clear();
    return result;
}

// The shoelace formula in whole pixels, converted to unit squares at the end. With unit 10, the
// triangle (0,0), (10,0), (0,10) gives twice = 100, hence 0.5. The absolute value makes the
// direction of the band irrelevant; where a band crosses itself, parts run in opposite directions
// cancel out. An open band has area 0.
double area(const BoardDocument::Band& band, int unit)
{
    if (!isClosed(band))
        return 0;
    const std::vector<QPoint> corners = polygon(band);
    long long twice = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const QPoint a = corners[i];
        const QPoint b = corners[(i + 1) % corners.size()];
        twice += (long long)a.x() * b.y() - (long long)b.x() * a.y();
    }
    return std::fabs(double(twice)) / 2.0 / (double(unit) * unit);
}

QString exactText(const Length& length)
{
    // Terms added first, then those taken away (only the circle's chords
    // have any): "6·√6 − 6·√2".
    auto term = [](long long radicand, long long coefficient) {
        // √1 is written as the bare number, and a coefficient of 1 is left out: 4 under radicand 1
        // gives "4", 1 under radicand 2 gives "√2".
        if (radicand == 1)
            return QString::number(coefficient);
        if (coefficient == 1)
            return QStringLiteral("√%1").arg(radicand);
        return QStringLiteral("%1·√%2").arg(coefficient).arg(radicand);
    };
    QString text;
    for (const auto& [radicand, coefficient] : length.terms)
        if (coefficient > 0)
            text +=
                (text.isEmpty() ? QString() : QStringLiteral(" + ")) + term(radicand, coefficient);
    // The sign goes into the separator, so the term itself is written with the positive
    // coefficient. Without a positive term before it, the text starts with the minus: "−3·√2".
    for (const auto& [radicand, coefficient] : length.terms)
        if (coefficient < 0)
            text += (text.isEmpty() ? QString::fromUtf8("−") : QString::fromUtf8(" − ")) +
                    term(radicand, -coefficient);
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// Searches from the last band to the first, so the later band wins where two share a point. Within
// a band the lowest index wins: the shared corner of a closed band is reported as 0, not as its
// repetition at the end.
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

// The first band from the back with a vertex within the tolerance decides, even if an earlier band
// has a nearer one: with tolerance 10, a vertex 9 away on the last band beats one 1 away on the
// band before.
std::optional<VertexRef> vertexNear(const BoardDocument& document, QPoint point, double tolerance)
{
    const auto bands = document.bands();
    for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
        std::optional<VertexRef> nearest;
        double best = tolerance;
        for (size_t i = 0; i < band->vertices.size(); ++i) {
            const QPoint d = band->vertices[i] - point;
            const double distance = std::hypot(double(d.x()), double(d.y()));
            // The limit itself still counts. At equal distances the later index wins, so for the
            // shared corner of a closed band this gives the last index, where vertexAt gives 0.
            if (distance <= best) {
                best = distance;
                nearest = VertexRef{band->id, int(i)};
            }
        }
        if (nearest)
            return nearest;
    }
    return std::nullopt;
}

// Bands are searched from the last to the first, and the first segment within reach is taken, not
// the nearest. The result names the segment by the index of its starting vertex.
std::optional<SegmentRef> segmentNear(const BoardDocument& document, QPoint point, double tolerance)
{
    const auto bands = document.bands();
    for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
        // Vertices run along the middle of the band, so half the width is added to measure the
        // tolerance from its edge: width 6 and tolerance 4 reach 7 pixels.
        const double reach = tolerance + band->width / 2.0;
        for (size_t i = 1; i < band->vertices.size(); ++i)
            if (distanceToSegment(point, band->vertices[i - 1], band->vertices[i]) <= reach)
                return SegmentRef{band->id, int(i - 1)};
    }
    return std::nullopt;
}

namespace {
// German writes a decimal comma, English a point, the other languages as
// their countries do.
QString decimal(double value, const Texts& texts)
{
    // QString::number writes a point whatever the locale, so the German comma is put in by hand.
    if (texts.language() == Language::German)
        return QString::number(value, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
    if (texts.language() == Language::English || texts.language() == Language::Neither)
        return QString::number(value, 'f', 1);
    return texts.decimal(value, 1);
}

QString units(const QString& amount, bool one, const Texts& texts)
{
    return amount + (one ? texts.translate("Measure", " Einheit")
                         : texts.translate("Measure", " Einheiten"));
}

// Chooses between three forms: a whole number ("4 Einheiten"), an exact root with its rounded
// value ("2·√2 ≈ 2,8 Einheiten"), and the rounded value alone when the length is not exact.
QString lengthText(const Length& length, const Texts& texts)
{
    // Whole means at most one term, and that one under radicand 1; no terms at all is the length
    // 0. This relies on terms with coefficient 0 being left out of the map.
    const bool whole = length.exact && length.terms.size() <= 1 &&
                       (length.terms.empty() || length.terms.begin()->first == 1);
    if (whole) {
        const long long n = length.terms.empty() ? 0 : length.terms.begin()->second;
        // The other languages say a whole number of units in their own plural forms.
        if (texts.language() != Language::German && texts.language() != Language::English &&
            texts.language() != Language::Neither)
            return texts.translate("Measure", "%n Einheit(en)", nullptr, int(n));
        return units(QString::number(n), n == 1, texts);
    }
    const QString rounded = QString::fromUtf8("≈ ") + decimal(length.value, texts);
    if (!length.exact)
        return units(rounded, false, texts);
    return units(texts.digits(exactText(length)) + QLatin1Char(' ') + rounded, false, texts);
}

// "4 von 16 = 1/4": the amount, the whole board and the reduced fraction.
QString shareText(const QString& amount, long long whole, long long numerator,
                  long long denominator, const Texts& texts)
{
    // A share that reduces to a whole number is written without a denominator, so the full board
    // reads "16 von 16 = 1". A numerator of 0 is written as "0" whatever the denominator.
    const QString fraction =
        denominator == 1
            ? texts.number(numerator)
            : QStringLiteral("%1/%2").arg(texts.number(numerator), texts.number(denominator));
    return QStringLiteral("%1 %2 %3 = %4")
        .arg(amount, texts.translate("Measure", "von"))
        .arg(texts.number(whole))
        .arg(numerator == 0 ? texts.number(0) : fraction);
}
} // namespace

namespace {
QString openReport(const Length& around, const Texts& texts)
{
    return texts.translate("Measure", "Länge: ") + lengthText(around, texts) +
           texts.translate("Measure", " – das Band ist nicht geschlossen.");
}

QString closedReport(const QString& areaText, const Length& around, const Texts& texts)
{
    return texts.translate("Measure", "Fläche: ") + areaText +
           texts.translate("Measure", "\nUmfang: ") + lengthText(around, texts);
}
} // namespace

QString report(const BoardDocument::Band& band, Language language, int unit, int squares)
{
    const Texts texts = textsIn(language);
    const Length around = length(band, unit);
    if (!isClosed(band))
        return openReport(around, texts);
    const double inside = area(band, unit);
    QString areaText;
    // On the pins an area is a whole number of half squares.
    const double halves = inside * 2;
    // The area went through floating-point division, so it is compared with the nearest whole
    // number of halves within a small tolerance. A band not snapped to the pins gets the rounded
    // form even if its area happens to fit.
    if (band.snapped && std::fabs(halves - std::round(halves)) < 1e-9) {
        const long long numerator = std::llround(halves);
        const long long denominator = 2LL * squares;
        // An even count of halves is a whole amount; an odd one ends in exactly one decimal, so
        // decimal() loses nothing. With 16 squares, an area of 0.5 gives numerator 1 and
        // denominator 32: "0,5 von 16 = 1/32".
        const QString amount =
            numerator % 2 == 0 ? texts.number(numerator / 2) : decimal(inside, texts);
        const ExactNumbers::Fraction share = ExactNumbers::reduced(numerator, denominator);
        areaText = shareText(amount, squares, share.numerator, share.denominator, texts);
    } else {
        areaText = units(QString::fromUtf8("≈ ") + decimal(inside, texts), false, texts);
    }
    return closedReport(areaText, around, texts);
}

// The square boards are measured in pixels as the standard board always was:
// their pins lie on a lattice of the unit, so that is exact. The isometric
// and the circle board are measured on their pins' own coordinates.
Length length(const BoardDocument::Band& band, const BoardKind& kind)
{
    if (kind.shape() == BoardKind::Shape::Square)
        return length(band, int(kind.unitLength()));
    Length result;
    // Twice the distances are added up, so that half roots stay whole numbers and can pair up over
    // several segments: √3/2 twice is 1 + 1 = 2 here, which becomes 1·√3 after halving.
    BoardKind::Terms doubled;
    double pixels = 0;
    for (size_t i = 1; i < band.vertices.size(); ++i) {
        const QPoint from = band.vertices[i - 1];
        const QPoint to = band.vertices[i];
        const QPoint d = to - from;
        // The pixel length is summed along the way because a later segment may have no exact
        // distance; the result then comes from pixels alone.
        pixels += std::hypot(double(d.x()), double(d.y()));
        const auto terms = kind.doubledDistance(from, to);
        if (!terms) {
            result.exact = false;
            continue;
        }
        for (const auto& [radicand, coefficient] : *terms)
            doubled[radicand] += coefficient;
    }
    if (!result.exact) {
        result.value = pixels / kind.unitLength();
        return result;
    }
    for (const auto& [radicand, coefficient] : doubled) {
        result.value += coefficient * std::sqrt(double(radicand)) / 2;
        // A term that cancelled out must not enter the map: lengthText counts the entries, and a
        // leftover 0 would keep a whole length from being written as one.
        if (coefficient == 0)
            continue;
        // Half a root cannot be written as whole multiples: the number alone.
        if (coefficient % 2 != 0)
            result.exact = false;
        result.terms[radicand] = coefficient / 2;
    }
    if (!result.exact)
        result.terms.clear();
    return result;
}

double area(const BoardDocument::Band& band, const BoardKind& kind)
{
    if (kind.shape() == BoardKind::Shape::Square)
        return area(band, int(kind.unitLength()));
    if (!isClosed(band))
        return 0;
    const std::vector<QPoint> corners = polygon(band);
    // The kind's exact area is already in the board's own units and is used as it is. Without one,
    // the shoelace sum over the pixel coordinates is divided by the pixel area of one unit.
    if (const auto exact = kind.area(corners))
        return exact->value();
    long long twice = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const QPoint a = corners[i];
        const QPoint b = corners[(i + 1) % corners.size()];
        twice += (long long)a.x() * b.y() - (long long)b.x() * a.y();
    }
    // A small triangle is √3/4 of its side squared; a twelfth of the
    // twelve-sided figure a quarter of the radius squared.
    const double unit = kind.unitLength() * kind.unitLength() *
                        (kind.shape() == BoardKind::Shape::Isometric ? std::sqrt(3.0) / 4 : 0.25);
    return std::fabs(double(twice)) / 2.0 / unit;
}

QString report(const BoardDocument::Band& band, const BoardKind& kind, Language language)
{
    const Texts texts = textsIn(language);
    if (kind.shape() == BoardKind::Shape::Square)
        return report(band, language, int(kind.unitLength()), int(kind.wholeArea()));
    const Length around = length(band, kind);
    if (!isClosed(band))
        return openReport(around, texts);
    // The exact form needs a snapped band, an exact area and a fraction of the board; if one of
    // them is missing, the report falls back to the rounded area. The corners are passed without
    // the closing repetition.
    const auto exact = band.snapped ? kind.area(polygon(band)) : std::nullopt;
    const auto share = exact ? kind.fraction(*exact) : std::nullopt;
    QString areaText;
    if (share) {
        const QString amount = exact->denominator == 1 ? texts.number(exact->rational)
                                                       : decimal(exact->value(), texts);
        areaText = shareText(amount, kind.wholeArea(), share->numerator, share->denominator, texts);
    } else {
        areaText = units(QString::fromUtf8("≈ ") + decimal(area(band, kind), texts), false, texts);
    }
    return closedReport(areaText, around, texts);
}

} // namespace BandGeometry
