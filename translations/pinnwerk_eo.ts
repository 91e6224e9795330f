<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo" sourcelanguage="de">
<context>
    <name>Bands</name>
    <message>
        <source>Bänder bearbeiten</source>
        <translation>redakti bendojn</translation>
    </message>
    <message>
        <source>messen</source>
        <translation>mezuri</translation>
    </message>
    <message>
        <source>füllen</source>
        <translation>plenigi</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>forigi</translation>
    </message>
    <message>
        <source>Nagel: Spalte %1, Reihe %2</source>
        <translation>Najlo: kolumno %1, vico %2</translation>
    </message>
    <message>
        <source>Nagel %1 von %2</source>
        <translation>Najlo %1 el %2</translation>
    </message>
    <message>
        <source>Nur ein geschlossenes Band kann gefüllt werden.</source>
        <translation>Nur fermitan bendon oni povas plenigi.</translation>
    </message>
</context>
<context>
    <name>Boards</name>
    <message>
        <source>%1 × %1 Nägel</source>
        <translation>%1 × %1 najloj</translation>
    </message>
    <message>
        <source>Dreiecksgitter (Sechseck)</source>
        <translation>Triangula krado (sesangulo)</translation>
    </message>
    <message>
        <source>Kreis (12 Nägel und Mitte)</source>
        <translation>Cirklo (12 najloj kaj centro)</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>stimmt es?</source>
        <translation>ĉu ĝuste?</translation>
    </message>
    <message>
        <source>grünes Gummiband</source>
        <translation>verda kaŭĉuka bendo</translation>
    </message>
    <message>
        <source>rotes Gummiband</source>
        <translation>ruĝa kaŭĉuka bendo</translation>
    </message>
    <message>
        <source>blaues Gummiband</source>
        <translation>blua kaŭĉuka bendo</translation>
    </message>
    <message>
        <source>gelbes Gummiband</source>
        <translation>flava kaŭĉuka bendo</translation>
    </message>
    <message>
        <source>eigene Farbe</source>
        <translation>propra koloro</translation>
    </message>
    <message>
        <source>1 X rückgängig</source>
        <translation>malfari 1 fojon</translation>
    </message>
    <message>
        <source>löschen</source>
        <translation>forigi</translation>
    </message>
    <message>
        <source>löschen rückgängig</source>
        <translation>malfari forigon</translation>
    </message>
    <message>
        <source>Trimmen</source>
        <translation>fiksa</translation>
    </message>
    <message>
        <source>freie Linie</source>
        <translation>libera linio</translation>
    </message>
    <message>
        <source>Aufgabe 1</source>
        <translation>tasko 1</translation>
    </message>
    <message>
        <source>Aufgabe 2</source>
        <translation>tasko 2</translation>
    </message>
    <message>
        <source>Aufgabe 3</source>
        <translation>tasko 3</translation>
    </message>
    <message>
        <source>Spiel</source>
        <translation>ludo</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>konsilo</translation>
    </message>
    <message>
        <source>wie groß?</source>
        <translation>kiom?</translation>
    </message>
    <message>
        <source>Gitterlinien einblenden</source>
        <translation>montri kradon</translation>
    </message>
    <message>
        <source>Hilfslinien</source>
        <translation>helpaj linioj</translation>
    </message>
    <message>
        <source>Druck des Protokollbogens</source>
        <translation>presi la folion</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>fini</translation>
    </message>
    <message>
        <source>Aufgabentext aufs Bild schreiben</source>
        <translation>skribi tekston sur bildon</translation>
    </message>
    <message>
        <source>eigene Aufgaben</source>
        <translation>propraj taskoj</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>E/A-Fehler: der Ordner für eigene Aufgaben kann nicht angelegt werden (%1)</source>
        <translation>Eraro de enigo/eligo: la dosierujo por propraj taskoj ne kreeblas (%1)</translation>
    </message>
    <message>
        <source>Es konnte kein Browser für „%1“ gestartet werden</source>
        <translation>Por „%1“ neniu retumilo povis esti lanĉita</translation>
    </message>
    <message>
        <source>Kein Schnappschuss vorhanden</source>
        <translation>Ne estas momentfoto</translation>
    </message>
    <message>
        <source>Bild &apos;%1&apos; fehlt im Programm</source>
        <translation>La bildo &apos;%1&apos; mankas en la programo</translation>
    </message>
    <message>
        <source>Bild &apos;%1&apos; kann nicht gelesen werden</source>
        <translation>La bildo &apos;%1&apos; ne legeblas</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; kann nicht gespeichert werden: %2</source>
        <translation>La dosiero &apos;%1&apos; ne konserveblas: %2</translation>
    </message>
    <message>
        <source>Dieses Füllmuster gibt es nicht</source>
        <translation>Tiu plenigo ne ekzistas</translation>
    </message>
    <message>
        <source>Füllen braucht ein 32-Bit-Bild</source>
        <translation>Plenigi bezonas 32-bitan bildon</translation>
    </message>
    <message>
        <source>JPEG-Bild fehlt</source>
        <translation>La JPEG-bildo mankas</translation>
    </message>
    <message>
        <source>JPEG-Bild kann nicht gelesen werden: %1</source>
        <translation>La JPEG-bildo ne legeblas: %1</translation>
    </message>
    <message>
        <source>Die Homepage-Adresse „%1“ wird nicht geöffnet: nur Adressen mit http:// oder https:// sind erlaubt</source>
        <translation>La retadreso „%1“ ne estas malfermata: nur adresoj kun http:// aŭ https:// estas permesataj</translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden</source>
        <translation>La laborfolio ne povas esti presita</translation>
    </message>
    <message>
        <source>Der Protokollbogen konnte nicht fertig gedruckt werden</source>
        <translation>La laborfolio ne povis esti presita ĝis la fino</translation>
    </message>
    <message>
        <source>Kann die Datei „%1“ nicht schreiben: %2</source>
        <translation>Ne eblas skribi la dosieron „%1“: %2</translation>
    </message>
    <message>
        <source>Bild kann nicht gespeichert werden: %1</source>
        <translation>La bildo ne konserveblas: %1</translation>
    </message>
    <message>
        <source>Das Ziel der Aufgabe ist ungültig</source>
        <translation>La celo de la tasko ne validas</translation>
    </message>
    <message>
        <source>Konnte Daten für &apos;%1&apos; nicht holen</source>
        <translation>La datumoj por &apos;%1&apos; ne legeblis</translation>
    </message>
    <message>
        <source>Ungültiger Datentyp für &apos;%1&apos;</source>
        <translation>Nevalida datumtipo por &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Konnte Daten für &apos;%1&apos; nicht setzen</source>
        <translation>La datumoj por &apos;%1&apos; ne konserveblis</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Nekonata eraro</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Das ist ein Ordner, keine Datei</source>
        <translation>Tio estas dosierujo, ne dosiero</translation>
    </message>
    <message>
        <source>Das ist eine Pipe (FIFO), keine gewöhnliche Datei</source>
        <translation>Tio estas dukto (FIFO), ne ordinara dosiero</translation>
    </message>
    <message>
        <source>Das ist ein Gerät, keine gewöhnliche Datei</source>
        <translation>Tio estas aparato, ne ordinara dosiero</translation>
    </message>
    <message>
        <source>Das ist ein Socket, keine gewöhnliche Datei</source>
        <translation>Tio estas kontaktoskatolo, ne ordinara dosiero</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei</source>
        <translation>Tio ne estas ordinara dosiero</translation>
    </message>
    <message>
        <source>Die symbolischen Verknüpfungen bilden eine Schleife</source>
        <translation>La simbolaj ligiloj faras ciklon</translation>
    </message>
    <message>
        <source>Es ist kein Dateiname angegeben</source>
        <translation>Neniu dosiernomo estas donita</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>Mach das Dreieck doppelt so groß!</source>
        <translation>Faru la triangulon duoble pli granda!</translation>
    </message>
    <message>
        <source>Strg+Z  ↶     ↷  Strg+Y</source>
        <translation>Ctrl+Z  ↶     ↷  Ctrl+Y</translation>
    </message>
    <message>
        <source>Bänder spannen

Drücke nacheinander auf die Nägel: Jeder Druck zieht eine Linie vom vorigen Nagel in der Farbe und Strichstärke des Gummibands. Mit „Trimmen“ springt jeder Druck auf den nächsten Nagel; mit „freie Linie“ geht die Linie genau dorthin, wo du drückst. Eine neue Farbe beginnt ein neues Band.</source>
        <translation>Streĉi bendojn

Premu la najlojn unu post la alia. Ĉiu premo desegnas linion de la antaŭa najlo. La linio havas la koloron kaj dikecon de la bendo. Kun “fiksa” la linio saltas al la plej proksima najlo. Kun “libera linio” ĝi iras ĝuste tien, kie vi premas. Nova koloro komencas novan bendon.</translation>
    </message>
    <message>
        <source>Ziehen

Drücke auf den letzten Nagel eines Bandes und ziehe: Die Linie folgt dem Zeiger. Lass über einem anderen Nagel los, dann wird er der nächste Punkt des Bandes. Mit dem Finger auf einem Touchscreen geht es genauso.</source>
        <translation>Treni

Premu la lastan najlon de bendo kaj trenu. La linio sekvas la montrilon. Malpremu super alia najlo. Tiam tiu najlo estas la sekva punkto de la bendo. Per fingro sur tuŝekrano ĝi funkcias same.</translation>
    </message>
    <message>
        <source>Messen

„wie groß?“ misst die Fläche der gespannten Bänder in Einheitsquadraten; das ganze Brett hat 16. „Messen → Umfang und Fläche des Bandes“ nennt für ein gewähltes Band die Fläche als Bruch des Brettes, etwa „4 von 16 = 1/4“, und den Umfang.</source>
        <translation>Mezuri

“kiom?” mezuras la areon de la bendoj en kvadratoj. La tuta tabulo havas 16. “Mezuri → Perimetro kaj areo de la bendo” montras la areon de elektita bendo kiel frakcion de la tabulo, ekzemple “4 el 16 = 1/4”, kaj ĝian perimetron.</translation>
    </message>
    <message>
        <source>Aufgaben

„Aufgabe 1“ bis „Aufgabe 3“ zeichnen eine gelbe Figur und schreiben die Aufgabe in das Textfeld. Spanne deine Lösung und drücke „stimmt es?“. „Hinweis“ (F1) erklärt, wie es geht; „Spiel“ zeigt das Haus vom Nikolaus.</source>
        <translation>Taskoj

“tasko 1” ĝis “tasko 3” desegnas flavan figuron kaj skribas la taskon en la tekstujon. Streĉu vian solvon kaj premu “ĉu ĝuste?”. “konsilo” (F1) klarigas kiel. “ludo” montras domon, kiun vi desegnas per unu streko.</translation>
    </message>
    <message>
        <source>Eigene Aufgaben

Zeichne eine Aufgabe, schreibe ihren Text in das Textfeld und drücke „Aufgabentext aufs Bild schreiben“. „Datei → Eigene Aufgabe speichern“ legt das Bild als Datei ab, „öffnen“ holt es wieder auf das Brett.</source>
        <translation>Propraj taskoj

Desegnu taskon. Skribu ĝian tekston en la tekstujon kaj premu “skribi tekston sur bildon”. “Dosiero → Konservi propran taskon” konservas la bildon kiel dosieron. “malfermi” remetas ĝin sur la tabulon.</translation>
    </message>
    <message>
        <source>Drucken

Der Protokollbogen hat 24 leere Bretter für deine Lösungen. „Druck des Protokollbogens“ druckt ihn sofort, „Datei → Protokollbogen drucken“ (Strg+P) erst nach der Wahl des Druckers. Er lässt sich auch als PDF-Datei speichern.</source>
        <translation>Presi

La laborfolio havas 24 malplenajn tabulojn por viaj solvoj. “presi la folion” presas ĝin tuj. “Dosiero → Presi la laborfolion” (Ctrl+P) unue lasas vin elekti la presilon. Vi ankaŭ povas konservi ĝin kiel PDF-dosieron.</translation>
    </message>
    <message>
        <source>Rückgängig

Strg+Z nimmt Schritt für Schritt zurück, was auf dem Brett geschehen ist, Strg+Umschalt+Z oder Strg+Y stellt es wieder her. „1 X rückgängig“ geht wie bisher einen Schritt zurück und wieder vor. „löschen“ leert das Brett, „löschen rückgängig“ holt es zurück. Pinnwerk merkt sich die letzten 2000 Schritte (weniger nach vielen geöffneten Bildern), ältere vergisst es.</source>
        <translation>Malfari

Ctrl+Z malfaras paŝon post paŝo tion, kio okazis sur la tabulo. Ctrl+Shift+Z aŭ Ctrl+Y refaras ĝin. “malfari 1 fojon” iras unu paŝon reen kaj denove antaŭen. “forigi” malplenigas la tabulon, “malfari forigon” redonas ĝin. Pinnwerk memoras la lastajn 2000 paŝojn (malpli post multaj malfermitaj bildoj). Pli malnovajn ĝi forgesas.</translation>
    </message>
    <message>
        <source>Bänder bearbeiten

Kreuze „Bänder bearbeiten“ an und tippe auf ein Band: Es ist gewählt und seine Ecken sind markiert. Ziehe eine Ecke auf einen anderen Nagel, fülle das Band („füllen“) oder entferne es („entfernen“, Entf).

Das ganze Band ziehst du an seiner Linie oder schiebst es mit Strg und den Pfeiltasten. Unter „Bearbeiten → Ganzes Band“ drehst du es (Strg+R, Strg+Umschalt+R; um den Nagel, den du mit Umschalt antippst, sonst um seine Mitte), spiegelst es (Strg+M, Strg+Umschalt+M; die Spiegelachse wird gezeigt), verdoppelst es (Strg+D) oder kopierst es und fügst es ein (Strg+C, Strg+V). Rechte Winkel sind mit einem kleinen Quadrat markiert, gleich lange Seiten mit Strichen; „messen“ nennt die Form, ihre Seiten, Winkel und Nägel. Mit Strg tippst du ein zweites Band an und erfährst, ob die beiden deckungsgleich oder ähnlich sind. Ohne Umschalt und Strg: „Drehpunkt hier“ (Strg+Umschalt+P) nimmt den Nagel unter dem Ring der Tastatur oder den, den du danach antippst, „Mit Band vergleichen“ (Strg+K) das Band, das du danach antippst oder mit der Leertaste wählst; Esc bricht ab.</source>
        <translation>Redakti bendojn

Marku “redakti bendojn” kaj tuŝu bendon. Nun ĝi estas elektita kaj ĝiaj anguloj estas markitaj. Trenu angulon al alia najlo. Vi povas plenigi la bendon (“plenigi”) aŭ forigi ĝin (“forigi”, Del).

Trenu la tutan bendon per ĝia linio, aŭ movu ĝin per Ctrl kaj la sagoklavoj. Per “Redakti → Tuta bendo” vi turnas ĝin (Ctrl+R, Ctrl+Shift+R; ĉirkaŭ la najlo, kiun vi tuŝas kun Shift, alie ĉirkaŭ ĝia mezo), spegulas ĝin (Ctrl+M, Ctrl+Shift+M; la spegula linio estas montrata), duobligas ĝin (Ctrl+D) aŭ kopias kaj algluas ĝin (Ctrl+C, Ctrl+V). Ortaj anguloj havas malgrandan kvadraton, egale longaj lateroj havas strekojn. “mezuri” nomas la formon, la laterojn, angulojn kaj najlojn. Tuŝu duan bendon kun Ctrl por scii, ĉu ambaŭ estas kongruaj aŭ similaj. Sen Shift kaj Ctrl: “Turnopunkto ĉi tie” (Ctrl+Shift+P) prenas la najlon sub la ringo de la klavaro aŭ tiun, kiun vi poste tuŝas. “Kompari kun bendo” (Ctrl+K) prenas la bendon, kiun vi poste tuŝas aŭ elektas per la spacoklavo. Esc nuligas.</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Keine aktive Fläche (mehr) vorhanden! There is no area!</source>
        <translation>Ne estas areo por mezuri!</translation>
    </message>
    <message>
        <source>%1 Einheit/en von %2 möglichen.</source>
        <translation>%1 unuo(j) el %2 eblaj.</translation>
    </message>
    <message>
        <source> Einheit</source>
        <translation> unuo</translation>
    </message>
    <message>
        <source> Einheiten</source>
        <translation> unuoj</translation>
    </message>
    <message numerus="yes">
        <source>%n Einheit(en)</source>
        <translation>
            <numerusform>%n unuo</numerusform>
            <numerusform>%n unuoj</numerusform>
        </translation>
    </message>
    <message>
        <source>von</source>
        <translation>el</translation>
    </message>
    <message>
        <source>Länge: </source>
        <translation>Longo: </translation>
    </message>
    <message>
        <source> – das Band ist nicht geschlossen.</source>
        <translation> – la bendo ne estas fermita.</translation>
    </message>
    <message>
        <source>Fläche: </source>
        <translation>Areo: </translation>
    </message>
    <message>
        <source>
Umfang: </source>
        <translation>
Perimetro: </translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Dosiero</translation>
    </message>
    <message>
        <source>Eigene Aufgabe &amp;öffnen …</source>
        <translation>&amp;Malfermi propran taskon …</translation>
    </message>
    <message>
        <source>Eigene Aufgabe &amp;speichern …</source>
        <translation>&amp;Konservi propran taskon …</translation>
    </message>
    <message>
        <source>Brett als &amp;PNG-Bild exportieren …</source>
        <translation>&amp;Eksporti tabulon kiel PNG-bildon …</translation>
    </message>
    <message>
        <source>Protokollbogen &amp;drucken …</source>
        <translation>&amp;Presi la laborfolion …</translation>
    </message>
    <message>
        <source>Protokollbogen als PD&amp;F speichern …</source>
        <translation>Konservi la laborfolion kiel PD&amp;F …</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>Fi&amp;ni</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Redakti</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Malfari</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Refari</translation>
    </message>
    <message>
        <source>Bänder &amp;bearbeiten</source>
        <translation>Redakti &amp;bendojn</translation>
    </message>
    <message>
        <source>Band &amp;füllen</source>
        <translation>&amp;Plenigi bendon</translation>
    </message>
    <message>
        <source>Band &amp;entfernen</source>
        <translation>&amp;Forigi bendon</translation>
    </message>
    <message>
        <source>&amp;Messen</source>
        <translation>&amp;Mezuri</translation>
    </message>
    <message>
        <source>&amp;Fläche (wie groß?)</source>
        <translation>&amp;Areo (kiom?)</translation>
    </message>
    <message>
        <source>&amp;Umfang und Fläche des Bandes</source>
        <translation>&amp;Perimetro kaj areo de la bendo</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;Vido</translation>
    </message>
    <message>
        <source>&amp;Hilfslinien</source>
        <translation>&amp;Helpaj linioj</translation>
    </message>
    <message>
        <source>Halbe &amp;Diagonalen (1/2)</source>
        <translation>Duonaj &amp;diagonaloj (1/2)</translation>
    </message>
    <message>
        <source>&amp;Fenstergröße</source>
        <translation>&amp;Fenestra grando</translation>
    </message>
    <message>
        <source>&amp;Brett</source>
        <translation>&amp;Tabulo</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Helpo</translation>
    </message>
    <message>
        <source>Hin&amp;weis</source>
        <translation>&amp;Konsilo</translation>
    </message>
    <message>
        <source>&amp;Anleitung</source>
        <translation>&amp;Instrukcio</translation>
    </message>
    <message>
        <source>Ü&amp;ber Pinnwerk</source>
        <translation>&amp;Pri Pinnwerk</translation>
    </message>
    <message>
        <source>Pinnwerk.png</source>
        <translation>Pinnwerk.png</translation>
    </message>
    <message>
        <source>Das Bild „%1“ kann nicht gespeichert werden: %2.</source>
        <translation>La bildo “%1” ne povas esti konservita: %2.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Rückgängig: %1</source>
        <translation>&amp;Malfari: %1</translation>
    </message>
    <message>
        <source>&amp;Wiederholen: %1</source>
        <translation>&amp;Refari: %1</translation>
    </message>
    <message>
        <source>Band zeichnen</source>
        <translation>Desegni bendon</translation>
    </message>
    <message>
        <source>Ecke verschieben</source>
        <translation>Movi angulon</translation>
    </message>
    <message>
        <source>Band füllen</source>
        <translation>Plenigi bendon</translation>
    </message>
    <message>
        <source>Band entfernen</source>
        <translation>Forigi bendon</translation>
    </message>
    <message>
        <source>Pinnwerk %1

Velkorund digitales Pinnwerk: ein Nagelbrett für Geometrie und Brüche.

Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later).

Qt-Version: %2</source>
        <translation>Pinnwerk %1

Velkorund cifereca Pinnwerk: najla tabulo por geometrio kaj frakcioj.

Permesilo: GNU General Public License, versio 3 aŭ posta (GPL-3.0-or-later).

Qt-versio: %2</translation>
    </message>
    <message>
        <source>Pinnwerk – Anleitung</source>
        <translation>Pinnwerk – Instrukcio</translation>
    </message>
    <message>
        <source>&lt; &amp;Zurück</source>
        <translation>&lt; &amp;Reen</translation>
    </message>
    <message>
        <source>&amp;Weiter &gt;</source>
        <translation>&amp;Plu &gt;</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Fermi</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Paĝo %1 el %2</translation>
    </message>
    <message>
        <source>&amp;Sprache / Language</source>
        <translation>&amp;Lingvo / Language</translation>
    </message>
    <message>
        <source>Ganzes Ba&amp;nd</source>
        <translation>Tuta be&amp;ndo</translation>
    </message>
    <message>
        <source>Band &amp;kopieren</source>
        <translation>&amp;Kopii bendon</translation>
    </message>
    <message>
        <source>Band &amp;einfügen</source>
        <translation>&amp;Alglui bendon</translation>
    </message>
    <message>
        <source>Band &amp;verdoppeln</source>
        <translation>&amp;Duobligi bendon</translation>
    </message>
    <message>
        <source>&amp;Drehen gegen den Uhrzeigersinn</source>
        <translation>Turni &amp;maldekstrume</translation>
    </message>
    <message>
        <source>Drehen im &amp;Uhrzeigersinn</source>
        <translation>Turni d&amp;ekstrume</translation>
    </message>
    <message>
        <source>&amp;Spiegeln an der senkrechten Linie</source>
        <translation>Speguli ĉe la &amp;vertikala linio</translation>
    </message>
    <message>
        <source>Spiegeln an der &amp;waagerechten Linie</source>
        <translation>Speguli ĉe la &amp;horizontala linio</translation>
    </message>
    <message>
        <source>Spiegeln an der s&amp;teigenden Schräge</source>
        <translation>Speguli ĉe la &amp;supreniranta diagonalo</translation>
    </message>
    <message>
        <source>Spiegeln an der &amp;fallenden Schräge</source>
        <translation>Speguli ĉe la malsupren&amp;iranta diagonalo</translation>
    </message>
    <message>
        <source>Nach &amp;links schieben</source>
        <translation>Movi ma&amp;ldekstren</translation>
    </message>
    <message>
        <source>Nach &amp;rechts schieben</source>
        <translation>Movi dekst&amp;ren</translation>
    </message>
    <message>
        <source>Nach &amp;oben schieben</source>
        <translation>Movi su&amp;pren</translation>
    </message>
    <message>
        <source>Nach &amp;unten schieben</source>
        <translation>Movi malsupre&amp;n</translation>
    </message>
    <message>
        <source>Band verschieben</source>
        <translation>Movi bendon</translation>
    </message>
    <message>
        <source>Band drehen</source>
        <translation>Turni bendon</translation>
    </message>
    <message>
        <source>Band spiegeln</source>
        <translation>Speguli bendon</translation>
    </message>
    <message>
        <source>Band verdoppeln</source>
        <translation>Duobligi bendon</translation>
    </message>
    <message>
        <source>Band einfügen</source>
        <translation>Alglui bendon</translation>
    </message>
    <message>
        <source>Dreh&amp;punkt hier</source>
        <translation>&amp;Turnopunkto ĉi tie</translation>
    </message>
    <message>
        <source>Mit Band ver&amp;gleichen</source>
        <translation>K&amp;ompari kun bendo</translation>
    </message>
    <message>
        <source>&amp;Vollbild</source>
        <translation>&amp;Plena ekrano</translation>
    </message>
    <message>
        <source>&amp;Ergebnisse groß neben dem Brett</source>
        <translation>&amp;Rezultoj grandaj apud la tabulo</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Stimmt, super!</source>
        <translation>Ĝuste, bonege!</translation>
    </message>
    <message>
        <source>Stimmt wahrscheinlich nicht! Überlege noch einmal.</source>
        <translation>Verŝajne ne ĝuste. Pripensu denove!</translation>
    </message>
    <message>
        <source>Der Text ist zu lang: das Textfeld nimmt höchstens %1 Zeichen auf.</source>
        <translation>La teksto estas tro longa: la tekstujo akceptas maksimume %1 signojn.</translation>
    </message>
    <message>
        <source>Das Eingefügte ist zu groß: höchstens %1 MB, Bilder höchstens %2 × %2 Bildpunkte.</source>
        <translation>La algluaĵo estas tro granda: maksimume %1 MB, bildoj maksimume %2 × %2 bildpunktoj.</translation>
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
        <translation>Por fari propran taskon, unue desegnu taskon. Skribu la tekston en la tekstujon kaj aldonu ĝin per la butono. Poste konservu ĉi tie! Se vi volas konservi solvon, nomu ĝin ekzemple “Solvo1”. Bonŝancon!</translation>
    </message>
    <message>
        <source>eigene Aufgaben</source>
        <translation>propraj taskoj</translation>
    </message>
    <message>
        <source>speichern</source>
        <translation>konservi</translation>
    </message>
    <message>
        <source>öffnen</source>
        <translation>malfermi</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein Bild, das Pinnwerk öffnen kann.</source>
        <translation>La dosiero “%1” ne estas bildo, kiun Pinnwerk povas malfermi.</translation>
    </message>
    <message>
        <source>Das Bild „%1“ ist zu groß, Pinnwerk kann es nicht öffnen.</source>
        <translation>La bildo “%1” estas tro granda por Pinnwerk.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist nicht mehr da.</source>
        <translation>La dosiero “%1” ne plu ekzistas.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ darf nicht gelesen werden.</source>
        <translation>La dosiero “%1” ne rajtas esti legata.</translation>
    </message>
    <message>
        <source>Lehrer</source>
        <translation>instruo</translation>
    </message>
    <message>
        <source>Angehakt: Die Bänder werden als Figur der Aufgabe gespeichert, wie bei Aufgabe 1 bis 3.
Nicht angehakt: Die Bänder bleiben Bänder, die man wieder bewegen und messen kann.</source>
        <translation>Markita: la bendoj estas konservataj kiel figuro de la tasko, kiel en la taskoj 1 ĝis 3.
Ne markita: la bendoj restas bendoj, kiujn oni povas denove movi kaj mezuri.</translation>
    </message>
    <message>
        <source>„%1“ ist mit einem neueren Pinnwerk gespeichert. Das Bild ist da, aber seine Bänder kann dieses Pinnwerk nicht lesen.</source>
        <translation>“%1” estas konservita per pli nova Pinnwerk. La bildo estas tie, sed ĉi tiu Pinnwerk ne povas legi ĝiajn bendojn.</translation>
    </message>
    <message>
        <source>Die Bänder in „%1“ konnten nicht gelesen werden. Das Bild ist da, aber seine Bänder lassen sich nicht mehr bewegen.</source>
        <translation>La bendoj en “%1” ne estis legeblaj. La bildo estas tie, sed ĝiajn bendojn oni ne plu povas movi.</translation>
    </message>
    <message>
        <source>Fläche:</source>
        <translation>Areo:</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>unuoj</translation>
    </message>
    <message>
        <source>Anteil des Bretts</source>
        <translation>parto de la tabulo</translation>
    </message>
    <message>
        <source>Was die Aufgabe fragt, zum Beispiel 4 oder 2,5 Einheiten oder 3/8 des Bretts; leer: nicht gefragt.</source>
        <translation>Kion la tasko demandas, ekzemple 4 aŭ 2,5 unuoj aŭ 3/8 de la tabulo. Malplena: ne demandita.</translation>
    </message>
    <message>
        <source>Umfang:</source>
        <translation>Perimetro:</translation>
    </message>
    <message>
        <source>Zum Beispiel 8 oder 2 + 2·√2; leer: nicht gefragt.</source>
        <translation>Ekzemple 8 aŭ 2 + 2·√2. Malplena: ne demandita.</translation>
    </message>
    <message>
        <source>Ecken:</source>
        <translation>Anguloj:</translation>
    </message>
    <message>
        <source>egal</source>
        <translation>ajna</translation>
    </message>
    <message>
        <source>geschlossenes Band</source>
        <translation>fermita bendo</translation>
    </message>
    <message>
        <source>vorige Aufgabe</source>
        <translation>antaŭa tasko</translation>
    </message>
    <message>
        <source>nächste Aufgabe</source>
        <translation>sekva tasko</translation>
    </message>
    <message>
        <source>Aufgabe %1 von %2</source>
        <translation>Tasko %1 el %2</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>presi taskofolion</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF</source>
        <translation>taskofolio kiel PDF</translation>
    </message>
    <message>
        <source>meine Aufgabe als .bmp| *.bmp</source>
        <translation>mia tasko kiel .bmp| *.bmp</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Es ist kein Drucker eingerichtet.</source>
        <translation>La laborfolio ne povas esti presita: neniu presilo estas agordita.</translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Der Drucker%1 ist nicht bereit.</source>
        <translation>La laborfolio ne povas esti presita: la presilo%1 ne estas preta.</translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Der Drucker%1 hat den Auftrag abgelehnt.</source>
        <translation>La laborfolio ne povas esti presita: la presilo%1 rifuzis la taskon.</translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Das Druckmodul von Pinnwerk fehlt.</source>
        <translation>La laborfolio ne povas esti presita: la presa modulo de Pinnwerk mankas.</translation>
    </message>
    <message>
        <source> „%1“</source>
        <translation> “%1”</translation>
    </message>
    <message>
        <source>Soll der Bogen stattdessen als PDF-Datei gespeichert werden?</source>
        <translation>Ĉu konservi la folion kiel PDF-dosieron anstataŭe?</translation>
    </message>
    <message>
        <source>Protokollbogen.pdf</source>
        <translation>Laborfolio.pdf</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gespeichert werden: %2.</source>
        <translation>La dosiero “%1” ne povas esti konservita: %2.</translation>
    </message>
    <message>
        <source>Arbeitsblatt.pdf</source>
        <translation>Taskofolio.pdf</translation>
    </message>
</context>
<context>
    <name>Shapes</name>
    <message>
        <source>Die Bänder sind deckungsgleich (kongruent).</source>
        <translation>La bendoj estas kongruaj.</translation>
    </message>
    <message>
        <source>Die Bänder sind deckungsgleich (kongruent), wenn man eines umdreht: Sie sind Spiegelbilder.</source>
        <translation>La bendoj estas kongruaj, se oni renversas unu: ili estas spegulbildoj.</translation>
    </message>
    <message>
        <source>Die Bänder sind nicht deckungsgleich, aber ähnlich: Die Seiten des zweiten sind %1-mal so lang.</source>
        <translation>La bendoj ne estas kongruaj, sed similaj: la lateroj de la dua estas %1-oble pli longaj.</translation>
    </message>
    <message>
        <source>Die Bänder sind weder deckungsgleich noch ähnlich.</source>
        <translation>La bendoj estas nek kongruaj nek similaj.</translation>
    </message>
    <message>
        <source>,5</source>
        <translation>,5</translation>
    </message>
    <message>
        <source>Nägel auf dem Band: %1, innen: %2</source>
        <translation>Najloj sur la bendo: %1, interne: %2</translation>
    </message>
    <message>
        <source>I + R/2</source>
        <translation>I + R/2</translation>
    </message>
    <message>
        <source>2·I + R</source>
        <translation>2·I + R</translation>
    </message>
    <message>
        <source> Dreiecke</source>
        <translation> trianguloj</translation>
    </message>
    <message>
        <source>Offenes Band</source>
        <translation>Malfermita bendo</translation>
    </message>
    <message>
        <source>Strecke ohne Fläche</source>
        <translation>Streko sen areo</translation>
    </message>
    <message>
        <source>Band, das sich selbst kreuzt</source>
        <translation>Bendo, kiu krucas sin mem</translation>
    </message>
    <message>
        <source>nicht konvex</source>
        <translation>ne konveksa</translation>
    </message>
    <message>
        <source>rechtwinklig</source>
        <translation>orta</translation>
    </message>
    <message>
        <source>stumpfwinklig</source>
        <translation>obtuza</translation>
    </message>
    <message>
        <source>gleichseitig</source>
        <translation>egallatera</translation>
    </message>
    <message>
        <source>gleichschenklig</source>
        <translation>egalkrura</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Triangulo</translation>
    </message>
    <message>
        <source>Drachen</source>
        <translation>Kajto</translation>
    </message>
    <message>
        <source>Viereck</source>
        <translation>Kvarlatero</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Kvadrato</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Ortangulo</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Parallelogramm</source>
        <translation>Paralelogramo</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Trapezo</translation>
    </message>
    <message>
        <source>Fünfeck</source>
        <translation>Kvinangulo</translation>
    </message>
    <message>
        <source>Sechseck</source>
        <translation>Sesangulo</translation>
    </message>
    <message>
        <source>Siebeneck</source>
        <translation>Sepangulo</translation>
    </message>
    <message>
        <source>Achteck</source>
        <translation>Okangulo</translation>
    </message>
    <message>
        <source>Neuneck</source>
        <translation>Naŭangulo</translation>
    </message>
    <message>
        <source>Zehneck</source>
        <translation>Dekangulo</translation>
    </message>
    <message>
        <source>Elfeck</source>
        <translation>Dekunuangulo</translation>
    </message>
    <message>
        <source>Zwölfeck</source>
        <translation>Dekduangulo</translation>
    </message>
    <message>
        <source>%1-Eck</source>
        <translation>%1-angulo</translation>
    </message>
    <message>
        <source>regelmäßig</source>
        <translation>regula</translation>
    </message>
    <message>
        <source>Form: </source>
        <translation>Formo: </translation>
    </message>
    <message>
        <source>Stücke: </source>
        <translation>Pecoj: </translation>
    </message>
    <message>
        <source>Seiten: </source>
        <translation>Lateroj: </translation>
    </message>
    <message>
        <source>Winkel: </source>
        <translation>Anguloj: </translation>
    </message>
    <message>
        <source>Das Band kreuzt sich selbst: Seine Fläche lässt sich nicht wie die einer Figur angeben.</source>
        <translation>La bendo krucas sin mem: oni ne povas doni ĝian areon kiel tiun de figuro.</translation>
    </message>
    <message>
        <source>Das Band liegt nicht auf Nägeln.</source>
        <translation>La bendo ne kuŝas sur najloj.</translation>
    </message>
    <message>
        <source>Das Band würde über den Rand des Bretts hinausgehen.</source>
        <translation>La bendo elirus trans la randon de la tabulo.</translation>
    </message>
    <message>
        <source>Das Band würde nicht auf Nägeln landen.</source>
        <translation>La bendo ne alvenus sur najlojn.</translation>
    </message>
    <message>
        <source>Auf dem Kreis lässt sich ein Band nicht schieben, nur drehen und spiegeln.</source>
        <translation>Sur la cirklo oni ne povas movi bendon, nur turni kaj speguli ĝin.</translation>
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
        <translation>orta</translation>
    </message>
    <message>
        <source>gleichschenklig</source>
        <comment>Trapez</comment>
        <translation>egalkrura</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Name:</source>
        <translation>Nomo:</translation>
    </message>
    <message>
        <source>Zeichne jede gefundene Lösung in ein leeres Feld und schreibe den Bruch daneben.</source>
        <translation>Desegnu ĉiun trovitan solvon en malplenan kampon kaj skribu la frakcion apude.</translation>
    </message>
    <message>
        <source>Protokollbogen für das Pinnwerk</source>
        <translation>Laborfolio por Pinnwerk</translation>
    </message>
</context>
<context>
    <name>TaskTarget</name>
    <message>
        <source>Die Fläche ist %1, gesucht sind %2 Einheiten.</source>
        <translation>La areo estas %1, la tasko petas %2 unuojn.</translation>
    </message>
    <message>
        <source>Die Fläche ist %1, gesucht ist 1 Einheit.</source>
        <translation>La areo estas %1, la tasko petas 1 unuon.</translation>
    </message>
    <message>
        <source>Die Fläche ist %1 des Bretts, gesucht sind %2.</source>
        <translation>La areo estas %1 de la tabulo, la tasko petas %2.</translation>
    </message>
    <message>
        <source>Der Umfang ist %1, gesucht sind %2 Einheiten.</source>
        <translation>La perimetro estas %1, la tasko petas %2 unuojn.</translation>
    </message>
    <message numerus="yes">
        <source>Das Band hat %n Ecken, gesucht sind %1.</source>
        <translation>
            <numerusform>La bendo havas %n angulon, la tasko petas %1.</numerusform>
            <numerusform>La bendo havas %n angulojn, la tasko petas %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Das Band ist nicht geschlossen.</source>
        <translation>La bendo ne estas fermita.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Fläche. Schreibe eine Zahl größer als 0, zum Beispiel 4, 2,5 oder 3/8.</source>
        <translation>“%1” ne estas areo. Skribu nombron pli grandan ol 0, ekzemple 4, 2,5 aŭ 3/8.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Anteil des Bretts. Schreibe einen Bruch bis 1, zum Beispiel 3/8.</source>
        <translation>“%1” ne estas parto de la tabulo. Skribu frakcion ĝis 1, ekzemple 3/8.</translation>
    </message>
    <message>
        <source>Die Fläche %1 ist größer als das ganze Brett (%2 Einheiten).</source>
        <translation>La areo %1 estas pli granda ol la tuta tabulo (%2 unuoj).</translation>
    </message>
    <message>
        <source>„%1“ ist kein Umfang. Schreibe eine Zahl größer als 0 oder eine Summe von Wurzeln, zum Beispiel 4 oder 2 + 2·√2.</source>
        <translation>“%1” ne estas perimetro. Skribu nombron pli grandan ol 0 aŭ sumon de radikoj, ekzemple 4 aŭ 2 + 2·√2.</translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <source>Das Feld stellt das Ganze dar.
Zeichne mehrmals 5/8 davon und überprüfe jeweils mit [stimmt es?]!
 
Übertrage die Lösungen auf dein Protokollblatt!</source>
        <translation>La kampo estas la tuto.
Desegnu plurfoje 5/8 de ĝi. Kontrolu ĉiufoje per [ĉu ĝuste?]!
 
Desegnu la solvojn sur vian laborfolion!</translation>
    </message>
    <message>
        <source>Das Feld stelllt 3/9 dar.
Zeichne mehrmals ein Ganzes und überprüfe jeweils mit [stimmt es?]!
 
Übertrage die Lösungen auf dein Protokollblatt!</source>
        <translation>La kampo estas 3/9.
Desegnu plurfoje la tuton. Kontrolu ĉiufoje per [ĉu ĝuste?]!
 
Desegnu la solvojn sur vian laborfolion!</translation>
    </message>
    <message>
        <source>Das Feld stellt das Ganze dar.
Zeichne mehrmals 1/4 davon und überprüfe jeweils mit [stimmt es?]!
 
Übertrage die Lösungen auf dein Protokollblatt!</source>
        <translation>La kampo estas la tuto.
Desegnu plurfoje 1/4 de ĝi. Kontrolu ĉiufoje per [ĉu ĝuste?]!
 
Desegnu la solvojn sur vian laborfolion!</translation>
    </message>
    <message>
        <source> 
Zeichne, ohne den Stift abzusetzen, das &quot;Haus vom Nikolaus&quot;!.
 
Paint the figure in one go!</source>
        <translation> 
Desegnu la domon sen levi la krajonon!
 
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
        <translation>Solvu la taskojn: desegnu unu solan areon de la ĝusta grando.
Desegnu nur dekstrume aŭ nur maldekstrume,
neniam miksite!
Areoj el pluraj partoj ne estas kontroleblaj.
Poste premu [ĉu ĝuste?] por kontroli vian solvon!
 
PS. Via instruisto povas doni al vi taskojn kun la ĝusta nombro de kvadratoj!
Bonŝancon!</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Velkorund digitales Pinnwerk</source>
        <translation>Velkorund cifereca Pinnwerk</translation>
    </message>
    <message>
        <source>Klicke auf das Pinnwerk um zu Starten.</source>
        <translation>Alklaku Pinnwerk por komenci.</translation>
    </message>
    <message>
        <source>Strichstärke</source>
        <translation>Dikeco de la linio</translation>
    </message>
    <message>
        <source>Das Gitter kann nur eine komplett geschlossene Figur hervorheben!</source>
        <translation>La krado povas marki nur tute fermitan figuron!</translation>
    </message>
    <message>
        <source>Fläche und Umfang des gewählten Bandes / area and perimeter</source>
        <translation>Areo kaj perimetro de la elektita bendo</translation>
    </message>
    <message>
        <source>Das gewählte Band füllen / fill the band</source>
        <translation>Plenigi la elektitan bendon</translation>
    </message>
    <message>
        <source>Das gewählte Band entfernen (Entf) / remove the band (Del)</source>
        <translation>Forigi la elektitan bendon (Del)</translation>
    </message>
    <message>
        <source>Pinnwerk</source>
        <translation>Pinnwerk</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Fono</translation>
    </message>
    <message>
        <source>Protokollbogen</source>
        <translation>Laborfolio</translation>
    </message>
    <message>
        <source>Aufgabentext</source>
        <translation>Teksto de la tasko</translation>
    </message>
    <message>
        <source>Zeichenart</source>
        <translation>Desegnomaniero</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Lingvo</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Taskoj</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Rezulto</translation>
    </message>
</context>
</TS>
