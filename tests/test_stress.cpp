// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random-event run through the real widgets. After every event the
// window's invariants must hold, and every thousand events its memory stays
// within the history's bound. In the suite the run is short and always the
// same; PINNWERK_STRESS_EVENTS asks for a long run (./build.sh stress) on a
// new seed each time, PINNWERK_STRESS_SEED replays a run.
#include "support/program.h"

#include "model/board/board_kind.h"
#include "model/board/pin_grid.h"
#include "model/image/bitmap_file.h"
#include "model/texts/catalogue.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMimeData>
#include <QPointingDevice>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <map>

namespace {
// The suite's run: long enough to pass through every control many times,
// short enough for the whole suite to take a few seconds.
constexpr int kSuiteEvents = 3000;
constexpr quint64 kSuiteSeed = 20261219;

int eventsFromEnvironment()
{
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("PINNWERK_STRESS_EVENTS", &ok);
    return ok && events > 0 ? events : kSuiteEvents;
}

quint64 seedFromEnvironment()
{
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("PINNWERK_STRESS_SEED").toULongLong(&ok);
    if (ok)
        return seed;
    return qEnvironmentVariableIsEmpty("PINNWERK_STRESS_EVENTS")
               ? kSuiteSeed
               : QRandomGenerator::global()->generate64();
}

// The resident memory of this process in MB, from the kernel.
double residentMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    return 0;
}

// Under AddressSanitizer freed memory is held back on purpose: the process's
// size says nothing about the program's.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentMemoryMeans = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kResidentMemoryMeans = false;
#else
constexpr bool kResidentMemoryMeans = true;
#endif
#else
constexpr bool kResidentMemoryMeans = true;
#endif

// What the board may hold beyond a fresh start, in MB: the history's own
// bound, the pictures kept at checkpoints, and room for the board's
// document, its snapshots and the allocator's slack.
double boundMB()
{
    const double picture = 601.0 * 601 * 4 / (1024 * 1024);
    return double(BoardHistory::kMaxBytes) / (1024 * 1024) +
           BoardDocument::kKeptPictures * picture + 64;
}

// The history's and the pictures' own bounds, and the process's memory
// over `floor`: the broken one, or an empty text.
QString memoryBroken(PinboardPanel& f, double floor)
{
    const BoardHistory& history = f.history();
    if (history.count() > BoardHistory::kMaxSteps)
        return QStringLiteral("the history holds %1 steps").arg(history.count());
    if (history.count() > 1 && history.bytes() > BoardHistory::kMaxBytes)
        return QStringLiteral("the history holds %1 bytes").arg(history.bytes());
    if (BoardDocument::keptPictures() > BoardDocument::kKeptPictures)
        return QStringLiteral("%1 pictures are kept").arg(BoardDocument::keptPictures());
    if (kResidentMemoryMeans && residentMB() > floor + boundMB())
        return QStringLiteral("%1 MB resident, more than %2 MB at the start and %3 MB beyond")
            .arg(residentMB(), 0, 'f', 1)
            .arg(floor, 0, 'f', 1)
            .arg(boundMB(), 0, 'f', 1);
    return {};
}

class Driver {
public:
    Driver(Program& program, quint64 seed, const QString& folder)
        : p(program), f(program.f()), random(seed), folder(folder)
    {
    }

    // One random event; returns what it did, for the failure report.
    QString step();
    // The broken invariant, or an empty text.
    QString check() const;

    bool boardMayChangeSize = false;

    // The board's picture at the history's current step.
    void remember();
    QString walkTheHistory();

private:
    Qt::MouseButton anyButton()
    {
        static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                                  Qt::MiddleButton};
        return buttons[random.bounded(4)];
    }
    QPoint anyPoint(QWidget* w)
    {
        return QPoint(random.bounded(w->width()), random.bounded(w->height()));
    }
    QString anyFileName(bool forSaving);
    void scriptDialogs();
    QString pressOnBoard();
    QString dragOnBoard();
    QString keysOnBoard();
    QString workControl();
    QString typeSomething();
    QString chooseABoard();
    QString chooseALanguage();
    QString pasteSomething();

    Program& p;
    PinboardPanel& f;
    QRandomGenerator random;
    QString folder;
    // A fingerprint of the picture at each moment of the history (the
    // pictures themselves would fill the memory of a long run), by the
    // moment: the number of the step that led there, or for the oldest
    // moment the one that leads away from it, negated. Indices would not
    // do: the oldest steps go once the history is full.
    int momentKey() const;
    std::map<int, std::pair<QSize, size_t>> pictures;
};

// Of the pixels alone: two pictures alike may lay out their rows apart.
std::pair<QSize, size_t> fingerprint(const QImage& picture)
{
    size_t hash = 0;
    const size_t rowBytes = size_t(picture.width()) * size_t(picture.depth() / 8);
    for (int y = 0; y < picture.height(); ++y)
        hash = qHashBits(picture.constScanLine(y), rowBytes, hash);
    return {picture.size(), hash};
}

int Driver::momentKey() const
{
    const BoardHistory& history = f.history();
    return history.index() > 0 ? history.stepNumber(history.index() - 1) : -history.stepNumber(0);
}

void Driver::remember()
{
    pictures[momentKey()] = fingerprint(f.canvas().bitmap());
}

QString Driver::walkTheHistory()
{
    BoardHistory& history = f.history();
    const int end = history.index();
    const auto compare = [&](const char* way) -> QString {
        const auto known = pictures.find(momentKey());
        if (known != pictures.end() && known->second != fingerprint(f.canvas().bitmap()))
            return QStringLiteral("%1 to step %2 (from %3) shows another picture than on the way "
                                  "(%4 operations)")
                .arg(QLatin1String(way))
                .arg(history.index())
                .arg(end)
                .arg(f.canvas().document().operationCount());
        if (f.canvas().document().render() != f.canvas().bitmap())
            return QStringLiteral("%1 to step %2: the document renders to another picture")
                .arg(QLatin1String(way))
                .arg(history.index());
        return {};
    };
    while (history.canUndo()) {
        f.UndoStep();
        if (const QString broken = compare("undo"); !broken.isEmpty())
            return broken;
    }
    while (history.canRedo()) {
        f.RedoStep();
        if (const QString broken = compare("redo"); !broken.isEmpty())
            return broken;
    }
    if (history.index() != history.count() || history.count() < end)
        return QStringLiteral("redo ended at step %1 of %2")
            .arg(history.index())
            .arg(history.count());
    return {};
}

QString Driver::anyFileName(bool forSaving)
{
    switch (random.bounded(forSaving ? 6 : 7)) {
    case 0:
        return {}; // cancel
    case 1:
        return folder + QStringLiteral("/aufgabe.bmp");
    case 2:
        return folder + QStringLiteral("/zweite Aufgabe ä.bmp");
    case 3:
        return folder + QStringLiteral("/fehlt/nirgends.bmp");
    case 4:
        return folder; // a directory
    case 5:
        return folder + QStringLiteral("/kein Bild.bmp");
    default:
        return folder + QStringLiteral("/text.bmp"); // only opened: a text file
    }
}

void Driver::scriptDialogs()
{
    p.dialogs.colours.clear();
    p.dialogs.openNames.clear();
    p.dialogs.saveNames.clear();
    if (random.bounded(2))
        p.dialogs.colours.push_back(QColor::fromRgb(random.generate() & 0xffffff));
    p.dialogs.openNames.push_back(anyFileName(false));
    p.dialogs.saveNames.push_back(anyFileName(true));
    if (random.bounded(2) == 0)
        p.printer.fail = PrintError::Cause::NoPrinter;
    else
        p.printer.fail.reset();
    // A failed print offers the sheet as a PDF: yes or no.
    p.messages.answers.clear();
    p.messages.answers.push_back(random.bounded(2) == 0);
}

QString Driver::pressOnBoard()
{
    const Qt::MouseButton button = anyButton();
    const QPoint press = anyPoint(f.Image1);
    const QPoint release = random.bounded(4) == 0 ? QPoint(-20, 700) : press;
    QTest::mousePress(f.Image1, button, {}, press);
    QTest::mouseRelease(f.Image1, button, {}, release);
    return QStringLiteral("board %1 press (%2,%3) release (%4,%5)")
        .arg(int(button))
        .arg(press.x())
        .arg(press.y())
        .arg(release.x())
        .arg(release.y());
}

// A drag from one point of the board to another, by mouse or by finger.
QString Driver::dragOnBoard()
{
    QWidget* board = f.Image1;
    const QPoint from = anyPoint(board);
    const QPoint to = random.bounded(6) == 0 ? QPoint(-30, 650) : anyPoint(board);
    const bool finger = random.bounded(2) == 0;
    if (finger) {
        static QPointingDevice* screen = QTest::createTouchDevice();
        QTest::touchEvent(board, screen).press(0, from, board);
        QTest::touchEvent(board, screen).move(0, (from + to) / 2, board);
        QTest::touchEvent(board, screen).move(0, to, board);
        QTest::touchEvent(board, screen).release(0, to, board);
    } else {
        QTest::mousePress(board, Qt::LeftButton, {}, from);
        for (const QPoint& at : {(from * 3 + to) / 4, (from + to) / 2, to}) {
            QMouseEvent move(QEvent::MouseMove, QPointF(at), board->mapToGlobal(QPointF(at)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(board, &move);
        }
        QTest::mouseRelease(board, Qt::LeftButton, {}, to);
    }
    return QStringLiteral("%1 drag (%2,%3) to (%4,%5)")
        .arg(finger ? QStringLiteral("finger") : QStringLiteral("mouse"))
        .arg(from.x())
        .arg(from.y())
        .arg(to.x())
        .arg(to.y());
}

// The keyboard on the board: the pin cursor and its presses.
QString Driver::keysOnBoard()
{
    static const Qt::Key keys[] = {Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,
                                   Qt::Key_Space, Qt::Key_Return, Qt::Key_Delete};
    f.Image1->setFocus(Qt::TabFocusReason);
    QStringList pressed;
    for (int i = 0, n = 1 + random.bounded(4); i < n; ++i) {
        const Qt::Key key = keys[random.bounded(7)];
        QTest::keyClick(f.Image1, key);
        pressed << QKeySequence(key).toString();
    }
    return QStringLiteral("keys on the board: ") + pressed.join(QLatin1Char(' '));
}

QString Driver::workControl()
{
    QList<QAbstractButton*> controls;
    for (QWidget* window : {static_cast<QWidget*>(&f), static_cast<QWidget*>(p.form2.get())}) {
        if (!window->isVisible())
            continue;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled())
                controls << b;
    }
    if (controls.isEmpty())
        return QStringLiteral("nothing to work");
    QAbstractButton* control = controls[random.bounded(int(controls.size()))];
    const QString name = control->objectName();
    if (control->window() == p.form2.get() && name != QLatin1String("Button3"))
        boardMayChangeSize = true; // an open may bring a picture of any size
    if (random.bounded(3) == 0) {
        p.pressKey(control);
        return QStringLiteral("key on ") + name;
    }
    const Qt::MouseButton button = anyButton();
    QTest::mousePress(control, button, {}, anyPoint(control));
    QTest::mouseRelease(control, button, {},
                        random.bounded(5) == 0 ? QPoint(-5, -5) : anyPoint(control));
    return QStringLiteral("mouse %1 on %2").arg(int(button)).arg(name);
}

QString Driver::typeSomething()
{
    static const char* const texts[] = {"3", "9", "0", "x", "12", "-", "Aufgabe: 1/2 x 2", "Zeile"};
    const char* text = texts[random.bounded(8)];
    QWidget* target = random.bounded(2) ? static_cast<QWidget*>(f.SpinEdit1) : f.RichEdit1;
    target->setFocus();
    if (random.bounded(2)) {
        QTest::keyClick(target, random.bounded(2) ? Qt::Key_Up : Qt::Key_Down);
        return QStringLiteral("arrow key in ") + target->objectName();
    }
    QTest::keyClicks(target, QString::fromUtf8(text));
    QTest::keyClick(target, Qt::Key_Return);
    // Typed letters beyond ASCII arrive as text of their own.
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QStringLiteral("ä"), Qt::NoModifier);
    if (target == f.SpinEdit1)
        f.Button1->setFocus(); // leaving the field brings the value into range
    return QStringLiteral("typed '%1' in %2").arg(QString::fromUtf8(text), target->objectName());
}

// Another board from the menu's choice, as "Brett" gives it.
QString Driver::chooseABoard()
{
    const auto& kinds = BoardKind::all();
    const BoardKind& kind = *kinds[size_t(random.bounded(int(kinds.size())))];
    if (!kind.isStandard())
        boardMayChangeSize = true; // the other boards' pictures are 601 wide
    f.runGuarded([this, &kind] { f.chooseBoard(kind); });
    return QStringLiteral("board ") + kind.id();
}

// The errors the run provokes: an own task or the sheet saved where it
// cannot be, or a folder for own tasks that cannot be made, in the window's
// language.
bool expectedError(const QString& text, Language language)
{
    if (text.contains(QLatin1String("speicher")) || text.contains(QLatin1String("Ordner")) ||
        text.contains(QLatin1String("save")))
        return true;
    const Texts texts = textsIn(language);
    const std::pair<const char*, const char*> provoked[] = {
        {"Errors", "Die Datei '%1' kann nicht gespeichert werden: %2"},
        {"Errors", "E/A-Fehler: der Ordner für eigene Aufgaben kann nicht angelegt werden (%1)"},
        {"Printing", "Die Datei „%1“ kann nicht gespeichert werden: %2."}};
    for (const auto& [context, source] : provoked) {
        QString pattern = QRegularExpression::escape(texts.translate(context, source));
        pattern.replace(QRegularExpression(QStringLiteral("\\\\%\\d")), QStringLiteral(".*"));
        const QRegularExpression whole(QStringLiteral("^") + pattern,
                                       QRegularExpression::DotMatchesEverythingOption);
        if (whole.match(text).hasMatch())
            return true;
    }
    return false;
}

// A language of the menu; German and English there are the radio buttons.
QString Driver::chooseALanguage()
{
    const std::vector<Language>& languages = menuLanguages();
    const Language language = languages[size_t(random.bounded(int(languages.size())))];
    f.runGuarded([this, language] { f.chooseLanguage(language); });
    return QStringLiteral("language ") + languageTag(language);
}

// Rich text, plain text or too much of it pasted into the text box: what it
// names outside itself is never read.
QString Driver::pasteSomething()
{
    auto* data = new QMimeData;
    switch (random.bounded(4)) {
    case 0:
        data->setHtml(QStringLiteral("<p>Rechteck <img src=\"file:///dev/zero\"></p>"));
        break;
    case 1:
        data->setHtml(
            QStringLiteral("<style>@import url(file:///dev/zero);</style><b>Fl\u00e4che</b>"));
        break;
    case 2:
        data->setText(QString(12000, QLatin1Char('x')));
        break;
    default:
        data->setText(QStringLiteral("Spanne ein Band: 3/8"));
    }
    const QString what = data->formats().join(QLatin1Char(' '));
    QGuiApplication::clipboard()->setMimeData(data);
    f.RichEdit1->setFocus();
    QTest::keyClick(f.RichEdit1, Qt::Key_V, Qt::ControlModifier);
    return QStringLiteral("pasted ") + what;
}

QString Driver::step()
{
    scriptDialogs();
    if (!f.isVisible())
        f.show(); // "Ende" closed the window; the run goes on with it shown again
    const int choice = random.bounded(15);
    if (choice == 12)
        return chooseABoard();
    if (choice == 13)
        return pasteSomething();
    if (choice == 14)
        return chooseALanguage();
    if (choice < 4)
        return pressOnBoard();
    if (choice < 5)
        return dragOnBoard();
    if (choice < 6)
        return keysOnBoard();
    if (choice < 9)
        return workControl();
    if (choice < 10)
        return typeSomething();
    static const std::pair<Qt::Key, Qt::KeyboardModifiers> shortcuts[] = {
        {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_Y, Qt::ControlModifier}, {Qt::Key_Z, Qt::NoModifier},
        {Qt::Key_F1, Qt::NoModifier},     {Qt::Key_Delete, Qt::NoModifier}};
    const auto [key, modifiers] = shortcuts[random.bounded(6)];
    QTest::keyClick(&f, key, modifiers);
    return QStringLiteral("shortcut ") + QKeySequence(int(key) | int(modifiers)).toString();
}

QString Driver::check() const
{
    const BoardState& s = f.boardState();
    if (s.UndoPhase != 0 && s.UndoPhase != 1)
        return QStringLiteral("UndoPhase is %1").arg(s.UndoPhase);
    // A language of the menu checks neither radio button.
    const int checked = int(f.RadioButton1->isChecked()) + int(f.RadioButton2->isChecked());
    if (checked != (otherLanguageCode(f.language()) != 0 ? 0 : 1))
        return QStringLiteral("%1 of Deutsch and English checked in %2")
            .arg(checked)
            .arg(languageTag(f.language()));
    if (f.Button3->isVisibleTo(&f) == f.Button12->isVisibleTo(&f))
        return QStringLiteral("not exactly one of the delete buttons is visible");
    const std::vector<QPoint> recorded = f.recordedPins();
    if (recorded.size() == 1)
        return QStringLiteral("the recording holds exactly one point");
    for (const QPoint& point : recorded)
        if (!f.boardKind().isPin(point))
            return QStringLiteral("the recording holds (%1,%2)").arg(point.x()).arg(point.y());
    if (!boardMayChangeSize && f.canvas().bitmap().size() != QSize(600, 601))
        return QStringLiteral("the board changed its size");
    if (f.canvas().bitmap().width() > 601 || f.canvas().bitmap().height() > 601)
        return QStringLiteral("the board grew beyond the image");
    // Once an event is over, what is on the board is the history's current step.
    if (!f.canvas().document().sameAs(f.historyMoment().document))
        return QStringLiteral("the board is not the history's current step");
    // The document is the truth about the board: replayed, it gives the
    // bitmap pixel for pixel.
    const QImage rendered = f.canvas().document().render();
    if (rendered != f.canvas().bitmap())
        return QStringLiteral("the document renders to another picture than the board's (%1 of %2 "
                              "operations)")
            .arg(f.canvas().document().operationCount())
            .arg(rendered.size() == f.canvas().bitmap().size() ? QStringLiteral("same size")
                                                               : QStringLiteral("another size"));
    for (const auto& box : p.messages.boxes)
        if (box.isError && !expectedError(box.text, f.language()))
            return QStringLiteral("an error escaped a handler: ") + box.text;
    return {};
}
} // namespace

class StressTests : public QObject {
    Q_OBJECT
private slots:
    void randomEventsKeepTheInvariants();
    void openingManyOwnTasksKeepsOnlyTheHistorysOwn();
};

void StressTests::randomEventsKeepTheInvariants()
{
    TestStore::reset();
    const quint64 seed = seedFromEnvironment();
    const int events = eventsFromEnvironment();
    QTemporaryDir folder;
    Program program;
    program.start();
    program.f().activateWindow();
    QFile text(folder.path() + QStringLiteral("/text.bmp"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("Das ist kein Bild.\n");
    text.close();
    // Where every named control stands in German, to compare with the end.
    const auto places = [&program] {
        QStringList all;
        for (const QWidget* control : program.f().findChildren<QWidget*>())
            if (!control->objectName().isEmpty() && !control->isWindow())
                all << QStringLiteral("%1 %2,%3 %4x%5")
                           .arg(control->objectName())
                           .arg(control->x())
                           .arg(control->y())
                           .arg(control->width())
                           .arg(control->height());
        all.sort();
        return all;
    };
    const QStringList germanPlaces = places();
    Driver driver(program, seed, folder.path());
    const double floor = residentMB();
    double peak = floor;

    QStringList recent;
    for (int i = 0; i < events; ++i) {
        recent << driver.step();
        if (recent.size() > 8)
            recent.removeFirst();
        const QString broken = driver.check();
        if (!broken.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("%1 after event %2 of seed %3 (replay with "
                                            "PINNWERK_STRESS_SEED=%3); last events:\n  %4")
                                 .arg(broken)
                                 .arg(i)
                                 .arg(seed)
                                 .arg(recent.join(QStringLiteral("\n  ")))));
        }
        program.messages.boxes.clear();
        driver.remember();
        if (i % 1000 == 999) {
            peak = std::max(peak, residentMB());
            const QString memory = memoryBroken(program.f(), floor);
            QVERIFY2(
                memory.isEmpty(),
                qPrintable(
                    QStringLiteral("%1 after event %2 of seed %3").arg(memory).arg(i).arg(seed)));
        }
    }
    // Back to the start and forward to the end, the history shows the
    // pictures it showed on the way.
    const QString walk = driver.walkTheHistory();
    QVERIFY2(walk.isEmpty(), qPrintable(walk + QStringLiteral(" (seed %1)").arg(seed)));
    // Whatever languages came and went, German puts every control back.
    program.f().runGuarded([&program] { program.f().chooseLanguage(Language::German); });
    QCOMPARE(places(), germanPlaces);
    const QStringList saved = QDir(folder.path()).entryList(QDir::Files);
    qInfo("%d events of seed %llu kept every invariant; own tasks saved: %s", events, seed,
          qPrintable(saved.join(QStringLiteral(", "))));
    qInfo("resident memory: %.1f MB at the start, at most %.1f MB (bound +%.0f MB); history: %d "
          "steps, %lld bytes",
          floor, peak, boundMB(), program.f().history().count(),
          static_cast<long long>(program.f().history().bytes()));
}

void StressTests::openingManyOwnTasksKeepsOnlyTheHistorysOwn()
{
    TestStore::reset();
    QTemporaryDir folder;
    // Four own tasks, each opened a hundred times: every open is a picture
    // of its own, decoded afresh.
    QStringList files;
    for (int i = 0; i < 4; ++i) {
        QImage picture(601, 601, QImage::Format_RGB32);
        picture.fill(qRgb(40 * i, 200 - 30 * i, 90));
        files << folder.path() + QStringLiteral("/aufgabe%1.bmp").arg(i);
        BitmapFile::save(picture, files.back());
    }
    Program p;
    p.start();
    p.clickWith(p.f().Button18);
    const auto open = [&](int i) {
        p.dialogs.openNames.push_back(files[i % 4]);
        p.clickWith(p.form2->Button2);
    };
    open(0);
    const double afterOne = residentMB();
    for (int i = 1; i < 400; ++i)
        open(i);
    QVERIFY(p.messages.boxes.isEmpty());
    QCOMPARE(p.board().pixel(300, 300) & 0xffffff, qRgb(120, 110, 90) & 0xffffffu);
    const BoardHistory& history = p.f().history();
    QVERIFY2(history.bytes() <= BoardHistory::kMaxBytes,
             qPrintable(QString::number(history.bytes())));
    // Far fewer than 400 opens are undoable: the pictures beyond went.
    QVERIFY(history.count() < 100);
    if (kResidentMemoryMeans)
        QVERIFY2(residentMB() <= afterOne + double(BoardHistory::kMaxBytes) / (1024 * 1024) + 32,
                 qPrintable(QStringLiteral("%1 MB after one open, %2 MB after 400")
                                .arg(afterOne, 0, 'f', 1)
                                .arg(residentMB(), 0, 'f', 1)));
}

PINNWERK_TEST_MAIN(StressTests)
#include "test_stress.moc"
