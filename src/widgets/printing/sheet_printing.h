// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

using SheetPainter = std::function<void(QPagedPaintDevice&)>;

// Why a sheet was not printed.
enum class PrintFailure {
    None,
    NoPrinter, // no printer is set up
    NotReady,  // the default printer cannot take a job now
    Refused,   // the printer refused the job
    Cancelled, // the print dialog was closed without printing
};

// The printing module's entries. Program and module are built together, so
// C++ types may cross here; the names are unmangled so that they can be
// looked up.
//
// Prints the pages `paint` draws on the default printer, in full-page mode,
// as one job without a dialog. Returns why not when printing cannot start or
// the printer refuses the job, with the printer's name in `printerName`.
// `jobName` is the job's name in the printer's queue.
using PrintSheetFunction = PrintFailure (*)(const SheetPainter& paint, const QString& jobName,
                                            QString& printerName);
constexpr const char* kPrintSheetSymbol = "pinnwerkPrintSheet";

// The same after the print dialog over `parent`, which starts on the default
// printer and lets the user choose the printer and the number of copies.
using PrintSheetWithDialogFunction = PrintFailure (*)(const SheetPainter& paint,
                                                      const QString& jobName, QString& printerName,
                                                      QWidget* parent);
constexpr const char* kPrintSheetWithDialogSymbol = "pinnwerkPrintSheetWithDialog";
