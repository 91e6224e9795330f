// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/board/board_document.h"
#include "model/board/board_kind.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Own-task files that stay editable: the bitmap of the board as every image
// viewer shows it, followed by a block of Pinnwerk's own that holds the
// board's document, the text box's text, the board kind, who made the bands
// and what the task asks. Bitmap readers stop at the last pixel row, so the
// block is invisible to them; the bitmap bytes before it are those of a
// picture-only file but for the file size in its header. The layout is described in the README
// ("Own-task files").
//
// Reading is strict and bounded: a block that is cut, damaged, of a later
// version or beyond the limits below gives the picture alone and a reason,
// never more memory or time than the limits allow.
namespace OwnTaskFile {
// The version this program writes and the newest it reads.
constexpr quint16 kVersion = 1;

// What a block may hold; a block beyond them is not read, and a document
// beyond them is not written (the picture still shows it).
constexpr qint64 kMostBlockBytes = qint64(32) << 20;
constexpr int kMostSections = 64;
constexpr int kMostOperations = 20000;
constexpr int kMostBands = 5000;
constexpr int kMostTextBytes = 1 << 16;
// Every picture in a document (its base, text put onto the board, pictures
// copied over it) at most as wide and high as the board image, and all of
// them together at most kMostPicturePixels.
constexpr int kMostPictureSide = 601;
constexpr qint64 kMostPicturePixels = qint64(32) * 601 * 601;
// Coordinates of lines and fills, far beyond any board.
constexpr int kMostCoordinate = 1 << 16;
// What replaying a document may cost, in pixels touched, as a multiple of
// the board's area: a line costs its box, a fill, a hatch or a picture the
// board. A lesson's board of 200 bands costs about 200.
constexpr qint64 kMostPaintBoards = 1024;
// The most that a perimeter target keeps of terms (a sum of square roots).
constexpr int kMostLengthTerms = 8;

// Whose bands a file carries: the pupil's own work, which opens as bands,
// or a teacher's task, whose bands are the task's figure.
enum class Role : quint8 { PupilsBands = 0, TeachersFigure = 1 };

// A length in the board's unit: (sum of coefficient · √radicand) /
// denominator, as BoardKind::Terms keeps it.
struct Length {
    BoardKind::Terms terms;
    long long denominator = 1;
    bool operator==(const Length& o) const
    {
        return terms == o.terms && denominator == o.denominator;
    }
};

// What a task asks of the pupil's band. Every part is optional.
struct Target {
    enum class Area : quint8 { None = 0, Units = 1, Share = 2 };
    // An area of numerator/denominator units, or that share of the whole
    // board ("3/8").
    Area area = Area::None;
    long long numerator = 0;
    long long denominator = 1;
    std::optional<Length> perimeter;
    int corners = 0; // 0: not asked
    bool closed = false;
    bool operator==(const Target& o) const
    {
        return area == o.area && numerator == o.numerator && denominator == o.denominator &&
               perimeter == o.perimeter && corners == o.corners && closed == o.closed;
    }
};

// What an own-task file carries beside its picture.
struct Task {
    const BoardKind* kind = &BoardKind::standard();
    Role role = Role::PupilsBands;
    QString text; // the text box's
    std::optional<Target> target;
    // From its reset on; empty when the file carries no document.
    BoardDocument document;
};

// Whether a task's document is carried: it begins with a reset and keeps
// within the limits.
bool fits(const Task& task);
// Whether a task holds more than its picture shows of a bare board: anything
// drawn after the board's picture, a text, a target or a teacher's figure.
// A task that does not is saved as the bitmap alone, as always.
bool needsBlock(const Task& task);

// The document with its bands made the task's figure, as the teacher's
// task opens: their lines are figure lines, and their fills the pixels they
// painted, so that the board looks as it did and nothing can be picked.
BoardDocument asTaskFigure(const BoardDocument& document);

// The block alone, and a whole file: `bitmap` (a bitmap file as it is saved
// without the block, BitmapFile::encodeBmp24 and the board's mark) followed
// by the block, the file header's size made the whole file's. A document
// that does not fit is left out; the rest is kept.
QByteArray block(const Task& task);
QByteArray write(const QByteArray& bitmap, const Task& task);

// Why a file's block could not be read.
enum class Problem {
    None,         // no block (a picture from before or from elsewhere), or one read whole
    Cut,          // the file ends inside the block
    Damaged,      // the block's bytes are not what was written, or contradict themselves
    LaterVersion, // written by a later version, in a way this one cannot read
    TooLarge,     // beyond the limits
};

struct Reading {
    std::optional<Task> task; // nothing: the picture alone
    Problem problem = Problem::None;
    QString reason; // for the standard error stream; empty with Problem::None
};

// Reads the block of a whole file in memory, or of a file on disk (reading
// only its headers and its block). A bitmap without a block, or with bytes
// after its pixels that are no block, reads as the picture alone without a
// problem.
Reading read(QByteArrayView file);
Reading readFile(const QString& path);

// What the window tells when a file's bands could not be read, in its
// language; %1 in the text is the file.
QString problemMessage(Problem problem, Language language);
} // namespace OwnTaskFile
