/*
 * Draws lines, polygons, fills and patches straight into one QImage, m_bitmap, with a pen and
 * brush that keep their settings between calls. setBitmap brings each picture to kFormat first,
 * which the drawing code then relies on. lineTo, fillPolygon and drawPatch return a rectangle
 * around what they touched, empty when they drew nothing. Lines drawn between beginLines and
 * endLines share one painter; endLines has to come before fillPolygon, since Qt allows only one
 * active painter on an image.
 */
#include "platform/canvas.h"

#include "platform/errors.h"
#include "platform/flood_fill.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstring>
#include <optional>

Canvas::Canvas() = default;

void Canvas::setBitmap(const QImage& image)
{
    m_bitmap = image.format() == kFormat ? image : image.convertToFormat(kFormat);
}

void Canvas::setPenWidth(int width)
{
    // Negative widths leave the old one in force; 0 is stored, but lineTo draws it as 1.
    if (width >= 0)
        m_penWidth = width;
}

QRect Canvas::lineTo(QPoint point)
{
    const QPoint from = m_penPos;
    // The pen moves even if the bitmap is null, so the next line starts from here either way.
    m_penPos = point;
    // A line of length zero leaves no mark, as on the original board.
    if (from == point || m_bitmap.isNull())
        return {};

    // Stays empty during a batch, because a second painter could not begin on the same image;
    // otherwise it ends with this call.
    std::optional<QPainter> own;
    if (!m_batch)
        own.emplace(&m_bitmap);
    QPainter& painter = m_batch ? *m_batch : *own;
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A typed width may be any number; past twice the board's diagonal a
    // line looks the same, and the stroker need not work on more.
    const int width = std::clamp(m_penWidth, 1, 2048);
    // Wide bands get round ends and joins, like a stretched rubber band.
    QPen pen(m_penColor, width, Qt::SolidLine, width > 1 ? Qt::RoundCap : Qt::SquareCap,
             Qt::RoundJoin);
    // One-pixel lines take the exact one-pixel path, end points included.
    pen.setCosmetic(width == 1);
    painter.setPen(pen);
    painter.drawLine(from, point);

    // Half the width plus two pixels of slack: width 5 gives 2 + 2 = 4 on each side. The result is
    // not clipped to the bitmap.
    const int margin = width / 2 + 2;
    return QRect(from, point).normalized().adjusted(-margin, -margin, margin, margin);
}

void Canvas::beginLines()
{
    // A repeated call keeps the painter already open.
    if (!m_batch && !m_bitmap.isNull())
        m_batch = std::make_unique<QPainter>(&m_bitmap);
}

void Canvas::endLines()
{
    m_batch.reset();
}

Canvas::~Canvas() = default;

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
        // Thrown before any pixel changes.
        throw PinnwerkError(QStringLiteral("Dieses Füllmuster gibt es nicht"));
    }
    return FloodFill::fill(m_bitmap, seed, border.rgb(), brush);
}

QRect Canvas::fillPolygon(const std::vector<QPoint>& corners, const QColor& color)
{
    if (corners.size() < 3 || m_bitmap.isNull())
        return {};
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
    // Clipping first keeps both row pointers in bounds: a patch placed at x = -3 starts at bitmap
    // column 0 and patch column 3.
    const QRect area = QRect(at, patch.size()) & m_bitmap.rect();
    if (area.isEmpty() || patch.format() != QImage::Format_ARGB32)
        return {};
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(patch.constScanLine(y - at.y()));
        auto* to = reinterpret_cast<QRgb*>(m_bitmap.scanLine(y));
        // No blending: a pixel with alpha 254 is skipped just like a fully transparent one.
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
    // One block copy works only if rows have no padding and both images are equally wide; widths
    // 100 and 80 give strides 400 and 320 and go row by row.
    if (sourceStride == targetStride && rowBytes == size_t(sourceStride)) {
        std::memcpy(target, source, rowBytes * size_t(height));
        return;
    }
    for (int y = 0; y < height; ++y)
        std::memcpy(target + y * targetStride, source + y * sourceStride, rowBytes);
}
