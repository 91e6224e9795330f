// SPDX-License-Identifier: GPL-3.0-or-later
// The language menu: every language applied through the real window and
// back, kept for the next start beside "lng", and captions that fit.
#include "support/program.h"

#include "app/main_window.h"
#include "app/manual.h"
#include "model/sheet/protocol_sheet.h"
#include "model/texts/captions.h"
#include "model/texts/user_store.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QTextEdit>

#include <algorithm>
#include <climits>

namespace {
// Chooses languages in the menu of the real window and checks what follows: captions, texts,
// digits, layout direction and the stored values "lang" and "lng". A Program is one run of the
// application; a test that needs a restart ends one in its own block and begins another on the
// same store. A missing store entry is read as no value, so absent and zero can be told apart. In
// Arabic the controls must stand mirrored while the board's picture does not, and places measured
// in German serve as the reference.
std::optional<int> stored(const char* name)
{
    UserStore store;
    if (!store.valueExists(QString::fromLatin1(name)))
        return std::nullopt;
    return store.readInteger(QString::fromLatin1(name));
}

// A button of this object name must exist, since the result of the search is used without a check.
QString caption(PinboardPanel& form, const char* control)
{
    return form.findChild<QAbstractButton*>(QString::fromLatin1(control))->text();
}

QString firstLine(PinboardPanel& form)
{
    // Section 0 to 0 is the text before the first line break, or the whole text if there is no
    // break.
    return form.RichEdit1->toPlainText().section(QLatin1Char('\n'), 0, 0);
}

QStringList checkedRadios(PinboardPanel& form)
{
    // Names come in the order of this list. The result is empty after a menu language other than
    // German and English.
    QStringList names;
    for (QRadioButton* button :
         {form.RadioButton1, form.RadioButton2, form.RadioButton5, form.RadioButton6})
        if (button->isChecked())
            names << button->objectName();
    return names;
}

// The languages beyond German and English, by the tag that ends the name of their menu entry.
const char* const kTags[] = {"sv", "eo", "tr", "uk", "ar"};

// The own-tasks window's controls by name, where they stand; the picture
// behind them aside.
QMap<QString, QRect> placesOf(const QWidget& window)
{
    QMap<QString, QRect> places;
    // Direct children alone are taken because a geometry is relative to the parent: that of a
    // control nested deeper would not be a place in the window.
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->objectName().isEmpty() && control->objectName() != QLatin1String("Image1"))
            places.insert(control->objectName(), control->geometry());
    return places;
}

QMap<QString, QRect> mirroredWithin(const QMap<QString, QRect>& places, int width)
{
    QMap<QString, QRect> mirrored;
    // QRect::right() is left + width - 1, hence the extra 1. In a window 600 wide, a control at x
    // = 10 with width 100 ends at 109 and moves to 600 - 109 - 1 = 490, which leaves the same 10
    // pixels free on its right. Heights and vertical places stay.
    for (auto place = places.begin(); place != places.end(); ++place)
        mirrored.insert(place.key(), QRect(width - place->right() - 1, place->y(), place->width(),
                                           place->height()));
    return mirrored;
}

// A number written in the given ten digits, 0 to 9.
QString writtenIn(int number, const QString& digits)
{
    // The digit's value is the index into the given string, so 16 written in "abcdefghij" would be
    // "bg". The number must not be negative, as a minus sign has no digit value.
    QString text = QString::number(number);
    for (QChar& digit : text)
        digit = digits[digit.digitValue()];
    return text;
}

// A device that shows nothing and keeps every run of text painted on it,
// a page of 210 x 297 units.
class TextRecorder : public QPaintDevice {
public:
    // Holds the text items in the order they were painted.
    QStringList texts() const { return m_engine.texts; }
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    // Width and height are the same numbers in pixels and in millimetres, which makes the page an
    // A4 sheet with one unit to the millimetre.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmWidthMM:
            return 210;
        case PdmHeight:
        case PdmHeightMM:
            return 297;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 96; // the resolutions
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        // Claims all features, so that QPainter does not replace drawing calls by emulated ones.
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        // QPainter becomes active when this returns true; with false nothing would be painted and
        // no text recorded.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&,
                       Qt::ImageConversionFlags) override
        {
        }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
        Type type() const override { return User; }
        QStringList texts;
    };
    // Mutable because paintEngine() is const but has to hand out a pointer through which the
    // painter can change the engine.
    mutable Engine m_engine;
};
} // namespace

class LanguageTests : public QObject {
    Q_OBJECT
private slots:
    void init() { TestStore::reset(); }
    // The direction belongs to the application and not to a window, so a test that ends in Arabic
    // would leave the next one mirrored. Qt Test calls cleanup() after a failed test too.
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    void eachLanguageFromTheMenuAndBack_data();
    void eachLanguageFromTheMenuAndBack();
    void hintFollowsTheLanguage();
    void radioButtonsEndAnotherLanguage();
    void storedValueOfNoLanguageStartsAsBefore_data();
    void storedValueOfNoLanguageStartsAsBefore();
    void numbersFollowTheLanguage_data();
    void numbersFollowTheLanguage();
    void captionsFitTheirControls();
    void arabicMirrorsTheControlsNotTheBoard();
    void arabicStaysMirroredWhenTheWindowScales();
    void arabicMirrorsTheOwnTasksWindow_data();
    void arabicMirrorsTheOwnTasksWindow();
    void sheetAndManualWriteTheLanguagesDigits_data();
    void sheetAndManualWriteTheLanguagesDigits();
};

void LanguageTests::eachLanguageFromTheMenuAndBack_data()
{
    QTest::addColumn<QString>("tag");
    // The number expected in the store under "lang".
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("task1");    // the caption of "Aufgabe 1"
    QTest::addColumn<QString>("taskLine"); // the first line of task 2's text
    QTest::addColumn<QString>("fileMenu"); // the title of "Datei"
    QTest::addColumn<QString>("sheetTitle");
    QTest::newRow("Svenska") << "sv" << 3 << QString::fromUtf8("uppgift 1")
                             << QString::fromUtf8("Fältet är 3/9.") << QString::fromUtf8("&Arkiv")
                             << QString::fromUtf8("Arbetsblad för Pinnwerk");
    QTest::newRow("Esperanto") << "eo" << 4 << QString::fromUtf8("tasko 1")
                               << QString::fromUtf8("La kampo estas 3/9.")
                               << QString::fromUtf8("&Dosiero")
                               << QString::fromUtf8("Laborfolio por Pinnwerk");
    QTest::newRow("Türkçe") << "tr" << 5 << QString::fromUtf8("görev 1")
                            << QString::fromUtf8("Bu alan 3/9'tür.") << QString::fromUtf8("&Dosya")
                            << QString::fromUtf8("Pinnwerk çalışma kâğıdı");
    QTest::newRow("Українська") << "uk" << 6 << QString::fromUtf8("задача 1")
                                << QString::fromUtf8("Це поле – 3/9.") << QString::fromUtf8("&Файл")
                                << QString::fromUtf8("Робочий аркуш для Pinnwerk");
    QTest::newRow("العربية") << "ar" << 7 << QString::fromUtf8("المهمة ١")
                             << QString::fromUtf8("هذا الشكل يمثّل ٣/٩.")
                             << QString::fromUtf8("&ملف") << QString::fromUtf8("ورقة عمل Pinnwerk");
}

void LanguageTests::eachLanguageFromTheMenuAndBack()
{
    QFETCH(QString, tag);
    QFETCH(int, code);
    QFETCH(QString, task1);
    QFETCH(QString, taskLine);
    QFETCH(QString, fileMenu);
    QFETCH(QString, sheetTitle);
    // Kept in a variable because the pointers from constData() below point into it.
    const QByteArray entry = "actionLanguage" + tag.toLatin1();
    {
        Program p(Program::Window::WithMenu);
        p.start();
        QTest::mouseClick(p.f().Button7, Qt::LeftButton); // task 2 is running
        p.choose(entry.constData());
        QCOMPARE(caption(p.f(), "Button6"), task1);
        // Task 2 was started before the choice, so the text already on show has to change with the
        // language.
        QCOMPARE(firstLine(p.f()), taskLine);
        QCOMPARE(p.menu().menu("menuFile")->title(), fileMenu);
        QCOMPARE(ProtocolSheet::title(), sheetTitle);
        QCOMPARE(checkedRadios(p.f()), QStringList());
        QVERIFY(p.menu().action(entry.constData())->isChecked());
        QVERIFY(!p.menu().action("actionLanguagede")->isChecked());
        // The choice goes into "lang", while "lng" stays at German's 1.
        QCOMPARE(stored("lang"), std::optional<int>(code));
        QCOMPARE(stored("lng"), std::optional<int>(1)); // what an older version reads
        QCOMPARE(QGuiApplication::layoutDirection(),
                 tag == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    }
    {
        // The next start opens in the language.
        Program p(Program::Window::WithMenu);
        // Nothing is reset between the blocks, so this run reads what the first one stored.
        p.start();
        QCOMPARE(caption(p.f(), "Button6"), task1);
        QCOMPARE(checkedRadios(p.f()), QStringList());
        QVERIFY(p.menu().action(entry.constData())->isChecked());
        QTest::mouseClick(p.f().Button7, Qt::LeftButton);
        QCOMPARE(firstLine(p.f()), taskLine);
        // Back to German from the menu: its radio button, its texts, no other language kept.
        p.choose("actionLanguagede");
        QCOMPARE(checkedRadios(p.f()), QStringList{"RadioButton1"});
        QCOMPARE(caption(p.f(), "Button6"), QStringLiteral("Aufgabe 1"));
        QCOMPARE(firstLine(p.f()), QStringLiteral("Das Feld stelllt 3/9 dar."));
        QCOMPARE(p.menu().menu("menuFile")->title(), QStringLiteral("&Datei"));
        QCOMPARE(ProtocolSheet::title(), QString::fromUtf8("Protokollbogen für das Pinnwerk"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        // With 0 in "lang" no further language is chosen, and the next start goes by "lng".
        QCOMPARE(stored("lang"), std::optional<int>(0));
        QCOMPARE(stored("lng"), std::optional<int>(1));
    }
    {
        // A third run shows that the return to German was stored as well.
        Program p(Program::Window::WithMenu);
        p.start();
        QCOMPARE(caption(p.f(), "Button6"), QStringLiteral("Aufgabe 1"));
        QCOMPARE(checkedRadios(p.f()), QStringList{"RadioButton1"});
    }
}

void LanguageTests::hintFollowsTheLanguage()
{
    Program p(Program::Window::WithMenu);
    p.start();
    p.choose("actionLanguageuk");
    QTest::mouseClick(p.f().Button26, Qt::LeftButton);
    QCOMPARE(firstLine(p.f()),
             QString::fromUtf8("Розв'язуй завдання: намалюй одну фігуру потрібного розміру."));
    // The hint shown is shown again in the language chosen next.
    p.choose("actionLanguagetr");
    QCOMPARE(firstLine(p.f()),
             QString::fromUtf8("Görevleri çözmek için doğru büyüklükte tek bir alan çiz."));
    p.choose("actionLanguageen");
    QCOMPARE(checkedRadios(p.f()), QStringList{"RadioButton2"});
    QCOMPARE(firstLine(p.f()), QStringLiteral("Do the tasks by drawing one single area"));
    // Text of the learner's own stays as it is.
    p.f().RichEdit1->setPlainText(QStringLiteral("Mein Text"));
    p.choose("actionLanguagesv");
    QCOMPARE(firstLine(p.f()), QStringLiteral("Mein Text"));
}

void LanguageTests::radioButtonsEndAnotherLanguage()
{
    Program p(Program::Window::WithMenu);
    p.start();
    p.choose("actionLanguageeo");
    // The radio button has to end the menu's language: the menu's mark moves to English, "lang"
    // goes to 0 and "lng" takes English's 2.
    QTest::mouseClick(p.f().RadioButton2, Qt::LeftButton);
    QCOMPARE(caption(p.f(), "Button6"), QStringLiteral("task 1"));
    QVERIFY(p.menu().action("actionLanguageen")->isChecked());
    QCOMPARE(stored("lang"), std::optional<int>(0));
    QCOMPARE(stored("lng"), std::optional<int>(2));

    // "svenska" still says its message and ends in English.
    p.choose("actionLanguagesv");
    // The menu entry gives Swedish, while the radio button shows a message and leads to English,
    // even with Swedish in use.
    QTest::mouseClick(p.f().RadioButton5, Qt::LeftButton);
    QCOMPARE(p.messages.take(), QStringList{QString::fromUtf8("Översättning in progress!")});
    QCOMPARE(checkedRadios(p.f()), QStringList{"RadioButton2"});
    QCOMPARE(caption(p.f(), "Button6"), QStringLiteral("task 1"));
    QCOMPARE(stored("lang"), std::optional<int>(0));
}

void LanguageTests::storedValueOfNoLanguageStartsAsBefore_data()
{
    QTest::addColumn<QString>("lang");
    // A null string means that no "lang" line is written; an empty one would write a line without
    // a value.
    QTest::newRow("none") << QString();
    QTest::newRow("zero") << "0";
    QTest::newRow("German's number") << "1";
    // The highest number of a language is 7, for Arabic, so 8 is the first one beyond.
    QTest::newRow("beyond the languages") << "8";
    QTest::newRow("negative") << "-3";
    QTest::newRow("no number") << "sv";
}

void LanguageTests::storedValueOfNoLanguageStartsAsBefore()
{
    QFETCH(QString, lang);
    TestStore::setRaw(QStringLiteral("lng"), QStringLiteral("2"));
    if (!lang.isNull()) {
        QFile file(TestStore::storeFile());
        QVERIFY(file.open(QIODevice::Append));
        // Appended as raw text, so that the value can also be something other than a number.
        file.write("lang=" + lang.toUtf8() + "\n");
    }
    Program p(Program::Window::WithMenu);
    p.start();
    // A value that names no further language is passed over without a message, and the 2 in "lng"
    // opens the program in English.
    QCOMPARE(p.messages.take(), QStringList());
    QCOMPARE(checkedRadios(p.f()), QStringList{"RadioButton2"});
    QCOMPARE(caption(p.f(), "Button6"), QStringLiteral("task 1"));
}

void LanguageTests::numbersFollowTheLanguage_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("message");
    QTest::newRow("German") << "de" << QString::fromUtf8("2,5 Einheit/en von 16 möglichen.");
    // English expects the German wording, since this message is the same in both.
    QTest::newRow("English") << "en" << QString::fromUtf8("2,5 Einheit/en von 16 möglichen.");
    QTest::newRow("Svenska") << "sv" << QString::fromUtf8("2,5 enhet/er av 16 möjliga.");
    QTest::newRow("Українська") << "uk" << QString::fromUtf8("2,5 од. з 16 можливих.");
    QTest::newRow("العربية") << "ar" << QString::fromUtf8("٢٫٥ وحدة من ١٦ ممكنة.");
}

void LanguageTests::numbersFollowTheLanguage()
{
    QFETCH(QString, tag);
    QFETCH(QString, message);
    Program p(Program::Window::WithMenu);
    p.start();
    // The temporary byte array lives until the call has returned, so the pointer into it stays
    // valid.
    p.choose(("actionLanguage" + tag.toLatin1()).constData());
    // A trapezoid of parallel sides 2 and 3 and height 1.
    for (const QPoint pin :
         {QPoint(53, 43), QPoint(307, 43), QPoint(433, 170), QPoint(53, 170), QPoint(53, 43)})
        p.pressBoard(pin.x(), pin.y());
    // The presses span 254 pixels at the top, 380 at the bottom and 127 in height, at about 127
    // pixels to a unit, so the area is (2 + 3) / 2 * 1 = 2.5. Messages shown so far are dropped,
    // so that the answer to Button25 stands alone in the next check.
    p.messages.take();
    QTest::mouseClick(p.f().Button25, Qt::LeftButton);
    QCOMPARE(p.messages.take(), QStringList{message});
}

void LanguageTests::captionsFitTheirControls()
{
    Program p(Program::Window::WithMenu);
    p.start();
    QTest::mouseClick(p.f().Button18, Qt::LeftButton); // the own-tasks window
    // Gives the width left for a caption in the style in use, after taking off the indicator and
    // its gap, or the margins of a push button.
    const auto room = [](QAbstractButton* control) {
        QStyleOptionButton option;
        option.initFrom(control);
        QStyle* style = control->style();
        if (qobject_cast<QRadioButton*>(control))
            return control->width() -
                   style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, control) -
                   style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, control);
        if (qobject_cast<QCheckBox*>(control))
            return control->width() -
                   style->pixelMetric(QStyle::PM_IndicatorWidth, &option, control) -
                   style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, control);
        // A push button's frame and a margin on either side.
        return control->width() - 2 * style->pixelMetric(QStyle::PM_ButtonMargin, &option, control);
    };
    // Collects what does not fit instead of stopping at the first find, so one run lists the
    // captions of the five languages together.
    QStringList cut;
    p.form2->show();
    p.form2->CheckBox1->click(); // "Lehrer": the target's fields appear
    for (const char* tag : kTags) {
        p.choose((QByteArray("actionLanguage") + tag).constData());
        p.form2->show(); // shown again, in the language
        // The offscreen platform activates no window; the window takes its
        // language when activated.
        QEvent activate(QEvent::WindowActivate);
        // sendEvent() delivers at once, so the window has handled the activation before its
        // captions are measured.
        QCoreApplication::sendEvent(p.form2.get(), &activate);
        // Every captioned button, radio button and check box of both windows
        // (the spin boxes' and scroll bars' own buttons have no caption).
        QList<QAbstractButton*> controls = p.f().findChildren<QAbstractButton*>();
        controls << p.form2->findChildren<QAbstractButton*>();
        controls.removeIf([](QAbstractButton* control) { return control->text().isEmpty(); });
        // Guards the measuring itself: if the search missed one of the windows, the loop would
        // pass without having looked at its controls.
        QVERIFY(controls.contains(p.f().Button25) && controls.contains(p.f().EditBandsBox) &&
                controls.contains(p.form2->CheckBox1));
        for (QAbstractButton* control : controls) {
            QVERIFY(control);
            // The ampersand marks the shortcut letter and is not drawn, so it must not count
            // towards the width.
            const QString text = control->text().remove(QLatin1Char('&'));
            const int width = control->fontMetrics().horizontalAdvance(text);
            if (width > room(control))
                cut << QStringLiteral("%1 %2 \"%3\": %4 > %5")
                           .arg(QString::fromLatin1(tag), control->objectName(), text)
                           .arg(width)
                           .arg(room(control));
        }
        // The labels of both windows, each on its one line.
        QList<QLabel*> labels = p.form2->findChildren<QLabel*>();
        labels << p.f().findChildren<QLabel*>();
        for (QLabel* label : labels) {
            // A label that wraps has no single line to measure, and an empty one nothing to cut
            // off.
            if (label->text().isEmpty() || label->wordWrap())
                continue;
            const int width = label->fontMetrics().horizontalAdvance(label->text());
            if (width > label->contentsRect().width())
                cut << QStringLiteral("%1 %2 \"%3\": %4 > %5")
                           .arg(QString::fromLatin1(tag), label->objectName(), label->text())
                           .arg(width)
                           .arg(label->contentsRect().width());
        }
        // The target's corners field says "egal" in its own line edit.
        QSpinBox* corners = p.form2->CornersBox;
        QVERIFY(corners);
        // Its edit field is placed at the spin box's next resize.
        QResizeEvent resize(corners->size(), corners->size());
        // Old and new size are the same: the event makes the spin box lay out its parts and does
        // not change its size.
        QCoreApplication::sendEvent(corners, &resize);
        const QLineEdit* edit = corners->findChild<QLineEdit*>();
        // The special value text is what a spin box shows at its minimum in place of the number.
        const int width = edit->fontMetrics().horizontalAdvance(corners->specialValueText());
        // The line edit keeps a margin of two pixels on either side.
        if (width > edit->width() - 4)
            cut << QStringLiteral("%1 CornersBox \"%2\": %3 > %4")
                       .arg(QString::fromLatin1(tag), corners->specialValueText())
                       .arg(width)
                       .arg(edit->width() - 4);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void LanguageTests::arabicMirrorsTheControlsNotTheBoard()
{
    Program p(Program::Window::WithMenu);
    p.start();
    const int width = p.f().width();
    const QRect button = p.f().Button1->geometry();
    const QRect board = p.f().Image1->geometry();
    const QRect radio = p.f().RadioButton3->geometry(); // within its group box
    const QRect field = p.f().SpinEdit1->geometry();    // placed again at every resize
    // grab() renders the widget as it appears, so a mirrored drawing would show up and not just a
    // moved frame.
    const QImage before = p.f().Image1->grab().toImage();
    p.choose("actionLanguagear");
    QCOMPARE(p.f().Button1->geometry(),
             QRect(width - button.right() - 1, button.y(), button.width(), button.height()));
    QCOMPARE(p.f().Image1->geometry(),
             QRect(width - board.right() - 1, board.y(), board.width(), board.height()));
    // The radio button sits in GroupBox1, so it is mirrored within the width of that box and not
    // of the window.
    QCOMPARE(p.f().RadioButton3->geometry().left(), p.f().GroupBox1->width() - radio.right() - 1);
    // One pixel wider and back again: the layout runs for both sizes and ends at the old width,
    // which the next check uses.
    p.f().resize(p.f().size() + QSize(1, 0));
    p.f().resize(p.f().size() - QSize(1, 0));
    QCOMPARE(p.f().SpinEdit1->geometry().left(), width - field.right() - 1);
    // The board's picture as it was, not mirrored.
    QCOMPARE(p.f().Image1->grab().toImage(), before);

    // Presses land on the pins they are on: a band from the top-left pin to
    // the one right of it, drawn where it lies on the picture.
    p.pressBoard(53, 43);
    p.pressBoard(180, 43);
    QCOMPARE(p.state().ClickCount, 2);
    const QImage shown = p.f().Image1->grab().toImage();
    // x = 116 lies halfway between the two pins at 53 and 180. The pixel must have changed on the
    // widget and equal the board's own picture at the same coordinates; in a mirrored drawing the
    // band would lie on the other side.
    QVERIFY(shown.pixel(116, 43) != before.pixel(116, 43));
    QCOMPARE(shown.pixel(116, 43), p.board().pixel(116, 43));

    // Back in German every control stands where it stood.
    p.choose("actionLanguagede");
    QCOMPARE(p.f().Button1->geometry(), button);
    QCOMPARE(p.f().Image1->geometry(), board);
    QCOMPARE(p.f().RadioButton3->geometry(), radio);
    QCOMPARE(p.f().SpinEdit1->geometry(), field);
}

void LanguageTests::arabicStaysMirroredWhenTheWindowScales()
{
    // Every resize lays the controls out again from their places for left
    // to right; in Arabic they stand mirrored after it, also with the
    // results beside the board.
    Program p(Program::Window::WithMenu);
    p.start();
    // Half as large again, so the places compared are those of a scaled window.
    const QSize large = p.f().size() * 3 / 2;
    p.f().resize(large);
    // The results are opened in the second round, and the German places are then measured again
    // with them beside the board.
    for (const bool results : {false, true}) {
        if (results)
            p.choose("actionResultsPanel");
        QList<QPair<QWidget*, QRect>> german;
        for (QWidget* control :
             {static_cast<QWidget*>(p.f().Button1), static_cast<QWidget*>(p.f().Image1),
              static_cast<QWidget*>(p.f().SpinEdit1), static_cast<QWidget*>(p.f().RadioButton3)})
            german << qMakePair(control, control->geometry());
        p.choose("actionLanguagear");
        // Away from the size and back, so that the layout runs twice in Arabic and ends at the
        // size the German places were measured at.
        p.f().resize(large - QSize(40, 0));
        p.f().resize(large);
        for (const auto& [control, place] : german) {
            // The parent of RadioButton3 is the group box, for which the width of the window would
            // give a wrong place.
            const int width = control->parentWidget()->width();
            QCOMPARE(control->geometry(),
                     QRect(width - place.right() - 1, place.y(), place.width(), place.height()));
        }
        p.choose("actionLanguagede");
        // The way back has to be exact; a mirrored place taken for the left-to-right one would
        // show here, after the resizes.
        for (const auto& [control, place] : german)
            QCOMPARE(control->geometry(), place);
    }
}

void LanguageTests::arabicMirrorsTheOwnTasksWindow_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("openBefore"); // open when the language is chosen, or shown after
    QTest::addColumn<int>("widened");     // pixels the window is widened by in the language
    QTest::addColumn<QString>("back");    // the language chosen after it
    QTest::addColumn<bool>("mirrored");
    QTest::newRow("Arabic, shown after") << "ar" << false << 0 << "de" << true;
    // Arabic is left for Swedish in this row, so the way back does not depend on German alone.
    QTest::newRow("Arabic, open") << "ar" << true << 0 << "sv" << true;
    QTest::newRow("Arabic, widened") << "ar" << true << 40 << "de" << true;
    // A language written from left to right must leave the window's controls where they are.
    QTest::newRow("Türkçe, as in German") << "tr" << true << 0 << "de" << false;
}

void LanguageTests::arabicMirrorsTheOwnTasksWindow()
{
    QFETCH(QString, tag);
    QFETCH(bool, openBefore);
    QFETCH(int, widened);
    QFETCH(QString, back);
    QFETCH(bool, mirrored);
    QMap<QString, QRect> german;
    QImage picture;
    {
        // A first run measures the window in German and ends before the run under test starts.
        Program p(Program::Window::WithMenu);
        p.start();
        QTest::mouseClick(p.f().Button18, Qt::LeftButton);
        german = placesOf(*p.form2);
        picture = p.form2->Image1->grab().toImage();
    }
    // The places are keyed by name. Without these controls the comparison below could pass on a
    // nearly empty map.
    QVERIFY(german.contains("Button1") && german.contains("AreaEdit") &&
            german.contains("WorksheetPdfButton"));

    Program p(Program::Window::WithMenu);
    p.start();
    if (openBefore)
        QTest::mouseClick(p.f().Button18, Qt::LeftButton);
    // Open, the window follows at once, before it is activated again.
    p.choose(("actionLanguage" + tag.toLatin1()).constData());
    // Opened after the choice, the window has to come up mirrored without having been shown in
    // German in this run.
    if (!openBefore)
        QTest::mouseClick(p.f().Button18, Qt::LeftButton);
    OwnTasksWindow& window = *p.form2;
    if (widened)
        window.resize(window.size() + QSize(widened, 0));
    // The mirroring goes by the width after the widening. With 40 pixels more, a control keeps its
    // distance from the right edge and so stands 40 pixels further right.
    QCOMPARE(placesOf(window), mirrored ? mirroredWithin(german, window.width()) : german);
    QCOMPARE(window.layoutDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight);
    // The picture behind the controls as it was, not mirrored.
    QCOMPARE(window.Image1->geometry(), window.rect());
    // A widened window gives a larger picture, so the part of the German size is cut out from the
    // top left corner and compared.
    QCOMPARE(window.Image1->grab().toImage().copy(QRect(QPoint(), picture.size())), picture);

    p.choose(("actionLanguage" + back.toLatin1()).constData());
    // This holds for the widened window too: from left to right the places do not depend on its
    // width.
    QCOMPARE(placesOf(window), german);
    QCOMPARE(window.layoutDirection(), Qt::LeftToRight);
}

void LanguageTests::sheetAndManualWriteTheLanguagesDigits_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("pageOf"); // the manual's page counter, %1 of %2
    QTest::newRow("German") << "de"
                            << "0123456789"
                            << "Seite %1 von %2";
    QTest::newRow("English") << "en"
                             << "0123456789"
                             << "Page %1 of %2";
    // The digits stand in the order 0 to 9, because writtenIn() picks them by their value.
    QTest::newRow("العربية") << "ar" << QString::fromUtf8("٠١٢٣٤٥٦٧٨٩")
                             << QString::fromUtf8("الصفحة %1 من %2");
}

void LanguageTests::sheetAndManualWriteTheLanguagesDigits()
{
    QFETCH(QString, tag);
    QFETCH(QString, digits);
    QFETCH(QString, pageOf);
    Program p(Program::Window::WithMenu);
    p.start();
    p.choose(("actionLanguage" + tag.toLatin1()).constData());
    const bool arabic = tag == QLatin1String("ar");
    // A Western digit, in a text that is not a key's name ("F1").
    const QRegularExpression western(QStringLiteral("(?<![A-Za-z])[0-9]"));

    // The sheet's cells numbered 1 to 24, then the worked example's 1/4.
    TextRecorder page;
    {
        // The painter ends with this block, before the recorded texts are read.
        QPainter painter(&page);
        ProtocolSheet::paint(painter);
    }
    QStringList numbers;
    QStringList wrong;
    for (const QString& text : page.texts()) {
        // isDigit() also holds for the decimal digits of other scripts, so Arabic numbers are
        // gathered in the same way as Western ones. Texts with a letter, a space or a slash in
        // them are left out.
        if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
            numbers << text;
        if (arabic && text.contains(western))
            wrong << text;
    }
    QStringList expected;
    // The order of painting counts: first the cells' numbers from 1 on, then the two parts of the
    // example's fraction as separate texts.
    for (int cell = 1; cell <= ProtocolSheet::kCells; ++cell)
        expected << writtenIn(cell, digits);
    expected << writtenIn(1, digits) << writtenIn(4, digits);
    QCOMPARE(numbers, expected);

    // The manual, page by page.
    p.choose("actionManual");
    ManualDialog* manual = p.menu().manual();
    QVERIFY(manual);
    const int pages = manual->pageCount();
    for (int shown = 0; shown < pages; ++shown) {
        // Choosing a row in the contents turns to that page, so the labels read next belong to it.
        manual->contents->setCurrentRow(shown);
        // The list counts from 0 and the page counter from 1. arg() with two values fills both
        // places in one pass.
        QCOMPARE(manual->pageLabel->text(),
                 pageOf.arg(writtenIn(shown + 1, digits), writtenIn(pages, digits)));
        for (const QLabel* label : {manual->titleLabel, manual->textLabel, manual->pageLabel})
            if (arabic && label->text().contains(western))
                wrong << label->text();
    }
    // Holds the finds from the sheet and the manual together. For German and English it stays
    // empty, as their own digits are the Western ones and are not searched for.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

PINNWERK_TEST_MAIN(LanguageTests)
#include "test_languages.moc"
