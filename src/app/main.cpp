// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"
#include "app/first_paint_watcher.h"
#include "app/main_window.h"
#include "app/own_tasks_window.h"
#include "app/pinboard_panel.h"
#include "app/window_scale.h"
#include "model/board/board_kind.h"
#include "model/errors.h"
#include "model/image/safe_save.h"
#include "model/sheet/protocol_sheet.h"
#include "widgets/app_style.h"
#include "widgets/dialogs.h"
#include "widgets/messages.h"
#include "widgets/outside_services.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {
bool g_starting = true;
QByteArray g_platformComplaint;

// While the application object is created, a missing display would end the
// program with Qt's abort and a page of advice; say it in one line instead.
void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (g_starting && type != QtFatalMsg && context.category &&
        qstrncmp(context.category, "qt.qpa", 6) == 0) {
        if (g_platformComplaint.isEmpty())
            g_platformComplaint = text.trimmed().toLocal8Bit();
        return;
    }
    if (g_starting && type == QtFatalMsg) {
        std::fprintf(stderr, "pinnwerk: no display to show the window on (%s)\n",
                     g_platformComplaint.isEmpty() ? "no usable platform"
                                                   : g_platformComplaint.constData());
        std::_Exit(1);
    }
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, text).toLocal8Bit().constData());
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(messageHandler);
#ifdef SIGXFSZ
    // A write beyond the file-size limit then fails with its error, which
    // the save reports, instead of the signal ending the program and
    // taking the board on screen with it.
    std::signal(SIGXFSZ, SIG_IGN);
#endif

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Pinnwerk: a pin board for geometry and fractions."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption screenshotOption(
        QStringLiteral("screenshot"),
        QStringLiteral("Start as usual, write the main window's client area to <file> (PNG) "
                       "once it has painted, and exit."),
        QStringLiteral("file"));
    parser.addOption(screenshotOption);
    const QCommandLineOption firstPaintOption(
        QStringLiteral("quit-after-first-paint"),
        QStringLiteral(
            "Start as usual and exit once the main window has painted (times start-up)."));
    parser.addOption(firstPaintOption);
    const QCommandLineOption protocolPdfOption(
        QStringLiteral("protocol-pdf"),
        QStringLiteral("Write the protocol sheet as a one-page A4 PDF to <file> and exit."),
        QStringLiteral("file"));
    parser.addOption(protocolPdfOption);
    const auto argumentsOf = [](int count, char** values) {
        QStringList arguments;
        for (int i = 0; i < count; ++i)
            arguments << CommandLine::fromSystem(QByteArray(values[i]));
        return arguments;
    };

    // A first look, before Qt has taken its own options out: help and
    // version need no display and no application object, and writing the
    // sheet shows nothing. Qt's options are no error yet; a dash and a word
    // is one option here, so that -reverse is not -r -e -v ….
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.parse(argumentsOf(argc, argv));
    if (parser.isSet(helpOption)) {
        std::printf("%s", qPrintable(parser.helpText()));
        return 0;
    }
    if (parser.isSet(versionOption)) {
        std::printf("pinnwerk %s\n", PINNWERK_VERSION);
        return 0;
    }
    // An option neither Qt's nor the program's is refused here already, so
    // that saying so needs no display.
    QStringList unknown = parser.unknownOptionNames();
    unknown.removeIf(CommandLine::isQtOption);
    if (!unknown.isEmpty()) {
        const QString text =
            unknown.size() == 1
                ? QStringLiteral("Unknown option '%1'.").arg(unknown.first())
                : QStringLiteral("Unknown options: %1.").arg(unknown.join(QStringLiteral(", ")));
        std::fprintf(stderr, "pinnwerk: %s\n", qPrintable(text));
        return 2;
    }
    const bool writingPdf = parser.isSet(protocolPdfOption);
    // Writing the sheet shows nothing, so it needs no display.
    if (writingPdf && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Qt takes the environment's scale factor only at the start.
    WindowScale::AtStart scale;
    QApplication app(argc, argv);
    g_starting = false;
    scale.restoreEnvironment();

    // What Qt left is the program's: an option it does not know is refused.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    if (!parser.parse(argumentsOf(argc, argv))) {
        std::fprintf(stderr, "pinnwerk: %s\n", qPrintable(parser.errorText()));
        return 2;
    }

    QApplication::setApplicationName(QStringLiteral("Pinnwerk"));
    AppStyle::install();
    QApplication::setOrganizationName(QStringLiteral("Velkorund"));
    QApplication::setApplicationVersion(QStringLiteral(PINNWERK_VERSION));
    // Lets the desktop match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.velkorund.Pinnwerk"));

    if (writingPdf) {
        // The sheet shows the board and the menu's language last chosen, as
        // it does when printed.
        ProtocolSheet::setBoard(BoardKind::stored());
        if (const auto language = storedOtherLanguage())
            ProtocolSheet::setLanguage(*language);
        const QByteArray file = CommandLine::toSystem(parser.value(protocolPdfOption));
        const QString reason = ProtocolSheet::savePdf(file);
        if (!reason.isEmpty()) {
            std::fprintf(
                stderr, "pinnwerk: %s\n",
                qPrintable(oneLine(QStringLiteral("Kann die Datei „%1“ nicht schreiben: %2")
                                       .arg(CommandLine::shown(file), reason))));
            return 1;
        }
        return 0;
    }

    // A screenshot that cannot be written is refused before the window is
    // made, not once it has painted.
    const bool screenshot = parser.isSet(screenshotOption);
    const QByteArray screenshotFile = CommandLine::toSystem(parser.value(screenshotOption));
    if (screenshot) {
        const QString refused = SafeSave::refusal(screenshotFile, Language::English);
        if (!refused.isEmpty()) {
            FirstPaintWatcher::cannotWrite(screenshotFile, refused);
            return 1;
        }
    }
    const bool automated = screenshot || parser.isSet(firstPaintOption);

    QtMessages boxes;
    StderrMessages toStderr;
    QtDialogs dialogs;
    QtUrlOpener urlOpener;
    QtSheetPrinter printer;
    Services services;
    // A box nobody closes would hold up a run for a screenshot or a timing.
    services.messages = automated ? static_cast<Messages*>(&toStderr) : &boxes;
    services.dialogs = &dialogs;
    services.urlOpener = &urlOpener;
    services.printer = &printer;

    PinboardPanel form1(services);
    OwnTasksWindow form2(&form1, services);
    form1.setOwnTasksWindow(&form2);
    // The menu bar above the window's client area.
    MainWindow mainWindow(&form1);

    std::unique_ptr<FirstPaintWatcher> watcher;
    if (automated) {
        watcher = std::make_unique<FirstPaintWatcher>(&form1, screenshotFile);
        form1.installEventFilter(watcher.get());
    }

    // Centred; on a screen smaller than the window, its title bar and menu
    // stay on the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        mainWindow.move(
            WindowScale::placement(mainWindow.frameGeometry().size(), screen->availableGeometry()));
    mainWindow.show();
    return app.exec();
}
