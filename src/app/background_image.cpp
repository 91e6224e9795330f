#include "app/background_image.h"

#include <QPainter>

BackgroundImage::BackgroundImage(const QImage& picture, QWidget* parent)
    : QWidget(parent), m_picture(picture)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BackgroundImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_picture);
}
