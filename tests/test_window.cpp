// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a whole, as it ships with its menu bar: its first
// paint, resizing, keyboard shortcuts,
// tab order and the names a screen reader reads.
#include "support/program.h"

#include "app/background_image.h"
#include "model/board/pictures.h"
#include "widgets/focus_frame.h"
#include "widgets/group_box.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {
// The threads of this process; Qt's pool keeps the threads it starts.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

// What the window shows below its menu bar, repainted the way it is on
// screen: grab() would paint everything beneath the board in any case.
QImage onScreen(PinboardPanel& f)
{
    QWidget* window = f.window();
    window->repaint();
    const QPoint at = f.mapTo(window, QPoint(0, 0));
    return f.screen()
        ->grabWindow(window->winId(), at.x(), at.y(), f.width(), f.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The largest difference of a colour component between the two pictures
// over `area`, and where it is.
struct Difference {
    int levels = 0;
    QPoint at;
    int pixels = 0;
};

Difference largestDifference(const QImage& a, const QImage& b, const QRegion& area)
{
    Difference worst;
    for (const QRect& part : area)
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                const int d =
                    std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
                if (d > worst.levels) {
                    worst.levels = d;
                    worst.at = QPoint(x, y);
                }
                ++worst.pixels;
            }
    return worst;
}

QString describe(const Difference& d)
{
    return QStringLiteral("%1 levels apart at %2,%3").arg(d.levels).arg(d.at.x()).arg(d.at.y());
}
// What the next modal dialog shows: its title, then its buttons' texts
// without their shortcut marks. `open` opens it; the dialog is then cancelled.
QStringList nextDialog(const std::function<void()>& open)
{
    QStringList seen;
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [&seen, poll] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        seen << dialog->windowTitle();
        for (auto* box : dialog->findChildren<QDialogButtonBox*>())
            for (QAbstractButton* button : box->buttons())
                seen << button->text().remove(QLatin1Char('&'));
        poll->stop();
        dialog->reject();
    });
    poll->start(10);
    open();
    delete poll;
    return seen;
}
} // namespace

// The areas a widget is asked to paint.
class PaintRecorder : public QObject {
public:
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    // Whether all of `area` was painted (QRegion::contains asks only for overlap).
    bool covered(const QRect& area) const { return (QRegion(area) - painted).isEmpty(); }
};

class WindowTests : public QObject {
    Q_OBJECT
private slots:
    void init() { TestStore::reset(); }
    // First, while no other test has started any of Qt's threads.
    void firstPaintStartsNoThreads();
    void coloursOfWindowAndGroupBoxes();
    void textBoxScrollBarLooksAsTheStyleDrawsIt();
    void boardShowsTheWindowWhereItsBitmapEnds();
    void boardPictureRepaintsWhatTheBoardChanged();
    void backgroundShowsBetweenTheControls();
    void groupBoxLooksAsTheStyleDrawsIt_data();
    void groupBoxLooksAsTheStyleDrawsIt();
    void controlsUseTheWindowFontAndDialogsTheDesktops();
    void resizeScalesTheContentAndStretchesTheBackground();
    void shortcutsWorkTheirButtonsFromTheKeyboard();
    void tabReachesEveryControl();
    void focusFrameMarksTheKeyboardFocus();
    void qtDialogsSpeakTheWindowsLanguage();
    void everyControlHasAnAccessibleName();
};

void WindowTests::firstPaintStartsNoThreads()
{
    if (!QDir(QStringLiteral("/proc/self/task")).exists())
        QSKIP("needs /proc to count threads");
    const int before = threadCount();
    Program program(Program::Window::WithMenu);
    program.start();
    const QImage shown = program.f().grab().toImage();
    QVERIFY(!shown.isNull());
    // Qt spreads fills of many rows over its thread pool; starting those
    // threads would cost the first frame more than all of its drawing.
    QCOMPARE(threadCount(), before);
}

void WindowTests::coloursOfWindowAndGroupBoxes()
{
    Program program(Program::Window::WithMenu);
    program.start();
    PinboardPanel& f = program.f();
    // Beneath the background picture the window has the highlight colour.
    f.Image4->hide();
    const QImage shown = f.grab().toImage();
    QCOMPARE(shown.pixelColor(615, 300), f.palette().color(QPalette::Highlight));
    // A group box's colour shows above its frame.
    QCOMPARE(shown.pixelColor(700, 169), QColor(93, 148, 205));
    QCOMPARE(shown.pixelColor(700, 241), QColor(93, 148, 205));
    // The colours are painted, not set in palettes, so every button has the
    // same palette and the style draws the face of a size once.
    for (QWidget* control : {f.Button6, f.Button25, f.Button14, f.Button20})
        QCOMPARE(control->palette().cacheKey(), f.Button1->palette().cacheKey());
}

void WindowTests::textBoxScrollBarLooksAsTheStyleDrawsIt()
{
    Program program(Program::Window::WithMenu);
    program.start();
    QScrollBar* bar = program.f().RichEdit1->verticalScrollBar();
    QVERIFY(bar->height() > 100); // tall enough to be drawn in bands
    const QImage banded = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::unique_ptr<QStyle> plain(QStyleFactory::create(QApplication::style()->name()));
    QStyle* banding = bar->style();
    bar->setStyle(plain.get());
    const QImage once = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    bar->setStyle(banding);
    QCOMPARE(banded, once);
}

void WindowTests::boardShowsTheWindowWhereItsBitmapEnds()
{
    Program program(Program::Window::WithMenu);
    program.start();
    PinboardPanel& f = program.f();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QPoint inside = f.Image1->geometry().topLeft() + QPoint(100, 100);
    const QPoint beyond = f.Image1->geometry().topLeft() + QPoint(450, 400);
    f.Image1->hide();
    const QColor window = onScreen(f).pixelColor(beyond);
    f.Image1->show();
    QCOMPARE(onScreen(f).pixelColor(beyond), Pictures::board().pixelColor(450, 400));

    // A smaller bitmap, as an opened picture may be: the window shows beside
    // it, not what the board showed there before.
    QImage small(300, 200, QImage::Format_RGB32);
    small.fill(Qt::red);
    // The board says it changed; the picture repaints without being told.
    f.canvas().setBitmap(small);
    QImage shown = onScreen(f);
    QCOMPARE(shown.pixelColor(inside), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(beyond), window);

    // The whole board again covers it.
    f.canvas().setBitmap(Pictures::board());
    QCOMPARE(onScreen(f).pixelColor(beyond), Pictures::board().pixelColor(450, 400));
}

// The first frame as it is painted, with the background left out under the
// board and the group boxes: wherever no control lies, it shows the picture
// stretched over the whole window.
void WindowTests::boardPictureRepaintsWhatTheBoardChanged()
{
    Program program(Program::Window::WithMenu);
    program.start();
    PinboardPanel& f = program.f();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCoreApplication::processEvents();
    PaintRecorder recorder;
    f.Image1->installEventFilter(&recorder);

    // A line drawn straight onto the board: the picture repaints its area
    // and only that, though nobody told the picture.
    f.canvas().moveTo(QPoint(53, 43));
    const QRect line = f.canvas().lineTo(QPoint(182, 172));
    QVERIFY(!line.isEmpty());
    QTRY_VERIFY(recorder.covered(line));
    QVERIFY(!recorder.covered(f.Image1->rect()));

    // A press through the window draws as the handlers do.
    recorder.painted = QRegion();
    program.pressBoard(182, 43);
    QTRY_VERIFY(recorder.covered(QRect(182, 43, 1, 1)));

    // A board put back whole repaints the whole picture.
    recorder.painted = QRegion();
    f.ResetBoard();
    QTRY_VERIFY(recorder.covered(f.Image1->rect()));
}

void WindowTests::backgroundShowsBetweenTheControls()
{
    Program program(Program::Window::WithMenu);
    program.start();
    PinboardPanel& f = program.f();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QImage shown = onScreen(f);
    QCOMPARE(shown.size(), f.size());
    QImage whole(f.size(), QImage::Format_RGB32);
    {
        QPainter painter(&whole);
        painter.drawImage(whole.rect(), Pictures::background());
    }
    QRegion open(f.rect());
    for (QWidget* control : f.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (control != f.Image4 && control->isVisible())
            open -= control->geometry();
    // The board's bitmap is a column narrower than its place: there too.
    open += QRect(f.Image1->x() + 600, f.Image1->y(), 1, 601);
    const Difference worst = largestDifference(shown, whole, open);
    QVERIFY(worst.pixels > 100000);
    // A clipped stretch may take the neighbouring source pixel at a few
    // columns: one or two colour levels in this blur, never more.
    QVERIFY2(worst.levels <= 2, qPrintable(describe(worst)));
}

void WindowTests::groupBoxLooksAsTheStyleDrawsIt_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("drawing mode") << QSize(212, 70);
    QTest::newRow("tasks") << QSize(212, 241);
    QTest::newRow("just the corners") << QSize(12, 15);
}

void WindowTests::groupBoxLooksAsTheStyleDrawsIt()
{
    // The box as the style draws a captionless group box filled with its colour.
    QFETCH(QSize, size);
    const QColor face(93, 148, 205);
    QWidget host;
    host.resize(300, 300);
    GroupBox drawn(face, &host);
    QGroupBox styled(&host);
    QPalette palette = styled.palette();
    palette.setColor(QPalette::Window, face);
    styled.setPalette(palette);
    styled.setAutoFillBackground(true);
    drawn.resize(size);
    styled.resize(size);
    const QImage a = drawn.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage b = styled.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(a.size(), b.size());
    const Difference worst = largestDifference(a, b, QRegion(a.rect()));
    // Rounding may differ by one step.
    QVERIFY2(worst.levels <= 1, qPrintable(describe(worst)));
}

void WindowTests::controlsUseTheWindowFontAndDialogsTheDesktops()
{
    const QFont desktop = QApplication::font();
    Program program(Program::Window::WithMenu);
    program.start();
    PinboardPanel& f = program.f();
    QCOMPARE(QApplication::font(), desktop);
    QCOMPARE(f.Button1->font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(f.Button1->font().pixelSize(), 13);
    QCOMPARE(f.RichEdit1->font().pixelSize(), 13);
    QVERIFY(f.SpinEdit1->font().bold());
}

void WindowTests::resizeScalesTheContentAndStretchesTheBackground()
{
    Program program(Program::Window::WithMenu);
    program.start();
    PinboardPanel& f = program.f();
    MainWindow& window = program.menu();
    const int bar = window.height() - f.height();
    // Half as large again in height, twice as wide: the content grows by
    // half, centred across.
    window.resize(2232, 953 + bar);
    QTRY_COMPARE(f.size(), QSize(2232, 953));
    QCOMPARE(f.Image4->geometry(), QRect(0, 0, 2232, 953));
    // The background shows the picture stretched over the whole window
    // (where the board does not hide it).
    f.Image1->hide();
    const QImage background = f.Image4->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage whole(2232, 953, QImage::Format_RGB32);
    {
        QPainter painter(&whole);
        painter.drawImage(whole.rect(), Pictures::background());
    }
    QCOMPARE(background, whole);
    f.Image1->show();
    const int left = (2232 - 1674) / 2;
    QCOMPARE(f.Image1->geometry(), QRect(left + 12, 24, 902, 902));
    // The stroke-width field keeps its size to the rest: no white box over
    // "1 X rückgängig", the drawing-mode box and the language box.
    QCOMPARE(f.SpinEdit1->geometry(), QRect(left + 1073, 188, 93, 39));
    for (QWidget* neighbour :
         {static_cast<QWidget*>(f.Button16), static_cast<QWidget*>(f.GroupBox1),
          static_cast<QWidget*>(f.GroupBox2)})
        QVERIFY(!f.SpinEdit1->geometry().intersects(neighbour->geometry()));
    QCOMPARE(f.Button25->mapTo(&f, QPoint(0, 0)), QPoint(left + 1120, 648));

    window.resize(1116, 635 + bar);
    QTRY_COMPARE(f.size(), QSize(1116, 635));
    QCOMPARE(f.SpinEdit1->geometry(), QRect(715, 125, 62, 26));
    QCOMPARE(f.Image1->geometry(), QRect(8, 16, 601, 601));
}

void WindowTests::shortcutsWorkTheirButtonsFromTheKeyboard()
{
    Program program(Program::Window::WithMenu);
    program.start();
    PinboardPanel& f = program.f();
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.Button1->setFocus();

    program.pressBoard(53, 43);
    const QImage before = f.canvas().bitmap().copy();
    program.pressBoard(569, 559);
    const int phase = f.boardState().UndoPhase;
    QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.canvas().bitmap(), before);     // the press's line is gone
    QCOMPARE(f.boardState().UndoPhase, phase); // and no snapshot was taken

    QTest::keyClick(&f, Qt::Key_F1);
    QVERIFY(f.RichEdit1->toPlainText().startsWith(QStringLiteral("Löse die Aufgaben")));

    program.printer.fail = PrintError::Cause::NoPrinter;
    QTest::keyClick(&f, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(program.messages.take(),
             QStringList{QString::fromUtf8("Der Protokollbogen kann nicht gedruckt werden: Es ist "
                                           "kein Drucker eingerichtet.\n\nSoll der Bogen "
                                           "stattdessen als PDF-Datei gespeichert werden?")});

    // Tooltips stay on the five controls the window gives them to.
    QVERIFY(f.Button16->toolTip().isEmpty());
    QTest::keyClick(&f, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!f.isVisible());
}

void WindowTests::tabReachesEveryControl()
{
    Program program(Program::Window::WithMenu);
    program.start();
    PinboardPanel& f = program.f();
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.RichEdit1->setPlainText(QStringLiteral("Aufgabe"));

    // The controls in the order Tab reaches them, from `start` round to it again.
    const auto cycle = [](QWidget* start, Qt::Key key) {
        start->setFocus(Qt::TabFocusReason);
        QList<QWidget*> order;
        for (QWidget* at = QApplication::focusWidget(); order.size() < 100;) {
            order << at;
            QTest::keyClick(at, key);
            at = QApplication::focusWidget();
            if (at == start)
                return order;
        }
        return QList<QWidget*>(); // never came back
    };
    const QList<QWidget*> forward = cycle(f.Button13, Qt::Key_Tab);
    const QList<QWidget*> backward = cycle(f.Button13, Qt::Key_Backtab);
    QVERIFY(!forward.isEmpty());
    QList<QWidget*> reversed(forward.rbegin(), forward.rend());
    reversed.prepend(reversed.takeLast()); // both start at Button13
    QCOMPARE(backward, reversed);
    // Tab left the text box instead of typing into it.
    QCOMPARE(f.RichEdit1->toPlainText(), QStringLiteral("Aufgabe"));

    const QList<QWidget*> controls = {f.Button13, f.Button1, f.Button8, f.Button10, f.Button2,
                                      f.Button4, f.Button18, f.Button19, f.Button15, f.Button16,
                                      f.Button3, f.Button6, f.Button17, f.Button7, f.Button26,
                                      f.Button9, f.Button29, f.Button25, f.Button14, f.Button23,
                                      f.Button11, f.Button5, f.Button20, f.RichEdit1,
                                      // the additions: picking bands, and the board itself
                                      static_cast<QWidget*>(f.EditBandsBox), f.Image1};
    for (QWidget* control : controls)
        QVERIFY2(forward.count(control) == 1, qPrintable(control->objectName()));
    // Radio groups are entered at their checked button; the spin box by its editor.
    QVERIFY(forward.contains(f.RadioButton3));
    QVERIFY(forward.contains(f.RadioButton1));
    QCOMPARE(
        std::count_if(forward.begin(), forward.end(),
                      [&](QWidget* w) { return w == f.SpinEdit1 || f.SpinEdit1->isAncestorOf(w); }),
        1);
    // Nothing else takes the focus on the way.
    QCOMPARE(forward.size(), controls.size() + 3);
}

void WindowTests::focusFrameMarksTheKeyboardFocus()
{
    Program program(Program::Window::WithMenu);
    program.start();
    PinboardPanel& f = program.f();
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    const QImage untouched = f.grab().toImage();
    QVERIFY(!f.focusFrame->target());

    // Where a control lies in the window, and the colour of the window's
    // picture `inward` pixels outside its left and right edges, half-way down.
    const auto place = [&](QWidget* control) {
        return QRect(control->mapTo(&f, QPoint(0, 0)), control->size());
    };
    const auto besides = [](const QImage& shot, const QRect& at, int inward) {
        const int y = at.center().y();
        return QList<QRgb>{shot.pixel(at.left() - inward, y) & 0xffffff,
                           shot.pixel(at.right() + inward, y) & 0xffffff};
    };
    const QRgb outer = FocusFrame::outerColour().rgb() & 0xffffff;
    const QRgb inner = FocusFrame::innerColour().rgb() & 0xffffff;
    const int outerEdge = FocusFrame::kGap + FocusFrame::kWidth;

    f.Button13->setFocus(Qt::TabFocusReason);
    QSet<QWidget*> framed;
    for (int step = 0; step < 40; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        QWidget* control = f.SpinEdit1->isAncestorOf(focused) ? f.SpinEdit1 : focused;
        QCOMPARE(f.focusFrame->target(), control);
        const QImage shot = f.grab().toImage();
        const QRect at = place(control);
        QCOMPARE(besides(shot, at, outerEdge), (QList<QRgb>{outer, outer}));
        QCOMPARE(besides(shot, at, FocusFrame::kGap + 1), (QList<QRgb>{inner, inner}));
        // The frame leaves the control itself alone.
        QVERIFY(!besides(shot, at, 0).contains(outer));
        framed.insert(control);
    }
    QCOMPARE(framed.size(), 29); // every control of the Tab cycle

    // Moved with the mouse, the focus shows no frame: the window looks as before.
    program.clickWith(f.Button23);
    QCOMPARE(QApplication::focusWidget(), f.Button23);
    QVERIFY(!f.focusFrame->target());
    QCOMPARE(besides(f.grab().toImage(), place(f.Button23), outerEdge),
             besides(untouched, place(f.Button23), outerEdge));
}

void WindowTests::qtDialogsSpeakTheWindowsLanguage()
{
    QtDialogs dialogs;
    Program program(Program::Window::WithMenu);
    program.services.dialogs = &dialogs;
    program.start();
    PinboardPanel& f = program.f();
    QTemporaryDir folder;
    program.form2->ProgramFolder = folder.path() + QLatin1Char('/');
    const auto saveDialog = [&] {
        return nextDialog([&] {
            program.clickWith(f.Button18);
            program.clickWith(program.form2->Button1);
        });
    };
    const auto colourDialog = [&] { return nextDialog([&] { program.clickWith(f.Button10); }); };

    // German from the start, English and German again while the program runs.
    QCOMPARE(saveDialog(), (QStringList{"Speichern unter", "Speichern", "Abbrechen"}));
    QVERIFY(colourDialog().contains(QStringLiteral("Abbrechen")));
    program.clickWith(f.RadioButton2);
    QCOMPARE(saveDialog(), (QStringList{"Save As", "Save", "Cancel"}));
    QVERIFY(colourDialog().contains(QStringLiteral("Cancel")));
    program.clickWith(f.RadioButton1);
    QCOMPARE(saveDialog(), (QStringList{"Speichern unter", "Speichern", "Abbrechen"}));
    QVERIFY(program.messages.boxes.isEmpty());
}

void WindowTests::everyControlHasAnAccessibleName()
{
    Program program(Program::Window::WithMenu);
    program.start();
    PinboardPanel& f = program.f();
    QTest::mouseClick(f.RadioButton2, Qt::LeftButton);
    for (QWidget* control : f.findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() ||
            control->objectName().startsWith(QLatin1String("qt_")))
            continue; // parts of Qt's own composite widgets
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        const QString name = accessible->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            QCOMPARE(name, button->text()); // read out in the language shown
    }
}

PINNWERK_TEST_MAIN(WindowTests)
#include "test_window.moc"
