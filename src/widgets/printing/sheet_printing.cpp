// SPDX-License-Identifier: GPL-3.0-or-later
// The part of printing that needs Qt's print support. It is a module of its
// own, loaded only when a sheet is printed: linking the program against the
// print support library would load and bind it at every start.

#include "widgets/printing/sheet_printing.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
void prepare(QPrinter& printer, const QString& jobName)
{
    printer.setFullPage(true);
    printer.setDocName(jobName);
}

PrintFailure printOn(QPrinter& printer, const SheetPainter& paint)
{
    paint(printer);
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return PrintFailure::Refused;
    return PrintFailure::None;
}
} // namespace

extern "C" Q_DECL_EXPORT PrintFailure pinnwerkPrintSheet(const SheetPainter& paint,
                                                         const QString& jobName,
                                                         QString& printerName)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return PrintFailure::NoPrinter;
    printerName = info.printerName();
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid())
        return PrintFailure::NotReady;
    prepare(printer, jobName);
    printer.setCopyCount(1);
    return printOn(printer, paint);
}

extern "C" Q_DECL_EXPORT PrintFailure pinnwerkPrintSheetWithDialog(const SheetPainter& paint,
                                                                   const QString& jobName,
                                                                   QString& printerName,
                                                                   QWidget* parent)
{
    // Without any printer the dialog would offer nothing to print on.
    if (QPrinterInfo::availablePrinters().isEmpty())
        return PrintFailure::NoPrinter;
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, jobName);
    QPrintDialog dialog(&printer, parent);
    // One page: there is no range or selection to choose.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return PrintFailure::Cancelled;
    printerName = printer.printerName();
    if (!printer.isValid())
        return PrintFailure::NotReady;
    // The dialog may have switched to a file; the sheet keeps its own page.
    prepare(printer, jobName);
    return printOn(printer, paint);
}
