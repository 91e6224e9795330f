// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/board/board_kind.h"

#include <QImage>

// A measured share of the board as a picture for a child, by one rule on
// every board, the same for "wie groß?" and for "messen": where the board
// has few units (at most 25), the whole is drawn as its units, laid out as
// the board's squares are, and the share's units filled, a half unit as
// half a square cut along its diagonal; where it has many, the whole is cut
// into the parts of the reduced fraction (units again for a share with a
// half unit in it). The circle board is a circle of its twelve sectors.
// Parts are drawn in cells of at least 12 pixels and a share on the circle
// as a sector of at least 15 degrees, so no share is drawn thinner than a
// child can see.
namespace SharePicture {
struct Layout {
    bool circle = false;
    long long parts = 1; // cells of the grid, sectors of the circle
    int columns = 1;     // the grid's cells in a row
    int rows = 1;
    double filled = 0; // parts filled: a half for half a unit, and on the
                       // circle a share of sectors that need not be whole
    int cell = 0;      // pixels a cell's side
};
Layout layout(const BoardKind& kind, const BoardKind::Area& area);
QImage draw(const Layout& layout);
inline QImage draw(const BoardKind& kind, const BoardKind::Area& area)
{
    return draw(layout(kind, area));
}
} // namespace SharePicture
