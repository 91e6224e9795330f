// SPDX-License-Identifier: GPL-3.0-or-later
// The area measurement of a long band against one pass over its points.

#include "model/measure/area.h"

#include <QPoint>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {
// A band of `count` presses on random pins, closed on its first pin.
std::vector<QPoint> band(std::size_t count)
{
    static const int pins[] = {53, 182, 311, 440, 569};
    // The fixed seed gives each call the same sequence of pins, so the floor and the measurement
    // run over equal points.
    std::mt19937 random(8);
    std::uniform_int_distribution<int> pick(0, 4);
    std::vector<QPoint> points;
    points.reserve(count);
    points.emplace_back(pins[pick(random)], pins[pick(random)] - 10);
    points.push_back(points.front());
    // Two points are already in and one place is kept for the closing pin, so the result has
    // exactly `count` points. `count` must be at least 3; it is unsigned, so at 0 the bound would
    // wrap.
    while (points.size() < count - 1)
        points.emplace_back(pins[pick(random)], pins[pick(random)] - 10);
    points.push_back(points.front());
    return points;
}

void BM_SumXY(benchmark::State& state)
{
    const std::vector<QPoint> points = band(std::size_t(state.range(0)));
    for (auto _ : state) {
        // One product reaches 569 * 559 = 318071, so a million points can sum to about 3.2e11,
        // which needs more than 32 bits.
        std::int64_t sum = 0;
        for (const QPoint& p : points)
            sum += std::int64_t(p.x()) * p.y();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_SumXY)->Name("floor/sum_xy")->Arg(100000)->Arg(1000000);

void BM_AreaMeasure(benchmark::State& state)
{
    const std::vector<QPoint> points = band(std::size_t(state.range(0)));
    for (auto _ : state) {
        Area::Measurement m = Area::measure(points);
        benchmark::DoNotOptimize(m);
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_AreaMeasure)->Name("Area::measure")->Arg(100000)->Arg(1000000);
} // namespace

BENCHMARK_MAIN();
