// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/texts/language.h"

#include <QString>

#include <vector>

// The menu bar's texts: the menus and their entries by the object names of
// the window's menus and actions, and the messages the entries show.
struct MenuTextRow {
    const char* name;
    const char* source; // the German text, translated in the context "Menus"
};

// Every menu and entry whose text depends on the language.
const std::vector<MenuTextRow>& menuTextTable();

// A row's text in the language.
QString menuText(const MenuTextRow& row, Language language);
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
    const char* source; // the title, an empty line, then the text; context "Manual"
};
const std::vector<ManualPage>& manualPages();
// The page's title and text in the language.
QString manualText(const ManualPage& page, Language language);
