// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/board/board_document.h"

#include <QPoint>

#include <vector>

// A whole band changed on the board as moving, turning and mirroring change
// it, and a copy of it drawn: each a new document, for one step of the
// history.
namespace ShapeEdit {

// The band with each vertex at the one of `vertices` in its place (as many
// as the band has: a closed band's first once more at its end); where it
// lies among the board's operations stays as it was. A band that does not
// exist, or a list of another length, leaves the document as it is.
BoardDocument withVertices(const BoardDocument& document, int band,
                           const std::vector<QPoint>& vertices);

// A new band along `vertices` with the pen of `like` (its colour, width and
// whether it is snapped) and filled with its colour where it is filled,
// drawn over everything: the document's last band. The document as it is
// for no vertices.
BoardDocument withCopy(const BoardDocument& document, const BoardDocument::Band& like,
                       const std::vector<QPoint>& vertices);

} // namespace ShapeEdit
