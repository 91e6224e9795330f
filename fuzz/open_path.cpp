#include "open_path.h"

#include "app/own_tasks_window.h"
#include "app/pinboard_panel.h"
#include "model/image/bitmap_file.h"
#include "model/image/canvas.h"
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
[[noreturn]] void broken(const char* what, const QString& detail = QString())
{
    std::fprintf(stderr, "fuzz: %s %s\n", what, qPrintable(detail));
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
    std::unique_ptr<QApplication> app;
    NoBoxes messages;
    AnsweringDialogs dialogs;
    NoBrowser browser;
    NoPrinter printer;
    std::unique_ptr<PinboardPanel> form1;
    std::unique_ptr<OwnTasksWindow> form2;
};

World* g_world = nullptr;

void writeFile(const QString& path, const std::uint8_t* data, std::size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        broken("cannot write the input file", path);
}
} // namespace

namespace OpenPath {
void initialize(int* argc, char*** argv)
{
    static QByteArray configHome;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* world = new World; // lives as long as the process
    if (!world->dir.isValid())
        broken("no temporary folder");
    // Never the developer's own settings; the own-task folder lies in the temporary one too.
    configHome = (world->dir.path() + QStringLiteral("/config")).toLocal8Bit();
    qputenv("XDG_CONFIG_HOME", configHome);
    world->app = std::make_unique<QApplication>(*argc, *argv);
    QApplication::setApplicationName(QStringLiteral("Pinnwerk"));

    Services services;
    services.messages = &world->messages;
    services.dialogs = &world->dialogs;
    services.urlOpener = &world->browser;
    services.printer = &world->printer;
    world->form1 = std::make_unique<PinboardPanel>(services);
    world->form2 = std::make_unique<OwnTasksWindow>(world->form1.get(), services);
    world->form1->setOwnTasksWindow(world->form2.get());
    world->form2->ProgramFolder = world->dir.path() + QLatin1Char('/');
    world->form1->show();
    QCoreApplication::processEvents();
    if (world->messages.count != 0)
        broken("start-up showed a box:", world->messages.last);
    g_world = world;
}

void run(const char* extension, const std::uint8_t* data, std::size_t size)
{
    World& w = *g_world;
    PinboardPanel& f = *w.form1;
    OwnTasksWindow& form2 = *w.form2;
    const QString input = w.dir.path() + QStringLiteral("/eingabe.") + QLatin1String(extension);
    const QString output = w.dir.path() + QStringLiteral("/ausgabe.bmp");
    writeFile(input, data, size);

    // Every input starts on the photograph with no band begun.
    f.ResetBoard();
    f.endBand();
    w.messages.count = 0;
    w.messages.errors = 0;

    const QImage before = f.canvas().bitmap().copy();
    w.dialogs.openName = input;
    f.runGuarded([&form2] { form2.Button2Click(); });
    // A file that cannot be opened is named in one box that says why, and
    // the board stays as it was; nothing may fail with the error box.
    if (w.messages.errors != 0 || w.messages.count > 1)
        broken("opening showed an error box or more than one box:", w.messages.last);
    if (w.messages.count == 1 && f.canvas().bitmap() != before)
        broken("a refused file changed the board:", w.messages.last);
    w.messages.count = 0;

    const QImage& opened = f.canvas().bitmap();
    if (opened.isNull() || opened.format() != Canvas::kFormat || opened.width() > 601 ||
        opened.height() > 601)
        broken("the board after opening is unusable");
    const QSize openedSize = opened.size();

    // A band from the top-left pin to its right neighbour, as two presses.
    for (int x : {53, 182}) {
        f.runGuarded([&f, x] {
            f.Image1MouseDown(Qt::LeftButton, Qt::NoModifier, x, 43);
            f.Image1MouseUp();
        });
    }
    if (f.canvas().bitmap().size() != openedSize)
        broken("drawing changed the board's size");
    if (openedSize.width() > 182 && openedSize.height() > 43 &&
        QColor(f.canvas().bitmap().pixel(117, 43)) != f.canvas().penColor())
        broken("the band was not drawn");

    w.dialogs.saveName = output;
    f.runGuarded([&form2] { form2.Button1Click(); });
    if (w.messages.count != 0)
        broken("saving showed a box:", w.messages.last);

    // The saved file is the board on white, at the board image's size.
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
    QFile::remove(input);
}
} // namespace OpenPath
