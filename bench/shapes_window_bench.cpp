// SPDX-License-Identifier: GPL-3.0-or-later
// A whole band of 12 corners dragged by its line in the real window, each
// step of the drag with the repaint the learner sees.

#include "bench_support.h"

#include "app/pinboard_panel.h"
#include "model/board/pin_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {
QPoint pin(int column, int row)
{
    return PinGrid::pin(column, row);
}

void press(PinboardPanel& f, QPoint at)
{
    f.runGuarded([&] { f.Image1Press(Qt::LeftButton, Qt::NoModifier, at.x(), at.y()); });
    f.runGuarded([&] {
        f.Image1Click();
        f.Image1MouseUp();
        f.Image1Release(Qt::LeftButton, at.x(), at.y());
    });
}

void BM_BandDragMove(benchmark::State& state)
{
    PinboardPanel& f = Bench::form();
    f.clickFromCode(f.Button3); // a fresh board
    f.endBand();
    // A plus sign of 12 corners, arms one square wide.
    const QPoint corners[] = {pin(1, 0), pin(2, 0), pin(2, 1), pin(3, 1), pin(3, 2),
                              pin(2, 2), pin(2, 3), pin(1, 3), pin(1, 2), pin(0, 2),
                              pin(0, 1), pin(1, 1), pin(1, 0)};
    for (const QPoint& at : corners)
        press(f, at);
    f.clickFromCode(f.EditBandsBox);
    QWidget* board = f.Image1;
    const QPoint grab = (pin(1, 0) + pin(2, 0)) / 2;
    f.runGuarded([&] { f.Image1Press(Qt::LeftButton, Qt::NoModifier, grab.x(), grab.y()); });
    if (f.selectedBand() == 0)
        state.SkipWithError("the band was not picked");
    int step = 0;
    for (auto _ : state) {
        const QPointF at = QPointF(grab) + QPointF((step * 37) % 300, (step * 53) % 300);
        ++step;
        QMouseEvent move(QEvent::MouseMove, at, board->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(board, &move);
        board->repaint(); // the frame the learner sees
    }
    f.runGuarded([&] {
        f.Image1MouseUp();
        f.Image1Release(Qt::LeftButton, grab.x(), grab.y());
    });
    f.clickFromCode(f.EditBandsBox);
}
BENCHMARK(BM_BandDragMove)->Name("BandDragMove")->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    return Bench::run(argc, argv);
}
