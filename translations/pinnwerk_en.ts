<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Bands</name>
    <message>
        <source>Bänder bearbeiten</source>
        <translation>edit bands</translation>
    </message>
    <message>
        <source>messen</source>
        <translation>measure</translation>
    </message>
    <message>
        <source>füllen</source>
        <translation>fill</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>remove</translation>
    </message>
    <message>
        <source>Nagel: Spalte %1, Reihe %2</source>
        <translation>Pin: column %1, row %2</translation>
    </message>
    <message>
        <source>Nagel %1 von %2</source>
        <translation>Pin %1 of %2</translation>
    </message>
    <message>
        <source>Nur ein geschlossenes Band kann gefüllt werden.</source>
        <translation>Only a closed band can be filled.</translation>
    </message>
</context>
<context>
    <name>Boards</name>
    <message>
        <source>%1 × %1 Nägel</source>
        <translation>%1 × %1 pins</translation>
    </message>
    <message>
        <source>Dreiecksgitter (Sechseck)</source>
        <translation>Triangle grid (hexagon)</translation>
    </message>
    <message>
        <source>Kreis (12 Nägel und Mitte)</source>
        <translation>Circle (12 pins and centre)</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>stimmt es?</source>
        <translation>check it!</translation>
    </message>
    <message>
        <source>grünes Gummiband</source>
        <translation>green rubber band</translation>
    </message>
    <message>
        <source>rotes Gummiband</source>
        <translation>red rubber band</translation>
    </message>
    <message>
        <source>blaues Gummiband</source>
        <translation>blue rubber band</translation>
    </message>
    <message>
        <source>gelbes Gummiband</source>
        <translation>yellow rubber band</translation>
    </message>
    <message>
        <source>eigene Farbe</source>
        <translation>choose color</translation>
    </message>
    <message>
        <source>1 X rückgängig</source>
        <translation>back</translation>
    </message>
    <message>
        <source>löschen</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>löschen rückgängig</source>
        <translation>undelete</translation>
    </message>
    <message>
        <source>Trimmen</source>
        <translation>trimmed</translation>
    </message>
    <message>
        <source>freie Linie</source>
        <translation>free line</translation>
    </message>
    <message>
        <source>Aufgabe 1</source>
        <translation>task 1</translation>
    </message>
    <message>
        <source>Aufgabe 2</source>
        <translation>task 2</translation>
    </message>
    <message>
        <source>Aufgabe 3</source>
        <translation>task 3</translation>
    </message>
    <message>
        <source>Spiel</source>
        <translation>little game</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>hint</translation>
    </message>
    <message>
        <source>wie groß?</source>
        <translation>area</translation>
    </message>
    <message>
        <source>Gitterlinien einblenden</source>
        <translation>show grid</translation>
    </message>
    <message>
        <source>Hilfslinien</source>
        <translation>ledger lines</translation>
    </message>
    <message>
        <source>Druck des Protokollbogens</source>
        <translation>print protocol</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Aufgabentext aufs Bild schreiben</source>
        <translation>add text to self-created task</translation>
    </message>
    <message>
        <source>eigene Aufgaben</source>
        <translation>own tasks</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>E/A-Fehler: der Ordner für eigene Aufgaben kann nicht angelegt werden (%1)</source>
        <translation>E/A-Fehler: der Ordner für eigene Aufgaben kann nicht angelegt werden (%1)</translation>
    </message>
    <message>
        <source>Es konnte kein Browser für „%1“ gestartet werden</source>
        <translation>Es konnte kein Browser für „%1“ gestartet werden</translation>
    </message>
    <message>
        <source>Kein Schnappschuss vorhanden</source>
        <translation>Kein Schnappschuss vorhanden</translation>
    </message>
    <message>
        <source>Bild &apos;%1&apos; fehlt im Programm</source>
        <translation>Bild &apos;%1&apos; fehlt im Programm</translation>
    </message>
    <message>
        <source>Bild &apos;%1&apos; kann nicht gelesen werden</source>
        <translation>Bild &apos;%1&apos; kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; kann nicht gespeichert werden: %2</source>
        <translation>Die Datei &apos;%1&apos; kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Dieses Füllmuster gibt es nicht</source>
        <translation>Dieses Füllmuster gibt es nicht</translation>
    </message>
    <message>
        <source>Füllen braucht ein 32-Bit-Bild</source>
        <translation>Füllen braucht ein 32-Bit-Bild</translation>
    </message>
    <message>
        <source>JPEG-Bild fehlt</source>
        <translation>JPEG-Bild fehlt</translation>
    </message>
    <message>
        <source>JPEG-Bild kann nicht gelesen werden: %1</source>
        <translation>JPEG-Bild kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Die Homepage-Adresse „%1“ wird nicht geöffnet: nur Adressen mit http:// oder https:// sind erlaubt</source>
        <translation>Die Homepage-Adresse „%1“ wird nicht geöffnet: nur Adressen mit http:// oder https:// sind erlaubt</translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden</source>
        <translation>Der Protokollbogen kann nicht gedruckt werden</translation>
    </message>
    <message>
        <source>Der Protokollbogen konnte nicht fertig gedruckt werden</source>
        <translation>Der Protokollbogen konnte nicht fertig gedruckt werden</translation>
    </message>
    <message>
        <source>Kann die Datei „%1“ nicht schreiben: %2</source>
        <translation>Kann die Datei „%1“ nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Bild kann nicht gespeichert werden: %1</source>
        <translation>Bild kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Das Ziel der Aufgabe ist ungültig</source>
        <translation>Das Ziel der Aufgabe ist ungültig</translation>
    </message>
    <message>
        <source>Konnte Daten für &apos;%1&apos; nicht holen</source>
        <translation>Konnte Daten für &apos;%1&apos; nicht holen</translation>
    </message>
    <message>
        <source>Ungültiger Datentyp für &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Konnte Daten für &apos;%1&apos; nicht setzen</source>
        <translation>Konnte Daten für &apos;%1&apos; nicht setzen</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Das ist ein Ordner, keine Datei</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>Das ist eine Pipe (FIFO), keine gewöhnliche Datei</source>
        <translation>it is a pipe (FIFO), not a regular file</translation>
    </message>
    <message>
        <source>Das ist ein Gerät, keine gewöhnliche Datei</source>
        <translation>it is a device, not a regular file</translation>
    </message>
    <message>
        <source>Das ist ein Socket, keine gewöhnliche Datei</source>
        <translation>it is a socket, not a regular file</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>Die symbolischen Verknüpfungen bilden eine Schleife</source>
        <translation>its symbolic links form a loop</translation>
    </message>
    <message>
        <source>Es ist kein Dateiname angegeben</source>
        <translation>no file name is given</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>Mach das Dreieck doppelt so groß!</source>
        <translation>Make the triangle twice as big!</translation>
    </message>
    <message>
        <source>Strg+Z  ↶     ↷  Strg+Y</source>
        <translation>Ctrl+Z  ↶     ↷  Ctrl+Y</translation>
    </message>
    <message>
        <source>Bänder spannen

Drücke nacheinander auf die Nägel: Jeder Druck zieht eine Linie vom vorigen Nagel in der Farbe und Strichstärke des Gummibands. Mit „Trimmen“ springt jeder Druck auf den nächsten Nagel; mit „freie Linie“ geht die Linie genau dorthin, wo du drückst. Eine neue Farbe beginnt ein neues Band.</source>
        <translation>Stretching bands

Press on the pins one after another: every press draws a line from the previous pin in the colour and stroke width of the rubber band. With “trimmed” each press snaps to the nearest pin; with “free line” the line goes exactly where you press. A new colour begins a new band.</translation>
    </message>
    <message>
        <source>Ziehen

Drücke auf den letzten Nagel eines Bandes und ziehe: Die Linie folgt dem Zeiger. Lass über einem anderen Nagel los, dann wird er der nächste Punkt des Bandes. Mit dem Finger auf einem Touchscreen geht es genauso.</source>
        <translation>Dragging

Press on the last pin of a band and drag: the line follows the pointer. Let go over another pin and it becomes the band&apos;s next point. With one finger on a touch screen it works the same way.</translation>
    </message>
    <message>
        <source>Messen

„wie groß?“ misst die Fläche der gespannten Bänder in Einheitsquadraten; das ganze Brett hat 16. „Messen → Umfang und Fläche des Bandes“ nennt für ein gewähltes Band die Fläche als Bruch des Brettes, etwa „4 von 16 = 1/4“, und den Umfang.</source>
        <translation>Measuring

“area” measures the area of the bands in unit squares; the whole board has 16. “Measure → Perimeter and area of the band” gives, for a picked band, its area as a fraction of the board, such as “4 of 16 = 1/4”, and its perimeter.</translation>
    </message>
    <message>
        <source>Aufgaben

„Aufgabe 1“ bis „Aufgabe 3“ zeichnen eine gelbe Figur und schreiben die Aufgabe in das Textfeld. Spanne deine Lösung und drücke „stimmt es?“. „Hinweis“ (F1) erklärt, wie es geht; „Spiel“ zeigt das Haus vom Nikolaus.</source>
        <translation>Tasks

“task 1” to “task 3” draw a yellow figure and write the task into the text box. Stretch your answer and press “check it!”. “hint” (F1) explains how; “little game” shows the house to be drawn in one stroke.</translation>
    </message>
    <message>
        <source>Eigene Aufgaben

Zeichne eine Aufgabe, schreibe ihren Text in das Textfeld und drücke „Aufgabentext aufs Bild schreiben“. „Datei → Eigene Aufgabe speichern“ legt das Bild als Datei ab, „öffnen“ holt es wieder auf das Brett.</source>
        <translation>Own tasks

Draw a task, type its text into the text box and press “add text to self-created task”. “File → Save own task” keeps the picture as a file, “open” brings it back onto the board.</translation>
    </message>
    <message>
        <source>Drucken

Der Protokollbogen hat 24 leere Bretter für deine Lösungen. „Druck des Protokollbogens“ druckt ihn sofort, „Datei → Protokollbogen drucken“ (Strg+P) erst nach der Wahl des Druckers. Er lässt sich auch als PDF-Datei speichern.</source>
        <translation>Printing

The protocol sheet has 24 empty boards for your solutions. “print protocol” prints it at once, “File → Print protocol sheet” (Ctrl+P) after you have chosen the printer. It can also be saved as a PDF file.</translation>
    </message>
    <message>
        <source>Rückgängig

Strg+Z nimmt Schritt für Schritt zurück, was auf dem Brett geschehen ist, Strg+Umschalt+Z oder Strg+Y stellt es wieder her. „1 X rückgängig“ geht wie bisher einen Schritt zurück und wieder vor. „löschen“ leert das Brett, „löschen rückgängig“ holt es zurück. Pinnwerk merkt sich die letzten 2000 Schritte (weniger nach vielen geöffneten Bildern), ältere vergisst es.</source>
        <translation>Undo

Ctrl+Z takes back step by step what happened on the board, Ctrl+Shift+Z or Ctrl+Y brings it back. “back” goes one step back and forth as before. “delete” clears the board, “undelete” brings it back. Pinnwerk keeps the last 2,000 steps (fewer after many opened pictures) and forgets older ones.</translation>
    </message>
    <message>
        <source>Bänder bearbeiten

Kreuze „Bänder bearbeiten“ an und tippe auf ein Band: Es ist gewählt und seine Ecken sind markiert. Ziehe eine Ecke auf einen anderen Nagel, fülle das Band („füllen“) oder entferne es („entfernen“, Entf).

Das ganze Band ziehst du an seiner Linie oder schiebst es mit Strg und den Pfeiltasten. Unter „Bearbeiten → Ganzes Band“ drehst du es (Strg+R, Strg+Umschalt+R; um den Nagel, den du mit Umschalt antippst, sonst um seine Mitte), spiegelst es (Strg+M, Strg+Umschalt+M; die Spiegelachse wird gezeigt), verdoppelst es (Strg+D) oder kopierst es und fügst es ein (Strg+C, Strg+V). Rechte Winkel sind mit einem kleinen Quadrat markiert, gleich lange Seiten mit Strichen; „messen“ nennt die Form, ihre Seiten, Winkel und Nägel. Mit Strg tippst du ein zweites Band an und erfährst, ob die beiden deckungsgleich oder ähnlich sind. Ohne Umschalt und Strg: „Drehpunkt hier“ (Strg+Umschalt+P) nimmt den Nagel unter dem Ring der Tastatur oder den, den du danach antippst, „Mit Band vergleichen“ (Strg+K) das Band, das du danach antippst oder mit der Leertaste wählst; Esc bricht ab.</source>
        <translation>Editing bands

Tick “edit bands” and tap a band: it is picked and its corners are marked. Drag a corner to another pin, fill the band (“fill”) or remove it (“remove”, Del).

Drag the whole band by its line, or move it with Ctrl and the arrow keys. “Edit → Whole band” turns it (Ctrl+R, Ctrl+Shift+R; around the pin tapped with Shift, or else its middle), mirrors it (Ctrl+M, Ctrl+Shift+M; the mirror line is shown), duplicates it (Ctrl+D) or copies and pastes it (Ctrl+C, Ctrl+V). Right angles are marked with a small square, equal sides with ticks; “measure” names the shape, its sides, angles and pins. Ctrl and a tap on a second band tell whether the two are congruent or similar. Without Shift and Ctrl: “Pivot here” (Ctrl+Shift+P) takes the pin under the keyboard&apos;s ring, or the pin you tap next; “Compare with band” (Ctrl+K) takes the band you tap next or choose with Space; Esc cancels.</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Keine aktive Fläche (mehr) vorhanden! There is no area!</source>
        <translation>Keine aktive Fläche (mehr) vorhanden! There is no area!</translation>
    </message>
    <message>
        <source>%1 Einheit/en von %2 möglichen.</source>
        <translation>%1 Einheit/en von %2 möglichen.</translation>
    </message>
    <message>
        <source> Einheit</source>
        <translation> unit</translation>
    </message>
    <message>
        <source> Einheiten</source>
        <translation> units</translation>
    </message>
    <message numerus="yes">
        <source>%n Einheit(en)</source>
        <translation>
            <numerusform>%n unit</numerusform>
            <numerusform>%n units</numerusform>
        </translation>
    </message>
    <message>
        <source>von</source>
        <translation>of</translation>
    </message>
    <message>
        <source>Länge: </source>
        <translation>Length: </translation>
    </message>
    <message>
        <source> – das Band ist nicht geschlossen.</source>
        <translation> – the band is not closed.</translation>
    </message>
    <message>
        <source>Fläche: </source>
        <translation>Area: </translation>
    </message>
    <message>
        <source>
Umfang: </source>
        <translation>
Perimeter: </translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Eigene Aufgabe &amp;öffnen …</source>
        <translation>&amp;Open own task…</translation>
    </message>
    <message>
        <source>Eigene Aufgabe &amp;speichern …</source>
        <translation>&amp;Save own task…</translation>
    </message>
    <message>
        <source>Brett als &amp;PNG-Bild exportieren …</source>
        <translation>&amp;Export board as PNG picture…</translation>
    </message>
    <message>
        <source>Protokollbogen &amp;drucken …</source>
        <translation>&amp;Print protocol sheet…</translation>
    </message>
    <message>
        <source>Protokollbogen als PD&amp;F speichern …</source>
        <translation>Save protocol sheet as PD&amp;F…</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Bänder &amp;bearbeiten</source>
        <translation>&amp;Edit bands</translation>
    </message>
    <message>
        <source>Band &amp;füllen</source>
        <translation>&amp;Fill band</translation>
    </message>
    <message>
        <source>Band &amp;entfernen</source>
        <translation>Re&amp;move band</translation>
    </message>
    <message>
        <source>&amp;Messen</source>
        <translation>&amp;Measure</translation>
    </message>
    <message>
        <source>&amp;Fläche (wie groß?)</source>
        <translation>&amp;Area</translation>
    </message>
    <message>
        <source>&amp;Umfang und Fläche des Bandes</source>
        <translation>&amp;Perimeter and area of the band</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Hilfslinien</source>
        <translation>&amp;Guide lines</translation>
    </message>
    <message>
        <source>Halbe &amp;Diagonalen (1/2)</source>
        <translation>Half &amp;diagonals (1/2)</translation>
    </message>
    <message>
        <source>&amp;Fenstergröße</source>
        <translation>Window &amp;size</translation>
    </message>
    <message>
        <source>&amp;Brett</source>
        <translation>&amp;Board</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Hin&amp;weis</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>&amp;Anleitung</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Ü&amp;ber Pinnwerk</source>
        <translation>&amp;About Pinnwerk</translation>
    </message>
    <message>
        <source>Pinnwerk.png</source>
        <translation>Pinnwerk.png</translation>
    </message>
    <message>
        <source>Das Bild „%1“ kann nicht gespeichert werden: %2.</source>
        <translation>The picture “%1” cannot be saved: %2.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>&amp;Rückgängig: %1</source>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <source>&amp;Wiederholen: %1</source>
        <translation>&amp;Redo: %1</translation>
    </message>
    <message>
        <source>Band zeichnen</source>
        <translation>Draw band</translation>
    </message>
    <message>
        <source>Ecke verschieben</source>
        <translation>Move corner</translation>
    </message>
    <message>
        <source>Band füllen</source>
        <translation>Fill band</translation>
    </message>
    <message>
        <source>Band entfernen</source>
        <translation>Remove band</translation>
    </message>
    <message>
        <source>Pinnwerk %1

Velkorund digitales Pinnwerk: ein Nagelbrett für Geometrie und Brüche.

Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later).

Qt-Version: %2</source>
        <translation>Pinnwerk %1

Velkorund digital pin board: a geoboard for geometry and fractions.

Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later).

Qt version: %2</translation>
    </message>
    <message>
        <source>Pinnwerk – Anleitung</source>
        <translation>Pinnwerk – Manual</translation>
    </message>
    <message>
        <source>&lt; &amp;Zurück</source>
        <translation>&lt; &amp;Back</translation>
    </message>
    <message>
        <source>&amp;Weiter &gt;</source>
        <translation>&amp;Next &gt;</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>&amp;Sprache / Language</source>
        <translation>&amp;Sprache / Language</translation>
    </message>
    <message>
        <source>Ganzes Ba&amp;nd</source>
        <translation>Whole ba&amp;nd</translation>
    </message>
    <message>
        <source>Band &amp;kopieren</source>
        <translation>&amp;Copy band</translation>
    </message>
    <message>
        <source>Band &amp;einfügen</source>
        <translation>&amp;Paste band</translation>
    </message>
    <message>
        <source>Band &amp;verdoppeln</source>
        <translation>&amp;Duplicate band</translation>
    </message>
    <message>
        <source>&amp;Drehen gegen den Uhrzeigersinn</source>
        <translation>Turn &amp;anticlockwise</translation>
    </message>
    <message>
        <source>Drehen im &amp;Uhrzeigersinn</source>
        <translation>Turn &amp;clockwise</translation>
    </message>
    <message>
        <source>&amp;Spiegeln an der senkrechten Linie</source>
        <translation>&amp;Mirror at the vertical line</translation>
    </message>
    <message>
        <source>Spiegeln an der &amp;waagerechten Linie</source>
        <translation>Mirror at the &amp;horizontal line</translation>
    </message>
    <message>
        <source>Spiegeln an der s&amp;teigenden Schräge</source>
        <translation>Mirror at the &amp;rising diagonal</translation>
    </message>
    <message>
        <source>Spiegeln an der &amp;fallenden Schräge</source>
        <translation>Mirror at the &amp;falling diagonal</translation>
    </message>
    <message>
        <source>Nach &amp;links schieben</source>
        <translation>Move &amp;left</translation>
    </message>
    <message>
        <source>Nach &amp;rechts schieben</source>
        <translation>Move r&amp;ight</translation>
    </message>
    <message>
        <source>Nach &amp;oben schieben</source>
        <translation>Move &amp;up</translation>
    </message>
    <message>
        <source>Nach &amp;unten schieben</source>
        <translation>Move do&amp;wn</translation>
    </message>
    <message>
        <source>Band verschieben</source>
        <translation>Move band</translation>
    </message>
    <message>
        <source>Band drehen</source>
        <translation>Turn band</translation>
    </message>
    <message>
        <source>Band spiegeln</source>
        <translation>Mirror band</translation>
    </message>
    <message>
        <source>Band verdoppeln</source>
        <translation>Duplicate band</translation>
    </message>
    <message>
        <source>Band einfügen</source>
        <translation>Paste band</translation>
    </message>
    <message>
        <source>Dreh&amp;punkt hier</source>
        <translation>Pi&amp;vot here</translation>
    </message>
    <message>
        <source>Mit Band ver&amp;gleichen</source>
        <translation>C&amp;ompare with band</translation>
    </message>
    <message>
        <source>&amp;Vollbild</source>
        <translation>&amp;Full screen</translation>
    </message>
    <message>
        <source>&amp;Ergebnisse groß neben dem Brett</source>
        <translation>&amp;Results large beside the board</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Stimmt, super!</source>
        <translation>Ok!</translation>
    </message>
    <message>
        <source>Stimmt wahrscheinlich nicht! Überlege noch einmal.</source>
        <translation>It is probably not true.</translation>
    </message>
    <message>
        <source>Der Text ist zu lang: das Textfeld nimmt höchstens %1 Zeichen auf.</source>
        <translation>The text is too long: the text box takes at most %1 characters.</translation>
    </message>
    <message>
        <source>Das Eingefügte ist zu groß: höchstens %1 MB, Bilder höchstens %2 × %2 Bildpunkte.</source>
        <translation>What was pasted is too large: at most %1 MB, pictures at most %2 × %2 pixels.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
</context>
<context>
    <name>OwnTasks</name>
    <message>
        <source>Um eigene Aufgaben zu erstellen, zeichne zuerst eine Aufgabe. Schreibe den Aufgabentext in das Eingabefeld und füge ihn mit dem Schalter hinzu. Dann hier abspeichern! Lösungen gibt es nicht, es sei denn, sie werden mit dem Namen &quot;LöAufg1&quot; oder ähnlich abgespeichert, so wie die Aufgaben selbst. Viel Erfolg</source>
        <translation>To create own tasks just draw the lines to the canvas, type the text into the textbox and add it to the drawing. Then come back here and save your task.</translation>
    </message>
    <message>
        <source>eigene Aufgaben</source>
        <translation>own tasks</translation>
    </message>
    <message>
        <source>speichern</source>
        <translation>save</translation>
    </message>
    <message>
        <source>öffnen</source>
        <translation>open</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein Bild, das Pinnwerk öffnen kann.</source>
        <translation>The file “%1” is not a picture that Pinnwerk can open.</translation>
    </message>
    <message>
        <source>Das Bild „%1“ ist zu groß, Pinnwerk kann es nicht öffnen.</source>
        <translation>The picture “%1” is too large for Pinnwerk to open.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist nicht mehr da.</source>
        <translation>The file “%1” is no longer there.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ darf nicht gelesen werden.</source>
        <translation>The file “%1” may not be read.</translation>
    </message>
    <message>
        <source>Lehrer</source>
        <translation>teacher</translation>
    </message>
    <message>
        <source>Angehakt: Die Bänder werden als Figur der Aufgabe gespeichert, wie bei Aufgabe 1 bis 3.
Nicht angehakt: Die Bänder bleiben Bänder, die man wieder bewegen und messen kann.</source>
        <translation>Ticked: the bands are saved as the task&apos;s figure, as in tasks 1 to 3.
Not ticked: the bands stay bands that can be moved and measured again.</translation>
    </message>
    <message>
        <source>„%1“ ist mit einem neueren Pinnwerk gespeichert. Das Bild ist da, aber seine Bänder kann dieses Pinnwerk nicht lesen.</source>
        <translation>“%1” was saved by a newer Pinnwerk. The picture is there, but this Pinnwerk cannot read its bands.</translation>
    </message>
    <message>
        <source>Die Bänder in „%1“ konnten nicht gelesen werden. Das Bild ist da, aber seine Bänder lassen sich nicht mehr bewegen.</source>
        <translation>The bands in “%1” could not be read. The picture is there, but its bands cannot be moved any more.</translation>
    </message>
    <message>
        <source>Fläche:</source>
        <translation>Area:</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>units</translation>
    </message>
    <message>
        <source>Anteil des Bretts</source>
        <translation>share of the board</translation>
    </message>
    <message>
        <source>Was die Aufgabe fragt, zum Beispiel 4 oder 2,5 Einheiten oder 3/8 des Bretts; leer: nicht gefragt.</source>
        <translation>What the task asks, for example 4 or 2.5 units or 3/8 of the board; empty: not asked.</translation>
    </message>
    <message>
        <source>Umfang:</source>
        <translation>Perimeter:</translation>
    </message>
    <message>
        <source>Zum Beispiel 8 oder 2 + 2·√2; leer: nicht gefragt.</source>
        <translation>For example 8 or 2 + 2·√2; empty: not asked.</translation>
    </message>
    <message>
        <source>Ecken:</source>
        <translation>Corners:</translation>
    </message>
    <message>
        <source>egal</source>
        <translation>any</translation>
    </message>
    <message>
        <source>geschlossenes Band</source>
        <translation>closed band</translation>
    </message>
    <message>
        <source>vorige Aufgabe</source>
        <translation>previous task</translation>
    </message>
    <message>
        <source>nächste Aufgabe</source>
        <translation>next task</translation>
    </message>
    <message>
        <source>Aufgabe %1 von %2</source>
        <translation>Task %1 of %2</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>print worksheet</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF</source>
        <translation>worksheet as PDF</translation>
    </message>
    <message>
        <source>meine Aufgabe als .bmp| *.bmp</source>
        <translation>meine Aufgabe als .bmp| *.bmp</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Es ist kein Drucker eingerichtet.</source>
        <translation>The protocol sheet cannot be printed: no printer is set up.</translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Der Drucker%1 ist nicht bereit.</source>
        <translation>The protocol sheet cannot be printed: the printer%1 is not ready.</translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Der Drucker%1 hat den Auftrag abgelehnt.</source>
        <translation>The protocol sheet cannot be printed: the printer%1 refused the job.</translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Das Druckmodul von Pinnwerk fehlt.</source>
        <translation>The protocol sheet cannot be printed: Pinnwerk&apos;s printing module is missing.</translation>
    </message>
    <message>
        <source> „%1“</source>
        <translation> “%1”</translation>
    </message>
    <message>
        <source>Soll der Bogen stattdessen als PDF-Datei gespeichert werden?</source>
        <translation>Save the sheet as a PDF file instead?</translation>
    </message>
    <message>
        <source>Protokollbogen.pdf</source>
        <translation>Protocol sheet.pdf</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gespeichert werden: %2.</source>
        <translation>The file “%1” cannot be saved: %2.</translation>
    </message>
    <message>
        <source>Arbeitsblatt.pdf</source>
        <translation>Worksheet.pdf</translation>
    </message>
</context>
<context>
    <name>Shapes</name>
    <message>
        <source>Die Bänder sind deckungsgleich (kongruent).</source>
        <translation>The bands are congruent.</translation>
    </message>
    <message>
        <source>Die Bänder sind deckungsgleich (kongruent), wenn man eines umdreht: Sie sind Spiegelbilder.</source>
        <translation>The bands are congruent when one is turned over: they are mirror images.</translation>
    </message>
    <message>
        <source>Die Bänder sind nicht deckungsgleich, aber ähnlich: Die Seiten des zweiten sind %1-mal so lang.</source>
        <translation>The bands are not congruent, but similar: the second has sides %1 times as long.</translation>
    </message>
    <message>
        <source>Die Bänder sind weder deckungsgleich noch ähnlich.</source>
        <translation>The bands are neither congruent nor similar.</translation>
    </message>
    <message>
        <source>,5</source>
        <translation>.5</translation>
    </message>
    <message>
        <source>Nägel auf dem Band: %1, innen: %2</source>
        <translation>Pins on the band: %1, inside: %2</translation>
    </message>
    <message>
        <source>I + R/2</source>
        <translation>I + B/2</translation>
    </message>
    <message>
        <source>2·I + R</source>
        <translation>2·I + B</translation>
    </message>
    <message>
        <source> Dreiecke</source>
        <translation> triangles</translation>
    </message>
    <message>
        <source>Offenes Band</source>
        <translation>Open band</translation>
    </message>
    <message>
        <source>Strecke ohne Fläche</source>
        <translation>Line with no area</translation>
    </message>
    <message>
        <source>Band, das sich selbst kreuzt</source>
        <translation>Band that crosses itself</translation>
    </message>
    <message>
        <source>nicht konvex</source>
        <translation>not convex</translation>
    </message>
    <message>
        <source>rechtwinklig</source>
        <translation>right-angled</translation>
    </message>
    <message>
        <source>stumpfwinklig</source>
        <translation>obtuse</translation>
    </message>
    <message>
        <source>gleichseitig</source>
        <translation>equilateral</translation>
    </message>
    <message>
        <source>gleichschenklig</source>
        <translation>isosceles</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Drachen</source>
        <translation>Kite</translation>
    </message>
    <message>
        <source>Viereck</source>
        <translation>Quadrilateral</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Rhombus</translation>
    </message>
    <message>
        <source>Parallelogramm</source>
        <translation>Parallelogram</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Trapezium</translation>
    </message>
    <message>
        <source>Fünfeck</source>
        <translation>Pentagon</translation>
    </message>
    <message>
        <source>Sechseck</source>
        <translation>Hexagon</translation>
    </message>
    <message>
        <source>Siebeneck</source>
        <translation>Heptagon</translation>
    </message>
    <message>
        <source>Achteck</source>
        <translation>Octagon</translation>
    </message>
    <message>
        <source>Neuneck</source>
        <translation>Nonagon</translation>
    </message>
    <message>
        <source>Zehneck</source>
        <translation>Decagon</translation>
    </message>
    <message>
        <source>Elfeck</source>
        <translation>Hendecagon</translation>
    </message>
    <message>
        <source>Zwölfeck</source>
        <translation>Dodecagon</translation>
    </message>
    <message>
        <source>%1-Eck</source>
        <translation>%1-gon</translation>
    </message>
    <message>
        <source>regelmäßig</source>
        <translation>regular</translation>
    </message>
    <message>
        <source>Form: </source>
        <translation>Shape: </translation>
    </message>
    <message>
        <source>Stücke: </source>
        <translation>Pieces: </translation>
    </message>
    <message>
        <source>Seiten: </source>
        <translation>Sides: </translation>
    </message>
    <message>
        <source>Winkel: </source>
        <translation>Angles: </translation>
    </message>
    <message>
        <source>Das Band kreuzt sich selbst: Seine Fläche lässt sich nicht wie die einer Figur angeben.</source>
        <translation>The band crosses itself: its area cannot be given as a figure&apos;s.</translation>
    </message>
    <message>
        <source>Das Band liegt nicht auf Nägeln.</source>
        <translation>The band does not lie on pins.</translation>
    </message>
    <message>
        <source>Das Band würde über den Rand des Bretts hinausgehen.</source>
        <translation>The band would go beyond the edge of the board.</translation>
    </message>
    <message>
        <source>Das Band würde nicht auf Nägeln landen.</source>
        <translation>The band would not land on pins.</translation>
    </message>
    <message>
        <source>Auf dem Kreis lässt sich ein Band nicht schieben, nur drehen und spiegeln.</source>
        <translation>On the circle a band cannot be moved, only turned and mirrored.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>rechtwinklig</source>
        <comment>Trapez</comment>
        <translation>right-angled</translation>
    </message>
    <message>
        <source>gleichschenklig</source>
        <comment>Trapez</comment>
        <translation>isosceles</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Zeichne jede gefundene Lösung in ein leeres Feld und schreibe den Bruch daneben.</source>
        <translation>Zeichne jede gefundene Lösung in ein leeres Feld und schreibe den Bruch daneben.</translation>
    </message>
    <message>
        <source>Protokollbogen für das Pinnwerk</source>
        <translation>Protokollbogen für das Pinnwerk</translation>
    </message>
</context>
<context>
    <name>TaskTarget</name>
    <message>
        <source>Die Fläche ist %1, gesucht sind %2 Einheiten.</source>
        <translation>The area is %1, the task asks for %2 units.</translation>
    </message>
    <message>
        <source>Die Fläche ist %1, gesucht ist 1 Einheit.</source>
        <translation>The area is %1, the task asks for 1 unit.</translation>
    </message>
    <message>
        <source>Die Fläche ist %1 des Bretts, gesucht sind %2.</source>
        <translation>The area is %1 of the board, the task asks for %2.</translation>
    </message>
    <message>
        <source>Der Umfang ist %1, gesucht sind %2 Einheiten.</source>
        <translation>The perimeter is %1, the task asks for %2 units.</translation>
    </message>
    <message numerus="yes">
        <source>Das Band hat %n Ecken, gesucht sind %1.</source>
        <translation>
            <numerusform>The band has %n corners, the task asks for %1.</numerusform>
            <numerusform>The band has %n corners, the task asks for %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Das Band ist nicht geschlossen.</source>
        <translation>The band is not closed.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Fläche. Schreibe eine Zahl größer als 0, zum Beispiel 4, 2,5 oder 3/8.</source>
        <translation>“%1” is no area. Write a number above 0, for example 4, 2.5 or 3/8.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Anteil des Bretts. Schreibe einen Bruch bis 1, zum Beispiel 3/8.</source>
        <translation>“%1” is no share of the board. Write a fraction up to 1, for example 3/8.</translation>
    </message>
    <message>
        <source>Die Fläche %1 ist größer als das ganze Brett (%2 Einheiten).</source>
        <translation>The area %1 is larger than the whole board (%2 units).</translation>
    </message>
    <message>
        <source>„%1“ ist kein Umfang. Schreibe eine Zahl größer als 0 oder eine Summe von Wurzeln, zum Beispiel 4 oder 2 + 2·√2.</source>
        <translation>“%1” is no perimeter. Write a number above 0 or a sum of roots, for example 4 or 2 + 2·√2.</translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <source>Das Feld stellt das Ganze dar.
Zeichne mehrmals 5/8 davon und überprüfe jeweils mit [stimmt es?]!
 
Übertrage die Lösungen auf dein Protokollblatt!</source>
        <translation>The field shows the whole area.
Draw 5/8 of it!
 
Draw the solutions in your paper-protocol!</translation>
    </message>
    <message>
        <source>Das Feld stelllt 3/9 dar.
Zeichne mehrmals ein Ganzes und überprüfe jeweils mit [stimmt es?]!
 
Übertrage die Lösungen auf dein Protokollblatt!</source>
        <translation>This area ist only 3/9 of the whole area!
Draw the whole area!
 
Draw the solutions in your paper-protocol!</translation>
    </message>
    <message>
        <source>Das Feld stellt das Ganze dar.
Zeichne mehrmals 1/4 davon und überprüfe jeweils mit [stimmt es?]!
 
Übertrage die Lösungen auf dein Protokollblatt!</source>
        <translation>The field shows the whole area.
Draw the area which shows 1/4 of it!
 
Draw the solutions in your paper-protocol!</translation>
    </message>
    <message>
        <source> 
Zeichne, ohne den Stift abzusetzen, das &quot;Haus vom Nikolaus&quot;!.
 
Paint the figure in one go!</source>
        <translation> 
Zeichne, ohne den Stift abzusetzen, das &quot;Haus vom Nikolaus&quot;!.
 
Paint the figure in one go!</translation>
    </message>
    <message>
        <source>Löse die Aufgaben indem du eine einzelne Fläche entsprechender Größe zeichnest.
Zeichne nur im Uhrzeigersinn oder nur gegen den Uhrzeigersinn,
niemals gemischt! 
Zusamengesetzte Flächen sind allerdings nicht  überprüfbar. 
Drücke dann auf  [stimmt es?] um deine Lösung zu überprüfen! 
 
PS. Deine Lehrkraft kann dir Aufgaben mit richtiger Feldzahl vorgeben! 
 Viel Erfolg</source>
        <translation>Do the tasks by drawing one single area
of the appropriate size. 
Linked areas cannot be checked.
Then click  [check it?] to check your task! 
 
 Good luck</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Velkorund digitales Pinnwerk</source>
        <translation>Velkorund digitales Pinnwerk</translation>
    </message>
    <message>
        <source>Klicke auf das Pinnwerk um zu Starten.</source>
        <translation>Klicke auf das Pinnwerk um zu Starten.</translation>
    </message>
    <message>
        <source>Strichstärke</source>
        <translation>Strichstärke</translation>
    </message>
    <message>
        <source>Das Gitter kann nur eine komplett geschlossene Figur hervorheben!</source>
        <translation>Das Gitter kann nur eine komplett geschlossene Figur hervorheben!</translation>
    </message>
    <message>
        <source>Fläche und Umfang des gewählten Bandes / area and perimeter</source>
        <translation>Fläche und Umfang des gewählten Bandes / area and perimeter</translation>
    </message>
    <message>
        <source>Das gewählte Band füllen / fill the band</source>
        <translation>Das gewählte Band füllen / fill the band</translation>
    </message>
    <message>
        <source>Das gewählte Band entfernen (Entf) / remove the band (Del)</source>
        <translation>Das gewählte Band entfernen (Entf) / remove the band (Del)</translation>
    </message>
    <message>
        <source>Pinnwerk</source>
        <translation>Pinnwerk</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Protokollbogen</source>
        <translation>Protokollbogen</translation>
    </message>
    <message>
        <source>Aufgabentext</source>
        <translation>Aufgabentext</translation>
    </message>
    <message>
        <source>Zeichenart</source>
        <translation>Zeichenart</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Ergebnis</translation>
    </message>
</context>
</TS>
