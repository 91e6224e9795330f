#include "app/background_image.h"

#include <QPaintEvent>
#include <QPainter>

BackgroundImage::BackgroundImage(const QImage& picture, QWidget* parent)
    : QWidget(parent), m_picture(picture)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BackgroundImage::paintEvent(QPaintEvent* event)
{
    // The picture is a soft blur, so plain pixel scaling shows no steps; it
    // is scaled once per size, and every repaint (each band drawn on the
    // board repaints the background beneath it) only copies.
    const QSize target = size() * devicePixelRatioF();
    if (m_scaled.size() != target) {
        m_scaled = m_picture.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_scaled.setDevicePixelRatio(devicePixelRatioF());
    }
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal ratio = devicePixelRatioF();
    painter.drawImage(QPointF(area.topLeft()), m_scaled,
                      QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}
