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
    double t = lengthSquared > 0 ? QPointF::dotProduct(p - a, ab) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}
} // namespace

std::vector<QPoint> polygon(const BoardDocument::Band& band)
{
    std::vector<QPoint> corners = band.vertices;
    if (isClosed(band))
        corners.pop_back();
    return corners;
}

bool isClosed(const BoardDocument::Band& band)
{
    return band.vertices.size() >= 4 && band.vertices.front() == band.vertices.back();
}

Length length(const BoardDocument::Band& band, int unit)
{
    Length result;
    for (size_t i = 1; i < band.vertices.size(); ++i) {
        const QPoint d = band.vertices[i] - band.vertices[i - 1];
        result.value += std::hypot(double(d.x()), double(d.y())) / unit;
        if (d.x() % unit != 0 || d.y() % unit != 0) {
            result.exact = false;
            continue;
        }
        const long long dx = d.x() / unit;
        const long long dy = d.y() / unit;
        if (dx == 0 && dy == 0)
            continue;
        long long coefficient = 0;
        long long radicand = 0;
        squareFree(dx * dx + dy * dy, coefficient, radicand);
        result.terms[radicand] += coefficient;
    }
    if (!result.exact)
        result.terms.clear();
    return result;
}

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

std::optional<SegmentRef> segmentNear(const BoardDocument& document, QPoint point, double tolerance)
{
    const auto bands = document.bands();
    for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
        const double reach = tolerance + band->width / 2.0;
        for (size_t i = 1; i < band->vertices.size(); ++i)
            if (distanceToSegment(point, band->vertices[i - 1], band->vertices[i]) <= reach)
                return SegmentRef{band->id, int(i - 1)};
    }
    return std::nullopt;
}

} // namespace BandGeometry
