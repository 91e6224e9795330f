// SPDX-License-Identifier: GPL-3.0-or-later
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
    // repaints (the painter is clipped to that): a stretched copy of the
    // whole picture would be 2.8 MB of fresh memory at start-up, which costs
    // more than stretching.
    //
    // Where the board or a group box covers it, the repaint leaves a gap,
    // and a drawing clipped to so ragged an area is handed to Qt's threads.
    // One rectangle at a time it stays a plain stretch on this thread, with
    // the pixels of one drawing clipped to the whole area. Qt works out the
    // nearest source pixel afresh from the edge of what it draws, so a few
    // columns of a clipped drawing may take the neighbouring source column;
    // in this blur that is a step of one or two colour levels, as in every
    // partial repaint.
    QRegion region = event->region();
    if (m_covered)
        region -= m_covered().translated(-pos());
    QPainter painter(this);
    for (const QRect& area : region) {
        painter.setClipRect(area);
        painter.drawImage(rect(), m_picture);
    }
}
