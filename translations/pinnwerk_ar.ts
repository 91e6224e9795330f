<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="de">
<context>
    <name>Bands</name>
    <message>
        <source>Bänder bearbeiten</source>
        <translation>تحرير الأشرطة</translation>
    </message>
    <message>
        <source>messen</source>
        <translation>قياس</translation>
    </message>
    <message>
        <source>füllen</source>
        <translation>تلوين</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Nagel: Spalte %1, Reihe %2</source>
        <translation>مسمار: العمود %1، الصف %2</translation>
    </message>
    <message>
        <source>Nagel %1 von %2</source>
        <translation>مسمار %1 من %2</translation>
    </message>
    <message>
        <source>Nur ein geschlossenes Band kann gefüllt werden.</source>
        <translation>يمكن تلوين الشريط المغلق فقط.</translation>
    </message>
</context>
<context>
    <name>Boards</name>
    <message>
        <source>%1 × %1 Nägel</source>
        <translation>%1 × %1 مسامير</translation>
    </message>
    <message>
        <source>Dreiecksgitter (Sechseck)</source>
        <translation>شبكة مثلثات (شكل سداسي)</translation>
    </message>
    <message>
        <source>Kreis (12 Nägel und Mitte)</source>
        <translation>دائرة (١٢ مسمارًا والمركز)</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>stimmt es?</source>
        <translation>صحيح؟</translation>
    </message>
    <message>
        <source>grünes Gummiband</source>
        <translation>شريط أخضر</translation>
    </message>
    <message>
        <source>rotes Gummiband</source>
        <translation>شريط أحمر</translation>
    </message>
    <message>
        <source>blaues Gummiband</source>
        <translation>شريط أزرق</translation>
    </message>
    <message>
        <source>gelbes Gummiband</source>
        <translation>شريط أصفر</translation>
    </message>
    <message>
        <source>eigene Farbe</source>
        <translation>لون من اختيارك</translation>
    </message>
    <message>
        <source>1 X rückgängig</source>
        <translation>تراجع مرة</translation>
    </message>
    <message>
        <source>löschen</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>löschen rückgängig</source>
        <translation>إلغاء المسح</translation>
    </message>
    <message>
        <source>Trimmen</source>
        <translation>مسمار</translation>
    </message>
    <message>
        <source>freie Linie</source>
        <translation>خط حر</translation>
    </message>
    <message>
        <source>Aufgabe 1</source>
        <translation>المهمة ١</translation>
    </message>
    <message>
        <source>Aufgabe 2</source>
        <translation>المهمة ٢</translation>
    </message>
    <message>
        <source>Aufgabe 3</source>
        <translation>المهمة ٣</translation>
    </message>
    <message>
        <source>Spiel</source>
        <translation>لعبة</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>تلميح</translation>
    </message>
    <message>
        <source>wie groß?</source>
        <translation>المساحة؟</translation>
    </message>
    <message>
        <source>Gitterlinien einblenden</source>
        <translation>إظهار الشبكة</translation>
    </message>
    <message>
        <source>Hilfslinien</source>
        <translation>خطوط مساعدة</translation>
    </message>
    <message>
        <source>Druck des Protokollbogens</source>
        <translation>طباعة ورقة العمل</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Aufgabentext aufs Bild schreiben</source>
        <translation>اكتب النص على الصورة</translation>
    </message>
    <message>
        <source>eigene Aufgaben</source>
        <translation>مهامي</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>E/A-Fehler: der Ordner für eigene Aufgaben kann nicht angelegt werden (%1)</source>
        <translation>خطأ في الإدخال/الإخراج: لا يمكن إنشاء مجلد مهامي (%1)</translation>
    </message>
    <message>
        <source>Es konnte kein Browser für „%1“ gestartet werden</source>
        <translation>تعذّر فتح المتصفح لـ «%1»</translation>
    </message>
    <message>
        <source>Kein Schnappschuss vorhanden</source>
        <translation>لا توجد لقطة</translation>
    </message>
    <message>
        <source>Bild &apos;%1&apos; fehlt im Programm</source>
        <translation>الصورة «%1» غير موجودة في البرنامج</translation>
    </message>
    <message>
        <source>Bild &apos;%1&apos; kann nicht gelesen werden</source>
        <translation>لا يمكن قراءة الصورة «%1»</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; kann nicht gespeichert werden: %2</source>
        <translation>لا يمكن حفظ الملف «%1»: %2</translation>
    </message>
    <message>
        <source>Dieses Füllmuster gibt es nicht</source>
        <translation>نمط التلوين هذا غير موجود</translation>
    </message>
    <message>
        <source>Füllen braucht ein 32-Bit-Bild</source>
        <translation>التلوين يحتاج إلى صورة ٣٢ بت</translation>
    </message>
    <message>
        <source>JPEG-Bild fehlt</source>
        <translation>صورة JPEG غير موجودة</translation>
    </message>
    <message>
        <source>JPEG-Bild kann nicht gelesen werden: %1</source>
        <translation>لا يمكن قراءة صورة JPEG: %1</translation>
    </message>
    <message>
        <source>Die Homepage-Adresse „%1“ wird nicht geöffnet: nur Adressen mit http:// oder https:// sind erlaubt</source>
        <translation>لن يُفتح العنوان «%1»: يُسمح فقط بالعناوين التي تبدأ بـ ⁦http://⁩ أو ⁦https://⁩</translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden</source>
        <translation>لا يمكن طباعة ورقة العمل</translation>
    </message>
    <message>
        <source>Der Protokollbogen konnte nicht fertig gedruckt werden</source>
        <translation>تعذّر إكمال طباعة ورقة العمل</translation>
    </message>
    <message>
        <source>Kann die Datei „%1“ nicht schreiben: %2</source>
        <translation>لا يمكن كتابة الملف «%1»: %2</translation>
    </message>
    <message>
        <source>Bild kann nicht gespeichert werden: %1</source>
        <translation>لا يمكن حفظ الصورة: %1</translation>
    </message>
    <message>
        <source>Das Ziel der Aufgabe ist ungültig</source>
        <translation>هدف المهمة غير صالح</translation>
    </message>
    <message>
        <source>Konnte Daten für &apos;%1&apos; nicht holen</source>
        <translation>بيانات «%1» تعذّر جلبها</translation>
    </message>
    <message>
        <source>Ungültiger Datentyp für &apos;%1&apos;</source>
        <translation>نوع بيانات غير صالح لـ «%1»</translation>
    </message>
    <message>
        <source>Konnte Daten für &apos;%1&apos; nicht setzen</source>
        <translation>بيانات «%1» تعذّر حفظها</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>خطأ غير معروف</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Das ist ein Ordner, keine Datei</source>
        <translation>هذا مجلد وليس ملفًا</translation>
    </message>
    <message>
        <source>Das ist eine Pipe (FIFO), keine gewöhnliche Datei</source>
        <translation>هذا أنبوب (FIFO) وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>Das ist ein Gerät, keine gewöhnliche Datei</source>
        <translation>هذا جهاز وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>Das ist ein Socket, keine gewöhnliche Datei</source>
        <translation>هذا مقبس وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei</source>
        <translation>هذا ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>Die symbolischen Verknüpfungen bilden eine Schleife</source>
        <translation>الروابط الرمزية تدور في حلقة</translation>
    </message>
    <message>
        <source>Es ist kein Dateiname angegeben</source>
        <translation>لم يُعطَ اسم للملف</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>Mach das Dreieck doppelt so groß!</source>
        <translation>اجعل المثلث أكبر مرتين!</translation>
    </message>
    <message>
        <source>Strg+Z  ↶     ↷  Strg+Y</source>
        <translation>Ctrl+Z  ↶     ↷  Ctrl+Y</translation>
    </message>
    <message>
        <source>Bänder spannen

Drücke nacheinander auf die Nägel: Jeder Druck zieht eine Linie vom vorigen Nagel in der Farbe und Strichstärke des Gummibands. Mit „Trimmen“ springt jeder Druck auf den nächsten Nagel; mit „freie Linie“ geht die Linie genau dorthin, wo du drückst. Eine neue Farbe beginnt ein neues Band.</source>
        <translation>شد الأشرطة

اضغط على المسامير واحدًا بعد الآخر. كل ضغطة ترسم خطًا من المسمار السابق. للخط لون الشريط وسمكه. مع «مسمار» يقفز الخط إلى أقرب مسمار. مع «خط حر» يذهب الخط إلى حيث تضغط تمامًا. اللون الجديد يبدأ شريطًا جديدًا.</translation>
    </message>
    <message>
        <source>Ziehen

Drücke auf den letzten Nagel eines Bandes und ziehe: Die Linie folgt dem Zeiger. Lass über einem anderen Nagel los, dann wird er der nächste Punkt des Bandes. Mit dem Finger auf einem Touchscreen geht es genauso.</source>
        <translation>السحب

اضغط على آخر مسمار في الشريط واسحب. الخط يتبع المؤشر. اتركه فوق مسمار آخر. يصبح هذا المسمار النقطة التالية للشريط. بالإصبع على شاشة اللمس يعمل الأمر بالطريقة نفسها.</translation>
    </message>
    <message>
        <source>Messen

„wie groß?“ misst die Fläche der gespannten Bänder in Einheitsquadraten; das ganze Brett hat 16. „Messen → Umfang und Fläche des Bandes“ nennt für ein gewähltes Band die Fläche als Bruch des Brettes, etwa „4 von 16 = 1/4“, und den Umfang.</source>
        <translation>القياس

«المساحة؟» يقيس مساحة الأشرطة بمربعات الوحدة. في اللوح كله ١٦ مربعًا. «قياس ← المحيط والمساحة للشريط» يعطي مساحة الشريط المختار ككسر من اللوح، مثل «٤ من ١٦ = ١/٤». ويعطي محيطه أيضًا.</translation>
    </message>
    <message>
        <source>Aufgaben

„Aufgabe 1“ bis „Aufgabe 3“ zeichnen eine gelbe Figur und schreiben die Aufgabe in das Textfeld. Spanne deine Lösung und drücke „stimmt es?“. „Hinweis“ (F1) erklärt, wie es geht; „Spiel“ zeigt das Haus vom Nikolaus.</source>
        <translation>المهام

«المهمة ١» إلى «المهمة ٣» ترسم شكلًا أصفر وتكتب المهمة في مربع النص. شد حلك واضغط «صحيح؟». «تلميح» (F1) يشرح الطريقة. «لعبة» تعرض بيتًا ترسمه دون أن ترفع القلم.</translation>
    </message>
    <message>
        <source>Eigene Aufgaben

Zeichne eine Aufgabe, schreibe ihren Text in das Textfeld und drücke „Aufgabentext aufs Bild schreiben“. „Datei → Eigene Aufgabe speichern“ legt das Bild als Datei ab, „öffnen“ holt es wieder auf das Brett.</source>
        <translation>مهامك الخاصة

ارسم مهمة. اكتب نصها في مربع النص واضغط «اكتب النص على الصورة». «ملف ← حفظ مهمة خاصة» يحفظ الصورة كملف. «فتح» يعيدها إلى اللوح.</translation>
    </message>
    <message>
        <source>Drucken

Der Protokollbogen hat 24 leere Bretter für deine Lösungen. „Druck des Protokollbogens“ druckt ihn sofort, „Datei → Protokollbogen drucken“ (Strg+P) erst nach der Wahl des Druckers. Er lässt sich auch als PDF-Datei speichern.</source>
        <translation>الطباعة

في ورقة العمل ٢٤ لوحًا فارغًا لحلولك. «طباعة ورقة العمل» يطبعها فورًا. «ملف ← طباعة ورقة العمل» (Ctrl+P) يتيح لك اختيار الطابعة أولًا. يمكنك أيضًا حفظها كملف PDF.</translation>
    </message>
    <message>
        <source>Rückgängig

Strg+Z nimmt Schritt für Schritt zurück, was auf dem Brett geschehen ist, Strg+Umschalt+Z oder Strg+Y stellt es wieder her. „1 X rückgängig“ geht wie bisher einen Schritt zurück und wieder vor. „löschen“ leert das Brett, „löschen rückgängig“ holt es zurück. Pinnwerk merkt sich die letzten 2000 Schritte (weniger nach vielen geöffneten Bildern), ältere vergisst es.</source>
        <translation>التراجع

Ctrl+Z يتراجع خطوة بعد خطوة عمّا حدث على اللوح. Ctrl+Shift+Z أو Ctrl+Y يعيده. «تراجع مرة» يرجع خطوة ثم يتقدم مرة أخرى. «مسح» يفرغ اللوح، و«إلغاء المسح» يعيده. يتذكر Pinnwerk آخر ٢٠٠٠ خطوة (أقل بعد فتح صور كثيرة)، وينسى الأقدم منها.</translation>
    </message>
    <message>
        <source>Bänder bearbeiten

Kreuze „Bänder bearbeiten“ an und tippe auf ein Band: Es ist gewählt und seine Ecken sind markiert. Ziehe eine Ecke auf einen anderen Nagel, fülle das Band („füllen“) oder entferne es („entfernen“, Entf).

Das ganze Band ziehst du an seiner Linie oder schiebst es mit Strg und den Pfeiltasten. Unter „Bearbeiten → Ganzes Band“ drehst du es (Strg+R, Strg+Umschalt+R; um den Nagel, den du mit Umschalt antippst, sonst um seine Mitte), spiegelst es (Strg+M, Strg+Umschalt+M; die Spiegelachse wird gezeigt), verdoppelst es (Strg+D) oder kopierst es und fügst es ein (Strg+C, Strg+V). Rechte Winkel sind mit einem kleinen Quadrat markiert, gleich lange Seiten mit Strichen; „messen“ nennt die Form, ihre Seiten, Winkel und Nägel. Mit Strg tippst du ein zweites Band an und erfährst, ob die beiden deckungsgleich oder ähnlich sind. Ohne Umschalt und Strg: „Drehpunkt hier“ (Strg+Umschalt+P) nimmt den Nagel unter dem Ring der Tastatur oder den, den du danach antippst, „Mit Band vergleichen“ (Strg+K) das Band, das du danach antippst oder mit der Leertaste wählst; Esc bricht ab.</source>
        <translation>تحرير الأشرطة

ضع علامة على «تحرير الأشرطة» والمس شريطًا. الآن هو مختار وزواياه معلّمة. اسحب زاوية إلى مسمار آخر. يمكنك تلوين الشريط («تلوين») أو حذفه («حذف»، Del).

اسحب الشريط كله من خطه، أو حرّكه بـ Ctrl والأسهم. في «تحرير ← الشريط كله» تدوّره (Ctrl+R، Ctrl+Shift+R؛ حول المسمار الذي تلمسه مع Shift، وإلا حول وسطه)، أو تعكسه (Ctrl+M، Ctrl+Shift+M؛ يظهر خط الانعكاس)، أو تضاعفه (Ctrl+D)، أو تنسخه وتلصقه (Ctrl+C، Ctrl+V). الزوايا القائمة عليها مربع صغير، والأضلاع المتساوية عليها خطوط. «قياس» يسمّي الشكل وأضلاعه وزواياه ومساميره. المس شريطًا ثانيًا مع Ctrl لتعرف هل هما متطابقان أو متشابهان. بدون Shift وCtrl: «نقطة الدوران هنا» (Ctrl+Shift+P) تأخذ المسمار تحت حلقة لوحة المفاتيح أو الذي تلمسه بعد ذلك. «مقارنة بشريط» (Ctrl+K) تأخذ الشريط الذي تلمسه بعد ذلك أو تختاره بمفتاح المسافة. Esc يلغي.</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Keine aktive Fläche (mehr) vorhanden! There is no area!</source>
        <translation>لا توجد مساحة للقياس!</translation>
    </message>
    <message>
        <source>%1 Einheit/en von %2 möglichen.</source>
        <translation>%1 وحدة من %2 ممكنة.</translation>
    </message>
    <message>
        <source> Einheit</source>
        <translation> وحدة</translation>
    </message>
    <message>
        <source> Einheiten</source>
        <translation> وحدة</translation>
    </message>
    <message numerus="yes">
        <source>%n Einheit(en)</source>
        <translation>
            <numerusform>%n وحدة</numerusform>
            <numerusform>وحدة واحدة</numerusform>
            <numerusform>وحدتان</numerusform>
            <numerusform>%n وحدات</numerusform>
            <numerusform>%n وحدة</numerusform>
            <numerusform>%n وحدة</numerusform>
        </translation>
    </message>
    <message>
        <source>von</source>
        <translation>من</translation>
    </message>
    <message>
        <source>Länge: </source>
        <translation>الطول: </translation>
    </message>
    <message>
        <source> – das Band ist nicht geschlossen.</source>
        <translation> – الشريط غير مغلق.</translation>
    </message>
    <message>
        <source>Fläche: </source>
        <translation>المساحة: </translation>
    </message>
    <message>
        <source>
Umfang: </source>
        <translation>
المحيط: </translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>Eigene Aufgabe &amp;öffnen …</source>
        <translation>&amp;فتح مهمة خاصة …</translation>
    </message>
    <message>
        <source>Eigene Aufgabe &amp;speichern …</source>
        <translation>&amp;حفظ مهمة خاصة …</translation>
    </message>
    <message>
        <source>Brett als &amp;PNG-Bild exportieren …</source>
        <translation>&amp;تصدير اللوح كصورة PNG …</translation>
    </message>
    <message>
        <source>Protokollbogen &amp;drucken …</source>
        <translation>&amp;طباعة ورقة العمل …</translation>
    </message>
    <message>
        <source>Protokollbogen als PD&amp;F speichern …</source>
        <translation>حفظ ورقة العمل بصيغة PD&amp;F …</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>إ&amp;عادة</translation>
    </message>
    <message>
        <source>Bänder &amp;bearbeiten</source>
        <translation>تحرير الأ&amp;شرطة</translation>
    </message>
    <message>
        <source>Band &amp;füllen</source>
        <translation>&amp;تلوين الشريط</translation>
    </message>
    <message>
        <source>Band &amp;entfernen</source>
        <translation>&amp;حذف الشريط</translation>
    </message>
    <message>
        <source>&amp;Messen</source>
        <translation>&amp;قياس</translation>
    </message>
    <message>
        <source>&amp;Fläche (wie groß?)</source>
        <translation>ال&amp;مساحة (المساحة؟)</translation>
    </message>
    <message>
        <source>&amp;Umfang und Fläche des Bandes</source>
        <translation>ال&amp;محيط والمساحة للشريط</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;Hilfslinien</source>
        <translation>&amp;خطوط مساعدة</translation>
    </message>
    <message>
        <source>Halbe &amp;Diagonalen (1/2)</source>
        <translation>أنصاف الأ&amp;قطار (١/٢)</translation>
    </message>
    <message>
        <source>&amp;Fenstergröße</source>
        <translation>&amp;حجم النافذة</translation>
    </message>
    <message>
        <source>&amp;Brett</source>
        <translation>الل&amp;وح</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>Hin&amp;weis</source>
        <translation>ت&amp;لميح</translation>
    </message>
    <message>
        <source>&amp;Anleitung</source>
        <translation>&amp;دليل الاستخدام</translation>
    </message>
    <message>
        <source>Ü&amp;ber Pinnwerk</source>
        <translation>&amp;حول Pinnwerk</translation>
    </message>
    <message>
        <source>Pinnwerk.png</source>
        <translation>Pinnwerk.png</translation>
    </message>
    <message>
        <source>Das Bild „%1“ kann nicht gespeichert werden: %2.</source>
        <translation>لا يمكن حفظ الصورة «%1»: %2.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1٪</translation>
    </message>
    <message>
        <source>&amp;Rückgängig: %1</source>
        <translation>&amp;تراجع: %1</translation>
    </message>
    <message>
        <source>&amp;Wiederholen: %1</source>
        <translation>إ&amp;عادة: %1</translation>
    </message>
    <message>
        <source>Band zeichnen</source>
        <translation>رسم شريط</translation>
    </message>
    <message>
        <source>Ecke verschieben</source>
        <translation>تحريك زاوية</translation>
    </message>
    <message>
        <source>Band füllen</source>
        <translation>تلوين الشريط</translation>
    </message>
    <message>
        <source>Band entfernen</source>
        <translation>حذف الشريط</translation>
    </message>
    <message>
        <source>Pinnwerk %1

Velkorund digitales Pinnwerk: ein Nagelbrett für Geometrie und Brüche.

Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later).

Qt-Version: %2</source>
        <translation>Pinnwerk %1

Velkorund Pinnwerk الرقمي: لوح مسامير للهندسة والكسور.

الترخيص: GNU General Public License، الإصدار ٣ أو أحدث (GPL-3.0-or-later).

إصدار Qt: %2</translation>
    </message>
    <message>
        <source>Pinnwerk – Anleitung</source>
        <translation>Pinnwerk – دليل الاستخدام</translation>
    </message>
    <message>
        <source>&lt; &amp;Zurück</source>
        <translation>&lt; &amp;رجوع</translation>
    </message>
    <message>
        <source>&amp;Weiter &gt;</source>
        <translation>ال&amp;تالي &gt;</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>&amp;Sprache / Language</source>
        <translation>&amp;اللغة / Language</translation>
    </message>
    <message>
        <source>Ganzes Ba&amp;nd</source>
        <translation>الشريط &amp;كله</translation>
    </message>
    <message>
        <source>Band &amp;kopieren</source>
        <translation>&amp;نسخ الشريط</translation>
    </message>
    <message>
        <source>Band &amp;einfügen</source>
        <translation>&amp;لصق الشريط</translation>
    </message>
    <message>
        <source>Band &amp;verdoppeln</source>
        <translation>&amp;مضاعفة الشريط</translation>
    </message>
    <message>
        <source>&amp;Drehen gegen den Uhrzeigersinn</source>
        <translation>تدوير &amp;عكس عقارب الساعة</translation>
    </message>
    <message>
        <source>Drehen im &amp;Uhrzeigersinn</source>
        <translation>تدوير &amp;مع عقارب الساعة</translation>
    </message>
    <message>
        <source>&amp;Spiegeln an der senkrechten Linie</source>
        <translation>&amp;عكس حول الخط العمودي</translation>
    </message>
    <message>
        <source>Spiegeln an der &amp;waagerechten Linie</source>
        <translation>عكس حول الخط الأ&amp;فقي</translation>
    </message>
    <message>
        <source>Spiegeln an der s&amp;teigenden Schräge</source>
        <translation>عكس حول القطر الصا&amp;عد</translation>
    </message>
    <message>
        <source>Spiegeln an der &amp;fallenden Schräge</source>
        <translation>عكس حول القطر النا&amp;زل</translation>
    </message>
    <message>
        <source>Nach &amp;links schieben</source>
        <translation>تحريك إلى الي&amp;سار</translation>
    </message>
    <message>
        <source>Nach &amp;rechts schieben</source>
        <translation>تحريك إلى الي&amp;مين</translation>
    </message>
    <message>
        <source>Nach &amp;oben schieben</source>
        <translation>تحريك إلى الأ&amp;على</translation>
    </message>
    <message>
        <source>Nach &amp;unten schieben</source>
        <translation>تحريك إلى الأس&amp;فل</translation>
    </message>
    <message>
        <source>Band verschieben</source>
        <translation>تحريك الشريط</translation>
    </message>
    <message>
        <source>Band drehen</source>
        <translation>تدوير الشريط</translation>
    </message>
    <message>
        <source>Band spiegeln</source>
        <translation>عكس الشريط</translation>
    </message>
    <message>
        <source>Band verdoppeln</source>
        <translation>مضاعفة الشريط</translation>
    </message>
    <message>
        <source>Band einfügen</source>
        <translation>لصق الشريط</translation>
    </message>
    <message>
        <source>Dreh&amp;punkt hier</source>
        <translation>&amp;نقطة الدوران هنا</translation>
    </message>
    <message>
        <source>Mit Band ver&amp;gleichen</source>
        <translation>م&amp;قارنة بشريط</translation>
    </message>
    <message>
        <source>&amp;Vollbild</source>
        <translation>&amp;ملء الشاشة</translation>
    </message>
    <message>
        <source>&amp;Ergebnisse groß neben dem Brett</source>
        <translation>ال&amp;نتائج كبيرة بجانب اللوح</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Stimmt, super!</source>
        <translation>صحيح، ممتاز!</translation>
    </message>
    <message>
        <source>Stimmt wahrscheinlich nicht! Überlege noch einmal.</source>
        <translation>على الأغلب غير صحيح. فكّر مرة أخرى!</translation>
    </message>
    <message>
        <source>Der Text ist zu lang: das Textfeld nimmt höchstens %1 Zeichen auf.</source>
        <translation>النص طويل جدًا: لا يأخذ مربع النص أكثر من %1 حرف.</translation>
    </message>
    <message>
        <source>Das Eingefügte ist zu groß: höchstens %1 MB, Bilder höchstens %2 × %2 Bildpunkte.</source>
        <translation>ما لصقته كبير جدًا: %1 ميغابايت على الأكثر، والصور %2 × %2 نقطة على الأكثر.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>؟</translation>
    </message>
</context>
<context>
    <name>OwnTasks</name>
    <message>
        <source>Um eigene Aufgaben zu erstellen, zeichne zuerst eine Aufgabe. Schreibe den Aufgabentext in das Eingabefeld und füge ihn mit dem Schalter hinzu. Dann hier abspeichern! Lösungen gibt es nicht, es sei denn, sie werden mit dem Namen &quot;LöAufg1&quot; oder ähnlich abgespeichert, so wie die Aufgaben selbst. Viel Erfolg</source>
        <translation>لتصنع مهمة خاصة بك، ارسم مهمة أولًا. اكتب النص في مربع النص وأضفه بالزر. ثم احفظها هنا! إذا أردت حفظ حل، فسمّه مثلًا «حل1». بالتوفيق!</translation>
    </message>
    <message>
        <source>eigene Aufgaben</source>
        <translation>مهامي</translation>
    </message>
    <message>
        <source>speichern</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>öffnen</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein Bild, das Pinnwerk öffnen kann.</source>
        <translation>الملف «%1» ليس صورة يستطيع Pinnwerk فتحها.</translation>
    </message>
    <message>
        <source>Das Bild „%1“ ist zu groß, Pinnwerk kann es nicht öffnen.</source>
        <translation>الصورة «%1» كبيرة جدًا، لا يستطيع Pinnwerk فتحها.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist nicht mehr da.</source>
        <translation>الملف «%1» لم يعد موجودًا.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ darf nicht gelesen werden.</source>
        <translation>لا يُسمح بقراءة الملف «%1».</translation>
    </message>
    <message>
        <source>Lehrer</source>
        <translation>المعلم</translation>
    </message>
    <message>
        <source>Angehakt: Die Bänder werden als Figur der Aufgabe gespeichert, wie bei Aufgabe 1 bis 3.
Nicht angehakt: Die Bänder bleiben Bänder, die man wieder bewegen und messen kann.</source>
        <translation>مع العلامة: تُحفظ الأشرطة كشكل المهمة، كما في المهام ١ إلى ٣.
بدون العلامة: تبقى الأشرطة أشرطة يمكن تحريكها وقياسها من جديد.</translation>
    </message>
    <message>
        <source>„%1“ ist mit einem neueren Pinnwerk gespeichert. Das Bild ist da, aber seine Bänder kann dieses Pinnwerk nicht lesen.</source>
        <translation>«%1» محفوظ بإصدار أحدث من Pinnwerk. الصورة موجودة، لكن هذا الإصدار لا يستطيع قراءة أشرطتها.</translation>
    </message>
    <message>
        <source>Die Bänder in „%1“ konnten nicht gelesen werden. Das Bild ist da, aber seine Bänder lassen sich nicht mehr bewegen.</source>
        <translation>تعذرت قراءة الأشرطة في «%1». الصورة موجودة، لكن لم يعد ممكنًا تحريك أشرطتها.</translation>
    </message>
    <message>
        <source>Fläche:</source>
        <translation>المساحة:</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>وحدات</translation>
    </message>
    <message>
        <source>Anteil des Bretts</source>
        <translation>جزء من اللوح</translation>
    </message>
    <message>
        <source>Was die Aufgabe fragt, zum Beispiel 4 oder 2,5 Einheiten oder 3/8 des Bretts; leer: nicht gefragt.</source>
        <translation>ما تسأل عنه المهمة، مثلًا 4 أو 2.5 وحدة أو 3/8 اللوح. فارغ: لا تسأل.</translation>
    </message>
    <message>
        <source>Umfang:</source>
        <translation>المحيط:</translation>
    </message>
    <message>
        <source>Zum Beispiel 8 oder 2 + 2·√2; leer: nicht gefragt.</source>
        <translation>مثلًا 8 أو 2 + 2·√2. فارغ: لا تسأل.</translation>
    </message>
    <message>
        <source>Ecken:</source>
        <translation>الزوايا:</translation>
    </message>
    <message>
        <source>egal</source>
        <translation>أي عدد</translation>
    </message>
    <message>
        <source>geschlossenes Band</source>
        <translation>شريط مغلق</translation>
    </message>
    <message>
        <source>vorige Aufgabe</source>
        <translation>المهمة السابقة</translation>
    </message>
    <message>
        <source>nächste Aufgabe</source>
        <translation>المهمة التالية</translation>
    </message>
    <message>
        <source>Aufgabe %1 von %2</source>
        <translation>المهمة %1 من %2</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>اطبع الورقة</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF</source>
        <translation>الورقة كملف PDF</translation>
    </message>
    <message>
        <source>meine Aufgabe als .bmp| *.bmp</source>
        <translation>مهمتي بصيغة .bmp| *.bmp</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Es ist kein Drucker eingerichtet.</source>
        <translation>لا يمكن طباعة ورقة العمل: لا توجد طابعة.</translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Der Drucker%1 ist nicht bereit.</source>
        <translation>لا يمكن طباعة ورقة العمل: الطابعة%1 غير جاهزة.</translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Der Drucker%1 hat den Auftrag abgelehnt.</source>
        <translation>لا يمكن طباعة ورقة العمل: الطابعة%1 رفضت أمر الطباعة.</translation>
    </message>
    <message>
        <source>Der Protokollbogen kann nicht gedruckt werden: Das Druckmodul von Pinnwerk fehlt.</source>
        <translation>لا يمكن طباعة ورقة العمل: وحدة الطباعة في Pinnwerk مفقودة.</translation>
    </message>
    <message>
        <source> „%1“</source>
        <translation> «%1»</translation>
    </message>
    <message>
        <source>Soll der Bogen stattdessen als PDF-Datei gespeichert werden?</source>
        <translation>هل تريد حفظ الورقة كملف PDF بدلًا من ذلك؟</translation>
    </message>
    <message>
        <source>Protokollbogen.pdf</source>
        <translation>ورقة العمل.pdf</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gespeichert werden: %2.</source>
        <translation>لا يمكن حفظ الملف «%1»: %2.</translation>
    </message>
    <message>
        <source>Arbeitsblatt.pdf</source>
        <translation>ورقة المهام.pdf</translation>
    </message>
</context>
<context>
    <name>Shapes</name>
    <message>
        <source>Die Bänder sind deckungsgleich (kongruent).</source>
        <translation>الشريطان متطابقان.</translation>
    </message>
    <message>
        <source>Die Bänder sind deckungsgleich (kongruent), wenn man eines umdreht: Sie sind Spiegelbilder.</source>
        <translation>الشريطان متطابقان إذا قلبت أحدهما: هما صورتان في المرآة.</translation>
    </message>
    <message>
        <source>Die Bänder sind nicht deckungsgleich, aber ähnlich: Die Seiten des zweiten sind %1-mal so lang.</source>
        <translation>الشريطان غير متطابقين لكنهما متشابهان: أضلاع الثاني طولها %1 مرة طول أضلاع الأول.</translation>
    </message>
    <message>
        <source>Die Bänder sind weder deckungsgleich noch ähnlich.</source>
        <translation>الشريطان غير متطابقين وغير متشابهين.</translation>
    </message>
    <message>
        <source>,5</source>
        <translation>٫٥</translation>
    </message>
    <message>
        <source>Nägel auf dem Band: %1, innen: %2</source>
        <translation>المسامير على الشريط: %1، في الداخل: %2</translation>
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
        <translation> مثلثات</translation>
    </message>
    <message>
        <source>Offenes Band</source>
        <translation>شريط مفتوح</translation>
    </message>
    <message>
        <source>Strecke ohne Fläche</source>
        <translation>قطعة بلا مساحة</translation>
    </message>
    <message>
        <source>Band, das sich selbst kreuzt</source>
        <translation>شريط يقطع نفسه</translation>
    </message>
    <message>
        <source>nicht konvex</source>
        <translation>غير محدب</translation>
    </message>
    <message>
        <source>rechtwinklig</source>
        <translation>قائم الزاوية</translation>
    </message>
    <message>
        <source>stumpfwinklig</source>
        <translation>منفرج الزاوية</translation>
    </message>
    <message>
        <source>gleichseitig</source>
        <translation>متساوي الأضلاع</translation>
    </message>
    <message>
        <source>gleichschenklig</source>
        <translation>متساوي الساقين</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>مثلث</translation>
    </message>
    <message>
        <source>Drachen</source>
        <translation>طائرة ورقية</translation>
    </message>
    <message>
        <source>Viereck</source>
        <translation>رباعي</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>مربع</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>مستطيل</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>معين</translation>
    </message>
    <message>
        <source>Parallelogramm</source>
        <translation>متوازي أضلاع</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>شبه منحرف</translation>
    </message>
    <message>
        <source>Fünfeck</source>
        <translation>خماسي</translation>
    </message>
    <message>
        <source>Sechseck</source>
        <translation>سداسي</translation>
    </message>
    <message>
        <source>Siebeneck</source>
        <translation>سباعي</translation>
    </message>
    <message>
        <source>Achteck</source>
        <translation>ثماني</translation>
    </message>
    <message>
        <source>Neuneck</source>
        <translation>تساعي</translation>
    </message>
    <message>
        <source>Zehneck</source>
        <translation>عشاري</translation>
    </message>
    <message>
        <source>Elfeck</source>
        <translation>مضلع له ١١ ضلعًا</translation>
    </message>
    <message>
        <source>Zwölfeck</source>
        <translation>مضلع له ١٢ ضلعًا</translation>
    </message>
    <message>
        <source>%1-Eck</source>
        <translation>مضلع له %1 ضلعًا</translation>
    </message>
    <message>
        <source>regelmäßig</source>
        <translation>منتظم</translation>
    </message>
    <message>
        <source>Form: </source>
        <translation>الشكل: </translation>
    </message>
    <message>
        <source>Stücke: </source>
        <translation>القطع: </translation>
    </message>
    <message>
        <source>Seiten: </source>
        <translation>الأضلاع: </translation>
    </message>
    <message>
        <source>Winkel: </source>
        <translation>الزوايا: </translation>
    </message>
    <message>
        <source>Das Band kreuzt sich selbst: Seine Fläche lässt sich nicht wie die einer Figur angeben.</source>
        <translation>الشريط يقطع نفسه: لا يمكن إعطاء مساحته كمساحة شكل.</translation>
    </message>
    <message>
        <source>Das Band liegt nicht auf Nägeln.</source>
        <translation>الشريط ليس على المسامير.</translation>
    </message>
    <message>
        <source>Das Band würde über den Rand des Bretts hinausgehen.</source>
        <translation>سيخرج الشريط عن حافة اللوح.</translation>
    </message>
    <message>
        <source>Das Band würde nicht auf Nägeln landen.</source>
        <translation>لن يقع الشريط على المسامير.</translation>
    </message>
    <message>
        <source>Auf dem Kreis lässt sich ein Band nicht schieben, nur drehen und spiegeln.</source>
        <translation>على الدائرة لا يمكن تحريك الشريط، فقط تدويره وعكسه.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>; </source>
        <translation>؛ </translation>
    </message>
    <message>
        <source>rechtwinklig</source>
        <comment>Trapez</comment>
        <translation>قائم الزاوية</translation>
    </message>
    <message>
        <source>gleichschenklig</source>
        <comment>Trapez</comment>
        <translation>متساوي الساقين</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Zeichne jede gefundene Lösung in ein leeres Feld und schreibe den Bruch daneben.</source>
        <translation>ارسم كل حل تجده في مربع فارغ واكتب الكسر بجانبه.</translation>
    </message>
    <message>
        <source>Protokollbogen für das Pinnwerk</source>
        <translation>ورقة عمل Pinnwerk</translation>
    </message>
</context>
<context>
    <name>TaskTarget</name>
    <message>
        <source>Die Fläche ist %1, gesucht sind %2 Einheiten.</source>
        <translation>المساحة %1، والمطلوب %2 وحدة.</translation>
    </message>
    <message>
        <source>Die Fläche ist %1, gesucht ist 1 Einheit.</source>
        <translation>المساحة %1، والمطلوب وحدة واحدة.</translation>
    </message>
    <message>
        <source>Die Fläche ist %1 des Bretts, gesucht sind %2.</source>
        <translation>المساحة %1 من اللوح، والمطلوب %2.</translation>
    </message>
    <message>
        <source>Der Umfang ist %1, gesucht sind %2 Einheiten.</source>
        <translation>المحيط %1، والمطلوب %2 وحدة.</translation>
    </message>
    <message numerus="yes">
        <source>Das Band hat %n Ecken, gesucht sind %1.</source>
        <translation>
            <numerusform>للشريط %n زاوية، والمطلوب %1.</numerusform>
            <numerusform>للشريط زاوية واحدة، والمطلوب %1.</numerusform>
            <numerusform>للشريط زاويتان، والمطلوب %1.</numerusform>
            <numerusform>للشريط %n زوايا، والمطلوب %1.</numerusform>
            <numerusform>للشريط %n زاوية، والمطلوب %1.</numerusform>
            <numerusform>للشريط %n زاوية، والمطلوب %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Das Band ist nicht geschlossen.</source>
        <translation>الشريط غير مغلق.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Fläche. Schreibe eine Zahl größer als 0, zum Beispiel 4, 2,5 oder 3/8.</source>
        <translation>«%1» ليست مساحة. اكتب عددًا أكبر من 0، مثلًا 4 أو 2.5 أو 3/8.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Anteil des Bretts. Schreibe einen Bruch bis 1, zum Beispiel 3/8.</source>
        <translation>«%1» ليس جزءًا من اللوح. اكتب كسرًا حتى 1، مثلًا 3/8.</translation>
    </message>
    <message>
        <source>Die Fläche %1 ist größer als das ganze Brett (%2 Einheiten).</source>
        <translation>المساحة %1 أكبر من اللوح كله (%2 وحدة).</translation>
    </message>
    <message>
        <source>„%1“ ist kein Umfang. Schreibe eine Zahl größer als 0 oder eine Summe von Wurzeln, zum Beispiel 4 oder 2 + 2·√2.</source>
        <translation>«%1» ليس محيطًا. اكتب عددًا أكبر من 0 أو مجموع جذور، مثلًا 4 أو 2 + 2·√2.</translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <source>Das Feld stellt das Ganze dar.
Zeichne mehrmals 5/8 davon und überprüfe jeweils mit [stimmt es?]!
 
Übertrage die Lösungen auf dein Protokollblatt!</source>
        <translation>هذا الشكل يمثّل الكل.
ارسم ٥/٨ منه عدة مرات. تحقق كل مرة بـ [صحيح؟]!
 
ارسم الحلول على ورقة العمل!</translation>
    </message>
    <message>
        <source>Das Feld stelllt 3/9 dar.
Zeichne mehrmals ein Ganzes und überprüfe jeweils mit [stimmt es?]!
 
Übertrage die Lösungen auf dein Protokollblatt!</source>
        <translation>هذا الشكل يمثّل ٣/٩.
ارسم الكل عدة مرات. تحقق كل مرة بـ [صحيح؟]!
 
ارسم الحلول على ورقة العمل!</translation>
    </message>
    <message>
        <source>Das Feld stellt das Ganze dar.
Zeichne mehrmals 1/4 davon und überprüfe jeweils mit [stimmt es?]!
 
Übertrage die Lösungen auf dein Protokollblatt!</source>
        <translation>هذا الشكل يمثّل الكل.
ارسم ١/٤ منه عدة مرات. تحقق كل مرة بـ [صحيح؟]!
 
ارسم الحلول على ورقة العمل!</translation>
    </message>
    <message>
        <source> 
Zeichne, ohne den Stift abzusetzen, das &quot;Haus vom Nikolaus&quot;!.
 
Paint the figure in one go!</source>
        <translation> 
ارسم البيت دون أن ترفع القلم!
 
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
        <translation>حل المهام برسم مساحة واحدة بالحجم المناسب.
ارسم مع عقارب الساعة فقط أو عكسها فقط،
ولا تخلط أبدًا!
المساحات المكونة من عدة أجزاء لا يمكن التحقق منها.
ثم اضغط [صحيح؟] لتتحقق من حلك!
 
ملاحظة: يمكن لمعلمك أن يعطيك مهامًا بعدد المربعات الصحيح!
بالتوفيق!</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Velkorund digitales Pinnwerk</source>
        <translation>Velkorund Pinnwerk الرقمي</translation>
    </message>
    <message>
        <source>Klicke auf das Pinnwerk um zu Starten.</source>
        <translation>انقر على Pinnwerk لتبدأ.</translation>
    </message>
    <message>
        <source>Strichstärke</source>
        <translation>سمك الخط</translation>
    </message>
    <message>
        <source>Das Gitter kann nur eine komplett geschlossene Figur hervorheben!</source>
        <translation>الشبكة تبرز الشكل المغلق تمامًا فقط!</translation>
    </message>
    <message>
        <source>Fläche und Umfang des gewählten Bandes / area and perimeter</source>
        <translation>مساحة ومحيط الشريط المختار</translation>
    </message>
    <message>
        <source>Das gewählte Band füllen / fill the band</source>
        <translation>تلوين الشريط المختار</translation>
    </message>
    <message>
        <source>Das gewählte Band entfernen (Entf) / remove the band (Del)</source>
        <translation>حذف الشريط المختار (Del)</translation>
    </message>
    <message>
        <source>Pinnwerk</source>
        <translation>Pinnwerk</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Protokollbogen</source>
        <translation>ورقة العمل</translation>
    </message>
    <message>
        <source>Aufgabentext</source>
        <translation>نص المهمة</translation>
    </message>
    <message>
        <source>Zeichenart</source>
        <translation>طريقة الرسم</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>المهام</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>النتيجة</translation>
    </message>
</context>
</TS>
