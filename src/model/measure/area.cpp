// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measure/area.h"

#include <cmath>
#include <cstdint>

namespace {
// The products are 32-bit integers, wrapping as they would in the window.
std::int32_t product32(std::int32_t x, std::int32_t dy)
{
    // Multiplies in 64 bits and keeps the low 32, which avoids signed overflow: 65536 * 32768 =
    // 2^31 comes out as -2^31.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::int64_t(x) * dy));
}
} // namespace

namespace Area {
double shoelaceSum(const std::vector<QPoint>& points)
{
    const std::size_t n = points.size();
    if (n < 2)
        return 0; // a list never holds one point; an empty one has no terms
    double sum = 0;
    // For the list (0,0), (0,0), (129,0), (129,129), (0,129), (0,0) only indices 3 and 2
    // contribute, 129 * 129 each. The sum is 33282, one unit square. Each product wraps, but the
    // sum is a double and does not.
    for (std::size_t j = n; j-- > 0;) {
        std::size_t b = 0;
        std::size_t a = 0;
        if (j == n - 1) {
            b = 1;
            a = n - 2;
        } else if (j >= 2) {
            b = j + 1;
            a = j - 1;
        } else if (j == 1) {
            b = 2;
            a = n - 1;
        } else {
            b = 1;
            a = n - 1;
        }
        const std::int32_t dy =
            static_cast<std::int32_t>(std::int64_t(points[b].y()) - points[a].y());
        sum += product32(points[j].x(), dy);
    }
    return sum;
}

QString oneDecimal(double value)
{
    // Rounding to whole tenths before splitting lets a carry reach the whole part: 1.96 gives 20
    // tenths and "2,0".
    const double tenths = std::round(std::fabs(value) * 10.0);
    const auto whole = static_cast<long long>(tenths / 10.0);
    const auto digit = static_cast<int>(tenths - double(whole) * 10.0);
    return QStringLiteral("%1%2,%3")
        .arg(value < 0 ? QStringLiteral("-") : QString())
        .arg(whole)
        .arg(digit);
}

QString halfUnitText(double value)
{
    const auto whole = static_cast<long long>(std::floor(value));
    if (value - double(whole) >= 0.5)
        return QStringLiteral("%1,5").arg(whole);
    return QString::number(whole);
}

std::optional<double> readAreaText(const QString& text)
{
    QString c = text;
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = c.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<QString> ladder(double t)
{
    // The comparison is strict: 0.8 exceeds 0.75 and gives "1", 0.7 gives "0,5", and exactly 0.25
    // gives nothing. Values above 16 also end on the top rung.
    for (int rung = 32; rung >= 1; --rung) {
        const double v = rung * 0.5;
        if (t > v - 0.25)
            return halfUnitText(v);
    }
    return std::nullopt;
}

Measurement measure(const std::vector<QPoint>& points)
{
    Measurement result;
    result.areaSum = std::fabs(shoelaceSum(points)) / kDivisor;
    result.areaText = oneDecimal(result.areaSum);

    if (const auto rung = ladder(*readAreaText(result.areaText)))
        result.areaText = *rung;
    result.hasArea = *readAreaText(result.areaText) >= 0.25;
    result.message =
        result.hasArea ? result.areaText + QStringLiteral(" Einheit/en von 16 möglichen.")
                       : QStringLiteral("Keine aktive Fläche (mehr) vorhanden! There is no area!");
    return result;
}
} // namespace Area
