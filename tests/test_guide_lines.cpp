// SPDX-License-Identifier: GPL-3.0-or-later
// Guide lines ("Hilfslinien", "1/2") and the held grid highlight
// ("Gitterlinien einblenden"), driven through the real widgets.
#include "support/program.h"

#include <QSpinBox>

#include <set>
#include <utility>

namespace {
// Runs the program's real window, presses its buttons and the board, and compares the board with a
// copy taken before. Button23 and Button24 must add thin black lines and leave the pen as it was.
// Button14 works while it is held: the press lays a hatch in the pen colour over the board,
// stopping at closed figures of that colour, and the release takes it away again. Press and
// release are therefore sent separately, so that the state between them can be examined.
const QRgb kBlack = 0x000000; // colours without alpha, as compared
const QRgb kRed = 0xff0000;
const QRgb kBlue = 0x0000ff;

using Pixels = std::set<std::pair<int, int>>;

// The pixels of horizontal, vertical and 45-degree segments.
Pixels segmentPixels(const std::vector<std::pair<QPoint, QPoint>>& segments)
{
    Pixels pixels;
    for (const auto& [from, to] : segments) {
        const QPoint d = to - from;
        // The longer side gives the number of steps, and dividing by it turns d into a step of -1,
        // 0 or 1 on each axis. From (53, 43) to (569, 559) that is 516 steps of (1, 1), so 517
        // pixels with both ends. The ends must differ, or the division is by zero.
        const int steps = std::max(std::abs(d.x()), std::abs(d.y()));
        for (int i = 0; i <= steps; ++i)
            pixels.insert({from.x() + d.x() / steps * i, from.y() + d.y() / steps * i});
    }
    return pixels;
}

// Every pixel of `lines` is black and every other pixel as before.
void verifyOnlyLinesDrawn(const QImage& before, const QImage& after, const Pixels& lines)
{
    // QFAIL marks the running test as failed and returns from this function; the calling test goes
    // on with its next line.
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const QRgb want = lines.count({x, y}) ? kBlack : before.pixel(x, y) & 0xffffff;
            if ((after.pixel(x, y) & 0xffffff) != want)
                QFAIL(qPrintable(QString("pixel (%1, %2)").arg(x).arg(y)));
        }
}

// Within `area` (minus `hole`), the hatch lines are blue and the picture
// shows unchanged between them.
bool hatched(const QImage& before, const QImage& held, QRect area, QRect hole = {})
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            // The default hole is an empty rectangle that contains no point, so the whole area is
            // then checked.
            if (hole.contains(x, y))
                continue;
            // The lines are counted from the board's top left corner and not from that of the
            // area: rows 3, 11, 19 and columns 4, 12, 20 and so on.
            const bool line = y % 8 == 3 || x % 8 == 4;
            if ((held.pixel(x, y) & 0xffffff) != (line ? kBlue : before.pixel(x, y) & 0xffffff))
                return false;
        }
    return true;
}

// The corners of the unit square from the pin (182, 172) to (311, 301).
const QPoint kSquare[] = {{182, 172}, {311, 172}, {311, 301}, {182, 301}, {182, 172}};
// Covers columns 186 to 307 and rows 176 to 297, which starts and ends four pixels inside the
// lines between the pins.
const QRect kSquareInside(186, 176, 122, 122);  // clear of the band
// Reaches four pixels beyond the pins, to columns 178 and 315. Where the inside stays clear, the
// ring between the two rectangles is not checked.
const QRect kSquareOutline(178, 168, 138, 138); // the band included

enum Setup { ClosedSquare, OpenSquare, RedSquare, GuideLinesOnly };

void pressButton14(Program& p, Qt::MouseButton button, QPoint at)
{
    QTest::mousePress(p.f().Button14, button, Qt::NoModifier, at);
}

void releaseButton14(Program& p, Qt::MouseButton button, QPoint at)
{
    QTest::mouseRelease(p.f().Button14, button, Qt::NoModifier, at);
}
} // namespace

class GuideLinesTests : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and each of its data rows, so they start from
    // a reset store.
    void init() { TestStore::reset(); }
    void guideLinesAreThinAndBlackAndKeepThePen();
    void heldHighlightHatchesOutsideClosedFigures_data();
    void heldHighlightHatchesOutsideClosedFigures();
    void undeleteAfterHighlightGivesTheClearedBoard();
    void undoWhileHighlightHeldStays_data();
    void undoWhileHighlightHeldStays();
    void releaseWithoutSnapshotShowsQuestionMark();
};

void GuideLinesTests::guideLinesAreThinAndBlackAndKeepThePen()
{
    Program p;
    p.start();
    p.clickWith(p.f().Button2); // red
    p.f().SpinEdit1->setValue(7);
    // Something else has left the pen at another width: the spin box rules.
    p.f().canvas().setPenWidth(2);

    // Button24 is locked until Button23 has been used; a click on it before that must leave the
    // board alone.
    QVERIFY(!p.f().Button24->isEnabled());
    QImage before = p.board().copy();
    p.clickWith(p.f().Button24);
    QCOMPARE(p.board(), before);

    p.clickWith(p.f().Button23);
    std::vector<std::pair<QPoint, QPoint>> grid;
    for (int x : {53, 182, 311, 440, 569})
        grid.push_back({{x, 43}, {x, 559}});
    for (int y : {43, 172, 301, 430, 559})
        grid.push_back({{53, y}, {569, y}});
    verifyOnlyLinesDrawn(before, p.board(), segmentPixels(grid));
    // Though the lines are thin and black, the pen afterwards has the red of Button2 and the width
    // 7 of the spin box, not the 2 set on the canvas.
    QCOMPARE(p.f().canvas().penColor().rgb() & 0xffffff, kRed);
    QCOMPARE(p.f().canvas().penWidth(), 7);
    QVERIFY(p.f().Button24->isEnabled());

    // Taken anew, so that the grid now counts as part of the old picture and the diagonals are
    // what is looked for.
    before = p.board().copy();
    p.clickWith(p.f().Button24);
    // Seven parallel diagonals run from the pins on the top and left edges down to the right and
    // bottom edges. The corners (569, 43) and (53, 559) have none.
    verifyOnlyLinesDrawn(before, p.board(),
                         segmentPixels({{{53, 43}, {569, 559}},
                                        {{182, 43}, {569, 430}},
                                        {{311, 43}, {569, 301}},
                                        {{440, 43}, {569, 172}},
                                        {{53, 172}, {440, 559}},
                                        {{53, 301}, {311, 559}},
                                        {{53, 430}, {182, 559}}}));
    QCOMPARE(p.f().canvas().penColor().rgb() & 0xffffff, kRed);
    QCOMPARE(p.f().canvas().penWidth(), 7);

    // "1/2" stays available for the rest of the run.
    p.clickWith(p.f().Button3);
    QVERIFY(p.f().Button24->isEnabled());
    QCOMPARE(p.state().ClickCount, 0);
}

void GuideLinesTests::heldHighlightHatchesOutsideClosedFigures_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<bool>("insideClear");
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("at");

    QTest::newRow("closed square in the pen colour")
        << int(ClosedSquare) << true << int(Qt::LeftButton) << QPoint(90, 15);
    QTest::newRow("closed square, right button, corner of the button")
        << int(ClosedSquare) << true << int(Qt::RightButton) << QPoint(179, 29);
    QTest::newRow("one side missing")
        << int(OpenSquare) << false << int(Qt::LeftButton) << QPoint(0, 0);
    QTest::newRow("square in another colour")
        << int(RedSquare) << false << int(Qt::LeftButton) << QPoint(90, 15);
    QTest::newRow("black guide lines")
        << int(GuideLinesOnly) << false << int(Qt::LeftButton) << QPoint(90, 15);
}

void GuideLinesTests::heldHighlightHatchesOutsideClosedFigures()
{
    QFETCH(int, setup);
    QFETCH(bool, insideClear);
    QFETCH(int, button);
    QFETCH(QPoint, at);

    Program p;
    p.start();
    switch (Setup(setup)) {
    case ClosedSquare:
        // The fifth point repeats the first and so closes the square.
        for (const QPoint& pin : kSquare)
            p.pressBoard(pin.x(), pin.y());
        break;
    case OpenSquare:
        // Four points give three sides. The left one, from (182, 301) back to (182, 172), stays
        // open, and the hatch can enter there.
        for (int i = 0; i < 4; ++i)
            p.pressBoard(kSquare[i].x(), kSquare[i].y());
        break;
    case RedSquare:
        // This square is closed but red. The hatch goes by the pen colour at the moment of the
        // press, which is blue again, so red does not stop it.
        p.clickWith(p.f().Button2);
        for (const QPoint& pin : kSquare)
            p.pressBoard(pin.x(), pin.y());
        p.clickWith(p.f().Button4); // blue again
        p.pressBoard(440, 430);     // a band begins
        break;
    case GuideLinesOnly:
        p.clickWith(p.f().Button23);
        p.clickWith(p.f().Button24);
        p.pressBoard(440, 430);
        break;
    }
    QCOMPARE(p.f().canvas().penColor().rgb() & 0xffffff, kBlue);
    // ClickCount has to be above zero here, or its being zero after the release would prove
    // nothing.
    QVERIFY(p.state().ClickCount > 0);
    const QImage before = p.board().copy();
    const QRect board = before.rect();

    pressButton14(p, Qt::MouseButton(button), at);
    const QImage held = p.board().copy();
    QVERIFY(hatched(before, held, board, kSquareOutline));
    // Without a closed figure in the pen colour the hatch covers the inside too. The blue bands
    // pass that check, because between the hatch lines the old colour is expected.
    if (insideClear)
        QVERIFY(held.copy(kSquareInside) == before.copy(kSquareInside));
    else
        QVERIFY(hatched(before, held, board));
    // While the hatch is shown, RestoreImage holds the board without it, which is the picture the
    // release has to bring back.
    QCOMPARE(p.state().RestoreImage.pixels.copy(board), before);

    releaseButton14(p, Qt::MouseButton(button), at);
    QCOMPARE(p.board(), before);
    QCOMPARE(p.state().ClickCount, 0);
    QCOMPARE(p.f().Image1->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(p.messages.take().isEmpty());
}

void GuideLinesTests::undeleteAfterHighlightGivesTheClearedBoard()
{
    Program p;
    p.start();
    for (const QPoint& pin : kSquare)
        p.pressBoard(pin.x(), pin.y());
    p.clickWith(p.f().Button3); // "Löschen"
    const QImage cleared = p.board().copy();
    QVERIFY(p.f().Button12->isVisible());

    // The press stores the cleared board in RestoreImage, so Button12 gives back that board and
    // not the square deleted before.
    p.clickWith(p.f().Button14);
    p.clickWith(p.f().Button12); // "Löschen rückgängig"
    QCOMPARE(p.board(), cleared);
    QVERIFY(p.f().Button3->isVisible());
}

void GuideLinesTests::undoWhileHighlightHeldStays_data()
{
    QTest::addColumn<QString>("keys"); // z undo, y redo
    // Undos minus redos, the number of steps the board is behind at the end: "zzy" gives 2 - 1 =
    // 1.
    QTest::addColumn<int>("undone");
    QTest::newRow("no key") << "" << 0;
    QTest::newRow("one undo") << "z" << 1;
    QTest::newRow("two undos") << "zz" << 2;
    QTest::newRow("undo and redo") << "zy" << 0;
    QTest::newRow("two undos, one redo") << "zzy" << 1;
}

void GuideLinesTests::undoWhileHighlightHeldStays()
{
    QFETCH(QString, keys);
    QFETCH(int, undone);
    Program p;
    p.start();
    for (const QPoint& pin : kSquare)
        p.pressBoard(pin.x(), pin.y());
    const int steps = p.f().history().count();
    const auto key = [&p](QChar which) {
        QTest::keyClick(&p.f(), which == 'z' ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
    };
    // The board and its recorded pins at each step back.
    std::vector<std::pair<QImage, std::vector<QPoint>>> back;
    // back[0] is the full square, back[1] and back[2] are the boards one and two undos earlier. An
    // undo follows the last copy as well, which makes three, hence the three redos after the loop.
    for (int i = 0; i <= 2; ++i) {
        back.push_back({p.board().copy(), p.f().recordedPins()});
        key('z');
    }
    key('y');
    key('y');
    key('y');
    QCOMPARE(p.board(), back[0].first);

    pressButton14(p, Qt::LeftButton, QPoint(90, 15));
    // The keys arrive while the button is down. A release that simply put its snapshot back would
    // overwrite what they did.
    for (const QChar k : keys)
        key(k);
    releaseButton14(p, Qt::LeftButton, QPoint(90, 15));

    // What the keys did stays: the board, its pins, and every step to redo.
    QCOMPARE(p.board(), back[size_t(undone)].first);
    QCOMPARE(p.f().recordedPins(), back[size_t(undone)].second);
    QCOMPARE(p.f().history().count(), steps);
    // The undone steps must still be there to redo: the count is unchanged and the index stands
    // back by the net number of undos.
    QCOMPARE(p.f().history().index(), steps - undone);
    QCOMPARE(p.state().ClickCount, 0);
    for (int i = 0; i < undone; ++i)
        key('y');
    QCOMPARE(p.board(), back[0].first);
    QVERIFY(p.messages.take().isEmpty());
}

void GuideLinesTests::releaseWithoutSnapshotShowsQuestionMark()
{
    Program p;
    p.start();
    // A right press draws no click, so nothing has filled the restore
    // snapshot yet.
    p.pressBoard(182, 172, Qt::RightButton);
    QVERIFY(p.state().RestoreImage.pixels.isNull());
    const QImage before = p.board().copy();

    // Called directly, because no press came first. Without a snapshot the handler shows "?" and
    // leaves the board and ClickCount alone, whereas a release after a press sets ClickCount to 0.
    p.f().Button14MouseUp();
    QCOMPARE(p.messages.take(), QStringList{"?"});
    QCOMPARE(p.board(), before);
    QCOMPARE(p.state().ClickCount, 1);
}

PINNWERK_TEST_MAIN(GuideLinesTests)
#include "test_guide_lines.moc"
