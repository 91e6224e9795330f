// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tools/band_edit_tool.h"

#include "model/texts/catalogue.h"

#include "app/tools/tool_host.h"
#include "model/board/board.h"
#include "model/board/board_kind.h"
#include "model/image/canvas.h"
#include "model/measure/band_geometry.h"
#include "model/measure/shape_congruence.h"
#include "model/measure/shape_edit.h"
#include "model/measure/shape_marks.h"
#include "model/measure/shape_properties.h"
#include "model/measure/shape_report.h"

#include <QImage>
#include <QPainter>
#include <QString>

namespace {
// How near a corner or line a press must be to pick it, in board pixels.
constexpr double kPickCorner = 16;
// Smaller than the reach of a corner, and corners are tried first, so a press near the end of a
// line takes the corner.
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
    // A new press starts afresh, so flags left from an earlier gesture cannot carry on with an old
    // corner or an old grab point.
    m_draggingCorner = false;
    m_draggingBand = false;
    if (const auto corner = BandGeometry::vertexNear(document, at, kPickCorner)) {
        // The pick comes first because the rest of the drag finds its band through m_picked, not
        // through the corner found here.
        pick(corner->band);
        m_draggingCorner = true;
        m_vertex = corner->vertex;
        m_pointer = at;
        // Kept for the whole drag: a corner lifted by key ignores the release that follows, is
        // carried by cursorMoved, and goes down with the next key press.
        m_byKey = m_host.pressedByKey();
        return;
    }
    const auto line = BandGeometry::segmentNear(document, at, kPickLine);
    // 0 stands for no band, so a press on bare board drops the pick.
    pick(line ? line->band : 0);
    // Pressed on its line, the band can be dragged as a whole.
    if (line && !m_host.pressedByKey()) {
        m_draggingBand = true;
        // Both points start equal because the shift is m_pointer - m_grabbed. While it is zero,
        // paint treats the band as lying still.
        m_grabbed = m_pointer = at;
    }
}

void BandEditTool::move(QPoint at)
{
    if (!m_draggingCorner && !m_draggingBand)
        return;
    m_pointer = at;
    m_host.overlayChanged();
}

void BandEditTool::release(Qt::MouseButton button, QPoint at)
{
    if (button == Qt::LeftButton && m_draggingBand) {
        m_pointer = at;
        dropBand();
        return;
    }
    if (button != Qt::LeftButton || !m_draggingCorner || m_byKey)
        return;
    m_pointer = at;
    dropCorner();
}

// Only a corner lifted by key follows the pin cursor; one dragged with the mouse gets its place
// from move().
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
    // The band is looked up anew, and an index past its present corners gives no target instead of
    // reading out of range.
    const auto band = m_host.board().document().band(m_picked);
    if (!band || m_vertex >= int(band->vertices.size()))
        return std::nullopt;
    std::optional<QPoint> target = m_pointer;
    if (band->snapped)
        target = m_host.boardKind().snap(m_pointer);
    else if (!m_host.boardArea().contains(m_pointer))
        target.reset();
    // A corner back at its own place counts as having no target, so dropCorner names no step and
    // shows no new document.
    if (target && *target == band->vertices[size_t(m_vertex)])
        target.reset();
    return target;
}

void BandEditTool::dropCorner()
{
    const std::optional<QPoint> target = cornerTarget();
    m_draggingCorner = false;
    // Asked for even without a target, since the lines last drawn to the pointer have to go from
    // the picture.
    m_host.overlayChanged();
    if (!target)
        return;
    Board& board = m_host.board();
    // The step is named before the new document is shown, so the change already has its name when
    // the board takes it. The other changes in this tool keep the same order.
    m_host.nameStep("stepMoveCorner");
    // The pins recorded for measuring are read from the document: they
    // follow the corner.
    board.show(board.document().withVertexMoved(m_picked, m_vertex, *target));
}

std::vector<QPoint> BandEditTool::bandTarget() const
{
    const auto band = m_host.board().document().band(m_picked);
    if (!band)
        return {};
    if (!band->snapped) // drawn freely: moved as the pointer moved
        return ShapeTransform::dragged(m_host.boardKind(), band->vertices, QPoint()).vertices;
    // dropBand hands over the same shift, so a snapped band is previewed where it will land.
    // Grabbed at (100, 100) with the pointer now at (130, 90), the shift is (30, -10).
    return ShapeTransform::dragged(m_host.boardKind(), band->vertices, m_pointer - m_grabbed)
        .vertices;
}

void BandEditTool::dropBand()
{
    m_draggingBand = false;
    m_host.overlayChanged();
    const auto band = m_host.board().document().band(m_picked);
    if (!band || !band->snapped)
        return;
    reshape("stepMoveBand",
            ShapeTransform::dragged(m_host.boardKind(), band->vertices, m_pointer - m_grabbed));
}

// Moves, turns and mirrorings of the whole band reach the board through here. The callers work out
// the outcome beforehand; a refused one becomes a message, and one that leaves the vertices as
// they are does nothing.
void BandEditTool::reshape(const char* step, const ShapeTransform::Outcome& outcome)
{
    Board& board = m_host.board();
    const auto band = board.document().band(m_picked);
    if (!band)
        return;
    if (!outcome.ok()) {
        m_host.message(ShapeTransform::refusalText(outcome.refusal, m_host.language()));
        return;
    }
    // The vertices are compared in order: corners A, B, C coming back as B, C, A still count as a
    // change, though the outline looks the same.
    if (outcome.vertices == band->vertices)
        return;
    m_host.nameStep(step);
    board.show(ShapeEdit::withVertices(board.document(), m_picked, outcome.vertices));
    m_host.overlayChanged();
}

void BandEditTool::step(ShapeTransform::Arrow arrow)
{
    if (const auto band = m_host.board().document().band(m_picked))
        reshape("stepMoveBand", ShapeTransform::stepped(m_host.boardKind(), band->vertices, arrow));
}

std::optional<QPoint> BandEditTool::pivot() const
{
    const auto band = m_host.board().document().band(m_picked);
    if (!band)
        return std::nullopt;
    // A chosen pivot stays at its pin when the band moves. The centre pin is worked out from the
    // present vertices on each call, so it goes along with the band.
    return m_pivot ? m_pivot : ShapeTransform::centrePin(m_host.boardKind(), band->vertices);
}

void BandEditTool::choosePivot(QPoint at)
{
    const auto pin = m_host.boardKind().snap(at);
    // With no band picked, or no pin for the point, this is an ordinary left press, which may pick
    // a band and begin a drag.
    if (!m_host.board().document().band(m_picked) || !pin) {
        press(Qt::LeftButton, at);
        return;
    }
    m_pivot = pin;
    m_host.overlayChanged();
}

void BandEditTool::turn(int steps)
{
    const auto band = m_host.board().document().band(m_picked);
    if (!band)
        return;
    const auto around = pivot();
    // Without a pivot the refusal is made here and sent through reshape, so the learner gets a
    // message just as for a turn that the board refuses.
    reshape("stepTurnBand",
            around ? ShapeTransform::turned(m_host.boardKind(), band->vertices, *around, steps)
                   : ShapeTransform::Outcome{band->vertices, ShapeTransform::Refusal::NotOnPins});
}

void BandEditTool::mirror(int degrees)
{
    const auto band = m_host.board().document().band(m_picked);
    if (!band)
        return;
    // The pivot and the angle together fix the mirror line. paint builds the shown axis from the
    // same pair, so the band flips at that line when the angle is the one given to showAxis.
    const auto around = pivot();
    reshape("stepMirrorBand",
            around
                ? ShapeTransform::mirrored(m_host.boardKind(), band->vertices, {*around, degrees})
                : ShapeTransform::Outcome{band->vertices, ShapeTransform::Refusal::NotOnPins});
}

// Only the angle is kept. paint joins it with the current pivot, so the line shifts when another
// pivot or band is chosen.
void BandEditTool::showAxis(std::optional<int> degrees)
{
    m_axis = degrees;
    m_host.overlayChanged();
}

void BandEditTool::addCopy(const char* step, const BoardDocument::Band& like,
                           const std::vector<QPoint>& vertices)
{
    Board& board = m_host.board();
    // Gathers the corners of every band on the board, which copied() receives along with the
    // vertices to be placed.
    std::vector<QPoint> taken;
    for (const BoardDocument::Band& other : board.document().bands())
        taken.insert(taken.end(), other.vertices.begin(), other.vertices.end());
    const ShapeTransform::Outcome placed =
        like.snapped ? ShapeTransform::copied(m_host.boardKind(), vertices, taken)
                     : ShapeTransform::Outcome{vertices, ShapeTransform::Refusal::None};
    m_host.nameStep(step);
    board.show(ShapeEdit::withCopy(board.document(), like, placed.vertices));
    // The number is read from the board after show, when the copy is in the document. Picking it
    // also clears the second band and any pivot chosen for the band picked before.
    pick(board.document().lastBand());
}

void BandEditTool::duplicate()
{
    if (const auto band = m_host.board().document().band(m_picked))
        addCopy("stepCopyBand", *band, band->vertices);
}

// The clipboard holds a Band of its own, so pasting still works after the original was changed or
// removed. With nothing picked, the earlier content stays.
void BandEditTool::copy()
{
    if (const auto band = m_host.board().document().band(m_picked))
        m_clipboard = band;
}

void BandEditTool::paste()
{
    if (!m_clipboard)
        return;
    // addCopy leaves the new band picked, which is how its vertices are found afterwards. Only the
    // vertices in the clipboard are replaced; the rest stays as it was copied.
    addCopy("stepPasteBand", *m_clipboard, m_clipboard->vertices);
    // The next paste goes beside this one.
    if (const auto pasted = m_host.board().document().band(m_picked))
        m_clipboard->vertices = pasted->vertices;
}

void BandEditTool::compareWith(QPoint at)
{
    const BoardDocument& document = m_host.board().document();
    std::optional<int> other;
    if (const auto corner = BandGeometry::vertexNear(document, at, kPickCorner))
        other = corner->band;
    else if (const auto line = BandGeometry::segmentNear(document, at, kPickLine))
        other = line->band;
    const auto first = document.band(m_picked);
    // With no first band, no band near the point, or the picked band pressed again, there is no
    // pair to compare, so the point counts as a press.
    if (!first || !other || *other == m_picked) {
        press(Qt::LeftButton, at);
        return;
    }
    // Stays set until the next pick(), which puts it back to 0, so the second band remains traced
    // after the message.
    m_second = *other;
    m_host.overlayChanged();
    const auto comparison = ShapeCongruence::compare(m_host.boardKind(), first->vertices,
                                                     document.band(m_second)->vertices);
    const Language german = m_host.language();
    m_host.message(comparison
                       ? ShapeCongruence::text(*comparison, german)
                       : ShapeTransform::refusalText(ShapeTransform::Refusal::NotOnPins, german));
}

// The second band is dropped even when the same band is picked again, but a chosen pivot survives
// that, so pressing the band to drag it does not lose the pivot. The host is told in either case,
// also when the number is not on the board and becomes 0.
void BandEditTool::pick(int band)
{
    m_second = 0;
    if (band != m_picked)
        m_pivot.reset();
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
    const Language german = m_host.language();
    const QString text = ShapeReport::measurement(*band, m_host.boardKind(), german);
    // The shape's name, sides, angles and pins beside what is measured.
    const QString details = ShapeReport::details(*band, m_host.boardKind(), german, false);
    const auto shape = ShapeProperties::of(m_host.boardKind(), band->vertices);
    const bool crossing = shape && shape->outline == ShapeProperties::Outline::Crossing;
    // A share of the board needs a closed figure on pins, and an outline that crosses itself has
    // no plain inside. Such bands are still measured, with a null image that stands for no
    // picture.
    if (band->snapped && BandGeometry::isClosed(*band) && !crossing)
        m_host.messageWithDetails(text, m_host.sharePicture(BandGeometry::polygon(*band)), details);
    else
        m_host.messageWithDetails(text, QImage(), details);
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
    // Works as a switch: a filled band loses its fill, and an unfilled one is filled with the
    // colour of its own line.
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
    // Done after the band has left the board, so m_picked does not keep its number and the host
    // learns that nothing is picked.
    pick(0);
}

void BandEditTool::paint(QPainter& painter) const
{
    const auto band = m_host.board().document().band(m_picked);
    if (!band)
        return;
    // Starts as the stored vertices and is changed below to the dragged places, so the trace and
    // the corner marks follow the drag while the document stays untouched until the release.
    std::vector<QPoint> corners = band->vertices;
    if (m_draggingBand && m_pointer != m_grabbed) {
        // The whole band follows the pointer, and shows where it will land.
        const std::vector<QPoint> target = bandTarget();
        painter.setPen(Canvas::linePen(QColor::fromRgb(band->colour), band->width));
        for (size_t i = 1; i < target.size(); ++i)
            painter.drawLine(target[i - 1], target[i]);
        corners = target;
    }
    if (m_draggingCorner && m_vertex < int(corners.size())) {
        // The band's lines follow the corner live, as they will be drawn.
        const QPoint to = cornerTarget().value_or(m_pointer);
        // A closed band holds its first corner again at the end, and both must move together or
        // the outline would tear open. In a triangle with vertices 0 to 3, dragging 3 also moves
        // 0, while 1 and 2 stay.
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
    // that show on wood and on every band colour; a second one picked to
    // compare traced as well.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::white, 2, Qt::DashLine));
    if (const auto second = m_host.board().document().band(m_second))
        for (size_t i = 1; i < second->vertices.size(); ++i)
            painter.drawLine(second->vertices[i - 1], second->vertices[i]);
    for (size_t i = 1; i < corners.size(); ++i)
        painter.drawLine(corners[i - 1], corners[i]);
    for (const QPoint& corner : corners) {
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(corner), 7, 7);
    }
    const auto around = pivot();
    if (m_axis && around) {
        painter.setPen(QPen(Qt::black, 2, Qt::DashDotLine));
        painter.drawLine(ShapeTransform::axisLine(m_host.boardKind(), {*around, *m_axis}));
    }
    // A pivot the learner chose: a ring with a cross.
    if (m_pivot) {
        // The corner marks left a white brush set, which would fill the ring and hide the board
        // under it.
        painter.setBrush(Qt::NoBrush);
        // Drawn twice, first 5 wide in black and then 2 wide in yellow, which leaves a black edge
        // of 1.5 on either side. The other way round, black would cover the yellow.
        for (const auto& [colour, width] :
             {std::pair<QColor, int>{Qt::black, 5}, std::pair<QColor, int>{Qt::yellow, 2}}) {
            painter.setPen(QPen(colour, width));
            painter.drawEllipse(QPointF(*m_pivot), 12, 12);
            painter.drawLine(*m_pivot - QPoint(16, 0), *m_pivot + QPoint(16, 0));
            painter.drawLine(*m_pivot - QPoint(0, 16), *m_pivot + QPoint(0, 16));
        }
    }
    // Right angles and equal sides marked while the band lies still.
    if (!m_draggingCorner && !(m_draggingBand && m_pointer != m_grabbed))
        ShapeMarks::paint(painter, ShapeMarks::of(m_host.boardKind(), band->vertices));
}
