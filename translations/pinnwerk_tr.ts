<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="de">
<context>
    <name>Bands</name>
    <message>
        <source>Bänder bearbeiten</source>
        <translation>lastikleri düzenle</translation>
    </message>
    <message>
        <source>messen</source>
        <translation>ölç</translation>
    </message>
    <message>
        <source>füllen</source>
        <translation>boya</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>sil</translation>
    </message>
    <message>
        <source>Nagel: Spalte %1, Reihe %2</source>
        <translation>Çivi: sütun %1, satır %2</translation>
    </message>
    <message>
        <source>Nagel %1 von %2</source>
        <translation>Çivi %1 / %2</translation>
    </message>
    <message>
        <source>Nur ein geschlossenes Band kann gefüllt werden.</source>
        <translation>Sadece kapalı bir lastik boyanabilir.</translation>
    </message>
</context>
<context>
    <name>Boards</name>
    <message>
        <source>%1 × %1 Nägel</source>
        <translation>%1 × %1 çivi</translation>
    </message>
    <message>
        <source>Dreiecksgitter (Sechseck)</source>
        <translation>Üçgen ızgara (altıgen)</translation>
    </message>
    <message>
        <source>Kreis (12 Nägel und Mitte)</source>
        <translation>Daire (12 çivi ve merkez)</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>stimmt es?</source>
        <translation>doğru mu?</translation>
    </message>
    <message>
        <source>grünes Gummiband</source>
        <translation>yeşil lastik</translation>
    </message>
    <message>
        <source>rotes Gummiband</source>
        <translation>kırmızı lastik</translation>
    </message>
    <message>
        <source>blaues Gummiband</source>
        <translation>mavi lastik</translation>
    </message>
    <message>
        <source>gelbes Gummiband</source>
        <translation>sarı lastik</translation>
    </message>
    <message>
        <source>eigene Farbe</source>
        <translation>kendi rengin</translation>
    </message>
    <message>
        <source>1 X rückgängig</source>
        <translation>1 kez geri al</translation>
    </message>
    <message>
        <source>löschen</source>
        <translation>sil</translation>
    </message>
    <message>
        <source>löschen rückgängig</source>
        <translation>silmeyi geri al</translation>
    </message>
    <message>
        <source>Trimmen</source>
        <translation>çiviye</translation>
    </message>
    <message>
        <source>freie Linie</source>
        <translation>serbest</translation>
    </message>
    <message>
        <source>Aufgabe 1</source>
        <translation>görev 1</translation>
    </message>
    <message>
        <source>Aufgabe 2</source>
        <translation>görev 2</translation>
    </message>
    <message>
        <source>Aufgabe 3</source>
        <translation>görev 3</translation>
    </message>
    <message>
        <source>Spiel</source>
        <translation>oyun</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>ipucu</translation>
    </message>
    <message>
        <source>wie groß?</source>
        <translation>ne kadar?</translation>
    </message>
    <message>
        <source>Gitterlinien einblenden</source>
        <translation>ızgarayı göster</translation>
    </message>
    <message>
        <source>Hilfslinien</source>
        <translation>yardımcı çizgiler</translation>
    </message>
    <message>
        <source>Druck des Protokollbogens</source>
        <translation>çalışma kâğıdını yazdır</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>çıkış</translation>
    </message>
    <message>
        <source>Aufgabentext aufs Bild schreiben</source>
        <translation>metni resme yaz</translation>
    </message>
    <message>
        <source>eigene Aufgaben</source>
        <translation>kendi görevlerim</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>E/A-Fehler: der Ordner für eigene Aufgaben kann nicht angelegt werden (%1)</source>
        <translation>G/Ç hatası: kendi görevlerin için klasör oluşturulamıyor (%1)</translation>
    </message>
    <message>
        <source>Es konnte kein Browser für „%1“ gestartet werden</source>
        <translation>&quot;%1&quot; için tarayıcı açılamadı</translation>
    </message>
    <message>
        <source>Kein Schnappschuss vorhanden</source>
        <translation>Anlık görüntü yok</translation>
    </message>
    <message>
        <source>Bild &apos;%1&apos; fehlt im Programm</source>
        <translation>&apos;%1&apos; resmi programda yok</translation>
    </message>
    <message>
        <source>Bild &apos;%1&apos; kann nicht gelesen werden</source>
        <translation>&apos;%1&apos; resmi okunamıyor</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; kann nicht gespeichert werden: %2</source>
        <translation>&apos;%1&apos; dosyası kaydedilemiyor: %2</translation>
    </message>
    <message>
        <source>Dieses Füllmuster gibt es nicht</source>
        <translation>Böyle bir desen yok</translation>
    </message>
    <message>
        <source>Füllen braucht ein 32-Bit-Bild</source>
        <translation>Boyamak için 32 bitlik bir resim gerekir</translation>
    </message>
    <message>
        <source>JPEG-Bild fehlt</source>
        <translation>JPEG resmi yok</translation>
    </message>
    <message>
        <source>JPEG-Bild kann nicht gelesen werden: %1</source>
        <translation>JPEG resmi okunamıyor: %1</translation>
    </message>
    <message>
        <source>Die Homepage-Adresse „%1“ wird nicht geöffnet: nur Adressen mit http:// oder https:// sind erlaubt</source>
        <translation>&quot;%1&quot; adresi açılmıyor: yalnızca http:// veya https:// ile başlayan adreslere izin var</translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden</source>
        <translation>Çalışma kâğıdı yazdırılamıyor</translation>
    </message>
    <message>
        <source>Der Protokollbogen konnte nicht fertig gedruckt werden</source>
        <translation>Çalışma kâğıdının yazdırılması bitirilemedi</translation>
    </message>
    <message>
        <source>Kann die Datei „%1“ nicht schreiben: %2</source>
        <translation>&quot;%1&quot; dosyası yazılamıyor: %2</translation>
    </message>
    <message>
        <source>Bild kann nicht gespeichert werden: %1</source>
        <translation>Resim kaydedilemiyor: %1</translation>
    </message>
    <message>
        <source>Das Ziel der Aufgabe ist ungültig</source>
        <translation>Görevin hedefi geçersiz</translation>
    </message>
    <message>
        <source>Konnte Daten für &apos;%1&apos; nicht holen</source>
        <translation>&apos;%1&apos; için veriler alınamadı</translation>
    </message>
    <message>
        <source>Ungültiger Datentyp für &apos;%1&apos;</source>
        <translation>&apos;%1&apos; için geçersiz veri türü</translation>
    </message>
    <message>
        <source>Konnte Daten für &apos;%1&apos; nicht setzen</source>
        <translation>&apos;%1&apos; için veriler kaydedilemedi</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Bilinmeyen hata</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Das ist ein Ordner, keine Datei</source>
        <translation>Bu bir klasör, dosya değil</translation>
    </message>
    <message>
        <source>Das ist eine Pipe (FIFO), keine gewöhnliche Datei</source>
        <translation>Bu bir boru (FIFO), sıradan bir dosya değil</translation>
    </message>
    <message>
        <source>Das ist ein Gerät, keine gewöhnliche Datei</source>
        <translation>Bu bir aygıt, sıradan bir dosya değil</translation>
    </message>
    <message>
        <source>Das ist ein Socket, keine gewöhnliche Datei</source>
        <translation>Bu bir soket, sıradan bir dosya değil</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei</source>
        <translation>Bu sıradan bir dosya değil</translation>
    </message>
    <message>
        <source>Die symbolischen Verknüpfungen bilden eine Schleife</source>
        <translation>Sembolik bağlantılar bir döngü oluşturuyor</translation>
    </message>
    <message>
        <source>Es ist kein Dateiname angegeben</source>
        <translation>Dosya adı verilmedi</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>Mach das Dreieck doppelt so groß!</source>
        <translation>Üçgeni iki kat büyüt!</translation>
    </message>
    <message>
        <source>Strg+Z  ↶     ↷  Strg+Y</source>
        <translation>Ctrl+Z  ↶     ↷  Ctrl+Y</translation>
    </message>
    <message>
        <source>Bänder spannen

Drücke nacheinander auf die Nägel: Jeder Druck zieht eine Linie vom vorigen Nagel in der Farbe und Strichstärke des Gummibands. Mit „Trimmen“ springt jeder Druck auf den nächsten Nagel; mit „freie Linie“ geht die Linie genau dorthin, wo du drückst. Eine neue Farbe beginnt ein neues Band.</source>
        <translation>Lastik germek

Çivilere sırayla bas. Her basış önceki çividen bir çizgi çizer. Çizgi lastiğin rengini ve kalınlığını alır. “çiviye” seçiliyse çizgi en yakın çiviye gider. “serbest” seçiliyse çizgi tam bastığın yere gider. Yeni bir renk yeni bir lastik başlatır.</translation>
    </message>
    <message>
        <source>Ziehen

Drücke auf den letzten Nagel eines Bandes und ziehe: Die Linie folgt dem Zeiger. Lass über einem anderen Nagel los, dann wird er der nächste Punkt des Bandes. Mit dem Finger auf einem Touchscreen geht es genauso.</source>
        <translation>Sürüklemek

Bir lastiğin son çivisine bas ve sürükle. Çizgi imleci izler. Başka bir çivinin üstünde bırak. O çivi lastiğin yeni noktası olur. Dokunmatik ekranda parmakla da aynı şekilde olur.</translation>
    </message>
    <message>
        <source>Messen

„wie groß?“ misst die Fläche der gespannten Bänder in Einheitsquadraten; das ganze Brett hat 16. „Messen → Umfang und Fläche des Bandes“ nennt für ein gewähltes Band die Fläche als Bruch des Brettes, etwa „4 von 16 = 1/4“, und den Umfang.</source>
        <translation>Ölçmek

“ne kadar?” lastiklerin alanını birim kare olarak ölçer. Bütün tahta 16 birim karedir. “Ölç → Lastiğin çevresi ve alanı” seçili lastiğin alanını tahtanın kesri olarak gösterir, örneğin “4 / 16 = 1/4”. Çevresini de gösterir.</translation>
    </message>
    <message>
        <source>Aufgaben

„Aufgabe 1“ bis „Aufgabe 3“ zeichnen eine gelbe Figur und schreiben die Aufgabe in das Textfeld. Spanne deine Lösung und drücke „stimmt es?“. „Hinweis“ (F1) erklärt, wie es geht; „Spiel“ zeigt das Haus vom Nikolaus.</source>
        <translation>Görevler

“görev 1”, “görev 2” ve “görev 3” sarı bir şekil çizer ve görevi metin kutusuna yazar. Çözümünü lastikle yap ve “doğru mu?” düğmesine bas. “ipucu” (F1) nasıl yapılacağını anlatır. “oyun” kalemi kaldırmadan çizeceğin bir ev gösterir.</translation>
    </message>
    <message>
        <source>Eigene Aufgaben

Zeichne eine Aufgabe, schreibe ihren Text in das Textfeld und drücke „Aufgabentext aufs Bild schreiben“. „Datei → Eigene Aufgabe speichern“ legt das Bild als Datei ab, „öffnen“ holt es wieder auf das Brett.</source>
        <translation>Kendi görevlerin

Bir görev çiz. Metnini metin kutusuna yaz ve “metni resme yaz” düğmesine bas. “Dosya → Kendi görevini kaydet” resmi dosya olarak saklar. “aç” onu tekrar tahtaya getirir.</translation>
    </message>
    <message>
        <source>Drucken

Der Protokollbogen hat 24 leere Bretter für deine Lösungen. „Druck des Protokollbogens“ druckt ihn sofort, „Datei → Protokollbogen drucken“ (Strg+P) erst nach der Wahl des Druckers. Er lässt sich auch als PDF-Datei speichern.</source>
        <translation>Yazdırmak

Çalışma kâğıdında çözümlerin için 24 boş tahta var. “çalışma kâğıdını yazdır” onu hemen yazdırır. “Dosya → Çalışma kâğıdını yazdır” (Ctrl+P) önce yazıcıyı seçmeni sağlar. Kâğıdı PDF dosyası olarak da kaydedebilirsin.</translation>
    </message>
    <message>
        <source>Rückgängig

Strg+Z nimmt Schritt für Schritt zurück, was auf dem Brett geschehen ist, Strg+Umschalt+Z oder Strg+Y stellt es wieder her. „1 X rückgängig“ geht wie bisher einen Schritt zurück und wieder vor. „löschen“ leert das Brett, „löschen rückgängig“ holt es zurück. Pinnwerk merkt sich die letzten 2000 Schritte (weniger nach vielen geöffneten Bildern), ältere vergisst es.</source>
        <translation>Geri almak

Ctrl+Z tahtada yaptıklarını adım adım geri alır. Ctrl+Shift+Z veya Ctrl+Y onları geri getirir. “1 kez geri al” bir adım geri ve yine ileri gider. “sil” tahtayı boşaltır, “silmeyi geri al” onu geri getirir. Pinnwerk son 2000 adımı hatırlar (çok resim açtıysan daha azını), daha eskilerini unutur.</translation>
    </message>
    <message>
        <source>Bänder bearbeiten

Kreuze „Bänder bearbeiten“ an und tippe auf ein Band: Es ist gewählt und seine Ecken sind markiert. Ziehe eine Ecke auf einen anderen Nagel, fülle das Band („füllen“) oder entferne es („entfernen“, Entf).

Das ganze Band ziehst du an seiner Linie oder schiebst es mit Strg und den Pfeiltasten. Unter „Bearbeiten → Ganzes Band“ drehst du es (Strg+R, Strg+Umschalt+R; um den Nagel, den du mit Umschalt antippst, sonst um seine Mitte), spiegelst es (Strg+M, Strg+Umschalt+M; die Spiegelachse wird gezeigt), verdoppelst es (Strg+D) oder kopierst es und fügst es ein (Strg+C, Strg+V). Rechte Winkel sind mit einem kleinen Quadrat markiert, gleich lange Seiten mit Strichen; „messen“ nennt die Form, ihre Seiten, Winkel und Nägel. Mit Strg tippst du ein zweites Band an und erfährst, ob die beiden deckungsgleich oder ähnlich sind. Ohne Umschalt und Strg: „Drehpunkt hier“ (Strg+Umschalt+P) nimmt den Nagel unter dem Ring der Tastatur oder den, den du danach antippst, „Mit Band vergleichen“ (Strg+K) das Band, das du danach antippst oder mit der Leertaste wählst; Esc bricht ab.</source>
        <translation>Lastikleri düzenlemek

“lastikleri düzenle” kutusunu işaretle ve bir lastiğe dokun. Lastik seçilir ve köşeleri işaretlenir. Bir köşeyi başka bir çiviye sürükle. Lastiği boyayabilirsin (“boya”) ya da silebilirsin (“sil”, Del).

Bütün lastiği çizgisinden sürükle ya da Ctrl ve ok tuşlarıyla kaydır. “Düzen → Bütün lastik” ile onu döndürürsün (Ctrl+R, Ctrl+Shift+R; Shift ile dokunduğun çivinin çevresinde, yoksa ortasının çevresinde), yansıtırsın (Ctrl+M, Ctrl+Shift+M; simetri doğrusu gösterilir), çoğaltırsın (Ctrl+D) ya da kopyalayıp yapıştırırsın (Ctrl+C, Ctrl+V). Dik açılarda küçük bir kare, eşit kenarlarda çizgiler vardır. “ölç” şekli, kenarlarını, açılarını ve çivilerini söyler. Ctrl ile ikinci bir lastiğe dokun: ikisinin eş mi yoksa benzer mi olduğunu öğrenirsin. Shift ve Ctrl olmadan: “Dönme noktası burası” (Ctrl+Shift+P) klavye halkasının altındaki çiviyi ya da sonra dokunduğun çiviyi alır. “Lastikle karşılaştır” (Ctrl+K) sonra dokunduğun ya da boşluk tuşuyla seçtiğin lastiği alır. Esc ile vazgeçersin.</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Keine aktive Fläche (mehr) vorhanden! There is no area!</source>
        <translation>Ölçülecek alan yok!</translation>
    </message>
    <message>
        <source>%1 Einheit/en von %2 möglichen.</source>
        <translation>%2 mümkün birimden %1 birim.</translation>
    </message>
    <message>
        <source> Einheit</source>
        <translation> birim</translation>
    </message>
    <message>
        <source> Einheiten</source>
        <translation> birim</translation>
    </message>
    <message numerus="yes">
        <source>%n Einheit(en)</source>
        <translation>
            <numerusform>%n birim</numerusform>
        </translation>
    </message>
    <message>
        <source>von</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Länge: </source>
        <translation>Uzunluk: </translation>
    </message>
    <message>
        <source> – das Band ist nicht geschlossen.</source>
        <translation> – lastik kapalı değil.</translation>
    </message>
    <message>
        <source>Fläche: </source>
        <translation>Alan: </translation>
    </message>
    <message>
        <source>
Umfang: </source>
        <translation>
Çevre: </translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>Eigene Aufgabe &amp;öffnen …</source>
        <translation>Kendi görevini &amp;aç …</translation>
    </message>
    <message>
        <source>Eigene Aufgabe &amp;speichern …</source>
        <translation>Kendi görevini &amp;kaydet …</translation>
    </message>
    <message>
        <source>Brett als &amp;PNG-Bild exportieren …</source>
        <translation>Tahtayı &amp;PNG resmi olarak dışa aktar …</translation>
    </message>
    <message>
        <source>Protokollbogen &amp;drucken …</source>
        <translation>Çalışma kâğıdını &amp;yazdır …</translation>
    </message>
    <message>
        <source>Protokollbogen als PD&amp;F speichern …</source>
        <translation>Çalışma kâğıdını PD&amp;F olarak kaydet …</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>Bänder &amp;bearbeiten</source>
        <translation>Lastikleri &amp;düzenle</translation>
    </message>
    <message>
        <source>Band &amp;füllen</source>
        <translation>Lastiği &amp;boya</translation>
    </message>
    <message>
        <source>Band &amp;entfernen</source>
        <translation>Lastiği &amp;sil</translation>
    </message>
    <message>
        <source>&amp;Messen</source>
        <translation>Ö&amp;lç</translation>
    </message>
    <message>
        <source>&amp;Fläche (wie groß?)</source>
        <translation>&amp;Alan (ne kadar?)</translation>
    </message>
    <message>
        <source>&amp;Umfang und Fläche des Bandes</source>
        <translation>Lastiğin &amp;çevresi ve alanı</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>&amp;Hilfslinien</source>
        <translation>&amp;Yardımcı çizgiler</translation>
    </message>
    <message>
        <source>Halbe &amp;Diagonalen (1/2)</source>
        <translation>Yarım &amp;köşegenler (1/2)</translation>
    </message>
    <message>
        <source>&amp;Fenstergröße</source>
        <translation>&amp;Pencere boyutu</translation>
    </message>
    <message>
        <source>&amp;Brett</source>
        <translation>&amp;Tahta</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Hin&amp;weis</source>
        <translation>İ&amp;pucu</translation>
    </message>
    <message>
        <source>&amp;Anleitung</source>
        <translation>&amp;Kılavuz</translation>
    </message>
    <message>
        <source>Ü&amp;ber Pinnwerk</source>
        <translation>Pinnwerk &amp;hakkında</translation>
    </message>
    <message>
        <source>Pinnwerk.png</source>
        <translation>Pinnwerk.png</translation>
    </message>
    <message>
        <source>Das Bild „%1“ kann nicht gespeichert werden: %2.</source>
        <translation>“%1” resmi kaydedilemiyor: %2.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%%1</translation>
    </message>
    <message>
        <source>&amp;Rückgängig: %1</source>
        <translation>&amp;Geri al: %1</translation>
    </message>
    <message>
        <source>&amp;Wiederholen: %1</source>
        <translation>&amp;Yinele: %1</translation>
    </message>
    <message>
        <source>Band zeichnen</source>
        <translation>Lastik çiz</translation>
    </message>
    <message>
        <source>Ecke verschieben</source>
        <translation>Köşeyi taşı</translation>
    </message>
    <message>
        <source>Band füllen</source>
        <translation>Lastiği boya</translation>
    </message>
    <message>
        <source>Band entfernen</source>
        <translation>Lastiği sil</translation>
    </message>
    <message>
        <source>Pinnwerk %1

Velkorund digitales Pinnwerk: ein Nagelbrett für Geometrie und Brüche.

Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later).

Qt-Version: %2</source>
        <translation>Pinnwerk %1

Velkorund dijital Pinnwerk: geometri ve kesirler için bir çivi tahtası.

Lisans: GNU General Public License, sürüm 3 veya sonrası (GPL-3.0-or-later).

Qt sürümü: %2</translation>
    </message>
    <message>
        <source>Pinnwerk – Anleitung</source>
        <translation>Pinnwerk – Kılavuz</translation>
    </message>
    <message>
        <source>&lt; &amp;Zurück</source>
        <translation>&lt; &amp;Geri</translation>
    </message>
    <message>
        <source>&amp;Weiter &gt;</source>
        <translation>&amp;İleri &gt;</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>&amp;Sprache / Language</source>
        <translation>&amp;Dil / Language</translation>
    </message>
    <message>
        <source>Ganzes Ba&amp;nd</source>
        <translation>Bütün las&amp;tik</translation>
    </message>
    <message>
        <source>Band &amp;kopieren</source>
        <translation>Lastiği k&amp;opyala</translation>
    </message>
    <message>
        <source>Band &amp;einfügen</source>
        <translation>Lastiği &amp;yapıştır</translation>
    </message>
    <message>
        <source>Band &amp;verdoppeln</source>
        <translation>Lastiği &amp;çoğalt</translation>
    </message>
    <message>
        <source>&amp;Drehen gegen den Uhrzeigersinn</source>
        <translation>Saat yönünün &amp;tersine döndür</translation>
    </message>
    <message>
        <source>Drehen im &amp;Uhrzeigersinn</source>
        <translation>Saat y&amp;önünde döndür</translation>
    </message>
    <message>
        <source>&amp;Spiegeln an der senkrechten Linie</source>
        <translation>&amp;Dikey çizgiye göre yansıt</translation>
    </message>
    <message>
        <source>Spiegeln an der &amp;waagerechten Linie</source>
        <translation>Y&amp;atay çizgiye göre yansıt</translation>
    </message>
    <message>
        <source>Spiegeln an der s&amp;teigenden Schräge</source>
        <translation>Yüks&amp;elen köşegene göre yansıt</translation>
    </message>
    <message>
        <source>Spiegeln an der &amp;fallenden Schräge</source>
        <translation>A&amp;lçalan köşegene göre yansıt</translation>
    </message>
    <message>
        <source>Nach &amp;links schieben</source>
        <translation>&amp;Sola kaydır</translation>
    </message>
    <message>
        <source>Nach &amp;rechts schieben</source>
        <translation>Sağa kaydı&amp;r</translation>
    </message>
    <message>
        <source>Nach &amp;oben schieben</source>
        <translation>Y&amp;ukarı kaydır</translation>
    </message>
    <message>
        <source>Nach &amp;unten schieben</source>
        <translation>A&amp;şağı kaydır</translation>
    </message>
    <message>
        <source>Band verschieben</source>
        <translation>Lastiği kaydır</translation>
    </message>
    <message>
        <source>Band drehen</source>
        <translation>Lastiği döndür</translation>
    </message>
    <message>
        <source>Band spiegeln</source>
        <translation>Lastiği yansıt</translation>
    </message>
    <message>
        <source>Band verdoppeln</source>
        <translation>Lastiği çoğalt</translation>
    </message>
    <message>
        <source>Band einfügen</source>
        <translation>Lastiği yapıştır</translation>
    </message>
    <message>
        <source>Dreh&amp;punkt hier</source>
        <translation>Dönme &amp;noktası burası</translation>
    </message>
    <message>
        <source>Mit Band ver&amp;gleichen</source>
        <translation>Lastikle &amp;karşılaştır</translation>
    </message>
    <message>
        <source>&amp;Vollbild</source>
        <translation>&amp;Tam ekran</translation>
    </message>
    <message>
        <source>&amp;Ergebnisse groß neben dem Brett</source>
        <translation>&amp;Sonuçlar tahtanın yanında büyük</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Stimmt, super!</source>
        <translation>Doğru, harika!</translation>
    </message>
    <message>
        <source>Stimmt wahrscheinlich nicht! Überlege noch einmal.</source>
        <translation>Büyük ihtimalle doğru değil. Bir daha düşün!</translation>
    </message>
    <message>
        <source>Der Text ist zu lang: das Textfeld nimmt höchstens %1 Zeichen auf.</source>
        <translation>Metin çok uzun: metin kutusu en fazla %1 karakter alır.</translation>
    </message>
    <message>
        <source>Das Eingefügte ist zu groß: höchstens %1 MB, Bilder höchstens %2 × %2 Bildpunkte.</source>
        <translation>Yapıştırılan şey çok büyük: en fazla %1 MB, resimler en fazla %2 × %2 piksel.</translation>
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
        <translation>Kendi görevini yapmak için önce bir görev çiz. Metni metin kutusuna yaz ve düğmeyle ekle. Sonra burada kaydet! Bir çözümü kaydetmek istersen ona “Çözüm1” gibi bir ad ver. Başarılar!</translation>
    </message>
    <message>
        <source>eigene Aufgaben</source>
        <translation>kendi görevlerim</translation>
    </message>
    <message>
        <source>speichern</source>
        <translation>kaydet</translation>
    </message>
    <message>
        <source>öffnen</source>
        <translation>aç</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein Bild, das Pinnwerk öffnen kann.</source>
        <translation>“%1” dosyası Pinnwerk&apos;in açabileceği bir resim değil.</translation>
    </message>
    <message>
        <source>Das Bild „%1“ ist zu groß, Pinnwerk kann es nicht öffnen.</source>
        <translation>“%1” resmi çok büyük, Pinnwerk onu açamaz.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist nicht mehr da.</source>
        <translation>“%1” dosyası artık yok.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ darf nicht gelesen werden.</source>
        <translation>“%1” dosyasını okumaya izin yok.</translation>
    </message>
    <message>
        <source>Lehrer</source>
        <translation>hoca</translation>
    </message>
    <message>
        <source>Angehakt: Die Bänder werden als Figur der Aufgabe gespeichert, wie bei Aufgabe 1 bis 3.
Nicht angehakt: Die Bänder bleiben Bänder, die man wieder bewegen und messen kann.</source>
        <translation>İşaretli: lastikler görevin şekli olarak kaydedilir, görev 1–3&apos;teki gibi.
İşaretsiz: lastikler yine taşınabilen ve ölçülebilen lastikler olarak kalır.</translation>
    </message>
    <message>
        <source>„%1“ ist mit einem neueren Pinnwerk gespeichert. Das Bild ist da, aber seine Bänder kann dieses Pinnwerk nicht lesen.</source>
        <translation>“%1” daha yeni bir Pinnwerk ile kaydedilmiş. Resim var, ama bu Pinnwerk lastikleri okuyamaz.</translation>
    </message>
    <message>
        <source>Die Bänder in „%1“ konnten nicht gelesen werden. Das Bild ist da, aber seine Bänder lassen sich nicht mehr bewegen.</source>
        <translation>“%1” içindeki lastikler okunamadı. Resim var, ama lastikler artık taşınamaz.</translation>
    </message>
    <message>
        <source>Fläche:</source>
        <translation>Alan:</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>birim</translation>
    </message>
    <message>
        <source>Anteil des Bretts</source>
        <translation>tahtanın payı</translation>
    </message>
    <message>
        <source>Was die Aufgabe fragt, zum Beispiel 4 oder 2,5 Einheiten oder 3/8 des Bretts; leer: nicht gefragt.</source>
        <translation>Görevin sorduğu, örneğin 4 ya da 2,5 birim ya da tahtanın 3/8 kadarı. Boş: sorulmuyor.</translation>
    </message>
    <message>
        <source>Umfang:</source>
        <translation>Çevre:</translation>
    </message>
    <message>
        <source>Zum Beispiel 8 oder 2 + 2·√2; leer: nicht gefragt.</source>
        <translation>Örneğin 8 ya da 2 + 2·√2. Boş: sorulmuyor.</translation>
    </message>
    <message>
        <source>Ecken:</source>
        <translation>Köşe:</translation>
    </message>
    <message>
        <source>egal</source>
        <translation>hepsi</translation>
    </message>
    <message>
        <source>geschlossenes Band</source>
        <translation>kapalı lastik</translation>
    </message>
    <message>
        <source>vorige Aufgabe</source>
        <translation>önceki görev</translation>
    </message>
    <message>
        <source>nächste Aufgabe</source>
        <translation>sonraki görev</translation>
    </message>
    <message>
        <source>Aufgabe %1 von %2</source>
        <translation>Görev %1 / %2</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>kâğıdı yazdır</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF</source>
        <translation>kâğıt PDF olarak</translation>
    </message>
    <message>
        <source>meine Aufgabe als .bmp| *.bmp</source>
        <translation>.bmp olarak görevim| *.bmp</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Es ist kein Drucker eingerichtet.</source>
        <translation>Çalışma kâğıdı yazdırılamıyor: hiç yazıcı kurulu değil.</translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Der Drucker%1 ist nicht bereit.</source>
        <translation>Çalışma kâğıdı yazdırılamıyor: yazıcı%1 hazır değil.</translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Der Drucker%1 hat den Auftrag abgelehnt.</source>
        <translation>Çalışma kâğıdı yazdırılamıyor: yazıcı%1 işi reddetti.</translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Das Druckmodul von Pinnwerk fehlt.</source>
        <translation>Çalışma kâğıdı yazdırılamıyor: Pinnwerk&apos;in yazdırma modülü eksik.</translation>
    </message>
    <message>
        <source> „%1“</source>
        <translation> “%1”</translation>
    </message>
    <message>
        <source>Soll der Bogen stattdessen als PDF-Datei gespeichert werden?</source>
        <translation>Kâğıt bunun yerine PDF dosyası olarak kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Protokollbogen.pdf</source>
        <translation>Çalışma kâğıdı.pdf</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gespeichert werden: %2.</source>
        <translation>“%1” dosyası kaydedilemiyor: %2.</translation>
    </message>
    <message>
        <source>Arbeitsblatt.pdf</source>
        <translation>Görev kâğıdı.pdf</translation>
    </message>
</context>
<context>
    <name>Shapes</name>
    <message>
        <source>Die Bänder sind deckungsgleich (kongruent).</source>
        <translation>Lastikler eş.</translation>
    </message>
    <message>
        <source>Die Bänder sind deckungsgleich (kongruent), wenn man eines umdreht: Sie sind Spiegelbilder.</source>
        <translation>Lastiklerden biri ters çevrilirse eş olurlar: birbirinin ayna görüntüsüdürler.</translation>
    </message>
    <message>
        <source>Die Bänder sind nicht deckungsgleich, aber ähnlich: Die Seiten des zweiten sind %1-mal so lang.</source>
        <translation>Lastikler eş değil, ama benzer: ikincinin kenarları %1 kat uzun.</translation>
    </message>
    <message>
        <source>Die Bänder sind weder deckungsgleich noch ähnlich.</source>
        <translation>Lastikler ne eş ne de benzer.</translation>
    </message>
    <message>
        <source>,5</source>
        <translation>,5</translation>
    </message>
    <message>
        <source>Nägel auf dem Band: %1, innen: %2</source>
        <translation>Lastiğin üstündeki çiviler: %1, içerideki: %2</translation>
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
        <translation> üçgen</translation>
    </message>
    <message>
        <source>Offenes Band</source>
        <translation>Açık lastik</translation>
    </message>
    <message>
        <source>Strecke ohne Fläche</source>
        <translation>Alanı olmayan çizgi</translation>
    </message>
    <message>
        <source>Band, das sich selbst kreuzt</source>
        <translation>Kendini kesen lastik</translation>
    </message>
    <message>
        <source>nicht konvex</source>
        <translation>dışbükey değil</translation>
    </message>
    <message>
        <source>rechtwinklig</source>
        <translation>dik</translation>
    </message>
    <message>
        <source>stumpfwinklig</source>
        <translation>geniş açılı</translation>
    </message>
    <message>
        <source>gleichseitig</source>
        <translation>eşkenar</translation>
    </message>
    <message>
        <source>gleichschenklig</source>
        <translation>ikizkenar</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Üçgen</translation>
    </message>
    <message>
        <source>Drachen</source>
        <translation>Deltoid</translation>
    </message>
    <message>
        <source>Viereck</source>
        <translation>Dörtgen</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Kare</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Dikdörtgen</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Eşkenar dörtgen</translation>
    </message>
    <message>
        <source>Parallelogramm</source>
        <translation>Paralelkenar</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Yamuk</translation>
    </message>
    <message>
        <source>Fünfeck</source>
        <translation>Beşgen</translation>
    </message>
    <message>
        <source>Sechseck</source>
        <translation>Altıgen</translation>
    </message>
    <message>
        <source>Siebeneck</source>
        <translation>Yedigen</translation>
    </message>
    <message>
        <source>Achteck</source>
        <translation>Sekizgen</translation>
    </message>
    <message>
        <source>Neuneck</source>
        <translation>Dokuzgen</translation>
    </message>
    <message>
        <source>Zehneck</source>
        <translation>Ongen</translation>
    </message>
    <message>
        <source>Elfeck</source>
        <translation>Onbirgen</translation>
    </message>
    <message>
        <source>Zwölfeck</source>
        <translation>Onikigen</translation>
    </message>
    <message>
        <source>%1-Eck</source>
        <translation>%1-gen</translation>
    </message>
    <message>
        <source>regelmäßig</source>
        <translation>düzgün</translation>
    </message>
    <message>
        <source>Form: </source>
        <translation>Şekil: </translation>
    </message>
    <message>
        <source>Stücke: </source>
        <translation>Parçalar: </translation>
    </message>
    <message>
        <source>Seiten: </source>
        <translation>Kenarlar: </translation>
    </message>
    <message>
        <source>Winkel: </source>
        <translation>Açılar: </translation>
    </message>
    <message>
        <source>Das Band kreuzt sich selbst: Seine Fläche lässt sich nicht wie die einer Figur angeben.</source>
        <translation>Lastik kendini kesiyor: alanı bir şeklin alanı gibi verilemez.</translation>
    </message>
    <message>
        <source>Das Band liegt nicht auf Nägeln.</source>
        <translation>Lastik çivilerin üstünde değil.</translation>
    </message>
    <message>
        <source>Das Band würde über den Rand des Bretts hinausgehen.</source>
        <translation>Lastik tahtanın kenarından taşar.</translation>
    </message>
    <message>
        <source>Das Band würde nicht auf Nägeln landen.</source>
        <translation>Lastik çivilere denk gelmez.</translation>
    </message>
    <message>
        <source>Auf dem Kreis lässt sich ein Band nicht schieben, nur drehen und spiegeln.</source>
        <translation>Dairede bir lastik kaydırılamaz, sadece döndürülür ve yansıtılır.</translation>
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
        <translation>dik</translation>
    </message>
    <message>
        <source>gleichschenklig</source>
        <comment>Trapez</comment>
        <translation>ikizkenar</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Zeichne jede gefundene Lösung in ein leeres Feld und schreibe den Bruch daneben.</source>
        <translation>Bulduğun her çözümü boş bir kutuya çiz ve kesri yanına yaz.</translation>
    </message>
    <message>
        <source>Protokollbogen für das Pinnwerk</source>
        <translation>Pinnwerk çalışma kâğıdı</translation>
    </message>
</context>
<context>
    <name>TaskTarget</name>
    <message>
        <source>Die Fläche ist %1, gesucht sind %2 Einheiten.</source>
        <translation>Alan %1, görev %2 birim istiyor.</translation>
    </message>
    <message>
        <source>Die Fläche ist %1, gesucht ist 1 Einheit.</source>
        <translation>Alan %1, görev 1 birim istiyor.</translation>
    </message>
    <message>
        <source>Die Fläche ist %1 des Bretts, gesucht sind %2.</source>
        <translation>Alan tahtanın %1 kadarı, görev %2 istiyor.</translation>
    </message>
    <message>
        <source>Der Umfang ist %1, gesucht sind %2 Einheiten.</source>
        <translation>Çevre %1, görev %2 birim istiyor.</translation>
    </message>
    <message numerus="yes">
        <source>Das Band hat %n Ecken, gesucht sind %1.</source>
        <translation>
            <numerusform>Lastiğin %n köşesi var, görev %1 istiyor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Das Band ist nicht geschlossen.</source>
        <translation>Lastik kapalı değil.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Fläche. Schreibe eine Zahl größer als 0, zum Beispiel 4, 2,5 oder 3/8.</source>
        <translation>“%1” bir alan değil. 0’dan büyük bir sayı yaz, örneğin 4, 2,5 ya da 3/8.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Anteil des Bretts. Schreibe einen Bruch bis 1, zum Beispiel 3/8.</source>
        <translation>“%1” tahtanın bir payı değil. 1’e kadar bir kesir yaz, örneğin 3/8.</translation>
    </message>
    <message>
        <source>Die Fläche %1 ist größer als das ganze Brett (%2 Einheiten).</source>
        <translation>%1 alanı bütün tahtadan büyük (%2 birim).</translation>
    </message>
    <message>
        <source>„%1“ ist kein Umfang. Schreibe eine Zahl größer als 0 oder eine Summe von Wurzeln, zum Beispiel 4 oder 2 + 2·√2.</source>
        <translation>“%1” bir çevre değil. 0’dan büyük bir sayı ya da köklerin toplamını yaz, örneğin 4 ya da 2 + 2·√2.</translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <source>Das Feld stellt das Ganze dar.
Zeichne mehrmals 5/8 davon und überprüfe jeweils mit [stimmt es?]!
 
Übertrage die Lösungen auf dein Protokollblatt!</source>
        <translation>Bu alan bütündür.
Bunun 5/8&apos;ini birkaç kez çiz. Her seferinde [doğru mu?] ile kontrol et!
 
Çözümleri çalışma kâğıdına çiz!</translation>
    </message>
    <message>
        <source>Das Feld stelllt 3/9 dar.
Zeichne mehrmals ein Ganzes und überprüfe jeweils mit [stimmt es?]!
 
Übertrage die Lösungen auf dein Protokollblatt!</source>
        <translation>Bu alan 3/9&apos;tür.
Bütünü birkaç kez çiz. Her seferinde [doğru mu?] ile kontrol et!
 
Çözümleri çalışma kâğıdına çiz!</translation>
    </message>
    <message>
        <source>Das Feld stellt das Ganze dar.
Zeichne mehrmals 1/4 davon und überprüfe jeweils mit [stimmt es?]!
 
Übertrage die Lösungen auf dein Protokollblatt!</source>
        <translation>Bu alan bütündür.
Bunun 1/4&apos;ini birkaç kez çiz. Her seferinde [doğru mu?] ile kontrol et!
 
Çözümleri çalışma kâğıdına çiz!</translation>
    </message>
    <message>
        <source> 
Zeichne, ohne den Stift abzusetzen, das &quot;Haus vom Nikolaus&quot;!.
 
Paint the figure in one go!</source>
        <translation> 
Evi kalemi kaldırmadan çiz!
 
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
        <translation>Görevleri çözmek için doğru büyüklükte tek bir alan çiz.
Ya hep saat yönünde ya da hep ters yönde çiz,
asla ikisini karıştırma!
Birkaç parçadan oluşan alanlar kontrol edilemez.
Sonra çözümünü kontrol etmek için [doğru mu?] düğmesine bas!
 
Not: Öğretmenin sana doğru kare sayısıyla görevler verebilir!
Başarılar!</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Velkorund digitales Pinnwerk</source>
        <translation>Velkorund dijital Pinnwerk</translation>
    </message>
    <message>
        <source>Klicke auf das Pinnwerk um zu Starten.</source>
        <translation>Başlamak için Pinnwerk&apos;e tıkla.</translation>
    </message>
    <message>
        <source>Strichstärke</source>
        <translation>Çizgi kalınlığı</translation>
    </message>
    <message>
        <source>Das Gitter kann nur eine komplett geschlossene Figur hervorheben!</source>
        <translation>Izgara sadece tamamen kapalı bir şekli gösterebilir!</translation>
    </message>
    <message>
        <source>Fläche und Umfang des gewählten Bandes / area and perimeter</source>
        <translation>Seçili lastiğin alanı ve çevresi</translation>
    </message>
    <message>
        <source>Das gewählte Band füllen / fill the band</source>
        <translation>Seçili lastiği boya</translation>
    </message>
    <message>
        <source>Das gewählte Band entfernen (Entf) / remove the band (Del)</source>
        <translation>Seçili lastiği sil (Del)</translation>
    </message>
    <message>
        <source>Pinnwerk</source>
        <translation>Pinnwerk</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Arka plan</translation>
    </message>
    <message>
        <source>Protokollbogen</source>
        <translation>Çalışma kâğıdı</translation>
    </message>
    <message>
        <source>Aufgabentext</source>
        <translation>Görev metni</translation>
    </message>
    <message>
        <source>Zeichenart</source>
        <translation>Çizim şekli</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Görevler</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Sonuç</translation>
    </message>
</context>
</TS>
