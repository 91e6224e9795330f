// SPDX-License-Identifier: GPL-3.0-or-later
// Every number in the measuring texts in the language chosen in the real
// window: Arabic writes each one in its own digits and decimal separator,
// the other languages their countries' separators, German and English
// exactly what the window always wrote.
#include "support/program.h"

#include <QAction>

#include "model/board/board_kind.h"
#include "model/board/pin_grid.h"
#include "model/measure/shape_report.h"
#include "model/texts/catalogue.h"
#include "widgets/spin_edit.h"

#include <QBuffer>
#include <QClipboard>
#include <QMimeData>
#include <QRegularExpression>

#include <cmath>

using Points = std::vector<QPoint>;
Q_DECLARE_METATYPE(const BoardKind*)
Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(Points)

namespace {
QPoint pin(int column, int row)
{
    return PinGrid::pin(column, row);
}

// A pin of the isometric board: q along a row, r down to the right.
QPoint hex(int q, int r)
{
    return QPoint(300 + 66 * q + 33 * r, 300 + int(std::lround(r * 66 * std::sqrt(3.0) / 2)));
}

// The circle's pin k, 0 at the top and clockwise.
QPoint rim(int k)
{
    return BoardKind::circle().pins()[size_t(k + 1)];
}

// Every message with its details.
class DetailMessages final : public Messages {
public:
    void message(const QString& text) override { shown << text; }
    void error(const QString& text) override { shown << text; }
    void messageWithPicture(const QString& text, const QImage&) override { shown << text; }
    void messageWithDetails(const QString& text, const QImage&, const QString& details) override
    {
        shown << text + QStringLiteral("\n--\n") + details;
    }
    QStringList shown;
};

void startIn(Program& p, const QString& tag)
{
    p.start();
    p.f().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.menu()));
    p.choose(("actionLanguage" + tag.toLatin1()).constData());
}

// The window with every message and its details recorded, in the language,
// on the board of the menu entry "actionBoard<board>".
void startOnBoard(Program& p, DetailMessages& messages, const QString& tag, const QString& board)
{
    p.services.messages = &messages;
    startIn(p, tag);
    p.choose(qPrintable(QStringLiteral("actionBoard") + board));
}

void pressPins(Program& p, const QList<QPoint>& pins)
{
    for (const QPoint& at : pins)
        p.pressBoard(at.x(), at.y());
}

// "Bänder bearbeiten", and the band picked by a press on its line from a to b.
void pickAt(Program& p, QPoint a, QPoint b)
{
    if (!p.f().EditBandsBox->isChecked())
        p.pressKey(p.f().EditBandsBox);
    const QPoint onLine = (a + b) / 2;
    p.pressBoard(onLine.x(), onLine.y());
    QVERIFY(p.f().selectedBand() != 0);
}

// In Arabic no digit 0-9 is left anywhere in the text.
void verifyOwnDigits(const QString& tag, const QString& text)
{
    if (tag == QLatin1String("ar"))
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[0-9]"))), qPrintable(text));
}

QString u(const char* text)
{
    return QString::fromUtf8(text);
}
} // namespace

class NumbersInLanguagesTests : public QObject {
    Q_OBJECT
private slots:
    void init() { TestStore::reset(); }
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    void measuredBandSpeaksInTheLanguagesNumbers_data();
    void measuredBandSpeaksInTheLanguagesNumbers();
    void comparedBandsGiveTheirRatioInTheLanguage_data();
    void comparedBandsGiveTheirRatioInTheLanguage();
    void pinUnderTheCursorIsReadInTheLanguage_data();
    void pinUnderTheCursorIsReadInTheLanguage();
    void pickRuleAndManyCornersInTheLanguage_data();
    void pickRuleAndManyCornersInTheLanguage();
    void howBigOnTheOtherBoardsInTheLanguage_data();
    void howBigOnTheOtherBoardsInTheLanguage();
    void menusAndNumberCaptionsWriteTheLanguagesNumbers();
    void pasteRefusalsCountInTheLanguage_data();
    void pasteRefusalsCountInTheLanguage();
};

void NumbersInLanguagesTests::measuredBandSpeaksInTheLanguagesNumbers_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QList<QPoint>>("pins"); // pressed in order; the first two are a line
    QTest::addColumn<QString>("shown");
    // A right triangle of one and a half squares: a half, a root, angles
    // that are not whole.
    const QList<QPoint> triangle{pin(0, 0), pin(3, 0), pin(0, 1), pin(0, 0)};
    QTest::newRow("Deutsch") << "de"
                             << "5x5" << triangle
                             << u("Fläche: 1,5 von 16 = 3/32\nUmfang: 4 + √10 ≈ 7,2 Einheiten\n--\n"
                                  "Form: Dreieck (rechtwinklig)\nSeiten: 3; √10; 1\n"
                                  "Winkel: 90°; ≈ 18,4°; ≈ 71,6°\nNägel auf dem Band: 5, innen: 0");
    QTest::newRow("English") << "en"
                             << "5x5" << triangle
                             << u("Area: 1.5 of 16 = 3/32\nPerimeter: 4 + √10 ≈ 7.2 units\n--\n"
                                  "Shape: Triangle (right-angled)\nSides: 3; √10; 1\n"
                                  "Angles: 90°; ≈ 18.4°; ≈ 71.6°\nPins on the band: 5, inside: 0");
    QTest::newRow("Українська")
        << "uk"
        << "5x5" << triangle
        << u("Площа: 1,5 з 16 = 3/32\nПериметр: 4 + √10 ≈ 7,2 одиниці\n--\n"
             "Фігура: Трикутник (прямокутний)\nСторони: 3; √10; 1\n"
             "Кути: 90°; ≈ 18,4°; ≈ 71,6°\nЦвяхів на гумці: 5, усередині: 0");
    QTest::newRow("العربية")
        << "ar"
        << "5x5" << triangle
        << u("المساحة: ١٫٥ من ١٦ = ٣/٣٢\nالمحيط: ٤ + √١٠ ≈ ٧٫٢ وحدة\n--\n"
             "الشكل: مثلث (قائم الزاوية)\nالأضلاع: ٣؛ √١٠؛ ١\n"
             "الزوايا: ٩٠°؛ ≈ ١٨٫٤°؛ ≈ ٧١٫٦°\nالمسامير على الشريط: ٥، في الداخل: ٠");
    // On the circle two short chords are a difference of roots.
    QTest::newRow("العربية, circle, open")
        << "ar"
        << "circle" << QList<QPoint>{rim(0), rim(1), rim(2)}
        << u("الطول: √٦ − √٢ ≈ ١٫٠ وحدة – الشريط غير مغلق.\n--\n"
             "الشكل: شريط مفتوح\nالقطع: (√٦ − √٢)/٢؛ (√٦ − √٢)/٢\nالزوايا: ١٥٠°");
}

void NumbersInLanguagesTests::measuredBandSpeaksInTheLanguagesNumbers()
{
    QFETCH(QString, tag);
    QFETCH(QString, board);
    QFETCH(QList<QPoint>, pins);
    QFETCH(QString, shown);
    DetailMessages messages;
    Program p(Program::Window::WithMenu);
    startOnBoard(p, messages, tag, board);
    pressPins(p, pins);
    pickAt(p, pins[0], pins[1]);
    messages.shown.clear();
    p.clickWith(p.f().MeasureBandButton);
    QCOMPARE(messages.shown, QStringList{shown});
    verifyOwnDigits(tag, shown);
}

void NumbersInLanguagesTests::comparedBandsGiveTheirRatioInTheLanguage_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Deutsch") << "de"
                             << u("Die Bänder sind nicht deckungsgleich, aber ähnlich: Die Seiten "
                                  "des zweiten sind 1,5-mal so lang.");
    QTest::newRow("English") << "en"
                             << u("The bands are not congruent, but similar: the second has "
                                  "sides 1.5 times as long.");
    QTest::newRow("Українська")
        << "uk"
        << u("Гумки не рівні, але подібні: сторони другої – це сторони першої, помножені на 1,5.");
    QTest::newRow("العربية")
        << "ar"
        << u("الشريطان غير متطابقين لكنهما متشابهان: أضلاع الثاني طولها ١٫٥ مرة طول أضلاع الأول.");
}

void NumbersInLanguagesTests::comparedBandsGiveTheirRatioInTheLanguage()
{
    QFETCH(QString, tag);
    QFETCH(QString, shown);
    Program p(Program::Window::WithMenu);
    startIn(p, tag);
    // A right triangle with legs of 2 and one with legs of 3.
    pressPins(p, {pin(0, 0), pin(2, 0), pin(0, 2), pin(0, 0)});
    p.clickWith(p.f().Button2); // a band of its own
    pressPins(p, {pin(1, 4), pin(4, 4), pin(4, 1), pin(1, 4)});
    pickAt(p, pin(0, 0), pin(2, 0));
    p.messages.take();
    const QPoint second = (pin(1, 4) + pin(4, 4)) / 2;
    QTest::mousePress(p.f().Image1, Qt::LeftButton, Qt::ControlModifier,
                      p.onScreen(second.x(), second.y()));
    QTest::mouseRelease(p.f().Image1, Qt::LeftButton, Qt::ControlModifier,
                        p.onScreen(second.x(), second.y()));
    QCOMPARE(p.messages.take(), QStringList{shown});
    verifyOwnDigits(tag, shown);
}

void NumbersInLanguagesTests::pinUnderTheCursorIsReadInTheLanguage_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("read");
    // The cursor goes one pin right and two down from where it starts; on
    // the circle from the centre to the right and on round the rim.
    QTest::newRow("Deutsch") << "de"
                             << "5x5" << u("Nagel: Spalte 2, Reihe 3");
    QTest::newRow("English") << "en"
                             << "5x5" << u("Pin: column 2, row 3");
    QTest::newRow("العربية") << "ar"
                             << "5x5" << u("مسمار: العمود ٢، الصف ٣");
    QTest::newRow("العربية, 11 x 11") << "ar"
                                      << "11x11" << u("مسمار: العمود ٢، الصف ٣");
    QTest::newRow("Deutsch, circle") << "de"
                                     << "circle" << u("Nagel 7 von 13");
    QTest::newRow("العربية, circle") << "ar"
                                     << "circle" << u("مسمار ٧ من ١٣");
}

void NumbersInLanguagesTests::pinUnderTheCursorIsReadInTheLanguage()
{
    QFETCH(QString, tag);
    QFETCH(QString, board);
    QFETCH(QString, read);
    Program p(Program::Window::WithMenu);
    startIn(p, tag);
    p.choose(qPrintable(QStringLiteral("actionBoard") + board));
    BoardImage* image = p.f().Image1;
    image->setFocus();
    QVERIFY(image->hasFocus());
    QTest::keyClick(image, Qt::Key_Right);
    QTest::keyClick(image, Qt::Key_Down);
    QTest::keyClick(image, Qt::Key_Down);
    QCOMPARE(image->accessibleDescription(), read);
    verifyOwnDigits(tag, read);
}

void NumbersInLanguagesTests::pickRuleAndManyCornersInTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<const BoardKind*>("kind");
    QTest::addColumn<Points>("band");
    QTest::addColumn<QString>("lines"); // found one after the other in the details
    const Points triangle{pin(0, 0), pin(3, 0), pin(0, 1), pin(0, 0)};
    const Points hexagon{hex(1, 0),  hex(1, -1), hex(0, -1), hex(-1, 0),
                         hex(-1, 1), hex(0, 1),  hex(1, 0)};
    const BoardKind* square = &BoardKind::standard();
    const BoardKind* iso = &BoardKind::isometric();
    QTest::newRow("Deutsch, squares")
        << Language::German << square << triangle
        << u("Nägel auf dem Band: 5, innen: 0\nPick: I + R/2 − 1 = 0 + 5/2 − 1 = 1,5");
    QTest::newRow("English, squares")
        << Language::English << square << triangle
        << u("Pins on the band: 5, inside: 0\nPick: I + B/2 − 1 = 0 + 5/2 − 1 = 1.5");
    QTest::newRow("العربية, squares")
        << Language::Arabic << square << triangle
        << u("المسامير على الشريط: ٥، في الداخل: ٠\nPick: I + R/٢ − ١ = ٠ + ٥/٢ − ١ = ١٫٥");
    QTest::newRow("Deutsch, triangles")
        << Language::German << iso << hexagon
        << u("Nägel auf dem Band: 6, innen: 1\nPick: 2·I + R − 2 = 2·1 + 6 − 2 = 6 Dreiecke");
    QTest::newRow("العربية, triangles")
        << Language::Arabic << iso << hexagon
        << u("المسامير على الشريط: ٦، في الداخل: ١\nPick: ٢·I + R − ٢ = ٢·١ + ٦ − ٢ = ٦ مثلثات");
    // Thirteen corners, a zigzag along the top of the 11 x 11 board: past
    // the named polygons the corners are counted.
    const BoardKind* eleven = &BoardKind::square(11);
    const auto at = [eleven](int column, int row) {
        return eleven->pins()[size_t(row * 11 + column)];
    };
    Points zigzag;
    for (int column = 0; column <= 10; ++column)
        zigzag.push_back(at(column, column % 2));
    zigzag.push_back(at(10, 2));
    zigzag.push_back(at(0, 2));
    zigzag.push_back(at(0, 0));
    QTest::newRow("Deutsch, thirteen corners")
        << Language::German << eleven << zigzag << u("Form: 13-Eck (nicht konvex)\n");
    QTest::newRow("Українська, thirteen corners")
        << Language::Ukrainian << eleven << zigzag << u("Фігура: 13-кутник (неопуклий)\n");
    QTest::newRow("العربية, thirteen corners")
        << Language::Arabic << eleven << zigzag << u("الشكل: مضلع له ١٣ ضلعًا (غير محدب)\n");
}

void NumbersInLanguagesTests::pickRuleAndManyCornersInTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(const BoardKind*, kind);
    QFETCH(Points, band);
    QFETCH(QString, lines);
    BoardDocument::Band drawn;
    drawn.vertices = band;
    const QString details = ShapeReport::details(drawn, *kind, language, true);
    QVERIFY2(details.contains(lines), qPrintable(details));
    verifyOwnDigits(language == Language::Arabic ? u("ar") : u("de"), details);
}

void NumbersInLanguagesTests::howBigOnTheOtherBoardsInTheLanguage_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QList<int>>("pins"); // indices into the board's pins
    QTest::addColumn<QString>("shown");
    // A 3 x 1 strip, a third of 4 x 4 pins; on the circle the triangle of
    // three pins of the rim, 2 - √3 of the twelve triangles.
    const QList<int> strip{0, 3, 7, 4, 0};
    const QList<int> rimTriangle{1, 2, 3, 1};
    QTest::newRow("Deutsch") << "de"
                             << "4x4" << strip << u("3 Einheit/en von 9 möglichen. = 1/3");
    QTest::newRow("العربية") << "ar"
                             << "4x4" << strip << u("٣ وحدة من ٩ ممكنة. = ١/٣");
    QTest::newRow("English, circle")
        << "en"
        << "circle" << rimTriangle << u("≈ 0,3 Einheit/en von 12 möglichen.");
    QTest::newRow("svenska, circle")
        << "sv"
        << "circle" << rimTriangle << u("≈ 0,3 enhet/er av 12 möjliga.");
    QTest::newRow("العربية, circle") << "ar"
                                     << "circle" << rimTriangle << u("≈ ٠٫٣ وحدة من ١٢ ممكنة.");
}

void NumbersInLanguagesTests::howBigOnTheOtherBoardsInTheLanguage()
{
    QFETCH(QString, tag);
    QFETCH(QString, board);
    QFETCH(QList<int>, pins);
    QFETCH(QString, shown);
    DetailMessages messages;
    Program p(Program::Window::WithMenu);
    startOnBoard(p, messages, tag, board);
    const BoardKind& kind = p.f().boardKind();
    for (int index : pins)
        p.pressBoard(kind.pins()[size_t(index)].x(), kind.pins()[size_t(index)].y());
    messages.shown.clear();
    p.pressKey(p.f().Button25); // wie groß?
    QCOMPARE(messages.shown, QStringList{shown});
    verifyOwnDigits(tag, shown);
}

void NumbersInLanguagesTests::menusAndNumberCaptionsWriteTheLanguagesNumbers()
{
    // Every entry of every menu, the window sizes' percentages and the half
    // diagonals among them, and the captions that are numbers, in Arabic
    // digits; German as the window always wrote them, also after Arabic.
    Program p(Program::Window::WithMenu);
    p.start();
    const auto entries = [&p] {
        QStringList texts;
        for (QAction* action : p.menu().findChildren<QAction*>())
            if (!action->text().isEmpty())
                texts << action->text();
        return texts;
    };
    QVERIFY(entries().contains(u("150 %")));
    p.choose("actionLanguagear");
    const QStringList arabic = entries();
    QVERIFY(arabic.contains(u("١٥٠٪")));
    for (const QString& text : arabic)
        verifyOwnDigits(QStringLiteral("ar"), text);

    // The buttons captioned with a number: the stroke widths and the step.
    const auto numberCaptions = [&p] {
        return QStringList{p.f().Button19->text(), p.f().Button15->text(), p.f().Button24->text()};
    };
    QCOMPARE(numberCaptions(), (QStringList{u("٢"), u("٧"), u("١/٢")}));
    // The stroke width field shows its number so, and still reads 0-9 typed in.
    SpinEdit* width = p.f().SpinEdit1;
    QCOMPARE(width->text(), u("٧"));
    width->setFocus();
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("5"));
    QTest::keyClick(width, Qt::Key_Tab);
    QCOMPARE(width->value(), 5);
    QCOMPARE(width->text(), u("٥"));
    p.choose("actionLanguagede");
    QCOMPARE(numberCaptions(), (QStringList{"2", "7", "1/2"}));
    QCOMPARE(width->text(), QStringLiteral("5"));
    QVERIFY(entries().contains(u("150 %")));
}

void NumbersInLanguagesTests::pasteRefusalsCountInTheLanguage_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("content"); // HTML pasted into the text box
    QTest::addColumn<QString>("shown");   // a part of the refusal
    QImage wide(2001, 2, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    wide.save(&buffer, "PNG");
    const QString picture = QStringLiteral("<img src=\"data:image/png;base64,%1\">")
                                .arg(QString::fromLatin1(png.toBase64()));
    const QString word(1 << 20, QLatin1Char('w'));
    QTest::newRow("Deutsch, picture")
        << "de" << picture << u("höchstens 4 MB, Bilder höchstens 2000 × 2000");
    QTest::newRow("العربية, picture") << "ar" << picture << u("٤ ميغابايت");
    QTest::newRow("العربية, text") << "ar" << word << u("١٠٬٠٠٠");
}

void NumbersInLanguagesTests::pasteRefusalsCountInTheLanguage()
{
    QFETCH(QString, tag);
    QFETCH(QString, content);
    QFETCH(QString, shown);
    Program p(Program::Window::WithMenu);
    startIn(p, tag);
    p.messages.take();
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/html"), content.toUtf8());
    QGuiApplication::clipboard()->setMimeData(data);
    p.f().RichEdit1->setFocus();
    QTest::keyClick(p.f().RichEdit1, Qt::Key_V, Qt::ControlModifier);
    const QStringList boxes = p.messages.take();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.front().contains(shown), qPrintable(boxes.front()));
    verifyOwnDigits(tag, boxes.front());
}

PINNWERK_TEST_MAIN(NumbersInLanguagesTests)
#include "test_numbers_in_languages.moc"
