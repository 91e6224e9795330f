#include "platform/board_image.h"

#include <QMouseEvent>
#include <QPainter>

BoardImage::BoardImage(QWidget* parent) : QWidget(parent)
{
    // The picture is painted as it stands; the window shows where it is not.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void BoardImage::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // On a high-density screen the board is scaled without blurring its pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect area = event->rect() & m_board.bitmap().rect();
    if (!area.isEmpty())
        painter.drawImage(area.topLeft(), m_board.bitmap(), area);
}

void BoardImage::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint pos = event->position().toPoint();
    emit mouseDown(event->button(), event->modifiers(), pos.x(), pos.y());
}

void BoardImage::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint pos = event->position().toPoint();
    const bool over = rect().contains(pos);
    if (event->button() == Qt::LeftButton) {
        if (over)
            emit clicked();
        emit mouseUp(event->button(), event->modifiers(), pos.x(), pos.y());
    } else if (over) {
        emit mouseUp(event->button(), event->modifiers(), pos.x(), pos.y());
    }
}
