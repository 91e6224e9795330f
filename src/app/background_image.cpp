#include "app/background_image.h"

#include "platform/stretch.h"

#include <QPaintEvent>
#include <QPainter>

BackgroundImage::BackgroundImage(const QImage& picture, QWidget* parent)
    : QWidget(parent), m_picture(picture)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BackgroundImage::paintEvent(QPaintEvent* event)
{
    // The picture is a soft blur, so nearest-pixel stretching shows no
    // steps; it is stretched once per size, and every repaint (each band
    // drawn on the board repaints the background beneath it) only copies.
    const QSize target = size() * devicePixelRatioF();
    if (m_scaled.size() != target) {
        m_scaled = stretchNearest(m_picture, target);
        m_scaled.setDevicePixelRatio(devicePixelRatioF());
    }
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal ratio = devicePixelRatioF();
    // Copied in bands of a few rows: Qt hands a copy of more than about
    // 50,000 pixels to a pool of threads, and starting those threads costs
    // more than the copy of the whole window.
    constexpr int kBandPixels = 32 * 1024;
    const int bandRows = qMax(1, kBandPixels / qMax(1, int(area.width() * ratio * ratio)));
    for (int top = area.top(); top <= area.bottom(); top += bandRows) {
        const QRect band(area.left(), top, area.width(), qMin(bandRows, area.bottom() + 1 - top));
        painter.drawImage(QPointF(band.topLeft()), m_scaled,
                          QRectF(QPointF(band.topLeft()) * ratio, QSizeF(band.size()) * ratio));
    }
}
