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
        <translation>شبكة مثلثات (سداسي)</translation>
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

«المساحة؟» يقيس مساحة الأشرطة بالمربعات. في اللوح كله ١٦ مربعًا. «قياس ← المحيط والمساحة للشريط» يعطي مساحة الشريط المختار ككسر من اللوح، مثل «٤ من ١٦ = ١/٤». ويعطي محيطه أيضًا.</translation>
    </message>
    <message>
        <source>Aufgaben

„Aufgabe 1“ bis „Aufgabe 3“ zeichnen eine gelbe Figur und schreiben die Aufgabe in das Textfeld. Spanne deine Lösung und drücke „stimmt es?“. „Hinweis“ (F1) erklärt, wie es geht; „Spiel“ zeigt das Haus vom Nikolaus.</source>
        <translation>المهام

«المهمة ١» إلى «المهمة ٣» ترسم شكلًا أصفر وتكتب المهمة في مربع النص. شد حلك واضغط «صحيح؟». «تلميح» (F1) يشرح الطريقة. «لعبة» تعرض بيتًا ترسمه دون أن ترفع القلم.</translation>
    </message>
    <message>
        <source>Bänder bearbeiten

Kreuze „Bänder bearbeiten“ an und tippe auf ein Band: Es ist gewählt und seine Ecken sind markiert. Ziehe eine Ecke auf einen anderen Nagel, fülle das Band („füllen“) oder entferne es („entfernen“, Entf).</source>
        <translation>تحرير الأشرطة

ضع علامة على «تحرير الأشرطة» والمس شريطًا. الآن هو مختار وزواياه معلّمة. اسحب زاوية إلى مسمار آخر. يمكنك تلوين الشريط («تلوين») أو حذفه («حذف»، Del).</translation>
    </message>
    <message>
        <source>Rückgängig

Strg+Z nimmt Schritt für Schritt zurück, was auf dem Brett geschehen ist, Strg+Umschalt+Z oder Strg+Y stellt es wieder her. „1 X rückgängig“ geht wie bisher einen Schritt zurück und wieder vor. „löschen“ leert das Brett, „löschen rückgängig“ holt es zurück.</source>
        <translation>التراجع

Ctrl+Z يتراجع خطوة بعد خطوة عمّا حدث على اللوح. Ctrl+Shift+Z أو Ctrl+Y يعيده. «تراجع مرة» يرجع خطوة ثم يتقدم مرة أخرى. «مسح» يفرغ اللوح، و«إلغاء المسح» يعيده.</translation>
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
        <translation>أنصاف الأ&amp;قطار (1/2)</translation>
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
        <source>Die Fenstergröße %1 % gilt ab dem nächsten Start von Pinnwerk.</source>
        <translation>حجم النافذة %1 % يبدأ عند التشغيل القادم لـ Pinnwerk.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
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

الترخيص: GNU General Public License، الإصدار 3 أو أحدث (GPL-3.0-or-later).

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
        <translation>النص طويل جدًا: مربع النص يأخذ %1 حرفًا على الأكثر.</translation>
    </message>
    <message>
        <source>Das Eingefügte ist zu groß: höchstens %1 MB, Bilder höchstens %2 × %2 Bildpunkte.</source>
        <translation>ما لصقته كبير جدًا: %1 ميغابايت على الأكثر، والصور %2 × %2 نقطة على الأكثر.</translation>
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
        <translation>لا يمكن طباعة ورقة العمل: الطابعة%1 رفضت المهمة.</translation>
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
    <name>Tasks</name>
    <message>
        <source>Das Feld stellt das Ganze dar.
Zeichne mehrmals 5/8 davon und überprüfe jeweils mit [stimmt es?]!
 
Übertrage die Lösungen auf dein Protokollblatt!</source>
        <translation>هذا الحقل هو الكل.
ارسم ٥/٨ منه عدة مرات. تحقق كل مرة بـ [صحيح؟]!
 
ارسم الحلول على ورقة العمل!</translation>
    </message>
    <message>
        <source>Das Feld stelllt 3/9 dar.
Zeichne mehrmals ein Ganzes und überprüfe jeweils mit [stimmt es?]!
 
Übertrage die Lösungen auf dein Protokollblatt!</source>
        <translation>هذا الحقل هو ٣/٩.
ارسم الكل عدة مرات. تحقق كل مرة بـ [صحيح؟]!
 
ارسم الحلول على ورقة العمل!</translation>
    </message>
    <message>
        <source>Das Feld stellt das Ganze dar.
Zeichne mehrmals 1/4 davon und überprüfe jeweils mit [stimmt es?]!
 
Übertrage die Lösungen auf dein Protokollblatt!</source>
        <translation>هذا الحقل هو الكل.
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
</context>
</TS>
