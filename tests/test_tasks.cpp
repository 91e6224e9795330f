// SPDX-License-Identifier: GPL-3.0-or-later
// Preset tasks, the game, the solution check, the hint and their re-runs on a
// language switch, driven through the real window.
#include "support/expected_captions.h"
#include "support/program.h"

#include "model/board/pictures.h"
#include "model/image/bitmap_file.h"
#include "model/texts/captions.h"
#include "model/texts/user_store.h"
#include "widgets/text_box.h"

#include <QLocale>
#include <QPolygon>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {
// qRgb() sets the alpha byte to 255, while boardPixel() is compared without one, so the
// comparisons below mask these colours with 0xffffff.
const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kRed = qRgb(255, 0, 0);
// The pen reports its colour as a QColor, so the colours for pen checks have this type; the two
// above are compared with pixels.
const QColor kGreen(0, 128, 0);
const QColor kBlue(0, 0, 255);

// Pins by column and row, 0 to 4.
QPoint pin(int column, int row)
{
    // Neighbouring pins are 129 pixels apart and the first lies at (53, 43), so pin(4, 4) is (569,
    // 559) and pin(2, 1) is (311, 172).
    return {53 + 129 * column, 43 + 129 * row};
}

QImage photograph()
{
    // QImage counts two pictures of different formats as unequal even if they look the same, so
    // the photograph is brought into the canvas format before it is compared with the board.
    return Pictures::board().convertToFormat(Canvas::kFormat);
}

QStringList boxLines(QTextEdit* box)
{
    const QString text = box->toPlainText();
    // Splitting an empty text would give a list with one empty line, so an empty box is answered
    // with an empty list.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

QStringList utf8(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// The length of the run of one colour through `at`, across a line that runs
// horizontally (`acrossY`) or vertically.
int runThrough(const QImage& board, QPoint at, bool acrossY, QRgb colour)
{
    // The position is tested before the pixel is read, since pixel() has no valid answer outside
    // the image. The alpha byte is masked out on both sides.
    const auto is = [&](int step) {
        const QPoint p = acrossY ? QPoint(at.x(), at.y() + step) : QPoint(at.x() + step, at.y());
        return board.rect().contains(p) && (board.pixel(p) & 0xffffff) == (colour & 0xffffff);
    };
    if (!is(0))
        return 0;
    int low = 0;
    int high = 0;
    while (is(low - 1))
        --low;
    while (is(high + 1))
        ++high;
    return high - low + 1;
}

// Presses the pins in order and leaves the band unfinished; a closed figure needs its first pin
// again at the end. An empty polygon presses nothing, which the row "no band" relies on.
void pressPins(Program& p, const QPolygon& pins)
{
    for (const QPoint& at : pins)
        p.pressBoard(at.x(), at.y());
}

// Gives null when no PushButton has that name. The tests that start tasks pass names that exist,
// and the check of the captions uses the null to try other kinds of button.
PushButton* button(Program& p, const QString& name)
{
    return p.f().findChild<PushButton*>(name);
}

// Closed bands of known area, in pins.
const QPolygon kTwoAndAHalf{pin(0, 0), pin(2, 0), pin(3, 1), pin(0, 1), pin(0, 0)};
// A square of 2 x 2.
const QPolygon kFour{pin(0, 0), pin(2, 0), pin(2, 2), pin(0, 2), pin(0, 0)};
// The upright sides are 2 and 1 long and 3 apart: (2 + 1) / 2 * 3 = 4.5 units.
const QPolygon kFourAndAHalf{pin(0, 0), pin(3, 0), pin(3, 1), pin(0, 2), pin(0, 0)};
// The level sides are 1 and 2 long and 1 apart, which gives 1.5 units. In the same way, the first
// band has level sides of 2 and 3 and so 2.5 units.
const QPolygon kOneAndAHalf{pin(0, 0), pin(1, 0), pin(2, 1), pin(0, 1), pin(0, 0)};
} // namespace

class TaskTests : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        TestStore::reset();
        // The default locale belongs to the whole process, and checkJudgesMeasuredArea() changes
        // it. Setting it before each row keeps that change out of the tests that follow.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    // A slot ending in _data fills the table for the slot of the same name without that ending,
    // which then runs once per row.
    void taskWritesItsTextOnce_data();
    void taskWritesItsTextOnce();
    void figureIsYellowAndSevenWide_data();
    void figureIsYellowAndSevenWide();
    void taskClearsLinesAndTheirPoints();
    void taskSelectsTrimmenAndRestoresPen_data();
    void taskSelectsTrimmenAndRestoresPen();
    void onlyTaskOneAndGameBringBackDelete_data();
    void onlyTaskOneAndGameBringBackDelete();
    void gameDrawsRedHouseAndLeavesWidthFive_data();
    void gameDrawsRedHouseAndLeavesWidthFive();
    void mouseStartIsOneUndoStep_data();
    void mouseStartIsOneUndoStep();
    void undoAfterTaskBringsBackBoardBefore();

    void checkJudgesMeasuredArea_data();
    void checkJudgesMeasuredArea();
    void pupilPathsMeasureWhatIsOnTheBoard_data();
    void pupilPathsMeasureWhatIsOnTheBoard();

    void hintInEachLanguage_data();
    void hintInEachLanguage();
    void hintEndsBandInProgress();

    void languageSwitchRerunsTask();
    void languageSwitchLeavesGameAlone();
    void germanRadioRerunsEnglishHint();
    void englishRadioTestsWhatTheBoxShows();
    void firstDisplayLineIsTheBoxsFirstLine();
};

// The three tasks are started by Button6, Button7 and Button9 and carry the codes 1, 2 and 3. The
// text is compared letter by letter, including the line that holds a single blank, so a change to
// a text in the program has to be repeated here.
void TaskTests::taskWritesItsTextOnce_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("text");

    // The last line is shared by the three tasks, once in each language.
    const QString commonDe = QString::fromUtf8("Übertrage die Lösungen auf dein Protokollblatt!");
    const QString commonEn = QStringLiteral("Draw the solutions in your paper-protocol!");
    QTest::newRow("task 1 German")
        << "Button6" << false << 1
        << QStringList{QStringLiteral("Das Feld stellt das Ganze dar."),
                       QString::fromUtf8(
                           "Zeichne mehrmals 5/8 davon und überprüfe jeweils mit [stimmt es?]!"),
                       QStringLiteral(" "), commonDe};
    QTest::newRow("task 1 English")
        << "Button6" << true << 1
        << QStringList{QStringLiteral("The field shows the whole area."),
                       QStringLiteral("Draw 5/8 of it!"), QStringLiteral(" "), commonEn};
    QTest::newRow("task 2 German")
        << "Button7" << false << 2
        << QStringList{QStringLiteral("Das Feld stelllt 3/9 dar."),
                       QString::fromUtf8(
                           "Zeichne mehrmals ein Ganzes und überprüfe jeweils mit [stimmt es?]!"),
                       QStringLiteral(" "), commonDe};
    QTest::newRow("task 2 English")
        << "Button7" << true << 2
        << QStringList{QStringLiteral("This area ist only 3/9 of the whole area!"),
                       QStringLiteral("Draw the whole area!"), QStringLiteral(" "), commonEn};
    QTest::newRow("task 3 German")
        << "Button9" << false << 3
        << QStringList{QStringLiteral("Das Feld stellt das Ganze dar."),
                       QString::fromUtf8(
                           "Zeichne mehrmals 1/4 davon und überprüfe jeweils mit [stimmt es?]!"),
                       QStringLiteral(" "), commonDe};
    QTest::newRow("task 3 English")
        << "Button9" << true << 3
        << QStringList{QStringLiteral("The field shows the whole area."),
                       QStringLiteral("Draw the area which shows 1/4 of it!"), QStringLiteral(" "),
                       commonEn};
}

// Starts the same task twice. The second start has to give the same text and the same picture, so
// nothing may pile up in the box or on the board.
void TaskTests::taskWritesItsTextOnce()
{
    QFETCH(QString, task);
    QFETCH(bool, english);
    QFETCH(int, code);
    QFETCH(QStringList, text);

    Program p;
    p.start();
    if (english)
        p.clickWith(p.f().RadioButton2);
    // Text already in the box has to be replaced by the task's text, not followed by it.
    p.f().RichEdit1->setPlainText(QStringLiteral("own text"));

    p.clickWith(button(p, task));
    const QImage first = p.board();
    QCOMPARE(boxLines(p.f().RichEdit1), text);
    QCOMPARE(p.state().TaskCode, code);

    // Started again: the same figure on a fresh board, the four lines once.
    p.pressBoard(pin(4, 4).x(), pin(4, 4).y());
    // The second press draws a line from the pin before it, so the board now differs from the
    // first picture until the task is started again.
    p.pressBoard(pin(3, 4).x(), pin(3, 4).y());
    p.clickWith(button(p, task));
    QCOMPARE(boxLines(p.f().RichEdit1), text);
    QVERIFY(p.board() == first);
    // Rules out that the two pictures are equal merely because no figure was drawn at all.
    QVERIFY(p.board() != photograph());
    QVERIFY(p.messages.boxes.isEmpty());
}

// The corners are given in pixels and lie at the pins or a few pixels beside them: 180 and 307
// where pin() gives 182 and 311. Each outline is closed, its first corner being listed again as
// the last. The figures are worth 4, 1.5 and 6 units, from which the right answers follow: 5/8 of
// 4 is 2.5, 1.5 as 3/9 makes a whole of 4.5, and 1/4 of 6 is 1.5.
void TaskTests::figureIsYellowAndSevenWide_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QPolygon>("vertices");
    QTest::newRow("task 1")
        << "Button6"
        << QPolygon{{{53, 43}, {53, 430}, {307, 430}, {307, 300}, {180, 300}, {180, 43}, {53, 43}}};
    QTest::newRow("task 2") << "Button7"
                            << QPolygon{
                                   {{180, 300}, {53, 430}, {307, 430}, {307, 300}, {180, 300}}};
    QTest::newRow("task 3") << "Button9"
                            << QPolygon{{{307, 430},
                                         {433, 560},
                                         {565, 560},
                                         {565, 170},
                                         {180, 170},
                                         {307, 300},
                                         {307, 430}}};
}

void TaskTests::figureIsYellowAndSevenWide()
{
    QFETCH(QString, task);
    QFETCH(QPolygon, vertices);

    Program p;
    p.start();
    p.clickWith(button(p, task));
    const QImage board = p.board();
    for (const QPoint& vertex : vertices)
        QVERIFY2(p.boardPixel(vertex.x(), vertex.y()) == (kYellow & 0xffffff),
                 qPrintable(QStringLiteral("vertex %1,%2").arg(vertex.x()).arg(vertex.y())));
    // Starts at 1 because each side runs from the corner before to the current one; the repeated
    // first corner supplies the closing side. The width is counted on level and upright sides
    // only, since a cut along an axis through a slanted line is longer than the line is wide.
    for (int i = 1; i < vertices.size(); ++i) {
        const QPoint from = vertices[i - 1];
        const QPoint to = vertices[i];
        const QPoint middle = (from + to) / 2;
        QVERIFY(p.boardPixel(middle.x(), middle.y()) == (kYellow & 0xffffff));
        // Straight segments show the width exactly, off the pin they lie beside.
        if (from.y() == to.y())
            QCOMPARE(runThrough(board, middle, true, kYellow), 7);
        if (from.x() == to.x())
            QCOMPARE(runThrough(board, middle, false, kYellow), 7);
    }
}

// A band still in progress must not survive the start of a task, neither as pixels nor as recorded
// pins nor as a band waiting for its next pin.
void TaskTests::taskClearsLinesAndTheirPoints()
{
    Program p;
    p.start();
    pressPins(p, {pin(1, 4), pin(4, 4)});
    // Two presses leave three entries, because the first pin of a band is recorded twice.
    QCOMPARE(p.f().recordedPins().size(), std::size_t(3));
    // The point lies on the line just drawn along y = 559 between x = 182 and 569. Seeing it
    // changed here gives the later comparison its meaning.
    QVERIFY(p.boardPixel(300, 559) != (photograph().pixel(300, 559) & 0xffffff));

    p.clickWith(p.f().Button6);
    QVERIFY(p.f().recordedPins().empty());
    QCOMPARE(p.boardPixel(300, 559), photograph().pixel(300, 559) & 0xffffff);
    // A count of 0 and the plain arrow show that the band has ended, so the next press starts a
    // new one.
    QCOMPARE(p.state().ClickCount, 0);
    QCOMPARE(p.f().Image1->cursor().shape(), Qt::ArrowCursor);
}

// Coming from the free mode, the task changes the mode and the pen turns blue. If the mode was
// already the right one, the pupil's green has to come back after the yellow figure.
void TaskTests::taskSelectsTrimmenAndRestoresPen_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<bool>("freeBefore");
    QTest::addColumn<QColor>("penAfter");
    QTest::newRow("task 1 from free mode: blue") << "Button6" << true << kBlue;
    QTest::newRow("task 2 from free mode: blue") << "Button7" << true << kBlue;
    QTest::newRow("task 3 from free mode: blue") << "Button9" << true << kBlue;
    QTest::newRow("task 1 in Trimmen: green stays") << "Button6" << false << kGreen;
    QTest::newRow("task 3 in Trimmen: green stays") << "Button9" << false << kGreen;
}

// Starting a task borrows the pen for a yellow figure 7 pixels wide, so colour and width have to
// be set again afterwards. The mode has to end up as RadioButton3, where the area can be checked.
void TaskTests::taskSelectsTrimmenAndRestoresPen()
{
    QFETCH(QString, task);
    QFETCH(bool, freeBefore);
    QFETCH(QColor, penAfter);

    Program p;
    p.start();
    if (freeBefore) {
        p.clickWith(p.f().RadioButton4);
        // The free mode switches the check off, so finding Button29 enabled further down proves
        // that the task really changed the mode.
        QVERIFY(!p.f().Button29->isEnabled());
    }
    // The colour is chosen after the mode, so that green is surely the pen's colour at the moment
    // the task starts.
    p.clickWith(p.f().Button1); // green
    p.f().SpinEdit1->setValue(4);
    p.f().canvas().setPenWidth(9); // the task must take the field's width, not the pen's

    p.clickWith(button(p, task));
    QVERIFY(p.f().RadioButton3->isChecked());
    QVERIFY(!p.f().RadioButton4->isChecked());
    QVERIFY(p.f().Button29->isEnabled());
    QVERIFY(p.f().Button25->isEnabled());
    QCOMPARE(p.f().canvas().penColor(), penAfter);
    // Of the three widths in play, 7 for the figure, 9 on the canvas and 4 in the field, the
    // field's has to win.
    QCOMPARE(p.f().canvas().penWidth(), 4);
    // The figure is still on the board: the mode switch came before it.
    QCOMPARE(p.boardPixel(307, 430), kYellow & 0xffffff);
}

// The column says which of two buttons is on show after the start: Button3 when true, Button12
// when false.
void TaskTests::onlyTaskOneAndGameBringBackDelete_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<bool>("deleteShown");
    QTest::newRow("task 1") << "Button6" << true;
    QTest::newRow("task 2") << "Button7" << false;
    QTest::newRow("task 3") << "Button9" << false;
    QTest::newRow("game") << "Button17" << true;
}

// Deleting first swaps Button3 for Button12. The start of a task then either swaps them back or
// leaves them, and never shows both or neither.
void TaskTests::onlyTaskOneAndGameBringBackDelete()
{
    QFETCH(QString, task);
    QFETCH(bool, deleteShown);

    Program p;
    p.start();
    p.clickWith(p.f().Button3);
    // isHidden() asks whether the button itself was hidden, whatever the state of the window
    // around it.
    QVERIFY(p.f().Button3->isHidden() && !p.f().Button12->isHidden());

    p.clickWith(button(p, task));
    QCOMPARE(!p.f().Button3->isHidden(), deleteShown);
    QCOMPARE(p.f().Button12->isHidden(), deleteShown);
}

// The two rows pair language and mode crosswise: two passes cover both languages and both modes,
// without trying every combination.
void TaskTests::gameDrawsRedHouseAndLeavesWidthFive_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("freeMode");
    QTest::newRow("German, Trimmen") << false << false;
    QTest::newRow("English, free line") << true << true;
}

// The game follows a preset task, so it has a figure to wipe off and a task code to replace.
// Unlike a task, it must leave the drawing mode alone.
void TaskTests::gameDrawsRedHouseAndLeavesWidthFive()
{
    QFETCH(bool, english);
    QFETCH(bool, freeMode);

    Program p;
    p.start();
    if (english)
        p.clickWith(p.f().RadioButton2);
    p.clickWith(p.f().Button6);
    QCOMPARE(p.state().TaskCode, 1);
    // The free mode is chosen after the task, because starting the task selects the other mode.
    if (freeMode)
        p.clickWith(p.f().RadioButton4);
    p.clickWith(p.f().Button1); // green

    p.clickWith(p.f().Button17);
    QCOMPARE(p.state().TaskCode, 6);
    QCOMPARE(boxLines(p.f().RichEdit1),
             utf8({" ", "Zeichne, ohne den Stift abzusetzen, das \"Haus vom Nikolaus\"!.", " ",
                   "Paint the figure in one go!"}));
    // A fresh board: the task figure is gone.
    QCOMPARE(p.boardPixel(307, 430), photograph().pixel(307, 430) & 0xffffff);
    // The house, one pixel wide, red, on its tabled lines.
    const QImage board = p.board();
    // These points lie on the base, the ceiling, the left wall and the right wall of the house.
    for (const QPoint& at : QPolygon{{{100, 560}, {100, 500}, {50, 530}, {150, 530}}})
        QCOMPARE(p.boardPixel(at.x(), at.y()), kRed & 0xffffff);
    // The base is level and is therefore measured across y, the walls are upright and measured
    // across x.
    QCOMPARE(runThrough(board, {100, 560}, true, kRed), 1);
    QCOMPARE(runThrough(board, {50, 530}, false, kRed), 1);
    QCOMPARE(runThrough(board, {150, 530}, false, kRed), 1);
    QCOMPARE(p.boardPixel(100, 430), kRed & 0xffffff); // the ridge
    QCOMPARE(p.boardPixel(75, 465), kRed & 0xffffff);  // the roof's left slope
    QCOMPARE(p.boardPixel(100, 530), kRed & 0xffffff); // the diagonals cross
    // The house is drawn 1 pixel wide, but the game leaves 5 behind, in the field as well as on
    // the pen, so the two agree when the pupil starts to draw.
    QCOMPARE(p.f().SpinEdit1->value(), 5);
    QCOMPARE(p.f().canvas().penWidth(), 5);
    // The red belongs to the house alone; the green chosen before it is back.
    QCOMPARE(p.f().canvas().penColor(), kGreen);
    // The mode stays as it was.
    QCOMPARE(p.f().RadioButton4->isChecked(), freeMode);
    QCOMPARE(p.f().Button29->isEnabled(), !freeMode);
}

// Snapshot and start are separate effects of a button. The left mouse button causes both, the
// keyboard starts the task without a snapshot, and the right button takes a snapshot without
// starting anything.
void TaskTests::mouseStartIsOneUndoStep_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<bool>("snapshot");
    QTest::newRow("task 1, mouse") << "Button6"
                                   << "left" << true << true;
    QTest::newRow("task 2, keyboard") << "Button7"
                                      << "key" << true << false;
    QTest::newRow("task 3, right button") << "Button9"
                                          << "right" << false << true;
    QTest::newRow("game, mouse") << "Button17"
                                 << "left" << true << true;
    QTest::newRow("game, keyboard") << "Button17"
                                    << "key" << true << false;
}

// Compares the undo state before and after. Starting from phase 0, one snapshot goes into image A
// and moves the phase to 1, while image B must stay as it was. A second snapshot in the same click
// would show up in the phase or in B.
void TaskTests::mouseStartIsOneUndoStep()
{
    QFETCH(QString, task);
    QFETCH(QString, how);
    QFETCH(bool, starts);
    QFETCH(bool, snapshot);

    Program p;
    p.start();
    pressPins(p, {pin(0, 0)}); // start-up and one press: the phase is back at 0
    QCOMPARE(p.state().UndoPhase, 0);
    const QImage drawn = p.board();
    // Both images are kept from before the press, so that an untouched one can be told from one
    // written again.
    const QImage snapshotA = p.state().UndoImageA.pixels;
    const QImage snapshotB = p.state().UndoImageB.pixels;

    if (how == QLatin1String("key"))
        p.pressKey(button(p, task));
    else
        p.clickWith(button(p, task),
                    how == QLatin1String("left") ? Qt::LeftButton : Qt::RightButton);

    QCOMPARE(p.state().TaskCode != 0, starts);
    QCOMPARE(p.board() != drawn, starts);
    QCOMPARE(p.state().UndoPhase, snapshot ? 1 : 0);
    // The snapshot is cut to the 600 x 601 pixels of the board before the comparison. It has to
    // equal the board after the press: the new figure for the left button, the unchanged drawing
    // for the right one.
    if (snapshot)
        QVERIFY(p.state().UndoImageA.pixels.copy(0, 0, 600, 601) == p.board());
    else
        QVERIFY(p.state().UndoImageA.pixels == snapshotA);
    QVERIFY(p.state().UndoImageB.pixels == snapshotB);
}

// A single undo has to take back the whole start of a task, figure and task code together.
void TaskTests::undoAfterTaskBringsBackBoardBefore()
{
    Program p;
    p.start();
    // The press leaves a mark, so the board to be restored differs from the bare photograph.
    pressPins(p, {pin(0, 0)});
    const QImage before = p.board();
    p.clickWith(p.f().Button6);
    QCOMPARE(p.state().TaskCode, 1);

    p.clickWith(p.f().Button16);
    QVERIFY(p.board() == before);
    // With the figure gone the task is over, so a later check would only measure.
    QCOMPARE(p.state().TaskCode, 0);
    QVERIFY(p.messages.boxes.isEmpty());
}

// A check answers with up to two boxes: the measured area, then a verdict if a preset task is
// running. Task 1 wants 2.5 units, task 2 wants 4.5 and task 3 wants 1.5. Without a task, or in
// the game, the measurement stands alone.
void TaskTests::checkJudgesMeasuredArea_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("task");
    QTest::addColumn<QPolygon>("band");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QStringList>("boxes");

    const QString noArea =
        QStringLiteral("Keine aktive Fläche (mehr) vorhanden! There is no area!");
    const QString right = QStringLiteral("Stimmt, super!");
    const QString wrong = QString::fromUtf8("Stimmt wahrscheinlich nicht! Überlege noch einmal.");
    // The area is written with a comma in each of the three locales, so the number must not follow
    // the system's decimal sign.
    const QString area25 = QString::fromUtf8("2,5 Einheit/en von 16 möglichen.");
    const QString area4 = QString::fromUtf8("4 Einheit/en von 16 möglichen.");

    // Every case under a comma locale and under point-decimal ones.
    for (const QString& locale :
         {QStringLiteral("de_DE"), QStringLiteral("C"), QStringLiteral("en_US")}) {
        // Puts the locale in front of the name to keep the row names apart, and into the first
        // column. It returns a pointer because a plain auto return type would drop the reference
        // and try to copy the row; the callers dereference it and go on filling the same row.
        const auto row = [&](const char* name) {
            return &(
                QTest::newRow(qPrintable(locale + QStringLiteral(", ") + QString::fromUtf8(name)))
                << locale);
        };
        *row("task 1, 2.5, German") << "German"
                                    << "Button6" << kTwoAndAHalf << 1 << QStringList{area25, right};
        *row("task 1, 2.5, English")
            << "English"
            << "Button6" << kTwoAndAHalf << 1 << QStringList{area25, QStringLiteral("Ok!")};
        *row("task 2, 4, German") << "German"
                                  << "Button7" << kFour << 1 << QStringList{area4, wrong};
        *row("task 2, 4, English")
            << "English"
            << "Button7" << kFour << 1
            << QStringList{area4, QStringLiteral("It is probably not true.")};
        *row("task 2, 4.5") << "German"
                            << "Button7" << kFourAndAHalf << 1
                            << QStringList{QString::fromUtf8("4,5 Einheit/en von 16 möglichen."),
                                           right};
        *row("task 3, 1.5") << "German"
                            << "Button9" << kOneAndAHalf << 1
                            << QStringList{QString::fromUtf8("1,5 Einheit/en von 16 möglichen."),
                                           right};
        *row("task 3, 2.5") << "English"
                            << "Button9" << kTwoAndAHalf << 1
                            << QStringList{area25, QStringLiteral("It is probably not true.")};
        *row("no band") << "German"
                        << "Button6" << QPolygon() << 1 << QStringList{noArea};
        *row("pressed twice") << "German"
                              << "Button6" << kTwoAndAHalf << 2
                              << QStringList{area25, right, noArea};
        *row("no task") << "German"
                        << "" << kTwoAndAHalf << 1 << QStringList{area25};
        *row("game") << "English"
                     << "Button17" << kTwoAndAHalf << 1 << QStringList{area25};
        *row("after svenska") << "svenska"
                              << "Button6" << kTwoAndAHalf << 1
                              << QStringList{area25, QStringLiteral("Ok!")};
        *row("after Esperanto, wrong")
            << "Esperanto"
            << "Button7" << kFour << 1
            << QStringList{area4, QStringLiteral("It is probably not true.")};
    }
}

// Follows one path for each row: locale, language, task, band, check. The locale has to be in
// place before the program starts, so that start and measurement both run under it.
void TaskTests::checkJudgesMeasuredArea()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, task);
    QFETCH(QPolygon, band);
    QFETCH(int, presses);
    QFETCH(QStringList, boxes);

    QLocale::setDefault(QLocale(locale));
    // Confirms that the locale really brings the decimal sign the row is meant to try; otherwise
    // the cases with a point would test nothing new.
    QCOMPARE(QLocale().decimalPoint(),
             locale == QLatin1String("de_DE") ? QStringLiteral(",") : QStringLiteral("."));

    Program p;
    p.start();
    // "German" matches none of the names and gives null, so no button is clicked and the program
    // keeps the language it starts with. The rows for svenska and Esperanto expect the English
    // verdict.
    QRadioButton* radio = language == QLatin1String("English")     ? p.f().RadioButton2
                          : language == QLatin1String("svenska")   ? p.f().RadioButton5
                          : language == QLatin1String("Esperanto") ? p.f().RadioButton6
                                                                   : nullptr;
    if (radio)
        p.clickWith(radio);
    if (!task.isEmpty())
        p.clickWith(button(p, task));
    // Clears away whatever the preparation may have reported, so that only the boxes of the checks
    // are compared.
    p.messages.take();
    pressPins(p, band);

    // Measuring uses up the recorded pins, so a second press finds no area, and its box follows
    // the two of the first.
    for (int i = 0; i < presses; ++i)
        p.clickWith(p.f().Button29);
    QCOMPARE(p.messages.take(), boxes);
    QVERIFY(p.f().recordedPins().empty());
    QVERIFY(p.messages.errors().isEmpty());
}

// A pupil's way through the window, one step a line:
//   "click NAME"  a mouse click on the control of that name
//   "pins CR ..." presses on the pins of column C and row R (0 to 4)
//   "open"        "eigene Aufgaben", then "öffnen" of a saved own task
//   "open ID"     the same for an own task saved on the board of that id
//   "board ID"    the board of that id chosen in the menu
//   "kpins I ..." presses on the pins of the board on screen, by their index
// Only the boxes of the last step are compared.
void TaskTests::pupilPathsMeasureWhatIsOnTheBoard_data()
{
    // The steps are small text commands, carried out one after the other by the test function
    // below.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("boxes");

    const QString area15 = QString::fromUtf8("1,5 Einheit/en von 16 möglichen.");
    const QString area4 = QString::fromUtf8("4 Einheit/en von 16 möglichen.");
    const QString right = QStringLiteral("Stimmt, super!");
    // Each pair of digits is a column and a row: the band runs from 00 through 20, 22 and 02 back
    // to 00, a square of 4 units.
    const QString square4 = QStringLiteral("pins 00 20 22 02 00");
    // The pins of this band are those of kOneAndAHalf, so it is worth 1.5 units, the right answer
    // to task 3.
    const QString triangle15 = QStringLiteral("pins 00 10 21 01 00");

    // The square of 4 units is never measured. Starting the task has to drop its pins, or they
    // would be counted together with the new band.
    QTest::newRow("task 3 after an unmeasured band")
        << QStringList{square4, "click Button9", triangle15, "click Button29"}
        << QStringList{area15, right};
    // Undo ends the task as well, so "stimmt es?" then only measures.
    QTest::newRow("undo a wrong line, then draw again")
        << QStringList{"click Button9", "pins 00 10 33", "click Button16", triangle15,
                       "click Button29"}
        << QStringList{area15};
    QTest::newRow("undo twice brings the band back with its pins")
        << QStringList{"click Button9", triangle15, "click Button16", "click Button16",
                       "click Button29"}
        << QStringList{area15};
    // Deleting removes the pins of the square as well as its lines, so only the 1.5 units drawn
    // afterwards are measured.
    QTest::newRow("Löschen, then a new band")
        << QStringList{"click Button9", square4, "click Button3", triangle15, "click Button25"}
        << QStringList{area15};
    // Löschen ends the task, so there is no verdict after it.
    QTest::newRow("Löschen, then löschen rückgängig")
        << QStringList{"click Button9", square4, "click Button3", "click Button12",
                       "click Button29"}
        << QStringList{area4};
    QTest::newRow("löschen rückgängig, then a second band: both count")
        << QStringList{"pins 00 10 11 01 00", "click Button3", "click Button12",
                       "pins 22 32 33 23 22", "click Button25"}
        << QStringList{area15};
    QTest::newRow("two squares without measuring")
        << QStringList{"pins 00 10 11 01 00", "click Button1", "pins 22 32 33 23 22",
                       "click Button25"}
        << QStringList{area15};
    // Changing the language runs the task again on a fresh board. The unfinished line is gone, the
    // task still judges, and the verdict comes in English.
    QTest::newRow("language switch during a task")
        << QStringList{"click Button9", "pins 00 40 44", "click RadioButton2", triangle15,
                       "click Button29"}
        << QStringList{area15, QStringLiteral("Ok!")};
    // Opening the picture drops the square drawn before, while the rule of task 3 stays in force
    // and finds the 1.5 units right.
    QTest::newRow("opening an own task")
        << QStringList{"click Button9", square4, "open", triangle15, "click Button29"}
        << QStringList{area15, right};
    // Going to the free mode and back leaves no trace of the square, so the new band is measured
    // alone.
    QTest::newRow("mode switch there and back")
        << QStringList{square4, "click RadioButton4", "click RadioButton3", triangle15,
                       "click Button25"}
        << QStringList{area15};
    // The single pin is ended as a band of its own by the colour button. One pin encloses nothing
    // and must not change the area of the figure that follows.
    QTest::newRow("a stray press before the figure")
        << QStringList{"click Button9", "pins 44", "click Button1", triangle15, "click Button29"}
        << QStringList{area15, right};
    QTest::newRow("a stray press after the figure")
        << QStringList{"click Button9", triangle15, "click Button8", "pins 44", "click Button29"}
        << QStringList{area15, right};
    // The snapshot taken at the stray press's release holds the figure alone.
    QTest::newRow("a stray press, then undo twice")
        << QStringList{triangle15,       "click Button2",  "pins 44",
                       "click Button16", "click Button16", "click Button25"}
        << QStringList{area15};
    // The highlight only shows the figure for a while; the pins have to be there still when the
    // check measures them.
    QTest::newRow("highlight held and released")
        << QStringList{"click Button9", triangle15, "click Button14", "click Button29"}
        << QStringList{area15, right};

    // Every board is judged on what is measured there and then; the tasks
    // are the 5 x 5 board's, so there is no verdict on another.
    const QString noArea =
        QString::fromUtf8("Keine aktive Fläche (mehr) vorhanden! There is no area!");
    // Nothing has been drawn on the board just chosen, so the check must find no area there,
    // whatever the shape of the board.
    for (const char* id : {"3x3", "isometric", "circle"})
        QTest::newRow(qPrintable(QStringLiteral("%1 chosen at once").arg(id)))
            << QStringList{QStringLiteral("board ") + id, "click Button29"} << QStringList{noArea};
    QTest::newRow("task 3 solved, then an own task of the circle opened")
        << QStringList{"click Button9", triangle15, "click Button29", "open circle",
                       "click Button29"}
        << QStringList{noArea};
    // The first three pins of the circle board enclose one of its 12 units. Task 3 was active
    // before, yet only the measurement appears.
    QTest::newRow("task 3 solved, an own task of the circle, a figure there")
        << QStringList{"click Button9", triangle15,      "click Button29",
                       "open circle",   "kpins 0 1 2 0", "click Button29"}
        << QStringList{QString::fromUtf8("1 Einheit/en von 12 möglichen. = 1/12")};
}

// Reads each step by its first word and acts on the real controls. An unknown word or control name
// fails the test at once, so a slip in the table cannot pass as a step that did nothing.
void TaskTests::pupilPathsMeasureWhatIsOnTheBoard()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, boxes);

    QTemporaryDir folder;
    const QString ownTask = folder.filePath(QStringLiteral("meineAufgaben/eigene.bmp"));
    // Saving a file does not create its folder, so the one for own tasks has to be made first.
    QVERIFY(QDir().mkpath(QFileInfo(ownTask).path()));
    BitmapFile::save(photograph(), ownTask);

    // Only the "board" step needs the menu, so the other rows run in the bare window.
    const bool menu = steps.filter(QRegularExpression("^board ")).size() > 0;
    Program p(menu ? Program::Window::WithMenu : Program::Window::Bare);
    p.start();
    p.form2->ProgramFolder = folder.path() + QLatin1Char('/');
    for (const QString& step : steps) {
        // Emptying the list at the start of a step, and not at its end, leaves the boxes of the
        // last step for the comparison after the loop.
        p.messages.take();
        const QStringList words = step.split(QLatin1Char(' '));
        if (words[0] == QLatin1String("click")) {
            auto* control = p.f().findChild<QWidget*>(words[1]);
            QVERIFY2(control, qPrintable(step));
            p.clickWith(control);
        } else if (words[0] == QLatin1String("pins")) {
            for (const QString& at : words.mid(1))
                p.pressBoard(pin(at[0].digitValue(), at[1].digitValue()).x(),
                             pin(at[0].digitValue(), at[1].digitValue()).y());
        } else if (words[0] == QLatin1String("kpins")) {
            for (const QString& index : words.mid(1)) {
                // The index counts the pins of the board that is on screen now, so the same number
                // means another place once the board has changed.
                const QPoint at = p.f().boardKind().pins()[size_t(index.toInt())];
                p.pressBoard(at.x(), at.y());
            }
        } else if (words[0] == QLatin1String("board")) {
            // The name of the menu action is put together from the id: "board 3x3" chooses
            // actionBoard3x3.
            p.choose(qPrintable(QStringLiteral("actionBoard") + words[1]));
        } else if (words[0] == QLatin1String("open")) {
            const BoardKind* kind =
                words.size() > 1 ? BoardKind::fromId(words[1]) : &BoardKind::standard();
            const QImage picture = words.size() > 1
                                       ? Pictures::boardFor(*kind).convertToFormat(Canvas::kFormat)
                                       : photograph();
            // The picture is encoded in memory first, because the mark that names its board is
            // written into these bytes before they go to disk. From that mark the program can tell
            // which board to show.
            QByteArray file = BitmapFile::encodeBmp24(picture);
            BoardKind::markBitmapFile(file, *kind);
            BitmapFile::saveFile(file, ownTask);
            p.clickWith(p.f().Button18);
            p.dialogs.openNames.push_back(ownTask);
            p.clickWith(p.form2->Button2);
            // Compares addresses, not contents: the window has to refer to the very same board
            // object that the lookup gave.
            QCOMPARE(&p.f().boardKind(), kind);
            // Cuts the board to the size of the picture, as images of different sizes are never
            // equal.
            QCOMPARE(p.board().copy(picture.rect()), picture);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
        // Checked after every step, so a failure names the step that caused the error and not just
        // the end of the path.
        QVERIFY2(p.messages.errors().isEmpty(), qPrintable(step));
    }
    QCOMPARE(p.messages.take(), boxes);
}

// The hint is compared line by line with its blanks, including those at the ends of lines and the
// line that holds one blank.
void TaskTests::hintInEachLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("hint");
    QTest::newRow("German")
        << false
        << utf8({"Löse die Aufgaben indem du eine einzelne Fläche entsprechender "
                 "Größe zeichnest.",
                 "Zeichne nur im Uhrzeigersinn oder nur gegen den Uhrzeigersinn,",
                 "niemals gemischt! ",
                 "Zusamengesetzte Flächen sind allerdings nicht  überprüfbar. ",
                 "Drücke dann auf  [stimmt es?] um deine Lösung zu überprüfen! ", " ",
                 "PS. Deine Lehrkraft kann dir Aufgaben mit richtiger Feldzahl "
                 "vorgeben! ",
                 " Viel Erfolg"});
    QTest::newRow("English") << true
                             << utf8({"Do the tasks by drawing one single area",
                                      "of the appropriate size. ",
                                      "Linked areas cannot be checked.",
                                      "Then click  [check it?] to check your task! ", " ",
                                      " Good luck"});
}

// Task 2 is started and deleted first, so the hint has to replace a text already in the box, and
// the button for undoing the deletion is on show.
void TaskTests::hintInEachLanguage()
{
    QFETCH(bool, english);
    QFETCH(QStringList, hint);

    Program p;
    p.start();
    if (english)
        p.clickWith(p.f().RadioButton2);
    p.clickWith(p.f().Button7);
    p.clickWith(p.f().Button3);
    const QImage board = p.board();

    p.clickWith(p.f().Button26);
    // The second press has to write the hint in place of the first one, not below it.
    p.clickWith(p.f().Button26);
    QCOMPARE(boxLines(p.f().RichEdit1), hint);
    // Nothing else changes: board, task and buttons stay.
    QVERIFY(p.board() == board);
    // The code is 0 because the deletion ended the task before the hint was asked for.
    QCOMPARE(p.state().TaskCode, 0);
    QVERIFY(!p.f().Button12->isHidden());
}

// Asking for the hint in the middle of a band ends that band but keeps its pins recorded.
void TaskTests::hintEndsBandInProgress()
{
    Program p;
    p.start();
    pressPins(p, {pin(0, 0), pin(1, 0)});
    QCOMPARE(p.state().ClickCount, 2);
    p.clickWith(p.f().Button26);
    QCOMPARE(p.state().ClickCount, 0);
    QCOMPARE(p.f().Image1->cursor().shape(), Qt::ArrowCursor);
    // The next press begins a new band: its pin is recorded twice, no line joins it.
    p.pressBoard(pin(4, 4).x(), pin(4, 4).y());
    // Three entries come from the first band, whose first pin counts twice, and two from the
    // single press that opens the second. The new band therefore begins at index 3.
    QCOMPARE(p.f().recordedPins().size(), std::size_t(5));
    QCOMPARE(p.f().recordedPins()[3], pin(4, 4));
    QCOMPARE(p.boardPixel(440, 400), photograph().pixel(440, 400) & 0xffffff);
}

// In a running task, a change of language starts the task again: the figure is redrawn on a fresh
// board, the text is written in the new language, and what the pupil had drawn is gone.
void TaskTests::languageSwitchRerunsTask()
{
    Program p;
    p.start();
    p.clickWith(p.f().Button7);
    const QImage taskBoard = p.board();
    pressPins(p, {pin(0, 0), pin(4, 0)});
    // Proves that there is a line to lose; without it the equal pictures below would say nothing.
    QVERIFY(p.board() != taskBoard);
    const int phase = p.state().UndoPhase;

    p.clickWith(p.f().RadioButton2);
    QVERIFY(p.board() == taskBoard);
    QCOMPARE(p.state().TaskCode, 2);
    QCOMPARE(boxLines(p.f().RichEdit1),
             utf8({"This area ist only 3/9 of the whole area!", "Draw the whole area!", " ",
                   "Draw the solutions in your paper-protocol!"}));
    // Not each control in the table is a PushButton. Where button() finds none, the wider search
    // for any QAbstractButton supplies the caption, so the whole table can be checked in one loop.
    for (const ExpectedCaption& row : kExpectedCaptions)
        QCOMPARE(button(p, QString::fromLatin1(row.control))
                     ? button(p, QString::fromLatin1(row.control))->text()
                     : p.f().findChild<QAbstractButton*>(QString::fromLatin1(row.control))->text(),
                 QString::fromUtf8(row.english));
    // The choice is also written to the user's store, English as the number 2.
    QCOMPARE(UserStore().readInteger(QStringLiteral("lng")), 2);
    QCOMPARE(p.state().UndoPhase, phase); // a re-run takes no snapshot
    QVERIFY(p.messages.boxes.isEmpty());
}

// The game is the exception to the re-run: its text already holds both languages, and the pupil's
// lines have to survive the switch.
void TaskTests::languageSwitchLeavesGameAlone()
{
    Program p;
    p.start();
    p.clickWith(p.f().Button17);
    pressPins(p, {pin(0, 0), pin(4, 0)});
    const QImage drawn = p.board();
    const QStringList text = boxLines(p.f().RichEdit1);

    p.clickWith(p.f().RadioButton2);
    QVERIFY(p.board() == drawn);
    QCOMPARE(boxLines(p.f().RichEdit1), text);
    QCOMPARE(p.state().TaskCode, 6);
}

// Going back to German replaces an English hint still in the box. The eight lines and the closing
// one show that the whole German hint was written.
void TaskTests::germanRadioRerunsEnglishHint()
{
    Program p;
    p.start();
    p.clickWith(p.f().RadioButton2);
    p.clickWith(p.f().Button26);
    QCOMPARE(firstDisplayLine(p.f().RichEdit1),
             QStringLiteral("Do the tasks by drawing one single area"));

    p.clickWith(p.f().RadioButton1);
    QCOMPARE(boxLines(p.f().RichEdit1).size(), 8);
    QCOMPARE(boxLines(p.f().RichEdit1).last(), QStringLiteral(" Viel Erfolg"));
    QCOMPARE(p.f().Button26->text(), QStringLiteral("Hinweis"));
}

// The English radio decides by the first line as it is displayed, not by the first paragraph.
// Where the box breaks the line therefore decides whether the German hint is replaced.
void TaskTests::englishRadioTestsWhatTheBoxShows()
{
    Program p;
    p.start();
    p.clickWith(p.f().Button26);
    const QStringList german = boxLines(p.f().RichEdit1);
    // In the window font the box breaks the German hint's first sentence
    // only after "Größe": its first line is longer than the 47 characters
    // the English radio compares with, so the German hint stays.
    QCOMPARE(
        firstDisplayLine(p.f().RichEdit1),
        QString::fromUtf8("Löse die Aufgaben indem du eine einzelne Fläche entsprechender Größe"));

    p.clickWith(p.f().RadioButton2);
    QCOMPARE(boxLines(p.f().RichEdit1), german);
    QCOMPARE(p.f().Button26->text(), QStringLiteral("hint"));

    // A box that shows exactly those 47 characters on its first line gets the
    // English hint: here the line wraps right after "Fläche", or ends there.
    const QString start = QString::fromUtf8("Löse die Aufgaben indem du eine einzelne Fläche");
    // The long word of 70 letters cannot share a line with the start, so the box breaks before it.
    // The second text simply ends there. Both show the same first line although their paragraphs
    // differ.
    for (const QString& text :
         {start + QStringLiteral(" ") + QString(70, QLatin1Char('x')), start}) {
        // The German radio comes first, so that the English one is a real change in each round.
        // The text is set afterwards, so that this click cannot overwrite it.
        p.clickWith(p.f().RadioButton1);
        p.f().RichEdit1->setPlainText(text);
        // Makes sure that the line breaks where the case needs it, since that depends on the font
        // and the width of the box.
        QCOMPARE(firstDisplayLine(p.f().RichEdit1), start);
        p.clickWith(p.f().RadioButton2);
        QCOMPARE(boxLines(p.f().RichEdit1),
                 utf8({"Do the tasks by drawing one single area", "of the appropriate size. ",
                       "Linked areas cannot be checked.",
                       "Then click  [check it?] to check your task! ", " ", " Good luck"}));
    }
}

// Takes the box's own text cursor as the measure, so the test holds for whatever width and font
// the box happens to have.
void TaskTests::firstDisplayLineIsTheBoxsFirstLine()
{
    Program p;
    p.start();
    QTextEdit* box = p.f().RichEdit1;
    // An empty box has an empty first line and must not cause a failure.
    QCOMPARE(firstDisplayLine(box), QString());

    // A paragraph far wider than the box: its first display line ends where
    // the box's cursor says the first visual line ends.
    const QString words = QStringLiteral("Zeichne nur im Uhrzeigersinn oder nur gegen den "
                                         "Uhrzeigersinn, niemals gemischt und immer weiter so");
    box->setPlainText(words + QStringLiteral("\nzweite Zeile"));
    // The new cursor stands at the start of the document. Moving to the end of the line while
    // keeping the anchor selects exactly the first visual line.
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    const QString shown = cursor.selectedText();
    // The line has to be broken somewhere, or the comparison below would only cover the simple
    // case.
    QVERIFY(shown.size() < words.size());
    // The blank at which the line was broken does not belong to the result, so it is taken off the
    // cursor's selection too.
    QCOMPARE(firstDisplayLine(box), shown.trimmed());
    // The next character in the text is a blank, so the break fell between two words and no letter
    // was lost.
    QVERIFY(words.startsWith(firstDisplayLine(box) + QLatin1Char(' ')));
    // Blanks of a line that does not wrap are its own and stay.
    box->setPlainText(QStringLiteral("niemals gemischt! \nzweite Zeile"));
    QCOMPARE(firstDisplayLine(box), QStringLiteral("niemals gemischt! "));

    // A short paragraph ends at its own line break, and nothing of the second one may be added.
    box->setPlainText(QStringLiteral("kurz\nzweite Zeile"));
    QCOMPARE(firstDisplayLine(box), QStringLiteral("kurz"));
}

// The moc output is included after the class, because the class with Q_OBJECT exists only in this
// source file.
PINNWERK_TEST_MAIN(TaskTests)
#include "test_tasks.moc"
