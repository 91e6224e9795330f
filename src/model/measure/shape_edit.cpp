// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/measure/shape_edit.h"

namespace ShapeEdit {

BoardDocument withVertices(const BoardDocument& document, int band,
                           const std::vector<QPoint>& vertices)
{
    const auto found = document.band(band);
    if (!found || found->vertices.size() != vertices.size() || vertices.empty())
        return document;
    const size_t n = vertices.size();
    const bool closed = n >= 4 && found->vertices.front() == found->vertices.back();
    // A closed band's last vertex goes with its first.
    const size_t moved = closed ? n - 1 : n;
    // The document finds a vertex by walking the band's lines, so no two
    // vertices in a row may meet on the way: each goes first to a place of
    // its own off the board, then to where it belongs.
    BoardDocument out = document;
    for (size_t i = 0; i < moved; ++i)
        out = out.withVertexMoved(band, int(i), QPoint(-1000 - int(i), -1000));
    for (size_t i = 0; i < moved; ++i)
        out = out.withVertexMoved(band, int(i), vertices[i]);
    return out;
}

BoardDocument withCopy(const BoardDocument& document, const BoardDocument::Band& like,
                       const std::vector<QPoint>& vertices)
{
    if (vertices.empty())
        return document;
    BoardDocument out = document;
    const int copy = out.newBand();
    BoardDocument::Segment segment;
    segment.kind = BoardDocument::Segment::Kind::Band;
    segment.band = copy;
    segment.colour = like.colour;
    segment.width = like.width;
    segment.snapped = like.snapped;
    // The first press is a line of length zero, as a band is drawn.
    segment.from = segment.to = vertices.front();
    out.addSegment(segment);
    for (size_t i = 1; i < vertices.size(); ++i) {
        segment.from = vertices[i - 1];
        segment.to = vertices[i];
        out.addSegment(segment);
    }
    // A band is filled with its own colour.
    if (like.filled)
        out = out.withFill(copy, like.colour);
    return out;
}

} // namespace ShapeEdit
