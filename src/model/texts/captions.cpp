#include "model/texts/captions.h"

const std::vector<CaptionRow>& captionTable()
{
    static const std::vector<CaptionRow> table{
        {"Button1", QStringLiteral("grünes Gummiband"), QStringLiteral("green rubber band")},
        {"Button2", QStringLiteral("rotes Gummiband"), QStringLiteral("red rubber band")},
        {"Button4", QStringLiteral("blaues Gummiband"), QStringLiteral("blue rubber band")},
        {"Button8", QStringLiteral("gelbes Gummiband"), QStringLiteral("yellow rubber band")},
        {"Button10", QStringLiteral("eigene Farbe"), QStringLiteral("choose color")},
        {"Button16", QStringLiteral("1 X rückgängig"), QStringLiteral("back")},
        // Small initials in German, unlike the window definition.
        {"Button3", QStringLiteral("löschen"), QStringLiteral("delete")},
        {"Button12", QStringLiteral("löschen rückgängig"), QStringLiteral("undelete")},
        {"RadioButton3", QStringLiteral("Trimmen"), QStringLiteral("trimmed")},
        {"RadioButton4", QStringLiteral("freie Linie"), QStringLiteral("free line")},
        {"Button6", QStringLiteral("Aufgabe 1"), QStringLiteral("task 1")},
        {"Button7", QStringLiteral("Aufgabe 2"), QStringLiteral("task 2")},
        {"Button9", QStringLiteral("Aufgabe 3"), QStringLiteral("task 3")},
        {"Button17", QStringLiteral("Spiel"), QStringLiteral("little game")},
        {"Button26", QStringLiteral("Hinweis"), QStringLiteral("hint")},
        {"Button29", QStringLiteral("stimmt es?"), QStringLiteral("check it!")},
        {"Button25", QStringLiteral("wie groß?"), QStringLiteral("area")},
        {"Button14", QStringLiteral("Gitterlinien einblenden"), QStringLiteral("show grid")},
        {"Button23", QStringLiteral("Hilfslinien"), QStringLiteral("ledger lines")},
        {"Button11", QStringLiteral("Druck des Protokollbogens"), QStringLiteral("print protocol")},
        {"Button5", QStringLiteral("Ende"), QStringLiteral("End")},
        {"Button20", QStringLiteral("Aufgabentext aufs Bild schreiben"),
         QStringLiteral("add text to self-created task")},
        {"Button18", QStringLiteral("eigene Aufgaben"), QStringLiteral("own tasks")},
    };
    return table;
}
