// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/texts/catalogue.h"

#include <QLineF>
#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

class BoardKind;

// A whole band moved, copied, turned or mirrored on its board. Each takes a
// band's vertices (pins in board pixels, a closed band's first one repeated
// at its end) and gives the vertices after the change, one for one, or the
// reason it cannot be done; the band is then left where it was.
namespace ShapeTransform {

enum class Refusal {
    None,
    NotOnPins,   // the band was drawn freely, or a chosen pin is no pin
    LeavesBoard, // some corner would come to lie beyond the board's edge
    OffPins,     // some corner would come to lie on the board between pins
    NoSteps,     // the board has no lattice to step along (the circle)
};
// What the window says of a refusal.
QString refusalText(Refusal refusal, TextLanguage german);

struct Outcome {
    std::vector<QPoint> vertices;
    Refusal refusal = Refusal::None;
    bool ok() const { return refusal == Refusal::None; }
};

// One step of the board's lattice, as an arrow key moves a band: a pin's
// distance left, right, up or down on square boards; on the isometric board
// left and right along the row, up and down one row, half a step aside
// each time so that up undoes down and two steps go straight.
enum class Arrow { Left, Right, Up, Down };
Outcome stepped(const BoardKind& kind, const std::vector<QPoint>& vertices, Arrow arrow);

// The band moved by whole steps of the lattice as near to `offset` pixels
// as it can go: dragged beyond the board's edge, it stays at the edge.
Outcome dragged(const BoardKind& kind, const std::vector<QPoint>& vertices, QPoint offset);

// A copy placed beside the band: moved as little as it can be so that
// every corner lands on a pin no band holds (`taken`: the corners of the
// bands on the board) and its extent stays clear of the band's; without
// such a place on free pins that may touch the band, then on any pins; on a
// board with no room at all the copy lies on the band.
Outcome copied(const BoardKind& kind, const std::vector<QPoint>& vertices,
               const std::vector<QPoint>& taken);

// The turn of one step in degrees: a quarter on the square boards, a sixth
// on the isometric board, a twelfth on the circle board.
int turnStep(const BoardKind& kind);
// The pin a band turns around unless the learner picks another: the pin
// nearest the middle of its area (of its corners for an open band or one
// with no area), the first of equally near ones; on the circle board its
// centre. Nothing for a band that is not on pins.
std::optional<QPoint> centrePin(const BoardKind& kind, const std::vector<QPoint>& vertices);
// Turned around the pin by `steps` turns of the board's step,
// anticlockwise as seen for positive steps.
Outcome turned(const BoardKind& kind, const std::vector<QPoint>& vertices, QPoint pivot, int steps);

// A line to mirror at: through a pin, at an angle in degrees as seen,
// anticlockwise from the horizontal (0 horizontal, 90 vertical).
struct Axis {
    QPoint pin;
    int degrees = 0;
};
// The angles a board offers: horizontal, vertical and the two diagonals on
// the square boards; every 30 degrees on the isometric and circle board,
// the lines its pins lie on.
std::vector<int> mirrorAngles(const BoardKind& kind);
Outcome mirrored(const BoardKind& kind, const std::vector<QPoint>& vertices, const Axis& axis);
// The axis as the window shows it while the learner chooses: the part of
// the line over the board, in board pixels.
QLineF axisLine(const BoardKind& kind, const Axis& axis);

} // namespace ShapeTransform
