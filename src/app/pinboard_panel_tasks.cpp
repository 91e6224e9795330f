// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pinboard_panel.h"

#include "model/tasks/task_catalogue.h"
#include "widgets/text_box.h"

#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>

namespace {
void drawFigure(Board& canvas, const std::vector<QPoint>& vertices)
{
    const LineKindScope figure(canvas, Board::Kind::TaskFigure);
    canvas.moveTo(vertices.front());
    for (std::size_t i = 1; i < vertices.size(); ++i)
        canvas.lineTo(vertices[i]);
}

} // namespace

// Starts a preset task: a fresh board with its figure and its text in the
// current language. Only task 1 brings back "Löschen" in place of its undo.
void PinboardPanel::startTask(int taskCode, bool showDelete)
{
    const TaskCatalogue::Task& task = *TaskCatalogue::task(taskCode);
    Board& canvas = this->canvas();

    // Tasks are set on the 5 x 5 board.
    chooseBoard(BoardKind::standard());
    state.TaskCode = task.code;
    endBand();
    // Runs the mode switch (fresh board, blue pen) only when free mode was on.
    checkFromCode(RadioButton3);
    Button29->setEnabled(true);
    Button25->setEnabled(true);
    if (showDelete) {
        Button12->hide();
        Button3->show();
    }
    // While "svenska" or "Esperanto" is checked the text stays as it was.
    if (language() != Language::Neither) {
        RichEdit1->clear();
        appendLines(RichEdit1, TaskCatalogue::taskText(task, language()));
    }
    state.SavedPenColor = canvas.penColor();
    ResetBoard();
    Image1->setCursor(Qt::ArrowCursor);
    canvas.setPenWidth(TaskCatalogue::kFigureWidth);
    canvas.setPenColor(TaskCatalogue::kFigureColour);
    drawFigure(canvas, task.figure);
    canvas.setPenWidth(SpinEdit1->textValue());
    canvas.setPenColor(state.SavedPenColor);
}

void PinboardPanel::Button6Click()
{
    startTask(1, true);
}

void PinboardPanel::Button7Click()
{
    startTask(2, false);
}

void PinboardPanel::Button9Click()
{
    startTask(3, false);
}

void PinboardPanel::Button17Click()
{
    // The game is played on the 5 x 5 board.
    chooseBoard(BoardKind::standard());
    // The game keeps the pen colour aside on its own, not in SavedPenColor.
    const QColor penColour = canvas().penColor();
    canvas().setPenWidth(TaskCatalogue::kHouseWidth);
    state.ClickCount = 0;
    ResetBoard();
    state.TaskCode = 6;
    Image1->setCursor(Qt::ArrowCursor);
    canvas().setPenColor(TaskCatalogue::kHouseColour);
    drawFigure(canvas(), TaskCatalogue::modelHouse());
    RichEdit1->clear();
    Image1->setCursor(Qt::ArrowCursor);
    canvas().setPenWidth(TaskCatalogue::kGameWidth);
    canvas().setPenColor(penColour);
    setSpinValue(TaskCatalogue::kGameWidth);
    Button12->hide();
    Button3->show();
    appendLines(RichEdit1, TaskCatalogue::gameText(language()));
}
