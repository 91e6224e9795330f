// The part of printing that needs Qt's print support. It is a module of its
// own, loaded only when a sheet is printed: linking the program against the
// print support library would load and bind it at every start.

#include "printing_module/sheet_printing.h"

#include <QPrinter>
#include <QPrinterInfo>

extern "C" Q_DECL_EXPORT PrintFailure pinnwerkPrintSheet(const SheetPainter& paint,
                                                         QString& printerName)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return PrintFailure::NoPrinter;
    printerName = info.printerName();
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid())
        return PrintFailure::NotReady;
    printer.setFullPage(true);
    printer.setCopyCount(1);
    printer.setDocName(QStringLiteral("Protokollbogen für das Pinnwerk"));
    paint(printer);
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return PrintFailure::Refused;
    return PrintFailure::None;
}
