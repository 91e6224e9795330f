// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The captions the language switch must give the 23 controls, written out
// here rather than read from the program's own table, so that a changed word
// there fails the tests.
struct ExpectedCaption {
    const char* control;
    const char* german;
    const char* english;
};

inline constexpr ExpectedCaption kExpectedCaptions[] = {
    {"Button1", "grünes Gummiband", "green rubber band"},
    {"Button2", "rotes Gummiband", "red rubber band"},
    {"Button4", "blaues Gummiband", "blue rubber band"},
    {"Button8", "gelbes Gummiband", "yellow rubber band"},
    {"Button10", "eigene Farbe", "choose color"},
    {"Button16", "1 X rückgängig", "back"},
    {"Button3", "löschen", "delete"},
    {"Button12", "löschen rückgängig", "undelete"},
    {"RadioButton3", "Trimmen", "trimmed"},
    {"RadioButton4", "freie Linie", "free line"},
    {"Button6", "Aufgabe 1", "task 1"},
    {"Button7", "Aufgabe 2", "task 2"},
    {"Button9", "Aufgabe 3", "task 3"},
    {"Button17", "Spiel", "little game"},
    {"Button26", "Hinweis", "hint"},
    {"Button29", "stimmt es?", "check it!"},
    {"Button25", "wie groß?", "area"},
    {"Button14", "Gitterlinien einblenden", "show grid"},
    {"Button23", "Hilfslinien", "ledger lines"},
    {"Button11", "Druck des Protokollbogens", "print protocol"},
    {"Button5", "Ende", "End"},
    {"Button20", "Aufgabentext aufs Bild schreiben", "add text to self-created task"},
    {"Button18", "eigene Aufgaben", "own tasks"},
};
