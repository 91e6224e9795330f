#include "app/first_paint_watcher.h"
#include "app/main_window.h"
#include "app/own_tasks_window.h"
#include "app/pinboard_panel.h"
#include "model/board/board_kind.h"
#include "model/errors.h"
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
#include <optional>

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

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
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
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "pinnwerk: %s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(helpOption)) {
        std::printf("%s", qPrintable(parser.helpText()));
        return 0;
    }
    if (parser.isSet(versionOption)) {
        std::printf("pinnwerk %s\n", PINNWERK_VERSION);
        return 0;
    }

    const bool writingPdf = parser.isSet(protocolPdfOption);
    // Writing the sheet shows nothing, so it needs no display.
    if (writingPdf && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    g_starting = false;
    QApplication::setApplicationName(QStringLiteral("Pinnwerk"));
    AppStyle::install();
    QApplication::setOrganizationName(QStringLiteral("Velkorund"));
    QApplication::setApplicationVersion(QStringLiteral(PINNWERK_VERSION));
    // Lets the desktop match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.velkorund.Pinnwerk"));

    if (writingPdf) {
        // The sheet shows the board last chosen, as it does when printed.
        ProtocolSheet::setBoard(BoardKind::stored());
        const QString file = parser.value(protocolPdfOption);
        const QString reason = ProtocolSheet::savePdf(file);
        if (!reason.isEmpty()) {
            std::fprintf(
                stderr, "pinnwerk: %s\n",
                qPrintable(oneLine(
                    QStringLiteral("Kann die Datei „%1“ nicht schreiben: %2").arg(file, reason))));
            return 1;
        }
        return 0;
    }

    QtMessages messages;
    QtDialogs dialogs;
    QtUrlOpener urlOpener;
    QtSheetPrinter printer;
    Services services;
    services.messages = &messages;
    services.dialogs = &dialogs;
    services.urlOpener = &urlOpener;
    services.printer = &printer;

    PinboardPanel form1(services);
    OwnTasksWindow form2(&form1, services);
    form1.setOwnTasksWindow(&form2);
    // The menu bar above the window's client area.
    MainWindow mainWindow(&form1);

    std::unique_ptr<FirstPaintWatcher> watcher;
    if (parser.isSet(screenshotOption) || parser.isSet(firstPaintOption)) {
        watcher = std::make_unique<FirstPaintWatcher>(&form1, parser.value(screenshotOption));
        form1.installEventFilter(watcher.get());
    }

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = mainWindow.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        mainWindow.move(frame.topLeft());
    }
    mainWindow.show();
    return app.exec();
}
