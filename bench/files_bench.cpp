// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and opening the own-task file against writing (as safely) and
// reading the same number of bytes, in the same folder.

#include "bench_support.h"

#include "app/pinboard_panel.h"
#include "model/image/bitmap_file.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {
// 24 bits a pixel, rows padded to four bytes, and the two headers.
constexpr std::size_t kFileBytes = 54 + std::size_t(601) * ((601 * 3 + 3) & ~3);

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString path(const char* name)
{
    return folder().filePath(QString::fromLatin1(name));
}

// The 601 x 601 picture the save takes: the board copied into a white bitmap.
QImage boardPicture()
{
    PinboardPanel& f = Bench::form();
    f.ResetBoard();
    BoardSnapshot picture;
    f.CaptureBoard(picture);
    return picture.pixels;
}

// What any safe save does: the bytes into a new file beside the target,
// flushed to disk, then renamed over the target.
void BM_WriteBytes(benchmark::State& state)
{
    const std::vector<char> bytes(kFileBytes, 'x');
    const QByteArray name = path("floor.bin").toLocal8Bit();
    const QByteArray fresh = path("floor.bin.new").toLocal8Bit();
    for (auto _ : state) {
        const int fd = ::open(fresh.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()) ||
            fdatasync(fd) != 0 || ::close(fd) != 0 ||
            std::rename(fresh.constData(), name.constData()) != 0) {
            state.SkipWithError("cannot write the file");
            break;
        }
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFileBytes));
}
BENCHMARK(BM_WriteBytes)->Name("floor/write_file");

void BM_ReadBytes(benchmark::State& state)
{
    const QByteArray name = path("floor.bin").toLocal8Bit();
    {
        const std::vector<char> bytes(kFileBytes, 'x');
        std::FILE* file = std::fopen(name.constData(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    std::vector<char> buffer(kFileBytes);
    for (auto _ : state) {
        std::FILE* file = std::fopen(name.constData(), "rb");
        if (!file || std::fread(buffer.data(), 1, buffer.size(), file) != buffer.size()) {
            state.SkipWithError("cannot read the file");
            break;
        }
        std::fclose(file);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFileBytes));
}
BENCHMARK(BM_ReadBytes)->Name("floor/read_file");

void BM_SaveOwnTask(benchmark::State& state)
{
    const QImage picture = boardPicture();
    const QString name = path("task.bmp");
    for (auto _ : state)
        BitmapFile::save(picture, name);
    if (QFileInfo(name).size() != qint64(kFileBytes))
        state.SkipWithError("the saved file has not the expected size");
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFileBytes));
}
BENCHMARK(BM_SaveOwnTask)->Name("BitmapFile::save");

void BM_OpenOwnTask(benchmark::State& state)
{
    const QImage picture = boardPicture();
    const QString name = path("task.bmp");
    BitmapFile::save(picture, name);
    for (auto _ : state) {
        std::optional<QImage> opened = BitmapFile::open(name);
        if (!opened) {
            state.SkipWithError("cannot open the saved file");
            break;
        }
        benchmark::DoNotOptimize(opened->constBits());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFileBytes));
}
BENCHMARK(BM_OpenOwnTask)->Name("BitmapFile::open");
} // namespace

int main(int argc, char** argv)
{
    return Bench::run(argc, argv);
}
