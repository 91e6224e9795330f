// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/texts/menu_texts.h"

#include "model/texts/catalogue.h"

// Holds the German source texts of the menus, their messages and the built-in manual, and turns
// them into another language on request. Both tables are built once and handed out as const
// references; they store only source text, never a translation. The lookup by name searches the
// menu table and passes the row it finds to the overload that takes a row, which asks the
// catalogue of the wanted language under the context "Menus". Manual pages take the same path
// under the context "Manual". The language is a parameter of every call, so nothing here has to be
// reset when the user switches.
const std::vector<MenuTextRow>& menuTextTable()
{
    // QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for Qt's translation tools,
    // so the German text is itself the lookup key: rewording it here means rewording it in the
    // catalogues too. An & marks the access key of an entry, and the letters should differ within
    // one menu: "PD&F" takes F because "&drucken" has D and "&PNG" has P. Texts with %1 or %2 are
    // stored unfilled, and a translation has to keep the same placeholders. Names must be unique,
    // since the search by name stops at the first match.
    static const std::vector<MenuTextRow> table{
        {"menuFile", QT_TRANSLATE_NOOP("Menus", "&Datei")},
        {"actionOpenTask", QT_TRANSLATE_NOOP("Menus", "Eigene Aufgabe &öffnen …")},
        {"actionSaveTask", QT_TRANSLATE_NOOP("Menus", "Eigene Aufgabe &speichern …")},
        {"actionExportPng", QT_TRANSLATE_NOOP("Menus", "Brett als &PNG-Bild exportieren …")},
        {"actionPrint", QT_TRANSLATE_NOOP("Menus", "Protokollbogen &drucken …")},
        {"actionSavePdf", QT_TRANSLATE_NOOP("Menus", "Protokollbogen als PD&F speichern …")},
        {"actionQuit", QT_TRANSLATE_NOOP("Menus", "&Beenden")},
        {"menuEdit", QT_TRANSLATE_NOOP("Menus", "&Bearbeiten")},
        {"actionUndo", QT_TRANSLATE_NOOP("Menus", "&Rückgängig")},
        {"actionRedo", QT_TRANSLATE_NOOP("Menus", "&Wiederholen")},
        {"actionEditBands", QT_TRANSLATE_NOOP("Menus", "Bänder &bearbeiten")},
        {"actionFillBand", QT_TRANSLATE_NOOP("Menus", "Band &füllen")},
        {"actionRemoveBand", QT_TRANSLATE_NOOP("Menus", "Band &entfernen")},
        {"menuBand", QT_TRANSLATE_NOOP("Menus", "Ganzes Ba&nd")},
        {"actionCopyBand", QT_TRANSLATE_NOOP("Menus", "Band &kopieren")},
        {"actionPasteBand", QT_TRANSLATE_NOOP("Menus", "Band &einfügen")},
        {"actionDuplicateBand", QT_TRANSLATE_NOOP("Menus", "Band &verdoppeln")},
        {"actionTurnAnticlockwise", QT_TRANSLATE_NOOP("Menus", "&Drehen gegen den Uhrzeigersinn")},
        {"actionTurnClockwise", QT_TRANSLATE_NOOP("Menus", "Drehen im &Uhrzeigersinn")},
        {"actionMirrorVertical", QT_TRANSLATE_NOOP("Menus", "&Spiegeln an der senkrechten Linie")},
        {"actionMirrorHorizontal",
         QT_TRANSLATE_NOOP("Menus", "Spiegeln an der &waagerechten Linie")},
        {"actionMirrorRising", QT_TRANSLATE_NOOP("Menus", "Spiegeln an der s&teigenden Schräge")},
        {"actionMirrorFalling", QT_TRANSLATE_NOOP("Menus", "Spiegeln an der &fallenden Schräge")},
        {"actionMoveBandLeft", QT_TRANSLATE_NOOP("Menus", "Nach &links schieben")},
        {"actionMoveBandRight", QT_TRANSLATE_NOOP("Menus", "Nach &rechts schieben")},
        {"actionMoveBandUp", QT_TRANSLATE_NOOP("Menus", "Nach &oben schieben")},
        {"actionMoveBandDown", QT_TRANSLATE_NOOP("Menus", "Nach &unten schieben")},
        {"actionPivotHere", QT_TRANSLATE_NOOP("Menus", "Dreh&punkt hier")},
        {"actionCompareBand", QT_TRANSLATE_NOOP("Menus", "Mit Band ver&gleichen")},
        {"menuMeasure", QT_TRANSLATE_NOOP("Menus", "&Messen")},
        {"actionArea", QT_TRANSLATE_NOOP("Menus", "&Fläche (wie groß?)")},
        {"actionBandMeasure", QT_TRANSLATE_NOOP("Menus", "&Umfang und Fläche des Bandes")},
        {"menuView", QT_TRANSLATE_NOOP("Menus", "&Ansicht")},
        {"actionGuideLines", QT_TRANSLATE_NOOP("Menus", "&Hilfslinien")},
        {"actionHalfDiagonals", QT_TRANSLATE_NOOP("Menus", "Halbe &Diagonalen (1/2)")},
        {"menuScale", QT_TRANSLATE_NOOP("Menus", "&Fenstergröße")},
        {"actionFullScreen", QT_TRANSLATE_NOOP("Menus", "&Vollbild")},
        {"actionResultsPanel", QT_TRANSLATE_NOOP("Menus", "&Ergebnisse groß neben dem Brett")},
        {"menuBoard", QT_TRANSLATE_NOOP("Menus", "&Brett")},
        // The same in German and English, so that either finds it.
        {"menuLanguage", QT_TRANSLATE_NOOP("Menus", "&Sprache / Language")},
        {"menuHelp", QT_TRANSLATE_NOOP("Menus", "&Hilfe")},
        {"actionHint", QT_TRANSLATE_NOOP("Menus", "Hin&weis")},
        {"actionManual", QT_TRANSLATE_NOOP("Menus", "&Anleitung")},
        {"actionAbout", QT_TRANSLATE_NOOP("Menus", "Ü&ber Pinnwerk")},
        // The messages of the entries.
        {"exportName", QT_TRANSLATE_NOOP("Menus", "Pinnwerk.png")},
        {"exportFailed",
         QT_TRANSLATE_NOOP("Menus", "Das Bild „%1“ kann nicht gespeichert werden: %2.")},
        {"scaleNow", QT_TRANSLATE_NOOP("Menus", "%1 %")},
        // Undo and redo with the name of the step they undo or redo, and the
        // names of the steps the board's tools make.
        {"undoNamed", QT_TRANSLATE_NOOP("Menus", "&Rückgängig: %1")},
        {"redoNamed", QT_TRANSLATE_NOOP("Menus", "&Wiederholen: %1")},
        {"stepDrawBand", QT_TRANSLATE_NOOP("Menus", "Band zeichnen")},
        {"stepMoveCorner", QT_TRANSLATE_NOOP("Menus", "Ecke verschieben")},
        {"stepFillBand", QT_TRANSLATE_NOOP("Menus", "Band füllen")},
        {"stepRemoveBand", QT_TRANSLATE_NOOP("Menus", "Band entfernen")},
        {"stepMoveBand", QT_TRANSLATE_NOOP("Menus", "Band verschieben")},
        {"stepTurnBand", QT_TRANSLATE_NOOP("Menus", "Band drehen")},
        {"stepMirrorBand", QT_TRANSLATE_NOOP("Menus", "Band spiegeln")},
        {"stepCopyBand", QT_TRANSLATE_NOOP("Menus", "Band verdoppeln")},
        {"stepPasteBand", QT_TRANSLATE_NOOP("Menus", "Band einfügen")},
        {"about",
         QT_TRANSLATE_NOOP("Menus",
                           "Pinnwerk %1\n\nVelkorund digitales Pinnwerk: ein Nagelbrett für "
                           "Geometrie und Brüche.\n\nLizenz: GNU General Public License, Version 3 "
                           "oder später (GPL-3.0-or-later).\n\nQt-Version: %2")},
        {"manualTitle", QT_TRANSLATE_NOOP("Menus", "Pinnwerk – Anleitung")},
        {"manualBack", QT_TRANSLATE_NOOP("Menus", "< &Zurück")},
        {"manualNext", QT_TRANSLATE_NOOP("Menus", "&Weiter >")},
        {"manualClose", QT_TRANSLATE_NOOP("Menus", "&Schließen")},
        {"manualPage", QT_TRANSLATE_NOOP("Menus", "Seite %1 von %2")},
    };
    // The table lives until the program ends, so callers may keep references to its rows.
    return table;
}

// For callers that already hold a row, such as a loop over the whole table: it needs no search and
// does not look at the row's name.
QString menuText(const MenuTextRow& row, Language language)
{
    // The context must be the one the table's literals are marked with, or the lookup asks for a
    // text under the wrong heading. Placeholders are not filled here; that is left to the caller.
    return textsIn(language).translate("Menus", row.source);
}

// Searches the table from the top and leaves the translating to the overload above. For
// "manualPage" it finds the row with "Seite %1 von %2" and returns that text in the language, with
// the two numbers still to be put in by the caller.
QString menuText(const char* name, Language language)
{
    // qstrcmp compares the characters, not the pointers, so a literal from another source file
    // matches as well; upper and lower case count. It also accepts null, which equals no row's
    // name.
    for (const MenuTextRow& row : menuTextTable())
        if (qstrcmp(row.name, name) == 0)
            return menuText(row, language);
    // A misspelt name shows up as itself in the window instead of as an empty entry. The table's
    // names are plain ASCII, so Latin-1 loses nothing; a null name ends here as a null string.
    return QString::fromLatin1(name);
}

// The manual's counterpart to menuText. Only the page's text is used; its picture plays no part in
// the translation.
QString manualText(const ManualPage& page, Language language)
{
    // Title and body are one entry in the catalogue, so a translation must carry over the empty
    // line between them as well.
    return textsIn(language).translate("Manual", page.source);
}

// The order of the vector is the reading order: index 0 is "Bänder spannen", index 2 is "Messen".
// Each page names its own picture, so pages can be moved without touching the enum.
const std::vector<ManualPage>& manualPages()
{
    using Picture = ManualPage::Picture;
    // The first empty line ends the title; later ones belong to the body, as on the page "Bänder
    // bearbeiten", which has a second one before "Das ganze Band". The pages quote menu entries
    // without their &, for example „Drehpunkt hier“ for "Dreh&punkt hier", and they spell out
    // shortcuts and figures such as the 2000 steps. None of this is linked to the code it
    // describes, so a change there has to be repeated here by hand. Adjacent literals are joined
    // without a separator, hence the space before most closing quotes.
    static const std::vector<ManualPage> pages{
        {Picture::Drawing,
         QT_TRANSLATE_NOOP(
             "Manual",
             "Bänder spannen\n\nDrücke nacheinander auf die Nägel: Jeder Druck zieht eine Linie "
             "vom vorigen Nagel in der Farbe und Strichstärke des Gummibands. Mit „Trimmen“ "
             "springt jeder Druck auf den nächsten Nagel; mit „freie Linie“ geht die Linie genau "
             "dorthin, wo du drückst. Eine neue Farbe beginnt ein neues Band.")},
        {Picture::Stretching,
         QT_TRANSLATE_NOOP(
             "Manual",
             "Ziehen\n\nDrücke auf den letzten Nagel eines Bandes und ziehe: Die Linie folgt dem "
             "Zeiger. Lass über einem anderen Nagel los, dann wird er der nächste Punkt des "
             "Bandes. Mit dem Finger auf einem Touchscreen geht es genauso.")},
        {Picture::Measuring,
         QT_TRANSLATE_NOOP(
             "Manual",
             "Messen\n\n„wie groß?“ misst die Fläche der gespannten Bänder in Einheitsquadraten; "
             "das ganze Brett hat 16. „Messen → Umfang und Fläche des Bandes“ nennt für ein "
             "gewähltes Band die Fläche als Bruch des Brettes, etwa „4 von 16 = 1/4“, und den "
             "Umfang.")},
        {Picture::Tasks,
         QT_TRANSLATE_NOOP(
             "Manual",
             "Aufgaben\n\n„Aufgabe 1“ bis „Aufgabe 3“ zeichnen eine gelbe Figur und schreiben "
             "die Aufgabe in das Textfeld. Spanne deine Lösung und drücke „stimmt es?“. "
             "„Hinweis“ (F1) erklärt, wie es geht; „Spiel“ zeigt das Haus vom Nikolaus.")},
        {Picture::EditingBands,
         QT_TRANSLATE_NOOP(
             "Manual",
             "Bänder bearbeiten\n\nKreuze „Bänder bearbeiten“ an und tippe auf ein Band: Es ist "
             "gewählt und seine Ecken sind markiert. Ziehe eine Ecke auf einen anderen Nagel, "
             "fülle das Band („füllen“) oder entferne es („entfernen“, Entf).\n\nDas ganze "
             "Band ziehst du an seiner Linie oder schiebst es mit Strg und den Pfeiltasten. Unter "
             "„Bearbeiten → Ganzes Band“ drehst du es (Strg+R, Strg+Umschalt+R; um den Nagel, "
             "den du mit Umschalt antippst, sonst um seine Mitte), spiegelst es "
             "(Strg+M, Strg+Umschalt+M; die Spiegelachse wird gezeigt), verdoppelst es (Strg+D) "
             "oder kopierst es und fügst es ein (Strg+C, Strg+V). Rechte Winkel sind mit einem "
             "kleinen Quadrat markiert, gleich lange Seiten mit Strichen; „messen“ nennt die "
             "Form, ihre Seiten, Winkel und Nägel. Mit Strg tippst du ein zweites Band an und "
             "erfährst, ob die beiden deckungsgleich oder ähnlich sind. Ohne Umschalt und Strg: "
             "„Drehpunkt hier“ (Strg+Umschalt+P) nimmt den Nagel unter dem Ring der Tastatur "
             "oder den, den du danach antippst, „Mit Band vergleichen“ (Strg+K) das Band, das "
             "du danach antippst oder mit der Leertaste wählst; Esc bricht ab.")},
        {Picture::Undo,
         QT_TRANSLATE_NOOP(
             "Manual",
             "Rückgängig\n\nStrg+Z nimmt Schritt für Schritt zurück, was auf dem Brett "
             "geschehen ist, Strg+Umschalt+Z oder Strg+Y stellt es wieder her. „1 X "
             "rückgängig“ geht wie bisher einen Schritt zurück und wieder vor. „löschen“ leert "
             "das Brett, „löschen rückgängig“ holt es zurück. Pinnwerk merkt sich die letzten "
             "2000 Schritte (weniger nach vielen geöffneten Bildern), ältere vergisst es.")},
        {Picture::OwnTasks,
         QT_TRANSLATE_NOOP(
             "Manual",
             "Eigene Aufgaben\n\nZeichne eine Aufgabe, schreibe ihren Text in das Textfeld und "
             "drücke „Aufgabentext aufs Bild schreiben“. „Datei → Eigene Aufgabe speichern“ "
             "legt das Bild als Datei ab, „öffnen“ holt es wieder auf das Brett.")},
        {Picture::Printing,
         QT_TRANSLATE_NOOP(
             "Manual",
             "Drucken\n\nDer Protokollbogen hat 24 leere Bretter für deine Lösungen. "
             "„Druck des Protokollbogens“ druckt ihn sofort, „Datei → Protokollbogen drucken“ "
             "(Strg+P) erst nach der Wahl des Druckers. Er lässt sich auch als PDF-Datei "
             "speichern.")},
    };
    return pages;
}
