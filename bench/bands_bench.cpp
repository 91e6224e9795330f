// SPDX-License-Identifier: GPL-3.0-or-later
// Working with bands: a drag with its repaint and rendering a document of
// 200 bands. Undo and memory over a long lesson: history_bench, memory_bench.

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

} // namespace

int main(int argc, char** argv)
{
    return Bench::run(argc, argv);
}
