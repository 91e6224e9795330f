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
        <source>Bänder bearbeiten

Kreuze „Bänder bearbeiten“ an und tippe auf ein Band: Es ist gewählt und seine Ecken sind markiert. Ziehe eine Ecke auf einen anderen Nagel, fülle das Band („füllen“) oder entferne es („entfernen“, Entf).</source>
        <translation>Editing bands

Tick “edit bands” and tap a band: it is picked and its corners are marked. Drag a corner to another pin, fill the band (“fill”) or remove it (“remove”, Del).</translation>
    </message>
    <message>
        <source>Rückgängig

Strg+Z nimmt Schritt für Schritt zurück, was auf dem Brett geschehen ist, Strg+Umschalt+Z oder Strg+Y stellt es wieder her. „1 X rückgängig“ geht wie bisher einen Schritt zurück und wieder vor. „löschen“ leert das Brett, „löschen rückgängig“ holt es zurück.</source>
        <translation>Undo

Ctrl+Z takes back step by step what happened on the board, Ctrl+Shift+Z or Ctrl+Y brings it back. “back” goes one step back and forth as before. “delete” clears the board, “undelete” brings it back.</translation>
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
        <source>Die Fenstergröße %1 % gilt ab dem nächsten Start von Pinnwerk.</source>
        <translation>The window size %1% takes effect the next time Pinnwerk starts.</translation>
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
</context>
</TS>
