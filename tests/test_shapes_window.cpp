// SPDX-License-Identifier: GPL-3.0-or-later
// Whole bands through the real window: dragged by the line with the mouse
// and a finger, moved, turned and mirrored from the menu and the keys,
// duplicated, copied and pasted, each one step of the history; the marks on
// the picked band, the mirror line while its entry is chosen, and what
// measuring says of the shape.
#include "support/program.h"

#include "model/board/pin_grid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPointingDevice>
#include <QTextEdit>

#include <cmath>

namespace {
QPoint pin(int column, int row)
{
    return PinGrid::pin(column, row);
}

// Every message with its picture and details.
class DetailMessages final : public Messages {
public:
    struct Shown {
        QString text;
        QImage picture;
        QString details;
    };
    void message(const QString& text) override { shown.push_back({text, {}, {}}); }
    void error(const QString& text) override { shown.push_back({text, {}, {}}); }
    void messageWithPicture(const QString& text, const QImage& picture) override
    {
        shown.push_back({text, picture, {}});
    }
    void messageWithDetails(const QString& text, const QImage& picture,
                            const QString& details) override
    {
        shown.push_back({text, picture, details});
    }
    QList<Shown> shown;
};

void pressPins(Program& p, const QList<QPoint>& pins)
{
    for (const QPoint& at : pins)
        p.pressBoard(at.x(), at.y());
}

// A band round the pins, closed, then "Bänder bearbeiten" and the band
// picked by a press on its first line.
void drawAndPick(Program& p, const QList<QPoint>& corners)
{
    pressPins(p, corners + QList<QPoint>{corners.front()});
    p.clickWith(p.f().EditBandsBox);
    const QPoint onLine = (corners[0] + corners[1]) / 2;
    p.pressBoard(onLine.x(), onLine.y());
    QVERIFY(p.f().selectedBand() != 0);
}

std::vector<QPoint> picked(Program& p)
{
    return p.f().canvas().document().band(p.f().selectedBand())->vertices;
}

std::vector<QPoint> closed(std::vector<QPoint> corners)
{
    corners.push_back(corners.front());
    return corners;
}

QString undoText(Program& p)
{
    return p.menu().action("actionUndo")->text();
}

void dragWithMouse(Program& p, QPoint from, QPoint to)
{
    QWidget* board = p.f().Image1;
    QTest::mousePress(board, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 4; ++i) {
        const QPointF at = from + (to - from) * i / 4;
        QMouseEvent move(QEvent::MouseMove, at, board->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(board, &move);
    }
    QTest::mouseRelease(board, Qt::LeftButton, {}, to);
}

void dragWithFinger(Program& p, QPoint from, QPoint to)
{
    static QPointingDevice* screen = QTest::createTouchDevice();
    QWidget* board = p.f().Image1;
    QTest::touchEvent(board, screen).press(0, from, board);
    for (int i = 1; i <= 4; ++i)
        QTest::touchEvent(board, screen).move(0, from + (to - from) * i / 4, board);
    QTest::touchEvent(board, screen).release(0, to, board);
}

void start(Program& p)
{
    p.start();
    p.f().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.menu()));
}
} // namespace

class ShapesWindowTests : public QObject {
    Q_OBJECT
private slots:
    void init() { TestStore::reset(); }

    void movedWithTheKeysStoppingAtTheEdge();
    void turnedAndMirroredFromTheMenuAndKeys();
    void turnedAroundAPinThatIsChosen();
    void pivotChosenByKeyboardAndFinger();
    void draggedByItsLine_data();
    void draggedByItsLine();
    void duplicatedCopiedAndPasted();
    void marksAndTheMirrorLineOverThePickedBand();
    void measuringNamesTheShape();
    void twoBandsPickedAreCompared();
    void comparedFromTheMenuByKeyboardAndFinger();
    void theTextBoxKeepsItsOwnKeys();
    void bothMeasurementsShowTheSameSharePicture();
};

void ShapesWindowTests::movedWithTheKeysStoppingAtTheEdge()
{
    Program p(Program::Window::WithMenu);
    start(p);
    drawAndPick(p, {pin(1, 1), pin(2, 1), pin(2, 2), pin(1, 2)});
    BoardHistory& history = p.f().history();
    const int before = history.index();
    QTest::keyClick(&p.f(), Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(picked(p), closed({pin(2, 1), pin(3, 1), pin(3, 2), pin(2, 2)}));
    QCOMPARE(history.index(), before + 1);
    QCOMPARE(undoText(p), QString::fromUtf8("&Rückgängig: Band verschieben"));
    QCOMPARE(p.f().canvas().document().render(), p.board());
    QTest::keyClick(&p.f(), Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(picked(p), closed({pin(2, 0), pin(3, 0), pin(3, 1), pin(2, 1)}));
    // At the top edge: said, and nothing changes.
    p.messages.take();
    const QImage atTheEdge = p.board().copy();
    QTest::keyClick(&p.f(), Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(p.messages.take(), QStringList{QString::fromUtf8(
                                    "Das Band würde über den Rand des Bretts hinausgehen.")});
    QCOMPARE(p.board(), atTheEdge);
    QCOMPARE(history.index(), before + 2);
    // Each move is one step back.
    QTest::keyClick(&p.f(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(picked(p), closed({pin(2, 1), pin(3, 1), pin(3, 2), pin(2, 2)}));
    // The pins recorded for "wie groß?" went with the band.
    p.clickWith(p.f().EditBandsBox);
    p.clickWith(p.f().Button25);
    QCOMPARE(p.messages.take(), QStringList{QString::fromUtf8("1 Einheit/en von 16 möglichen.")});
}

void ShapesWindowTests::turnedAndMirroredFromTheMenuAndKeys()
{
    Program p(Program::Window::WithMenu);
    start(p);
    // A right triangle; its centre pin is (2, 1).
    drawAndPick(p, {pin(1, 1), pin(3, 1), pin(1, 2)});
    QVERIFY(p.menu().action("actionTurnAnticlockwise")->isEnabled());
    p.choose("actionTurnAnticlockwise");
    QCOMPARE(picked(p), closed({pin(2, 2), pin(2, 0), pin(3, 2)}));
    QCOMPARE(undoText(p), QString::fromUtf8("&Rückgängig: Band drehen"));
    QTest::keyClick(&p.f(), Qt::Key_R, Qt::ControlModifier); // clockwise: back again
    QCOMPARE(picked(p), closed({pin(1, 1), pin(3, 1), pin(1, 2)}));
    QTest::keyClick(&p.f(), Qt::Key_M, Qt::ControlModifier); // at the upright line
    QCOMPARE(picked(p), closed({pin(3, 1), pin(1, 1), pin(3, 2)}));
    QCOMPARE(undoText(p), QString::fromUtf8("&Rückgängig: Band spiegeln"));
    p.choose("actionMirrorHorizontal");
    QCOMPARE(picked(p), closed({pin(3, 1), pin(1, 1), pin(3, 0)}));
    QCOMPARE(p.f().canvas().document().render(), p.board());
    // Three steps back is where it was drawn.
    for (int i = 0; i < 3; ++i)
        p.choose("actionUndo");
    QCOMPARE(picked(p), closed({pin(2, 2), pin(2, 0), pin(3, 2)}));
    // Nothing picked: the entries are greyed out.
    p.clickWith(p.f().EditBandsBox);
    QVERIFY(!p.menu().action("actionMirrorVertical")->isEnabled());
    QVERIFY(!p.menu().action("actionTurnClockwise")->isEnabled());
}

void ShapesWindowTests::turnedAroundAPinThatIsChosen()
{
    Program p(Program::Window::WithMenu);
    start(p);
    drawAndPick(p, {pin(1, 1), pin(3, 1), pin(1, 2)});
    // Shift and a press near the pin (1, 1): the band turns around it.
    QTest::mousePress(p.f().Image1, Qt::LeftButton, Qt::ShiftModifier, pin(1, 1) + QPoint(9, 6));
    QTest::mouseRelease(p.f().Image1, Qt::LeftButton, Qt::ShiftModifier, pin(1, 1) + QPoint(9, 6));
    QCOMPARE(p.f().canvas().document().bands().size(), size_t(1)); // nothing drawn
    QTest::keyClick(&p.f(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(picked(p), closed({pin(1, 1), pin(1, 3), pin(0, 1)}));
    // Picked afresh, it turns around its centre pin again, here (1, 2).
    p.pressBoard(pin(4, 4).x(), pin(4, 4).y());
    QCOMPARE(p.f().selectedBand(), 0);
    const QPoint onLine = (pin(1, 1) + pin(1, 3)) / 2;
    p.pressBoard(onLine.x(), onLine.y());
    QTest::keyClick(&p.f(), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(picked(p), closed({pin(0, 2), pin(2, 2), pin(0, 3)}));
}

// "Drehpunkt hier" takes the pin under the keyboard's ring at once; chosen
// while the board has no keyboard focus, it waits for the next tap on a
// pin, and Esc lets it go.
void ShapesWindowTests::pivotChosenByKeyboardAndFinger()
{
    Program p(Program::Window::WithMenu);
    start(p);
    drawAndPick(p, {pin(1, 1), pin(3, 1), pin(1, 2)});
    BoardImage* board = p.f().Image1;
    for (int i = 0; i < 80 && !board->hasFocus() && QApplication::focusWidget(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(board->hasFocus());
    QTest::keyClick(board, Qt::Key_Right);
    QTest::keyClick(board, Qt::Key_Down); // the ring on (1, 1)
    QTest::keyClick(board, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(board, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(picked(p), closed({pin(1, 1), pin(1, 3), pin(0, 1)}));
    QCOMPARE(p.f().canvas().document().bands().size(), size_t(1)); // nothing drawn

    // A finger: the entry, then a tap beside the pin (2, 2).
    p.f().SpinEdit1->setFocus();
    const int picks = p.f().selectedBand();
    p.choose("actionPivotHere");
    static QPointingDevice* screen = QTest::createTouchDevice();
    const QPoint near = pin(2, 2) + QPoint(7, -5);
    QTest::touchEvent(board, screen).press(0, near, board);
    QTest::touchEvent(board, screen).release(0, near, board);
    QCOMPARE(p.f().selectedBand(), picks); // the tap picked nothing else
    QTest::keyClick(&p.f(), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(picked(p), closed({pin(1, 3), pin(3, 3), pin(1, 4)}));
    // The next press picks again as before.
    p.pressBoard(pin(4, 4).x(), pin(4, 4).y());
    QCOMPARE(p.f().selectedBand(), 0);

    // After Esc a press on a free pin picks nothing, as it always does.
    const QPoint onLine = (pin(1, 3) + pin(3, 3)) / 2;
    p.pressBoard(onLine.x(), onLine.y());
    QVERIFY(p.f().selectedBand() != 0);
    p.choose("actionPivotHere");
    QTest::keyClick(&p.f(), Qt::Key_Escape);
    p.pressBoard(pin(4, 4).x(), pin(4, 4).y());
    QCOMPARE(p.f().selectedBand(), 0);
}

void ShapesWindowTests::draggedByItsLine_data()
{
    QTest::addColumn<bool>("finger");
    QTest::newRow("mouse") << false;
    QTest::newRow("finger") << true;
}

void ShapesWindowTests::draggedByItsLine()
{
    QFETCH(bool, finger);
    Program p(Program::Window::WithMenu);
    start(p);
    drawAndPick(p, {pin(0, 0), pin(1, 0), pin(1, 1)});
    const QPoint grab = (pin(0, 0) + pin(1, 0)) / 2;
    // Two columns and a row on, let go a little off the pins.
    const QPoint drop = grab + QPoint(2 * 129 + 20, 129 - 15);
    const int before = p.f().history().index();
    finger ? dragWithFinger(p, grab, drop) : dragWithMouse(p, grab, drop);
    QCOMPARE(picked(p), closed({pin(2, 1), pin(3, 1), pin(3, 2)}));
    QCOMPARE(p.f().history().index(), before + 1);
    QCOMPARE(undoText(p), QString::fromUtf8("&Rückgängig: Band verschieben"));
    QCOMPARE(p.f().canvas().document().render(), p.board());
    // Far beyond the board's edge it stops there.
    const QPoint now = (pin(2, 1) + pin(3, 1)) / 2;
    finger ? dragWithFinger(p, now, now + QPoint(2000, 40))
           : dragWithMouse(p, now, now + QPoint(2000, 40));
    QCOMPARE(picked(p), closed({pin(3, 1), pin(4, 1), pin(4, 2)}));
}

void ShapesWindowTests::duplicatedCopiedAndPasted()
{
    Program p(Program::Window::WithMenu);
    start(p);
    drawAndPick(p, {pin(0, 0), pin(1, 0), pin(1, 1), pin(0, 1)});
    const int first = p.f().selectedBand();
    QVERIFY(!p.menu().action("actionPasteBand")->isEnabled());
    QTest::keyClick(&p.f(), Qt::Key_D, Qt::ControlModifier);
    // Beside it, in its row, on free pins, and picked.
    QCOMPARE(int(p.f().canvas().document().bands().size()), 2);
    QVERIFY(p.f().selectedBand() != first);
    QCOMPARE(picked(p), closed({pin(2, 0), pin(3, 0), pin(3, 1), pin(2, 1)}));
    QCOMPARE(undoText(p), QString::fromUtf8("&Rückgängig: Band verdoppeln"));
    // Copied, then pasted twice: each copy beside the one before, where
    // there are free pins.
    QTest::keyClick(&p.f(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(p.menu().action("actionPasteBand")->isEnabled());
    QTest::keyClick(&p.f(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(picked(p), closed({pin(2, 2), pin(3, 2), pin(3, 3), pin(2, 3)}));
    QTest::keyClick(&p.f(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(picked(p), closed({pin(0, 2), pin(1, 2), pin(1, 3), pin(0, 3)}));
    QCOMPARE(undoText(p), QString::fromUtf8("&Rückgängig: Band einfügen"));
    QCOMPARE(int(p.f().canvas().document().bands().size()), 4);
    QCOMPARE(p.f().canvas().document().render(), p.board());
    QTest::keyClick(&p.f(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(int(p.f().canvas().document().bands().size()), 3);
}

void ShapesWindowTests::marksAndTheMirrorLineOverThePickedBand()
{
    Program p(Program::Window::WithMenu);
    start(p);
    // A right isosceles triangle: its right angle at (1, 1), ticks on its legs.
    const QPoint inner = pin(1, 1) + QPoint(22, 22);
    const QPoint leg = (pin(1, 1) + pin(3, 1)) / 2 + QPoint(0, 5);
    pressPins(p, {pin(1, 1), pin(3, 1), pin(1, 3), pin(1, 1)});
    const QImage unpicked = p.f().Image1->grab().toImage();
    QVERIFY(unpicked.pixelColor(inner) != QColor(Qt::white));
    QVERIFY(unpicked.pixelColor(leg) != QColor(Qt::white));
    p.clickWith(p.f().EditBandsBox);
    p.pressBoard(leg.x(), leg.y() - 5);
    const QImage marked = p.f().Image1->grab().toImage();
    QCOMPARE(marked.pixelColor(inner), QColor(Qt::white));
    QCOMPARE(marked.pixelColor(leg), QColor(Qt::white));
    // The upright line through the centre pin (2, 2) while its entry is chosen.
    const QPoint onAxis = pin(2, 2) + QPoint(0, 100);
    QVERIFY(marked.pixelColor(onAxis).lightness() > 60);
    p.menu().action("actionMirrorVertical")->hover();
    QCOMPARE(p.f().Image1->grab().toImage().pixelColor(onAxis), QColor(Qt::black));
}

void ShapesWindowTests::measuringNamesTheShape()
{
    DetailMessages messages;
    Program p(Program::Window::WithMenu);
    p.services.messages = &messages;
    start(p);
    drawAndPick(p, {pin(0, 0), pin(2, 0), pin(2, 2), pin(0, 2)});
    messages.shown.clear();
    p.clickWith(p.f().MeasureBandButton);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].text,
             QString::fromUtf8("Fläche: 4 von 16 = 1/4\nUmfang: 8 Einheiten"));
    QCOMPARE(messages.shown[0].details,
             QString::fromUtf8("Form: Quadrat\nSeiten: 2; 2; 2; 2\nWinkel: 90°; 90°; 90°; 90°\n"
                               "Nägel auf dem Band: 8, innen: 1"));
    QVERIFY(!messages.shown[0].picture.isNull());
    // A band that crosses itself: no area, no picture.
    p.clickWith(p.f().EditBandsBox);
    p.clickWith(p.f().Button3); // löschen
    drawAndPick(p, {pin(0, 0), pin(2, 0), pin(0, 2), pin(2, 2)});
    messages.shown.clear();
    p.clickWith(p.f().RadioButton2); // English
    p.clickWith(p.f().MeasureBandButton);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].text,
             QString::fromUtf8("The band crosses itself: its area cannot be given as a "
                               "figure's.\nPerimeter: 4 + 4·√2 ≈ 9.7 units"));
    QVERIFY(
        messages.shown[0].details.startsWith(QStringLiteral("Shape: Band that crosses itself")));
    QVERIFY(messages.shown[0].picture.isNull());
}

void ShapesWindowTests::twoBandsPickedAreCompared()
{
    Program p(Program::Window::WithMenu);
    start(p);
    // A right triangle, its mirror image, and one twice its size.
    pressPins(p, {pin(0, 0), pin(2, 0), pin(0, 1), pin(0, 0)});
    p.clickWith(p.f().Button2); // a band of its own
    pressPins(p, {pin(4, 0), pin(2, 0), pin(4, 1), pin(4, 0)});
    p.clickWith(p.f().Button2);
    pressPins(p, {pin(0, 2), pin(4, 2), pin(0, 4), pin(0, 2)});
    p.clickWith(p.f().EditBandsBox);
    const QPoint first = (pin(0, 0) + pin(2, 0)) / 2;
    p.pressBoard(first.x(), first.y());
    const int picked = p.f().selectedBand();
    QVERIFY(picked != 0);
    const auto ctrlPress = [&](QPoint at) {
        QTest::mousePress(p.f().Image1, Qt::LeftButton, Qt::ControlModifier, at);
        QTest::mouseRelease(p.f().Image1, Qt::LeftButton, Qt::ControlModifier, at);
    };
    p.messages.take();
    ctrlPress((pin(4, 1) + pin(4, 0)) / 2);
    QCOMPARE(p.messages.take(),
             QStringList{QString::fromUtf8("Die Bänder sind deckungsgleich (kongruent), wenn "
                                           "man eines umdreht: Sie sind Spiegelbilder.")});
    QCOMPARE(p.f().selectedBand(), picked); // the first stays picked
    ctrlPress((pin(0, 2) + pin(4, 2)) / 2);
    QCOMPARE(p.messages.take(),
             QStringList{QString::fromUtf8("Die Bänder sind nicht deckungsgleich, aber ähnlich: "
                                           "Die Seiten des zweiten sind 2-mal so lang.")});
    // Nothing is changed by comparing.
    QCOMPARE(p.f().canvas().document().bands().size(), size_t(3));
}

// "Mit Band vergleichen" takes the next band picked as the second one: by
// Space on a corner under the ring, by a tap on a line; Esc cancels it.
void ShapesWindowTests::comparedFromTheMenuByKeyboardAndFinger()
{
    Program p(Program::Window::WithMenu);
    start(p);
    pressPins(p, {pin(0, 0), pin(2, 0), pin(0, 1), pin(0, 0)});
    p.clickWith(p.f().Button2);
    pressPins(p, {pin(4, 0), pin(2, 0), pin(4, 1), pin(4, 0)});
    p.clickWith(p.f().Button2);
    pressPins(p, {pin(0, 2), pin(4, 2), pin(0, 4), pin(0, 2)});
    p.clickWith(p.f().EditBandsBox);
    QVERIFY(!p.menu().action("actionCompareBand")->isEnabled());
    const QPoint first = (pin(0, 0) + pin(2, 0)) / 2;
    p.pressBoard(first.x(), first.y());
    const int picked = p.f().selectedBand();
    QVERIFY(picked != 0);
    QVERIFY(p.menu().action("actionCompareBand")->isEnabled());
    const QString mirrored = QString::fromUtf8(
        "Die Bänder sind deckungsgleich (kongruent), wenn man eines umdreht: Sie sind "
        "Spiegelbilder.");
    p.messages.take();

    // Keyboard: Ctrl+K, then Space on the corner (4, 1) of the mirror image.
    BoardImage* board = p.f().Image1;
    board->setFocus(Qt::TabFocusReason);
    board->setCursorPin(QPoint(4, 1));
    QTest::keyClick(board, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(p.messages.take().isEmpty()); // waits for the band
    QTest::keyClick(board, Qt::Key_Space);
    QCOMPARE(p.messages.take(), QStringList{mirrored});
    QCOMPARE(p.f().selectedBand(), picked);
    QCOMPARE(p.f().canvas().document().bands().size(), size_t(3));

    // Esc: the Space after it picks up the corner as always, nothing compared.
    QTest::keyClick(board, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(board, Qt::Key_Escape);
    QTest::keyClick(board, Qt::Key_Space);
    QVERIFY(p.messages.take().isEmpty());
    QVERIFY(p.f().selectedBand() != picked);
    QTest::keyClick(board, Qt::Key_Escape); // the corner stays

    // A finger: the entry, then a tap on the larger triangle's line.
    p.f().SpinEdit1->setFocus();
    p.pressBoard(first.x(), first.y());
    p.choose("actionCompareBand");
    static QPointingDevice* screen = QTest::createTouchDevice();
    const QPoint onLine = (pin(0, 2) + pin(4, 2)) / 2;
    QTest::touchEvent(board, screen).press(0, onLine, board);
    QTest::touchEvent(board, screen).release(0, onLine, board);
    QCOMPARE(p.messages.take(),
             QStringList{QString::fromUtf8("Die Bänder sind nicht deckungsgleich, aber ähnlich: "
                                           "Die Seiten des zweiten sind 2-mal so lang.")});
    QCOMPARE(p.f().selectedBand(), picked);
    QCOMPARE(p.f().canvas().document().bands().size(), size_t(3));
}

// Copying, pasting and moving the cursor word by word in the text box stay
// the text box's, also with a band picked.
void ShapesWindowTests::theTextBoxKeepsItsOwnKeys()
{
    Program p(Program::Window::WithMenu);
    start(p);
    drawAndPick(p, {pin(1, 1), pin(2, 1), pin(2, 2)});
    const std::vector<QPoint> band = picked(p);
    QTextEdit* text = p.f().RichEdit1;
    text->setFocus();
    text->setPlainText(QStringLiteral("Zwei Dreiecke"));
    text->selectAll();
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(!p.menu().action("actionPasteBand")->isEnabled());
    QTest::keyClick(text, Qt::Key_End);
    QTest::keyClick(text, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(text->toPlainText(), QStringLiteral("Zwei Zwei DreieckeDreiecke"));
    QCOMPARE(picked(p), band);
    QCOMPARE(int(p.f().canvas().document().bands().size()), 1);
}

void ShapesWindowTests::bothMeasurementsShowTheSameSharePicture()
{
    for (const char* board : {"actionBoard5x5", "actionBoard7x7", "actionBoardisometric"}) {
        DetailMessages messages;
        Program p(Program::Window::WithMenu);
        p.services.messages = &messages;
        start(p);
        p.choose(board);
        const BoardKind& kind = p.f().boardKind();
        const std::vector<QPoint>& pins = kind.pins();
        // A triangle of the first pins in the first two rows.
        const int side =
            kind.shape() == BoardKind::Shape::Square ? int(std::lround(std::sqrt(pins.size()))) : 5;
        const QList<QPoint> corners{pins[0], pins[2], pins[size_t(side)]};
        pressPins(p, corners + QList<QPoint>{corners.front()});
        messages.shown.clear();
        p.clickWith(p.f().Button25);
        QCOMPARE(messages.shown.size(), 1);
        const QImage asked = messages.shown[0].picture;
        QVERIFY(!asked.isNull());
        // The same figure drawn again and measured as a picked band.
        pressPins(p, corners + QList<QPoint>{corners.front()});
        p.clickWith(p.f().EditBandsBox);
        const QPoint onLine = (corners[0] + corners[1]) / 2;
        p.pressBoard(onLine.x(), onLine.y());
        messages.shown.clear();
        p.clickWith(p.f().MeasureBandButton);
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY2(messages.shown[0].picture == asked, board);
    }
}

PINNWERK_TEST_MAIN(ShapesWindowTests)
#include "test_shapes_window.moc"
