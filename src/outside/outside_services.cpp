#include "outside/outside_services.h"

#include "platform/errors.h"

#include <QDesktopServices>
#include <QPrinter>
#include <QPrinterInfo>

bool QtUrlOpener::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void QtSheetPrinter::print(const std::function<void(QPagedPaintDevice&)>& paint)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw PinnwerkError(QStringLiteral("Kein Drucker eingerichtet"));
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid())
        throw PinnwerkError(
            QStringLiteral("Der Drucker „%1“ ist nicht bereit").arg(info.printerName()));
    printer.setFullPage(true);
    printer.setCopyCount(1);
    printer.setDocName(QStringLiteral("Protokollbogen für das Pinnwerk"));
    paint(printer);
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        throw PinnwerkError(
            QStringLiteral("Der Drucker „%1“ hat den Auftrag abgelehnt").arg(info.printerName()));
}
