// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/board_image.h"

#include "model/board/pin_grid.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

BoardImage::BoardImage(QWidget* parent) : QWidget(parent)
{
    // The picture is painted as it stands; the window shows where it is not.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Reached with Tab for drawing from the keyboard; a click does not take
    // the focus from the control that has it, as before.
    setFocusPolicy(Qt::TabFocus);
    for (int row = 0; row < int(PinGrid::kRowY.size()); ++row)
        for (int column = 0; column < int(PinGrid::kColumnX.size()); ++column)
            m_pins.push_back(PinGrid::pin(column, row));
}

void BoardImage::setBoard(const Board* board)
{
    if (board == m_board)
        return;
    disconnect(m_boardChanged);
    m_board = board;
    if (m_board)
        m_boardChanged = connect(m_board, &Board::changed, this, [this](const QRect& area) {
            if (area.isEmpty())
                update();
            else
                update(toPicture(area));
        });
    update();
}

void BoardImage::overlayChanged()
{
    update();
}

void BoardImage::setScale(double scale)
{
    if (!(scale > 0) || scale == m_scale)
        return;
    m_scale = scale;
    updateOpaque();
    update();
}

QPoint BoardImage::toBoard(QPointF at) const
{
    // Board pixel x is drawn over [x, x + 1) times the scale.
    return QPoint(int(std::floor(at.x() / m_scale)), int(std::floor(at.y() / m_scale)));
}

QRect BoardImage::boardRect() const
{
    return QRect(0, 0, qRound(width() / m_scale), qRound(height() / m_scale));
}

QRect BoardImage::toPicture(const QRect& board) const
{
    if (m_scale == 1)
        return board;
    const auto edge = [this](int v) { return int(std::floor(v * m_scale)); };
    return QRect(QPoint(edge(board.left()), edge(board.top())),
                 QPoint(int(std::ceil((board.right() + 1) * m_scale)),
                        int(std::ceil((board.bottom() + 1) * m_scale))))
        .adjusted(-1, -1, 0, 0);
}

QRect BoardImage::coveredArea() const
{
    if (!m_board)
        return {};
    const QRect bitmap = m_board->bitmap().rect();
    // Only whole screen pixels of the bitmap hide what lies beneath.
    const QRect shown(0, 0, int(std::floor(bitmap.width() * m_scale)),
                      int(std::floor(bitmap.height() * m_scale)));
    return shown.intersected(rect()).translated(pos());
}

void BoardImage::setBackdrop(std::function<void(QPainter&, const QRegion&)> paint)
{
    m_backdrop = std::move(paint);
    updateOpaque();
}

void BoardImage::updateOpaque()
{
    // Drawn at the window's own size, the picture is cheap to repaint over
    // the window, and lets it show through as it always did.
    setAttribute(Qt::WA_OpaquePaintEvent, m_backdrop && drawsAtScale());
}

bool BoardImage::drawsAtScale() const
{
    return m_scale != 1 || devicePixelRatioF() != 1;
}

namespace {
// The rank of a value among the distinct values of a coordinate.
int rank(const std::vector<QPoint>& pins, int value, bool ofX)
{
    std::vector<int> values;
    for (const QPoint& p : pins)
        values.push_back(ofX ? p.x() : p.y());
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return int(std::lower_bound(values.begin(), values.end(), value) - values.begin());
}
} // namespace

void BoardImage::setPins(std::vector<QPoint> pins)
{
    if (pins.empty())
        return;
    update(toPicture(cursorRect()));
    m_pins = std::move(pins);
    m_cursor = 0;
    update(toPicture(cursorRect()));
    if (hasFocus())
        announcePin();
}

QPoint BoardImage::cursorPoint() const
{
    return m_pins[m_cursor];
}

QPoint BoardImage::cursorPin() const
{
    return QPoint(rank(m_pins, cursorPoint().x(), true), rank(m_pins, cursorPoint().y(), false));
}

void BoardImage::setCursorPin(QPoint columnAndRow)
{
    for (std::size_t i = 0; i < m_pins.size(); ++i)
        if (rank(m_pins, m_pins[i].x(), true) == columnAndRow.x() &&
            rank(m_pins, m_pins[i].y(), false) == columnAndRow.y())
            moveCursorTo(i);
}

void BoardImage::moveCursorTo(std::size_t index)
{
    if (index == m_cursor || index >= m_pins.size())
        return;
    update(toPicture(cursorRect()));
    m_cursor = index;
    update(toPicture(cursorRect()));
    announcePin();
}

void BoardImage::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (m_backdrop && testAttribute(Qt::WA_OpaquePaintEvent)) {
        const QRegion beside = event->region() - coveredArea().translated(-pos());
        if (!beside.isEmpty()) {
            painter.save();
            painter.translate(-pos());
            m_backdrop(painter, beside.translated(pos()));
            painter.restore();
        }
    }
    if (m_board && !drawsAtScale()) {
        const QRect area = event->rect() & m_board->bitmap().rect();
        if (!area.isEmpty())
            painter.drawImage(area.topLeft(), m_board->bitmap(), area);
    } else if (m_board) {
        // Drawn at the screen's own resolution, one picture pixel for each
        // device pixel.
        const qreal ratio = devicePixelRatioF();
        m_scaled.setFactor(m_scale * ratio);
        const QImage& picture = m_scaled.picture(m_board->document(), m_board->bitmap());
        const QRectF area =
            QRectF(event->rect()) & QRectF(QPointF(0, 0), QSizeF(picture.size()) / ratio);
        if (!area.isEmpty())
            painter.drawImage(area, picture, QRectF(area.topLeft() * ratio, area.size() * ratio));
    }
    // The overlay and the pin cursor in board pixels, drawn at the scale.
    if (m_scale != 1) {
        painter.scale(m_scale, m_scale);
        // Lines run through the middle of the pixels they join, as on the board.
        painter.translate(0.5, 0.5);
    }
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
    return QRect(cursorPoint() - QPoint(22, 22), QSize(45, 45));
}

void BoardImage::setPinName(std::function<QString(int, int, int, int)> name)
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
    const QPoint at = cursorPin();
    setAccessibleDescription(
        m_pinName(at.x() + 1, at.y() + 1, int(m_cursor) + 1, int(m_pins.size())));
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void BoardImage::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint pos = toBoard(event->position());
    emit mouseDown(event->button(), event->modifiers(), pos.x(), pos.y());
}

void BoardImage::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool over = rect().contains(event->position().toPoint());
    const QPoint pos = toBoard(event->position());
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
    const QPoint pos = toBoard(event->position());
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
        const QPoint at = cursorPoint();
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
        // The nearest pin that lies that way, more that way than aside.
        const QPoint from = cursorPoint();
        std::optional<std::size_t> best;
        double bestCost = 0;
        for (std::size_t i = 0; i < m_pins.size(); ++i) {
            const QPoint d = m_pins[i] - from;
            const int along = d.x() * step.x() + d.y() * step.y();
            const int aside = std::abs(d.x() * step.y() - d.y() * step.x());
            if (along <= 0 || aside > 2 * along)
                continue;
            const double cost = along + 2.0 * aside;
            if (!best || cost < bestCost) {
                best = i;
                bestCost = cost;
            }
        }
        if (best)
            moveCursorTo(*best);
        // Whatever follows the pointer follows the pin cursor too.
        const QPoint at = cursorPoint();
        m_pressedByKey = true;
        emit cursorMoved(at.x(), at.y());
        m_pressedByKey = false;
        event->accept();
    }
}

void BoardImage::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update(toPicture(cursorRect()));
    announcePin();
}

void BoardImage::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update(toPicture(cursorRect()));
}
