// SPDX-License-Identifier: GPL-3.0-or-later
// Snapshots and band input on the 601 x 601 board, against a plain memcpy
// of the same bytes.

#include "bench_support.h"

#include "app/pinboard_panel.h"

#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {
constexpr std::size_t kSnapshotBytes = std::size_t(601) * 601 * 4;

// The board as after a few bands: drawn on, so no longer shared with the photograph.
PinboardPanel& drawnBoard()
{
    PinboardPanel& f = Bench::form();
    f.ResetBoard();
    f.endBand();
    f.canvas().moveTo(QPoint(53, 43));
    f.canvas().lineTo(QPoint(569, 559));
    return f;
}

void BM_MemcpyBoard(benchmark::State& state)
{
    std::vector<char> from(kSnapshotBytes, 1);
    std::vector<char> to(kSnapshotBytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kSnapshotBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kSnapshotBytes));
}
BENCHMARK(BM_MemcpyBoard)->Name("floor/memcpy_board");

void BM_CaptureBoard(benchmark::State& state)
{
    PinboardPanel& f = drawnBoard();
    BoardSnapshot snapshot;
    f.CaptureBoard(snapshot); // created on first use, as in the program
    for (auto _ : state) {
        f.CaptureBoard(snapshot);
        benchmark::DoNotOptimize(snapshot.pixels.constBits());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kSnapshotBytes));
}
BENCHMARK(BM_CaptureBoard)->Name("CaptureBoard");

void BM_RestoreBoard(benchmark::State& state)
{
    PinboardPanel& f = drawnBoard();
    BoardSnapshot snapshot;
    f.CaptureBoard(snapshot);
    for (auto _ : state) {
        f.RestoreBoard(snapshot);
        benchmark::DoNotOptimize(f.canvas().bitmap().constBits());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kSnapshotBytes));
}
BENCHMARK(BM_RestoreBoard)->Name("RestoreBoard");

// The second press of a band, snapped, width 9, along the long diagonal.
PinboardPanel& widestPen()
{
    PinboardPanel& f = drawnBoard();
    if (!f.RadioButton3->isChecked())
        f.checkFromCode(f.RadioButton3);
    f.setSpinValue(9);
    return f;
}

void beginBandAtFirstPin(PinboardPanel& f)
{
    f.boardState().ClickCount = 1;
    f.canvas().moveTo(QPoint(53, 43));
}

void BM_SnappedPress(benchmark::State& state)
{
    PinboardPanel& f = widestPen();
    for (auto _ : state) {
        beginBandAtFirstPin(f);
        f.Image1MouseDown(Qt::LeftButton, Qt::NoModifier, 569, 559);
    }
    const std::vector<QPoint> recorded = f.recordedPins();
    if (recorded.empty() || recorded.back() != QPoint(569, 559))
        state.SkipWithError("the press did not snap to the last pin");
    f.endBand();
}
BENCHMARK(BM_SnappedPress)->Name("SnappedPress");

// Press, click and release as the board delivers them, without the repaint.
void BM_PressClickRelease(benchmark::State& state)
{
    PinboardPanel& f = widestPen();
    for (auto _ : state) {
        beginBandAtFirstPin(f);
        f.Image1MouseDown(Qt::LeftButton, Qt::NoModifier, 569, 559);
        f.Image1Click();
        f.Image1MouseUp();
    }
    f.endBand();
}
BENCHMARK(BM_PressClickRelease)->Name("PressClickRelease");
} // namespace

int main(int argc, char** argv)
{
    return Bench::run(argc, argv);
}
