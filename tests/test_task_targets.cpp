// SPDX-License-Identifier: GPL-3.0-or-later
// Tasks a teacher sets with a target: what the teacher types, how a pupil's
// figure is judged against it, and the whole round through the real windows
// (set, saved, opened, answered wrong, corrected by moving a corner, judged
// right).
#include "support/program.h"

#include "model/board/pin_grid.h"
#include "model/tasks/own_task_file.h"
#include "model/tasks/task_target.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {
using Target = OwnTaskFile::Target;

// The column comes first, then the row, both counted from 0, so pin(4, 0) and pin(0, 4) are
// opposite corners of the 5 x 5 board.
QPoint pin(int column, int row)
{
    return PinGrid::pin(column, row);
}

// Fills in the area part only. Perimeter, corners and closed keep their defaults, and an area row
// in judged() comes out right without them, so a part left at its default asks nothing of the
// pupil. The amount is a fraction: 5 and 2 stand for 2.5 units.
Target areaTarget(Target::Area kind, long long numerator, long long denominator)
{
    Target t;
    t.area = kind;
    t.numerator = numerator;
    t.denominator = denominator;
    return t;
}
} // namespace

// QTest::addColumn and QFETCH look a column's type up in Qt's meta-type system, so Target has to
// be declared to it before the first data function uses it. The macro specialises a Qt template
// and must stay outside the unnamed namespace.
Q_DECLARE_METATYPE(OwnTaskFile::Target)

class TaskTargetTests : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so a row never
    // starts with what the row before it left in the store.
    void init() { TestStore::reset(); }
    // Qt Test pairs the slots by name: the one ending in _data fills the table, then its partner
    // runs once per row. Renaming one without the other breaks the pair.
    void typedAmounts_data();
    void typedAmounts();
    void typedLengths_data();
    void typedLengths();
    void entriesThatMakeNoTarget_data();
    void entriesThatMakeNoTarget();
    void judged_data();
    void judged();
    void judgedInTheOtherLanguages_data();
    void judgedInTheOtherLanguages();
    void setSavedOpenedAnsweredAndCorrected_data();
    void setSavedOpenedAnsweredAndCorrected();
    void wrongEntriesSaveNothing();
};

// The expected fraction is in lowest terms: "2,5" is 25/10 and must come back as 5/2, "0.75" is
// 75/100 and becomes 3/4. An amount has to be above 0, which leaves a numerator of 0 free to mark
// the texts that must be refused.
void TaskTargetTests::typedAmounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<long long>("numerator"); // 0: refused
    QTest::addColumn<long long>("denominator");
    QTest::newRow("whole") << "4" << 4LL << 1LL;
    QTest::newRow("decimal comma") << " 2,5 " << 5LL << 2LL;
    QTest::newRow("decimal point") << "0.75" << 3LL << 4LL;
    QTest::newRow("fraction, blanks, reduced") << "6 / 16" << 3LL << 8LL;
    QTest::newRow("zero") << "0" << 0LL << 0LL;
    QTest::newRow("divided by zero") << "3/0" << 0LL << 0LL;
    QTest::newRow("negative") << "-2" << 0LL << 0LL;
    QTest::newRow("words") << "vier" << 0LL << 0LL;
    QTest::newRow("trailing text") << "4 Einheiten" << 0LL << 0LL;
    // These twenty digits are about 1.2 * 10^19, more than a signed 64-bit number can hold, so the
    // row also shows that a value beyond long long is refused rather than wrapped round to some
    // other amount.
    QTest::newRow("beyond a million") << "12345678901234567890" << 0LL << 0LL;
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("٤") << 4LL << 1LL;
    QTest::newRow("Arabic decimal separator") << QString::fromUtf8("٢٫٥") << 5LL << 2LL;
    QTest::newRow("Arabic-Indic fraction") << QString::fromUtf8("٣/٨") << 3LL << 8LL;
    // Unicode gives this character the digit value 2 but does not count it among the decimal
    // digits, unlike the Arabic-Indic ones above, so reading by digit value alone would wrongly
    // accept it.
    QTest::newRow("superscript two is no digit") << QString::fromUtf8("²") << 0LL << 0LL;
}

// Whether anything was read is compared first. The numbers are looked at only when there is an
// amount, so a refused row never reaches into an empty optional.
void TaskTargetTests::typedAmounts()
{
    QFETCH(QString, text);
    QFETCH(long long, numerator);
    QFETCH(long long, denominator);
    const auto amount = TaskTarget::readAmount(text);
    QCOMPARE(amount.has_value(), numerator != 0);
    if (amount) {
        QCOMPARE(amount->numerator, numerator);
        QCOMPARE(amount->denominator, denominator);
    }
}

// A length is a sum of coefficient times root, all over one denominator. The terms column lists it
// flat, radicand then coefficient, and a plain number stands under radicand 1, so "8" is 1, 8.
void TaskTargetTests::typedLengths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<long long>("denominator");
    QTest::addColumn<QList<long long>>("terms"); // radicand, coefficient, ...
    QTest::newRow("whole") << "8" << true << 1LL << QList<long long>{1, 8};
    QTest::newRow("sum with a root")
        << QString::fromUtf8("2 + 2·√2") << true << 1LL << QList<long long>{1, 2, 2, 2};
    // Radicands are kept square-free: √8 is 2·√2, so the entry is stored under 2 with coefficient
    // 2, next to the 1 under radicand 1.
    QTest::newRow("root not square-free, star")
        << "1*sqrt(8)+1" << true << 1LL << QList<long long>{1, 1, 2, 2};
    // Equal roots are merged into one term: √2 + 3·√2 gives 4 under radicand 2.
    QTest::newRow("German word, like roots added")
        << "wurzel2 + 3 wurzel 2" << true << 1LL << QList<long long>{2, 4};
    // The 0.5 forces a common denominator of 2, which doubles the other coefficients: (1 − 2·√2 +
    // 2·√6) / 2.
    QTest::newRow("minus sign, half units")
        << QString::fromUtf8("√6 − √2 + 0,5") << true << 2LL << QList<long long>{1, 1, 2, -2, 6, 2};
    // The root comes out whole, so 3 lands under radicand 1 and no root is left.
    QTest::newRow("a square root that is whole")
        << QString::fromUtf8("√9") << true << 1LL << QList<long long>{1, 3};
    // The terms cancel to exactly 0, and a perimeter has to be above 0. The next row falls below
    // it: 1 − 1.414 is negative although its first term is positive.
    QTest::newRow("nothing above zero")
        << QString::fromUtf8("√2 − √2") << false << 0LL << QList<long long>{};
    QTest::newRow("negative") << QString::fromUtf8("1 − √2") << false << 0LL << QList<long long>{};
    QTest::newRow("a root of nothing")
        << QString::fromUtf8("2√") << false << 0LL << QList<long long>{};
    QTest::newRow("two signs") << "2 ++ 3" << false << 0LL << QList<long long>{};
    QTest::newRow("empty") << "  " << false << 0LL << QList<long long>{};
    // The nine radicands are different and square-free, so no two terms merge and the sum really
    // needs nine of them.
    QTest::newRow("nine roots, more than a file keeps")
        << QString::fromUtf8("√2+√3+√5+√6+√7+√10+√11+√13+√14") << false << 0LL
        << QList<long long>{};
}

void TaskTargetTests::typedLengths()
{
    QFETCH(QString, text);
    QFETCH(bool, read);
    QFETCH(long long, denominator);
    QFETCH(QList<long long>, terms);
    const auto length = TaskTarget::readLength(text);
    QCOMPARE(length.has_value(), read);
    // A refused row ends here, since nothing below may read from an empty optional.
    if (!length)
        return;
    QCOMPARE(length->denominator, denominator);
    BoardKind::Terms expected;
    // Takes the flat list two at a time: 1, 2, 2, 2 becomes 2 under radicand 1 and 2 under
    // radicand 2. As the terms are looked up by radicand, the order in which they were typed does
    // not matter.
    for (int i = 0; i + 1 < terms.size(); i += 2)
        expected[terms[i]] = terms[i + 1];
    QCOMPARE(length->terms, expected);
}

// The share flag decides how the area text is understood: as a part of the whole board, which may
// not exceed 1, or as units, which may not exceed the board's 16. An empty perimeter asks for
// nothing and is no mistake.
void TaskTargetTests::entriesThatMakeNoTarget_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<bool>("share");
    QTest::addColumn<QString>("perimeter");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("problem");
    QTest::newRow("no area") << "x" << false << "" << false
                             << QString::fromUtf8("„x“ ist keine Fläche. Schreibe eine Zahl größer "
                                                  "als 0, zum Beispiel 4, 2,5 oder 3/8.");
    QTest::newRow("share above the whole")
        << "9/8" << true << "" << true
        << QString::fromUtf8(
               "“9/8” is no share of the board. Write a fraction up to 1, for example 3/8.");
    QTest::newRow("more units than the board")
        << "17" << false << "" << false
        << QString::fromUtf8("Die Fläche 17 ist größer als das ganze Brett (16 Einheiten).");
    // The area of 4 is valid here, so the complaint has to be the one about the perimeter.
    QTest::newRow("no perimeter")
        << "4" << false << "4 cm" << true
        << QString::fromUtf8("“4 cm” is no perimeter. Write a number above 0 or a sum of "
                             "roots, for example 4 or 2 + 2·√2.");
}

// A problem and a target exclude each other: once an entry is faulty no target may come back, even
// if the other entries could be read. The message is compared whole, so a change of wording has to
// be made in the table too.
void TaskTargetTests::entriesThatMakeNoTarget()
{
    QFETCH(QString, area);
    QFETCH(bool, share);
    QFETCH(QString, perimeter);
    QFETCH(bool, english);
    QFETCH(QString, problem);
    TaskTarget::Entries entries;
    entries.area = area;
    entries.share = share;
    entries.perimeter = perimeter;
    const auto reading = TaskTarget::read(entries, BoardKind::standard(),
                                          english ? Language::English : Language::German);
    QVERIFY(!reading.target);
    QCOMPARE(reading.problem, problem);
}

// Each row gives a band, a target and the differences expected in two languages. An empty text
// means that the figure meets the target; several differences stand on lines of their own in a
// fixed order.
void TaskTargetTests::judged_data()
{
    QTest::addColumn<int>("board"); // the kind's number
    QTest::addColumn<QList<QPoint>>("pins");
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");

    const auto p = pin;
    // A band is closed by coming back to its first pin, so that pin is listed again at the end.
    // This square measures 2 x 2, which is 4 units.
    const QList<QPoint> square{p(0, 0), p(2, 0), p(2, 2), p(0, 2), p(0, 0)};
    // A pin pressed half-way along a side is no corner.
    const QList<QPoint> squareWithMidpoint{p(0, 0), p(1, 0), p(2, 0), p(2, 2), p(0, 2), p(0, 0)};
    // Its parallel sides are 2 and 1 long and 2 apart, so the area is (2 + 1) / 2 * 2 = 3. The
    // slanted side is √(1 + 4), which makes the perimeter 5 + √5.
    const QList<QPoint> trapezium{p(0, 0), p(2, 0), p(2, 2), p(1, 2), p(0, 0)};
    // The way back to the first pin is missing, so only three sides of 2 count and the perimeter
    // is 6.
    const QList<QPoint> openBand{p(0, 0), p(2, 0), p(2, 2), p(0, 2)};

    QTest::newRow("area right") << 5 << square << areaTarget(Target::Area::Units, 4, 1) << ""
                                << "";
    QTest::newRow("area wrong") << 5 << trapezium << areaTarget(Target::Area::Units, 4, 1)
                                << QString::fromUtf8("Die Fläche ist 3, gesucht sind 4 Einheiten.")
                                << "The area is 3, the task asks for 4 units.";
    QTest::newRow("half units asked")
        << 5 << square << areaTarget(Target::Area::Units, 5, 2)
        << QString::fromUtf8("Die Fläche ist 4, gesucht sind 2,5 Einheiten.")
        << "The area is 4, the task asks for 2.5 units.";
    // A share is taken of the whole board: 1/4 of 16 units is the square's 4. The trapezium of the
    // next row has 3 of the 16, shown as 3/16.
    QTest::newRow("share right") << 5 << square << areaTarget(Target::Area::Share, 1, 4) << ""
                                 << "";
    QTest::newRow("share wrong") << 5 << trapezium << areaTarget(Target::Area::Share, 1, 4)
                                 << QString::fromUtf8(
                                        "Die Fläche ist 3/16 des Bretts, gesucht sind 1/4.")
                                 << "The area is 3/16 of the board, the task asks for 1/4.";
    {
        Target t;
        // One term, 8 under radicand 1, over the denominator 1: a perimeter of 8 units.
        t.perimeter = OwnTaskFile::Length{{{1, 8}}, 1};
        t.corners = 4;
        t.closed = true;
        // Six pins are listed, yet the band has four corners, as (1, 0) lies on the straight side
        // from (0, 0) to (2, 0).
        QTest::newRow("perimeter, corners and closed right") << 5 << squareWithMidpoint << t << ""
                                                             << "";
        // The trapezium is closed and has four corners, so two of the three conditions hold and
        // only the perimeter is reported.
        QTest::newRow("each part wrong says so")
            << 5 << trapezium << t
            << QString::fromUtf8("Der Umfang ist 5 + √5, gesucht sind 8 Einheiten.")
            << "The perimeter is 5 + √5, the task asks for 8 units.";
        // Two conditions fail and give two lines, the perimeter before the missing closure. The
        // number of corners raises no complaint although the band is open.
        QTest::newRow("open band")
            << 5 << openBand << t
            << QString::fromUtf8("Der Umfang ist 6, gesucht sind 8 Einheiten.\n"
                                 "Das Band ist nicht geschlossen.")
            << "The perimeter is 6, the task asks for 8 units.\nThe band is not closed.";
    }
    {
        Target t;
        t.corners = 3;
        QTest::newRow("corners wrong")
            << 5 << square << t << QString::fromUtf8("Das Band hat 4 Ecken, gesucht sind 3.")
            << "The band has 4 corners, the task asks for 3.";
    }
    {
        // On a 3 x 3 board the whole is 4 units; a perimeter with a root
        // given as a fraction: (8 + 4·√2) / 2.
        Target t = areaTarget(Target::Area::Share, 1, 2);
        t.perimeter = OwnTaskFile::Length{{{1, 8}, {2, 4}}, 2};
        const BoardKind& k = BoardKind::square(3);
        // These three pins are corners of the small board. The legs are 2 long and the third side
        // 2·√2, so the area is 2 of 4 units, and the perimeter 4 + 2·√2 equals the target although
        // that is written over 2.
        const QList<QPoint> triangle{k.pins()[0], k.pins()[2], k.pins()[8], k.pins()[0]};
        QTest::newRow("3 x 3 board, right") << 3 << triangle << t << ""
                                            << "";
        // With legs of 1 the area is half a unit, which is 1/8 of the 4, and the perimeter is 2 +
        // √2, so both parts are reported.
        const QList<QPoint> small{k.pins()[0], k.pins()[1], k.pins()[4], k.pins()[0]};
        QTest::newRow("3 x 3 board, wrong")
            << 3 << small << t
            << QString::fromUtf8("Die Fläche ist 1/8 des Bretts, gesucht sind 1/2.\n"
                                 "Der Umfang ist 2 + √2, gesucht sind 4 + 2·√2 Einheiten.")
            << QString::fromUtf8("The area is 1/8 of the board, the task asks for 1/2.\n"
                                 "The perimeter is 2 + √2, the task asks for 4 + 2·√2 units.");
    }
    {
        // The circle board: the centre and two pins two steps apart make
        // √3 twelfths, never equal to a rational target.
        const BoardKind& c = BoardKind::circle();
        const QList<QPoint> sector{c.pins()[0], c.pins()[1], c.pins()[3], c.pins()[0]};
        // The area is √3, about 1.732, and is shown rounded to one decimal behind the sign ≈. A
        // target of exactly 1 also takes the singular, "1 Einheit" and "1 unit".
        QTest::newRow("circle, an area with a root")
            << 30 << sector << areaTarget(Target::Area::Units, 1, 1)
            << QString::fromUtf8("Die Fläche ist ≈ 1,7, gesucht ist 1 Einheit.")
            << QString::fromUtf8("The area is ≈ 1.7, the task asks for 1 unit.");
    }
    // A target read from a file may carry any 64-bit numbers.
    QTest::newRow("huge target, no overflow")
        << 5 << square << areaTarget(Target::Area::Units, 4LL << 60, 1LL << 60) << ""
        << "";
}

// Judges the same answer in both languages, so the two messages can differ in wording and decimal
// sign but not in what was measured.
void TaskTargetTests::judged()
{
    QFETCH(int, board);
    QFETCH(QList<QPoint>, pins);
    QFETCH(Target, target);
    QFETCH(QString, german);
    QFETCH(QString, english);
    const BoardKind& kind = *BoardKind::fromNumber(board);
    // The first pin goes in twice because that is how the board records the start of a band. The
    // five pins of the square thus become six points, and answerOf() gets the list in the form the
    // real window would give it.
    std::vector<QPoint> points{pins.front()};
    points.insert(points.end(), pins.begin(), pins.end());
    const auto answer = TaskTarget::answerOf(points, kind);
    // Joining no differences gives an empty text, which is why the rows for a right answer expect
    // "".
    QCOMPARE(TaskTarget::differences(target, answer, kind, Language::German).join('\n'), german);
    QCOMPARE(TaskTarget::differences(target, answer, kind, Language::English).join('\n'), english);
}

void TaskTargetTests::judgedInTheOtherLanguages_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QList<QPoint>>("pins");
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("message");

    const auto p = pin;
    const QList<QPoint> square{p(0, 0), p(2, 0), p(2, 2), p(0, 2), p(0, 0)};
    // The pin (3, 1) pushes one side of the square outwards and adds a fifth corner. Ukrainian
    // needs another plural form for 5 than for 4.
    const QList<QPoint> pentagon{p(0, 0), p(2, 0), p(3, 1), p(2, 2), p(0, 2), p(0, 0)};
    Target threeCorners;
    // Only the corner count is set, so the message can hold nothing but the sentence about
    // corners.
    threeCorners.corners = 3;
    Target fourCorners;
    fourCorners.corners = 4;
    // The count of corners takes the language's plural form and digits.
    QTest::newRow("uk, 4 corners") << Language::Ukrainian << square << threeCorners
                                   << QString::fromUtf8("У гумки 4 кути, а треба 3.");
    QTest::newRow("uk, 5 corners") << Language::Ukrainian << pentagon << fourCorners
                                   << QString::fromUtf8("У гумки 5 кутів, а треба 4.");
    QTest::newRow("ar, 4 corners") << Language::Arabic << square << threeCorners
                                   << QString::fromUtf8("للشريط ٤ زوايا، والمطلوب ٣.");
    // A decimal comma where the language writes one.
    QTest::newRow("sv, half units")
        << Language::Swedish << square << areaTarget(Target::Area::Units, 5, 2)
        << QString::fromUtf8("Ytan är 4, uppgiften vill ha 2,5 enheter.");
}

// Works like judged(), but with one language per row and on the standard board throughout.
void TaskTargetTests::judgedInTheOtherLanguages()
{
    QFETCH(Language, language);
    QFETCH(QList<QPoint>, pins);
    QFETCH(Target, target);
    QFETCH(QString, message);
    std::vector<QPoint> points{pins.front()};
    points.insert(points.end(), pins.begin(), pins.end());
    const BoardKind& kind = BoardKind::standard();
    QCOMPARE(TaskTarget::differences(target, TaskTarget::answerOf(points, kind), kind, language)
                 .join('\n'),
             message);
}

namespace {
// Adds the gestures of a teacher or pupil to the shared session, so that the tests below read as a
// sequence of actions on the main window and on the own tasks window.
struct Session : OwnTaskSession {
    void band(std::initializer_list<QPoint> pins)
    {
        for (const QPoint& at : pins)
            p.pressBoard(at.x(), at.y());
        // Without an end to the band, the first pin of the next one would be joined to this one by
        // a line.
        p.clickWith(p.f().Button1); // a colour ends the band
    }
    void showOwnTasks()
    {
        p.clickWith(p.f().Button18);
        // A failed QVERIFY leaves only this helper, not the test that called it: the failure is
        // recorded, and the calling test carries on.
        QVERIFY(QTest::qWaitForWindowActive(&w()));
    }
    // A click on the box itself, where a check box takes it.
    void tick(QCheckBox* box)
    {
        // This toggles the box and does not set it: a second call takes the tick away again, which
        // the long test below uses to leave the edit mode.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
    // Selecting everything and deleting it first makes the new text replace the old. With an empty
    // text no key follows, so the field ends up empty.
    void type(QLineEdit* field, const QString& text)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
};
} // namespace

// The wrong verdict has two lines: the general sentence, then what differs from the target. The
// right one is a single line.
void TaskTargetTests::setSavedOpenedAnsweredAndCorrected_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QString>("right");
    QTest::newRow("German") << false
                            << QString::fromUtf8(
                                   "Stimmt wahrscheinlich nicht! Überlege noch einmal.\n"
                                   "Die Fläche ist 3, gesucht sind 4 Einheiten.")
                            << QString::fromUtf8("Stimmt, super!");
    QTest::newRow("English") << true
                             << QString::fromUtf8("It is probably not true.\n"
                                                  "The area is 3, the task asks for 4 units.")
                             << QString::fromUtf8("Ok!");
}

// One pass through the program in which the steps build on each other: the file saved by the
// teacher is the one the pupil opens, and the corner dragged later belongs to the wrong answer
// drawn before it.
void TaskTargetTests::setSavedOpenedAnsweredAndCorrected()
{
    QFETCH(bool, english);
    QFETCH(QString, wrong);
    QFETCH(QString, right);
    Session s;
    if (english)
        s.p.clickWith(s.p.f().RadioButton2);
    // The teacher draws the figure: a frame around the board's middle.
    s.band({pin(0, 0), pin(4, 0), pin(4, 4), pin(0, 4), pin(0, 0)});
    s.p.f().RichEdit1->setPlainText(QString::fromUtf8("Spanne ein Band mit 4 Einheiten Fläche."));
    s.showOwnTasks();
    // The target's fields stay hidden until the check box is ticked, so the tick has to come
    // before anything is typed into them.
    QVERIFY(!s.w().AreaEdit->isVisible());
    s.tick(s.w().CheckBox1);
    QVERIFY(s.w().AreaEdit->isVisible());
    QCOMPARE(s.w().AreaLabel->text(),
             english ? QStringLiteral("Area:") : QString::fromUtf8("Fläche:"));
    s.type(s.w().AreaEdit, QStringLiteral("4"));
    s.tick(s.w().ClosedBox);
    const QString path = s.dir.filePath(QStringLiteral("Aufgabe mit Ziel.bmp"));
    // The click on Button1 asks for the file name straight away, so the answer must already be
    // waiting in the queue.
    s.p.dialogs.saveNames.push_back(path);
    s.p.clickWith(s.w().Button1);
    QCOMPARE(s.p.messages.take(), QStringList());
    const auto saved = OwnTaskFile::readFile(path);
    // Both have to exist before the target may be read: the file must yield a task, and the task
    // must carry a target.
    QVERIFY(saved.task && saved.task->target);
    Target expected = areaTarget(Target::Area::Units, 4, 1);
    expected.closed = true;
    // Compares the whole target, so a perimeter or corner count that slipped into the file would
    // fail here as well.
    QVERIFY(*saved.task->target == expected);

    // Another task on the board in between: its own rules hold there.
    s.p.clickWith(s.p.f().Button7);
    s.p.clickWith(s.p.f().Button3);

    // The pupil opens the task and answers with a figure of 3 units.
    s.showOwnTasks();
    s.p.dialogs.openNames.push_back(path);
    s.p.clickWith(s.w().Button2);
    QCOMPARE(s.p.messages.take(), QStringList());
    // Parallel sides of 2 and 1 at a distance of 2 make 3 units, one short of the target.
    s.band({pin(1, 1), pin(3, 1), pin(3, 3), pin(2, 3), pin(1, 1)});
    s.p.clickWith(s.p.f().Button29);
    // Taking the messages also empties the list, so each later check sees just the boxes of its
    // own press.
    QStringList boxes = s.p.messages.take();
    QCOMPARE(boxes.size(), 2); // the measurement, then the verdict
    // The measurement is worded in German in both rows; only the verdict after it follows the
    // chosen language.
    QVERIFY2(boxes.front().startsWith(QStringLiteral("3 Einheit/en von 16")), qPrintable(boxes[0]));
    QCOMPARE(boxes.back(), wrong);

    // Right after a check the band is measured: pressed again, no area.
    s.p.clickWith(s.p.f().Button29);
    QCOMPARE(s.p.messages.take(), QStringList{QStringLiteral(
                                      "Keine aktive Fläche (mehr) vorhanden! There is no area!")});

    // Corrected by dragging the wrong corner to its pin with "Bänder
    // bearbeiten" ticked: the band changed counts as drawn anew, and is right.
    s.tick(s.p.f().EditBandsBox);
    // Makes sure that the tick took effect, as without it the mouse would draw on the board
    // instead of moving a corner.
    QVERIFY(s.p.f().EditBandsBox->isChecked());
    QWidget* board = s.p.f().Image1;
    // Moving this corner one column to the left lengthens the short side from 1 to 2, which turns
    // the trapezium into the 2 x 2 square of 4 units.
    const QPoint from = pin(2, 3), to = pin(1, 3);
    QTest::mousePress(board, Qt::LeftButton, {}, from);
    // Moves in quarters of the way, as a hand would, and not in one jump. At i = 4 the point is
    // exactly the target pin.
    for (int i = 1; i <= 4; ++i) {
        const QPointF at(from + (to - from) * i / 4);
        // A move is caused by no button, hence Qt::NoButton, but it has to report the left one as
        // held down to count as part of a drag.
        QMouseEvent move(QEvent::MouseMove, at, board->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(board, &move);
    }
    QTest::mouseRelease(board, Qt::LeftButton, {}, to);
    // Leaves the edit mode, so that the later presses draw bands again.
    s.tick(s.p.f().EditBandsBox);
    s.p.clickWith(s.p.f().Button29);
    boxes = s.p.messages.take();
    QVERIFY2(boxes.size() == 2, qPrintable(boxes.join(QLatin1Char('|'))));
    QVERIFY2(boxes.front().startsWith(QStringLiteral("4 Einheit/en von 16")), qPrintable(boxes[0]));
    QCOMPARE(boxes.back(), right);
    // Unchanged since, it is measured: no area again.
    s.p.clickWith(s.p.f().Button29);
    QCOMPARE(s.p.messages.take(), QStringList{QStringLiteral(
                                      "Keine aktive Fläche (mehr) vorhanden! There is no area!")});

    // Drawn anew, right too.
    s.band({pin(1, 1), pin(3, 1), pin(3, 3), pin(1, 3), pin(1, 1)});
    s.p.clickWith(s.p.f().Button29);
    boxes = s.p.messages.take();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.back(), right);

    // The pupil's own work, saved, keeps what the task asks.
    s.showOwnTasks();
    // Without this tick the window saves the pupil's bands instead of a teacher's task. The target
    // must go into the file all the same, as the comparison with the expected one below shows.
    s.tick(s.w().CheckBox1);
    QVERIFY(!s.w().CheckBox1->isChecked());
    const QString answer = s.dir.filePath(QStringLiteral("meine Antwort.bmp"));
    s.p.dialogs.saveNames.push_back(answer);
    s.p.clickWith(s.w().Button1);
    const auto answered = OwnTaskFile::readFile(answer);
    QVERIFY(answered.task && answered.task->target);
    QCOMPARE(answered.task->role, OwnTaskFile::Role::PupilsBands);
    QVERIFY(*answered.task->target == expected);

    // A preset task afterwards judges by its own rule again, not the own target.
    s.p.clickWith(s.p.f().Button6);
    s.band({pin(1, 1), pin(3, 1), pin(3, 3), pin(1, 3), pin(1, 1)});
    s.p.clickWith(s.p.f().Button29);
    boxes = s.p.messages.take();
    QCOMPARE(boxes.size(), 2);
    // The differences from an own target follow the verdict after a line break, whereas the
    // verdict on a preset task is a single line.
    QVERIFY(!boxes.back().contains(QLatin1Char('\n')));
}

// Goes from a refused entry to a mended one in the same window, then opens the saved file to see
// the fields filled again.
void TaskTargetTests::wrongEntriesSaveNothing()
{
    Session s;
    s.band({pin(0, 0), pin(4, 0), pin(4, 4), pin(0, 0)});
    s.showOwnTasks();
    s.tick(s.w().CheckBox1);
    // The area is a valid fraction, so the one message has to come from the perimeter.
    s.type(s.w().AreaEdit, QStringLiteral("3/8"));
    s.type(s.w().PerimeterEdit, QStringLiteral("zwei"));
    const QString path = s.dir.filePath(QStringLiteral("nicht.bmp"));
    // The refused save must leave this name unused. It stays in the queue, and the second press of
    // Button1 takes it, which is why no other name is queued further down.
    s.p.dialogs.saveNames.push_back(path);
    s.p.clickWith(s.w().Button1);
    QCOMPARE(s.p.messages.take(), QStringList{QString::fromUtf8(
                                      "„zwei“ ist kein Umfang. Schreibe eine Zahl größer als 0 "
                                      "oder eine Summe von Wurzeln, zum Beispiel 4 oder 2 + "
                                      "2·√2.")});
    // No dialog, no file, the window stays for the teacher to mend it.
    QVERIFY(s.p.dialogs.saveDialogs.isEmpty());
    QVERIFY(!QFile::exists(path));
    QVERIFY(s.w().isVisible());

    // Mended, as a share of the board with four corners.
    s.type(s.w().PerimeterEdit, QString());
    // Index 0 stands for units and index 1 for a share of the board, so the same text 3/8 now
    // means three eighths of the whole.
    s.w().AreaKindBox->setCurrentIndex(1);
    s.w().CornersBox->setValue(3);
    s.p.clickWith(s.w().Button1);
    QCOMPARE(s.p.messages.take(), QStringList());
    const auto saved = OwnTaskFile::readFile(path);
    QVERIFY(saved.task && saved.task->target);
    Target expected = areaTarget(Target::Area::Share, 3, 8);
    expected.corners = 3;
    QVERIFY(*saved.task->target == expected);

    // Opened again, the fields show the target, so saving again keeps it.
    s.w().AreaEdit->clear();
    // The area fields are changed on purpose before the file is opened, so the values checked
    // below have to come from the file and cannot be left over from typing.
    s.w().AreaKindBox->setCurrentIndex(0);
    s.showOwnTasks();
    s.p.dialogs.openNames.push_back(path);
    s.p.clickWith(s.w().Button2);
    QCOMPARE(s.w().AreaEdit->text(), QStringLiteral("3/8"));
    QCOMPARE(s.w().AreaKindBox->currentIndex(), 1);
    QCOMPARE(s.w().CornersBox->value(), 3);
}

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// has to be included here, after the complete class.
PINNWERK_TEST_MAIN(TaskTargetTests)
#include "test_task_targets.moc"
