// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QRect>

#include <vector>

// The drawing surface of a bitmap, as the board uses it: a solid pen that is
// never antialiased (every band pixel carries exactly the pen colour, which
// the grid highlight relies on), a current position for move-to/line-to, and
// a brush used only by the border-mode flood fill.
//
// The bitmap is always kept in QImage::Format_RGB32.

class Canvas {
public:
    static constexpr QImage::Format kFormat = QImage::Format_RGB32;

    Canvas();

    const QImage& bitmap() const { return m_bitmap; }
    // Replaces the bitmap, converting it to the canvas format; pen, brush
    // and position stay.
    void setBitmap(const QImage& image);

    // The bitmap's extent, as its drawing operations clip to it.
    QRect clipRect() const { return m_bitmap.rect(); }

    QColor penColor() const { return m_penColor; }
    void setPenColor(const QColor& color) { m_penColor = color.toRgb(); }
    int penWidth() const { return m_penWidth; }
    // A negative width is ignored: the pen keeps the width it had.
    void setPenWidth(int width);

    void moveTo(QPoint point) { m_penPos = point; }
    QPoint penPosition() const { return m_penPos; }
    // Draws a line from the pen position to the point and moves there.
    // Returns the area of the bitmap that may have changed.
    QRect lineTo(QPoint point);
    // The pen a line of the canvas is stroked with, for drawing one as the
    // canvas would elsewhere (a preview above the board): solid, with round
    // ends and joins when wider than a pixel; widths beyond 2048 as 2048.
    static QPen linePen(const QColor& color, int width);

    void setBrush(const QColor& color, Qt::BrushStyle style);
    QColor brushColor() const { return m_brushColor; }
    Qt::BrushStyle brushStyle() const { return m_brushStyle; }
    // Border-mode flood fill with the brush (solid or cross-hatch) from the
    // seed up to pixels of exactly the border colour. Returns the area that
    // may have changed.
    QRect floodFill(QPoint seed, const QColor& border);

    // Fills the polygon with a colour, blended by its alpha, without an
    // outline and without antialiasing; returns the area that may have changed.
    QRect fillPolygon(const std::vector<QPoint>& corners, const QColor& color);
    // Copies the opaque pixels of an ARGB32 patch onto the bitmap at `at`;
    // returns the area that may have changed.
    QRect drawPatch(QPoint at, const QImage& patch);
    // Copies a picture over the bitmap from the top-left corner, as far as
    // both reach (the bitmap keeps its size).
    void copyFrom(const QImage& picture);
    // Copies the bitmap into `picture` (in kFormat) from the top-left corner,
    // as far as both reach, and fills the rest of `picture` with white.
    void copyInto(QImage& picture) const;

private:
    // Before drawing: a bitmap shared with another picture is copied first,
    // into memory a picture gave back where there is some.
    void ownBitmap();
    // The bitmaps the canvas makes for itself have one white pixel after each
    // row, within their stride: a picture one pixel wider (a snapshot) is
    // then laid out as the bitmap, and copies between them take every row at
    // once. This writes that column of a bitmap laid out so and held by the
    // canvas alone, and notes the pixels whose column is white.
    void whitenSpareColumn();
    bool hasWhiteSpareColumn() const;

    QImage m_bitmap;
    // The pixels of the bitmap whose spare column the canvas made white.
    const uchar* m_whiteSpare = nullptr;
    QColor m_penColor = Qt::black;
    int m_penWidth = 1;
    QPoint m_penPos;
    QColor m_brushColor = Qt::white;
    Qt::BrushStyle m_brushStyle = Qt::SolidPattern;
};

// Copies the overlapping part of `from` into `to`, both at (0, 0), pixel for
// pixel (both in Canvas::kFormat).
void copyPixels(const QImage& from, QImage& to);
