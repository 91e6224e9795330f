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
    // The picture is a soft blur, so nearest-pixel stretching shows no
    // steps. It is stretched straight into the window, only where the window
    // repaints: a stretched copy of the whole picture would be 2.8 MB of
    // fresh memory at start-up, which costs more than stretching.
    QPainter painter(this);
    const QRect whole = rect();
    const QRect area = event->rect();
    // In bands of a few rows: Qt spreads a drawing of more rows over a pool
    // of threads, and starting those threads costs more than the drawing.
    constexpr int kBandRows = 32;
    for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
        painter.setClipRect(QRect(area.left(), top, area.width(), kBandRows));
        painter.drawImage(whole, m_picture);
    }
}
