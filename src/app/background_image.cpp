#include "app/background_image.h"

#include <QPainter>

BackgroundImage::BackgroundImage(const QImage& picture, QWidget* parent)
    : QWidget(parent), m_picture(picture)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BackgroundImage::paintEvent(QPaintEvent*)
{
    // The picture is a soft blur, so nearest-pixel stretching shows no
    // steps. It is stretched straight into the window, only where the window
    // repaints (the painter is clipped to that): a stretched copy of the
    // whole picture would be 2.8 MB of fresh memory at start-up, which costs
    // more than stretching.
    QPainter painter(this);
    painter.drawImage(rect(), m_picture);
}
