// SPDX-License-Identifier: GPL-3.0-or-later
// The window at every size, as it ships (menu bar and all): its content
// scaled to fit, presses landing on the pins they are drawn on, bands drawn
// sharp at the screen's resolution, and everything measured or saved the
// same as at the window's own size. Run also at device pixel ratios 1.25,
// 1.5 and 2 (QT_SCALE_FACTOR).
#include "support/program.h"

#include "app/background_image.h"
#include "model/board/pin_grid.h"
#include "widgets/focus_frame.h"
#include "widgets/results_panel.h"
#include "widgets/scaled_board.h"
#include "widgets/window_font.h"

#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>

#include <cmath>

namespace {
// The window definition's places of the controls on the window itself.
struct Place {
    const char* name;
    QRect rect;
};
const Place kPlaces[] = {{"Image1", {8, 16, 601, 601}},      {"Button13", {627, 8, 475, 25}},
                         {"Button1", {627, 42, 150, 30}},    {"Button8", {790, 42, 150, 30}},
                         {"Button10", {952, 42, 150, 30}},   {"Button2", {627, 84, 150, 30}},
                         {"Button4", {790, 85, 150, 30}},    {"Button18", {952, 81, 150, 30}},
                         {"Button19", {627, 125, 30, 30}},   {"Button15", {672, 125, 30, 30}},
                         {"SpinEdit1", {715, 125, 62, 26}},  {"Button16", {790, 122, 150, 30}},
                         {"Button3", {950, 122, 150, 30}},   {"GroupBox1", {629, 168, 212, 70}},
                         {"GroupBox2", {880, 168, 212, 70}}, {"GroupBox3", {629, 240, 212, 241}},
                         {"Button14", {894, 261, 180, 30}},  {"Button23", {894, 302, 140, 30}},
                         {"Button24", {1041, 303, 33, 30}},  {"Button11", {894, 344, 180, 30}},
                         {"Button5", {894, 387, 180, 30}},   {"Button20", {880, 472, 211, 25}},
                         {"RichEdit1", {624, 504, 481, 113}}};

// The main window at a size of its client area (below the menu bar).
void showAt(Program& p, QSize client)
{
    MainWindow& window = p.menu();
    window.resize(client.width(), client.height() + window.menuBar()->height());
    QCoreApplication::sendPostedEvents();
    QTRY_COMPARE(p.f().size(), client.expandedTo(p.f().minimumSize()));
}

QString describe(const QWidget* w)
{
    const QRect r = w->geometry();
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(w->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

void addSizes()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("results");
    const std::pair<const char*, QSize> sizes[] = {
        {"own size", {1116, 635}},      {"1280 x 800", {1280, 778}},
        {"1920 x 1080", {1920, 1058}},  {"3840 x 2160 full screen", {3840, 2138}},
        {"tall", {1116, 1400}},         {"wide", {3000, 640}},
        {"below its size", {900, 560}}, {"below the least scale", {600, 400}}};
    for (const auto& [name, size] : sizes) {
        QTest::newRow(name) << size << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, results beside").arg(QLatin1String(name))))
            << size << true;
    }
}
} // namespace

class WindowScalingTests : public QObject {
    Q_OBJECT
private slots:
    void init() { TestStore::reset(); }
    void controlsKeepTheirPlacesAtEverySize_data() { addSizes(); }
    void controlsKeepTheirPlacesAtEverySize();
    void pressOnEachPinLandsOnIt_data() { addSizes(); }
    void pressOnEachPinLandsOnIt();
    void bandsAreDrawnSharpAtTheScreensResolution_data();
    void bandsAreDrawnSharpAtTheScreensResolution();
    void measurementsAndFilesAreTheSameAtEverySize();
    void screenPictureShowsWhatTheBitmapHolds();
};

void WindowScalingTests::controlsKeepTheirPlacesAtEverySize()
{
    QFETCH(QSize, client);
    QFETCH(bool, results);
    Program p(Program::Window::WithMenu);
    p.start();
    PinboardPanel& f = p.f();
    if (results)
        p.choose("actionResultsPanel");
    showAt(p, client);
    const QSize content(results ? 1116 + 308 : 1116, 635);
    const double scale = std::max(10.0 / 13.0, std::min(double(f.width()) / content.width(),
                                                        double(f.height()) / content.height()));
    QCOMPARE(f.Image1->scale(), scale);
    // Centred, where the window leaves room.
    const QPoint offset(std::max(0.0, std::round((f.width() - content.width() * scale) / 2)),
                        std::max(0.0, std::round((f.height() - content.height() * scale) / 2)));
    for (const Place& place : kPlaces) {
        auto* control = f.findChild<QWidget*>(QLatin1String(place.name));
        QVERIFY(control);
        const QRect design = place.rect.translated(results && control != f.Image1 ? 308 : 0, 0);
        const QRectF expected(QPointF(design.topLeft()) * scale + QPointF(offset),
                              QSizeF(design.size()) * scale);
        const QRect at = control->geometry();
        QVERIFY2(std::abs(at.x() - expected.x()) <= 1 && std::abs(at.y() - expected.y()) <= 1 &&
                     std::abs(at.width() - expected.width()) <= 1 &&
                     std::abs(at.height() - expected.height()) <= 1,
                 qPrintable(describe(control)));
    }
    // Nothing overlaps what it did not overlap at the window's own size (the
    // protocol sheet's corner lies on its icon there), and nothing leaves
    // the window unless the window is below the least scale.
    QList<QWidget*> shown;
    for (QWidget* control : f.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (control->isVisible() && control != static_cast<QWidget*>(f.Image4) &&
            control != static_cast<QWidget*>(f.focusFrame))
            shown << control;
    const bool room =
        f.width() >= content.width() * 10 / 13 && f.height() >= content.height() * 10 / 13;
    for (QWidget* a : shown) {
        if (room)
            QVERIFY2(f.rect().contains(a->geometry()), qPrintable(describe(a)));
        for (QWidget* b : shown) {
            if (a >= b)
                continue;
            const QSet<QString> pair{a->objectName(), b->objectName()};
            if (pair == QSet<QString>{"Image3", "OleContainer1"})
                continue;
            QVERIFY2(!a->geometry().intersects(b->geometry()),
                     qPrintable(describe(a) + " / " + describe(b)));
        }
    }
    for (QGroupBox* box : {f.GroupBox1, f.GroupBox2, f.GroupBox3}) {
        const QList<QWidget*> inside =
            box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* a : inside) {
            QVERIFY2(box->rect().contains(a->geometry()), qPrintable(describe(a)));
            for (QWidget* b : inside)
                QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                         qPrintable(describe(a) + " / " + describe(b)));
        }
    }
    // The fonts and the stroke-width field keep their size to the rest.
    const int pixels = int(std::floor(13 * scale + 1e-6));
    QCOMPARE(f.Button1->font().pixelSize(), pixels);
    QCOMPARE(f.RadioButton3->font().pixelSize(), pixels);
    QCOMPARE(f.SpinEdit1->font().pixelSize(), pixels);
    QVERIFY(f.SpinEdit1->font().bold());
    // Every caption fits its control as well as it does at the window's size.
    for (QAbstractButton* button : f.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        const double used =
            button->fontMetrics().horizontalAdvance(button->text()) / double(button->width());
        const double usedAtOwnSize =
            QFontMetrics(windowFont(13)).horizontalAdvance(button->text()) /
            (button->width() / scale);
        QVERIFY2(used <= usedAtOwnSize * 1.06 + 0.02, qPrintable(button->objectName()));
    }
    // The indicators of the radio buttons grow with the rest.
    QStyleOptionButton option;
    option.initFrom(f.RadioButton3);
    const int indicator =
        f.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, f.RadioButton3);
    const int plain = f.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, nullptr);
    QVERIFY(std::abs(indicator - plain * scale) <= 1);
    if (results)
        QVERIFY(f.resultsPanel->isVisible());

    // The keyboard's focus frame is as wide as the rest is scaled.
    p.menu().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.menu()));
    f.Button13->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.Button13, Qt::Key_Tab);
    QCOMPARE(f.focusFrame->target(), static_cast<QWidget*>(f.Button1));
    const int frame = std::max(3, int(std::lround(3 * scale)));
    const int margin = frame + std::max(1, int(std::lround(scale)));
    QCOMPARE(f.focusFrame->geometry(),
             f.Button1->geometry().adjusted(-margin, -margin, margin, margin));
}

void WindowScalingTests::pressOnEachPinLandsOnIt()
{
    QFETCH(QSize, client);
    QFETCH(bool, results);
    Program p(Program::Window::WithMenu);
    p.start();
    PinboardPanel& f = p.f();
    if (results)
        p.choose("actionResultsPanel");
    showAt(p, client);
    const double scale = f.Image1->scale();
    // Pressed on the point nearest the middle of where the pin's
    // pixel is drawn, through the whole window as the pointer is.
    const auto press = [&](QPoint pin) {
        const QPoint at = f.Image1->mapTo(&p.menu(), p.onScreen(pin.x(), pin.y()));
        QTest::mousePress(p.menu().windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(p.menu().windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    };
    // Drawing freely, a band goes exactly to the pixel pressed; below the
    // window's own size a screen pixel shows more than one board pixel.
    p.clickWith(f.RadioButton4);
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column) {
            const QPoint pin = PinGrid::pin(column, row);
            press(pin);
            const QPoint off = f.canvas().penPosition() - pin;
            if (scale >= 1)
                QCOMPARE(f.canvas().penPosition(), pin);
            else
                QVERIFY2(std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1,
                         qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
        }
    // Snapped, every pin is recorded as itself, in the order pressed.
    p.clickWith(f.RadioButton3);
    f.canvas().startRecording();
    std::vector<QPoint> pressed;
    for (int i = 0; i < 25; ++i) {
        const QPoint pin = PinGrid::pin((i * 3) % 5, (i * 2) % 5);
        press(pin);
        pressed.push_back(pin);
    }
    std::vector<QPoint> recorded = f.recordedPins();
    if (!recorded.empty() && recorded.size() == pressed.size() + 1)
        recorded.erase(recorded.begin()); // the first pin is recorded twice
    QCOMPARE(recorded, pressed);
}

void WindowScalingTests::bandsAreDrawnSharpAtTheScreensResolution_data()
{
    QTest::addColumn<QSize>("client");
    QTest::newRow("own size") << QSize(1116, 635);
    QTest::newRow("1920 x 1080") << QSize(1920, 1058);
    QTest::newRow("3840 x 2160") << QSize(3840, 2138);
}

void WindowScalingTests::bandsAreDrawnSharpAtTheScreensResolution()
{
    QFETCH(QSize, client);
    Program p(Program::Window::WithMenu);
    p.start();
    PinboardPanel& f = p.f();
    showAt(p, client);
    // A red band of width 7 along the top row and down the long diagonal.
    p.clickWith(f.Button2);
    p.clickWith(f.Button15);
    for (const QPoint& at : {PinGrid::pin(0, 0), PinGrid::pin(4, 0), PinGrid::pin(0, 4)})
        p.pressBoard(at.x(), at.y());
    const QRgb red = f.canvas().penColor().rgb() & 0xffffff;
    // The board picture as it paints itself on this screen, in device pixels.
    const QImage shot = f.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double ratio = f.Image1->devicePixelRatioF();
    QCOMPARE(shot.width(), qRound(f.Image1->width() * ratio));
    // Device pixels for one board pixel.
    const double k = f.Image1->scale() * ratio;
    const auto device = [&](QPointF board) { return board * k; };
    const auto colour = [&](int x, int y) { return shot.pixel(x, y) & 0xffffff; };

    // Down through the top row's line, half-way between two pins: band
    // colour for the band's width at the screen's resolution, and nothing
    // half-way between band and wood at its edges.
    const QPointF middle = device(QPointF(PinGrid::pin(2, 0)) + QPointF(64.5, 0.5));
    int inBand = 0;
    for (int y = int(middle.y() - 8 * k); y <= int(middle.y() + 8 * k); ++y) {
        const QRgb c = colour(int(middle.x()), y);
        if (c == red) {
            ++inBand;
            continue;
        }
        QVERIFY2(qRed(c) < 200 || qGreen(c) > 60,
                 qPrintable(QStringLiteral("a mixed pixel at row %1: %2").arg(y).arg(c, 0, 16)));
    }
    QVERIFY2(std::abs(inBand - 7 * k) <= 1.5,
             qPrintable(QStringLiteral("%1 rows of band for %2").arg(inBand).arg(7 * k)));

    // Along the diagonal (slope 1), the band's left edge moves a device
    // pixel a row: drawn at the screen's resolution, not board pixels made
    // larger (which would step k pixels every k rows).
    const QPointF from = device(QPointF(PinGrid::pin(1, 3)) + QPointF(0.5, 0.5));
    int previous = -1;
    int largestStep = 0;
    for (int y = int(from.y()); y < int(from.y() + 40 * k); ++y) {
        const double centre = from.x() - (y - from.y());
        int x = int(centre - 10 * k);
        while (x < int(centre + 10 * k) && colour(x, y) != red)
            ++x;
        if (previous >= 0)
            largestStep = std::max(largestStep, std::abs(x - previous));
        previous = x;
    }
    QVERIFY2(largestStep <= (k < 1.5 ? 2 : 1), qPrintable(QString::number(largestStep)));
}

void WindowScalingTests::measurementsAndFilesAreTheSameAtEverySize()
{
    // What a person does, the same at every size: a task, a band, its
    // measurement and check, a picked band measured, text put onto the
    // board, the task saved.
    struct Outcome {
        QStringList boxes;
        QImage board;
        QByteArray file;
    };
    const auto run = [](QSize client) {
        Outcome outcome;
        Program p(Program::Window::WithMenu);
        p.start();
        PinboardPanel& f = p.f();
        showAt(p, client);
        p.clickWith(f.Button6);
        for (const QPoint& at : {PinGrid::pin(0, 0), PinGrid::pin(2, 0), PinGrid::pin(2, 2),
                                 PinGrid::pin(0, 2), PinGrid::pin(0, 0)})
            p.pressBoard(at.x(), at.y());
        p.clickWith(f.Button29);
        for (const QPoint& at :
             {PinGrid::pin(1, 1), PinGrid::pin(4, 1), PinGrid::pin(4, 4), PinGrid::pin(1, 1)})
            p.pressBoard(at.x(), at.y());
        p.clickWith(f.EditBandsBox);
        p.pressBoard(PinGrid::pin(4, 3).x(), PinGrid::pin(4, 3).y());
        p.clickWith(f.MeasureBandButton);
        p.clickWith(f.FillBandButton);
        p.clickWith(f.EditBandsBox);
        f.RichEdit1->setPlainText(QStringLiteral("Wie groß ist das Dreieck?"));
        p.clickWith(f.Button20);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("task.bmp"));
        p.dialogs.saveNames.push_back(file);
        p.choose("actionSaveTask");
        QFile saved(file);
        if (saved.open(QIODevice::ReadOnly))
            outcome.file = saved.readAll();
        outcome.boxes = p.messages.take();
        outcome.board = p.board().copy();
        return outcome;
    };
    const Outcome own = run(QSize(1116, 635));
    QCOMPARE(own.boxes,
             (QStringList{QString::fromUtf8("4 Einheit/en von 16 möglichen."),
                          QString::fromUtf8("Stimmt wahrscheinlich nicht! Überlege noch einmal."),
                          QString::fromUtf8("Fläche: 4,5 von 16 = 9/32\nUmfang: 6 + 3·√2 ≈ "
                                            "10,2 Einheiten")}));
    QVERIFY(own.file.size() > 601 * 601 * 3);
    for (const QSize client : {QSize(1920, 1058), QSize(3840, 2138), QSize(900, 560)}) {
        const Outcome scaled = run(client);
        QCOMPARE(scaled.boxes, own.boxes);
        QCOMPARE(scaled.board, own.board);
        QVERIFY(scaled.file == own.file);
    }
}

// Every kind of drawing on the board, drawn at four times the board's
// resolution: wherever a board pixel and its neighbours are of one colour,
// the middle of its block on screen has that colour too (a line, fill,
// hatch, text or picture drawn in the wrong place, colour or translucency
// shows as a block of another colour).
void WindowScalingTests::screenPictureShowsWhatTheBitmapHolds()
{
    Program p(Program::Window::WithMenu);
    p.start();
    PinboardPanel& f = p.f();
    p.clickWith(f.Button6);  // a task figure and its text
    p.clickWith(f.Button23); // the guide lines
    p.clickWith(f.Button2);
    for (const QPoint& at :
         {PinGrid::pin(1, 1), PinGrid::pin(4, 1), PinGrid::pin(4, 4), PinGrid::pin(1, 1)})
        p.pressBoard(at.x(), at.y());
    p.clickWith(f.EditBandsBox);
    p.pressBoard(PinGrid::pin(4, 3).x(), PinGrid::pin(4, 3).y());
    p.clickWith(f.FillBandButton);
    p.clickWith(f.EditBandsBox);
    f.RichEdit1->setPlainText(QStringLiteral("Die Hälfte?"));
    p.clickWith(f.Button20);
    // The grid highlight's hatch outside the red figure, left on the board.
    f.canvas().setBrush(QColor(0, 0, 255), Qt::CrossPattern);
    f.canvas().floodFill(QPoint(300, 20), f.canvas().penColor());
    const QImage& bitmap = f.canvas().bitmap();
    QVERIFY(bitmap == f.canvas().document().render());

    ScaledBoard scaled;
    const int k = 4;
    scaled.setFactor(k);
    const QImage picture = scaled.picture(f.canvas().document(), bitmap);
    QCOMPARE(picture.size(), bitmap.size() * k);
    // The middle of each pixel's block lies within the colours of the pixel
    // and its neighbours: the photograph is smoothed, and an edge may fall
    // a pixel aside at the finer resolution, but nothing more.
    // Only what was drawn, where all around it was drawn too: how the
    // photograph is smoothed is Qt's own.
    const QImage& photo =
        std::get<BoardDocument::Reset>(*f.canvas().document().operations()[0]).base;
    QStringList wrong;
    int outside = 0;
    int drawn = 0;
    int hatched = 0;
    for (int y = 1; y + 1 < bitmap.height(); ++y)
        for (int x = 1; x + 1 < bitmap.width(); ++x) {
            // The hatch's lines are shown pixel for pixel.
            if ((bitmap.pixel(x, y) & 0xffffff) == 0x0000ff) {
                ++hatched;
                if ((picture.pixel(x * k + k / 2, y * k + k / 2) & 0xffffff) != 0x0000ff)
                    ++outside;
                continue;
            }
            bool allDrawn = true;
            for (int dy = -1; dy <= 1 && allDrawn; ++dy)
                for (int dx = -1; dx <= 1 && allDrawn; ++dx)
                    allDrawn = bitmap.pixel(x + dx, y + dy) != photo.pixel(x + dx, y + dy);
            if (!allDrawn)
                continue;
            ++drawn;
            int low[3] = {255, 255, 255};
            int high[3] = {0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const QRgb n = bitmap.pixel(x + dx, y + dy);
                    const int c[3] = {qRed(n), qGreen(n), qBlue(n)};
                    for (int i = 0; i < 3; ++i) {
                        low[i] = std::min(low[i], c[i]);
                        high[i] = std::max(high[i], c[i]);
                    }
                }
            const QRgb shown = picture.pixel(x * k + k / 2, y * k + k / 2);
            const int c[3] = {qRed(shown), qGreen(shown), qBlue(shown)};
            bool within = true;
            for (int i = 0; i < 3; ++i)
                within = within && c[i] >= low[i] - 2 && c[i] <= high[i] + 2;
            if (within)
                continue;
            ++outside;
            if (wrong.size() < 5)
                wrong << QStringLiteral("%1,%2: %3 for %4")
                             .arg(x)
                             .arg(y)
                             .arg(shown & 0xffffff, 6, 16)
                             .arg(bitmap.pixel(x, y) & 0xffffff, 6, 16);
        }
    QVERIFY2(drawn > 20000 && hatched > 10000,
             qPrintable(QStringLiteral("%1 drawn, %2 hatched").arg(drawn).arg(hatched)));
    QVERIFY2(outside == 0, qPrintable(QString::number(outside) + QStringLiteral(" pixels: ") +
                                      wrong.join(QStringLiteral("; "))));

    // A press more is drawn onto the picture already made, as a fresh one would be.
    p.clickWith(f.Button8);
    p.pressBoard(PinGrid::pin(0, 4).x(), PinGrid::pin(0, 4).y());
    p.pressBoard(PinGrid::pin(2, 4).x(), PinGrid::pin(2, 4).y());
    const QImage added = scaled.picture(f.canvas().document(), f.canvas().bitmap());
    ScaledBoard fresh;
    fresh.setFactor(k);
    QCOMPARE(added, fresh.picture(f.canvas().document(), f.canvas().bitmap()));
}

PINNWERK_TEST_MAIN(WindowScalingTests)
#include "test_window_scaling.moc"
