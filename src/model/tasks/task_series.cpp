// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/tasks/task_series.h"

#include "model/image/bitmap_file.h"
#include "model/tasks/own_task_file.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace TaskSeries {
// Orders the bitmap files of a folder by name and builds on that order. tasksIn() lists, sorts and
// caps the files; positionOf() looks a file up in that list, and worksheet() fills sheet cells
// from a list of paths. The folder is listed anew on each call and nothing is cached, so a
// position holds only for the listing it came with.
bool comesBefore(const QString& a, const QString& b)
{
    int i = 0;
    int j = 0;
    // Only 0 to 9 count as digits; QChar::isDigit() would also accept those of other scripts,
    // which the text comparison below cannot rank by value.
    const auto isDigit = [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; };
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            int ei = i;
            int ej = j;
            while (ei < a.size() && isDigit(a[ei]))
                ++ei;
            while (ej < b.size() && isDigit(b[ej]))
                ++ej;
            // Leading zeros do not count; then the longer run is the larger number.
            QStringView x = QStringView(a).mid(i, ei - i);
            QStringView y = QStringView(b).mid(j, ej - j);
            // One digit is always kept, so "000" becomes "0" and not an empty run.
            while (x.size() > 1 && x.front() == QLatin1Char('0'))
                x = x.mid(1);
            while (y.size() > 1 && y.front() == QLatin1Char('0'))
                y = y.mid(1);
            if (x.size() != y.size())
                return x.size() < y.size();
            // Runs of equal length compare as text just as they do as numbers, so no conversion
            // can overflow.
            if (const int c = x.compare(y); c != 0)
                return c < 0;
            i = ei;
            j = ej;
            continue;
        }
        const QChar x = a[i].toCaseFolded();
        const QChar y = b[j].toCaseFolded();
        if (x != y)
            return x < y;
        ++i;
        ++j;
    }
    // At least one name is used up here, so the shorter one goes first.
    if (a.size() - i != b.size() - j)
        return a.size() - i < b.size() - j;
    return a < b; // names that differ only in case or zeros keep one order
}

QStringList tasksIn(const QString& folder)
{
    const QDir dir(folder);
    QStringList names = dir.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.BMP")},
                                      QDir::Files | QDir::Readable, QDir::NoSort);
    names.removeDuplicates();
    std::sort(names.begin(), names.end(), comesBefore);
    // Cutting after the sort drops the last names, not arbitrary ones.
    if (names.size() > kMostTasks)
        names.erase(names.begin() + kMostTasks, names.end());
    QStringList paths;
    for (const QString& name : names)
        paths << dir.filePath(name);
    return paths;
}

Position positionOf(const QString& file)
{
    const QFileInfo info(file);
    Position position;
    position.tasks = tasksIn(info.absolutePath());
    const QString path = info.absoluteFilePath();
    // A file beyond the cap keeps index -1 although it lies in the folder.
    for (int i = 0; i < position.tasks.size(); ++i)
        if (QFileInfo(position.tasks[i]).absoluteFilePath() == path)
            position.index = i;
    return position;
}

std::vector<ProtocolSheet::Task> worksheet(const QStringList& tasks)
{
    std::vector<ProtocolSheet::Task> cells;
    for (const QString& file : tasks) {
        if (int(cells.size()) == ProtocolSheet::kCells)
            break;
        ProtocolSheet::Task cell;
        if (const auto picture = BitmapFile::open(file))
            cell.board = *picture;
        const OwnTaskFile::Reading reading = OwnTaskFile::readFile(file);
        if (reading.task)
            cell.text = reading.task->text;
        cells.push_back(cell);
    }
    return cells;
}
} // namespace TaskSeries
