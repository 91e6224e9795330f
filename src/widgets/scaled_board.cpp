// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/scaled_board.h"

#include "model/image/canvas.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// Board pixels are drawn about their centres: a line to a pin ends in the
// middle of the pin's pixel, where a press on it lands.
QPointF centre(QPoint point)
{
    // Pixel (10, 4) gives (10.5, 4.5), which at factor 2 lands on (21, 9), the middle of the 2 x 2
    // block that shows this pixel.
    return QPointF(point) + QPointF(0.5, 0.5);
}

// The board as the canvas has it just before operation `index`.
QImage boardBefore(const std::vector<const BoardDocument::Operation*>& operations, size_t index,
                   const BoardDocument& document)
{
    Canvas canvas;
    std::vector<BoardDocument::Band> bands;
    for (size_t i = 0; i < index; ++i) {
        if (const auto* fill = std::get_if<BoardDocument::Fill>(operations[i])) {
            // A fill names its band only by id, so the bands are fetched from the document at the
            // first fill and kept for the later ones.
            if (bands.empty())
                bands = document.bands();
            for (const BoardDocument::Band& band : bands)
                if (band.id == fill->band)
                    BoardDocument::drawFill(band, fill->colour, canvas);
        } else {
            BoardDocument::apply(*operations[i], canvas);
        }
    }
    return canvas.bitmap();
}
} // namespace

void ScaledBoard::setFactor(double factor)
{
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // factors.
    if (factor == m_factor || !(factor > 0))
        return;
    m_factor = factor;
    invalidate();
}

// The null picture is what makes the next call draw anew. The scaled base may stay, since
// scaledBase checks its key and size itself.
void ScaledBoard::invalidate()
{
    m_picture = QImage();
    m_drawn = BoardDocument();
    m_lastDrawn = nullptr;
    m_drawnCount = 0;
    m_bitmapKey = 0;
}

const QImage& ScaledBoard::scaledBase(const QImage& base)
{
    const QSize size(qRound(base.width() * m_factor), qRound(base.height() * m_factor));
    // The key changes with the image's contents and the size with the factor, so either one makes
    // the base be scaled again. Factors that round to the same size share one base.
    if (base.cacheKey() != m_baseKey || size != m_baseSize || m_base.isNull()) {
        m_base = base.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(Canvas::kFormat);
        m_baseKey = base.cacheKey();
        m_baseSize = size;
    }
    return m_base;
}

// The reference is to m_picture, which a later call may draw on or replace; a caller that needs
// this state for longer must copy it.
const QImage& ScaledBoard::picture(const BoardDocument& document, const QImage& bitmap)
{
    if (document.isEmpty()) {
        // Nothing to draw from: the pixels as they are, scaled.
        if (m_picture.isNull() || m_bitmapKey != bitmap.cacheKey()) {
            invalidate();
            m_picture = scaledBase(bitmap).copy();
            m_bitmapKey = bitmap.cacheKey();
        }
        return m_picture;
    }
    if (document.sameAs(m_drawn) && !m_picture.isNull())
        return m_picture;
    const std::vector<const BoardDocument::Operation*> operations = document.operations();
    // Only lines, pictures and hatches were added since: they go on top.
    // A fill is drawn beneath its band's lines from all of its corners, so
    // a document with fills is drawn anew.
    bool extends = !m_picture.isNull() && m_drawnCount > 0 &&
                   int(operations.size()) > m_drawnCount &&
                   operations[size_t(m_drawnCount) - 1] == m_lastDrawn;
    // With 5 operations drawn and 7 now, this looks at numbers 5 and 6, counted from 0. When the
    // picture cannot be extended anyway, it starts at the end and checks nothing.
    for (size_t i = extends ? size_t(m_drawnCount) : operations.size(); i < operations.size(); ++i)
        if (std::holds_alternative<BoardDocument::Fill>(*operations[i]) ||
            std::holds_alternative<BoardDocument::Reset>(*operations[i]))
            extends = false;
    if (extends) {
        for (size_t i = size_t(m_drawnCount); i < operations.size(); ++i) {
            // This must come before draw(), which works a hatch out on m_shadow and skips it when
            // that is null. The replay covers the operations before this one only.
            if (std::holds_alternative<BoardDocument::Hatch>(*operations[i]))
                m_shadow = boardBefore(operations, i, document);
            draw(*operations[i], document);
        }
    } else {
        drawAll(operations, document);
    }
    m_drawn = document;
    m_drawnCount = int(operations.size());
    // The address marks where the picture ends: the next call extends it only if this same object
    // still stands at index m_drawnCount - 1. An undo followed by other operations therefore leads
    // to a full redraw.
    m_lastDrawn = operations.empty() ? nullptr : operations.back();
    // The picture no longer shows the plain bitmap. Were the old key kept, a document emptied
    // again could match it and go on showing these drawings.
    m_bitmapKey = 0;
    return m_picture;
}

void ScaledBoard::drawAll(const std::vector<const BoardDocument::Operation*>& operations,
                          const BoardDocument& document)
{
    m_picture = QImage();
    const bool hatched = std::any_of(operations.begin(), operations.end(), [](const auto* o) {
        return std::holds_alternative<BoardDocument::Hatch>(*o);
    });
    std::vector<BoardDocument::Band> bands;
    for (size_t i = 0; i < operations.size(); ++i) {
        const BoardDocument::Operation& operation = *operations[i];
        if (const auto* fill = std::get_if<BoardDocument::Fill>(&operation)) {
            if (bands.empty())
                bands = document.bands();
            for (const BoardDocument::Band& band : bands) {
                if (band.id != fill->band || m_picture.isNull())
                    continue;
                std::vector<QPoint> corners = band.vertices;
                // Only a closed outline is filled: its last vertex repeats the first, so a
                // triangle A, B, C, A has the least allowed, four. The repeat is then dropped, as
                // drawPolygon closes the shape itself.
                if (corners.size() < 4 || corners.front() != corners.back())
                    continue;
                corners.pop_back();
                QPolygonF polygon;
                for (const QPoint& corner : corners)
                    polygon << centre(corner);
                // fromRgb ignores any alpha in the stored colour, so the fill's translucency comes
                // from kFillAlpha alone.
                QColor translucent = QColor::fromRgb(fill->colour);
                translucent.setAlpha(BoardDocument::kFillAlpha);
                QPainter painter(&m_picture);
                painter.scale(m_factor, m_factor);
                painter.setPen(Qt::NoPen);
                painter.setBrush(translucent);
                painter.drawPolygon(polygon);
            }
            continue;
        }
        if (hatched && std::holds_alternative<BoardDocument::Hatch>(operation))
            m_shadow = boardBefore(operations, i, document);
        draw(operation, document);
    }
    if (m_picture.isNull()) {
        // A chain without a reset: drawn over white, as the canvas starts.
        m_picture = QImage(qRound(document.size().width() * m_factor),
                           qRound(document.size().height() * m_factor), Canvas::kFormat);
        m_picture.fill(Qt::white);
    }
}

void ScaledBoard::draw(const BoardDocument::Operation& operation, const BoardDocument&)
{
    if (const auto* reset = std::get_if<BoardDocument::Reset>(&operation)) {
        // The picture gets its own copy to be painted on, and m_base stays as scaled for the next
        // reset to the same base.
        m_picture = scaledBase(reset->base).copy();
        return;
    }
    if (m_picture.isNull())
        return;
    QPainter painter(&m_picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (const auto* segment = std::get_if<BoardDocument::Segment>(&operation)) {
        // A line of length zero leaves no mark, as on the bitmap.
        if (segment->from == segment->to)
            return;
        // Scaling the painter instead of the points keeps the coordinates in board pixels, and a
        // pen that is not cosmetic widens by the same factor.
        painter.scale(m_factor, m_factor);
        painter.setPen(Canvas::linePen(QColor::fromRgb(segment->colour), segment->width));
        painter.drawLine(centre(segment->from), centre(segment->to));
    } else if (const auto* patch = std::get_if<BoardDocument::Patch>(&operation)) {
        // Only the patch's opaque pixels are the board's.
        QImage opaque = patch->pixels.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < opaque.height(); ++y) {
            // ARGB32 holds one QRgb per pixel, so the row can be changed in place. Writing 0 makes
            // a pixel fully transparent, and the picture beneath shows through. This works on a
            // copy; the document's patch keeps its pixels.
            auto* row = reinterpret_cast<QRgb*>(opaque.scanLine(y));
            for (int x = 0; x < opaque.width(); ++x)
                if (qAlpha(row[x]) != 255)
                    row[x] = 0;
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // At factor 1.5 a patch of 30 x 8 at (10, 20) covers 45 x 12 from (15, 30).
        painter.drawImage(QRectF(toPicture(patch->at), QSizeF(opaque.size()) * m_factor), opaque);
    } else if (const auto* picture = std::get_if<BoardDocument::Picture>(&operation)) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(picture->pixels.size()) * m_factor),
                          picture->pixels);
    } else if (std::holds_alternative<BoardDocument::Hatch>(operation) && !m_shadow.isNull()) {
        // The hatch follows the bitmap's pixels: what it changed there is
        // laid over, pixel for pixel.
        Canvas canvas;
        // The hatch is applied to the board as it was just before, and the difference between the
        // two bitmaps gives the pixels to lay over. Smooth scaling stays off for them, unlike for
        // patches and pictures, so each keeps hard edges.
        canvas.setBitmap(m_shadow);
        BoardDocument::apply(operation, canvas);
        const BoardDocument::Patch changed = changedPixels(m_shadow, canvas.bitmap());
        // Dropped once the difference is taken: another hatch needs the board as it is before that
        // one, so the caller has to set the shadow anew each time.
        m_shadow = QImage();
        if (!changed.pixels.isNull())
            painter.drawImage(
                QRectF(toPicture(changed.at), QSizeF(changed.pixels.size()) * m_factor),
                changed.pixels);
    }
}
