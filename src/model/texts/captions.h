// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/texts/language.h"

#include <QString>

#include <vector>

// One control whose caption the language appliers set.
struct CaptionRow {
    const char* control; // the control's name in the window definition
    const char* source;  // the German caption, translated in the context "Captions"
};

// The 23 controls the appliers caption, in the window definition's order.
// All other captions and every tooltip stay as the window defines them.
const std::vector<CaptionRow>& captionTable();
// A row's caption in the language.
QString captionText(const CaptionRow& row, Language language);
