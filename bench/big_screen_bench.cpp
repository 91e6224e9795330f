// SPDX-License-Identifier: GPL-3.0-or-later
// The board on a 3840 x 2160 screen, the window full screen: repainting the
// whole board at the screen's resolution, a drag move with its repaint, and
// the board drawn anew from its document after an undo.

#include "bench_support.h"

#include "app/pinboard_panel.h"
#include "model/board/pin_grid.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {
// The window at 3840 x 2160, a few bands on the board, painted once.
PinboardPanel& fullScreen()
{
    PinboardPanel& f = Bench::form();
    if (f.size() != QSize(3840, 2160)) {
        f.resize(3840, 2160);
        f.clickFromCode(f.Button3);
        f.endBand();
        for (int i = 0; i < 12; ++i) {
            const QPoint at = PinGrid::pin(i % 5, (i * 3) % 5);
            f.runGuarded([&] {
                f.Image1Press(Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
                f.Image1MouseUp();
            });
        }
        QCoreApplication::processEvents();
    }
    return f;
}

void BM_FullScreenRepaint(benchmark::State& state)
{
    PinboardPanel& f = fullScreen();
    f.Image1->repaint();
    for (auto _ : state)
        f.Image1->repaint();
    state.counters["board_px"] = f.Image1->width();
}
BENCHMARK(BM_FullScreenRepaint)->Name("FullScreen/repaint")->Unit(benchmark::kMicrosecond);

void BM_FullScreenDragMove(benchmark::State& state)
{
    PinboardPanel& f = fullScreen();
    f.endBand();
    QWidget* board = f.Image1;
    const double scale = f.Image1->scale();
    f.runGuarded([&] { f.Image1Press(Qt::LeftButton, Qt::NoModifier, 53, 43); });
    int step = 0;
    for (auto _ : state) {
        const QPointF at = QPointF(100 + (step * 37) % 450, 80 + (step * 53) % 480) * scale;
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
BENCHMARK(BM_FullScreenDragMove)->Name("FullScreen/drag move")->Unit(benchmark::kMicrosecond);

// An undo and a redo in turn: each time the board is drawn anew from its
// document at the screen's resolution, and repainted.
void BM_FullScreenUndoRedraw(benchmark::State& state)
{
    PinboardPanel& f = fullScreen();
    bool undo = true;
    for (auto _ : state) {
        if (undo)
            f.UndoStep();
        else
            f.RedoStep();
        undo = !undo;
        f.Image1->repaint();
    }
}
BENCHMARK(BM_FullScreenUndoRedraw)
    ->Name("FullScreen/undo and redraw")
    ->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    return Bench::run(argc, argv);
}
