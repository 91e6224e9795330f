// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/texts/catalogue.h"

#include "model/board/board_kind.h"

#include <QPoint>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// The pins a band goes over and the pins it encloses, on the boards whose
// pins form a lattice (the square and the isometric boards), and the area
// found from them by Pick's rule: I + B/2 − 1 unit squares on a square
// board, 2·I + B − 2 small triangles on the isometric board.
namespace ShapePins {

struct Count {
    long long boundary = 0; // pins on the band's lines, its corners among them
    long long inner = 0;    // pins strictly inside
};

// Nothing on the circle board, for a band that is not closed, not on pins,
// encloses no area or crosses itself.
std::optional<Count> count(const BoardKind& kind, const std::vector<QPoint>& vertices);

// The same for a simple polygon with corners at whole points of the plain
// integer lattice (the first not repeated).
Count countOnLattice(const std::vector<std::pair<long long, long long>>& corners);

// The area by Pick's rule in the board's unit, reduced as the board's own
// areas are.
BoardKind::Area pickArea(const BoardKind& kind, const Count& count);

// The lines for the lesson: "Nägel auf dem Band: 8, innen: 1" and, asked
// for, "Pick: I + R/2 − 1 = 1 + 8/2 − 1 = 4".
QString report(const BoardKind& kind, const Count& count, TextLanguage german, bool withPick);

} // namespace ShapePins
