// SPDX-License-Identifier: GPL-3.0-or-later
// Writes seeds for the own-task block: whole own-task files of several
// boards with a document of every kind of operation, and the same files
// cut at each boundary of their block, with a byte changed in each part,
// of a later version, and with lengths and counts that lie.
//
//   own_task_seeds <folder>   writes <folder>/task/*
#include "model/board/board.h"
#include "model/board/board_kind.h"
#include "model/board/pictures.h"
#include "model/image/bitmap_file.h"
#include "model/tasks/own_task_file.h"

#include "support/own_task_blocks.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

namespace {
using namespace OwnTaskBlocks;

// The remainder wraps indexes past the end to the front: with 25 pins, index 26 gives pin 1. The
// index must not be negative, and the board needs at least one pin.
QPoint pinOf(const BoardKind& kind, int index)
{
    return kind.pins()[size_t(index) % kind.pins().size()];
}

// A board with bands (one filled, one moved), a figure, guide lines, text
// and a hatch, saved with its document.
QByteArray taskFile(const BoardKind& kind, OwnTaskFile::Role role)
{
    Board board;
    board.setBitmap(Pictures::boardFor(kind));
    const int n = int(kind.pins().size());
    {
        // The braces end the life of this scope object before the guide lines are drawn under a
        // kind of their own.
        LineKindScope figure(board, BoardDocument::Segment::Kind::TaskFigure);
        board.setPenColor(Qt::yellow);
        board.setPenWidth(7);
        board.moveTo(pinOf(kind, 1));
        board.lineTo(pinOf(kind, n - 2));
    }
    {
        LineKindScope guides(board, BoardDocument::Segment::Kind::GuideLine);
        board.setPenWidth(1);
        for (const auto& line : kind.guideLines()) {
            board.moveTo(line.front());
            for (const QPoint& p : line)
                board.lineTo(p);
        }
    }
    // The first pin stands at the end again to close the outline: 25 pins give the indexes 0, 12,
    // 24, 0.
    const QPoint corners[] = {pinOf(kind, 0), pinOf(kind, n / 2), pinOf(kind, n - 1),
                              pinOf(kind, 0)};
    board.beginBand(true);
    board.setPenColor(Qt::blue);
    board.setPenWidth(3);
    board.moveTo(corners[0]);
    for (const QPoint& p : corners)
        board.lineTo(p);
    board.beginBand(false);
    board.moveTo(QPoint(20, 300));
    // The pen is already here, so this adds a line of no length before the long one.
    board.lineTo(QPoint(20, 300));
    board.lineTo(QPoint(333, 411));
    // Drawing text needs the application object, so main has to create it before calling this
    // function.
    board.paint([](QPainter& painter) {
        painter.setPen(Qt::black);
        painter.drawText(QPoint(12, 30), QStringLiteral("Wie groß ist die Fläche?"));
    });
    // Kept as a plain number, because the calls to show below replace the document it was read
    // from.
    const int first = board.document().bands().front().id;
    board.show(board.document().withFill(first, qRgb(0, 0, 255)));
    // Built from the document as it stands after the fill; starting from an earlier copy would
    // lose the fill.
    board.show(board.document().withVertexMoved(first, 1, pinOf(kind, n / 2 + 1)));
    board.setBrush(QColor(0, 0, 255), Qt::CrossPattern);
    board.floodFill(QPoint(3, 3), QColor(0, 0, 255));

    QImage picture(BitmapFile::kBoardSide, BitmapFile::kBoardSide, Canvas::kFormat);
    board.copyInto(picture);
    // The mark goes into the encoded bytes, so it comes after encoding and before the block is
    // written.
    QByteArray bitmap = BitmapFile::encodeBmp24(picture);
    BoardKind::markBitmapFile(bitmap, kind);
    OwnTaskFile::Task task;
    task.kind = &kind;
    task.role = role;
    task.text = QStringLiteral("Spanne ein Viereck mit der Fläche 3/8.\nÄ Ö Ü ß");
    task.target = OwnTaskFile::Target{OwnTaskFile::Target::Area::Share,         3, 8,
                                      OwnTaskFile::Length{{{1, 2}, {2, 2}}, 1}, 4, true};
    task.document = board.document();
    return OwnTaskFile::write(bitmap, task);
}

// The folder must already exist, and a seed of the same name is overwritten. A short write counts
// as a failure and ends the whole run with code 1.
void writeSeed(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder + QLatin1Char('/') + name + QStringLiteral(".bmp"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "own_task_seeds: cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

// The seeds of one whole file: the file, and the file broken in every way
// the reader must refuse.
void writeSeeds(const QString& folder, const QString& name, const QByteArray& file)
{
    const auto header = BmpCodec::parse(file.constData(), std::size_t(file.size()));
    // The own-task block starts right behind the last pixel row; the fixed offsets below count
    // from here.
    const qsizetype block = qsizetype(
        header->pixelOffset + BmpCodec::rowBytes(header->width, header->bpp) * header->rows());
    const Layout l = layoutOf(file, block);
    writeSeed(folder, name, file);
    // Each cut keeps the bytes before the position, and the name holds the distance from the block
    // start: block + 8 becomes "-cut-8" and ends just before the version field.
    for (qsizetype at : {block + 1, block + 8, block + 20, l.checksum, file.size() - 1})
        writeSeed(folder, QStringLiteral("%1-cut-%2").arg(name).arg(at - block), file.left(at));
    for (const Layout::Part& p : l.parts) {
        const QString part = QString::fromLatin1(p.id);
        writeSeed(folder, QStringLiteral("%1-cut-before-%2").arg(name, part), file.left(p.at));
        QByteArray flipped = file;
        // Flips a single bit in the middle of the payload, so the byte is sure to differ, while
        // the stored checksum stays that of the unchanged file.
        flipped[p.payload + p.length / 2] = char(flipped[p.payload + p.length / 2] ^ 0x20);
        writeSeed(folder, QStringLiteral("%1-flipped-%2").arg(name, part), flipped);
        // The changed byte sealed again: only the structure can tell.
        writeSeed(folder, QStringLiteral("%1-resealed-%2").arg(name, part),
                  resealed(flipped, block));
        QByteArray longer = file;
        // The part claims 1000 bytes more than it has, 1040 instead of 40, while the file keeps
        // its size. Resealing leaves the length as the only thing wrong.
        set32(longer, p.at + 8, quint32(p.length + 1000));
        writeSeed(folder, QStringLiteral("%1-long-%2").arg(name, part), resealed(longer, block));
    }
    // Each lie starts from a fresh copy, so no seed carries the fault of the one before.
    QByteArray lie = file;
    set16(lie, block + 8, 2);
    writeSeed(folder, name + QStringLiteral("-version-2"), lie);
    lie = file;
    // Just 16 short of 2^32: adding 16 or more in 32 bits would wrap round to a small number.
    set32(lie, block + 12, 0xfffffff0u);
    writeSeed(folder, name + QStringLiteral("-block-4gb"), lie);
    lie = file;
    set32(lie, block + 16, 0xffffffffu);
    writeSeed(folder, name + QStringLiteral("-parts-4g"), resealed(lie, block));
    const Layout::Part& docu = l.part("DOCU");
    lie = file;
    set32(lie, docu.payload, 0xffffffffu);
    writeSeed(folder, name + QStringLiteral("-operations-4g"), resealed(lie, block));
    lie = file;
    // A believable count, unlike the huge one above: 12 operations become 13, with no data for the
    // last.
    set32(lie, docu.payload, get32(file, docu.payload) + 1);
    writeSeed(folder, name + QStringLiteral("-operations-one-more"), resealed(lie, block));
}
} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform when the application object is built, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application object is built, since Qt takes its own options out of argc.
    if (argc != 2) {
        std::fprintf(stderr, "usage: own_task_seeds <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/task");
    QDir().mkpath(folder);
    // The name starts every file name of its set, so it must differ between the calls or seeds
    // would overwrite each other.
    writeSeeds(folder, QStringLiteral("pupil-5x5"),
               taskFile(BoardKind::standard(), OwnTaskFile::Role::PupilsBands));
    writeSeeds(folder, QStringLiteral("teacher-isometric"),
               taskFile(BoardKind::isometric(), OwnTaskFile::Role::TeachersFigure));
    writeSeeds(folder, QStringLiteral("pupil-circle"),
               taskFile(BoardKind::circle(), OwnTaskFile::Role::PupilsBands));
    return 0;
}
