// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The test fixture: the real windows with recording messages and scripted
// dialogs, driven as a person would drive them.

#include "app/main_window.h"
#include "app/own_tasks_window.h"
#include "app/pinboard_panel.h"
#include "widgets/dialogs.h"
#include "widgets/messages.h"
#include "widgets/outside_services.h"

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QRadioButton>
#include <QSpinBox>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <deque>
#include <memory>
#include <optional>

class RecordingMessages final : public Messages {
public:
    struct Box {
        bool isError;
        QString text;
        bool isQuestion = false;
    };
    void message(const QString& text) override { boxes.push_back({false, text}); }
    void error(const QString& text) override { boxes.push_back({true, text}); }
    // Answers with the next scripted answer; an empty script says No.
    bool ask(const QString& text) override;

    QStringList texts() const;
    QStringList errors() const;
    // Every box shown so far, and forget them.
    QStringList take();

    QList<Box> boxes;
    std::deque<bool> answers;
};

// Answers each dialog with the next scripted answer; an empty script cancels.
class ScriptedDialogs final : public Dialogs {
public:
    std::optional<QColor> chooseColor(QWidget*, const QColor& initial) override;
    QString openFileName(QWidget*, const FileDialogOptions& options) override;
    QString saveFileName(QWidget*, const FileDialogOptions& options) override;

    std::deque<std::optional<QColor>> colours;
    std::deque<QString> openNames;
    std::deque<QString> saveNames;

    QList<QColor> colourDialogOpenedWith;
    QList<FileDialogOptions> openDialogs;
    QList<FileDialogOptions> saveDialogs;
};

class RecordingUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override
    {
        opened << url;
        return succeed;
    }
    QList<QUrl> opened;
    bool succeed = true;
};

class RecordingPrinter final : public SheetPrinter {
public:
    void print(const std::function<void(QPagedPaintDevice&)>& paint) override;
    // The print dialog is answered with `dialogAnswer`: true prints.
    bool printWithDialog(QWidget* parent,
                         const std::function<void(QPagedPaintDevice&)>& paint) override;
    int jobs = 0;
    int dialogs = 0;    // print dialogs shown
    int dialogJobs = 0; // jobs printed after the dialog
    bool dialogAnswer = true;
    // When set, every print fails with this cause at the printer "Laser".
    std::optional<PrintError::Cause> fail;

private:
    void paintJob(const std::function<void(QPagedPaintDevice&)>& paint);
};

// The running program: both windows, created in the program's order, and
// with Window::WithMenu the top-level window with the menu bar around the
// main window, as the program shows it.
class Program {
public:
    enum class Window { Bare, WithMenu };
    explicit Program(Window window = Window::Bare);
    ~Program();

    RecordingMessages messages;
    ScriptedDialogs dialogs;
    RecordingUrlOpener urlOpener;
    RecordingPrinter printer;
    Services services;
    std::unique_ptr<PinboardPanel> form1;
    std::unique_ptr<OwnTasksWindow> form2;
    std::unique_ptr<MainWindow> mainWindow; // with Window::WithMenu

    // Creates and shows the windows (runs start-up).
    void start();

    PinboardPanel& f() { return *form1; }
    MainWindow& menu() { return *mainWindow; }
    // Chooses a menu entry by its object name, as a click on it does; fails
    // the test when the entry is disabled.
    void choose(const char* entry);
    BoardState& state() { return form1->boardState(); }
    const QImage& board() { return form1->canvas().bitmap(); }
    QRgb boardPixel(int x, int y) { return board().pixel(x, y) & 0xffffff; }

    // Where a board pixel is in the board picture, at the window's scale.
    QPoint onScreen(int x, int y) const;
    static int onScreen(int board, double scale);
    // A press and release on the board at a board position.
    void pressBoard(int x, int y, Qt::MouseButton button = Qt::LeftButton);
    // A mouse click with the given button on a control.
    void clickWith(QWidget* control, Qt::MouseButton button = Qt::LeftButton);
    // The control worked from the keyboard: focus and space.
    void pressKey(QWidget* control);

private:
    Window m_window;
};

// The program started with its own-task folder in a temporary folder of
// the test's own; each test file adds what its sessions do.
struct OwnTaskSession {
    OwnTaskSession()
    {
        p.start();
        p.form2->ProgramFolder = dir.path() + QLatin1Char('/');
    }
    OwnTasksWindow& w() { return *p.form2; }

    QTemporaryDir dir;
    Program p;
};

// The per-user store the tests use: a folder of its own, emptied by reset.
namespace TestStore {
QString configHome();
QString storeFile();
void reset();
void setRaw(const QString& key, const QString& rawValue);
} // namespace TestStore

// Runs a Qt Test class on the offscreen platform with a store of its own.
int runTests(int argc, char** argv, QObject& tests);

#define PINNWERK_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        TestClass tests;                                                                           \
        return runTests(argc, argv, tests);                                                        \
    }
