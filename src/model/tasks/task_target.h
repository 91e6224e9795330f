// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/board/board_kind.h"
#include "model/tasks/own_task_file.h"
#include "model/texts/language.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What a teacher's own task asks and how a pupil's figure is judged against
// it: the area in the board's units or as a share of the whole board, and
// optionally the perimeter, the number of corners and that the band is
// closed. Everything is compared exactly, as whole numbers.
namespace TaskTarget {
using Target = OwnTaskFile::Target;
using Length = OwnTaskFile::Length;

// What the teacher types. An area: "4", "2,5" (or "2.5"), "3/8"; a length
// also sums of roots: "2 + 2·√2", "4√2", "3*sqrt(2)", "√6 − √2". Blanks do
// not matter. Nothing for text that is none of these, a value that is not
// above 0, or numbers beyond a million.
std::optional<ExactNumbers::Fraction> readAmount(const QString& text);
std::optional<Length> readLength(const QString& text);

// Why the teacher's entries cannot make a target; empty when they can. The
// area is taken in units, or as a share (at most the whole board) when
// `share` is set; an empty field is not asked.
struct Entries {
    QString area;
    bool share = false;
    QString perimeter;
    int corners = 0;
    bool closed = false;
};
struct Reading {
    std::optional<Target> target; // nothing: nothing is asked
    QString problem;              // in the language given; empty when read
};
Reading read(const Entries& entries, const BoardKind& kind, Language language);
// The entries that show a target again.
Entries entriesOf(const Target& target, Language language);

// What the pupil's figure is: its corners as the pins were recorded (a
// band's first pin twice, every pin pressed), whether it returns to its
// first pin, its exact area and perimeter on the board's pins.
struct Answer {
    int corners = 0; // corners where the band turns
    bool closed = false;
    std::optional<BoardKind::Area> area;
    double areaValue = 0;
    // Twice the perimeter (twice, so that the circle's half roots are whole).
    std::optional<BoardKind::Terms> doubledPerimeter;
    double perimeterValue = 0;
};
Answer answerOf(const std::vector<QPoint>& recorded, const BoardKind& kind);

// What differs between the answer and the target, one sentence each, in
// the language given ("Die Fläche ist 3, gesucht sind 4 Einheiten."); empty
// when the answer is right.
QStringList differences(const Target& target, const Answer& answer, const BoardKind& kind,
                        Language language);

} // namespace TaskTarget
