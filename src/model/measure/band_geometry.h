// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/board/board_document.h"
#include "model/texts/language.h"

#include <QPoint>
#include <QString>

#include <map>
#include <optional>
#include <vector>

class BoardKind;

// The geometry of the bands on the board: which band is where, a band's
// figure, its perimeter and its area. Lengths are in units of the pin step.
namespace BandGeometry {

// A band's corners in order; a closed band's first corner is not repeated.
std::vector<QPoint> polygon(const BoardDocument::Band& band);
// A band is closed when it ends where it began, around at least three corners.
bool isClosed(const BoardDocument::Band& band);

// A length as a sum of whole multiples of square roots (radicand 1 is the
// whole units), exact where every segment joins pins of the unit lattice,
// and as a number.
struct Length {
    std::map<long long, long long> terms; // square-free radicand -> coefficient
    double value = 0;
    bool exact = true;
};
// The length of a band's lines: the perimeter of a closed band.
Length length(const BoardDocument::Band& band, int unit);
// The enclosed area of a closed band in unit squares (shoelace); 0 for an
// open band. Always a whole multiple of a half on the pins.
double area(const BoardDocument::Band& band, int unit);

// Writes the exact part as "2 + 2·√2" (whole units first, then the roots
// in rising order); "0" for no length. Always in the digits 0-9, as a
// teacher types a length; Texts::digits writes it in a language's own.
QString exactText(const Length& length);

struct VertexRef {
    int band = 0;
    int vertex = 0; // index into the band's vertices
};
// The band whose corner lies at the point, the band drawn last first.
std::optional<VertexRef> vertexAt(const BoardDocument& document, QPoint point);

// The band corner nearest the point within `tolerance` pixels, the band
// drawn last first.
std::optional<VertexRef> vertexNear(const BoardDocument& document, QPoint point, double tolerance);

struct SegmentRef {
    int band = 0;
    int segment = 0; // the line from vertex `segment` to the next
};
// The band line that passes within `tolerance` pixels of the point (beyond
// half its width), the band drawn last first.
std::optional<SegmentRef> segmentNear(const BoardDocument& document, QPoint point,
                                      double tolerance);

// What a learner reads about one band, in German or English: a closed
// band's area in unit squares and as a reduced fraction of the board's
// `squares` ("4 von 16 = 1/4"), and its perimeter ("2 + 2·√2 ≈ 4,8
// Einheiten"); an open band's length and that it is not closed.
QString report(const BoardDocument::Band& band, Language language, int unit, int squares);

// The same on any kind of board, in its unit: on the square boards exactly
// the rules above with the board's pin step and squares; on the isometric
// and the circle board from the pins' exact coordinates, where an area
// with a part in √3 (on the circle) is given rounded, and so is a length
// with half a root in it (a chord of one or five steps on the circle,
// unless they add up to whole multiples). A band that leaves the pins is
// measured in pixels and rounded.
Length length(const BoardDocument::Band& band, const BoardKind& kind);
double area(const BoardDocument::Band& band, const BoardKind& kind);
QString report(const BoardDocument::Band& band, const BoardKind& kind, Language language);

} // namespace BandGeometry
