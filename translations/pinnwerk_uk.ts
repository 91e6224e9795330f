<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="de">
<context>
    <name>Bands</name>
    <message>
        <source>Bänder bearbeiten</source>
        <translation>редагувати гумки</translation>
    </message>
    <message>
        <source>messen</source>
        <translation>виміряти</translation>
    </message>
    <message>
        <source>füllen</source>
        <translation>залити</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>видалити</translation>
    </message>
    <message>
        <source>Nagel: Spalte %1, Reihe %2</source>
        <translation>Цвях: стовпець %1, рядок %2</translation>
    </message>
    <message>
        <source>Nagel %1 von %2</source>
        <translation>Цвях %1 з %2</translation>
    </message>
    <message>
        <source>Nur ein geschlossenes Band kann gefüllt werden.</source>
        <translation>Зафарбувати можна тільки замкнену гумку.</translation>
    </message>
</context>
<context>
    <name>Boards</name>
    <message>
        <source>%1 × %1 Nägel</source>
        <translation>%1 × %1 цвяхів</translation>
    </message>
    <message>
        <source>Dreiecksgitter (Sechseck)</source>
        <translation>Трикутна сітка (шестикутник)</translation>
    </message>
    <message>
        <source>Kreis (12 Nägel und Mitte)</source>
        <translation>Коло (12 цвяхів і центр)</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>stimmt es?</source>
        <translation>перевір</translation>
    </message>
    <message>
        <source>grünes Gummiband</source>
        <translation>зелена гумка</translation>
    </message>
    <message>
        <source>rotes Gummiband</source>
        <translation>червона гумка</translation>
    </message>
    <message>
        <source>blaues Gummiband</source>
        <translation>синя гумка</translation>
    </message>
    <message>
        <source>gelbes Gummiband</source>
        <translation>жовта гумка</translation>
    </message>
    <message>
        <source>eigene Farbe</source>
        <translation>свій колір</translation>
    </message>
    <message>
        <source>1 X rückgängig</source>
        <translation>назад 1 раз</translation>
    </message>
    <message>
        <source>löschen</source>
        <translation>стерти</translation>
    </message>
    <message>
        <source>löschen rückgängig</source>
        <translation>повернути стерте</translation>
    </message>
    <message>
        <source>Trimmen</source>
        <translation>цвях</translation>
    </message>
    <message>
        <source>freie Linie</source>
        <translation>вільна</translation>
    </message>
    <message>
        <source>Aufgabe 1</source>
        <translation>задача 1</translation>
    </message>
    <message>
        <source>Aufgabe 2</source>
        <translation>задача 2</translation>
    </message>
    <message>
        <source>Aufgabe 3</source>
        <translation>задача 3</translation>
    </message>
    <message>
        <source>Spiel</source>
        <translation>гра</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>підказка</translation>
    </message>
    <message>
        <source>wie groß?</source>
        <translation>площа?</translation>
    </message>
    <message>
        <source>Gitterlinien einblenden</source>
        <translation>показати сітку</translation>
    </message>
    <message>
        <source>Hilfslinien</source>
        <translation>допоміжні лінії</translation>
    </message>
    <message>
        <source>Druck des Protokollbogens</source>
        <translation>друк аркуша</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>вихід</translation>
    </message>
    <message>
        <source>Aufgabentext aufs Bild schreiben</source>
        <translation>текст на малюнок</translation>
    </message>
    <message>
        <source>eigene Aufgaben</source>
        <translation>мої завдання</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>E/A-Fehler: der Ordner für eigene Aufgaben kann nicht angelegt werden (%1)</source>
        <translation>Помилка введення/виведення: не вдається створити теку для моїх завдань (%1)</translation>
    </message>
    <message>
        <source>Es konnte kein Browser für „%1“ gestartet werden</source>
        <translation>Не вдалося відкрити браузер для «%1»</translation>
    </message>
    <message>
        <source>Kein Schnappschuss vorhanden</source>
        <translation>Знімка немає</translation>
    </message>
    <message>
        <source>Bild &apos;%1&apos; fehlt im Programm</source>
        <translation>Зображення &apos;%1&apos; немає в програмі</translation>
    </message>
    <message>
        <source>Bild &apos;%1&apos; kann nicht gelesen werden</source>
        <translation>Зображення &apos;%1&apos; не вдається прочитати</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; kann nicht gespeichert werden: %2</source>
        <translation>Не вдається зберегти файл &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Dieses Füllmuster gibt es nicht</source>
        <translation>Такого візерунка немає</translation>
    </message>
    <message>
        <source>Füllen braucht ein 32-Bit-Bild</source>
        <translation>Для заливки потрібне 32-бітне зображення</translation>
    </message>
    <message>
        <source>JPEG-Bild fehlt</source>
        <translation>Немає JPEG-зображення</translation>
    </message>
    <message>
        <source>JPEG-Bild kann nicht gelesen werden: %1</source>
        <translation>Не вдається прочитати JPEG-зображення: %1</translation>
    </message>
    <message>
        <source>Die Homepage-Adresse „%1“ wird nicht geöffnet: nur Adressen mit http:// oder https:// sind erlaubt</source>
        <translation>Адресу «%1» не відкрито: можна лише адреси з http:// або https://</translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden</source>
        <translation>Аркуш не вдається надрукувати</translation>
    </message>
    <message>
        <source>Der Protokollbogen konnte nicht fertig gedruckt werden</source>
        <translation>Аркуш не вдалося надрукувати до кінця</translation>
    </message>
    <message>
        <source>Kann die Datei „%1“ nicht schreiben: %2</source>
        <translation>Не вдається записати файл «%1»: %2</translation>
    </message>
    <message>
        <source>Bild kann nicht gespeichert werden: %1</source>
        <translation>Не вдається зберегти зображення: %1</translation>
    </message>
    <message>
        <source>Das Ziel der Aufgabe ist ungültig</source>
        <translation>Мета завдання неправильна</translation>
    </message>
    <message>
        <source>Konnte Daten für &apos;%1&apos; nicht holen</source>
        <translation>Дані для &apos;%1&apos; не вдалося прочитати</translation>
    </message>
    <message>
        <source>Ungültiger Datentyp für &apos;%1&apos;</source>
        <translation>Неправильний тип даних для &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Konnte Daten für &apos;%1&apos; nicht setzen</source>
        <translation>Дані для &apos;%1&apos; не вдалося зберегти</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Невідома помилка</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Das ist ein Ordner, keine Datei</source>
        <translation>Це тека, а не файл</translation>
    </message>
    <message>
        <source>Das ist eine Pipe (FIFO), keine gewöhnliche Datei</source>
        <translation>Це канал (FIFO), а не звичайний файл</translation>
    </message>
    <message>
        <source>Das ist ein Gerät, keine gewöhnliche Datei</source>
        <translation>Це пристрій, а не звичайний файл</translation>
    </message>
    <message>
        <source>Das ist ein Socket, keine gewöhnliche Datei</source>
        <translation>Це сокет, а не звичайний файл</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei</source>
        <translation>Це не звичайний файл</translation>
    </message>
    <message>
        <source>Die symbolischen Verknüpfungen bilden eine Schleife</source>
        <translation>Символьні посилання утворюють коло</translation>
    </message>
    <message>
        <source>Es ist kein Dateiname angegeben</source>
        <translation>Не вказано назву файлу</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>Mach das Dreieck doppelt so groß!</source>
        <translation>Зроби трикутник удвічі більшим!</translation>
    </message>
    <message>
        <source>Strg+Z  ↶     ↷  Strg+Y</source>
        <translation>Ctrl+Z  ↶     ↷  Ctrl+Y</translation>
    </message>
    <message>
        <source>Bänder spannen

Drücke nacheinander auf die Nägel: Jeder Druck zieht eine Linie vom vorigen Nagel in der Farbe und Strichstärke des Gummibands. Mit „Trimmen“ springt jeder Druck auf den nächsten Nagel; mit „freie Linie“ geht die Linie genau dorthin, wo du drückst. Eine neue Farbe beginnt ein neues Band.</source>
        <translation>Натягувати гумки

Натискай на цвяхи один за одним. Кожне натискання малює лінію від попереднього цвяха. Лінія має колір і товщину гумки. Коли вибрано «цвях», лінія стрибає до найближчого цвяха. Коли вибрано «вільна», вона йде точно туди, де ти натискаєш. Новий колір починає нову гумку.</translation>
    </message>
    <message>
        <source>Ziehen

Drücke auf den letzten Nagel eines Bandes und ziehe: Die Linie folgt dem Zeiger. Lass über einem anderen Nagel los, dann wird er der nächste Punkt des Bandes. Mit dem Finger auf einem Touchscreen geht es genauso.</source>
        <translation>Тягнути

Натисни на останній цвях гумки і тягни. Лінія йде за вказівником. Відпусти над іншим цвяхом. Тоді він стане наступною точкою гумки. Пальцем на сенсорному екрані це працює так само.</translation>
    </message>
    <message>
        <source>Messen

„wie groß?“ misst die Fläche der gespannten Bänder in Einheitsquadraten; das ganze Brett hat 16. „Messen → Umfang und Fläche des Bandes“ nennt für ein gewähltes Band die Fläche als Bruch des Brettes, etwa „4 von 16 = 1/4“, und den Umfang.</source>
        <translation>Вимірювати

«площа?» вимірює площу гумок у квадратах. Уся дошка має 16 квадратів. «Вимірювання → Периметр і площа гумки» показує площу вибраної гумки як дріб від дошки, наприклад «4 з 16 = 1/4». Також показує периметр.</translation>
    </message>
    <message>
        <source>Aufgaben

„Aufgabe 1“ bis „Aufgabe 3“ zeichnen eine gelbe Figur und schreiben die Aufgabe in das Textfeld. Spanne deine Lösung und drücke „stimmt es?“. „Hinweis“ (F1) erklärt, wie es geht; „Spiel“ zeigt das Haus vom Nikolaus.</source>
        <translation>Завдання

«задача 1» – «задача 3» малюють жовту фігуру і пишуть завдання в текстове поле. Натягни свою відповідь і натисни «перевір». «підказка» (F1) пояснює, як це робити. «гра» показує будиночок, який треба намалювати одним розчерком.</translation>
    </message>
    <message>
        <source>Eigene Aufgaben

Zeichne eine Aufgabe, schreibe ihren Text in das Textfeld und drücke „Aufgabentext aufs Bild schreiben“. „Datei → Eigene Aufgabe speichern“ legt das Bild als Datei ab, „öffnen“ holt es wieder auf das Brett.</source>
        <translation>Свої завдання

Намалюй завдання. Напиши його текст у текстове поле і натисни «текст на малюнок». «Файл → Зберегти своє завдання» зберігає малюнок як файл. «відкрити» повертає його на дошку.</translation>
    </message>
    <message>
        <source>Drucken

Der Protokollbogen hat 24 leere Bretter für deine Lösungen. „Druck des Protokollbogens“ druckt ihn sofort, „Datei → Protokollbogen drucken“ (Strg+P) erst nach der Wahl des Druckers. Er lässt sich auch als PDF-Datei speichern.</source>
        <translation>Друк

Робочий аркуш має 24 порожні дошки для твоїх відповідей. «друк аркуша» друкує його одразу. «Файл → Друкувати аркуш» (Ctrl+P) спершу дає вибрати принтер. Аркуш можна також зберегти як PDF-файл.</translation>
    </message>
    <message>
        <source>Rückgängig

Strg+Z nimmt Schritt für Schritt zurück, was auf dem Brett geschehen ist, Strg+Umschalt+Z oder Strg+Y stellt es wieder her. „1 X rückgängig“ geht wie bisher einen Schritt zurück und wieder vor. „löschen“ leert das Brett, „löschen rückgängig“ holt es zurück. Pinnwerk merkt sich die letzten 2000 Schritte (weniger nach vielen geöffneten Bildern), ältere vergisst es.</source>
        <translation>Скасувати

Ctrl+Z крок за кроком скасовує те, що було на дошці. Ctrl+Shift+Z або Ctrl+Y повертає це. «назад 1 раз» іде на крок назад і знову вперед. «стерти» очищає дошку, «повернути стерте» повертає її. Pinnwerk пам&apos;ятає останні 2000 кроків (після багатьох відкритих малюнків – менше). Старіші кроки забуваються.</translation>
    </message>
    <message>
        <source>Bänder bearbeiten

Kreuze „Bänder bearbeiten“ an und tippe auf ein Band: Es ist gewählt und seine Ecken sind markiert. Ziehe eine Ecke auf einen anderen Nagel, fülle das Band („füllen“) oder entferne es („entfernen“, Entf).

Das ganze Band ziehst du an seiner Linie oder schiebst es mit Strg und den Pfeiltasten. Unter „Bearbeiten → Ganzes Band“ drehst du es (Strg+R, Strg+Umschalt+R; um den Nagel, den du mit Umschalt antippst, sonst um seine Mitte), spiegelst es (Strg+M, Strg+Umschalt+M; die Spiegelachse wird gezeigt), verdoppelst es (Strg+D) oder kopierst es und fügst es ein (Strg+C, Strg+V). Rechte Winkel sind mit einem kleinen Quadrat markiert, gleich lange Seiten mit Strichen; „messen“ nennt die Form, ihre Seiten, Winkel und Nägel. Mit Strg tippst du ein zweites Band an und erfährst, ob die beiden deckungsgleich oder ähnlich sind. Ohne Umschalt und Strg: „Drehpunkt hier“ (Strg+Umschalt+P) nimmt den Nagel unter dem Ring der Tastatur oder den, den du danach antippst, „Mit Band vergleichen“ (Strg+K) das Band, das du danach antippst oder mit der Leertaste wählst; Esc bricht ab.</source>
        <translation>Редагувати гумки

Постав позначку «редагувати гумки» і торкнися гумки. Тепер її вибрано, а кути позначено. Перетягни кут на інший цвях. Гумку можна залити («залити») або видалити («видалити», Del).

Цілу гумку тягни за лінію або зсувай за допомогою Ctrl і стрілок. У «Редагування → Ціла гумка» ти її повертаєш (Ctrl+R, Ctrl+Shift+R; навколо цвяха, якого ти торкнешся з Shift, інакше навколо її середини), віддзеркалюєш (Ctrl+M, Ctrl+Shift+M; вісь симетрії видно на дошці), подвоюєш (Ctrl+D) або копіюєш і вставляєш (Ctrl+C, Ctrl+V). Прямі кути позначено маленьким квадратом, рівні сторони – рисками. «виміряти» називає фігуру, її сторони, кути й цвяхи. Торкнися з Ctrl другої гумки – і дізнаєшся, чи вони рівні або подібні. Без Shift і Ctrl: «Точка повороту тут» (Ctrl+Shift+P) бере цвях під кільцем клавіатури або той, якого ти торкнешся потім. «Порівняти з гумкою» (Ctrl+K) бере гумку, якої ти торкнешся потім або яку вибереш пробілом. Esc скасовує.</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Keine aktive Fläche (mehr) vorhanden! There is no area!</source>
        <translation>Немає площі для вимірювання!</translation>
    </message>
    <message>
        <source>%1 Einheit/en von %2 möglichen.</source>
        <translation>%1 од. з %2 можливих.</translation>
    </message>
    <message>
        <source> Einheit</source>
        <translation> одиниця</translation>
    </message>
    <message>
        <source> Einheiten</source>
        <translation> одиниці</translation>
    </message>
    <message numerus="yes">
        <source>%n Einheit(en)</source>
        <translation>
            <numerusform>%n одиниця</numerusform>
            <numerusform>%n одиниці</numerusform>
            <numerusform>%n одиниць</numerusform>
        </translation>
    </message>
    <message>
        <source>von</source>
        <translation>з</translation>
    </message>
    <message>
        <source>Länge: </source>
        <translation>Довжина: </translation>
    </message>
    <message>
        <source> – das Band ist nicht geschlossen.</source>
        <translation> – гумка не замкнена.</translation>
    </message>
    <message>
        <source>Fläche: </source>
        <translation>Площа: </translation>
    </message>
    <message>
        <source>
Umfang: </source>
        <translation>
Периметр: </translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Eigene Aufgabe &amp;öffnen …</source>
        <translation>&amp;Відкрити своє завдання …</translation>
    </message>
    <message>
        <source>Eigene Aufgabe &amp;speichern …</source>
        <translation>&amp;Зберегти своє завдання …</translation>
    </message>
    <message>
        <source>Brett als &amp;PNG-Bild exportieren …</source>
        <translation>&amp;Експорт дошки як PNG …</translation>
    </message>
    <message>
        <source>Protokollbogen &amp;drucken …</source>
        <translation>&amp;Друкувати аркуш …</translation>
    </message>
    <message>
        <source>Protokollbogen als PD&amp;F speichern …</source>
        <translation>Зберегти аркуш як PD&amp;F …</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Повторити</translation>
    </message>
    <message>
        <source>Bänder &amp;bearbeiten</source>
        <translation>Редагувати &amp;гумки</translation>
    </message>
    <message>
        <source>Band &amp;füllen</source>
        <translation>&amp;Зафарбувати гумку</translation>
    </message>
    <message>
        <source>Band &amp;entfernen</source>
        <translation>В&amp;идалити гумку</translation>
    </message>
    <message>
        <source>&amp;Messen</source>
        <translation>&amp;Вимірювання</translation>
    </message>
    <message>
        <source>&amp;Fläche (wie groß?)</source>
        <translation>&amp;Площа (площа?)</translation>
    </message>
    <message>
        <source>&amp;Umfang und Fläche des Bandes</source>
        <translation>П&amp;ериметр і площа гумки</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>В&amp;игляд</translation>
    </message>
    <message>
        <source>&amp;Hilfslinien</source>
        <translation>&amp;Допоміжні лінії</translation>
    </message>
    <message>
        <source>Halbe &amp;Diagonalen (1/2)</source>
        <translation>&amp;Половинні діагоналі (1/2)</translation>
    </message>
    <message>
        <source>&amp;Fenstergröße</source>
        <translation>&amp;Розмір вікна</translation>
    </message>
    <message>
        <source>&amp;Brett</source>
        <translation>До&amp;шка</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Hin&amp;weis</source>
        <translation>&amp;Підказка</translation>
    </message>
    <message>
        <source>&amp;Anleitung</source>
        <translation>&amp;Інструкція</translation>
    </message>
    <message>
        <source>Ü&amp;ber Pinnwerk</source>
        <translation>П&amp;ро Pinnwerk</translation>
    </message>
    <message>
        <source>Pinnwerk.png</source>
        <translation>Pinnwerk.png</translation>
    </message>
    <message>
        <source>Das Bild „%1“ kann nicht gespeichert werden: %2.</source>
        <translation>Малюнок «%1» не вдається зберегти: %2.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Rückgängig: %1</source>
        <translation>&amp;Скасувати: %1</translation>
    </message>
    <message>
        <source>&amp;Wiederholen: %1</source>
        <translation>&amp;Повторити: %1</translation>
    </message>
    <message>
        <source>Band zeichnen</source>
        <translation>Малювати гумку</translation>
    </message>
    <message>
        <source>Ecke verschieben</source>
        <translation>Перемістити кут</translation>
    </message>
    <message>
        <source>Band füllen</source>
        <translation>Зафарбувати гумку</translation>
    </message>
    <message>
        <source>Band entfernen</source>
        <translation>Видалити гумку</translation>
    </message>
    <message>
        <source>Pinnwerk %1

Velkorund digitales Pinnwerk: ein Nagelbrett für Geometrie und Brüche.

Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later).

Qt-Version: %2</source>
        <translation>Pinnwerk %1

Velkorund цифровий Pinnwerk: дошка з цвяхами для геометрії та дробів.

Ліцензія: GNU General Public License, версія 3 або пізніша (GPL-3.0-or-later).

Версія Qt: %2</translation>
    </message>
    <message>
        <source>Pinnwerk – Anleitung</source>
        <translation>Pinnwerk – Інструкція</translation>
    </message>
    <message>
        <source>&lt; &amp;Zurück</source>
        <translation>&lt; &amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Weiter &gt;</source>
        <translation>&amp;Далі &gt;</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Сторінка %1 з %2</translation>
    </message>
    <message>
        <source>&amp;Sprache / Language</source>
        <translation>&amp;Мова / Language</translation>
    </message>
    <message>
        <source>Ganzes Ba&amp;nd</source>
        <translation>Ціла гу&amp;мка</translation>
    </message>
    <message>
        <source>Band &amp;kopieren</source>
        <translation>&amp;Копіювати гумку</translation>
    </message>
    <message>
        <source>Band &amp;einfügen</source>
        <translation>&amp;Вставити гумку</translation>
    </message>
    <message>
        <source>Band &amp;verdoppeln</source>
        <translation>По&amp;двоїти гумку</translation>
    </message>
    <message>
        <source>&amp;Drehen gegen den Uhrzeigersinn</source>
        <translation>Повернути &amp;проти годинникової стрілки</translation>
    </message>
    <message>
        <source>Drehen im &amp;Uhrzeigersinn</source>
        <translation>Повернути &amp;за годинниковою стрілкою</translation>
    </message>
    <message>
        <source>&amp;Spiegeln an der senkrechten Linie</source>
        <translation>Віддзеркалити відносно в&amp;ертикалі</translation>
    </message>
    <message>
        <source>Spiegeln an der &amp;waagerechten Linie</source>
        <translation>Віддзеркалити відносно &amp;горизонталі</translation>
    </message>
    <message>
        <source>Spiegeln an der s&amp;teigenden Schräge</source>
        <translation>Віддзеркалити відносно в&amp;исхідної діагоналі</translation>
    </message>
    <message>
        <source>Spiegeln an der &amp;fallenden Schräge</source>
        <translation>Віддзеркалити відносно &amp;спадної діагоналі</translation>
    </message>
    <message>
        <source>Nach &amp;links schieben</source>
        <translation>Зсунути &amp;ліворуч</translation>
    </message>
    <message>
        <source>Nach &amp;rechts schieben</source>
        <translation>Зсунути п&amp;раворуч</translation>
    </message>
    <message>
        <source>Nach &amp;oben schieben</source>
        <translation>Зсунути вг&amp;ору</translation>
    </message>
    <message>
        <source>Nach &amp;unten schieben</source>
        <translation>Зсунути в&amp;низ</translation>
    </message>
    <message>
        <source>Band verschieben</source>
        <translation>Зсунути гумку</translation>
    </message>
    <message>
        <source>Band drehen</source>
        <translation>Повернути гумку</translation>
    </message>
    <message>
        <source>Band spiegeln</source>
        <translation>Віддзеркалити гумку</translation>
    </message>
    <message>
        <source>Band verdoppeln</source>
        <translation>Подвоїти гумку</translation>
    </message>
    <message>
        <source>Band einfügen</source>
        <translation>Вставити гумку</translation>
    </message>
    <message>
        <source>Dreh&amp;punkt hier</source>
        <translation>&amp;Точка повороту тут</translation>
    </message>
    <message>
        <source>Mit Band ver&amp;gleichen</source>
        <translation>Порівн&amp;яти з гумкою</translation>
    </message>
    <message>
        <source>&amp;Vollbild</source>
        <translation>&amp;На весь екран</translation>
    </message>
    <message>
        <source>&amp;Ergebnisse groß neben dem Brett</source>
        <translation>Р&amp;езультати великі біля дошки</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Stimmt, super!</source>
        <translation>Правильно, чудово!</translation>
    </message>
    <message>
        <source>Stimmt wahrscheinlich nicht! Überlege noch einmal.</source>
        <translation>Мабуть, неправильно. Подумай ще раз!</translation>
    </message>
    <message>
        <source>Der Text ist zu lang: das Textfeld nimmt höchstens %1 Zeichen auf.</source>
        <translation>Текст задовгий: у текстове поле влазить щонайбільше %1 знаків.</translation>
    </message>
    <message>
        <source>Das Eingefügte ist zu groß: höchstens %1 MB, Bilder höchstens %2 × %2 Bildpunkte.</source>
        <translation>Вставлене завелике: щонайбільше %1 МБ, малюнки щонайбільше %2 × %2 пікселів.</translation>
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
        <translation>Щоб створити своє завдання, спершу намалюй його. Напиши текст у поле і додай його кнопкою. Потім збережи тут! Якщо хочеш зберегти відповідь, назви її, наприклад, «Відповідь1». Успіхів!</translation>
    </message>
    <message>
        <source>eigene Aufgaben</source>
        <translation>мої завдання</translation>
    </message>
    <message>
        <source>speichern</source>
        <translation>зберегти</translation>
    </message>
    <message>
        <source>öffnen</source>
        <translation>відкрити</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein Bild, das Pinnwerk öffnen kann.</source>
        <translation>Файл «%1» – не малюнок, який Pinnwerk може відкрити.</translation>
    </message>
    <message>
        <source>Das Bild „%1“ ist zu groß, Pinnwerk kann es nicht öffnen.</source>
        <translation>Малюнок «%1» завеликий, Pinnwerk не може його відкрити.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist nicht mehr da.</source>
        <translation>Файлу «%1» більше немає.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ darf nicht gelesen werden.</source>
        <translation>Файл «%1» не можна читати.</translation>
    </message>
    <message>
        <source>Lehrer</source>
        <translation>педагог</translation>
    </message>
    <message>
        <source>Angehakt: Die Bänder werden als Figur der Aufgabe gespeichert, wie bei Aufgabe 1 bis 3.
Nicht angehakt: Die Bänder bleiben Bänder, die man wieder bewegen und messen kann.</source>
        <translation>Позначено: гумки зберігаються як фігура завдання, як у задачах 1–3.
Не позначено: гумки залишаються гумками, їх можна знову рухати й вимірювати.</translation>
    </message>
    <message>
        <source>„%1“ ist mit einem neueren Pinnwerk gespeichert. Das Bild ist da, aber seine Bänder kann dieses Pinnwerk nicht lesen.</source>
        <translation>«%1» збережено новішим Pinnwerk. Малюнок є, але цей Pinnwerk не може прочитати гумки.</translation>
    </message>
    <message>
        <source>Die Bänder in „%1“ konnten nicht gelesen werden. Das Bild ist da, aber seine Bänder lassen sich nicht mehr bewegen.</source>
        <translation>Гумки в «%1» не вдалося прочитати. Малюнок є, але гумки вже не можна рухати.</translation>
    </message>
    <message>
        <source>Fläche:</source>
        <translation>Площа:</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>одиниці</translation>
    </message>
    <message>
        <source>Anteil des Bretts</source>
        <translation>частка дошки</translation>
    </message>
    <message>
        <source>Was die Aufgabe fragt, zum Beispiel 4 oder 2,5 Einheiten oder 3/8 des Bretts; leer: nicht gefragt.</source>
        <translation>Що питає задача, наприклад 4 або 2,5 одиниці або 3/8 дошки. Порожньо: не питає.</translation>
    </message>
    <message>
        <source>Umfang:</source>
        <translation>Периметр:</translation>
    </message>
    <message>
        <source>Zum Beispiel 8 oder 2 + 2·√2; leer: nicht gefragt.</source>
        <translation>Наприклад 8 або 2 + 2·√2. Порожньо: не питає.</translation>
    </message>
    <message>
        <source>Ecken:</source>
        <translation>Кути:</translation>
    </message>
    <message>
        <source>egal</source>
        <translation>всі</translation>
    </message>
    <message>
        <source>geschlossenes Band</source>
        <translation>замкнена гумка</translation>
    </message>
    <message>
        <source>vorige Aufgabe</source>
        <translation>попередня</translation>
    </message>
    <message>
        <source>nächste Aufgabe</source>
        <translation>наступна</translation>
    </message>
    <message>
        <source>Aufgabe %1 von %2</source>
        <translation>Задача %1 з %2</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>друкувати аркуш</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF</source>
        <translation>аркуш як PDF</translation>
    </message>
    <message>
        <source>meine Aufgabe als .bmp| *.bmp</source>
        <translation>моє завдання як .bmp| *.bmp</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Es ist kein Drucker eingerichtet.</source>
        <translation>Аркуш не вдається надрукувати: принтер не налаштовано.</translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Der Drucker%1 ist nicht bereit.</source>
        <translation>Аркуш не вдається надрукувати: принтер%1 не готовий.</translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Der Drucker%1 hat den Auftrag abgelehnt.</source>
        <translation>Аркуш не вдається надрукувати: принтер%1 відхилив завдання.</translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Das Druckmodul von Pinnwerk fehlt.</source>
        <translation>Аркуш не вдається надрукувати: немає модуля друку Pinnwerk.</translation>
    </message>
    <message>
        <source> „%1“</source>
        <translation> «%1»</translation>
    </message>
    <message>
        <source>Soll der Bogen stattdessen als PDF-Datei gespeichert werden?</source>
        <translation>Зберегти аркуш як PDF-файл замість друку?</translation>
    </message>
    <message>
        <source>Protokollbogen.pdf</source>
        <translation>Робочий аркуш.pdf</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gespeichert werden: %2.</source>
        <translation>Файл «%1» не вдається зберегти: %2.</translation>
    </message>
    <message>
        <source>Arbeitsblatt.pdf</source>
        <translation>Аркуш завдань.pdf</translation>
    </message>
</context>
<context>
    <name>Shapes</name>
    <message>
        <source>Die Bänder sind deckungsgleich (kongruent).</source>
        <translation>Гумки рівні (конгруентні).</translation>
    </message>
    <message>
        <source>Die Bänder sind deckungsgleich (kongruent), wenn man eines umdreht: Sie sind Spiegelbilder.</source>
        <translation>Гумки рівні (конгруентні), якщо одну перевернути: вони дзеркальні.</translation>
    </message>
    <message>
        <source>Die Bänder sind nicht deckungsgleich, aber ähnlich: Die Seiten des zweiten sind %1-mal so lang.</source>
        <translation>Гумки не рівні, але подібні: сторони другої – це сторони першої, помножені на %1.</translation>
    </message>
    <message>
        <source>Die Bänder sind weder deckungsgleich noch ähnlich.</source>
        <translation>Гумки ні рівні, ні подібні.</translation>
    </message>
    <message>
        <source>,5</source>
        <translation>,5</translation>
    </message>
    <message>
        <source>Nägel auf dem Band: %1, innen: %2</source>
        <translation>Цвяхів на гумці: %1, усередині: %2</translation>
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
        <translation> трикутників</translation>
    </message>
    <message>
        <source>Offenes Band</source>
        <translation>Незамкнена гумка</translation>
    </message>
    <message>
        <source>Strecke ohne Fläche</source>
        <translation>Відрізок без площі</translation>
    </message>
    <message>
        <source>Band, das sich selbst kreuzt</source>
        <translation>Гумка, що перетинає сама себе</translation>
    </message>
    <message>
        <source>nicht konvex</source>
        <translation>неопуклий</translation>
    </message>
    <message>
        <source>rechtwinklig</source>
        <translation>прямокутний</translation>
    </message>
    <message>
        <source>stumpfwinklig</source>
        <translation>тупокутний</translation>
    </message>
    <message>
        <source>gleichseitig</source>
        <translation>рівносторонній</translation>
    </message>
    <message>
        <source>gleichschenklig</source>
        <translation>рівнобедрений</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Трикутник</translation>
    </message>
    <message>
        <source>Drachen</source>
        <translation>Дельтоїд</translation>
    </message>
    <message>
        <source>Viereck</source>
        <translation>Чотирикутник</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Прямокутник</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Ромб</translation>
    </message>
    <message>
        <source>Parallelogramm</source>
        <translation>Паралелограм</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Трапеція</translation>
    </message>
    <message>
        <source>Fünfeck</source>
        <translation>П&apos;ятикутник</translation>
    </message>
    <message>
        <source>Sechseck</source>
        <translation>Шестикутник</translation>
    </message>
    <message>
        <source>Siebeneck</source>
        <translation>Семикутник</translation>
    </message>
    <message>
        <source>Achteck</source>
        <translation>Восьмикутник</translation>
    </message>
    <message>
        <source>Neuneck</source>
        <translation>Дев&apos;ятикутник</translation>
    </message>
    <message>
        <source>Zehneck</source>
        <translation>Десятикутник</translation>
    </message>
    <message>
        <source>Elfeck</source>
        <translation>Одинадцятикутник</translation>
    </message>
    <message>
        <source>Zwölfeck</source>
        <translation>Дванадцятикутник</translation>
    </message>
    <message>
        <source>%1-Eck</source>
        <translation>%1-кутник</translation>
    </message>
    <message>
        <source>regelmäßig</source>
        <translation>правильний</translation>
    </message>
    <message>
        <source>Form: </source>
        <translation>Фігура: </translation>
    </message>
    <message>
        <source>Stücke: </source>
        <translation>Частини: </translation>
    </message>
    <message>
        <source>Seiten: </source>
        <translation>Сторони: </translation>
    </message>
    <message>
        <source>Winkel: </source>
        <translation>Кути: </translation>
    </message>
    <message>
        <source>Das Band kreuzt sich selbst: Seine Fläche lässt sich nicht wie die einer Figur angeben.</source>
        <translation>Гумка перетинає сама себе: її площу не можна назвати, як площу фігури.</translation>
    </message>
    <message>
        <source>Das Band liegt nicht auf Nägeln.</source>
        <translation>Гумка лежить не на цвяхах.</translation>
    </message>
    <message>
        <source>Das Band würde über den Rand des Bretts hinausgehen.</source>
        <translation>Гумка вийшла б за край дошки.</translation>
    </message>
    <message>
        <source>Das Band würde nicht auf Nägeln landen.</source>
        <translation>Гумка не потрапила б на цвяхи.</translation>
    </message>
    <message>
        <source>Auf dem Kreis lässt sich ein Band nicht schieben, nur drehen und spiegeln.</source>
        <translation>На колі гумку не можна зсувати, тільки повертати й віддзеркалювати.</translation>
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
        <translation>прямокутна</translation>
    </message>
    <message>
        <source>gleichschenklig</source>
        <comment>Trapez</comment>
        <translation>рівнобічна</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Name:</source>
        <translation>Ім&apos;я:</translation>
    </message>
    <message>
        <source>Zeichne jede gefundene Lösung in ein leeres Feld und schreibe den Bruch daneben.</source>
        <translation>Намалюй кожну знайдену відповідь у порожній клітинці і напиши поруч дріб.</translation>
    </message>
    <message>
        <source>Protokollbogen für das Pinnwerk</source>
        <translation>Робочий аркуш для Pinnwerk</translation>
    </message>
</context>
<context>
    <name>TaskTarget</name>
    <message>
        <source>Die Fläche ist %1, gesucht sind %2 Einheiten.</source>
        <translation>Площа %1, а треба %2 од.</translation>
    </message>
    <message>
        <source>Die Fläche ist %1, gesucht ist 1 Einheit.</source>
        <translation>Площа %1, а треба 1 одиницю.</translation>
    </message>
    <message>
        <source>Die Fläche ist %1 des Bretts, gesucht sind %2.</source>
        <translation>Площа – %1 дошки, а треба %2.</translation>
    </message>
    <message>
        <source>Der Umfang ist %1, gesucht sind %2 Einheiten.</source>
        <translation>Периметр %1, а треба %2 од.</translation>
    </message>
    <message numerus="yes">
        <source>Das Band hat %n Ecken, gesucht sind %1.</source>
        <translation>
            <numerusform>У гумки %n кут, а треба %1.</numerusform>
            <numerusform>У гумки %n кути, а треба %1.</numerusform>
            <numerusform>У гумки %n кутів, а треба %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Das Band ist nicht geschlossen.</source>
        <translation>Гумка не замкнена.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Fläche. Schreibe eine Zahl größer als 0, zum Beispiel 4, 2,5 oder 3/8.</source>
        <translation>«%1» – це не площа. Напиши число, більше за 0, наприклад 4, 2,5 або 3/8.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Anteil des Bretts. Schreibe einen Bruch bis 1, zum Beispiel 3/8.</source>
        <translation>«%1» – це не частка дошки. Напиши дріб до 1, наприклад 3/8.</translation>
    </message>
    <message>
        <source>Die Fläche %1 ist größer als das ganze Brett (%2 Einheiten).</source>
        <translation>Площа %1 більша за всю дошку (%2 од.).</translation>
    </message>
    <message>
        <source>„%1“ ist kein Umfang. Schreibe eine Zahl größer als 0 oder eine Summe von Wurzeln, zum Beispiel 4 oder 2 + 2·√2.</source>
        <translation>«%1» – це не периметр. Напиши число, більше за 0, або суму коренів, наприклад 4 або 2 + 2·√2.</translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <source>Das Feld stellt das Ganze dar.
Zeichne mehrmals 5/8 davon und überprüfe jeweils mit [stimmt es?]!
 
Übertrage die Lösungen auf dein Protokollblatt!</source>
        <translation>Це поле – ціле.
Намалюй кілька разів 5/8 від нього. Щоразу перевіряй кнопкою [перевір]!
 
Намалюй відповіді на своєму робочому аркуші!</translation>
    </message>
    <message>
        <source>Das Feld stelllt 3/9 dar.
Zeichne mehrmals ein Ganzes und überprüfe jeweils mit [stimmt es?]!
 
Übertrage die Lösungen auf dein Protokollblatt!</source>
        <translation>Це поле – 3/9.
Намалюй кілька разів ціле. Щоразу перевіряй кнопкою [перевір]!
 
Намалюй відповіді на своєму робочому аркуші!</translation>
    </message>
    <message>
        <source>Das Feld stellt das Ganze dar.
Zeichne mehrmals 1/4 davon und überprüfe jeweils mit [stimmt es?]!
 
Übertrage die Lösungen auf dein Protokollblatt!</source>
        <translation>Це поле – ціле.
Намалюй кілька разів 1/4 від нього. Щоразу перевіряй кнопкою [перевір]!
 
Намалюй відповіді на своєму робочому аркуші!</translation>
    </message>
    <message>
        <source> 
Zeichne, ohne den Stift abzusetzen, das &quot;Haus vom Nikolaus&quot;!.
 
Paint the figure in one go!</source>
        <translation> 
Намалюй будиночок, не відриваючи олівця!
 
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
        <translation>Розв&apos;язуй завдання: намалюй одну фігуру потрібного розміру.
Малюй тільки за годинниковою стрілкою або тільки проти неї,
ніколи не змішуй!
Фігури з кількох частин не можна перевірити.
Потім натисни [перевір], щоб перевірити відповідь!
 
P.S. Твій учитель може дати тобі завдання з правильною кількістю клітинок!
Успіхів!</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Velkorund digitales Pinnwerk</source>
        <translation>Velkorund цифровий Pinnwerk</translation>
    </message>
    <message>
        <source>Klicke auf das Pinnwerk um zu Starten.</source>
        <translation>Клацни на Pinnwerk, щоб почати.</translation>
    </message>
    <message>
        <source>Strichstärke</source>
        <translation>Товщина лінії</translation>
    </message>
    <message>
        <source>Das Gitter kann nur eine komplett geschlossene Figur hervorheben!</source>
        <translation>Сітка може виділити тільки повністю замкнену фігуру!</translation>
    </message>
    <message>
        <source>Fläche und Umfang des gewählten Bandes / area and perimeter</source>
        <translation>Площа і периметр вибраної гумки</translation>
    </message>
    <message>
        <source>Das gewählte Band füllen / fill the band</source>
        <translation>Зафарбувати вибрану гумку</translation>
    </message>
    <message>
        <source>Das gewählte Band entfernen (Entf) / remove the band (Del)</source>
        <translation>Видалити вибрану гумку (Del)</translation>
    </message>
    <message>
        <source>Pinnwerk</source>
        <translation>Pinnwerk</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Тло</translation>
    </message>
    <message>
        <source>Protokollbogen</source>
        <translation>Робочий аркуш</translation>
    </message>
    <message>
        <source>Aufgabentext</source>
        <translation>Текст завдання</translation>
    </message>
    <message>
        <source>Zeichenart</source>
        <translation>Спосіб малювання</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Завдання</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Результат</translation>
    </message>
</context>
</TS>
