// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/texts/captions.h"

#include "model/texts/catalogue.h"

// Pairs control names with their German captions and turns such a pair into the caption of a
// chosen language. The table holds no translations: captionText() looks the German text up in the
// catalogue at each call, so one table serves all languages and nothing has to be rebuilt when the
// language changes.
const std::vector<CaptionRow>& captionTable()
{
    // Built on the first call and kept until the program ends, so the reference stays valid.
    // QT_TRANSLATE_NOOP only marks the literal for lupdate and leaves it German.
    static const std::vector<CaptionRow> table{
        {"Button1", QT_TRANSLATE_NOOP("Captions", "grünes Gummiband")},
        {"Button2", QT_TRANSLATE_NOOP("Captions", "rotes Gummiband")},
        {"Button4", QT_TRANSLATE_NOOP("Captions", "blaues Gummiband")},
        {"Button8", QT_TRANSLATE_NOOP("Captions", "gelbes Gummiband")},
        {"Button10", QT_TRANSLATE_NOOP("Captions", "eigene Farbe")},
        {"Button16", QT_TRANSLATE_NOOP("Captions", "1 X rückgängig")},
        // Small initials in German, unlike the window definition.
        {"Button3", QT_TRANSLATE_NOOP("Captions", "löschen")},
        {"Button12", QT_TRANSLATE_NOOP("Captions", "löschen rückgängig")},
        {"RadioButton3", QT_TRANSLATE_NOOP("Captions", "Trimmen")},
        {"RadioButton4", QT_TRANSLATE_NOOP("Captions", "freie Linie")},
        {"Button6", QT_TRANSLATE_NOOP("Captions", "Aufgabe 1")},
        {"Button7", QT_TRANSLATE_NOOP("Captions", "Aufgabe 2")},
        {"Button9", QT_TRANSLATE_NOOP("Captions", "Aufgabe 3")},
        {"Button17", QT_TRANSLATE_NOOP("Captions", "Spiel")},
        {"Button26", QT_TRANSLATE_NOOP("Captions", "Hinweis")},
        {"Button29", QT_TRANSLATE_NOOP("Captions", "stimmt es?")},
        {"Button25", QT_TRANSLATE_NOOP("Captions", "wie groß?")},
        {"Button14", QT_TRANSLATE_NOOP("Captions", "Gitterlinien einblenden")},
        {"Button23", QT_TRANSLATE_NOOP("Captions", "Hilfslinien")},
        {"Button11", QT_TRANSLATE_NOOP("Captions", "Druck des Protokollbogens")},
        {"Button5", QT_TRANSLATE_NOOP("Captions", "Ende")},
        {"Button20", QT_TRANSLATE_NOOP("Captions", "Aufgabentext aufs Bild schreiben")},
        {"Button18", QT_TRANSLATE_NOOP("Captions", "eigene Aufgaben")},
    };
    return table;
}

QString captionText(const CaptionRow& row, Language language)
{
    // The context must be the one the table's entries are marked with. The German caption is the
    // lookup key as well as the fallback, so a caption reworded only in the table appears in
    // German until the catalogues have the new wording too.
    return textsIn(language).translate("Captions", row.source);
}
