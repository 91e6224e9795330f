// SPDX-License-Identifier: GPL-3.0-or-later
// The other boards through the real window: chosen in the menu, kept for the
// next start, one step of the history, measured in their own unit with the
// share shown as a picture, tasks back on the 5 x 5 board, and own tasks
// opening on the board they were drawn on.
#include "support/program.h"

#include "model/board/board_kind.h"
#include "model/board/pictures.h"
#include "model/board/pin_grid.h"
#include "model/image/bitmap_file.h"
#include "model/sheet/protocol_sheet.h"
#include "model/texts/user_store.h"

#include <QAction>
#include <QMenuBar>
#include <QTemporaryDir>

namespace {
// Presses the pins one by one, a band from the first to the last.
void pressPins(Program& p, const std::vector<QPoint>& pins)
{
    for (const QPoint& at : pins)
        p.pressBoard(at.x(), at.y());
}

// A recording of the messages with their pictures.
struct Shown {
    QString text;
    QImage picture;
};
class PictureMessages final : public Messages {
public:
    void message(const QString& text) override { shown.push_back({text, QImage()}); }
    void messageWithPicture(const QString& text, const QImage& picture) override
    {
        shown.push_back({text, picture});
    }
    void error(const QString& text) override
    {
        shown.push_back({QStringLiteral("error: ") + text, {}});
    }
    QList<Shown> shown;
};
} // namespace

class BoardsTests : public QObject {
    Q_OBJECT
private slots:
    void init() { TestStore::reset(); }

    void choosingABoardPutsItUp_data();
    void choosingABoardPutsItUp();
    void theChoiceIsThereAtTheNextStart();
    void measuringOnOtherBoards_data();
    void measuringOnOtherBoards();
    void tasksAndTheGameGoBackToTheStandardBoard();
    void ownTaskOpensOnItsBoard();
    void theSheetShowsTheChosenBoard();
    void theBoardComesBackWithItsMoment_data();
    void theBoardComesBackWithItsMoment();
    void aPressBetweenThePinsIsNoneOfTheBand_data();
    void aPressBetweenThePinsIsNoneOfTheBand();
};

void BoardsTests::choosingABoardPutsItUp_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("pinsCount");
    QTest::newRow("3 x 3") << "3x3" << 9;
    QTest::newRow("11 x 11") << "11x11" << 121;
    QTest::newRow("isometric") << "isometric" << 61;
    QTest::newRow("circle") << "circle" << 13;
}

void BoardsTests::choosingABoardPutsItUp()
{
    QFETCH(QString, id);
    QFETCH(int, pinsCount);
    Program p(Program::Window::WithMenu);
    p.start();
    pressPins(p, {PinGrid::pin(0, 0), PinGrid::pin(1, 1)});
    const QImage before = p.board().copy();
    const int steps = p.f().history().count();

    p.choose(qPrintable(QStringLiteral("actionBoard") + id));
    const BoardKind& kind = *BoardKind::fromId(id);
    QCOMPARE(&p.f().boardKind(), &kind);
    QCOMPARE(int(kind.pins().size()), pinsCount);
    QCOMPARE(p.board(), Pictures::boardFor(kind).convertToFormat(p.board().format()));
    QVERIFY(p.menu().findChild<QAction*>(QStringLiteral("actionBoard") + id)->isChecked());
    QCOMPARE(UserStore().readInteger(QStringLiteral("brd")), kind.number());

    // A press near a pin of this board snaps to it and is drawn from there on.
    const QPoint a = kind.pins()[1];
    const QPoint b = kind.pins()[kind.pins().size() - 2];
    pressPins(p, {a + QPoint(3, -2), b + QPoint(-2, 3)});
    QCOMPARE(p.f().recordedPins(), (std::vector<QPoint>{a, a, b}));
    QCOMPARE(p.boardPixel((a.x() + b.x()) / 2, (a.y() + b.y()) / 2), 0x0000ffu);

    // Choosing the board was one step, the two presses one each.
    QCOMPARE(p.f().history().count(), steps + 3);
    p.choose("actionUndo");
    p.choose("actionUndo");
    p.choose("actionUndo");
    QCOMPARE(p.board(), before);
}

void BoardsTests::theChoiceIsThereAtTheNextStart()
{
    {
        Program p(Program::Window::WithMenu);
        p.start();
        p.choose("actionBoardcircle");
    }
    Program again;
    again.start();
    QCOMPARE(&again.f().boardKind(), &BoardKind::circle());
    QCOMPARE(again.board(),
             Pictures::boardFor(BoardKind::circle()).convertToFormat(again.board().format()));
    // The window's first undo snapshot is of that board, too.
    QCOMPARE(again.state().UndoImageA.pixels.copy(0, 0, 601, 601), again.board());
}

void BoardsTests::measuringOnOtherBoards_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QList<int>>("pins"); // indices into the kind's pins
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("filledPercent"); // of the share picture's bar or circle
    // On 4 x 4 pins (9 squares) a third: a 3 x 1 strip.
    QTest::newRow("a third on 4 x 4")
        << "4x4" << QList<int>{0, 3, 7, 4, 0}
        << QString::fromUtf8("3 Einheit/en von 9 möglichen. = 1/3") << 33;
    // On the circle a sixth: from the centre round two twelfths.
    QTest::newRow("a sixth of the circle")
        << "circle" << QList<int>{0, 1, 2, 3, 0}
        << QString::fromUtf8("2 Einheit/en von 12 möglichen. = 1/6") << 17;
}

void BoardsTests::measuringOnOtherBoards()
{
    QFETCH(QString, id);
    QFETCH(QList<int>, pins);
    QFETCH(QString, message);
    QFETCH(int, filledPercent);
    PictureMessages messages;
    Program p(Program::Window::WithMenu);
    p.services.messages = &messages;
    p.start();
    p.choose(qPrintable(QStringLiteral("actionBoard") + id));
    const BoardKind& kind = p.f().boardKind();
    for (int index : pins)
        p.pressBoard(kind.pins()[size_t(index)].x(), kind.pins()[size_t(index)].y());
    messages.shown.clear();
    p.clickWith(p.f().Button25);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.front().text, message);
    // The picture: about that share of it is in the share's colour.
    const QImage picture = messages.shown.front().picture;
    QVERIFY(!picture.isNull());
    int filled = 0;
    int whole = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.alpha() < 255)
                continue;
            if (std::abs(c.red() - 230) < 12 && std::abs(c.green() - 120) < 12 && c.blue() < 50)
                ++filled;
            else if (c.red() > 240 && c.green() > 240)
                ++whole;
        }
    const int percent = 100 * filled / std::max(1, filled + whole);
    QVERIFY2(std::abs(percent - filledPercent) <= 4, qPrintable(QString::number(percent)));
}

void BoardsTests::tasksAndTheGameGoBackToTheStandardBoard()
{
    Program p(Program::Window::WithMenu);
    p.start();
    p.choose("actionBoardisometric");
    p.clickWith(p.f().Button9); // task 3
    QVERIFY(p.f().boardKind().isStandard());
    QCOMPARE(p.state().TaskCode, 3);
    QVERIFY(p.menu().findChild<QAction*>(QStringLiteral("actionBoard5x5"))->isChecked());
    p.choose("actionBoard7x7");
    p.clickWith(p.f().Button17); // the game
    QVERIFY(p.f().boardKind().isStandard());
    QCOMPARE(p.state().TaskCode, 6);
}

void BoardsTests::ownTaskOpensOnItsBoard()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("dreiecke.bmp"));
    Program p;
    p.start();
    p.form2->ProgramFolder = dir.path() + QLatin1Char('/');
    p.f().chooseBoard(BoardKind::isometric());
    const BoardKind& kind = BoardKind::isometric();
    pressPins(p, {kind.pins()[0], kind.pins()[10]});
    const QImage drawn = p.f().boardPicture();
    p.clickWith(p.f().Button18);
    p.dialogs.saveNames.push_back(file);
    p.clickWith(p.form2->Button1);

    // Back on the 5 x 5 board, the task opens on the triangles it was drawn on.
    p.f().chooseBoard(BoardKind::standard());
    p.clickWith(p.f().Button18);
    p.dialogs.openNames.push_back(file);
    p.clickWith(p.form2->Button2);
    QCOMPARE(&p.f().boardKind(), &kind);
    QCOMPARE(p.board(), drawn);
    pressPins(p, {kind.pins()[20] + QPoint(2, 2)});
    QCOMPARE(p.f().recordedPins(), (std::vector<QPoint>{kind.pins()[20], kind.pins()[20]}));

    // A file from before (no board in its header) opens on the 5 x 5 board.
    const QString plain = dir.filePath(QStringLiteral("alt.bmp"));
    BitmapFile::save(drawn, plain);
    p.clickWith(p.f().Button18);
    p.dialogs.openNames.push_back(plain);
    p.clickWith(p.form2->Button2);
    QVERIFY(p.f().boardKind().isStandard());
}

void BoardsTests::theSheetShowsTheChosenBoard()
{
    // The darkness of a point of cell 2's board, given as a share of it.
    const auto darkAt = [](double fx, double fy) {
        constexpr double kPixelsPerMm = 12;
        const QImage page = ProtocolSheet::picture(kPixelsPerMm);
        const QRectF cell = ProtocolSheet::layout().picture(2);
        const QPointF at =
            (cell.topLeft() + QPointF(cell.width() * fx, cell.height() * fy)) * kPixelsPerMm;
        return qGray(page.pixel(at.toPoint())) < 80;
    };
    Program p(Program::Window::WithMenu);
    p.start();
    // The 5 x 5 board has a pin in its top-left corner and in its middle.
    QVERIFY(darkAt(0.105, 0.105));
    QVERIFY(darkAt(0.505, 0.505));
    p.choose("actionBoardcircle");
    // The circle board has its centre pin, and none in the corner.
    QVERIFY(!darkAt(0.105, 0.105));
    QVERIFY(darkAt(0.505, 0.505));
    p.choose("actionBoard5x5");
    QVERIFY(darkAt(0.105, 0.105));
}

void BoardsTests::theBoardComesBackWithItsMoment_data()
{
    // A figure drawn on one board, another board chosen, then what brings
    // a moment back: the board shown is then the one the moment was on,
    // with its pins, its menu tick, its stored choice and its rules for
    // measuring what is recorded.
    QTest::addColumn<QString>("drawnOn");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("then"); // menu entries, or buttons by name
    QTest::addColumn<QString>("shownOn");
    QTest::addColumn<QString>("measured"); // what "wie groß?" says then
    const QString square = QString::fromUtf8("1 Einheit/en von 16 möglichen.");
    const QString sixth = QString::fromUtf8("2 Einheit/en von 12 möglichen. = 1/6");
    const QString none = QStringLiteral("Keine aktive Fläche (mehr) vorhanden! There is no area!");
    QTest::newRow("undo, 5x5 back") << "5x5"
                                    << "circle" << QStringList{"actionUndo"} << "5x5" << square;
    QTest::newRow("undo, circle back") << "circle"
                                       << "5x5" << QStringList{"actionUndo"} << "circle" << sixth;
    QTest::newRow("redo, circle again")
        << "5x5"
        << "circle" << QStringList{"actionUndo", "actionRedo"} << "circle" << none;
    QTest::newRow("1 X rückgängig") << "5x5"
                                    << "circle" << QStringList{"Button16"} << "5x5" << square;
    QTest::newRow("löschen rückgängig")
        << "5x5"
        << "circle" << QStringList{"Button3", "Button12"} << "5x5" << square;
    QTest::newRow("löschen rückgängig, circle back")
        << "circle"
        << "3x3" << QStringList{"Button3", "Button12"} << "circle" << sixth;
}

void BoardsTests::theBoardComesBackWithItsMoment()
{
    QFETCH(QString, drawnOn);
    QFETCH(QString, chosen);
    QFETCH(QStringList, then);
    QFETCH(QString, shownOn);
    QFETCH(QString, measured);
    PictureMessages messages;
    Program p(Program::Window::WithMenu);
    p.services.messages = &messages;
    p.start();
    if (drawnOn != QLatin1String("5x5"))
        p.choose(qPrintable(QStringLiteral("actionBoard") + drawnOn));
    // A unit square on the 5 x 5 board, a sixth of the circle.
    const BoardKind& first = p.f().boardKind();
    const std::vector<int> figure =
        first.isStandard() ? std::vector<int>{0, 1, 6, 5, 0} : std::vector<int>{0, 1, 2, 3, 0};
    // "1 X rückgängig" goes back to the snapshot before the last press: the
    // last pin is pressed twice, so that both show the whole figure.
    for (int index : figure)
        p.pressBoard(first.pins()[size_t(index)].x(), first.pins()[size_t(index)].y());
    const QImage drawn = p.board().copy();
    p.pressBoard(first.pins()[0].x(), first.pins()[0].y());
    QCOMPARE(p.board(), drawn);
    p.choose(qPrintable(QStringLiteral("actionBoard") + chosen));
    QCOMPARE(p.f().boardKind().id(), chosen);

    for (const QString& step : then) {
        if (step.startsWith(QLatin1String("action")))
            p.choose(qPrintable(step));
        else
            p.clickWith(p.f().findChild<QWidget*>(step));
    }
    const BoardKind& kind = *BoardKind::fromId(shownOn);
    QCOMPARE(p.f().boardKind().id(), shownOn);
    QVERIFY(p.menu().action(qPrintable(QStringLiteral("actionBoard") + shownOn))->isChecked());
    QCOMPARE(UserStore().readInteger(QStringLiteral("brd")), kind.number());
    if (shownOn == drawnOn)
        QCOMPARE(p.board(), drawn);
    else
        QCOMPARE(p.board(), Pictures::boardFor(kind).convertToFormat(p.board().format()));
    messages.shown.clear();
    p.clickWith(p.f().Button25);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.front().text, measured);

    // Presses on that board's pins draw on it.
    const QPoint a = kind.pins()[1];
    const QPoint b = kind.pins()[2];
    p.pressBoard(a.x(), a.y());
    p.pressBoard(b.x(), b.y());
    QCOMPARE(p.f().recordedPins(), (std::vector<QPoint>{a, a, b}));
}

PINNWERK_TEST_MAIN(BoardsTests)
void BoardsTests::aPressBetweenThePinsIsNoneOfTheBand_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("4 x 4") << "4x4";
    QTest::newRow("isometric") << "isometric";
    QTest::newRow("circle") << "circle";
}

void BoardsTests::aPressBetweenThePinsIsNoneOfTheBand()
{
    // A band on the 5 x 5 board leaves the pen at its last pin; on the board
    // chosen next, a press between the pins and then two on pins draw one
    // band from the first of those pins, joined to nothing before.
    QFETCH(QString, id);
    Program p(Program::Window::WithMenu);
    p.start();
    pressPins(p, {PinGrid::pin(3, 1), PinGrid::pin(4, 1)});
    p.choose(qPrintable(QStringLiteral("actionBoard") + id));
    const BoardKind& kind = p.f().boardKind();
    // The first point of the board, row by row, that is near no pin.
    QPoint between(-1, -1);
    for (int y = 60; y < 560 && between.x() < 0; y += 7)
        for (int x = 60; x < 560 && between.x() < 0; x += 7)
            if (!kind.snap(QPoint(x, y)))
                between = QPoint(x, y);
    QVERIFY(between.x() >= 0);
    p.pressBoard(between.x(), between.y());
    pressPins(p, {kind.pins()[0], kind.pins()[1]});
    const auto bands = p.f().canvas().document().bands();
    QCOMPARE(bands.size(), size_t(1));
    QCOMPARE(bands.front().vertices, (std::vector<QPoint>{kind.pins()[0], kind.pins()[1]}));
    QCOMPARE(p.f().recordedPins(),
             (std::vector<QPoint>{kind.pins()[0], kind.pins()[0], kind.pins()[1]}));
}

#include "test_boards.moc"
