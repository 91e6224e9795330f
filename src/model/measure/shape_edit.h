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

// A new band along `vertices` with the band's pen and fill, drawn over
// everything; it is the document's last band. The document as it is for a
// band that does not exist or no vertices.
BoardDocument withCopy(const BoardDocument& document, int band,
                       const std::vector<QPoint>& vertices);

} // namespace ShapeEdit
