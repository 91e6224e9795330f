#include "platform/group_box.h"

#include <QPainter>

namespace {
QColor mix(const QColor& a, const QColor& b, int percentOfB)
{
    const auto channel = [percentOfB](int x, int y) {
        return (x * (100 - percentOfB) + y * percentOfB + 50) / 100;
    };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}
} // namespace

void GroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor face = m_face;
    painter.fillRect(rect(), face);
    if (width() < 4 || height() < 8)
        return;
    // The frame sits where the style puts it for an empty caption: one
    // pixel in at the sides and the bottom, four below the top edge.
    const QRect frame(1, 4, width() - 2, height() - 5);
    painter.fillRect(frame.adjusted(1, 1, -1, -1), face.darker(101));
    painter.setPen(mix(face, face.darker(140), 25));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(mix(face, face.darker(140), 8));
    painter.drawLine(frame.left() + 1, frame.top() + 1, frame.right() - 1, frame.top() + 1);
    painter.drawLine(frame.left() + 1, frame.top() + 2, frame.left() + 1, frame.bottom() - 1);
}
