// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/push_button.h"

#include <QMouseEvent>

// Reports presses and releases of all mouse buttons as signals, while only the left one reaches
// QPushButton and can click.
PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void PushButton::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // Emitted before the base class sees the press, so its handlers run before the button goes
    // down.
    emit mouseDown(event->button(), pos.x(), pos.y());
    if (event->button() == Qt::LeftButton)
        QPushButton::mousePressEvent(event);
    else
        event->accept(); // keep the release of other buttons with this button
}

void PushButton::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const Qt::MouseButton button = event->button();
    if (button == Qt::LeftButton) {
        QPushButton::mouseReleaseEvent(event); // runs the click first
        emit mouseUp(button, pos.x(), pos.y());
    } else {
        event->accept();
        // The button holds the mouse after a press, so the release may lie outside it.
        if (rect().contains(pos))
            emit mouseUp(button, pos.x(), pos.y());
    }
    emit mouseLetGo();
}
