// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/texts/catalogue.h"

#include "model/board/board_kind.h"

#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

// What a geometry lesson says of a band on the pins: its sides with their
// exact lengths, its corners with their angles, which corners are right
// angles and which sides are equal (the marks drawn on the board), whether
// it crosses itself, and the name of its shape in German and English.
namespace ShapeProperties {

struct Side {
    // The band's vertices the side runs between (indices into the band's
    // vertices): pins the band passes straight through lie inside a side.
    int from = 0;
    int to = 0;
    BoardKind::Terms doubled; // twice its length, exact, as the board measures it
    double length = 0;        // in the board's unit
    // Equal sides carry the same number of ticks, 1 for the first such
    // group, 2 for the next, ...; 0 for a side no other equals.
    int ticks = 0;
    // Parallel sides carry the same number, as ticks do; 0 for none.
    int parallel = 0;
};

struct Corner {
    int vertex = 0;     // index into the band's vertices
    double degrees = 0; // the inner angle; for a band that crosses itself
                        // the angle between its two sides
    bool whole = false; // exactly a whole number of degrees
    bool right = false; // a right angle, marked with a small square
};

enum class Outline {
    Open,     // the band does not end where it began
    Line,     // closed, but all its corners lie on one line: no area
    Crossing, // closed and crossing or touching itself
    Simple,   // a polygon
};

struct Properties {
    Outline outline = Outline::Open;
    bool convex = false;
    // A closed band's sides start at its corners in turn; an open band's
    // sides are its pieces and its corners the pins between them.
    std::vector<Side> sides;
    std::vector<Corner> corners;
};

// Nothing when a vertex is no pin.
std::optional<Properties> of(const BoardKind& kind, const std::vector<QPoint>& vertices);

// "Quadrat", "Dreieck (rechtwinklig, gleichschenklig)", "Sechseck
// (regelmäßig)", "Band, das sich selbst kreuzt"; in English "Square",
// "Triangle (right-angled, isosceles)", ...
QString name(const Properties& properties, TextLanguage german);
// A length as the learner reads it: "2", "√5", "2·√2", "(√6 − √2)/2", in
// the digits 0-9 (report writes them in the language's own).
QString lengthText(const BoardKind::Terms& doubled);
// An angle: "90°", "≈ 63,4°" (a decimal point in English, the digits and
// separator of the language in the others).
QString angleText(const Corner& corner, TextLanguage german);

// The lines "messen" adds about the shape: its name, its sides and its
// angles ("Form: Quadrat\nSeiten: 1; 1; 1; 1\nWinkel: 90°; 90°; 90°; 90°").
QString report(const Properties& properties, TextLanguage german);

} // namespace ShapeProperties
