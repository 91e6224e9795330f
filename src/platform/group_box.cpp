#include "platform/group_box.h"

#include "platform/row_bands.h"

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
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
        reader.setAutoDetectImageFormat(false);
        return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }();
    return picture;
}

// Fills `target` with copies of one slice of the picture, laid from the
// target's top-left corner, a few rows at a time.
void repeat(QPainter& painter, const QRect& target, const QImage& slice)
{
    const QBrush brush(slice);
    painter.setBrushOrigin(target.topLeft());
    forEachRowBand(target, kUnsplitRows,
                   [&](const QRect& band) { painter.fillRect(band, brush); });
}

void drawFrame(QPainter& painter, const QRect& frame, const QImage& picture, const QColor& middle)
{
    const int c = kCorner;
    const int pw = picture.width();
    const int ph = picture.height();
    const int left = frame.left();
    const int top = frame.top();
    const int right = frame.right() + 1 - c; // where the right corners start
    const int bottom = frame.bottom() + 1 - c;
    const int innerWidth = frame.width() - 2 * c;
    const int innerHeight = frame.height() - 2 * c;

    painter.drawImage(QPoint(left, top), picture, QRect(0, 0, c, c));
    painter.drawImage(QPoint(right, top), picture, QRect(pw - c, 0, c, c));
    painter.drawImage(QPoint(left, bottom), picture, QRect(0, ph - c, c, c));
    painter.drawImage(QPoint(right, bottom), picture, QRect(pw - c, ph - c, c, c));
    repeat(painter, QRect(left + c, top, innerWidth, c), picture.copy(c, 0, 1, c));
    repeat(painter, QRect(left + c, bottom, innerWidth, c), picture.copy(c, ph - c, 1, c));
    repeat(painter, QRect(left, top + c, c, innerHeight), picture.copy(0, c, c, 1));
    repeat(painter, QRect(right, top + c, c, innerHeight), picture.copy(pw - c, c, c, 1));
    // The middle is one pixel of the picture over the box's colour all
    // along: one solid colour, filled at once instead of pixel by pixel.
    painter.fillRect(QRect(left + c, top + c, innerWidth, innerHeight), middle);
}

// The picture's middle pixel laid over `face` the way the painter blends it.
QColor middleOver(const QColor& face, const QImage& picture)
{
    QImage dot(1, 1, QImage::Format_ARGB32_Premultiplied);
    dot.fill(face);
    QPainter painter(&dot);
    painter.drawImage(QPoint(0, 0), picture, QRect(kCorner, kCorner, 1, 1));
    painter.end();
    return dot.pixelColor(0, 0);
}
} // namespace

void GroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_face);
    const QRect frame = rect().adjusted(0, kTopMargin, 0, 0);
    const QImage& picture = framePicture();
    if (frame.width() < 2 * kCorner || frame.height() < 2 * kCorner || picture.width() <= 2 * kCorner ||
        picture.height() <= 2 * kCorner) {
        // Too small for the picture's corners, or a style without the
        // picture: a plain faint outline.
        painter.setPen(m_face.darker(115));
        painter.drawRect(frame.adjusted(1, 1, -1, -1));
        return;
    }
    if (!m_middle.isValid())
        m_middle = middleOver(m_face, picture);
    drawFrame(painter, frame, picture, m_middle);
}
