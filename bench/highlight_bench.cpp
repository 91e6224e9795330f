// SPDX-License-Identifier: GPL-3.0-or-later
// The held grid highlight against OpenCV's flood fill of the same region:
// the board with one closed unit square in the pen colour, filled from the
// press position on the button (the strip above the top pin row).

#include "bench_support.h"

#include "app/pinboard_panel.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#ifdef PINNWERK_HAVE_FLOOD_FILL
#include "model/image/flood_fill.h"
#endif

#include <algorithm>
#include <cstring>

namespace {
const QPoint kSeed(90, 15); // the centre of the 180 x 30 button

// The board with a closed unit square in the pen colour, width 3.
QImage boardWithSquare()
{
    PinboardPanel& f = Bench::form();
    f.ResetBoard();
    f.endBand();
    f.canvas().setPenColor(QColor(0, 0, 255));
    f.canvas().setPenWidth(3);
    const QPoint corners[] = {{182, 172}, {311, 172}, {311, 301}, {182, 301}, {182, 172}};
    f.canvas().moveTo(corners[0]);
    for (const QPoint& corner : corners)
        f.canvas().lineTo(corner);
    return f.canvas().bitmap().copy();
}

// Border mode in OpenCV: every pixel of the border colour is a wall in the
// mask, every other pixel joins the fill (the range admits any colour).
void BM_OpenCvFloodFill(benchmark::State& state)
{
    const QImage board = boardWithSquare();
    cv::Mat picture(board.height(), board.width(), CV_8UC3);
    for (int y = 0; y < board.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(board.constScanLine(y));
        auto* out = picture.ptr<cv::Vec3b>(y);
        for (int x = 0; x < board.width(); ++x)
            out[x] = cv::Vec3b(uchar(qBlue(row[x])), uchar(qGreen(row[x])), uchar(qRed(row[x])));
    }
    const cv::Scalar border(255, 0, 0); // blue, in OpenCV's BGR order
    cv::Mat work;
    cv::Mat mask(picture.rows + 2, picture.cols + 2, CV_8U);
    cv::Mat walls = mask(cv::Rect(1, 1, picture.cols, picture.rows));
    int filled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        picture.copyTo(work);
        state.ResumeTiming();
        mask.setTo(0);
        cv::inRange(work, border, border, walls);
        filled = cv::floodFill(work, mask, cv::Point(kSeed.x(), kSeed.y()), border, nullptr,
                               cv::Scalar::all(255), cv::Scalar::all(255),
                               4 | cv::FLOODFILL_FIXED_RANGE);
        benchmark::DoNotOptimize(work.data);
        benchmark::ClobberMemory();
    }
    state.counters["filled_pixels"] = filled;
}
BENCHMARK(BM_OpenCvFloodFill)->Name("floor/cv_floodFill");

#ifdef PINNWERK_HAVE_FLOOD_FILL
void BM_HighlightPress(benchmark::State& state)
{
    const QImage board = boardWithSquare();
    PinboardPanel& f = Bench::form();
    for (auto _ : state) {
        state.PauseTiming();
        f.canvas().setBitmap(board.copy()); // unshared, as after drawing
        state.ResumeTiming();
        f.Button14MouseDown(Qt::LeftButton, kSeed.x(), kSeed.y());
        benchmark::DoNotOptimize(f.canvas().bitmap().constBits());
        benchmark::ClobberMemory();
    }
    const auto region = FloodFill::region(board, kSeed, qRgb(0, 0, 255));
    state.counters["filled_pixels"] = double(std::count(region.begin(), region.end(), 1));
    f.Button14MouseUp();
}
BENCHMARK(BM_HighlightPress)->Name("Button14MouseDown");

// The fill alone on boards of growing area: its cost follows the area.
void BM_FillByArea(benchmark::State& state)
{
    const int side = int(state.range(0));
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(qRgb(200, 160, 120));
    const FloodFill::Brush brush{qRgb(0, 0, 255), FloodFill::Brush::Pattern::Cross};
    QImage work = picture.copy();
    for (auto _ : state) {
        state.PauseTiming();
        copyPixels(picture, work);
        state.ResumeTiming();
        benchmark::DoNotOptimize(FloodFill::fill(work, QPoint(1, 1), qRgb(0, 0, 255), brush));
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * side * side);
}
BENCHMARK(BM_FillByArea)->Name("FloodFill::fill")->Arg(300)->Arg(601);
#endif
} // namespace

int main(int argc, char** argv)
{
    return Bench::run(argc, argv);
}
