// SPDX-License-Identifier: GPL-3.0-or-later
// Snapping presses to pins, drawing bands, the two modes and the pen.
#include "support/program.h"

#include "model/board/pictures.h"
#include "model/board/pin_grid.h"

namespace {
constexpr QRgb kRed = 0xff0000;
constexpr QRgb kBlue = 0x0000ff;

// Whether a straight band from a to b covers (x, y) in the given colour.
bool isColour(Program& p, int x, int y, QRgb colour)
{
    return p.boardPixel(x, y) == colour;
}
} // namespace

class BoardTests : public QObject {
    Q_OBJECT
private slots:
    void init() { TestStore::reset(); }

    void snapping_data();
    void snapping();
    void bandRecordsItsFirstPinTwice();
    void wideBandPixelsAreExactlyThePenColour();
    void rightButtonDrawsLikeTheLeft();
    void freeModeDrawsWithoutRecording();
    void modeSwitchClearsAndSetsBluePen();

    void colourButtonsEndTheBand();
    void colourDialogKeepsItsConfirmedColour();
    void widthChangesTakeEffectAtTheNextPress();
    void typedWidthIsReadAsTyped_data();
    void typedWidthIsReadAsTyped();
};

void BoardTests::snapping_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("pin");
    QTest::newRow("last of the first column") << QPoint(104, 114) << QPoint(53, 43);
    QTest::newRow("first of the second column") << QPoint(105, 114) << QPoint(182, 43);
    QTest::newRow("first of the second row") << QPoint(104, 115) << QPoint(53, 172);
    QTest::newRow("nearer the first pin, snaps to the second")
        << QPoint(110, 110) << QPoint(182, 43);
    QTest::newRow("lower right corner") << QPoint(600, 600) << QPoint(569, 559);
    QTest::newRow("last of the second row") << QPoint(300, 243) << QPoint(311, 172);
    QTest::newRow("first of the third row") << QPoint(300, 244) << QPoint(311, 301);
    QTest::newRow("top edge") << QPoint(1, 0) << QPoint(53, 43);
    QTest::newRow("x boundary 495") << QPoint(495, 494) << QPoint(569, 559);
    QTest::newRow("x 494, y 493") << QPoint(494, 493) << QPoint(440, 430);
}

void BoardTests::snapping()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, pin);
    QCOMPARE(PinGrid::snap(press), std::optional<QPoint>(pin));

    Program program;
    program.start();
    program.pressBoard(press.x(), press.y());
    QCOMPARE(program.f().recordedPins(), (std::vector<QPoint>{pin, pin}));
}

void BoardTests::bandRecordsItsFirstPinTwice()
{
    Program program;
    program.start();
    PinboardPanel& f = program.f();
    program.pressBoard(60, 50);
    // The first press draws nothing and shows the hand.
    QCOMPARE(f.canvas().bitmap(), Pictures::board());
    QCOMPARE(f.Image1->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(f.boardState().ClickCount, 1);
    program.pressBoard(190, 60);
    program.pressBoard(190, 60); // the same pin again: a line of length zero
    const QPoint a(53, 43), b(182, 43);
    QCOMPARE(f.recordedPins(), (std::vector<QPoint>{a, a, b, b}));
    QVERIFY(isColour(program, 120, 43, kBlue));
    const std::vector<QPoint> recorded = f.recordedPins();
    QVERIFY(std::all_of(recorded.begin(), recorded.end(), PinGrid::isPin));
}

void BoardTests::wideBandPixelsAreExactlyThePenColour()
{
    Program program;
    program.start();
    PinboardPanel& f = program.f();
    f.Button2->click(); // red
    program.pressBoard(53, 43);
    program.pressBoard(569, 559);
    QCOMPARE(f.canvas().penWidth(), 7);
    // Across the diagonal the band covers the pixels within 3.5 px of its
    // centre line, and those carry exactly the pen colour.
    for (int t = 80; t <= 540; t += 23) {
        for (int d = -2; d <= 2; ++d)
            QVERIFY2(isColour(program, t + d, t - 10 - d, kRed), qPrintable(QString::number(t)));
        QVERIFY(!isColour(program, t + 3, t - 10 - 3, kRed));
        QVERIFY(!isColour(program, t - 3, t - 10 + 3, kRed));
    }
    // Nothing but pure red and untouched photograph pixels near the band.
    const QImage& photo = Pictures::board();
    for (int y = 200; y < 260; ++y)
        for (int x = 200; x < 260; ++x) {
            const QRgb pixel = program.boardPixel(x, y);
            QVERIFY(pixel == kRed || pixel == (photo.pixel(x, y) & 0xffffff));
        }
}

void BoardTests::rightButtonDrawsLikeTheLeft()
{
    Program left;
    left.start();
    left.pressBoard(53, 43);
    left.pressBoard(440, 430);

    Program right;
    right.start();
    right.pressBoard(53, 43, Qt::RightButton);
    right.pressBoard(440, 430, Qt::RightButton);
    QCOMPARE(right.board(), left.board());
    QCOMPARE(right.f().recordedPins(), left.f().recordedPins());
    // A right release takes the snapshot but is no click on the board.
    QCOMPARE(right.state().UndoPhase, left.state().UndoPhase);
    QVERIFY(right.state().RestoreImage.pixels.isNull());
}

void BoardTests::freeModeDrawsWithoutRecording()
{
    Program program;
    program.start();
    PinboardPanel& f = program.f();
    program.pressBoard(53, 43); // recorded in snapped mode, gone with the board
    QTest::mouseClick(f.RadioButton4, Qt::LeftButton);
    QVERIFY(!f.Button25->isEnabled());
    QVERIFY(!f.Button29->isEnabled());
    QCOMPARE(f.boardState().ClickCount, 0);

    program.pressBoard(100, 100);
    program.pressBoard(300, 100);
    program.pressBoard(300, 250);
    // Three presses, two lines, exactly where pressed, and nothing recorded.
    QVERIFY(isColour(program, 200, 100, kBlue));
    QVERIFY(isColour(program, 300, 175, kBlue));
    QVERIFY(!isColour(program, 200, 175, kBlue));
    QVERIFY(f.recordedPins().empty());
    QCOMPARE(f.boardState().ClickCount, 3);
}

void BoardTests::modeSwitchClearsAndSetsBluePen()
{
    Program program;
    program.start();
    PinboardPanel& f = program.f();
    f.Button1->click(); // green
    program.pressBoard(53, 43);
    program.pressBoard(569, 43);
    const int phase = f.boardState().UndoPhase;
    QTest::mouseClick(f.RadioButton4, Qt::LeftButton);
    QCOMPARE(f.canvas().bitmap(), Pictures::board());
    QCOMPARE(f.canvas().penColor(), QColor(0, 0, 255));
    QTest::mouseClick(f.RadioButton3, Qt::LeftButton);
    QVERIFY(f.Button25->isEnabled() && f.Button29->isEnabled());
    QCOMPARE(f.boardState().UndoPhase, phase); // no snapshot
    QVERIFY(f.recordedPins().empty());         // a fresh board, a fresh recording

    // Selecting the mode already selected changes nothing.
    program.pressBoard(53, 43);
    program.pressBoard(569, 43);
    const QImage drawn = f.canvas().bitmap();
    QTest::mouseClick(f.RadioButton3, Qt::LeftButton);
    QCOMPARE(f.canvas().bitmap(), drawn);
}

void BoardTests::colourButtonsEndTheBand()
{
    Program program;
    program.start();
    PinboardPanel& f = program.f();
    struct Choice {
        PushButton* button;
        QColor colour;
    };
    const Choice choices[] = {{f.Button1, QColor(0, 128, 0)},
                              {f.Button2, QColor(255, 0, 0)},
                              {f.Button4, QColor(0, 0, 255)},
                              {f.Button8, QColor(255, 255, 0)}};
    for (const Choice& choice : choices) {
        program.pressBoard(53, 43);
        choice.button->click();
        QCOMPARE(f.canvas().penColor(), choice.colour);
        QCOMPARE(f.boardState().ClickCount, 0);
        QCOMPARE(f.Image1->cursor().shape(), Qt::ArrowCursor);
    }
    // The next press begins a new band: no line back to the last pin.
    program.pressBoard(569, 559);
    QVERIFY(!isColour(program, 311, 301, 0xffff00));
    QCOMPARE(f.recordedPins().back(), QPoint(569, 559));
    QCOMPARE(f.recordedPins()[f.recordedPins().size() - 2], QPoint(569, 559));
}

void BoardTests::colourDialogKeepsItsConfirmedColour()
{
    Program program;
    program.start();
    PinboardPanel& f = program.f();
    // Cancelled before any choice: the dialog's own black.
    f.Button10->click();
    QCOMPARE(f.canvas().penColor(), QColor(0, 0, 0));
    program.dialogs.colours.push_back(QColor(10, 200, 30));
    f.Button10->click();
    QCOMPARE(f.canvas().penColor(), QColor(10, 200, 30));
    f.Button2->click();
    f.Button10->click(); // cancelled again: the colour last confirmed
    QCOMPARE(f.canvas().penColor(), QColor(10, 200, 30));
    QCOMPARE(program.dialogs.colourDialogOpenedWith,
             (QList<QColor>{QColor(0, 0, 0), QColor(0, 0, 0), QColor(10, 200, 30)}));
}

void BoardTests::widthChangesTakeEffectAtTheNextPress()
{
    Program program;
    program.start();
    PinboardPanel& f = program.f();
    QCOMPARE(f.canvas().penWidth(), 3); // the field's 7 arrives with the first press
    program.pressBoard(53, 301);
    QCOMPARE(f.canvas().penWidth(), 7);

    f.Button19->click();
    QCOMPARE(f.SpinEdit1->value(), 2);
    QCOMPARE(f.canvas().penWidth(), 2);
    program.pressBoard(569, 301); // the band goes on, two pixels wide
    QCOMPARE(f.boardState().ClickCount, 2);
    QVERIFY(isColour(program, 311, 301, kBlue));
    QVERIFY(!isColour(program, 311, 299, kBlue) && !isColour(program, 311, 303, kBlue));

    f.Button15->click();
    QCOMPARE(f.SpinEdit1->value(), 7);
    QCOMPARE(f.canvas().penWidth(), 7);
    // Keys step the field within 1 to 9.
    f.SpinEdit1->setFocus();
    QTest::keyClick(f.SpinEdit1, Qt::Key_Up);
    QTest::keyClick(f.SpinEdit1, Qt::Key_Up);
    QTest::keyClick(f.SpinEdit1, Qt::Key_Up);
    QCOMPARE(f.SpinEdit1->value(), 9);
    QCOMPARE(f.canvas().penWidth(), 9);
}

void BoardTests::typedWidthIsReadAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("width");      // the width the next press draws with
    QTest::addColumn<QString>("after");  // the field once it has lost the focus
    QTest::addColumn<QString>("locale"); // the program's locale; empty: the system's
    QTest::newRow("within the range") << "4" << 4 << "4"
                                      << "";
    QTest::newRow("empty: the minimum") << "" << 1 << "7"
                                        << "";
    QTest::newRow("above the range, until the focus leaves") << "12" << 12 << "9"
                                                             << "";
    QTest::newRow("zero: a one-pixel line") << "0" << 0 << "1"
                                            << "";
    // Under a locale of other digits the field still shows and reads Latin
    // ones, and takes the locale's own as typed.
    QTest::newRow("Arabic locale, Latin digit") << "4" << 4 << "4"
                                                << "ar_EG";
    QTest::newRow("Arabic locale, Arabic-Indic digit") << QStringLiteral("\u0664") << 4 << "4"
                                                       << "ar_EG";
    QTest::newRow("Arabic locale, empty") << "" << 1 << "7"
                                          << "ar_EG";
    QTest::newRow("Turkish locale") << "12" << 12 << "9"
                                    << "tr_TR";
}

// The field's value is its text: what a child types counts at the next
// press, also beyond the range, until the field loses the focus.
void BoardTests::typedWidthIsReadAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(int, width);
    QFETCH(QString, after);
    QFETCH(QString, locale);
    const QLocale systemLocale;
    const auto restore = qScopeGuard([&systemLocale] { QLocale::setDefault(systemLocale); });
    if (!locale.isEmpty())
        QLocale::setDefault(QLocale(locale));
    Program program;
    program.start();
    PinboardPanel& f = program.f();
    QCOMPARE(f.SpinEdit1->text(), QStringLiteral("7"));
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.SpinEdit1->setFocus();
    f.SpinEdit1->selectAll();
    QTest::keyClick(f.SpinEdit1, Qt::Key_Backspace);
    // As a keyboard of the locale's digits types them; keyClicks knows ASCII only.
    for (const QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, f.SpinEdit1, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QCOMPARE(f.SpinEdit1->text(), typed);

    program.pressBoard(53, 301);
    QCOMPARE(f.canvas().penWidth(), width);
    f.Button1->setFocus();
    QCOMPARE(f.SpinEdit1->text(), after);
}

PINNWERK_TEST_MAIN(BoardTests)
#include "test_board.moc"
