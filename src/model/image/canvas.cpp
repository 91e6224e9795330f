// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/image/canvas.h"

#include "model/errors.h"
#include "model/image/flood_fill.h"
#include "model/image/picture_pool.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include <QHashFunctions>

Canvas::Canvas() = default;

namespace {
constexpr QRgb kWhite = 0xffffffffu;

// The stride of a bitmap with one spare pixel after each row.
qsizetype spareStride(int width)
{
    return qsizetype(width + 1) * qsizetype(sizeof(QRgb));
}
} // namespace

void Canvas::setBitmap(const QImage& image)
{
    m_bitmap = image.format() == kFormat ? image : image.convertToFormat(kFormat);
    // A bitmap another canvas made (a replay's) keeps its spare column; no
    // one else writes there, but it is made white again all the same.
    whitenSpareColumn();
}

void Canvas::whitenSpareColumn()
{
    m_whiteSpare = nullptr;
    if (m_bitmap.isNull() || !m_bitmap.isDetached() ||
        m_bitmap.bytesPerLine() != spareStride(m_bitmap.width()))
        return;
    uchar* bits = m_bitmap.bits();
    const qsizetype stride = m_bitmap.bytesPerLine();
    const int width = m_bitmap.width();
    const int height = m_bitmap.height();
    for (int y = 0; y < height; ++y)
        reinterpret_cast<QRgb*>(bits + y * stride)[width] = kWhite;
    m_whiteSpare = m_bitmap.constBits();
}

bool Canvas::hasWhiteSpareColumn() const
{
    return !m_bitmap.isNull() && m_bitmap.constBits() == m_whiteSpare &&
           m_bitmap.bytesPerLine() == spareStride(m_bitmap.width());
}

void Canvas::ownBitmap()
{
    if (m_bitmap.isNull() || m_bitmap.isDetached())
        return;
    m_bitmap = PicturePool::copy(m_bitmap, spareStride(m_bitmap.width()));
    whitenSpareColumn();
}

void Canvas::setPenWidth(int width)
{
    if (width >= 0)
        m_penWidth = width;
}

namespace {
// A line's pixels as spans of rows, found once by drawing the line with
// Qt's stroker into a mask of the bitmap's size: solid and never
// antialiased, a line covers whole pixels, and painting them in the pen
// colour gives exactly what the stroker paints. Lines between the same
// points at the same width are drawn again and again (every replay of the
// board draws all of its lines), and then cost only their spans.
struct Span {
    int y;
    int from;
    int to; // inclusive
};
struct LineKey {
    QPoint from;
    QPoint to;
    int width;
    QSize size;
    bool operator==(const LineKey& o) const
    {
        return from == o.from && to == o.to && width == o.width && size == o.size;
    }
};
struct LineKeyHash {
    size_t operator()(const LineKey& k) const
    {
        return qHashMulti(0, k.from.x(), k.from.y(), k.to.x(), k.to.y(), k.width, k.size.width(),
                          k.size.height());
    }
};

std::vector<Span> strokedSpans(QPoint from, QPoint to, int width, QSize size, QRect box)
{
    static QImage mask;
    if (mask.size() != size) {
        mask = QImage(size, QImage::Format_Alpha8);
        mask.fill(0);
    }
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen pen = Canvas::linePen(Qt::black, width);
        // One-pixel lines take the exact one-pixel path, end points included.
        pen.setCosmetic(width == 1);
        painter.setPen(pen);
        painter.drawLine(from, to);
    }
    std::vector<Span> spans;
    box &= mask.rect();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        uchar* row = mask.scanLine(y);
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!row[x])
                continue;
            const int start = x;
            while (x <= box.right() && row[x]) {
                row[x] = 0; // the mask is left empty for the next line
                ++x;
            }
            spans.push_back({y, start, x - 1});
        }
    }
    return spans;
}

const std::vector<Span>& lineSpans(QPoint from, QPoint to, int width, QSize size, QRect box)
{
    static std::unordered_map<LineKey, std::vector<Span>, LineKeyHash> known;
    const LineKey key{from, to, width, size};
    const auto found = known.find(key);
    if (found != known.end())
        return found->second;
    if (known.size() >= 20000)
        known.clear(); // a bound, far beyond the lines of any board
    return known.emplace(key, strokedSpans(from, to, width, size, box)).first->second;
}
} // namespace

QPen Canvas::linePen(const QColor& color, int width)
{
    width = std::clamp(width, 1, 2048);
    // Wide bands get round ends and joins, like a stretched rubber band.
    return QPen(color, width, Qt::SolidLine, width > 1 ? Qt::RoundCap : Qt::SquareCap,
                Qt::RoundJoin);
}

QRect Canvas::lineTo(QPoint point)
{
    const QPoint from = m_penPos;
    m_penPos = point;
    // A line of length zero leaves no mark, as on the original board.
    if (from == point || m_bitmap.isNull())
        return {};

    // A typed width may be any number; past twice the board's diagonal a
    // line looks the same, and the stroker need not work on more.
    const int width = std::clamp(m_penWidth, 1, 2048);
    const int margin = width / 2 + 2;
    const QRect box = QRect(from, point).normalized().adjusted(-margin, -margin, margin, margin);
    const QRgb colour = m_penColor.rgb() | 0xff000000u;
    ownBitmap();
    uchar* bits = m_bitmap.bits();
    const qsizetype stride = m_bitmap.bytesPerLine();
    for (const Span& span : lineSpans(from, point, width, m_bitmap.size(), box)) {
        auto* row = reinterpret_cast<QRgb*>(bits + span.y * stride);
        std::fill(row + span.from, row + span.to + 1, colour);
    }
    return box;
}

void Canvas::copyFrom(const QImage& picture)
{
    ownBitmap();
    // A picture one pixel wider, laid out as this bitmap with its spare
    // column (a snapshot), is copied at once; its last column, now in the
    // spare one, is made white again.
    if (hasWhiteSpareColumn() && picture.format() == kFormat &&
        picture.bytesPerLine() == m_bitmap.bytesPerLine() &&
        picture.width() == m_bitmap.width() + 1) {
        const int rows = std::min(picture.height(), m_bitmap.height());
        std::memcpy(m_bitmap.bits(), picture.constBits(),
                    size_t(m_bitmap.bytesPerLine()) * size_t(rows));
        whitenSpareColumn();
        return;
    }
    copyPixels(picture, m_bitmap);
}

void Canvas::copyInto(QImage& picture) const
{
    const QSize covered = m_bitmap.size().boundedTo(picture.size());
    const uchar* source = m_bitmap.constBits();
    uchar* target = picture.bits();
    const qsizetype sourceStride = m_bitmap.bytesPerLine();
    const qsizetype targetStride = picture.bytesPerLine();
    int from = 0; // the first row still to copy
    // A picture one pixel wider, laid out as the bitmap with its white spare
    // column, takes the rows at once.
    if (hasWhiteSpareColumn() && sourceStride == targetStride &&
        m_bitmap.width() + 1 == picture.width()) {
        std::memcpy(target, source, size_t(sourceStride) * size_t(covered.height()));
        from = covered.height();
    }
    // Otherwise row by row, the white after each row going in while that
    // row is still in the cache (a second pass would fetch each row again).
    const size_t rowBytes = size_t(covered.width()) * sizeof(QRgb);
    for (int y = from; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(target + y * targetStride);
        int white = 0;
        if (y < covered.height()) {
            std::memcpy(row, source + y * sourceStride, rowBytes);
            white = covered.width();
        }
        std::fill(row + white, row + picture.width(), kWhite);
    }
}

void Canvas::setBrush(const QColor& color, Qt::BrushStyle style)
{
    m_brushColor = color.toRgb();
    m_brushStyle = style;
}

QRect Canvas::floodFill(QPoint seed, const QColor& border)
{
    FloodFill::Brush brush;
    brush.color = m_brushColor.rgb();
    switch (m_brushStyle) {
    case Qt::SolidPattern:
        brush.pattern = FloodFill::Brush::Pattern::Solid;
        break;
    case Qt::CrossPattern:
        brush.pattern = FloodFill::Brush::Pattern::Cross;
        break;
    default:
        throw PinnwerkError::catalogued(
            QT_TRANSLATE_NOOP("Errors", "Dieses Füllmuster gibt es nicht"));
    }
    ownBitmap();
    return FloodFill::fill(m_bitmap, seed, border.rgb(), brush);
}

QRect Canvas::fillPolygon(const std::vector<QPoint>& corners, const QColor& color)
{
    if (corners.size() < 3 || m_bitmap.isNull())
        return {};
    ownBitmap();
    QPainter painter(&m_bitmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const QPolygon polygon(QList<QPoint>(corners.begin(), corners.end()));
    painter.drawPolygon(polygon);
    return polygon.boundingRect().adjusted(-1, -1, 1, 1) & m_bitmap.rect();
}

QRect Canvas::drawPatch(QPoint at, const QImage& patch)
{
    const QRect area = QRect(at, patch.size()) & m_bitmap.rect();
    if (area.isEmpty() || patch.format() != QImage::Format_ARGB32)
        return {};
    ownBitmap();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(patch.constScanLine(y - at.y()));
        auto* to = reinterpret_cast<QRgb*>(m_bitmap.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(from[x - at.x()]) == 255)
                to[x] = from[x - at.x()];
    }
    return area;
}

void copyPixels(const QImage& from, QImage& to)
{
    const int width = std::min(from.width(), to.width());
    const int height = std::min(from.height(), to.height());
    if (width <= 0 || height <= 0)
        return;
    // The row addresses once, not a detach check for every row.
    const uchar* source = from.constBits();
    uchar* target = to.bits();
    const qsizetype sourceStride = from.bytesPerLine();
    const qsizetype targetStride = to.bytesPerLine();
    const size_t rowBytes = size_t(width) * 4;
    if (sourceStride == targetStride && rowBytes == size_t(sourceStride)) {
        std::memcpy(target, source, rowBytes * size_t(height));
        return;
    }
    for (int y = 0; y < height; ++y)
        std::memcpy(target + y * targetStride, source + y * sourceStride, rowBytes);
}
