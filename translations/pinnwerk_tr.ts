<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="de">
<context>
    <name>Bands</name>
    <message>
        <source>Bänder bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>messen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>füllen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagel: Spalte %1, Reihe %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nagel %1 von %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur ein geschlossenes Band kann gefüllt werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Boards</name>
    <message>
        <source>%1 × %1 Nägel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dreiecksgitter (Sechseck)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kreis (12 Nägel und Mitte)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>stimmt es?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grünes Gummiband</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotes Gummiband</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blaues Gummiband</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gelbes Gummiband</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eigene Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 X rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>löschen rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trimmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>freie Linie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabe 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabe 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabe 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wie groß?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gitterlinien einblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfslinien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druck des Protokollbogens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabentext aufs Bild schreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eigene Aufgaben</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>Mach das Dreieck doppelt so groß!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strg+Z  ↶     ↷  Strg+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bänder spannen

Drücke nacheinander auf die Nägel: Jeder Druck zieht eine Linie vom vorigen Nagel in der Farbe und Strichstärke des Gummibands. Mit „Trimmen“ springt jeder Druck auf den nächsten Nagel; mit „freie Linie“ geht die Linie genau dorthin, wo du drückst. Eine neue Farbe beginnt ein neues Band.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziehen

Drücke auf den letzten Nagel eines Bandes und ziehe: Die Linie folgt dem Zeiger. Lass über einem anderen Nagel los, dann wird er der nächste Punkt des Bandes. Mit dem Finger auf einem Touchscreen geht es genauso.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messen

„wie groß?“ misst die Fläche der gespannten Bänder in Einheitsquadraten; das ganze Brett hat 16. „Messen → Umfang und Fläche des Bandes“ nennt für ein gewähltes Band die Fläche als Bruch des Brettes, etwa „4 von 16 = 1/4“, und den Umfang.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgaben

„Aufgabe 1“ bis „Aufgabe 3“ zeichnen eine gelbe Figur und schreiben die Aufgabe in das Textfeld. Spanne deine Lösung und drücke „stimmt es?“. „Hinweis“ (F1) erklärt, wie es geht; „Spiel“ zeigt das Haus vom Nikolaus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bänder bearbeiten

Kreuze „Bänder bearbeiten“ an und tippe auf ein Band: Es ist gewählt und seine Ecken sind markiert. Ziehe eine Ecke auf einen anderen Nagel, fülle das Band („füllen“) oder entferne es („entfernen“, Entf).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückgängig

Strg+Z nimmt Schritt für Schritt zurück, was auf dem Brett geschehen ist, Strg+Umschalt+Z oder Strg+Y stellt es wieder her. „1 X rückgängig“ geht wie bisher einen Schritt zurück und wieder vor. „löschen“ leert das Brett, „löschen rückgängig“ holt es zurück.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigene Aufgaben

Zeichne eine Aufgabe, schreibe ihren Text in das Textfeld und drücke „Aufgabentext aufs Bild schreiben“. „Datei → Eigene Aufgabe speichern“ legt das Bild als Datei ab, „öffnen“ holt es wieder auf das Brett.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken

Der Protokollbogen hat 24 leere Bretter für deine Lösungen. „Druck des Protokollbogens“ druckt ihn sofort, „Datei → Protokollbogen drucken“ (Strg+P) erst nach der Wahl des Druckers. Er lässt sich auch als PDF-Datei speichern.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Keine aktive Fläche (mehr) vorhanden! There is no area!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Einheit/en von %2 möglichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Einheiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n Einheit(en)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – das Band ist nicht geschlossen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fläche: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Umfang: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigene Aufgabe &amp;öffnen …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigene Aufgabe &amp;speichern …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brett als &amp;PNG-Bild exportieren …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protokollbogen &amp;drucken …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protokollbogen als PD&amp;F speichern …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bänder &amp;bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band &amp;füllen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band &amp;entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Messen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fläche (wie groß?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Umfang und Fläche des Bandes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfslinien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halbe &amp;Diagonalen (1/2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fenstergröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Brett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hin&amp;weis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Anleitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ü&amp;ber Pinnwerk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinnwerk.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild „%1“ kann nicht gespeichert werden: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Fenstergröße %1 % gilt ab dem nächsten Start von Pinnwerk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rückgängig: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wiederholen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band zeichnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ecke verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band füllen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinnwerk %1

Velkorund digitales Pinnwerk: ein Nagelbrett für Geometrie und Brüche.

Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later).

Qt-Version: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinnwerk – Anleitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; &amp;Zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weiter &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sprache / Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Stimmt, super!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stimmt wahrscheinlich nicht! Überlege noch einmal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Text ist zu lang: das Textfeld nimmt höchstens %1 Zeichen auf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Eingefügte ist zu groß: höchstens %1 MB, Bilder höchstens %2 × %2 Bildpunkte.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OwnTasks</name>
    <message>
        <source>Um eigene Aufgaben zu erstellen, zeichne zuerst eine Aufgabe. Schreibe den Aufgabentext in das Eingabefeld und füge ihn mit dem Schalter hinzu. Dann hier abspeichern! Lösungen gibt es nicht, es sei denn, sie werden mit dem Namen &quot;LöAufg1&quot; oder ähnlich abgespeichert, so wie die Aufgaben selbst. Viel Erfolg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eigene Aufgaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein Bild, das Pinnwerk öffnen kann.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild „%1“ ist zu groß, Pinnwerk kann es nicht öffnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist nicht mehr da.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ darf nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Es ist kein Drucker eingerichtet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Der Drucker%1 ist nicht bereit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Der Drucker%1 hat den Auftrag abgelehnt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Das Druckmodul von Pinnwerk fehlt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> „%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll der Bogen stattdessen als PDF-Datei gespeichert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protokollbogen.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gespeichert werden: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichne jede gefundene Lösung in ein leeres Feld und schreibe den Bruch daneben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protokollbogen für das Pinnwerk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <source>Das Feld stellt das Ganze dar.
Zeichne mehrmals 5/8 davon und überprüfe jeweils mit [stimmt es?]!
 
Übertrage die Lösungen auf dein Protokollblatt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Feld stelllt 3/9 dar.
Zeichne mehrmals ein Ganzes und überprüfe jeweils mit [stimmt es?]!
 
Übertrage die Lösungen auf dein Protokollblatt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Feld stellt das Ganze dar.
Zeichne mehrmals 1/4 davon und überprüfe jeweils mit [stimmt es?]!
 
Übertrage die Lösungen auf dein Protokollblatt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 
Zeichne, ohne den Stift abzusetzen, das &quot;Haus vom Nikolaus&quot;!.
 
Paint the figure in one go!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löse die Aufgaben indem du eine einzelne Fläche entsprechender Größe zeichnest.
Zeichne nur im Uhrzeigersinn oder nur gegen den Uhrzeigersinn,
niemals gemischt! 
Zusamengesetzte Flächen sind allerdings nicht  überprüfbar. 
Drücke dann auf  [stimmt es?] um deine Lösung zu überprüfen! 
 
PS. Deine Lehrkraft kann dir Aufgaben mit richtiger Feldzahl vorgeben! 
 Viel Erfolg</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Velkorund digitales Pinnwerk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicke auf das Pinnwerk um zu Starten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strichstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Gitter kann nur eine komplett geschlossene Figur hervorheben!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fläche und Umfang des gewählten Bandes / area and perimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das gewählte Band füllen / fill the band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das gewählte Band entfernen (Entf) / remove the band (Del)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinnwerk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protokollbogen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabentext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichenart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
