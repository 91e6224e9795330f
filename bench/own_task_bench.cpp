// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and opening an own task of 200 bands with its document, against
// saving and opening the same board's bitmap alone, in the same folder and
// the same run; and drawing the document read, which the board does when
// the task is put onto it.

#include "model/board/board.h"
#include "model/board/pictures.h"
#include "model/board/pin_grid.h"
#include "model/image/bitmap_file.h"
#include "model/tasks/own_task_file.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QPoint pin(int column, int row)
{
    return PinGrid::pin(column, row);
}

// 200 closed bands of four lines each, widths 1 to 9, a fifth of them
// filled, and the task's text.
struct Lesson {
    Board board;
    OwnTaskFile::Task task;
    QImage picture; // as the window saves it: 601 x 601, white beyond the board
};

const Lesson& lesson()
{
    static Lesson out;
    if (out.picture.isNull()) {
        out.board.setBitmap(Pictures::board());
        for (int b = 0; b < 200; ++b) {
            const QPoint corners[] = {pin(b % 4, b / 4 % 4), pin(b % 4 + 1, b / 4 % 4),
                                      pin(b % 4 + 1, b / 4 % 4 + 1), pin(b % 4, b / 4 % 4 + 1)};
            out.board.beginBand(true);
            out.board.setPenColor(QColor::fromRgb(qRgb(b * 50 % 256, 100, 200)));
            out.board.setPenWidth(1 + b % 9);
            out.board.moveTo(corners[0]);
            for (int i = 0; i <= 4; ++i)
                out.board.lineTo(corners[i % 4]);
        }
        BoardDocument document = out.board.document();
        for (const auto& band : document.bands())
            if (band.id % 5 == 0)
                document = document.withFill(band.id, band.colour);
        out.board.show(document);
        out.task.document = document;
        out.task.text = QStringLiteral("Wie groß ist jede Fläche? Übe mit allen Bändern.");
        out.picture = QImage(BitmapFile::kBoardSide, BitmapFile::kBoardSide, Canvas::kFormat);
        out.board.copyInto(out.picture);
    }
    return out;
}

void BM_BitmapAlone(benchmark::State& state)
{
    const QString name = folder().filePath(QStringLiteral("alone.bmp"));
    for (auto _ : state) {
        QByteArray file = BitmapFile::encodeBmp24(lesson().picture);
        BoardKind::markBitmapFile(file, BoardKind::standard());
        BitmapFile::saveFile(file, name);
        const std::optional<QImage> opened = BitmapFile::open(name);
        if (!opened) {
            state.SkipWithError("cannot open the saved bitmap");
            break;
        }
        benchmark::DoNotOptimize(opened->constBits());
    }
}
BENCHMARK(BM_BitmapAlone)->Name("floor/own_task_bitmap_alone")->Unit(benchmark::kMillisecond);

void BM_OwnTaskWithDocument(benchmark::State& state)
{
    const QString name = folder().filePath(QStringLiteral("lesson.bmp"));
    for (auto _ : state) {
        QByteArray bitmap = BitmapFile::encodeBmp24(lesson().picture);
        BoardKind::markBitmapFile(bitmap, BoardKind::standard());
        BitmapFile::saveFile(OwnTaskFile::write(bitmap, lesson().task), name);
        const std::optional<QImage> opened = BitmapFile::open(name);
        const OwnTaskFile::Reading reading = OwnTaskFile::readFile(name);
        if (!opened || !reading.task || reading.task->document.bands().size() != 200) {
            state.SkipWithError("the saved task does not read back");
            break;
        }
        benchmark::DoNotOptimize(opened->constBits());
    }
}
BENCHMARK(BM_OwnTaskWithDocument)
    ->Name("OwnTaskFile/200 bands saved and opened")
    ->Unit(benchmark::kMillisecond);

// A document read afresh has no pictures kept on the way yet: it is drawn
// from its base.
void BM_DrawDocumentRead(benchmark::State& state)
{
    QByteArray bitmap = BitmapFile::encodeBmp24(lesson().picture);
    BoardKind::markBitmapFile(bitmap, BoardKind::standard());
    const QByteArray file = OwnTaskFile::write(bitmap, lesson().task);
    for (auto _ : state) {
        state.PauseTiming();
        const OwnTaskFile::Reading reading = OwnTaskFile::read(file);
        state.ResumeTiming();
        if (!reading.task) {
            state.SkipWithError("the task does not read back");
            break;
        }
        benchmark::DoNotOptimize(reading.task->document.render().constBits());
    }
}
BENCHMARK(BM_DrawDocumentRead)
    ->Name("OwnTaskFile/200 bands read, drawn")
    ->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
