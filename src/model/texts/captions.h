#pragma once

#include <QString>

#include <vector>

// One control whose caption the language appliers set.
struct CaptionRow {
    const char* control; // the control's name in the window definition
    QString german;
    QString english;
};

// The 23 controls the appliers caption, in the window definition's order.
// All other captions and every tooltip stay as the window defines them.
const std::vector<CaptionRow>& captionTable();
