// SPDX-License-Identifier: GPL-3.0-or-later
// Turning, mirroring and dragging a whole band of 12 corners, as the window
// does it for each key press and each step of a drag.

#include "model/board/board_kind.h"
#include "model/measure/shape_transform.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {
// A plus sign of 12 corners round the middle of the 11 x 11 board, arms two
// pins wide; on the circle the twelve-sided figure.
std::vector<QPoint> band(const BoardKind& kind)
{
    std::vector<QPoint> out;
    if (kind.shape() == BoardKind::Shape::Circle) {
        for (size_t k = 1; k <= 12; ++k)
            out.push_back(kind.pins()[k]);
    } else {
        const int corners[12][2] = {{4, 2}, {6, 2}, {6, 4}, {8, 4}, {8, 6}, {6, 6},
                                    {6, 8}, {4, 8}, {4, 6}, {2, 6}, {2, 4}, {4, 4}};
        for (const auto& c : corners)
            out.push_back(kind.pins()[size_t(c[1] * 11 + c[0])]);
    }
    out.push_back(out.front());
    return out;
}

QPoint middle(const BoardKind& kind)
{
    return kind.shape() == BoardKind::Shape::Circle ? kind.pins().front() : kind.pins()[60];
}

void BM_Turn(benchmark::State& state, const BoardKind* board)
{
    const BoardKind& kind = *board;
    std::vector<QPoint> now = band(kind);
    for (auto _ : state) {
        ShapeTransform::Outcome outcome = ShapeTransform::turned(kind, now, middle(kind), 1);
        if (!outcome.ok())
            std::abort();
        now.swap(outcome.vertices);
        benchmark::DoNotOptimize(now.data());
    }
}
BENCHMARK_CAPTURE(BM_Turn, square, &BoardKind::square(11))->Name("ShapeTransform::turned/11x11");
BENCHMARK_CAPTURE(BM_Turn, circle, &BoardKind::circle())->Name("ShapeTransform::turned/circle");

void BM_Mirror(benchmark::State& state, const BoardKind* board)
{
    const BoardKind& kind = *board;
    const int diagonal = kind.shape() == BoardKind::Shape::Circle ? 150 : 135;
    std::vector<QPoint> now = band(kind);
    for (auto _ : state) {
        ShapeTransform::Outcome outcome =
            ShapeTransform::mirrored(kind, now, {middle(kind), diagonal});
        if (!outcome.ok())
            std::abort();
        now.swap(outcome.vertices);
        benchmark::DoNotOptimize(now.data());
    }
}
BENCHMARK_CAPTURE(BM_Mirror, square, &BoardKind::square(11))
    ->Name("ShapeTransform::mirrored/11x11");
BENCHMARK_CAPTURE(BM_Mirror, circle, &BoardKind::circle())->Name("ShapeTransform::mirrored/circle");

// Each step of a drag looks for the nearest place on pins, here beyond the
// board's edge, the most a step can cost.
void BM_Drag(benchmark::State& state)
{
    const BoardKind& kind = BoardKind::square(11);
    const std::vector<QPoint> start = band(kind);
    int step = 0;
    for (auto _ : state) {
        const QPoint offset((step++ % 40) * 13, 700);
        ShapeTransform::Outcome outcome = ShapeTransform::dragged(kind, start, offset);
        benchmark::DoNotOptimize(outcome.vertices.data());
    }
}
BENCHMARK(BM_Drag)->Name("ShapeTransform::dragged");
} // namespace

BENCHMARK_MAIN();
