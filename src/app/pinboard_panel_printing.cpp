// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pinboard_panel.h"
#include "model/errors.h"
#include "model/sheet/protocol_sheet.h"
#include "model/tasks/task_series.h"
#include "model/texts/catalogue.h"
#include "widgets/dialogs.h"
#include "widgets/messages.h"
#include "widgets/outside_services.h"

#include <QDir>
#include <QRadioButton>
#include <QStandardPaths>

#include <exception>
#include <functional>

namespace {
// What a failed print tells, in each language. %1 is the printer's name in
// quotation marks after a blank, or nothing when it is not known.
struct PrintTexts {
    const char* noPrinter;
    const char* notReady;
    const char* refused;
    const char* moduleMissing;
    const char* quoted; // the printer's name in quotation marks
    const char* offerPdf;
    const char* pdfName;
    const char* worksheetName; // a series' worksheet
    const char* saveFailed;    // %1 the file, %2 the reason
};
const PrintTexts kPrint = {
    QT_TRANSLATE_NOOP(
        "Printing",
        "Der Protokollbogen kann nicht gedruckt werden: Es ist kein Drucker eingerichtet."),
    QT_TRANSLATE_NOOP(
        "Printing",
        "Der Protokollbogen kann nicht gedruckt werden: Der Drucker%1 ist nicht bereit."),
    QT_TRANSLATE_NOOP(
        "Printing",
        "Der Protokollbogen kann nicht gedruckt werden: Der Drucker%1 hat den Auftrag abgelehnt."),
    QT_TRANSLATE_NOOP(
        "Printing",
        "Der Protokollbogen kann nicht gedruckt werden: Das Druckmodul von Pinnwerk fehlt."),
    QT_TRANSLATE_NOOP("Printing", " „%1“"),
    QT_TRANSLATE_NOOP("Printing", "Soll der Bogen stattdessen als PDF-Datei gespeichert werden?"),
    QT_TRANSLATE_NOOP("Printing", "Protokollbogen.pdf"),
    QT_TRANSLATE_NOOP("Printing", "Arbeitsblatt.pdf"),
    QT_TRANSLATE_NOOP("Printing", "Die Datei „%1“ kann nicht gespeichert werden: %2."),
};

// The texts above are German; context "Printing".
QString tr8(const Texts& texts, const char* text)
{
    return texts.translate("Printing", text);
}

QString causeText(const Texts& texts, PrintError::Cause cause, const QString& printer)
{
    const QString name =
        printer.isEmpty() ? QString() : tr8(texts, kPrint.quoted).arg(texts.isolated(printer));
    switch (cause) {
    case PrintError::Cause::NoPrinter:
        return tr8(texts, kPrint.noPrinter);
    case PrintError::Cause::NotReady:
        return tr8(texts, kPrint.notReady).arg(name);
    case PrintError::Cause::ModuleMissing:
        return tr8(texts, kPrint.moduleMissing);
    case PrintError::Cause::Refused:
        break;
    }
    return tr8(texts, kPrint.refused).arg(name);
}

// Written whole or not at all: a file of that name stays as it was until
// the new one is complete. With tasks, the sheet is a series' worksheet.
void saveSheetPdf(const QString& fileName, Language language,
                  const std::vector<ProtocolSheet::Task>& tasks)
{
    const QString reason = ProtocolSheet::savePdf(fileName, language, tasks);
    if (!reason.isEmpty())
        throw PinnwerkError(reason);
}

// The save dialog for the sheet as a PDF file, and the file written; a
// failure is named in a box.
void saveSheetThroughDialog(const Services& services, QWidget* parent, const Texts& texts,
                            const std::vector<ProtocolSheet::Task>& tasks = {})
{
    FileDialogOptions options;
    options.initialDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    options.defaultExt = QStringLiteral("pdf");
    options.filter = QStringLiteral("PDF (*.pdf)");
    options.fileName = tr8(texts, tasks.empty() ? kPrint.pdfName : kPrint.worksheetName);
    options.confirmOverwrite = true;
    const QString fileName = services.dialogs->saveFileName(parent, options);
    if (fileName.isEmpty())
        return;
    try {
        saveSheetPdf(fileName, texts.language(), tasks);
    } catch (const PinnwerkError& e) {
        services.messages->error(
            tr8(texts, kPrint.saveFailed)
                .arg(texts.isolated(QDir::toNativeSeparators(fileName)), e.message()));
    }
}

// While "svenska" or "Esperanto" is checked for a moment, German.
Texts printTexts(Language language)
{
    return textsIn(language == Language::Neither ? Language::German : language);
}

// Prints through `print`; when there is no printer to be had here, or it
// will not print, the sheet can still be had as a file.
void printOrOfferPdf(const Services& services, QWidget* parent, Language language,
                     const std::function<void(SheetPrinter&)>& print,
                     const std::vector<ProtocolSheet::Task>& tasks = {})
{
    PrintError::Cause cause = PrintError::Cause::Refused;
    QString printer;
    try {
        if (!services.printer)
            throw PrintError(PrintError::Cause::ModuleMissing, QString(),
                             QStringLiteral("no printer service"));
        // The job is named in the printer's queue as the sheet is titled.
        services.printer->setJobName(ProtocolSheet::title());
        print(*services.printer);
        return;
    } catch (const PrintError& e) {
        cause = e.cause();
        printer = e.printer();
    } catch (const std::exception&) {
        // The printer took the job and then failed with it.
    }

    const Texts texts = printTexts(language);
    if (!services.messages->ask(causeText(texts, cause, printer) + QStringLiteral("\n\n") +
                                tr8(texts, kPrint.offerPdf)))
        return;
    saveSheetThroughDialog(services, parent, texts, tasks);
}

void paintSheet(QPagedPaintDevice& device)
{
    ProtocolSheet::printPage(device);
}
} // namespace

void PinboardPanel::Button11Click()
{
    printOrOfferPdf(m_services, this, language(),
                    [](SheetPrinter& printer) { printer.print(paintSheet); });
}

void PinboardPanel::PrintWithDialogClick()
{
    printOrOfferPdf(m_services, this, language(),
                    [this](SheetPrinter& printer) { printer.printWithDialog(this, paintSheet); });
}

void PinboardPanel::SavePdfClick()
{
    saveSheetThroughDialog(m_services, this, printTexts(language()));
}

void PinboardPanel::printWorksheet(const QStringList& tasks)
{
    const std::vector<ProtocolSheet::Task> cells = TaskSeries::worksheet(tasks);
    printOrOfferPdf(
        m_services, this, language(),
        [&cells](SheetPrinter& printer) {
            printer.print(
                [&cells](QPagedPaintDevice& device) { ProtocolSheet::printPage(device, cells); });
        },
        cells);
}

void PinboardPanel::saveWorksheetPdf(const QStringList& tasks)
{
    saveSheetThroughDialog(m_services, this, printTexts(language()), TaskSeries::worksheet(tasks));
}
