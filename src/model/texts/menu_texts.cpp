#include "model/texts/menu_texts.h"

const std::vector<MenuTextRow>& menuTextTable()
{
    static const std::vector<MenuTextRow> table{
        {"menuFile", QStringLiteral("&Datei"), QStringLiteral("&File")},
        {"actionOpenTask", QStringLiteral("Eigene Aufgabe &öffnen …"),
         QStringLiteral("&Open own task…")},
        {"actionSaveTask", QStringLiteral("Eigene Aufgabe &speichern …"),
         QStringLiteral("&Save own task…")},
        {"actionExportPng", QStringLiteral("Brett als &PNG-Bild exportieren …"),
         QStringLiteral("&Export board as PNG picture…")},
        {"actionPrint", QStringLiteral("Protokollbogen &drucken …"),
         QStringLiteral("&Print protocol sheet…")},
        {"actionSavePdf", QStringLiteral("Protokollbogen als PD&F speichern …"),
         QStringLiteral("Save protocol sheet as PD&F…")},
        {"actionQuit", QStringLiteral("&Beenden"), QStringLiteral("&Quit")},
        {"menuEdit", QStringLiteral("&Bearbeiten"), QStringLiteral("&Edit")},
        {"actionUndo", QStringLiteral("&Rückgängig"), QStringLiteral("&Undo")},
        {"actionRedo", QStringLiteral("&Wiederholen"), QStringLiteral("&Redo")},
        {"actionEditBands", QStringLiteral("Bänder &bearbeiten"), QStringLiteral("&Edit bands")},
        {"actionFillBand", QStringLiteral("Band &füllen"), QStringLiteral("&Fill band")},
        {"actionRemoveBand", QStringLiteral("Band &entfernen"), QStringLiteral("Re&move band")},
        {"menuBand", QStringLiteral("Ganzes Ba&nd"), QStringLiteral("Whole ba&nd")},
        {"actionCopyBand", QStringLiteral("Band &kopieren"), QStringLiteral("&Copy band")},
        {"actionPasteBand", QStringLiteral("Band &einfügen"), QStringLiteral("&Paste band")},
        {"actionDuplicateBand", QStringLiteral("Band &verdoppeln"),
         QStringLiteral("&Duplicate band")},
        {"actionTurnAnticlockwise", QStringLiteral("&Drehen gegen den Uhrzeigersinn"),
         QStringLiteral("Turn &anticlockwise")},
        {"actionTurnClockwise", QStringLiteral("Drehen im &Uhrzeigersinn"),
         QStringLiteral("Turn &clockwise")},
        {"actionMirrorVertical", QStringLiteral("&Spiegeln an der senkrechten Linie"),
         QStringLiteral("&Mirror at the vertical line")},
        {"actionMirrorHorizontal", QStringLiteral("Spiegeln an der &waagerechten Linie"),
         QStringLiteral("Mirror at the &horizontal line")},
        {"actionMirrorRising", QStringLiteral("Spiegeln an der s&teigenden Schräge"),
         QStringLiteral("Mirror at the &rising diagonal")},
        {"actionMirrorFalling", QStringLiteral("Spiegeln an der &fallenden Schräge"),
         QStringLiteral("Mirror at the &falling diagonal")},
        {"actionMoveBandLeft", QStringLiteral("Nach &links schieben"),
         QStringLiteral("Move &left")},
        {"actionMoveBandRight", QStringLiteral("Nach &rechts schieben"),
         QStringLiteral("Move r&ight")},
        {"actionMoveBandUp", QStringLiteral("Nach &oben schieben"), QStringLiteral("Move &up")},
        {"actionMoveBandDown", QStringLiteral("Nach &unten schieben"),
         QStringLiteral("Move do&wn")},
        {"actionPivotHere", QStringLiteral("Dreh&punkt hier"), QStringLiteral("Pi&vot here")},
        {"actionCompareBand", QStringLiteral("Mit Band ver&gleichen"),
         QStringLiteral("C&ompare with band")},
        {"menuMeasure", QStringLiteral("&Messen"), QStringLiteral("&Measure")},
        {"actionArea", QStringLiteral("&Fläche (wie groß?)"), QStringLiteral("&Area")},
        {"actionBandMeasure", QStringLiteral("&Umfang und Fläche des Bandes"),
         QStringLiteral("&Perimeter and area of the band")},
        {"menuView", QStringLiteral("&Ansicht"), QStringLiteral("&View")},
        {"actionGuideLines", QStringLiteral("&Hilfslinien"), QStringLiteral("&Guide lines")},
        {"actionHalfDiagonals", QStringLiteral("Halbe &Diagonalen (1/2)"),
         QStringLiteral("Half &diagonals (1/2)")},
        {"menuScale", QStringLiteral("&Fenstergröße"), QStringLiteral("Window &size")},
        {"actionFullScreen", QStringLiteral("&Vollbild"), QStringLiteral("&Full screen")},
        {"actionResultsPanel", QStringLiteral("&Ergebnisse groß neben dem Brett"),
         QStringLiteral("&Results large beside the board")},
        {"menuBoard", QStringLiteral("&Brett"), QStringLiteral("&Board")},
        {"menuHelp", QStringLiteral("&Hilfe"), QStringLiteral("&Help")},
        {"actionHint", QStringLiteral("Hin&weis"), QStringLiteral("&Hint")},
        {"actionManual", QStringLiteral("&Anleitung"), QStringLiteral("&Manual")},
        {"actionAbout", QStringLiteral("Ü&ber Pinnwerk"), QStringLiteral("&About Pinnwerk")},
        // The messages of the entries.
        {"exportName", QStringLiteral("Pinnwerk.png"), QStringLiteral("Pinnwerk.png")},
        {"exportFailed", QStringLiteral("Das Bild „%1“ kann nicht gespeichert werden: %2."),
         QStringLiteral("The picture “%1” cannot be saved: %2.")},
        {"scaleNow", QStringLiteral("%1 %"), QStringLiteral("%1%")},
        // Undo and redo with the name of the step they undo or redo, and the
        // names of the steps the board's tools make.
        {"undoNamed", QStringLiteral("&Rückgängig: %1"), QStringLiteral("&Undo: %1")},
        {"redoNamed", QStringLiteral("&Wiederholen: %1"), QStringLiteral("&Redo: %1")},
        {"stepDrawBand", QStringLiteral("Band zeichnen"), QStringLiteral("Draw band")},
        {"stepMoveCorner", QStringLiteral("Ecke verschieben"), QStringLiteral("Move corner")},
        {"stepFillBand", QStringLiteral("Band füllen"), QStringLiteral("Fill band")},
        {"stepRemoveBand", QStringLiteral("Band entfernen"), QStringLiteral("Remove band")},
        {"stepMoveBand", QStringLiteral("Band verschieben"), QStringLiteral("Move band")},
        {"stepTurnBand", QStringLiteral("Band drehen"), QStringLiteral("Turn band")},
        {"stepMirrorBand", QStringLiteral("Band spiegeln"), QStringLiteral("Mirror band")},
        {"stepCopyBand", QStringLiteral("Band verdoppeln"), QStringLiteral("Duplicate band")},
        {"stepPasteBand", QStringLiteral("Band einfügen"), QStringLiteral("Paste band")},
        {"about",
         QStringLiteral("Pinnwerk %1\n\nVelkorund digitales Pinnwerk: ein Nagelbrett für "
                        "Geometrie und Brüche.\n\nLizenz: GNU General Public License, Version 3 "
                        "oder später (GPL-3.0-or-later).\n\nQt-Version: %2"),
         QStringLiteral("Pinnwerk %1\n\nVelkorund digital pin board: a geoboard for geometry "
                        "and fractions.\n\nLicence: GNU General Public License, version 3 or "
                        "later (GPL-3.0-or-later).\n\nQt version: %2")},
        {"manualTitle", QStringLiteral("Pinnwerk – Anleitung"),
         QStringLiteral("Pinnwerk – Manual")},
        {"manualBack", QStringLiteral("< &Zurück"), QStringLiteral("< &Back")},
        {"manualNext", QStringLiteral("&Weiter >"), QStringLiteral("&Next >")},
        {"manualClose", QStringLiteral("&Schließen"), QStringLiteral("&Close")},
        {"manualPage", QStringLiteral("Seite %1 von %2"), QStringLiteral("Page %1 of %2")},
    };
    return table;
}

QString menuText(const char* name, Language language)
{
    for (const MenuTextRow& row : menuTextTable())
        if (qstrcmp(row.name, name) == 0)
            return language == Language::German ? row.german : row.english;
    return QString::fromLatin1(name);
}

const std::vector<ManualPage>& manualPages()
{
    using Picture = ManualPage::Picture;
    static const std::vector<ManualPage> pages{
        {Picture::Drawing,
         QStringLiteral(
             "Bänder spannen\n\nDrücke nacheinander auf die Nägel: Jeder Druck zieht eine Linie "
             "vom vorigen Nagel in der Farbe und Strichstärke des Gummibands. Mit „Trimmen“ "
             "springt jeder Druck auf den nächsten Nagel; mit „freie Linie“ geht die Linie genau "
             "dorthin, wo du drückst. Eine neue Farbe beginnt ein neues Band."),
         QStringLiteral(
             "Stretching bands\n\nPress on the pins one after another: every press draws a line "
             "from the previous pin in the colour and stroke width of the rubber band. With "
             "“trimmed” each press snaps to the nearest pin; with “free line” the line goes "
             "exactly where you press. A new colour begins a new band.")},
        {Picture::Stretching,
         QStringLiteral(
             "Ziehen\n\nDrücke auf den letzten Nagel eines Bandes und ziehe: Die Linie folgt dem "
             "Zeiger. Lass über einem anderen Nagel los, dann wird er der nächste Punkt des "
             "Bandes. Mit dem Finger auf einem Touchscreen geht es genauso."),
         QStringLiteral(
             "Dragging\n\nPress on the last pin of a band and drag: the line follows the "
             "pointer. Let go over another pin and it becomes the band's next point. With one "
             "finger on a touch screen it works the same way.")},
        {Picture::Measuring,
         QStringLiteral(
             "Messen\n\n„wie groß?“ misst die Fläche der gespannten Bänder in Einheitsquadraten; "
             "das ganze Brett hat 16. „Messen → Umfang und Fläche des Bandes“ nennt für ein "
             "gewähltes Band die Fläche als Bruch des Brettes, etwa „4 von 16 = 1/4“, und den "
             "Umfang."),
         QStringLiteral(
             "Measuring\n\n“area” measures the area of the bands in unit squares; the whole "
             "board has 16. “Measure → Perimeter and area of the band” gives, for a picked "
             "band, its area as a fraction of the board, such as “4 of 16 = 1/4”, and its "
             "perimeter.")},
        {Picture::Tasks,
         QStringLiteral(
             "Aufgaben\n\n„Aufgabe 1“ bis „Aufgabe 3“ zeichnen eine gelbe Figur und schreiben "
             "die Aufgabe in das Textfeld. Spanne deine Lösung und drücke „stimmt es?“. "
             "„Hinweis“ (F1) erklärt, wie es geht; „Spiel“ zeigt das Haus vom Nikolaus."),
         QStringLiteral(
             "Tasks\n\n“task 1” to “task 3” draw a yellow figure and write the task into the "
             "text box. Stretch your answer and press “check it!”. “hint” (F1) explains how; "
             "“little game” shows the house to be drawn in one stroke.")},
        {Picture::EditingBands,
         QStringLiteral(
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
             "du danach antippst oder mit der Leertaste wählst; Esc bricht ab."),
         QStringLiteral(
             "Editing bands\n\nTick “edit bands” and tap a band: it is picked and its corners "
             "are marked. Drag a corner to another pin, fill the band (“fill”) or remove it "
             "(“remove”, Del).\n\nDrag the whole band by its line, or move it with Ctrl and "
             "the arrow keys. “Edit → Whole band” turns it (Ctrl+R, Ctrl+Shift+R; around the pin "
             "tapped with Shift, or else its middle), mirrors it "
             "(Ctrl+M, Ctrl+Shift+M; the mirror line is shown), duplicates it (Ctrl+D) or copies "
             "and pastes it (Ctrl+C, Ctrl+V). Right angles are marked with a small square, equal "
             "sides with ticks; “measure” names the shape, its sides, angles and pins. Ctrl and a "
             "tap on a second band tell whether the two are congruent or similar. Without Shift "
             "and Ctrl: “Pivot here” (Ctrl+Shift+P) takes the pin under the keyboard's ring, or "
             "the pin you tap next; “Compare with band” (Ctrl+K) takes the band you tap next or "
             "choose with Space; Esc cancels.")},
        {Picture::Undo,
         QStringLiteral(
             "Rückgängig\n\nStrg+Z nimmt Schritt für Schritt zurück, was auf dem Brett "
             "geschehen ist, Strg+Umschalt+Z oder Strg+Y stellt es wieder her. „1 X "
             "rückgängig“ geht wie bisher einen Schritt zurück und wieder vor. „löschen“ leert "
             "das Brett, „löschen rückgängig“ holt es zurück. Pinnwerk merkt sich die letzten "
             "2000 Schritte (weniger nach vielen geöffneten Bildern), ältere vergisst es."),
         QStringLiteral(
             "Undo\n\nCtrl+Z takes back step by step what happened on the board, Ctrl+Shift+Z "
             "or Ctrl+Y brings it back. “back” goes one step back and forth as before. "
             "“delete” clears the board, “undelete” brings it back. Pinnwerk keeps the last "
             "2,000 steps (fewer after many opened pictures) and forgets older ones.")},
        {Picture::OwnTasks,
         QStringLiteral(
             "Eigene Aufgaben\n\nZeichne eine Aufgabe, schreibe ihren Text in das Textfeld und "
             "drücke „Aufgabentext aufs Bild schreiben“. „Datei → Eigene Aufgabe speichern“ "
             "legt das Bild als Datei ab, „öffnen“ holt es wieder auf das Brett."),
         QStringLiteral(
             "Own tasks\n\nDraw a task, type its text into the text box and press “add text to "
             "self-created task”. “File → Save own task” keeps the picture as a file, “open” "
             "brings it back onto the board.")},
        {Picture::Printing,
         QStringLiteral(
             "Drucken\n\nDer Protokollbogen hat 24 leere Bretter für deine Lösungen. "
             "„Druck des Protokollbogens“ druckt ihn sofort, „Datei → Protokollbogen drucken“ "
             "(Strg+P) erst nach der Wahl des Druckers. Er lässt sich auch als PDF-Datei "
             "speichern."),
         QStringLiteral(
             "Printing\n\nThe protocol sheet has 24 empty boards for your solutions. “print "
             "protocol” prints it at once, “File → Print protocol sheet” (Ctrl+P) after you "
             "have chosen the printer. It can also be saved as a PDF file.")},
    };
    return pages;
}
