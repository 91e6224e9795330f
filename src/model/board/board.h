// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/board/board_document.h"
#include "model/image/canvas.h"

#include <QImage>
#include <QObject>

#include <functional>

class QPainter;

// The board: its bitmap, drawn only through the Canvas, and the document of
// what was drawn, kept in step with every drawing. The pen, position and
// brush work as the Canvas's own. Whatever changes its pixels says so with
// `changed`, so that whoever shows the board repaints what changed.
class Board : public QObject {
    Q_OBJECT
public:
    using Kind = BoardDocument::Segment::Kind;

    explicit Board(QObject* parent = nullptr) : QObject(parent) {}

    const QImage& bitmap() const { return m_canvas.bitmap(); }
    // Copies the bitmap into a picture and fills the rest of it with white.
    void copyInto(QImage& picture) const { m_canvas.copyInto(picture); }
    QRect clipRect() const { return m_canvas.clipRect(); }
    const BoardDocument& document() const { return m_document; }

    QColor penColor() const { return m_canvas.penColor(); }
    void setPenColor(const QColor& color) { m_canvas.setPenColor(color); }
    int penWidth() const { return m_canvas.penWidth(); }
    void setPenWidth(int width) { m_canvas.setPenWidth(width); }
    QPoint penPosition() const { return m_canvas.penPosition(); }
    void moveTo(QPoint point) { m_canvas.moveTo(point); }
    void setBrush(const QColor& color, Qt::BrushStyle style) { m_canvas.setBrush(color, style); }

    // A new band begins: the lines that follow are its lines.
    void beginBand(bool snapped);
    // The band the band lines go to (the last one begun).
    int band() const { return m_band; }
    // The pins recorded for measuring start afresh (the document's recording).
    void startRecording();
    // What the lines that follow are; a band's lines unless said otherwise.
    void setLineKind(Kind kind) { m_kind = kind; }
    Kind lineKind() const { return m_kind; }

    // The drawing operations, each recorded as it is done.
    void setBitmap(const QImage& image);
    QRect lineTo(QPoint point);
    QRect floodFill(QPoint seed, const QColor& border);
    // Lets `paint` draw onto the board (antialiased text, say); what it
    // changed is kept as a patch. Returns the area that changed.
    QRect paint(const std::function<void(QPainter&)>& paint);
    // Copies a snapshot's pixels over the board and takes up the document it
    // was taken of, at that document's size; without a document, the pixels
    // stand for what was on the board.
    void restore(const QImage& pixels, const BoardDocument& document);
    // Puts a document onto the board, as undoing and redoing do.
    void show(const BoardDocument& document);

signals:
    // The pixels in `area` changed; an empty area: all of them, as when the
    // bitmap was replaced, also by one of another size.
    void changed(const QRect& area);

private:
    // Says that the pixels in `area` changed and gives it back.
    QRect changedIn(const QRect& area);
    void changedAll();

    Canvas m_canvas;
    BoardDocument m_document;
    Kind m_kind = Kind::Band;
    int m_band = 0;
    bool m_snapped = true;
};

// Draws the lines that follow as another kind of line, and the band's again
// afterwards.
class LineKindScope {
public:
    LineKindScope(Board& board, Board::Kind kind) : m_board(board), m_previous(board.lineKind())
    {
        board.setLineKind(kind);
    }
    ~LineKindScope() { m_board.setLineKind(m_previous); }
    LineKindScope(const LineKindScope&) = delete;
    LineKindScope& operator=(const LineKindScope&) = delete;

private:
    Board& m_board;
    Board::Kind m_previous;
};
