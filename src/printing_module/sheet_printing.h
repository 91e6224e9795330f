#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;

using SheetPainter = std::function<void(QPagedPaintDevice&)>;

// The printing module's one entry: prints the pages `paint` draws on the
// default printer, in full-page mode, as one job without a dialog. Returns
// false with the reason in `error` when printing cannot start or the printer
// refuses the job. Program and module are built together, so C++ types may
// cross here; the name is unmangled so that it can be looked up.
using PrintSheetFunction = bool (*)(const SheetPainter& paint, QString& error);
constexpr const char* kPrintSheetSymbol = "pinnwerkPrintSheet";
