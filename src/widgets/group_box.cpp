// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/group_box.h"

#include <QImageReader>
#include <QPainter>

namespace {
// The frame picture of the Fusion style, the window's style: nine parts
// with corners of 6 pixels.
constexpr int kCorner = 6;
// Where the style puts the frame of a box without a caption: 3 pixels below
// the top edge.
constexpr int kTopMargin = 3;

const QImage& framePicture()
{
    // Read as PNG straight away: a reader left to guess asks every image
    // plugin first and so loads all of them.
    static const QImage picture = [] {
        QImageReader reader(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"),
            "png");
        reader.setAutoDetectImageFormat(false);
        return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }();
    return picture;
}

// The frame picture laid over the box's colour, as the painter blends it:
// opaque, so that drawing it is a plain copy.
QImage flattened(const QImage& picture, const QColor& face)
{
    QImage flat(picture.size(), QImage::Format_ARGB32_Premultiplied);
    flat.fill(face);
    QPainter painter(&flat);
    painter.drawImage(QPoint(0, 0), picture);
    painter.end();
    return flat;
}

// Draws the nine-part frame `flat` into `frame`: the corners as they are,
// and each row of the top and bottom edges and each column of the side
// edges, which are uniform along the edge, as a line of their colour; the
// middle, uniform too, as one rectangle of its colour.
void drawFrame(QPainter& painter, const QRect& frame, const QImage& flat)
{
    const int c = kCorner;
    const int pw = flat.width();
    const int ph = flat.height();
    const int left = frame.left();
    const int top = frame.top();
    const int right = frame.right() + 1 - c; // where the right corners start
    const int bottom = frame.bottom() + 1 - c;
    const int innerWidth = frame.width() - 2 * c;
    const int innerHeight = frame.height() - 2 * c;

    painter.drawImage(QPoint(left, top), flat, QRect(0, 0, c, c));
    painter.drawImage(QPoint(right, top), flat, QRect(pw - c, 0, c, c));
    painter.drawImage(QPoint(left, bottom), flat, QRect(0, ph - c, c, c));
    painter.drawImage(QPoint(right, bottom), flat, QRect(pw - c, ph - c, c, c));
    for (int i = 0; i < c; ++i) {
        painter.fillRect(QRect(left + c, top + i, innerWidth, 1), flat.pixelColor(c, i));
        painter.fillRect(QRect(left + c, bottom + i, innerWidth, 1),
                         flat.pixelColor(c, ph - c + i));
        painter.fillRect(QRect(left + i, top + c, 1, innerHeight), flat.pixelColor(i, c));
        painter.fillRect(QRect(right + i, top + c, 1, innerHeight), flat.pixelColor(pw - c + i, c));
    }
    painter.fillRect(QRect(left + c, top + c, innerWidth, innerHeight), flat.pixelColor(c, c));
}
} // namespace

void GroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, kTopMargin, 0, 0);
    const QImage& picture = framePicture();
    if (frame.width() < 2 * kCorner || frame.height() < 2 * kCorner ||
        picture.width() <= 2 * kCorner || picture.height() <= 2 * kCorner) {
        // Too small for the picture's corners, or a style without the
        // picture: a plain faint outline.
        painter.fillRect(rect(), m_face);
        painter.setPen(m_face.darker(115));
        painter.drawRect(frame.adjusted(1, 1, -1, -1));
        return;
    }
    // The frame, laid over the face, covers all but the margin above it.
    painter.fillRect(QRect(0, 0, width(), kTopMargin), m_face);
    if (m_flatFrame.isNull())
        m_flatFrame = flattened(picture, m_face);
    drawFrame(painter, frame, m_flatFrame);
}
