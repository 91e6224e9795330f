// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class Canvas;

// What is on the board, as the ordered list of drawing operations that made
// the board bitmap from its base picture. Replaying the list through a Canvas
// gives the bitmap pixel for pixel, so the board can be treated as objects
// (bands with their vertices) while its pixels stay exactly as drawn.
//
// A document is a value: copying it copies one pointer, since the operations
// are kept in a shared chain that is only ever extended. Snapshots and the
// undo history hold documents freely.
//
// The document also knows where the recording for the next measurement
// began (the last reset, or the last measurement): the pins recorded are
// read from its band lines, so they follow every edit of a band and cost
// nothing to keep.
class BoardDocument {
public:
    // Replaces the whole board with a picture: the photograph, or an opened
    // own task. Everything before it no longer shows.
    struct Reset {
        QImage base;
    };
    // One line drawn with the pen as it was: a line of a band (a band's first
    // press is a line of length zero at its first vertex), of a task figure
    // or of the guide lines.
    struct Segment {
        enum class Kind { Band, TaskFigure, GuideLine };
        Kind kind = Kind::Band;
        int band = 0; // the band it belongs to; 0 for other lines
        QPoint from;
        QPoint to;
        QRgb colour = 0;
        int width = 1;
        bool snapped = true;
    };
    // Pixels put onto the board as they came out (the task text): only the
    // pixels whose alpha is opaque are copied, at `at`.
    struct Patch {
        QPoint at;
        QImage pixels;
    };
    // The grid highlight's border-mode fill.
    struct Hatch {
        QPoint seed;
        QRgb border = 0;
        QRgb brush = 0;
        Qt::BrushStyle style = Qt::CrossPattern;
    };
    // A picture copied over the board from its top-left corner, as a snapshot
    // is restored onto a board of another size.
    struct Picture {
        QImage pixels;
    };
    // A closed band filled with a translucent colour, drawn just before the
    // band's first line, so under its lines and over what lay there before.
    struct Fill {
        int band = 0;
        QRgb colour = 0;
    };
    using Operation = std::variant<Reset, Segment, Patch, Hatch, Picture, Fill>;

    // A band as the document knows it: its segments' vertices in order (the
    // first press once), and the pen of its first segment.
    struct Band {
        int id = 0;
        QRgb colour = 0;
        int width = 1;
        bool snapped = true;
        bool filled = false;
        std::vector<QPoint> vertices;
    };
    // How translucent a fill is: grain and pins show through.
    static constexpr int kFillAlpha = 96;

    BoardDocument() = default;

    bool isEmpty() const { return !m_head; }
    // The size of the board bitmap the document renders to.
    QSize size() const { return m_size; }
    int operationCount() const;
    // The operations in drawing order (from the last reset on).
    std::vector<const Operation*> operations() const;
    // True when both hold the very same operations (cheap).
    bool sameAs(const BoardDocument& other) const { return m_head == other.m_head; }

    void reset(const QImage& base);
    // A new band id; the band exists once its first segment is added.
    // Beyond every band drawn, also one read from a file or rebuilt by an
    // edit, so that an id never names two bands.
    int newBand()
    {
        m_lastBand = std::max(m_lastBand, m_lastDrawnBand) + 1;
        return m_lastBand;
    }
    int lastBand() const { return m_lastBand; }
    void addSegment(const Segment& segment) { append(segment); }
    void addPatch(Patch patch) { append(std::move(patch)); }
    void addHatch(const Hatch& hatch) { append(hatch); }
    void addPicture(const QImage& pixels) { append(Picture{pixels}); }
    // Takes the last operation out again (a no-op on an empty document).
    void removeLast();

    // The recording starts afresh after the operations so far, as after a
    // measurement; a reset starts it afresh too.
    void startRecording();
    // The pins recorded since: the pins of the snapped bands' lines, a
    // band's first pin twice (its first press is a line of length zero),
    // then every pin pressed. A band begun since that drew no line (every
    // pin its first) counts nothing, unless it is `bandInProgress`, which
    // may still go on. A band begun before that whose corners have moved
    // since counts as drawn anew: its pins come first, as a band's do.
    std::vector<QPoint> recordedPins(int bandInProgress = 0) const;

    // The bands on the board, in the order they were begun. Found once for
    // each state of the document: asking again, as every repaint of a
    // picked band does, walks nothing.
    std::vector<Band> bands() const;
    std::optional<Band> band(int id) const;

    // Edits of one band, each a new document: the operations before the
    // band's first are shared, the rest are made anew. A band that does not
    // exist leaves the document as it is.
    //
    // The band's corner `vertex` (an index into its vertices) moved to the
    // point; the first and last corner of a closed band move together.
    BoardDocument withVertexMoved(int band, int vertex, QPoint to) const;
    BoardDocument withoutBand(int band) const;
    // Filled with the colour, or no longer filled with `colour` unset.
    BoardDocument withFill(int band, std::optional<QRgb> colour) const;

    // Replays the operations onto a fresh canvas and returns its bitmap; an
    // empty document renders to a null image. A render starts from the
    // nearest picture kept on the way back (see below), so that it replays
    // fewer than kCheckpoint operations where pictures are kept.
    QImage render() const;
    // The pictures the operations hold (the reset's base, patches, pasted
    // pictures), each by its cache key and size, found through links from
    // one to the next, not by walking every operation.
    struct HeldPicture {
        qint64 key = 0;
        qsizetype bytes = 0;
    };
    std::vector<HeldPicture> pictures() const;
    // The operations of this document that `other` does not share (a few
    // for an append, the rebuilt ones for an edit); 0 when they share no
    // chain at all.
    int operationsBeyond(const BoardDocument& other) const;

    // The board is kept as a picture at every kCheckpoint-th operation, as
    // it is drawn and as renders pass there; at most kKeptPictures such
    // pictures are kept in all documents together, the ones used longest
    // ago giving way. (So documents belong to one thread, the window's.)
    static constexpr int kCheckpoint = 64;
    static constexpr int kKeptPictures = 36;
    // Keeps `bitmap` as the board after the last operation, if that is a
    // checkpoint (Board does so as it draws).
    void keepCheckpoint(const QImage& bitmap) const;
    // How many pictures are kept now, in all documents.
    static int keptPictures();
    // Replays one operation onto a canvas; returns the area that may have
    // changed. The canvas's own pen is left as the operation needed it.
    static QRect apply(const Operation& operation, Canvas& canvas);
    // Draws a closed band's fill onto a canvas; nothing for an open band.
    static QRect drawFill(const Band& band, QRgb colour, Canvas& canvas);

    // One operation of the chain (defined with the document's code).
    struct Node;

private:
    void append(Operation operation);
    void changed() { m_bands.reset(); }
    // Rebuilds the chain from the first operation `edit` changes: it is
    // given each operation and returns false to drop it; it may change it
    // and may put operations before it.
    BoardDocument
    edited(const std::function<bool(Operation&, std::vector<Operation>& before)>& edit) const;

    std::shared_ptr<const Node> m_head;
    QSize m_size;
    int m_lastBand = 0;
    // The newest band that has drawn a line: a band given its id but not
    // yet drawn when the recording starts is begun after it.
    int m_lastDrawnBand = 0;
    // The recording began after this operation (none: after the start of
    // the chain), with the bands numbered up to m_recordedBands begun
    // before it.
    std::shared_ptr<const Node> m_recordAfter;
    int m_recordedBands = 0;
    // Bands begun before the recording whose corners moved since, in the
    // order they were first changed.
    std::vector<int> m_redrawn;
    // The bands, once asked for, of this very chain.
    mutable std::shared_ptr<const std::vector<Band>> m_bands;
};

// The opaque-where-changed patch between two equally sized pictures of the
// canvas format: what was drawn from `before` to `after`, cut to the
// changed pixels' bounding box. A null patch when nothing changed.
BoardDocument::Patch changedPixels(const QImage& before, const QImage& after);
