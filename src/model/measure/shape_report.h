// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/texts/catalogue.h"

#include "model/board/board_document.h"

#include <QString>

class BoardKind;

// What "messen" says of a picked band on any board.
namespace ShapeReport {

// The measurement: the band's area and perimeter as the board gives them
// (its length for an open band); for a band that crosses itself the
// perimeter, and that its area cannot be given as that of a figure.
QString measurement(const BoardDocument::Band& band, const BoardKind& kind, TextLanguage german);

// What the lesson adds: the shape's name, its sides and angles, and on the
// square and isometric boards the pins on the band and inside it, with
// Pick's rule when asked for. Nothing for a band drawn freely.
QString details(const BoardDocument::Band& band, const BoardKind& kind, TextLanguage german,
                bool withPick);

} // namespace ShapeReport
