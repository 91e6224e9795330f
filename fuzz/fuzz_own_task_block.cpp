// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an own-task file: its block read, the document read drawn,
// and written and read again to the same document.
#include "model/image/bitmap_file.h"
#include "model/tasks/own_task_file.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {
// Aborts because the fuzzer notices only a crash; a plain return would let a broken promise pass.
void broken(const char* promise)
{
    std::fprintf(stderr, "fuzz_own_task_block: %s\n", promise);
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt reads this variable when the application is constructed, so it must be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, so it outlives this call and is there for each input.
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Wraps the fuzzer's bytes without copying them, so nothing made from this array may be kept
    // past this call.
    const QByteArray file =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const OwnTaskFile::Reading reading = OwnTaskFile::read(file);
    if (reading.task && reading.problem != OwnTaskFile::Problem::None)
        broken("a task read with a problem");
    // Both sides must agree: no problem goes with an empty reason, and a problem with a text.
    if ((reading.problem == OwnTaskFile::Problem::None) != reading.reason.isEmpty())
        broken("a problem without a reason, or a reason without one");
    if (!reading.task)
        return 0;
    const OwnTaskFile::Task& task = *reading.task;
    if (!task.document.isEmpty() && task.document.render().size() != task.document.size())
        broken("the document read does not draw to its size");
    // What was read is written again and reads back the same.
    if (!OwnTaskFile::fits(task))
        return 0;
    // The one pixel only carries the block. The comparison below looks at the task alone, and
    // takes operations and bands by their number, not their content.
    QByteArray bitmap = BitmapFile::encodeBmp24(QImage(1, 1, QImage::Format_RGB32));
    BoardKind::markBitmapFile(bitmap, *task.kind);
    const OwnTaskFile::Reading again = OwnTaskFile::read(OwnTaskFile::write(bitmap, task));
    if (!again.task || again.task->kind != task.kind || again.task->role != task.role ||
        again.task->text != task.text || !(again.task->target == task.target) ||
        again.task->document.operationCount() != task.document.operationCount() ||
        again.task->document.bands().size() != task.document.bands().size())
        broken("a task read does not read back the same once written");
    return 0;
}
