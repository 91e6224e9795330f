// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/image/safe_save.h"
#include "model/texts/language.h"

#include <QByteArray>
#include <QImage>
#include <QMarginsF>
#include <QRectF>
#include <QString>

#include <array>
#include <vector>

class BoardKind;
class QPagedPaintDevice;
class QPainter;

// The protocol sheet: one A4 page with 24 empty boards on which the learner
// records the solutions found on the screen. Everything is measured in
// millimetres from the page's top-left corner.
namespace ProtocolSheet {
constexpr double kPageWidth = 210;
constexpr double kPageHeight = 297;
constexpr int kColumns = 4;
constexpr int kCells = 24;
constexpr int kRows = 2 * kCells / kColumns; // a picture row and a number row per line

// The language the sheet is written in: German, also while the window
// speaks English, or one of the other languages of the language menu.
void setLanguage(Language language);
Language language();

// "Protokollbogen für das Pinnwerk", in the sheet's language.
QString title();

struct Layout {
    QMarginsF margins; // left, top, right, bottom
    QRectF title;      // the 18-pt title line (an empty 18-pt line follows)
    QRectF nameLine;   // the right-aligned 12-pt "Name:" line
    std::array<double, kColumns + 1> columnEdges{};
    std::array<double, kRows + 1> rowEdges{};
    QRectF footer; // the 12-pt line below the table

    QRectF table() const;
    // Cells are numbered 1 to 24, left to right and top to bottom.
    QRectF pictureCell(int cell) const;
    QRectF numberCell(int cell) const;
    // Where the board picture of a cell is printed: 34.9 mm square, the
    // worked example in cell 1 35.2 mm.
    QRectF picture(int cell) const;
    // The worked example's fraction to the right of its picture.
    QRectF numerator() const;
    QRectF denominator() const;
    // A pin of a cell's picture, column and row counted 0 to 4 from the top left.
    QPointF pin(int cell, int column, int row) const;
    // The worked example: a 2 x 2 square on the pins of the second to fourth
    // column and row, and the 1 x 1 square of its upper-right quarter.
    QRectF exampleSquare() const;
    QRectF exampleQuarter() const;
};

const Layout& layout();

// A task of a series as a worksheet cell shows it: the board as its file
// shows it, and its text below.
struct Task {
    QImage board;
    QString text;
};

// The one renderer: paints the whole page on a painter whose coordinates
// are millimetres of the page. With tasks, the sheet is a worksheet: its
// first cells show the tasks (at most kCells) in place of the worked
// example, the rest empty boards.
void paint(QPainter& painter, const Layout& layout = ProtocolSheet::layout(),
           const std::vector<Task>& tasks = {});

// The board the sheet's cells show: the one the learner works on (the 5 x 5
// board unless another is chosen). The worked example in cell 1 is drawn on
// the 5 x 5 board's pins and keeps that board.
void setBoard(const BoardKind& kind);

// Sets the device to one A4 portrait page without margins and paints the
// sheet on it. Throws PinnwerkError when the device cannot be painted on.
void printPage(QPagedPaintDevice& device, const std::vector<Task>& tasks = {});

// The page on white at the given resolution; with a size, only the
// top-left part of the page of that size in pixels.
QImage picture(double pixelsPerMm, QSize part = QSize(), const std::vector<Task>& tasks = {});

// The top-left corner of the page's picture at the screen's usual 96 dpi,
// as the window shows it in its 9 x 9 box.
QImage pageCorner(QSize size);

// The sheet as a one-page PDF file's bytes. Throws PinnwerkError when the
// page cannot be painted.
QByteArray pdf(const std::vector<Task>& tasks = {});

// Writes the sheet as a one-page PDF file as a whole: a failure leaves an
// existing file as it was, and only a regular file is written (see
// SafeSave). Returns the reason of a failure (the system's where it has
// one, a refusal in the language given), empty on success. The path is
// Qt's name of the file or the system's bytes.
QString savePdf(const QString& fileName, Language language = Language::German,
                const std::vector<Task>& tasks = {});
QString savePdf(const QByteArray& nativePath, Language language = Language::German,
                const std::vector<Task>& tasks = {});

// As savePdf, but throws PinnwerkError ("Kann die Datei „…“ nicht schreiben:
// <reason>").
void writePdf(const QString& fileName);
} // namespace ProtocolSheet
