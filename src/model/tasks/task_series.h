// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/sheet/protocol_sheet.h"

#include <QString>
#include <QStringList>

#include <vector>

// A series of own tasks is a folder: its own-task files, in the order of
// their names, numbers read as numbers ("2 Quadrat" before "10 Dreieck").
// Each task stays a file of its own that opens alone and that any image
// viewer shows; a teacher makes a series by saving the tasks into one folder
// and orders it by naming them.
namespace TaskSeries {
// The most tasks a series takes from its folder; a worksheet shows as many
// as the sheet has cells.
constexpr int kMostTasks = 200;

// Whether a name comes before another: runs of digits compared as numbers,
// the rest without regard to case; the same on every system and locale.
bool comesBefore(const QString& a, const QString& b);

// The own-task files (".bmp") of a folder in the series' order, as full
// paths; at most kMostTasks.
QStringList tasksIn(const QString& folder);

// Where a file stands in its folder's series: the series and the file's
// place in it (-1 when the file is not in it).
struct Position {
    QStringList tasks;
    int index = -1;
    bool isSeries() const { return tasks.size() >= 2 && index >= 0; }
};
Position positionOf(const QString& file);

// The series' first tasks as the worksheet shows them, one a cell: each
// file's picture and the text it keeps. A file that cannot be read any
// more leaves its cell's board empty.
std::vector<ProtocolSheet::Task> worksheet(const QStringList& tasks);
} // namespace TaskSeries
