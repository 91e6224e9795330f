#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;

using SheetPainter = std::function<void(QPagedPaintDevice&)>;

// Why a sheet was not printed.
enum class PrintFailure {
    None,
    NoPrinter, // no printer is set up
    NotReady,  // the default printer cannot take a job now
    Refused,   // the printer refused the job
};

// The printing module's one entry: prints the pages `paint` draws on the
// default printer, in full-page mode, as one job without a dialog. Returns
// why not when printing cannot start or the printer refuses the job, with
// the printer's name in `printerName`. Program and module are built
// together, so C++ types may cross here; the name is unmangled so that it
// can be looked up.
using PrintSheetFunction = PrintFailure (*)(const SheetPainter& paint, QString& printerName);
constexpr const char* kPrintSheetSymbol = "pinnwerkPrintSheet";
