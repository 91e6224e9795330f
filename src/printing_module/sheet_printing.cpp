// The part of printing that needs Qt's print support. It is a module of its
// own, loaded only when a sheet is printed: linking the program against the
// print support library would load and bind it at every start.

#include "printing_module/sheet_printing.h"

#include <QPrinter>
#include <QPrinterInfo>

extern "C" Q_DECL_EXPORT bool pinnwerkPrintSheet(const SheetPainter& paint, QString& error)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        error = QStringLiteral("Kein Drucker eingerichtet");
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid()) {
        error = QStringLiteral("Der Drucker „%1“ ist nicht bereit").arg(info.printerName());
        return false;
    }
    printer.setFullPage(true);
    printer.setCopyCount(1);
    printer.setDocName(QStringLiteral("Protokollbogen für das Pinnwerk"));
    paint(printer);
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
        error = QStringLiteral("Der Drucker „%1“ hat den Auftrag abgelehnt").arg(info.printerName());
        return false;
    }
    return true;
}
