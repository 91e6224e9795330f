// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/board/board.h"

#include "model/image/picture_pool.h"

#include <QPainter>

// Keeps a canvas and the document that records it in step. Each drawing call changes the canvas
// first, then adds the matching operation, offers the new bitmap as a checkpoint and announces the
// changed area. The band id, kind and snapping set here stay in force and are written into the
// segments that lineTo records. restore and show replace both canvas and document at once.
void Board::beginBand(bool snapped)
{
    m_band = m_document.newBand();
    m_snapped = snapped;
    m_kind = Kind::Band;
}

QRect Board::changedIn(const QRect& area)
{
    // An empty area is held back, because changedAll sends the empty rectangle to mean the whole
    // board.
    if (!area.isEmpty())
        emit changed(area);
    return area;
}

void Board::changedAll()
{
    // Also what a bitmap of another size left uncovered.
    emit changed(QRect());
}

void Board::setBitmap(const QImage& image)
{
    m_canvas.setBitmap(image);
    m_document.reset(m_canvas.bitmap());
    changedAll();
}

QRect Board::lineTo(QPoint point)
{
    BoardDocument::Segment segment;
    segment.kind = m_kind;
    segment.band = m_kind == Kind::Band ? m_band : 0;
    // Read before the canvas draws, since drawing may move the pen.
    segment.from = m_canvas.penPosition();
    segment.to = point;
    segment.colour = m_canvas.penColor().rgb();
    segment.width = m_canvas.penWidth();
    segment.snapped = m_snapped;
    const QRect area = m_canvas.lineTo(point);
    m_document.addSegment(segment);
    m_document.keepCheckpoint(m_canvas.bitmap());
    return changedIn(area);
}

QRect Board::floodFill(QPoint seed, const QColor& border)
{
    const QRect area = m_canvas.floodFill(seed, border);
    m_document.addHatch({seed, border.rgb(), m_canvas.brushColor().rgb(), m_canvas.brushStyle()});
    m_document.keepCheckpoint(m_canvas.bitmap());
    return changedIn(area);
}

QRect Board::paint(const std::function<void(QPainter&)>& paint)
{
    if (m_canvas.bitmap().isNull())
        return {};
    // Painted on a copy, so that the untouched bitmap is still there to compare with. The
    // painter's calls cannot be replayed, so the pixels they changed are recorded instead.
    QImage drawn = PicturePool::copy(m_canvas.bitmap());
    {
        QPainter painter(&drawn);
        paint(painter);
    }
    BoardDocument::Patch patch = changedPixels(m_canvas.bitmap(), drawn);
    if (patch.pixels.isNull())
        return {};
    // The board is drawn from the patch, just as a replay of the document does it.
    const QRect area = m_canvas.drawPatch(patch.at, patch.pixels);
    m_document.addPatch(std::move(patch));
    m_document.keepCheckpoint(m_canvas.bitmap());
    return changedIn(area);
}

void Board::restore(const QImage& pixels, const BoardDocument& document)
{
    // Taken only if the snapshot covers the document's whole size; a larger one is cut down to it.
    if (!document.isEmpty() && document.size() != m_canvas.bitmap().size() &&
        QRect(QPoint(0, 0), pixels.size()).contains(QRect(QPoint(0, 0), document.size()))) {
        // The snapshot is of a board of another size (another kind of board,
        // an own task): the board takes that size again, with its document.
        m_canvas.setBitmap(pixels.copy(QRect(QPoint(0, 0), document.size())));
        m_document = document;
        changedAll();
        return;
    }
    m_canvas.copyFrom(pixels);
    if (!document.isEmpty() && document.size() == m_canvas.bitmap().size()) {
        m_document = document;
    } else {
        // The pixels stand for a board the document cannot hold: nothing
        // recorded before them is on the board.
        m_document.addPicture(pixels);
        m_document.startRecording();
        m_document.keepCheckpoint(m_canvas.bitmap());
    }
    changedAll();
}

void Board::startRecording()
{
    m_document.startRecording();
}

void Board::show(const BoardDocument& document)
{
    // Goes to the canvas directly: the board's own setBitmap would reset the document to a single
    // picture.
    m_canvas.setBitmap(document.render());
    m_document = document;
    changedAll();
}
