#include "app/tools/band_edit_tool.h"

#include "model/texts/catalogue.h"

#include "app/tools/tool_host.h"
#include "model/board/board.h"
#include "model/board/board_kind.h"
#include "model/image/canvas.h"
#include "model/measure/band_geometry.h"

#include <QImage>
#include <QPainter>
#include <QString>

namespace {
// How near a corner or line a press must be to pick it, in board pixels.
constexpr double kPickCorner = 16;
constexpr double kPickLine = 6;
} // namespace

void BandEditTool::press(Qt::MouseButton button, QPoint at)
{
    if (button != Qt::LeftButton)
        return;
    const BoardDocument& document = m_host.board().document();
    // A corner carried from the keyboard is put down on the pin pressed.
    if (m_draggingCorner && m_host.pressedByKey()) {
        m_pointer = at;
        dropCorner();
        return;
    }
    m_draggingCorner = false;
    if (const auto corner = BandGeometry::vertexNear(document, at, kPickCorner)) {
        pick(corner->band);
        m_draggingCorner = true;
        m_vertex = corner->vertex;
        m_pointer = at;
        m_byKey = m_host.pressedByKey();
        return;
    }
    const auto line = BandGeometry::segmentNear(document, at, kPickLine);
    pick(line ? line->band : 0);
}

void BandEditTool::move(QPoint at)
{
    if (!m_draggingCorner)
        return;
    m_pointer = at;
    m_host.overlayChanged();
}

void BandEditTool::release(Qt::MouseButton button, QPoint at)
{
    if (button != Qt::LeftButton || !m_draggingCorner || m_byKey)
        return;
    m_pointer = at;
    dropCorner();
}

void BandEditTool::cursorMoved(QPoint at)
{
    if (m_draggingCorner && m_byKey) {
        m_pointer = at;
        m_host.overlayChanged();
    }
}

// On the nearest pin for a snapped band, where it is let go for a free one.
// Nowhere, when let go off the board or back where it was.
std::optional<QPoint> BandEditTool::cornerTarget() const
{
    const auto band = m_host.board().document().band(m_picked);
    if (!band || m_vertex >= int(band->vertices.size()))
        return std::nullopt;
    std::optional<QPoint> target = m_pointer;
    if (band->snapped)
        target = m_host.boardKind().snap(m_pointer);
    else if (!m_host.boardArea().contains(m_pointer))
        target.reset();
    if (target && *target == band->vertices[size_t(m_vertex)])
        target.reset();
    return target;
}

void BandEditTool::dropCorner()
{
    const std::optional<QPoint> target = cornerTarget();
    m_draggingCorner = false;
    m_host.overlayChanged();
    if (!target)
        return;
    Board& board = m_host.board();
    const std::vector<QPoint> before = board.document().band(m_picked)->vertices;
    m_host.nameStep("stepMoveCorner");
    board.show(board.document().withVertexMoved(m_picked, m_vertex, *target));
    m_host.bandChanged(before, board.document().band(m_picked)->vertices);
}

void BandEditTool::pick(int band)
{
    m_picked = band;
    const bool any = band != 0 && m_host.board().document().band(band).has_value();
    if (!any)
        m_picked = 0;
    m_host.pickChanged(any);
    m_host.overlayChanged();
}

void BandEditTool::measure()
{
    const auto band = m_host.board().document().band(m_picked);
    if (!band)
        return;
    const QString text = BandGeometry::report(*band, m_host.boardKind(), m_host.language());
    if (band->snapped && BandGeometry::isClosed(*band))
        m_host.messageWithPicture(text, m_host.sharePicture(BandGeometry::polygon(*band)));
    else
        m_host.message(text);
}

void BandEditTool::fill()
{
    Board& board = m_host.board();
    const auto band = board.document().band(m_picked);
    if (!band)
        return;
    if (!BandGeometry::isClosed(*band)) {
        m_host.message(textsIn(m_host.language())
                           .translate("Bands", "Nur ein geschlossenes Band kann gefüllt werden."));
        return;
    }
    m_host.nameStep("stepFillBand");
    board.show(board.document().withFill(
        band->id, band->filled ? std::nullopt : std::optional<QRgb>(band->colour)));
}

void BandEditTool::remove()
{
    Board& board = m_host.board();
    const auto band = board.document().band(m_picked);
    if (!band)
        return;
    m_host.nameStep("stepRemoveBand");
    board.show(board.document().withoutBand(band->id));
    m_host.bandChanged(band->vertices, {});
    pick(0);
}

void BandEditTool::paint(QPainter& painter) const
{
    const auto band = m_host.board().document().band(m_picked);
    if (!band)
        return;
    std::vector<QPoint> corners = band->vertices;
    if (m_draggingCorner && m_vertex < int(corners.size())) {
        // The band's lines follow the corner live, as they will be drawn.
        const QPoint to = cornerTarget().value_or(m_pointer);
        const bool closed = BandGeometry::isClosed(*band);
        const int last = int(corners.size()) - 1;
        for (int i = 0; i <= last; ++i)
            if (i == m_vertex ||
                (closed && (m_vertex == 0 || m_vertex == last) && (i == 0 || i == last)))
                corners[size_t(i)] = to;
        painter.setPen(Canvas::linePen(QColor::fromRgb(band->colour), band->width));
        for (size_t i = 1; i < corners.size(); ++i)
            painter.drawLine(corners[i - 1], corners[i]);
    }
    // The picked band: its lines traced and its corners marked, in colours
    // that show on wood and on every band colour.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::white, 2, Qt::DashLine));
    for (size_t i = 1; i < corners.size(); ++i)
        painter.drawLine(corners[i - 1], corners[i]);
    for (const QPoint& corner : corners) {
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(corner), 7, 7);
    }
}
