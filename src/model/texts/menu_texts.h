#pragma once

#include "model/texts/language.h"

#include <QString>

#include <vector>

// The menu bar's texts: the menus and their entries by the object names of
// the window's menus and actions, and the messages the entries show.
struct MenuTextRow {
    const char* name;
    QString german;
    QString english;
};

// Every menu and entry whose text depends on the language.
const std::vector<MenuTextRow>& menuTextTable();

// One text of the table above by its name; an unknown name gives the name.
QString menuText(const char* name, Language language);

// The pages of the manual built into the program, in their order.
struct ManualPage {
    enum class Picture {
        Drawing,
        Stretching,
        Measuring,
        Tasks,
        EditingBands,
        Undo,
        OwnTasks,
        Printing
    };
    Picture picture;
    QString german;  // the title, an empty line, then the text
    QString english; // the same
};
const std::vector<ManualPage>& manualPages();
