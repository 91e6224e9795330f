// Working with bands: a drag with its repaint, one step of undo or redo with
// a thousand steps behind it, rendering a document of 200 bands, and the
// memory a thousand steps take.

#include "bench_support.h"

#include "app/pinboard_panel.h"
#include "model/board/pictures.h"
#include "model/board/pin_grid.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QRadioButton>

#include <benchmark/benchmark.h>

namespace {
QPoint pin(int column, int row)
{
    return PinGrid::pin(column, row);
}

// The resident memory of this process in MB, from the kernel.
double residentMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    return 0;
}

// A press and release on the board as the window's events deliver them.
void press(PinboardPanel& f, QPoint at)
{
    f.runGuarded([&] { f.Image1Press(Qt::LeftButton, Qt::NoModifier, at.x(), at.y()); });
    f.runGuarded([&] {
        f.Image1Click();
        f.Image1MouseUp();
        f.Image1Release(Qt::LeftButton, at.x(), at.y());
    });
}

// A fresh board with `steps` presses on it, each one step of the history.
PinboardPanel& boardWithSteps(int steps)
{
    PinboardPanel& f = Bench::form();
    f.clickFromCode(f.Button3); // clearing: a fresh board
    f.setSpinValue(7);
    f.history().clear();
    for (int i = 0; i < steps; ++i) {
        if (i % 5 == 0)
            f.endBand();
        press(f, pin(i % 5, (i * 3 + i / 5) % 5));
    }
    return f;
}

void BM_DragMove(benchmark::State& state)
{
    PinboardPanel& f = Bench::form();
    f.clickFromCode(f.Button3);
    f.endBand();
    QWidget* board = f.Image1;
    f.runGuarded([&] { f.Image1Press(Qt::LeftButton, Qt::NoModifier, 53, 43); });
    int step = 0;
    for (auto _ : state) {
        const QPointF at(100 + (step * 37) % 450, 80 + (step * 53) % 480);
        ++step;
        QMouseEvent move(QEvent::MouseMove, at, board->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(board, &move);
        board->repaint(); // the frame the learner sees
    }
    f.runGuarded([&] {
        f.Image1MouseUp();
        f.Image1Release(Qt::LeftButton, -50, -50);
    });
}
BENCHMARK(BM_DragMove)->Name("DragMove")->Unit(benchmark::kMicrosecond);

// The floor: the same repaint with no drag going on.
void BM_Repaint(benchmark::State& state)
{
    QWidget* board = Bench::form().Image1;
    for (auto _ : state)
        board->repaint();
}
BENCHMARK(BM_Repaint)->Name("floor/repaint")->Unit(benchmark::kMicrosecond);

// Each iteration one undo or one redo, in turn, at the end of 1,000 steps.
void BM_UndoRedo(benchmark::State& state)
{
    PinboardPanel& f = boardWithSteps(1000);
    if (f.history().count() != 1000)
        state.SkipWithError("the presses did not make 1,000 steps");
    bool undo = true;
    for (auto _ : state) {
        if (undo)
            f.UndoStep();
        else
            f.RedoStep();
        undo = !undo;
    }
}
BENCHMARK(BM_UndoRedo)->Name("UndoRedo/1000")->Unit(benchmark::kMicrosecond);

// A document of 200 bands of four lines each, rendered from its start:
// each iteration renders a document no render has passed through yet.
void BM_Render200Bands(benchmark::State& state)
{
    const auto build = [] {
        BoardDocument document;
        document.reset(Pictures::board());
        for (int b = 0; b < 200; ++b) {
            const int band = document.newBand();
            const QPoint corners[] = {pin(b % 4, b / 4 % 4), pin(b % 4 + 1, b / 4 % 4),
                                      pin(b % 4 + 1, b / 4 % 4 + 1), pin(b % 4, b / 4 % 4 + 1)};
            for (int i = 0; i <= 4; ++i)
                document.addSegment({BoardDocument::Segment::Kind::Band, band, corners[(i + 3) % 4],
                                     corners[i % 4], qRgb(b * 50 % 256, 100, 200), 1 + b % 9,
                                     true});
        }
        return document;
    };
    for (auto _ : state) {
        state.PauseTiming();
        const BoardDocument document = build();
        state.ResumeTiming();
        benchmark::DoNotOptimize(document.render().constBits());
    }
}
BENCHMARK(BM_Render200Bands)->Name("Render/200 bands")->Unit(benchmark::kMillisecond);

// The memory of 1,000 steps, walked back to the start and forth again (the
// walk keeps the pictures it renders on the way), over the memory before.
void BM_MemoryBefore(benchmark::State& state)
{
    boardWithSteps(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(residentMB());
    state.counters["rss_mb"] = residentMB();
}
BENCHMARK(BM_MemoryBefore)->Name("floor/memory_before_steps")->Iterations(1);

void BM_Memory1000Steps(benchmark::State& state)
{
    for (auto _ : state) {
        PinboardPanel& f = boardWithSteps(1000);
        while (f.history().canUndo())
            f.UndoStep();
        while (f.history().canRedo())
            f.RedoStep();
    }
    state.counters["rss_mb"] = residentMB();
}
BENCHMARK(BM_Memory1000Steps)->Name("Memory/1000 steps")->Iterations(1);
} // namespace

int main(int argc, char** argv)
{
    return Bench::run(argc, argv);
}
