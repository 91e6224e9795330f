// SPDX-License-Identifier: GPL-3.0-or-later
// Working with bands through the real window: stretching by dragging with
// the mouse and a finger, picking a band to move a corner, fill, measure or
// remove it, drawing from the keyboard, and the many-step history.
#include "support/program.h"

#include "model/board/pictures.h"
#include "model/board/pin_grid.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QPointingDevice>

namespace {
// Takes zero-based column and row and gives board pixels, so the cases below can be written in
// pins. pin(2, 1) is the point (311, 172).
QPoint pin(int column, int row)
{
    return PinGrid::pin(column, row);
}

// A press, a drag in a few steps, and the release, with the mouse.
void dragWithMouse(Program& p, QPoint from, QPoint to)
{
    // Positions are in the board widget's own coordinates. The four steps divide the way evenly,
    // and the last one lands on the target itself: from (100, 100) to (400, 250) the second move
    // is at (250, 175) and the fourth at (400, 250).
    QWidget* board = p.f().Image1;
    QTest::mousePress(board, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 4; ++i) {
        // A move is caused by no button but reports the left one as held; these are two separate
        // arguments of the event, and a drag needs the second.
        QMouseEvent move(QEvent::MouseMove, QPointF(from + (to - from) * i / 4),
                         board->mapToGlobal(QPointF(from + (to - from) * i / 4)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(board, &move);
    }
    QTest::mouseRelease(board, Qt::LeftButton, {}, to);
}

// The same with one finger on a touch screen: Qt makes the mouse of it.
QPointingDevice* touchScreen()
{
    // Made at the first call and kept, so that press, moves and release of every finger drag come
    // from the same device.
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

void dragWithFinger(Program& p, QPoint from, QPoint to)
{
    QWidget* board = p.f().Image1;
    // Each statement builds a temporary sequence that sends its event when it is destroyed at the
    // semicolon. Press, moves and release therefore arrive as separate events, tied together by
    // the touch point number 0.
    QTest::touchEvent(board, touchScreen()).press(0, from, board);
    for (int i = 1; i <= 4; ++i)
        QTest::touchEvent(board, touchScreen()).move(0, from + (to - from) * i / 4, board);
    QTest::touchEvent(board, touchScreen()).release(0, to, board);
}

// Lets one table of cases run with either device; the expected result must not depend on which one
// was used.
void drag(Program& p, QPoint from, QPoint to, bool finger)
{
    if (finger)
        dragWithFinger(p, from, to);
    else
        dragWithMouse(p, from, to);
}

// What the board holds after the pins are pressed one by one.
struct Pressed {
    // Serves as the reference for a drag or a key sequence: the picture and the recorded pins that
    // plain presses leave behind.
    QImage board;
    std::vector<QPoint> recorded;
};
Pressed pressedOneByOne(const QList<QPoint>& presses, bool freeMode = false)
{
    // A program of its own, gone when the function returns. The picture is therefore handed out as
    // a deep copy, independent of that program's board.
    Program p;
    p.start();
    // The mode has to be chosen before the presses, because switching it clears the board and the
    // recording.
    if (freeMode)
        p.clickWith(p.f().RadioButton4);
    for (const QPoint& at : presses)
        p.pressBoard(at.x(), at.y());
    return {p.board().copy(), p.f().recordedPins()};
}

void checkRenders(Program& p)
{
    // Draws the document afresh and compares it with the picture on the board, so an edit that
    // changes one without the other fails here. A failing QCOMPARE leaves only this helper: the
    // calling test is marked as failed but runs on.
    QCOMPARE(p.f().canvas().document().render(), p.board());
}

void editBands(Program& p)
{
    // A click toggles the box, so this must be called while it is still unchecked. The check after
    // it stops a test from going on silently in drawing mode.
    p.clickWith(p.f().EditBandsBox);
    QVERIFY(p.f().EditBandsBox->isChecked());
}
} // namespace

class BandTests : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before every test function and again before every data row, so each starts
    // from a freshly reset store.
    void init() { TestStore::reset(); }

    void stretching_data();
    void stretching();
    void stretchShowsTheBandBeforeRelease();
    void movingACorner_data();
    void movingACorner();
    void removeFillAndMeasureThePickedBand();
    void taskFiguresCannotBePicked();
    void keyboardDrawsLikeTheMouse();
    void keyboardCarriesACorner();
    void undoAndRedoWalkTheWholeHistory();
    void historyBringsBackWhatIsMeasured();
};

// Each row names a drag and the single presses that must give the same picture and recording. The
// whole set is entered twice, once for the mouse and once for the finger.
void BandTests::stretching_data()
{
    QTest::addColumn<bool>("finger");
    QTest::addColumn<bool>("freeMode");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QList<QPoint>>("asPresses");
    for (const bool finger : {false, true}) {
        const char* by = finger ? "finger" : "mouse";
        // The release at (331, 157) is beside the pin (311, 172) but still within its catch area,
        // so the drag must end on the pin and not on the released pixel.
        QTest::addRow("%s: onto another pin", by)
            << finger << false << pin(0, 0) << pin(2, 1) + QPoint(20, -15)
            << QList<QPoint>{pin(0, 0), pin(2, 1)};
        // The release at (212, 202) is 30 pixels away both ways yet still snaps to the pressed pin
        // (182, 172). The drag then counts as one press and must not add a line of length zero.
        QTest::addRow("%s: back onto the pressed pin is one press", by)
            << finger << false << pin(1, 1) << pin(1, 1) + QPoint(30, 30)
            << QList<QPoint>{pin(1, 1)};
        QTest::addRow("%s: off the board is one press", by)
            << finger << false << pin(4, 4) << QPoint(700, 300) << QList<QPoint>{pin(4, 4)};
        // In free mode nothing snaps: the expected presses are the very pixels where the drag
        // starts and ends.
        QTest::addRow("%s: freely to the released pixel", by)
            << finger << true << QPoint(100, 100) << QPoint(400, 250)
            << QList<QPoint>{QPoint(100, 100), QPoint(400, 250)};
    }
}

void BandTests::stretching()
{
    QFETCH(bool, finger);
    QFETCH(bool, freeMode);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<QPoint>, asPresses);
    // The reference program has finished before the one under test is created, so the two never
    // run side by side.
    const Pressed expected = pressedOneByOne(asPresses, freeMode);

    Program p;
    p.start();
    if (freeMode)
        p.clickWith(p.f().RadioButton4);
    drag(p, from, to, finger);
    QCOMPARE(p.board(), expected.board);
    QCOMPARE(p.f().recordedPins(), expected.recorded);
    checkRenders(p);
    // The band goes on from where the drag left it, as after two presses.
    QCOMPARE(p.state().ClickCount, int(asPresses.size()));
}

void BandTests::stretchShowsTheBandBeforeRelease()
{
    Program p;
    p.start();
    QWidget* board = p.f().Image1;
    const QImage untouched = p.board().copy();
    QTest::mousePress(board, Qt::LeftButton, {}, pin(0, 0));
    // The button stays down after this single move, which leaves the drag unfinished while the two
    // pictures are compared.
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 300), board->mapToGlobal(QPointF(300, 300)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(board, &move);
    // On the screen the band reaches the pointer; in the board it does not yet.
    const QImage shown = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Halfway between (53, 43) and (300, 300), rounded to (177, 172): a point on the stretched
    // line and away from both of its ends.
    const QPoint midway = (pin(0, 0) + QPoint(300, 300)) / 2;
    // The mask drops the alpha byte, which a pixel of Format_RGB32 carries as 0xff, leaving the
    // plain blue of the pen.
    QCOMPARE(shown.pixel(midway) & 0xffffff, 0x0000ffu);
    QCOMPARE(p.board().pixel(midway), untouched.pixel(midway));
    QTest::mouseRelease(board, Qt::LeftButton, {}, QPoint(300, 300));
}

void BandTests::movingACorner_data()
{
    QTest::addColumn<bool>("finger");
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<QPoint>("drop");
    QTest::addColumn<QList<QPoint>>("asPresses");
    // The band pressed is the square pin(0,0) pin(2,0) pin(2,2) pin(0,2) pin(0,0).
    for (const bool finger : {false, true}) {
        const char* by = finger ? "finger" : "mouse";
        // Grabbed at (317, 296), a few pixels off the corner (311, 301), and dropped a little
        // beside pin(3, 3): neither end has to be hit exactly.
        QTest::addRow("%s: a middle corner", by)
            << finger << pin(2, 2) + QPoint(6, -5) << pin(3, 3) + QPoint(10, 10)
            << QList<QPoint>{pin(0, 0), pin(2, 0), pin(3, 3), pin(0, 2), pin(0, 0)};
        // First and last pin are the same point here. Both must move together, or the closed
        // square would fall open into a line with two loose ends.
        QTest::addRow("%s: the corner where the band begins and ends", by)
            << finger << pin(0, 0) << pin(1, 1)
            << QList<QPoint>{pin(1, 1), pin(2, 0), pin(2, 2), pin(0, 2), pin(1, 1)};
        // A drop outside the board cancels the move, so the expected presses are those of the
        // unchanged square.
        QTest::addRow("%s: let go off the board, nothing moves", by)
            << finger << pin(2, 0) << QPoint(-40, 700)
            << QList<QPoint>{pin(0, 0), pin(2, 0), pin(2, 2), pin(0, 2), pin(0, 0)};
    }
}

void BandTests::movingACorner()
{
    QFETCH(bool, finger);
    QFETCH(QPoint, grab);
    QFETCH(QPoint, drop);
    QFETCH(QList<QPoint>, asPresses);
    const Pressed expected = pressedOneByOne(asPresses);

    Program p;
    p.start();
    for (const QPoint& at : {pin(0, 0), pin(2, 0), pin(2, 2), pin(0, 2), pin(0, 0)})
        p.pressBoard(at.x(), at.y());
    editBands(p);
    drag(p, grab, drop, finger);
    QCOMPARE(p.board(), expected.board);
    // The band stays picked after the drag, also when the drop was off the board; 0 would mean
    // that none is.
    QVERIFY(p.f().selectedBand() != 0);
    checkRenders(p);
    // What "wie groß?" measures moved with the corner.
    QCOMPARE(p.f().recordedPins(), expected.recorded);
}

void BandTests::removeFillAndMeasureThePickedBand()
{
    Program p;
    p.start();
    for (const QPoint& at : {pin(0, 1), pin(1, 0), pin(2, 1), pin(0, 1)})
        p.pressBoard(at.x(), at.y());
    p.clickWith(p.f().Button2); // red, a band of its own
    for (const QPoint& at : {pin(3, 3), pin(4, 4)})
        p.pressBoard(at.x(), at.y());
    const QImage twoBands = p.board().copy();
    editBands(p);
    QVERIFY(!p.f().MeasureBandButton->isEnabled());

    // A press on a line picks its band.
    p.pressBoard(pin(1, 0).x() - 30, pin(1, 0).y() + 30);
    QVERIFY(p.f().MeasureBandButton->isEnabled());
    // Empties the list of messages, so the comparison after the click sees what measuring reports
    // and nothing older.
    p.messages.take();
    p.clickWith(p.f().MeasureBandButton);
    // The triangle has a base of 2 and a height of 1, hence area 1 of the board's 4 x 4 = 16
    // units. Its sides are 2, √2 and √2, together about 4.83, shown with a decimal comma in
    // German.
    QCOMPARE(p.messages.take(), QStringList{QString::fromUtf8(
                                    "Fläche: 1 von 16 = 1/16\nUmfang: 2 + 2·√2 ≈ 4,8 Einheiten")});
    // Switches to English while the band stays picked: the same measurement must come back with
    // translated words and a decimal point.
    p.clickWith(p.f().RadioButton2);
    p.clickWith(p.f().MeasureBandButton);
    QCOMPARE(p.messages.take(), QStringList{QString::fromUtf8(
                                    "Area: 1 of 16 = 1/16\nPerimeter: 2 + 2·√2 ≈ 4.8 units")});

    // Filled: tinted inside, the lines on top, undone in one step.
    p.clickWith(p.f().FillBandButton);
    // (182, 132) is 40 pixels above the base and inside the triangle, clear of all three lines, so
    // a changed pixel there can come only from the fill.
    const QPoint inside = pin(1, 1) + QPoint(0, -40);
    QVERIFY(p.board().pixel(inside) != twoBands.pixel(inside));
    QCOMPARE(p.boardPixel(pin(1, 0).x(), pin(1, 0).y()), 0x0000ffu);
    checkRenders(p);
    // A single Ctrl+Z has to restore the picture of the two unfilled bands pixel for pixel.
    QTest::keyClick(&p.f(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(p.board(), twoBands);

    // The open red band: its length; it cannot be filled; removed, the wood shows.
    p.pressBoard(pin(4, 4).x() - 20, pin(4, 4).y() - 20);
    p.clickWith(p.f().MeasureBandButton);
    QCOMPARE(p.messages.take(),
             QStringList{QString::fromUtf8("Length: √2 ≈ 1.4 units – the band is not closed.")});
    p.clickWith(p.f().FillBandButton);
    QCOMPARE(p.messages.take(), QStringList{QStringLiteral("Only a closed band can be filled.")});
    p.clickWith(p.f().RemoveBandButton);
    // (509, 499) lies on the diagonal that the red band covered; after removal it must equal the
    // untouched photograph again.
    QCOMPARE(p.board().pixel(pin(4, 4) + QPoint(-60, -60)),
             Pictures::board().pixel(pin(4, 4) + QPoint(-60, -60)));
    // With the picked band gone nothing is selected, so the button that acts on a selection goes
    // off.
    QVERIFY(!p.f().RemoveBandButton->isEnabled());
    checkRenders(p);
}

void BandTests::taskFiguresCannotBePicked()
{
    Program p;
    p.start();
    p.clickWith(p.f().Button6);  // task 1 draws its figure
    p.clickWith(p.f().Button23); // and the guide lines
    const QImage before = p.board().copy();
    editBands(p);
    // One drag starts on a pin and the next between two pins at (311, 103). Neither may pick
    // something, move a figure or, with editing on, draw a new band.
    dragWithMouse(p, pin(0, 0), pin(1, 1));
    dragWithMouse(p, pin(2, 0) + QPoint(0, 60), pin(3, 3));
    QCOMPARE(p.f().selectedBand(), 0);
    QCOMPARE(p.board(), before);
}

void BandTests::keyboardDrawsLikeTheMouse()
{
    const Pressed expected = pressedOneByOne({pin(0, 0), pin(1, 0), pin(1, 2)});
    Program p;
    p.start();
    BoardImage* board = p.f().Image1;
    p.f().activateWindow();
    // Keyboard focus exists only in an active window; without this wait focusWidget() could be
    // null and the Tab loop would end at once.
    QVERIFY(QTest::qWaitForWindowActive(&p.f()));
    // Tab reaches the board.
    for (int i = 0; i < 80 && !board->hasFocus() && QApplication::focusWidget(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(board->hasFocus());
    QCOMPARE(board->accessibleDescription(), QStringLiteral("Nagel: Spalte 1, Reihe 1"));
    // Space, Return and Enter each press the pin under the cursor, while the arrows only move it.
    // The three presses fall on pin(0, 0), pin(1, 0) and pin(1, 2).
    QTest::keyClick(board, Qt::Key_Space);
    QTest::keyClick(board, Qt::Key_Right);
    QCOMPARE(board->accessibleDescription(), QStringLiteral("Nagel: Spalte 2, Reihe 1"));
    QTest::keyClick(board, Qt::Key_Return);
    QTest::keyClick(board, Qt::Key_Down);
    QTest::keyClick(board, Qt::Key_Down);
    QTest::keyClick(board, Qt::Key_Enter);
    QCOMPARE(board->accessibleDescription(), QStringLiteral("Nagel: Spalte 2, Reihe 3"));
    QCOMPARE(p.board(), expected.board);
    QCOMPARE(p.f().recordedPins(), expected.recorded);
    // The cursor stays on the board; the English reading follows the language.
    QTest::keyClick(board, Qt::Key_Left);
    // The first Left has already reached column 0, so this one must leave the cursor where it is.
    // The spoken text counts from one: cursor (0, 2) reads as column 1, row 3.
    QTest::keyClick(board, Qt::Key_Left);
    QCOMPARE(board->cursorPin(), QPoint(0, 2));
    p.f().RadioButton2->setChecked(true);
    QCOMPARE(board->accessibleDescription(), QStringLiteral("Pin: column 1, row 3"));
}

void BandTests::keyboardCarriesACorner()
{
    const Pressed expected = pressedOneByOne({pin(0, 0), pin(3, 0), pin(3, 3)});
    Program p;
    p.start();
    for (const QPoint& at : {pin(0, 0), pin(2, 0), pin(3, 3)})
        p.pressBoard(at.x(), at.y());
    editBands(p);
    BoardImage* board = p.f().Image1;
    board->setFocus(Qt::TabFocusReason);
    // Takes column and row, not pixels, and puts the cursor on the band's middle corner.
    board->setCursorPin(QPoint(2, 0));
    QTest::keyClick(board, Qt::Key_Space); // picks the corner up
    QTest::keyClick(board, Qt::Key_Right);
    QVERIFY(p.board() != expected.board);  // not put down yet
    QTest::keyClick(board, Qt::Key_Space); // puts it down
    QCOMPARE(p.board(), expected.board);
    QCOMPARE(p.f().recordedPins(), expected.recorded);
}

void BandTests::undoAndRedoWalkTheWholeHistory()
{
    Program p;
    p.start();
    // Holds the starting picture and one more after each step: pictures[i] is the board after i
    // steps, the index both loops below rely on.
    QList<QImage> pictures{p.board().copy()};
    const auto step = [&](const std::function<void()>& action) {
        action();
        pictures << p.board().copy();
    };
    step([&] { p.pressBoard(pin(0, 0).x(), pin(0, 0).y()); });
    step([&] { p.pressBoard(pin(2, 0).x(), pin(2, 0).y()); });
    step([&] { dragWithMouse(p, pin(2, 0), pin(2, 2)); });
    step([&] { p.clickWith(p.f().Button23); }); // guide lines
    // This button adds a step to the history instead of walking back in it, so it gets a picture
    // like every other action.
    step([&] { p.clickWith(p.f().Button16); }); // the window's own undo
    step([&] { p.clickWith(p.f().Button9); });  // task 3
    step([&] { p.pressBoard(pin(4, 4).x(), pin(4, 4).y()); });
    step([&] { p.pressBoard(pin(3, 4).x(), pin(3, 4).y()); });
    step([&] { p.clickWith(p.f().Button3); }); // clearing
    // Holding the highlight shows it and takes it back: no step.
    QTest::mousePress(p.f().Button14, Qt::LeftButton);
    QTest::mouseRelease(p.f().Button14, Qt::LeftButton);
    // Nine steps for ten pictures. The count matters beside the pictures, since the first press of
    // a band draws nothing and two neighbouring pictures can be equal.
    QCOMPARE(p.f().history().count(), int(pictures.size()) - 1);

    // Starts at the last picture but one, because the board already shows the last. Nine undos end
    // at picture 0, where nothing may be left to undo.
    for (int i = int(pictures.size()) - 2; i >= 0; --i) {
        QTest::keyClick(&p.f(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY2(p.board() == pictures[i], qPrintable(QStringLiteral("undo to picture %1").arg(i)));
    }
    QVERIFY(!p.f().history().canUndo());
    for (int i = 1; i < int(pictures.size()); ++i) {
        // Odd steps redo with Ctrl+Y and even ones with Ctrl+Shift+Z, so both shortcuts are tried
        // on the same history.
        QTest::keyClick(&p.f(), i % 2 ? Qt::Key_Y : Qt::Key_Z,
                        i % 2 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY2(p.board() == pictures[i], qPrintable(QStringLiteral("redo to picture %1").arg(i)));
        checkRenders(p);
    }
}

void BandTests::historyBringsBackWhatIsMeasured()
{
    Program p;
    p.start();
    for (const QPoint& at : {pin(0, 0), pin(2, 0), pin(2, 2), pin(0, 2), pin(0, 0)})
        p.pressBoard(at.x(), at.y());
    p.pressBoard(pin(4, 4).x(), pin(4, 4).y());              // a wrong press ...
    QTest::keyClick(&p.f(), Qt::Key_Z, Qt::ControlModifier); // ... undone
    p.messages.take();
    p.clickWith(p.f().Button25);
    // The square is 2 units wide and 2 high, so 4 of 16. The undo must take back the recorded pin
    // as well as the picture, or the stray press would still count in the measurement.
    QCOMPARE(p.messages.take(), QStringList{QString::fromUtf8("4 Einheit/en von 16 möglichen.")});
}

PINNWERK_TEST_MAIN(BandTests)
#include "test_bands.moc"
