// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/texts/language.h"

#include <QColor>
#include <QPoint>
#include <QStringList>

#include <optional>
#include <vector>

// The preset tasks, the game's model house and the hint, as data.
namespace TaskCatalogue {
// Task figures are yellow bands of width 7; the model house is a red line of width 1.
inline const QColor kFigureColour{255, 255, 0};
constexpr int kFigureWidth = 7;
inline const QColor kHouseColour{255, 0, 0};
constexpr int kHouseWidth = 1;
// The pen the learner draws the house with.
constexpr int kGameWidth = 5;

struct Task {
    int code;                   // the TaskCode while the task is active
    std::vector<QPoint> figure; // one move to the first vertex, then lines, in order
    double target;              // the area, in unit squares, that solves the task
    const char* source;         // the German text, its lines in one; context "Tasks"
};

// Tasks 1 to 3, in order.
const std::vector<Task>& tasks();
// The task of a TaskCode; none for 0, 6 or anything else.
const Task* task(int taskCode);
// The area that solves the active task; none when no task is active.
std::optional<double> target(int taskCode);

// The one-stroke house, in drawing order.
const std::vector<QPoint>& modelHouse();
// A task's lines in the language.
QStringList taskText(const Task& task, Language language);
// The game's four lines, the same in German and English.
QStringList gameText(Language language);
// The hint's lines in the language.
QStringList hintText(Language language);
} // namespace TaskCatalogue
