// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/outside_services.h"

#include "model/errors.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLibrary>

// Hands web addresses to the desktop and print jobs to a module loaded at run time. Both print
// calls first let loadModule() find the module's two entries, then call one of them and pass its
// result to throwFailure(), which turns a failure into a PrintError. The entries are kept for
// later prints, while a failed search throws and is repeated on the next call.
bool QtUrlOpener::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

QStringList QtSheetPrinter::defaultModuleFolders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder,
            QDir(programFolder).filePath(QStringLiteral(PINNWERK_MODULES_FROM_PROGRAM))};
}

namespace {
// A failure the module reported, as the error the window shows.
void throwFailure(PrintFailure failure, const QString& printer)
{
    switch (failure) {
    case PrintFailure::None:
    // Cancelling is no error: printWithDialog() reports it through its return value.
    case PrintFailure::Cancelled:
        return;
    case PrintFailure::NoPrinter:
        throw PrintError(PrintError::Cause::NoPrinter, printer,
                         QStringLiteral("Kein Drucker eingerichtet"));
    case PrintFailure::NotReady:
        throw PrintError(PrintError::Cause::NotReady, printer,
                         QStringLiteral("Der Drucker „%1“ ist nicht bereit").arg(printer));
    case PrintFailure::Refused:
        break;
    }
    throw PrintError(PrintError::Cause::Refused, printer,
                     QStringLiteral("Der Drucker „%1“ hat den Auftrag abgelehnt").arg(printer));
}
} // namespace

void QtSheetPrinter::loadModule()
{
    // One pointer stands for both, since the search below leaves either both set or both null.
    if (m_printSheet)
        return;
    // A loaded module stays loaded for the rest of the run.
    QStringList tried;
    for (const QString& folder : m_moduleFolders) {
        QLibrary module(QDir(folder).filePath(QStringLiteral("pinnwerk_printing")));
        if (module.load()) {
            m_printSheet = reinterpret_cast<PrintSheetFunction>(module.resolve(kPrintSheetSymbol));
            m_printSheetWithDialog = reinterpret_cast<PrintSheetWithDialogFunction>(
                module.resolve(kPrintSheetWithDialogSymbol));
            if (m_printSheet && m_printSheetWithDialog)
                return;
            // A module that lacks one entry counts as missing. The pointers must be null again, or
            // the next call would return early with half a module.
            m_printSheet = nullptr;
            m_printSheetWithDialog = nullptr;
            // Read before unload(), which can replace the error text.
            tried << module.errorString();
            module.unload();
            continue;
        }
        tried << module.errorString();
    }
    throw PrintError(
        PrintError::Cause::ModuleMissing, QString(),
        QStringLiteral("Das Druckmodul fehlt (%1)").arg(tried.join(QStringLiteral("; "))));
}

void QtSheetPrinter::print(const std::function<void(QPagedPaintDevice&)>& paint)
{
    loadModule();
    QString printer;
    // The module fills `printer` through a reference and throwFailure() takes it by reference too,
    // so the name is there whichever argument is evaluated first.
    throwFailure(m_printSheet(paint, jobName(), printer), printer);
}

bool QtSheetPrinter::printWithDialog(QWidget* parent,
                                     const std::function<void(QPagedPaintDevice&)>& paint)
{
    loadModule();
    QString printer;
    const PrintFailure failure = m_printSheetWithDialog(paint, jobName(), printer, parent);
    throwFailure(failure, printer);
    // Only None and Cancelled get this far; the other results have thrown.
    return failure != PrintFailure::Cancelled;
}
