<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="de">
<context>
    <name>Bands</name>
    <message>
        <source>Bänder bearbeiten</source>
        <translation>redigera band</translation>
    </message>
    <message>
        <source>messen</source>
        <translation>mät</translation>
    </message>
    <message>
        <source>füllen</source>
        <translation>fyll</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>ta bort</translation>
    </message>
    <message>
        <source>Nagel: Spalte %1, Reihe %2</source>
        <translation>Spik: kolumn %1, rad %2</translation>
    </message>
    <message>
        <source>Nagel %1 von %2</source>
        <translation>Spik %1 av %2</translation>
    </message>
    <message>
        <source>Nur ein geschlossenes Band kann gefüllt werden.</source>
        <translation>Bara ett slutet band kan fyllas.</translation>
    </message>
</context>
<context>
    <name>Boards</name>
    <message>
        <source>%1 × %1 Nägel</source>
        <translation>%1 × %1 spikar</translation>
    </message>
    <message>
        <source>Dreiecksgitter (Sechseck)</source>
        <translation>Triangelnät (sexhörning)</translation>
    </message>
    <message>
        <source>Kreis (12 Nägel und Mitte)</source>
        <translation>Cirkel (12 spikar och mitten)</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>stimmt es?</source>
        <translation>stämmer?</translation>
    </message>
    <message>
        <source>grünes Gummiband</source>
        <translation>grönt gummiband</translation>
    </message>
    <message>
        <source>rotes Gummiband</source>
        <translation>rött gummiband</translation>
    </message>
    <message>
        <source>blaues Gummiband</source>
        <translation>blått gummiband</translation>
    </message>
    <message>
        <source>gelbes Gummiband</source>
        <translation>gult gummiband</translation>
    </message>
    <message>
        <source>eigene Farbe</source>
        <translation>egen färg</translation>
    </message>
    <message>
        <source>1 X rückgängig</source>
        <translation>ångra 1 gång</translation>
    </message>
    <message>
        <source>löschen</source>
        <translation>radera</translation>
    </message>
    <message>
        <source>löschen rückgängig</source>
        <translation>ångra radera</translation>
    </message>
    <message>
        <source>Trimmen</source>
        <translation>fäst</translation>
    </message>
    <message>
        <source>freie Linie</source>
        <translation>fri linje</translation>
    </message>
    <message>
        <source>Aufgabe 1</source>
        <translation>uppgift 1</translation>
    </message>
    <message>
        <source>Aufgabe 2</source>
        <translation>uppgift 2</translation>
    </message>
    <message>
        <source>Aufgabe 3</source>
        <translation>uppgift 3</translation>
    </message>
    <message>
        <source>Spiel</source>
        <translation>spel</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>tips</translation>
    </message>
    <message>
        <source>wie groß?</source>
        <translation>hur stor?</translation>
    </message>
    <message>
        <source>Gitterlinien einblenden</source>
        <translation>visa rutnät</translation>
    </message>
    <message>
        <source>Hilfslinien</source>
        <translation>hjälplinjer</translation>
    </message>
    <message>
        <source>Druck des Protokollbogens</source>
        <translation>skriv ut arbetsblad</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>avsluta</translation>
    </message>
    <message>
        <source>Aufgabentext aufs Bild schreiben</source>
        <translation>skriv texten på bilden</translation>
    </message>
    <message>
        <source>eigene Aufgaben</source>
        <translation>egna uppgifter</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>E/A-Fehler: der Ordner für eigene Aufgaben kann nicht angelegt werden (%1)</source>
        <translation>In/ut-fel: mappen för egna uppgifter kan inte skapas (%1)</translation>
    </message>
    <message>
        <source>Es konnte kein Browser für „%1“ gestartet werden</source>
        <translation>För ”%1” kunde ingen webbläsare startas</translation>
    </message>
    <message>
        <source>Kein Schnappschuss vorhanden</source>
        <translation>Det finns ingen ögonblicksbild</translation>
    </message>
    <message>
        <source>Bild &apos;%1&apos; fehlt im Programm</source>
        <translation>Bilden &apos;%1&apos; saknas i programmet</translation>
    </message>
    <message>
        <source>Bild &apos;%1&apos; kann nicht gelesen werden</source>
        <translation>Bilden &apos;%1&apos; kan inte läsas</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; kann nicht gespeichert werden: %2</source>
        <translation>Filen &apos;%1&apos; kan inte sparas: %2</translation>
    </message>
    <message>
        <source>Dieses Füllmuster gibt es nicht</source>
        <translation>Det mönstret finns inte</translation>
    </message>
    <message>
        <source>Füllen braucht ein 32-Bit-Bild</source>
        <translation>Fyllningen behöver en 32-bitarsbild</translation>
    </message>
    <message>
        <source>JPEG-Bild fehlt</source>
        <translation>JPEG-bilden saknas</translation>
    </message>
    <message>
        <source>JPEG-Bild kann nicht gelesen werden: %1</source>
        <translation>JPEG-bilden kan inte läsas: %1</translation>
    </message>
    <message>
        <source>Die Homepage-Adresse „%1“ wird nicht geöffnet: nur Adressen mit http:// oder https:// sind erlaubt</source>
        <translation>Hemsidans adress ”%1” öppnas inte: bara adresser med http:// eller https:// är tillåtna</translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden</source>
        <translation>Arbetsbladet kan inte skrivas ut</translation>
    </message>
    <message>
        <source>Der Protokollbogen konnte nicht fertig gedruckt werden</source>
        <translation>Hela arbetsbladet kunde inte skrivas ut</translation>
    </message>
    <message>
        <source>Kann die Datei „%1“ nicht schreiben: %2</source>
        <translation>Kan inte skriva filen ”%1”: %2</translation>
    </message>
    <message>
        <source>Bild kann nicht gespeichert werden: %1</source>
        <translation>Bilden kan inte sparas: %1</translation>
    </message>
    <message>
        <source>Das Ziel der Aufgabe ist ungültig</source>
        <translation>Uppgiftens mål är ogiltigt</translation>
    </message>
    <message>
        <source>Konnte Daten für &apos;%1&apos; nicht holen</source>
        <translation>Data för &apos;%1&apos; kunde inte hämtas</translation>
    </message>
    <message>
        <source>Ungültiger Datentyp für &apos;%1&apos;</source>
        <translation>Ogiltig datatyp för &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Konnte Daten für &apos;%1&apos; nicht setzen</source>
        <translation>Data för &apos;%1&apos; kunde inte sparas</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Okänt fel</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Das ist ein Ordner, keine Datei</source>
        <translation>Det är en mapp, ingen fil</translation>
    </message>
    <message>
        <source>Das ist eine Pipe (FIFO), keine gewöhnliche Datei</source>
        <translation>Det är en pipe (FIFO), ingen vanlig fil</translation>
    </message>
    <message>
        <source>Das ist ein Gerät, keine gewöhnliche Datei</source>
        <translation>Det är en enhet, ingen vanlig fil</translation>
    </message>
    <message>
        <source>Das ist ein Socket, keine gewöhnliche Datei</source>
        <translation>Det är en socket, ingen vanlig fil</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei</source>
        <translation>Det är ingen vanlig fil</translation>
    </message>
    <message>
        <source>Die symbolischen Verknüpfungen bilden eine Schleife</source>
        <translation>De symboliska länkarna går runt i en ring</translation>
    </message>
    <message>
        <source>Es ist kein Dateiname angegeben</source>
        <translation>Inget filnamn är angivet</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>Mach das Dreieck doppelt so groß!</source>
        <translation>Gör triangeln dubbelt så stor!</translation>
    </message>
    <message>
        <source>Strg+Z  ↶     ↷  Strg+Y</source>
        <translation>Ctrl+Z  ↶     ↷  Ctrl+Y</translation>
    </message>
    <message>
        <source>Bänder spannen

Drücke nacheinander auf die Nägel: Jeder Druck zieht eine Linie vom vorigen Nagel in der Farbe und Strichstärke des Gummibands. Mit „Trimmen“ springt jeder Druck auf den nächsten Nagel; mit „freie Linie“ geht die Linie genau dorthin, wo du drückst. Eine neue Farbe beginnt ein neues Band.</source>
        <translation>Spänna band

Tryck på spikarna, en i taget. Varje tryck ritar en linje från förra spiken. Linjen får gummibandets färg och tjocklek. Med ”fäst” hoppar linjen till närmaste spik. Med ”fri linje” går linjen precis dit du trycker. En ny färg börjar ett nytt band.</translation>
    </message>
    <message>
        <source>Ziehen

Drücke auf den letzten Nagel eines Bandes und ziehe: Die Linie folgt dem Zeiger. Lass über einem anderen Nagel los, dann wird er der nächste Punkt des Bandes. Mit dem Finger auf einem Touchscreen geht es genauso.</source>
        <translation>Dra

Tryck på bandets sista spik och dra. Linjen följer pekaren. Släpp över en annan spik. Då blir den bandets nästa punkt. Med fingret på en pekskärm går det på samma sätt.</translation>
    </message>
    <message>
        <source>Messen

„wie groß?“ misst die Fläche der gespannten Bänder in Einheitsquadraten; das ganze Brett hat 16. „Messen → Umfang und Fläche des Bandes“ nennt für ein gewähltes Band die Fläche als Bruch des Brettes, etwa „4 von 16 = 1/4“, und den Umfang.</source>
        <translation>Mäta

”hur stor?” mäter ytan av banden i rutor. Hela brädet har 16 rutor. ”Mät → Omkrets och yta för bandet” visar ytan av ett valt band som bråk av brädet, till exempel ”4 av 16 = 1/4”. Den visar också omkretsen.</translation>
    </message>
    <message>
        <source>Aufgaben

„Aufgabe 1“ bis „Aufgabe 3“ zeichnen eine gelbe Figur und schreiben die Aufgabe in das Textfeld. Spanne deine Lösung und drücke „stimmt es?“. „Hinweis“ (F1) erklärt, wie es geht; „Spiel“ zeigt das Haus vom Nikolaus.</source>
        <translation>Uppgifter

”uppgift 1” till ”uppgift 3” ritar en gul figur och skriver uppgiften i textrutan. Spänn din lösning och tryck på ”stämmer?”. ”tips” (F1) förklarar hur du gör. ”spel” visar ett hus som du ritar utan att lyfta pennan.</translation>
    </message>
    <message>
        <source>Eigene Aufgaben

Zeichne eine Aufgabe, schreibe ihren Text in das Textfeld und drücke „Aufgabentext aufs Bild schreiben“. „Datei → Eigene Aufgabe speichern“ legt das Bild als Datei ab, „öffnen“ holt es wieder auf das Brett.</source>
        <translation>Egna uppgifter

Rita en uppgift. Skriv texten i textrutan och tryck på ”skriv texten på bilden”. ”Arkiv → Spara egen uppgift” sparar bilden som fil. ”Öppna” hämtar den tillbaka till brädet.</translation>
    </message>
    <message>
        <source>Drucken

Der Protokollbogen hat 24 leere Bretter für deine Lösungen. „Druck des Protokollbogens“ druckt ihn sofort, „Datei → Protokollbogen drucken“ (Strg+P) erst nach der Wahl des Druckers. Er lässt sich auch als PDF-Datei speichern.</source>
        <translation>Skriva ut

Arbetsbladet har 24 tomma bräden för dina lösningar. ”skriv ut arbetsblad” skriver ut det direkt. ”Arkiv → Skriv ut arbetsblad” (Ctrl+P) låter dig först välja skrivare. Du kan också spara bladet som PDF-fil.</translation>
    </message>
    <message>
        <source>Rückgängig

Strg+Z nimmt Schritt für Schritt zurück, was auf dem Brett geschehen ist, Strg+Umschalt+Z oder Strg+Y stellt es wieder her. „1 X rückgängig“ geht wie bisher einen Schritt zurück und wieder vor. „löschen“ leert das Brett, „löschen rückgängig“ holt es zurück. Pinnwerk merkt sich die letzten 2000 Schritte (weniger nach vielen geöffneten Bildern), ältere vergisst es.</source>
        <translation>Ångra

Ctrl+Z tar tillbaka det du gjort på brädet, ett steg i taget. Ctrl+Skift+Z eller Ctrl+Y gör om det. ”ångra 1 gång” går ett steg bakåt och framåt igen. ”radera” tömmer brädet, ”ångra radera” tar tillbaka det. Pinnwerk minns de senaste 2000 stegen (färre om du har öppnat många bilder). Äldre steg glöms bort.</translation>
    </message>
    <message>
        <source>Bänder bearbeiten

Kreuze „Bänder bearbeiten“ an und tippe auf ein Band: Es ist gewählt und seine Ecken sind markiert. Ziehe eine Ecke auf einen anderen Nagel, fülle das Band („füllen“) oder entferne es („entfernen“, Entf).

Das ganze Band ziehst du an seiner Linie oder schiebst es mit Strg und den Pfeiltasten. Unter „Bearbeiten → Ganzes Band“ drehst du es (Strg+R, Strg+Umschalt+R; um den Nagel, den du mit Umschalt antippst, sonst um seine Mitte), spiegelst es (Strg+M, Strg+Umschalt+M; die Spiegelachse wird gezeigt), verdoppelst es (Strg+D) oder kopierst es und fügst es ein (Strg+C, Strg+V). Rechte Winkel sind mit einem kleinen Quadrat markiert, gleich lange Seiten mit Strichen; „messen“ nennt die Form, ihre Seiten, Winkel und Nägel. Mit Strg tippst du ein zweites Band an und erfährst, ob die beiden deckungsgleich oder ähnlich sind. Ohne Umschalt und Strg: „Drehpunkt hier“ (Strg+Umschalt+P) nimmt den Nagel unter dem Ring der Tastatur oder den, den du danach antippst, „Mit Band vergleichen“ (Strg+K) das Band, das du danach antippst oder mit der Leertaste wählst; Esc bricht ab.</source>
        <translation>Redigera band

Kryssa i ”redigera band” och tryck på ett band. Nu är det valt och hörnen är markerade. Dra ett hörn till en annan spik. Du kan fylla bandet (”fyll”) eller ta bort det (”ta bort”, Del).

Hela bandet flyttar du genom att dra i dess linje, eller med Ctrl och piltangenterna. Under ”Redigera → Hela bandet” vrider du det (Ctrl+R, Ctrl+Skift+R; runt spiken som du trycker på med Skift, annars runt bandets mitt), speglar det (Ctrl+M, Ctrl+Skift+M; spegellinjen visas), dubblerar det (Ctrl+D) eller kopierar och klistrar in det (Ctrl+C, Ctrl+V). Räta vinklar har en liten kvadrat, lika långa sidor har streck. ”mät” visar formen, sidorna, vinklarna och spikarna. Tryck med Ctrl på ett andra band, så får du veta om de är likadana eller likformiga. Utan Skift och Ctrl: ”Vridpunkt här” (Ctrl+Skift+P) tar spiken under tangentbordets ring eller den du trycker på sedan. ”Jämför med band” (Ctrl+K) tar bandet du trycker på sedan eller väljer med mellanslag. Esc avbryter.</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Keine aktive Fläche (mehr) vorhanden! There is no area!</source>
        <translation>Det finns ingen yta att mäta!</translation>
    </message>
    <message>
        <source>%1 Einheit/en von %2 möglichen.</source>
        <translation>%1 enhet/er av %2 möjliga.</translation>
    </message>
    <message>
        <source> Einheit</source>
        <translation> enhet</translation>
    </message>
    <message>
        <source> Einheiten</source>
        <translation> enheter</translation>
    </message>
    <message numerus="yes">
        <source>%n Einheit(en)</source>
        <translation>
            <numerusform>%n enhet</numerusform>
            <numerusform>%n enheter</numerusform>
        </translation>
    </message>
    <message>
        <source>von</source>
        <translation>av</translation>
    </message>
    <message>
        <source>Länge: </source>
        <translation>Längd: </translation>
    </message>
    <message>
        <source> – das Band ist nicht geschlossen.</source>
        <translation> – bandet är inte slutet.</translation>
    </message>
    <message>
        <source>Fläche: </source>
        <translation>Yta: </translation>
    </message>
    <message>
        <source>
Umfang: </source>
        <translation>
Omkrets: </translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>Eigene Aufgabe &amp;öffnen …</source>
        <translation>&amp;Öppna egen uppgift …</translation>
    </message>
    <message>
        <source>Eigene Aufgabe &amp;speichern …</source>
        <translation>&amp;Spara egen uppgift …</translation>
    </message>
    <message>
        <source>Brett als &amp;PNG-Bild exportieren …</source>
        <translation>&amp;Exportera brädet som PNG-bild …</translation>
    </message>
    <message>
        <source>Protokollbogen &amp;drucken …</source>
        <translation>Skriv &amp;ut arbetsblad …</translation>
    </message>
    <message>
        <source>Protokollbogen als PD&amp;F speichern …</source>
        <translation>Spara arbetsblad som PD&amp;F …</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Gör om</translation>
    </message>
    <message>
        <source>Bänder &amp;bearbeiten</source>
        <translation>Redigera &amp;band</translation>
    </message>
    <message>
        <source>Band &amp;füllen</source>
        <translation>&amp;Fyll band</translation>
    </message>
    <message>
        <source>Band &amp;entfernen</source>
        <translation>&amp;Ta bort band</translation>
    </message>
    <message>
        <source>&amp;Messen</source>
        <translation>&amp;Mät</translation>
    </message>
    <message>
        <source>&amp;Fläche (wie groß?)</source>
        <translation>&amp;Yta (hur stor?)</translation>
    </message>
    <message>
        <source>&amp;Umfang und Fläche des Bandes</source>
        <translation>&amp;Omkrets och yta för bandet</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>&amp;Hilfslinien</source>
        <translation>&amp;Hjälplinjer</translation>
    </message>
    <message>
        <source>Halbe &amp;Diagonalen (1/2)</source>
        <translation>Halva &amp;diagonaler (1/2)</translation>
    </message>
    <message>
        <source>&amp;Fenstergröße</source>
        <translation>&amp;Fönsterstorlek</translation>
    </message>
    <message>
        <source>&amp;Brett</source>
        <translation>&amp;Bräde</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>Hin&amp;weis</source>
        <translation>&amp;Tips</translation>
    </message>
    <message>
        <source>&amp;Anleitung</source>
        <translation>&amp;Instruktioner</translation>
    </message>
    <message>
        <source>Ü&amp;ber Pinnwerk</source>
        <translation>&amp;Om Pinnwerk</translation>
    </message>
    <message>
        <source>Pinnwerk.png</source>
        <translation>Pinnwerk.png</translation>
    </message>
    <message>
        <source>Das Bild „%1“ kann nicht gespeichert werden: %2.</source>
        <translation>Bilden ”%1” kan inte sparas: %2.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Rückgängig: %1</source>
        <translation>&amp;Ångra: %1</translation>
    </message>
    <message>
        <source>&amp;Wiederholen: %1</source>
        <translation>&amp;Gör om: %1</translation>
    </message>
    <message>
        <source>Band zeichnen</source>
        <translation>Rita band</translation>
    </message>
    <message>
        <source>Ecke verschieben</source>
        <translation>Flytta hörn</translation>
    </message>
    <message>
        <source>Band füllen</source>
        <translation>Fyll band</translation>
    </message>
    <message>
        <source>Band entfernen</source>
        <translation>Ta bort band</translation>
    </message>
    <message>
        <source>Pinnwerk %1

Velkorund digitales Pinnwerk: ein Nagelbrett für Geometrie und Brüche.

Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later).

Qt-Version: %2</source>
        <translation>Pinnwerk %1

Velkorund digitala Pinnwerk: en spikbräda för geometri och bråk.

Licens: GNU General Public License, version 3 eller senare (GPL-3.0-or-later).

Qt-version: %2</translation>
    </message>
    <message>
        <source>Pinnwerk – Anleitung</source>
        <translation>Pinnwerk – Instruktioner</translation>
    </message>
    <message>
        <source>&lt; &amp;Zurück</source>
        <translation>&lt; &amp;Tillbaka</translation>
    </message>
    <message>
        <source>&amp;Weiter &gt;</source>
        <translation>&amp;Nästa &gt;</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Sida %1 av %2</translation>
    </message>
    <message>
        <source>&amp;Sprache / Language</source>
        <translation>&amp;Språk / Language</translation>
    </message>
    <message>
        <source>Ganzes Ba&amp;nd</source>
        <translation>Hela ba&amp;ndet</translation>
    </message>
    <message>
        <source>Band &amp;kopieren</source>
        <translation>&amp;Kopiera band</translation>
    </message>
    <message>
        <source>Band &amp;einfügen</source>
        <translation>Klistra &amp;in band</translation>
    </message>
    <message>
        <source>Band &amp;verdoppeln</source>
        <translation>&amp;Dubblera band</translation>
    </message>
    <message>
        <source>&amp;Drehen gegen den Uhrzeigersinn</source>
        <translation>Vrid &amp;moturs</translation>
    </message>
    <message>
        <source>Drehen im &amp;Uhrzeigersinn</source>
        <translation>Vrid m&amp;edurs</translation>
    </message>
    <message>
        <source>&amp;Spiegeln an der senkrechten Linie</source>
        <translation>&amp;Spegla i den lodräta linjen</translation>
    </message>
    <message>
        <source>Spiegeln an der &amp;waagerechten Linie</source>
        <translation>Spegla i den vå&amp;gräta linjen</translation>
    </message>
    <message>
        <source>Spiegeln an der s&amp;teigenden Schräge</source>
        <translation>Spegla i den s&amp;tigande diagonalen</translation>
    </message>
    <message>
        <source>Spiegeln an der &amp;fallenden Schräge</source>
        <translation>Spegla i den &amp;fallande diagonalen</translation>
    </message>
    <message>
        <source>Nach &amp;links schieben</source>
        <translation>Flytta till &amp;vänster</translation>
    </message>
    <message>
        <source>Nach &amp;rechts schieben</source>
        <translation>Flytta till &amp;höger</translation>
    </message>
    <message>
        <source>Nach &amp;oben schieben</source>
        <translation>Flytta &amp;uppåt</translation>
    </message>
    <message>
        <source>Nach &amp;unten schieben</source>
        <translation>Flytta &amp;nedåt</translation>
    </message>
    <message>
        <source>Band verschieben</source>
        <translation>Flytta band</translation>
    </message>
    <message>
        <source>Band drehen</source>
        <translation>Vrid band</translation>
    </message>
    <message>
        <source>Band spiegeln</source>
        <translation>Spegla band</translation>
    </message>
    <message>
        <source>Band verdoppeln</source>
        <translation>Dubblera band</translation>
    </message>
    <message>
        <source>Band einfügen</source>
        <translation>Klistra in band</translation>
    </message>
    <message>
        <source>Dreh&amp;punkt hier</source>
        <translation>Vrid&amp;punkt här</translation>
    </message>
    <message>
        <source>Mit Band ver&amp;gleichen</source>
        <translation>&amp;Jämför med band</translation>
    </message>
    <message>
        <source>&amp;Vollbild</source>
        <translation>Hel&amp;skärm</translation>
    </message>
    <message>
        <source>&amp;Ergebnisse groß neben dem Brett</source>
        <translation>Stora &amp;resultat bredvid brädet</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Stimmt, super!</source>
        <translation>Det stämmer, toppen!</translation>
    </message>
    <message>
        <source>Stimmt wahrscheinlich nicht! Überlege noch einmal.</source>
        <translation>Det stämmer nog inte. Tänk en gång till!</translation>
    </message>
    <message>
        <source>Der Text ist zu lang: das Textfeld nimmt höchstens %1 Zeichen auf.</source>
        <translation>Texten är för lång: textrutan tar högst %1 tecken.</translation>
    </message>
    <message>
        <source>Das Eingefügte ist zu groß: höchstens %1 MB, Bilder höchstens %2 × %2 Bildpunkte.</source>
        <translation>Det du klistrade in är för stort: högst %1 MB, bilder högst %2 × %2 pixlar.</translation>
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
        <translation>Så gör du en egen uppgift: Rita först en uppgift. Skriv texten i textrutan och lägg till den med knappen. Spara sedan här! Vill du spara en lösning, ge den ett namn som ”Lösning1”. Lycka till!</translation>
    </message>
    <message>
        <source>eigene Aufgaben</source>
        <translation>egna uppgifter</translation>
    </message>
    <message>
        <source>speichern</source>
        <translation>spara</translation>
    </message>
    <message>
        <source>öffnen</source>
        <translation>öppna</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein Bild, das Pinnwerk öffnen kann.</source>
        <translation>Filen ”%1” är ingen bild som Pinnwerk kan öppna.</translation>
    </message>
    <message>
        <source>Das Bild „%1“ ist zu groß, Pinnwerk kann es nicht öffnen.</source>
        <translation>Bilden ”%1” är för stor. Pinnwerk kan inte öppna den.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist nicht mehr da.</source>
        <translation>Filen ”%1” finns inte längre.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ darf nicht gelesen werden.</source>
        <translation>Filen ”%1” får inte läsas.</translation>
    </message>
    <message>
        <source>Lehrer</source>
        <translation>lärare</translation>
    </message>
    <message>
        <source>Angehakt: Die Bänder werden als Figur der Aufgabe gespeichert, wie bei Aufgabe 1 bis 3.
Nicht angehakt: Die Bänder bleiben Bänder, die man wieder bewegen und messen kann.</source>
        <translation>Ikryssad: banden sparas som uppgiftens figur, som i uppgift 1 till 3.
Inte ikryssad: banden är kvar som band som du kan flytta och mäta igen.</translation>
    </message>
    <message>
        <source>„%1“ ist mit einem neueren Pinnwerk gespeichert. Das Bild ist da, aber seine Bänder kann dieses Pinnwerk nicht lesen.</source>
        <translation>”%1” är sparad med ett nyare Pinnwerk. Bilden finns, men detta Pinnwerk kan inte läsa banden.</translation>
    </message>
    <message>
        <source>Die Bänder in „%1“ konnten nicht gelesen werden. Das Bild ist da, aber seine Bänder lassen sich nicht mehr bewegen.</source>
        <translation>Banden i ”%1” kunde inte läsas. Bilden finns, men banden går inte att flytta längre.</translation>
    </message>
    <message>
        <source>Fläche:</source>
        <translation>Yta:</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>enheter</translation>
    </message>
    <message>
        <source>Anteil des Bretts</source>
        <translation>del av brädet</translation>
    </message>
    <message>
        <source>Was die Aufgabe fragt, zum Beispiel 4 oder 2,5 Einheiten oder 3/8 des Bretts; leer: nicht gefragt.</source>
        <translation>Det uppgiften frågar, till exempel 4 eller 2,5 enheter eller 3/8 av brädet. Tomt: frågas inte.</translation>
    </message>
    <message>
        <source>Umfang:</source>
        <translation>Omkrets:</translation>
    </message>
    <message>
        <source>Zum Beispiel 8 oder 2 + 2·√2; leer: nicht gefragt.</source>
        <translation>Till exempel 8 eller 2 + 2·√2. Tomt: frågas inte.</translation>
    </message>
    <message>
        <source>Ecken:</source>
        <translation>Hörn:</translation>
    </message>
    <message>
        <source>egal</source>
        <translation>valfritt</translation>
    </message>
    <message>
        <source>geschlossenes Band</source>
        <translation>slutet band</translation>
    </message>
    <message>
        <source>vorige Aufgabe</source>
        <translation>förra uppgiften</translation>
    </message>
    <message>
        <source>nächste Aufgabe</source>
        <translation>nästa uppgift</translation>
    </message>
    <message>
        <source>Aufgabe %1 von %2</source>
        <translation>Uppgift %1 av %2</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>skriv ut uppgiftsblad</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF</source>
        <translation>uppgiftsblad som PDF</translation>
    </message>
    <message>
        <source>meine Aufgabe als .bmp| *.bmp</source>
        <translation>min uppgift som .bmp| *.bmp</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Es ist kein Drucker eingerichtet.</source>
        <translation>Arbetsbladet kan inte skrivas ut: ingen skrivare är inställd.</translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Der Drucker%1 ist nicht bereit.</source>
        <translation>Arbetsbladet kan inte skrivas ut: skrivaren%1 är inte redo.</translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Der Drucker%1 hat den Auftrag abgelehnt.</source>
        <translation>Arbetsbladet kan inte skrivas ut: skrivaren%1 tog inte emot jobbet.</translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Das Druckmodul von Pinnwerk fehlt.</source>
        <translation>Arbetsbladet kan inte skrivas ut: Pinnwerks utskriftsmodul saknas.</translation>
    </message>
    <message>
        <source> „%1“</source>
        <translation> ”%1”</translation>
    </message>
    <message>
        <source>Soll der Bogen stattdessen als PDF-Datei gespeichert werden?</source>
        <translation>Vill du spara bladet som PDF-fil i stället?</translation>
    </message>
    <message>
        <source>Protokollbogen.pdf</source>
        <translation>Arbetsblad.pdf</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gespeichert werden: %2.</source>
        <translation>Filen ”%1” kan inte sparas: %2.</translation>
    </message>
    <message>
        <source>Arbeitsblatt.pdf</source>
        <translation>Uppgiftsblad.pdf</translation>
    </message>
</context>
<context>
    <name>Shapes</name>
    <message>
        <source>Die Bänder sind deckungsgleich (kongruent).</source>
        <translation>Banden är likadana (kongruenta).</translation>
    </message>
    <message>
        <source>Die Bänder sind deckungsgleich (kongruent), wenn man eines umdreht: Sie sind Spiegelbilder.</source>
        <translation>Banden är likadana (kongruenta) om du vänder på det ena: de är spegelbilder.</translation>
    </message>
    <message>
        <source>Die Bänder sind nicht deckungsgleich, aber ähnlich: Die Seiten des zweiten sind %1-mal so lang.</source>
        <translation>Banden är inte likadana, men likformiga: det andra bandets sidor är %1 gånger så långa.</translation>
    </message>
    <message>
        <source>Die Bänder sind weder deckungsgleich noch ähnlich.</source>
        <translation>Banden är varken likadana eller likformiga.</translation>
    </message>
    <message>
        <source>,5</source>
        <translation>,5</translation>
    </message>
    <message>
        <source>Nägel auf dem Band: %1, innen: %2</source>
        <translation>Spikar på bandet: %1, inuti: %2</translation>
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
        <translation> trianglar</translation>
    </message>
    <message>
        <source>Offenes Band</source>
        <translation>Öppet band</translation>
    </message>
    <message>
        <source>Strecke ohne Fläche</source>
        <translation>Sträcka utan yta</translation>
    </message>
    <message>
        <source>Band, das sich selbst kreuzt</source>
        <translation>Band som korsar sig självt</translation>
    </message>
    <message>
        <source>nicht konvex</source>
        <translation>inte konvex</translation>
    </message>
    <message>
        <source>rechtwinklig</source>
        <translation>rätvinklig</translation>
    </message>
    <message>
        <source>stumpfwinklig</source>
        <translation>trubbvinklig</translation>
    </message>
    <message>
        <source>gleichseitig</source>
        <translation>liksidig</translation>
    </message>
    <message>
        <source>gleichschenklig</source>
        <translation>likbent</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Triangel</translation>
    </message>
    <message>
        <source>Drachen</source>
        <translation>Drake</translation>
    </message>
    <message>
        <source>Viereck</source>
        <translation>Fyrhörning</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Kvadrat</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Romb</translation>
    </message>
    <message>
        <source>Parallelogramm</source>
        <translation>Parallellogram</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Parallelltrapets</translation>
    </message>
    <message>
        <source>Fünfeck</source>
        <translation>Femhörning</translation>
    </message>
    <message>
        <source>Sechseck</source>
        <translation>Sexhörning</translation>
    </message>
    <message>
        <source>Siebeneck</source>
        <translation>Sjuhörning</translation>
    </message>
    <message>
        <source>Achteck</source>
        <translation>Åttahörning</translation>
    </message>
    <message>
        <source>Neuneck</source>
        <translation>Niohörning</translation>
    </message>
    <message>
        <source>Zehneck</source>
        <translation>Tiohörning</translation>
    </message>
    <message>
        <source>Elfeck</source>
        <translation>Elvahörning</translation>
    </message>
    <message>
        <source>Zwölfeck</source>
        <translation>Tolvhörning</translation>
    </message>
    <message>
        <source>%1-Eck</source>
        <translation>%1-hörning</translation>
    </message>
    <message>
        <source>regelmäßig</source>
        <translation>regelbunden</translation>
    </message>
    <message>
        <source>Form: </source>
        <translation>Form: </translation>
    </message>
    <message>
        <source>Stücke: </source>
        <translation>Delar: </translation>
    </message>
    <message>
        <source>Seiten: </source>
        <translation>Sidor: </translation>
    </message>
    <message>
        <source>Winkel: </source>
        <translation>Vinklar: </translation>
    </message>
    <message>
        <source>Das Band kreuzt sich selbst: Seine Fläche lässt sich nicht wie die einer Figur angeben.</source>
        <translation>Bandet korsar sig självt: dess yta kan inte anges som en figurs yta.</translation>
    </message>
    <message>
        <source>Das Band liegt nicht auf Nägeln.</source>
        <translation>Bandet ligger inte på spikar.</translation>
    </message>
    <message>
        <source>Das Band würde über den Rand des Bretts hinausgehen.</source>
        <translation>Bandet skulle gå utanför brädets kant.</translation>
    </message>
    <message>
        <source>Das Band würde nicht auf Nägeln landen.</source>
        <translation>Bandet skulle inte hamna på spikar.</translation>
    </message>
    <message>
        <source>Auf dem Kreis lässt sich ein Band nicht schieben, nur drehen und spiegeln.</source>
        <translation>På cirkeln kan ett band inte flyttas, bara vridas och speglas.</translation>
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
        <translation>rätvinklig</translation>
    </message>
    <message>
        <source>gleichschenklig</source>
        <comment>Trapez</comment>
        <translation>likbent</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Zeichne jede gefundene Lösung in ein leeres Feld und schreibe den Bruch daneben.</source>
        <translation>Rita varje lösning du hittar i en tom ruta och skriv bråket bredvid.</translation>
    </message>
    <message>
        <source>Protokollbogen für das Pinnwerk</source>
        <translation>Arbetsblad för Pinnwerk</translation>
    </message>
</context>
<context>
    <name>TaskTarget</name>
    <message>
        <source>Die Fläche ist %1, gesucht sind %2 Einheiten.</source>
        <translation>Ytan är %1, uppgiften vill ha %2 enheter.</translation>
    </message>
    <message>
        <source>Die Fläche ist %1, gesucht ist 1 Einheit.</source>
        <translation>Ytan är %1, uppgiften vill ha 1 enhet.</translation>
    </message>
    <message>
        <source>Die Fläche ist %1 des Bretts, gesucht sind %2.</source>
        <translation>Ytan är %1 av brädet, uppgiften vill ha %2.</translation>
    </message>
    <message>
        <source>Der Umfang ist %1, gesucht sind %2 Einheiten.</source>
        <translation>Omkretsen är %1, uppgiften vill ha %2 enheter.</translation>
    </message>
    <message numerus="yes">
        <source>Das Band hat %n Ecken, gesucht sind %1.</source>
        <translation>
            <numerusform>Bandet har %n hörn, uppgiften vill ha %1.</numerusform>
            <numerusform>Bandet har %n hörn, uppgiften vill ha %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Das Band ist nicht geschlossen.</source>
        <translation>Bandet är inte slutet.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Fläche. Schreibe eine Zahl größer als 0, zum Beispiel 4, 2,5 oder 3/8.</source>
        <translation>”%1” är ingen yta. Skriv ett tal större än 0, till exempel 4, 2,5 eller 3/8.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Anteil des Bretts. Schreibe einen Bruch bis 1, zum Beispiel 3/8.</source>
        <translation>”%1” är ingen del av brädet. Skriv ett bråk upp till 1, till exempel 3/8.</translation>
    </message>
    <message>
        <source>Die Fläche %1 ist größer als das ganze Brett (%2 Einheiten).</source>
        <translation>Ytan %1 är större än hela brädet (%2 enheter).</translation>
    </message>
    <message>
        <source>„%1“ ist kein Umfang. Schreibe eine Zahl größer als 0 oder eine Summe von Wurzeln, zum Beispiel 4 oder 2 + 2·√2.</source>
        <translation>”%1” är ingen omkrets. Skriv ett tal större än 0 eller en summa av rötter, till exempel 4 eller 2 + 2·√2.</translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <source>Das Feld stellt das Ganze dar.
Zeichne mehrmals 5/8 davon und überprüfe jeweils mit [stimmt es?]!
 
Übertrage die Lösungen auf dein Protokollblatt!</source>
        <translation>Fältet är det hela.
Rita 5/8 av det flera gånger. Kontrollera varje gång med [stämmer?]!
 
Rita lösningarna på ditt arbetsblad!</translation>
    </message>
    <message>
        <source>Das Feld stelllt 3/9 dar.
Zeichne mehrmals ein Ganzes und überprüfe jeweils mit [stimmt es?]!
 
Übertrage die Lösungen auf dein Protokollblatt!</source>
        <translation>Fältet är 3/9.
Rita det hela flera gånger. Kontrollera varje gång med [stämmer?]!
 
Rita lösningarna på ditt arbetsblad!</translation>
    </message>
    <message>
        <source>Das Feld stellt das Ganze dar.
Zeichne mehrmals 1/4 davon und überprüfe jeweils mit [stimmt es?]!
 
Übertrage die Lösungen auf dein Protokollblatt!</source>
        <translation>Fältet är det hela.
Rita 1/4 av det flera gånger. Kontrollera varje gång med [stämmer?]!
 
Rita lösningarna på ditt arbetsblad!</translation>
    </message>
    <message>
        <source> 
Zeichne, ohne den Stift abzusetzen, das &quot;Haus vom Nikolaus&quot;!.
 
Paint the figure in one go!</source>
        <translation> 
Rita huset utan att lyfta pennan!
 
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
        <translation>Lös uppgifterna genom att rita en enda yta av rätt storlek.
Rita bara medurs eller bara moturs,
aldrig blandat!
Ytor som består av flera delar kan inte kontrolleras.
Tryck sedan på [stämmer?] för att kontrollera din lösning!
 
PS. Din lärare kan ge dig uppgifter med rätt antal rutor!
Lycka till!</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Velkorund digitales Pinnwerk</source>
        <translation>Velkorund digitala Pinnwerk</translation>
    </message>
    <message>
        <source>Klicke auf das Pinnwerk um zu Starten.</source>
        <translation>Klicka på Pinnwerk för att börja.</translation>
    </message>
    <message>
        <source>Strichstärke</source>
        <translation>Linjens tjocklek</translation>
    </message>
    <message>
        <source>Das Gitter kann nur eine komplett geschlossene Figur hervorheben!</source>
        <translation>Rutnätet kan bara markera en helt sluten figur!</translation>
    </message>
    <message>
        <source>Fläche und Umfang des gewählten Bandes / area and perimeter</source>
        <translation>Yta och omkrets för det valda bandet</translation>
    </message>
    <message>
        <source>Das gewählte Band füllen / fill the band</source>
        <translation>Fyll det valda bandet</translation>
    </message>
    <message>
        <source>Das gewählte Band entfernen (Entf) / remove the band (Del)</source>
        <translation>Ta bort det valda bandet (Del)</translation>
    </message>
    <message>
        <source>Pinnwerk</source>
        <translation>Pinnwerk</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Bakgrund</translation>
    </message>
    <message>
        <source>Protokollbogen</source>
        <translation>Arbetsblad</translation>
    </message>
    <message>
        <source>Aufgabentext</source>
        <translation>Uppgiftstext</translation>
    </message>
    <message>
        <source>Zeichenart</source>
        <translation>Ritsätt</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Uppgifter</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Resultat</translation>
    </message>
</context>
</TS>
