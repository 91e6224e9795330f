// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/texts/catalogue.h"

#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

class BoardKind;

// Whether two bands on a board have the same shape: congruent when one can
// be laid onto the other (moved and turned, or also turned over), similar
// when it can once enlarged or reduced. Pins a band passes straight through
// are no corners, and it does not matter where a band begins or which way
// round it goes.
namespace ShapeCongruence {

struct Comparison {
    bool congruent = false;
    // Congruent only when one is turned over: mirror images, not the same
    // way round.
    bool onlyMirrored = false;
    bool similar = false;
    // How many times longer the second band's sides are than the first's,
    // when similar.
    double scale = 0;
};

// Nothing when a vertex of either band is no pin. Two closed bands are
// compared as outlines, two open ones as paths; a closed and an open band
// are neither congruent nor similar.
std::optional<Comparison> compare(const BoardKind& kind, const std::vector<QPoint>& first,
                                  const std::vector<QPoint>& second);

// "Die Bänder sind deckungsgleich." and the like, in the window's language.
QString text(const Comparison& comparison, TextLanguage german);

} // namespace ShapeCongruence
