// SPDX-License-Identifier: GPL-3.0-or-later
#include "open_path.h"

#include "app/own_tasks_window.h"
#include "app/pinboard_panel.h"
#include "model/board/board_kind.h"
#include "model/image/bitmap_file.h"
#include "model/image/canvas.h"
#include "model/tasks/own_task_file.h"
#include "widgets/dialogs.h"
#include "widgets/messages.h"
#include "widgets/outside_services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSpinBox>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
// Failures must be loud: a fuzzer only notices a crash.
void removeFolder();

// Failures must be loud: a fuzzer only notices a crash. The fuzzer keeps
// the input itself; the temporary folder goes.
[[noreturn]] void broken(const char* what, const QString& detail = QString())
{
    std::fprintf(stderr, "fuzz: %s %s\n", what, qPrintable(detail));
    removeFolder();
    std::abort();
}

class NoBoxes final : public Messages {
public:
    void message(const QString& text) override
    {
        last = text;
        ++count;
    }
    void error(const QString& text) override
    {
        last = text;
        ++count;
        ++errors;
    }
    QString last;
    int count = 0;
    int errors = 0;
};

// The open dialog answers with the fuzzed file, the save dialog with the
// output file; nothing else is ever asked.
class AnsweringDialogs final : public Dialogs {
public:
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override { return std::nullopt; }
    QString openFileName(QWidget*, const FileDialogOptions&) override { return openName; }
    QString saveFileName(QWidget*, const FileDialogOptions&) override { return saveName; }
    QString openName;
    QString saveName;
};

class NoBrowser final : public UrlOpener {
public:
    bool openUrl(const QUrl&) override { return false; }
};

class NoPrinter final : public SheetPrinter {
public:
    void print(const std::function<void(QPagedPaintDevice&)>&) override {}
};

struct World {
    QTemporaryDir dir;
    QByteArray configHome;
    std::unique_ptr<QApplication> app;
    NoBoxes messages;
    AnsweringDialogs dialogs;
    NoBrowser browser;
    NoPrinter printer;
};

World* g_world = nullptr;

void removeFolder()
{
    if (g_world)
        g_world->dir.remove();
}

// The windows of one input, made afresh for it.
struct Windows {
    std::unique_ptr<PinboardPanel> form1;
    std::unique_ptr<OwnTasksWindow> form2;
};

// The application object stays to the end: Qt's own statics are gone
// by the time the handlers of exit run.
void endWorld()
{
    removeFolder();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(content) != content.size())
        broken("cannot write the input file", path);
}

Windows startWindows(World& w)
{
    // An empty store: the board chosen last and the language are those of a
    // first start, whatever the input before chose.
    const QString config = QString::fromLocal8Bit(w.configHome);
    QDir(config).removeRecursively();
    QDir().mkpath(config);
    w.messages = NoBoxes();

    Services services;
    services.messages = &w.messages;
    services.dialogs = &w.dialogs;
    services.urlOpener = &w.browser;
    services.printer = &w.printer;
    Windows windows;
    windows.form1 = std::make_unique<PinboardPanel>(services);
    windows.form2 = std::make_unique<OwnTasksWindow>(windows.form1.get(), services);
    windows.form1->setOwnTasksWindow(windows.form2.get());
    windows.form2->ProgramFolder = w.dir.path() + QLatin1Char('/');
    windows.form1->show();
    QCoreApplication::processEvents();
    if (w.messages.count != 0)
        broken("start-up showed a box:", w.messages.last);
    if (!windows.form1->boardKind().isStandard())
        broken("a fresh start is not on the 5 x 5 board");
    return windows;
}

void endWindows(Windows& windows)
{
    windows.form2.reset();
    windows.form1.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

namespace OpenPath {
void initialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* world = new World;
    if (!world->dir.isValid())
        broken("no temporary folder");
    // Never the developer's own settings; the own-task folder lies in the temporary one too.
    world->configHome = (world->dir.path() + QStringLiteral("/config")).toLocal8Bit();
    qputenv("XDG_CONFIG_HOME", world->configHome);
    // Qt's runtime folder too, where none is set, so that nothing stays behind.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", (world->dir.path() + QStringLiteral("/runtime")).toLocal8Bit());
    world->app = std::make_unique<QApplication>(*argc, *argv);
    QApplication::setApplicationName(QStringLiteral("Pinnwerk"));
    g_world = world;
    // The folder goes when the fuzzer ends, after its time or its runs; the
    // world lives as long as the process.
    std::atexit(endWorld);
}

void run(const char* extension, const QByteArray& content)
{
    World& w = *g_world;
    const QString input = w.dir.path() + QStringLiteral("/eingabe.") + QLatin1String(extension);
    const QString output = w.dir.path() + QStringLiteral("/ausgabe.bmp");
    writeFile(input, content);
    QFile::remove(output);

    Windows windows = startWindows(w);
    PinboardPanel& f = *windows.form1;
    OwnTasksWindow& form2 = *windows.form2;
    // Any file whose first bytes carry the mark opens on the board it names.
    const BoardKind& kindOfFile = BoardKind::ofBitmapFile(content.left(14));

    const QImage before = f.canvas().bitmap().copy();
    w.dialogs.openName = input;
    f.runGuarded([&form2] { form2.Button2Click(); });
    // A file that cannot be opened is named in one box that says why, and
    // the board and its kind stay as they were; nothing may fail with the
    // error box.
    if (w.messages.errors != 0 || w.messages.count > 1)
        broken("opening showed an error box or more than one box:", w.messages.last);
    // An own task whose bands cannot be read opens as its picture, and its
    // box says so: one box and a changed board is an open, not a refusal.
    const bool bandsUnread = OwnTaskFile::readFile(input).problem != OwnTaskFile::Problem::None;
    const bool refused = w.messages.count == 1 && !(bandsUnread && f.canvas().bitmap() != before);
    if (refused && f.canvas().bitmap() != before)
        broken("a refused file changed the board:", w.messages.last);
    if (refused && !f.boardKind().isStandard())
        broken("a refused file changed the kind of board:", w.messages.last);
    if (!refused && &f.boardKind() != &kindOfFile)
        broken("the file did not open on its board:", kindOfFile.id());
    w.messages.count = 0;

    const QImage& opened = f.canvas().bitmap();
    if (opened.isNull() || opened.format() != Canvas::kFormat || opened.width() > 601 ||
        opened.height() > 601)
        broken("the board after opening is unusable");
    const QSize openedSize = opened.size();

    // A band from the board's first pin to its second, as two presses.
    const BoardKind& kind = f.boardKind();
    const QPoint from = kind.pins()[0];
    const QPoint to = kind.pins()[1];
    for (const QPoint& pin : {from, to}) {
        f.runGuarded([&f, pin] {
            f.Image1MouseDown(Qt::LeftButton, Qt::NoModifier, pin.x(), pin.y());
            f.Image1MouseUp();
        });
    }
    if (f.canvas().bitmap().size() != openedSize)
        broken("drawing changed the board's size");
    const QPoint middle = (from + to) / 2;
    const QRect drawable(QPoint(0, 0), openedSize);
    if (drawable.contains(from) && drawable.contains(to) &&
        QColor(f.canvas().bitmap().pixel(middle)) != f.canvas().penColor())
        broken("the band was not drawn on", kind.id());

    w.dialogs.saveName = output;
    f.runGuarded([&form2] { form2.Button1Click(); });
    if (w.messages.count != 0)
        broken("saving showed a box:", w.messages.last);

    // The saved file is the board on white, at the board image's size, and
    // keeps the board it was drawn on.
    QFile savedFile(output);
    if (!savedFile.open(QIODevice::ReadOnly) ||
        &BoardKind::ofBitmapFile(savedFile.read(14)) != &kind)
        broken("the saved file does not keep its board", kind.id());
    savedFile.close();
    const std::optional<QImage> saved = BitmapFile::open(output);
    if (!saved || saved->size() != QSize(601, 601))
        broken("the saved file does not read back");
    const QImage& board = f.canvas().bitmap();
    for (int y = 0; y < 601; y += 37)
        for (int x = 0; x < 601; x += 37) {
            const QRgb expected =
                x < board.width() && y < board.height() ? board.pixel(x, y) & 0xffffff : 0xffffff;
            if ((saved->pixel(x, y) & 0xffffff) != expected)
                broken("the saved file differs from the board");
        }
    endWindows(windows);
    QFile::remove(input);
}
} // namespace OpenPath
