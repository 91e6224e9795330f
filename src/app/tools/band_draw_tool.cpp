// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tools/band_draw_tool.h"

#include "app/tools/tool_host.h"
#include "model/board/board.h"
#include "model/board/board_kind.h"
#include "model/image/canvas.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStyleHints>

// Lets a band be stretched by dragging while it is being drawn. A left press on a started band
// makes the gesture Pending, enough movement makes it Stretch, and a release in that state is
// passed to the host as a further press. m_drag links these calls, and paint shows the line only
// during Stretch, from the board's pen position to the pointer.
void BandDrawTool::press(Qt::MouseButton button, QPoint at)
{
    m_host.nameStep("stepDrawBand");
    // A drag from here may stretch the band to another pin.
    m_drag = Drag::None;
    if (button == Qt::LeftButton && m_host.bandStarted() && !m_host.pressedByKey()) {
        m_drag = Drag::Pending;
        m_pressedAt = at;
        m_pointer = at;
    }
}

void BandDrawTool::move(QPoint at)
{
    switch (m_drag) {
    case Drag::None:
        return;
    case Drag::Pending:
        // The distance adds both axes, so a move of 3 right and 4 down counts as 7. Shorter moves
        // stay Pending and end as a plain click.
        if ((at - m_pressedAt).manhattanLength() <
            QGuiApplication::styleHints()->startDragDistance())
            return;
        m_drag = Drag::Stretch;
        break;
    case Drag::Stretch:
        break;
    }
    m_pointer = at;
    m_host.overlayChanged();
}

void BandDrawTool::release(Qt::MouseButton button, QPoint at)
{
    // Must be read before m_drag is cleared.
    const bool stretched = m_drag == Drag::Stretch && button == Qt::LeftButton;
    m_drag = Drag::None;
    m_host.overlayChanged();
    if (!stretched)
        return;
    // Released over another pin (or, drawing freely, anywhere else on the
    // board), the gesture goes on as a second press there.
    QPoint target = at;
    if (m_host.drawsOnPins()) {
        const auto pin = m_host.boardKind().snap(target);
        if (!pin || *pin == m_host.board().penPosition())
            return;
        target = *pin;
    } else if (!m_host.drawsFreely() || !m_host.boardArea().contains(target)) {
        return;
    }
    m_host.pressBoardAt(target);
}

void BandDrawTool::paint(QPainter& painter) const
{
    if (m_drag != Drag::Stretch)
        return;
    const Board& board = m_host.board();
    painter.setPen(Canvas::linePen(board.penColor(), board.penWidth()));
    painter.drawLine(board.penPosition(), m_pointer);
}
