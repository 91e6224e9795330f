#include "platform/board_image.h"

#include "board/pin_grid.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

BoardImage::BoardImage(QWidget* parent) : QWidget(parent)
{
    // The picture is painted as it stands; the window shows where it is not.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Reached with Tab for drawing from the keyboard; a click does not take
    // the focus from the control that has it, as before.
    setFocusPolicy(Qt::TabFocus);
}

void BoardImage::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // On a high-density screen the board is scaled without blurring its pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect area = event->rect() & m_board.bitmap().rect();
    if (!area.isEmpty())
        painter.drawImage(area.topLeft(), m_board.bitmap(), area);
    if (m_overlay) {
        painter.save();
        m_overlay(painter);
        painter.restore();
    }
    if (hasFocus()) {
        // The keyboard's pin: a ring in the colours of the focus frame,
        // visible on light and dark wood.
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(Qt::NoBrush);
        const QRect ring = cursorRect().adjusted(4, 4, -4, -4);
        painter.setPen(QPen(Qt::white, 5));
        painter.drawEllipse(ring);
        painter.setPen(QPen(QColor(0, 0, 160), 3));
        painter.drawEllipse(ring);
    }
}

QRect BoardImage::cursorRect() const
{
    const QPoint centre = PinGrid::pin(m_cursorPin.x(), m_cursorPin.y());
    return QRect(centre - QPoint(22, 22), QSize(45, 45));
}

void BoardImage::setCursorPin(QPoint pin)
{
    pin.setX(std::clamp(pin.x(), 0, int(PinGrid::kColumnX.size()) - 1));
    pin.setY(std::clamp(pin.y(), 0, int(PinGrid::kRowY.size()) - 1));
    if (pin == m_cursorPin)
        return;
    update(cursorRect());
    m_cursorPin = pin;
    update(cursorRect());
    announcePin();
}

void BoardImage::setPinName(std::function<QString(int, int)> name)
{
    m_pinName = std::move(name);
    if (hasFocus())
        announcePin();
}

void BoardImage::announcePin()
{
    if (!m_pinName)
        return;
    // Columns and rows are counted from 1 for the listener.
    setAccessibleDescription(m_pinName(m_cursorPin.x() + 1, m_cursorPin.y() + 1));
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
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

void BoardImage::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint pos = event->position().toPoint();
    if (event->buttons() != Qt::NoButton)
        emit mouseMove(event->buttons(), pos.x(), pos.y());
}

void BoardImage::keyPressEvent(QKeyEvent* event)
{
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Left:
        step = QPoint(-1, 0);
        break;
    case Qt::Key_Right:
        step = QPoint(1, 0);
        break;
    case Qt::Key_Up:
        step = QPoint(0, -1);
        break;
    case Qt::Key_Down:
        step = QPoint(0, 1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (event->isAutoRepeat())
            break;
        // A press and release on the pin, in the order the mouse gives them.
        const QPoint at = PinGrid::pin(m_cursorPin.x(), m_cursorPin.y());
        m_pressedByKey = true;
        emit mouseDown(Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
        emit clicked();
        emit mouseUp(Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
        m_pressedByKey = false;
        event->accept();
        return;
    }
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (!step.isNull()) {
        setCursorPin(m_cursorPin + step);
        // Whatever follows the pointer follows the pin cursor too.
        const QPoint at = PinGrid::pin(m_cursorPin.x(), m_cursorPin.y());
        m_pressedByKey = true;
        emit cursorMoved(at.x(), at.y());
        m_pressedByKey = false;
        event->accept();
    }
}

void BoardImage::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update(cursorRect());
    announcePin();
}

void BoardImage::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update(cursorRect());
}
