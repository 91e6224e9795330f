/*
 * Nearest-pixel scaling by lookup: the source column for each target column is worked out once,
 * then each target row either gathers its pixels through that table or copies the row above when
 * both fall on the same source row.
 */
#include "platform/stretch.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {
// The source index whose cell holds the centre of target cell i.
int sourceIndex(int i, int sourceLength, int targetLength)
{
    // The centre (i + 0.5) * source / target in whole numbers: shrinking 5 to 2 gives 5 / 4 = 1
    // and 15 / 4 = 3. The 64-bit product cannot overflow, and i < targetLength keeps the result
    // below sourceLength.
    return int((2 * std::int64_t(i) + 1) * sourceLength / (2 * std::int64_t(targetLength)));
}
} // namespace

QImage stretchNearest(const QImage& picture, QSize target)
{
    if (picture.isNull() || target.isEmpty())
        return {};
    const QImage source = picture.format() == QImage::Format_RGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_RGB32);
    QImage out(target, QImage::Format_RGB32);
    if (out.isNull())
        return {};
    const int sw = source.width();
    const int sh = source.height();
    std::vector<int> columns(std::size_t(target.width()));
    for (int x = 0; x < target.width(); ++x)
        columns[std::size_t(x)] = sourceIndex(x, sw, target.width());

    const std::size_t rowBytes = std::size_t(target.width()) * sizeof(QRgb);
    int previous = -1;
    for (int y = 0; y < target.height(); ++y) {
        const int sy = sourceIndex(y, sh, target.height());
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        if (sy == previous) {
            std::memcpy(row, out.constScanLine(y - 1), rowBytes);
            continue;
        }
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
        for (int x = 0; x < target.width(); ++x)
            row[x] = from[columns[std::size_t(x)]];
        previous = sy;
    }
    return out;
}
