/*
 * Opens web addresses through the desktop and prints sheets through a separately loaded module.
 * The module is looked up at the first print, not at start-up; its entry point is then kept, and
 * the outcome it reports is turned into a PrintError or a plain return.
 */
#include "outside/outside_services.h"

#include "platform/errors.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLibrary>

bool QtUrlOpener::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

QStringList QtSheetPrinter::defaultModuleFolders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder, QDir(programFolder).filePath(QStringLiteral(PINNWERK_MODULES_FROM_PROGRAM))};
}

void QtSheetPrinter::print(const std::function<void(QPagedPaintDevice&)>& paint)
{
    if (!m_printSheet) {
        // A loaded module stays loaded for the rest of the run.
        QStringList tried;
        // The first folder whose module both loads and has the symbol wins; the reasons of the
        // others are collected for the error message.
        for (const QString& folder : m_moduleFolders) {
            QLibrary module(QDir(folder).filePath(QStringLiteral("pinnwerk_printing")));
            if (module.load()) {
                m_printSheet = reinterpret_cast<PrintSheetFunction>(module.resolve(kPrintSheetSymbol));
                if (m_printSheet)
                    break;
                // Read before unload(), which may replace the message.
                tried << module.errorString();
                module.unload();
                continue;
            }
            tried << module.errorString();
        }
        // m_printSheet stays null after a failure, so the next print searches again.
        if (!m_printSheet)
            throw PrintError(
                PrintError::Cause::ModuleMissing, QString(),
                QStringLiteral("Das Druckmodul fehlt (%1)").arg(tried.join(QStringLiteral("; "))));
    }
    QString printer;
    switch (m_printSheet(paint, printer)) {
    case PrintFailure::None:
        return;
    case PrintFailure::NoPrinter:
        throw PrintError(PrintError::Cause::NoPrinter, printer,
                         QStringLiteral("Kein Drucker eingerichtet"));
    case PrintFailure::NotReady:
        throw PrintError(PrintError::Cause::NotReady, printer,
                         QStringLiteral("Der Drucker „%1“ ist nicht bereit").arg(printer));
    case PrintFailure::Refused:
        // Leaves the switch for the throw below, so only None returns normally.
        break;
    }
    throw PrintError(PrintError::Cause::Refused, printer,
                     QStringLiteral("Der Drucker „%1“ hat den Auftrag abgelehnt").arg(printer));
}
