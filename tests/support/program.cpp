// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/program.h"

#include "widgets/app_style.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdlib>

QStringList RecordingMessages::texts() const
{
    QStringList all;
    for (const Box& box : boxes)
        all << box.text;
    return all;
}

QStringList RecordingMessages::errors() const
{
    QStringList all;
    for (const Box& box : boxes)
        if (box.isError)
            all << box.text;
    return all;
}

bool RecordingMessages::ask(const QString& text)
{
    // The box is stored before the script is consulted, so a question that gets no scripted answer
    // still shows up in texts(). Its isError is false, which keeps questions out of errors().
    boxes.push_back({false, text, true});
    if (answers.empty())
        return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

QStringList RecordingMessages::take()
{
    // The copy comes before the clear. This forgets error boxes too, so a test that wants errors()
    // has to call it first. Scripted answers stay queued.
    const QStringList all = texts();
    boxes.clear();
    return all;
}

// The queue holds optionals, so a nullopt entry scripts a cancel between two real choices. The
// initial colour is noted even when the dialog is cancelled.
std::optional<QColor> ScriptedDialogs::chooseColor(QWidget*, const QColor& initial)
{
    colourDialogOpenedWith << initial;
    if (colours.empty())
        return std::nullopt;
    const auto answer = colours.front();
    colours.pop_front();
    return answer;
}

QString ScriptedDialogs::openFileName(QWidget*, const FileDialogOptions& options)
{
    openDialogs << options;
    if (openNames.empty())
        return {};
    const QString answer = openNames.front();
    openNames.pop_front();
    return answer;
}

QString ScriptedDialogs::saveFileName(QWidget*, const FileDialogOptions& options)
{
    saveDialogs << options;
    if (saveNames.empty())
        return {};
    const QString answer = saveNames.front();
    saveNames.pop_front();
    return answer;
}

// A job as a printer takes it: refused when told to fail, else painted.
void RecordingPrinter::paintJob(const std::function<void(QPagedPaintDevice&)>& paint)
{
    // The throw comes before `paint` is called, so a failing job draws nothing, and the callers'
    // job counters are not reached.
    if (fail)
        throw PrintError(*fail, QStringLiteral("Laser"), QStringLiteral("printing failed"));
    // The PDF goes to memory and is dropped; what counts is that the paint code runs on a real
    // paged device. Locals die in reverse order, so the writer goes before the buffer it writes
    // to, and the buffer before its array.
    QByteArray sink;
    QBuffer buffer(&sink);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    paint(writer);
}

void RecordingPrinter::print(const std::function<void(QPagedPaintDevice&)>& paint)
{
    paintJob(paint);
    ++jobs;
}

bool RecordingPrinter::printWithDialog(QWidget*,
                                       const std::function<void(QPagedPaintDevice&)>& paint)
{
    // Counted before the answer: a declined dialog or a failed print leaves `dialogs` raised and
    // `dialogJobs` unchanged.
    ++dialogs;
    if (!dialogAnswer)
        return false;
    paintJob(paint);
    ++dialogJobs;
    return true;
}

// The services point at this object's own members, so a test can script answers before start().
// The windows do not exist until then, and f() and menu() dereference null pointers before it.
Program::Program(Window window) : m_window(window)
{
    services.messages = &messages;
    services.dialogs = &dialogs;
    services.urlOpener = &urlOpener;
    services.printer = &printer;
}

// The reverse of the order in start(): form2 and mainWindow were both handed form1, so it goes
// last. Resetting a window that was never created does nothing.
Program::~Program()
{
    mainWindow.reset();
    form2.reset();
    form1.reset();
}

void Program::start()
{
    // form2's constructor needs form1, so the link back from form1 can only be set once both
    // exist.
    form1 = std::make_unique<PinboardPanel>(services);
    form2 = std::make_unique<OwnTasksWindow>(form1.get(), services);
    form1->setOwnTasksWindow(form2.get());
    if (m_window == Window::WithMenu) {
        mainWindow = std::make_unique<MainWindow>(form1.get());
        mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
        return;
    }
    form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(form1.get()));
}

void Program::choose(const char* entry)
{
    QAction* action = mainWindow->action(entry);
    QVERIFY2(action, entry);
    // Triggering a disabled action does nothing, so without this check the test would carry on as
    // if the entry had been chosen.
    QVERIFY2(action->isEnabled(), entry);
    action->trigger();
}

// Board pixel b covers the points from b * scale up to, but not including, (b + 1) * scale. At
// 1.5, pixel 2 covers 3 and 4, and the middle 3.25 rounds to 3. At 0.5, pixel 3 covers no whole
// point: first is 2, the middle rounds to 1, and the clamp gives 2.
int Program::onScreen(int board, double scale)
{
    if (scale == 1)
        return board;
    // Of the points that lie on the board pixel, the one nearest its middle.
    const int first = int(std::ceil(board * scale));
    // When the board is shrunk the range can be empty; the max keeps last from falling below
    // first, which std::clamp does not allow.
    const int last = std::max(first, int(std::ceil((board + 1) * scale)) - 1);
    return std::clamp(int(std::round((board + 0.5) * scale - 0.5)), first, last);
}

QPoint Program::onScreen(int x, int y) const
{
    const double scale = form1->Image1->scale();
    return QPoint(onScreen(x, scale), onScreen(y, scale));
}

void Program::pressBoard(int x, int y, Qt::MouseButton button)
{
    QTest::mousePress(form1->Image1, button, Qt::NoModifier, onScreen(x, y));
    QTest::mouseRelease(form1->Image1, button, Qt::NoModifier, onScreen(x, y));
}

void Program::clickWith(QWidget* control, Qt::MouseButton button)
{
    const QPoint centre = control->rect().center();
    QTest::mousePress(control, button, Qt::NoModifier, centre);
    QTest::mouseRelease(control, button, Qt::NoModifier, centre);
}

void Program::pressKey(QWidget* control)
{
    control->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(control, Qt::Key_Space);
}

namespace TestStore {
namespace {
QTemporaryDir& folder()
{
    // Created on first use and removed at exit, so every path below stays the same for the whole
    // run.
    static QTemporaryDir dir;
    return dir;
}
} // namespace

QString configHome()
{
    return folder().path() + QStringLiteral("/config");
}

QString storeFile()
{
    return configHome() + QStringLiteral("/Velkorund/Pinnwerk.conf");
}

void reset()
{
    QDir(configHome()).removeRecursively();
    QDir().mkpath(configHome());
}

// Replaces the whole file, so only the key of the latest call remains. The value is written
// unescaped, which lets a test store text in any form.
void setRaw(const QString& key, const QString& rawValue)
{
    QDir().mkpath(configHome() + QStringLiteral("/Velkorund"));
    QFile file(storeFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the test store");
    // The temporary stream flushes when it is destroyed at the end of this statement, while the
    // file is still open.
    QTextStream(&file) << "[General]\n" << key << "=" << rawValue << "\n";
}
} // namespace TestStore

int runTests(int argc, char** argv, QObject& tests)
{
    // Qt picks its platform when the application object is built, so the environment has to be
    // ready before that. A platform already set from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never the developer's own settings.
    qputenv("XDG_CONFIG_HOME", TestStore::configHome().toLocal8Bit());
    TestStore::reset();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pinnwerk"));
    // The program's own style, as it starts with.
    AppStyle::install();
    return QTest::qExec(&tests, argc, argv);
}
