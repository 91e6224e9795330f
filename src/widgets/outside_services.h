// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/errors.h"
#include "widgets/printing/sheet_printing.h"

#include <QStringList>
#include <QUrl>

#include <functional>

// Opens an address in the user's browser. Returns false when no browser
// could be started.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool openUrl(const QUrl& url) = 0;
};

// A sheet that could not be printed, and why.
class PrintError : public PinnwerkError {
public:
    enum class Cause {
        NoPrinter,     // no printer is set up
        NotReady,      // the printer cannot take a job now
        Refused,       // the printer refused the job
        ModuleMissing, // the program's printing module cannot be loaded
    };
    PrintError(Cause cause, const QString& printer, const QString& message)
        : PinnwerkError(message), m_cause(cause), m_printer(printer)
    {
    }
    Cause cause() const { return m_cause; }
    // The printer's name, where one was chosen.
    QString printer() const { return m_printer; }

private:
    Cause m_cause;
    QString m_printer;
};

class QWidget;

// Prints pages on the default printer without a dialog. Throws PrintError
// when printing cannot start or the printer refuses the job.
class SheetPrinter {
public:
    virtual ~SheetPrinter() = default;
    // The name the next jobs have in the printer's queue.
    void setJobName(const QString& name) { m_jobName = name; }
    QString jobName() const { return m_jobName; }
    virtual void print(const std::function<void(QPagedPaintDevice&)>& paint) = 0;
    // The same after the print dialog over `parent`; false when the dialog
    // was cancelled. A printer that has no dialog cannot print this way.
    virtual bool printWithDialog(QWidget* parent,
                                 const std::function<void(QPagedPaintDevice&)>& paint)
    {
        Q_UNUSED(parent);
        Q_UNUSED(paint);
        throw PrintError(PrintError::Cause::ModuleMissing, QString(),
                         QStringLiteral("no print dialog"));
    }

private:
    QString m_jobName = QStringLiteral("Protokollbogen für das Pinnwerk");
};

// The desktop's browser, through the desktop's own handler for web addresses.
class QtUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override;
};

// The system's default printer, in full-page mode so that the painting
// reaches the paper's corner; one job per call, no dialog, or the printer
// and copies chosen in the print dialog. The printing
// itself is in the printing module, loaded from `moduleFolders` (the first
// that holds it) on the first print.
class QtSheetPrinter final : public SheetPrinter {
public:
    // Beside the program, and where an installed program keeps its modules.
    static QStringList defaultModuleFolders();

    explicit QtSheetPrinter(QStringList moduleFolders = defaultModuleFolders())
        : m_moduleFolders(std::move(moduleFolders))
    {
    }
    void print(const std::function<void(QPagedPaintDevice&)>& paint) override;
    bool printWithDialog(QWidget* parent,
                         const std::function<void(QPagedPaintDevice&)>& paint) override;

private:
    void loadModule();

    QStringList m_moduleFolders;
    PrintSheetFunction m_printSheet = nullptr;
    PrintSheetWithDialogFunction m_printSheetWithDialog = nullptr;
};
