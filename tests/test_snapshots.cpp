// SPDX-License-Identifier: GPL-3.0-or-later
// Undo snapshots, undo, delete and undelete.
#include "support/program.h"

#include "model/board/pictures.h"

class SnapshotTests : public QObject {
    Q_OBJECT
private slots:
    void init() { TestStore::reset(); }

    void undoRightAfterStart();
    void undoSwitchesBetweenTheLastTwoBoards();
    void undoAfterDeleteRestoresTheNamedSnapshot();
    void deleteThenUndelete();
    void undeleteWithoutABoardClickResets();
    void boardClickEndsTheUndelete();
    void releasesOutsideTheBoard();
    void keyboardUndoTakesNoSnapshot();
    void rightClickOnUndoOnlyTakesASnapshot();
    void snapshotsCoverTheWholeImage();
    void snapshotsOfTheUntouchedBoardAreTheBuiltInOne();
    void columnBeyondTheBoardStaysWhite();
};

void SnapshotTests::undoRightAfterStart()
{
    Program program;
    program.start();
    PinboardPanel& f = program.f();
    program.clickWith(f.Button16);
    QCOMPARE(program.messages.take(), QStringList{QStringLiteral("?")});
    QCOMPARE(f.canvas().bitmap(), Pictures::board());
    // That release captured the start board; the second undo restores it silently.
    program.clickWith(f.Button16);
    QCOMPARE(program.messages.take(), QStringList());
    QCOMPARE(f.canvas().bitmap(), Pictures::board());
}

void SnapshotTests::undoSwitchesBetweenTheLastTwoBoards()
{
    Program program;
    program.start();
    PinboardPanel& f = program.f();
    program.pressBoard(53, 43);
    program.pressBoard(569, 43);
    const QImage oneLine = f.canvas().bitmap().copy();
    program.pressBoard(569, 559);
    const QImage twoLines = f.canvas().bitmap().copy();
    QVERIFY(oneLine != twoLines);

    const QImage expected[] = {oneLine, twoLines, oneLine, twoLines};
    for (const QImage& board : expected) {
        program.clickWith(f.Button16);
        QCOMPARE(f.canvas().bitmap(), board);
        QCOMPARE(f.boardState().ClickCount, 0);
        QCOMPARE(f.Image1->cursor().shape(), Qt::ArrowCursor);
    }
    QVERIFY(program.messages.boxes.isEmpty());
}

void SnapshotTests::undoAfterDeleteRestoresTheNamedSnapshot()
{
    Program program;
    program.start();
    PinboardPanel& f = program.f();
    program.pressBoard(53, 43);
    program.pressBoard(569, 43);
    program.pressBoard(569, 559); // three releases: A holds two lines' board, B one line
    const QImage snapshotA = f.boardState().UndoImageA.pixels.copy();
    const QImage snapshotB = f.boardState().UndoImageB.pixels.copy();

    f.Button3->click();
    QCOMPARE(f.boardState().UndoPhase, 0);
    f.Button16->click();
    QCOMPARE(f.canvas().bitmap().copy(0, 0, 600, 601), snapshotA.copy(0, 0, 600, 601));

    f.Button3->click();
    program.pressBoard(311, 301); // captures into A; undo then restores B
    f.Button16->click();
    QCOMPARE(f.canvas().bitmap().copy(0, 0, 600, 601), snapshotB.copy(0, 0, 600, 601));
}

void SnapshotTests::deleteThenUndelete()
{
    Program program;
    program.start();
    PinboardPanel& f = program.f();
    f.Button2->click();
    program.pressBoard(53, 43);
    program.pressBoard(569, 559);
    const QImage atClick = f.canvas().bitmap().copy();
    f.RichEdit1->setPlainText(QStringLiteral("eine Aufgabe"));
    f.boardState().TaskCode = 2;

    program.clickWith(f.Button3);
    QCOMPARE(f.canvas().bitmap(), Pictures::board());
    QVERIFY(!f.Button3->isVisible() && f.Button12->isVisible());
    QVERIFY(f.RichEdit1->toPlainText().isEmpty());
    QCOMPARE(f.boardState().TaskCode, 0);
    QCOMPARE(f.canvas().penColor(), QColor(0, 0, 255));
    QVERIFY(f.recordedPins().empty()); // nothing of the bands is on the board

    program.clickWith(f.Button12);
    QCOMPARE(f.canvas().bitmap(), atClick);
    // The recording comes back with the picture.
    QCOMPARE(f.recordedPins(),
             (std::vector<QPoint>{QPoint(53, 43), QPoint(53, 43), QPoint(569, 559)}));
    QVERIFY(f.Button3->isVisible() && !f.Button12->isVisible());
    QVERIFY(f.RichEdit1->toPlainText().isEmpty());
    QCOMPARE(f.canvas().penColor(), QColor(0, 0, 255));
}

void SnapshotTests::undeleteWithoutABoardClickResets()
{
    Program program;
    program.start();
    PinboardPanel& f = program.f();
    // Drawn with right presses only: no click on the board yet.
    program.pressBoard(53, 43, Qt::RightButton);
    program.pressBoard(569, 559, Qt::RightButton);
    f.Button3->click();
    f.canvas().setPenColor(QColor(255, 0, 0));
    f.RichEdit1->setPlainText(QStringLiteral("x"));
    f.Button12->click();
    QCOMPARE(f.canvas().bitmap(), Pictures::board());
    QVERIFY(f.Button12->isVisible() && !f.Button3->isVisible());
    QCOMPARE(f.canvas().penColor(), QColor(255, 0, 0));
    QVERIFY(program.messages.boxes.isEmpty());
}

void SnapshotTests::boardClickEndsTheUndelete()
{
    Program program;
    program.start();
    PinboardPanel& f = program.f();
    f.Button3->click();
    QVERIFY(f.Button12->isVisible());
    program.pressBoard(53, 43);
    QVERIFY(f.Button3->isVisible() && !f.Button12->isVisible());
}

void SnapshotTests::releasesOutsideTheBoard()
{
    Program program;
    program.start();
    PinboardPanel& f = program.f();
    f.Button3->click(); // "Löschen rückgängig" is showing
    const QPoint outside(700, 300);
    const auto pressReleasedOutside = [&](Qt::MouseButton button, QPoint press) {
        QTest::mousePress(f.Image1, button, {}, press);
        QTest::mouseRelease(f.Image1, button, {}, outside);
    };

    // Left: the line and the undo snapshots, but no click on the board.
    pressReleasedOutside(Qt::LeftButton, QPoint(53, 43));
    pressReleasedOutside(Qt::LeftButton, QPoint(569, 43));
    QCOMPARE(program.boardPixel(311, 43), 0x0000ffu);
    QCOMPARE(f.boardState().UndoPhase, 0); // two releases counted from 0
    QVERIFY(!f.boardState().UndoImageB.pixels.isNull());
    QVERIFY(f.boardState().RestoreImage.pixels.isNull());
    QVERIFY(!f.Button3->isVisible() && f.Button12->isVisible());

    // Right: the line, and nothing else.
    pressReleasedOutside(Qt::RightButton, QPoint(569, 559));
    QCOMPARE(program.boardPixel(569, 301), 0x0000ffu);
    QCOMPARE(f.boardState().UndoPhase, 0);
}

void SnapshotTests::keyboardUndoTakesNoSnapshot()
{
    Program program;
    program.start();
    PinboardPanel& f = program.f();
    program.pressBoard(53, 43);
    program.pressBoard(569, 43);
    program.pressBoard(569, 559);
    const int phase = f.boardState().UndoPhase;
    program.pressKey(f.Button16);
    const QImage restored = f.canvas().bitmap().copy();
    QCOMPARE(f.boardState().UndoPhase, phase);
    // A new line whose releases happen outside the board take no snapshot
    // either; a second keyboard undo restores the same board again.
    for (const QPoint press : {QPoint(53, 559), QPoint(569, 43)}) {
        QTest::mousePress(f.Image1, Qt::RightButton, {}, press);
        QTest::mouseRelease(f.Image1, Qt::RightButton, {}, QPoint(700, 300));
    }
    QVERIFY(f.canvas().bitmap() != restored);
    program.pressKey(f.Button16);
    QCOMPARE(f.canvas().bitmap(), restored);
}

void SnapshotTests::rightClickOnUndoOnlyTakesASnapshot()
{
    Program program;
    program.start();
    PinboardPanel& f = program.f();
    program.pressBoard(53, 43);
    program.pressBoard(569, 43);
    const QImage drawn = f.canvas().bitmap().copy();
    const int phase = f.boardState().UndoPhase;
    program.clickWith(f.Button16, Qt::RightButton);
    QCOMPARE(f.canvas().bitmap(), drawn);
    QCOMPARE(f.boardState().UndoPhase, 1 - phase);
    QCOMPARE(f.boardState().ClickCount, 2); // no undo ran
}

void SnapshotTests::snapshotsCoverTheWholeImage()
{
    Program program;
    program.start();
    PinboardPanel& f = program.f();
    const QImage& a = f.boardState().UndoImageA.pixels;
    QCOMPARE(a.size(), QSize(601, 601));
    QCOMPARE(a.copy(0, 0, 600, 601), Pictures::board().copy(0, 0, 600, 601));
    for (int y = 0; y < 601; y += 50)
        QCOMPARE(a.pixel(600, y) & 0xffffff, 0xffffffu); // nothing of the board there

    // Restoring a 601-wide snapshot onto the 600-wide board keeps the board's size.
    program.pressBoard(53, 43);
    f.Button16->click();
    QCOMPARE(f.canvas().bitmap().size(), QSize(600, 601));
}

void SnapshotTests::snapshotsOfTheUntouchedBoardAreTheBuiltInOne()
{
    const QImage builtIn = Pictures::boardSnapshot().copy();
    QCOMPARE(builtIn.size(), QSize(601, 601));
    QCOMPARE(builtIn.copy(0, 0, 600, 601), Pictures::board());
    Program program;
    program.start();
    PinboardPanel& f = program.f();
    // The start's snapshot copies nothing.
    QCOMPARE(f.boardState().UndoImageA.pixels.constBits(), Pictures::boardSnapshot().constBits());

    // Captures of a drawn board into it are the drawn board; the built-in
    // snapshot stays as it was.
    program.pressBoard(53, 43);
    program.pressBoard(569, 43); // phases 2 and 1: B, then A
    const QImage drawn = f.canvas().bitmap().copy();
    QCOMPARE(f.boardState().UndoPhase, 1);
    QVERIFY(f.boardState().UndoImageA.pixels.constBits() != Pictures::boardSnapshot().constBits());
    QCOMPARE(f.boardState().UndoImageA.pixels.size(), QSize(601, 601));
    QCOMPARE(f.boardState().UndoImageA.pixels.copy(0, 0, 600, 601), drawn);
    QCOMPARE(f.boardState().UndoImageA.pixels.pixel(600, 300) & 0xffffff, 0xffffffu);
    QCOMPARE(Pictures::boardSnapshot(), builtIn);

    // After a reset the board is the photograph again, and so is its snapshot.
    f.ResetBoard();
    BoardSnapshot again;
    f.CaptureBoard(again);
    QCOMPARE(again.pixels.constBits(), Pictures::boardSnapshot().constBits());
    // Drawing after that is captured for real.
    program.pressBoard(311, 301);
    f.CaptureBoard(again);
    QVERIFY(again.pixels.constBits() != Pictures::boardSnapshot().constBits());
    QCOMPARE(again.pixels.copy(0, 0, 600, 601), f.canvas().bitmap());
    QCOMPARE(Pictures::boardSnapshot(), builtIn);
}

void SnapshotTests::columnBeyondTheBoardStaysWhite()
{
    Program program;
    program.start();
    PinboardPanel& f = program.f();
    // The snapshot holds the board and nothing else: white right of it.
    const auto check = [&f](const char* after) {
        BoardSnapshot snapshot;
        f.CaptureBoard(snapshot);
        QCOMPARE(snapshot.pixels.size(), QSize(601, 601));
        QVERIFY2(snapshot.pixels.copy(0, 0, 600, 601) == f.canvas().bitmap(), after);
        for (int y = 0; y < 601; ++y)
            QVERIFY2((snapshot.pixels.pixel(600, y) & 0xffffff) == 0xffffffu,
                     qPrintable(QStringLiteral("%1: row %2").arg(QLatin1String(after)).arg(y)));
    };
    // A wide band along the board's right edge.
    f.canvas().setPenColor(Qt::red);
    f.canvas().setPenWidth(9);
    f.canvas().moveTo(QPoint(599, 3));
    f.canvas().lineTo(QPoint(599, 598));
    check("a band along the edge");
    // A picture one column wider than the board restored onto it, its last
    // column coloured: that column is not the board's.
    QImage wide(601, 601, QImage::Format_RGB32);
    wide.fill(qRgb(0, 128, 0));
    for (int y = 0; y < 601; ++y)
        wide.setPixel(600, y, qRgb(200, 0, 0));
    f.RestoreBoard({wide, nullptr});
    check("a wider picture restored");
    f.canvas().moveTo(QPoint(10, 10));
    f.canvas().lineTo(QPoint(590, 590));
    check("drawing after it");
    // The board shown from its document again, by undo.
    program.pressBoard(53, 43);
    program.pressBoard(569, 559);
    f.UndoStep();
    check("an undo");
}

PINNWERK_TEST_MAIN(SnapshotTests)
#include "test_snapshots.moc"
