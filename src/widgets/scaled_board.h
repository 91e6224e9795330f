// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/board/board_document.h"

#include <QImage>

// The board drawn from its document at another resolution than its bitmap's:
// the pictures (the photograph, an opened task, the text) scaled smoothly,
// the lines, fills and guide lines drawn afresh at the new resolution, so
// that they are as sharp there as they are in the bitmap. The bitmap stays
// what is measured and saved; this is only what the screen shows.
class ScaledBoard {
public:
    // `factor` device pixels for one board pixel.
    void setFactor(double factor);
    double factor() const { return m_factor; }

    // The board at the factor, brought up to date with `document`; the
    // operations the document gained since the last call are drawn onto
    // the picture already made, anything else draws it anew. `bitmap` is
    // shown, scaled, when the document holds nothing.
    const QImage& picture(const BoardDocument& document, const QImage& bitmap);
    // Forgets the picture: the next call draws it anew.
    void invalidate();

    // Where board pixel `board` lies in the picture: its top-left corner.
    QPointF toPicture(QPointF board) const { return board * m_factor; }

private:
    void drawAll(const std::vector<const BoardDocument::Operation*>& operations,
                 const BoardDocument& document);
    void draw(const BoardDocument::Operation& operation, const BoardDocument& document);
    const QImage& scaledBase(const QImage& base);

    double m_factor = 1;
    QImage m_picture;
    BoardDocument m_drawn;
    const BoardDocument::Operation* m_lastDrawn = nullptr;
    int m_drawnCount = 0;
    qint64 m_bitmapKey = 0;
    // The last base picture scaled, kept: undoing and redoing go back to it.
    qint64 m_baseKey = 0;
    QSize m_baseSize;
    QImage m_base;
    // The board at its own resolution, kept only while a hatch must be
    // worked out on its pixels.
    QImage m_shadow;
};
