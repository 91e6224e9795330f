// SPDX-License-Identifier: GPL-3.0-or-later
// A long lesson: one press-click-release through the window's events, and
// undo and redo, at the end of 0, 1,000, 10,000 and 100,000 steps. The
// steps are presses on pins, a new band every fifth, as a class draws.
//
// The history keeps only its newest steps (BoardHistory::kMaxSteps); the
// walks go back through all it keeps and forth again, and their worst
// single step is a counter of its own beside the mean: in the time the
// thread ran (worst_us) and on the clock (worst_wall_us).

#include "bench_support.h"

#include "app/pinboard_panel.h"
#include "model/board/pin_grid.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {
// The time this thread has run, in microseconds: what a step cost, without
// the time other processes of a shared machine took from it.
double threadMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

QPoint pin(int column, int row)
{
    return PinGrid::pin(column, row);
}

// A press and release on the board as the window's events deliver them,
// each event followed by what the window does after every event (the
// history's step).
void press(PinboardPanel& f, int i)
{
    if (i % 5 == 0)
        f.runGuarded([&] { f.endBand(); });
    const QPoint at = pin(i % 5, (i * 3 + i / 5) % 5);
    f.runGuarded([&] { f.Image1Press(Qt::LeftButton, Qt::NoModifier, at.x(), at.y()); });
    f.runGuarded([&] {
        f.Image1Click();
        f.Image1MouseUp();
        f.Image1Release(Qt::LeftButton, at.x(), at.y());
    });
}

int g_built = -1;
int g_pressed = 0;

// The board at the end of `steps` presses since a fresh board, made once
// for each length in a row.
PinboardPanel& lessonOf(int steps)
{
    PinboardPanel& f = Bench::form();
    if (g_built != steps) {
        f.clickFromCode(f.Button3); // clearing: a fresh board
        f.setSpinValue(7);
        f.history().clear();
        for (g_pressed = 0; g_pressed < steps; ++g_pressed)
            press(f, g_pressed);
        g_built = steps;
    }
    while (f.history().canRedo())
        f.RedoStep();
    return f;
}

void BM_PressCycle(benchmark::State& state)
{
    PinboardPanel& f = lessonOf(int(state.range(0)));
    for (auto _ : state)
        press(f, g_pressed++);
    // The presses went on with the lesson: the next row starts afresh.
    g_built = -1;
}

// Each iteration one undo or one redo: back through everything the
// history keeps, then forth again.
void BM_UndoRedo(benchmark::State& state)
{
    PinboardPanel& f = lessonOf(int(state.range(0)));
    if (!f.history().canUndo()) {
        state.SkipWithError("nothing to undo");
        return;
    }
    bool back = true;
    double worst = 0;
    double worstWall = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double startRun = threadMicroseconds();
        if (back)
            f.UndoStep();
        else
            f.RedoStep();
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        worst = std::max(worst, threadMicroseconds() - startRun);
        worstWall = std::max(worstWall, took.count());
        if (back ? !f.history().canUndo() : !f.history().canRedo())
            back = !back;
    }
    state.counters["worst_us"] = worst;
    state.counters["worst_wall_us"] = worstWall;
    state.counters["steps_kept"] = f.history().count();
}

// The first undo after a long lesson, from a board freshly drawn.
void BM_FirstUndo(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        g_built = -1;
        PinboardPanel& f = lessonOf(int(state.range(0)));
        state.ResumeTiming();
        f.UndoStep();
    }
    g_built = -1;
}

// A stretch drag's move with its repaint: what is drawn over the board
// during a drag is found without walking the document.
void BM_DragMove(benchmark::State& state)
{
    PinboardPanel& f = lessonOf(int(state.range(0)));
    f.runGuarded([&] { f.endBand(); });
    QWidget* board = f.Image1;
    const QPoint at = pin(0, 0);
    f.runGuarded([&] { f.Image1Press(Qt::LeftButton, Qt::NoModifier, at.x(), at.y()); });
    int step = 0;
    for (auto _ : state) {
        const QPointF to(100 + (step * 37) % 450, 80 + (step * 53) % 480);
        ++step;
        QMouseEvent move(QEvent::MouseMove, to, board->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(board, &move);
        board->repaint();
    }
    // Let go off the board: one press, no line.
    f.runGuarded([&] {
        f.Image1MouseUp();
        f.Image1Release(Qt::LeftButton, -50, -50);
    });
    g_built = -1;
}
BENCHMARK(BM_DragMove)->Name("DragMove")->Arg(10)->Arg(100000)->Unit(benchmark::kMicrosecond);

void lengths(benchmark::internal::Benchmark* b)
{
    for (const int steps : {0, 1000, 10000, 100000})
        b->Arg(steps);
}
BENCHMARK(BM_PressCycle)->Name("PressCycle")->Apply(lengths)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoRedo)
    ->Name("UndoRedo")
    ->Arg(1)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstUndo)
    ->Name("FirstUndo")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    return Bench::run(argc, argv);
}
