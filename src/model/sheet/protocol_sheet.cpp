// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sheet/protocol_sheet.h"

#include "model/texts/catalogue.h"

#include "model/board/board_kind.h"

#include "model/errors.h"
#include "model/image/safe_save.h"

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <map>

namespace ProtocolSheet {
namespace {
constexpr double kPointMm = 25.4 / 72;
// Single line spacing of the serif font, as a word processor sets it.
constexpr double lineHeight(double points)
{
    return points * kPointMm * 1.15;
}

constexpr double kTableLeftOfMargin = 9.5;
constexpr double kTableWidth = 181;
constexpr double kPictureRowHeight = 35.5;
constexpr double kNumberRowHeight = 2.1;
constexpr double kCellPadding = 1.9;
constexpr double kBoardSize = 34.9;
constexpr double kExampleSize = 35.2;
// The board picture is 100 x 100 pixels with pins on the centres of the
// pixels 10, 30, 50, 70 and 90.
constexpr double kPictureSize = 100;
constexpr double kFirstPin = 10.5;
constexpr double kPinStep = 20;

constexpr double kGridLineWidth = 0.2;
constexpr double kSolidLineWidth = 0.5;
constexpr double kDashedLineWidth = 0.4;

Language sheetLanguage = Language::German;

// In German; context "Sheet".
QString nameLine()
{
    return textsIn(sheetLanguage).translate("Sheet", "Name:") + QString(29, QLatin1Char('_'));
}

QString footer()
{
    return textsIn(sheetLanguage)
        .translate("Sheet", "Zeichne jede gefundene Lösung in ein leeres Feld und schreibe den "
                            "Bruch daneben.");
}

Layout makeLayout()
{
    Layout l;
    l.margins = QMarginsF(25, 19, 25, 15.9);
    const double left = l.margins.left();
    const double width = kPageWidth - l.margins.left() - l.margins.right();
    double y = l.margins.top();
    l.title = QRectF(left, y, width, lineHeight(18));
    y += 2 * lineHeight(18);
    l.nameLine = QRectF(left, y, width, lineHeight(12));
    y += 3 * lineHeight(12);
    for (int i = 0; i <= kColumns; ++i)
        l.columnEdges[i] = left - kTableLeftOfMargin + i * kTableWidth / kColumns;
    for (int i = 0; i <= kRows; ++i) {
        l.rowEdges[i] = y;
        y += i % 2 == 0 ? kPictureRowHeight : kNumberRowHeight;
    }
    // A little air between the table and the line below it.
    l.footer = QRectF(left, l.rowEdges[kRows] + 1.5, width, lineHeight(12));
    return l;
}

const BoardKind* g_board = &BoardKind::standard();

// The 5 x 5 board is the picture the program carries; every other board is
// drawn the same way from its pins: black pins on pale wood, the pins'
// extent from 10 to 90 of the picture's 100 pixels.
QImage drawnBoard(const BoardKind& kind)
{
    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(QColor(0xE7, 0xD3, 0xB2));
    QRectF extent;
    for (const QPoint& pin : kind.pins())
        extent |= QRectF(pin, QSizeF(0.01, 0.01));
    const double scale = 80.0 / std::max(extent.width(), extent.height());
    const QPointF middle = extent.center();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x14, 0x14, 0x14));
    for (const QPoint& pin : kind.pins())
        painter.drawEllipse((QPointF(pin) - middle) * scale + QPointF(50.5, 50.5), 3.0, 3.0);
    return picture;
}

const QImage& boardPicture(const BoardKind& kind)
{
    static const QImage standard(QStringLiteral(":/pictures/protocol_board.png"));
    if (kind.isStandard())
        return standard;
    static std::map<int, QImage> drawn;
    QImage& picture = drawn[kind.number()];
    if (picture.isNull())
        picture = drawnBoard(kind);
    return picture;
}

// The worked example is a figure on the 5 x 5 board's pins, so its cell
// keeps that board whichever board the other cells show.
const BoardKind& boardOfCell(int cell)
{
    return cell == 1 ? BoardKind::standard() : *g_board;
}

QFont sheetFont(int pixelSize)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Text is set in tenths of a point so that the font sizes stay whole
// numbers and no small-size hinting distorts them.
void drawText(QPainter& painter, const QRectF& box, double points, int flags, const QString& text)
{
    constexpr double unit = kPointMm / 10;
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(unit, unit);
    painter.setFont(sheetFont(qRound(points * 10)));
    painter.drawText(QRectF(0, 0, box.width() / unit, box.height() / unit), flags, text);
    painter.restore();
}

void drawGrid(QPainter& painter, const Layout& l)
{
    QPen pen(Qt::black, kGridLineWidth);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    const QRectF table = l.table();
    for (double x : l.columnEdges)
        painter.drawLine(QPointF(x, table.top()), QPointF(x, table.bottom()));
    for (double y : l.rowEdges)
        painter.drawLine(QPointF(table.left(), y), QPointF(table.right(), y));
}

void drawExample(QPainter& painter, const Layout& l)
{
    QPen solid(Qt::black, kSolidLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(solid);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(l.exampleSquare());
    QPen dashed(Qt::black, kDashedLineWidth, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    dashed.setDashPattern({3, 2});
    painter.setPen(dashed);
    painter.drawRect(l.exampleQuarter());
    painter.setPen(Qt::black);
    const Texts texts = textsIn(sheetLanguage);
    drawText(painter, l.numerator(), 12, Qt::AlignCenter, texts.number(1));
    drawText(painter, l.denominator(), 12, Qt::AlignCenter, texts.number(4));
}

// A task's cell: its board at the top, smaller where a text follows, and
// the text below it, as much as the cell holds.
constexpr double kTaskBoardSize = 25.5;
constexpr double kTaskTextPoints = 6;

void drawTask(QPainter& painter, const Layout& l, int cell, const Task& task)
{
    const QRectF box = l.pictureCell(cell);
    const bool hasText = !task.text.trimmed().isEmpty();
    QRectF board = l.picture(cell);
    if (hasText)
        board = QRectF(box.center().x() - kTaskBoardSize / 2, box.top() + 1, kTaskBoardSize,
                       kTaskBoardSize);
    if (!task.board.isNull()) {
        // The board keeps its proportions within the square.
        const QSizeF size = QSizeF(task.board.size()).scaled(board.size(), Qt::KeepAspectRatio);
        const QRectF target(board.center() - QPointF(size.width() / 2, size.height() / 2), size);
        painter.drawImage(target, task.board);
    } else {
        painter.drawImage(board, boardPicture(*g_board));
    }
    if (!hasText)
        return;
    const QRectF text(box.left() + 1, board.bottom() + 0.5, box.width() - 2,
                      box.bottom() - board.bottom() - 0.8);
    painter.save();
    painter.setClipRect(text);
    painter.setPen(Qt::black);
    drawText(painter, text, kTaskTextPoints, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
             task.text.simplified());
    painter.restore();
}

void begin(QPainter& painter, QPaintDevice& device)
{
    if (!painter.begin(&device))
        throw PinnwerkError::catalogued(
            QT_TRANSLATE_NOOP("Errors", "Der Protokollbogen kann nicht gedruckt werden"));
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
}

void end(QPainter& painter)
{
    if (!painter.end())
        throw PinnwerkError::catalogued(
            QT_TRANSLATE_NOOP("Errors", "Der Protokollbogen konnte nicht fertig gedruckt werden"));
}
} // namespace

QRectF Layout::table() const
{
    return QRectF(QPointF(columnEdges.front(), rowEdges.front()),
                  QPointF(columnEdges.back(), rowEdges.back()));
}

QRectF Layout::pictureCell(int cell) const
{
    const int column = (cell - 1) % kColumns;
    const int row = 2 * ((cell - 1) / kColumns);
    return QRectF(QPointF(columnEdges[column], rowEdges[row]),
                  QPointF(columnEdges[column + 1], rowEdges[row + 1]));
}

QRectF Layout::numberCell(int cell) const
{
    const int column = (cell - 1) % kColumns;
    const int row = 2 * ((cell - 1) / kColumns) + 1;
    return QRectF(QPointF(columnEdges[column], rowEdges[row]),
                  QPointF(columnEdges[column + 1], rowEdges[row + 1]));
}

QRectF Layout::picture(int cell) const
{
    const QRectF box = pictureCell(cell);
    const double size = cell == 1 ? kExampleSize : kBoardSize;
    return QRectF(box.left() + kCellPadding, box.center().y() - size / 2, size, size);
}

QRectF Layout::numerator() const
{
    const QRectF box = pictureCell(1);
    const double left = picture(1).right();
    return QRectF(left, box.center().y() - lineHeight(12), box.right() - left, lineHeight(12));
}

QRectF Layout::denominator() const
{
    return numerator().translated(0, lineHeight(12));
}

QPointF Layout::pin(int cell, int column, int row) const
{
    const QRectF p = picture(cell);
    const double scale = p.width() / kPictureSize;
    return p.topLeft() + QPointF(kFirstPin + column * kPinStep, kFirstPin + row * kPinStep) * scale;
}

QRectF Layout::exampleSquare() const
{
    return QRectF(pin(1, 1, 1), pin(1, 3, 3));
}

QRectF Layout::exampleQuarter() const
{
    return QRectF(pin(1, 2, 1), pin(1, 3, 2));
}

const Layout& layout()
{
    static const Layout sheet = makeLayout();
    return sheet;
}

void paint(QPainter& painter, const Layout& l, const std::vector<Task>& tasks)
{
    painter.save();
    // What lies outside the device is not painted at all: the window's small
    // corner of the page then needs no fonts and no pictures.
    const QPaintDevice* device = painter.device();
    const QRectF visible = device ? painter.worldTransform().inverted().mapRect(
                                        QRectF(0, 0, device->width(), device->height()))
                                  : QRectF();
    const auto shows = [&](const QRectF& area) { return !device || visible.intersects(area); };

    painter.setPen(Qt::black);
    if (shows(l.title))
        drawText(painter, l.title, 18, Qt::AlignHCenter | Qt::AlignVCenter, title());
    if (shows(l.nameLine))
        drawText(painter, l.nameLine, 12, Qt::AlignRight | Qt::AlignVCenter, nameLine());
    const int taskCells = std::min(int(tasks.size()), kCells);
    for (int cell = 1; cell <= kCells; ++cell) {
        const QRectF number = l.numberCell(cell);
        const QRectF picture = l.picture(cell);
        if (cell <= taskCells) {
            if (shows(l.pictureCell(cell)))
                drawTask(painter, l, cell, tasks[size_t(cell - 1)]);
        } else if (shows(picture)) {
            painter.drawImage(picture, boardPicture(tasks.empty() ? boardOfCell(cell) : *g_board));
        }
        const QRectF numberText(picture.left(), number.top(), picture.width(), number.height());
        if (shows(numberText))
            drawText(painter, numberText, 5, Qt::AlignCenter, textsIn(sheetLanguage).number(cell));
    }
    if (tasks.empty() && shows(l.pictureCell(1)))
        drawExample(painter, l);
    drawGrid(painter, l);
    painter.setPen(Qt::black);
    if (shows(l.footer))
        drawText(painter, l.footer, 12, Qt::AlignLeft | Qt::AlignVCenter, footer());
    painter.restore();
}

void setBoard(const BoardKind& kind)
{
    g_board = &kind;
}

void printPage(QPagedPaintDevice& device, const std::vector<Task>& tasks)
{
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(QPageLayout::Portrait);
    // A printer may refuse margins below its own; the page is then shifted
    // by what it keeps.
    device.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter painter;
    begin(painter, device);
    // The painter's origin is the corner of the printable area, which a
    // printer may keep away from the paper's edge.
    const QPageLayout page = device.pageLayout();
    const QRectF printable = page.paintRect(QPageLayout::Millimeter);
    painter.scale(device.logicalDpiX() / 25.4, device.logicalDpiY() / 25.4);
    painter.translate(-printable.topLeft());
    paint(painter, layout(), tasks);
    end(painter);
}

QImage picture(double pixelsPerMm, QSize part, const std::vector<Task>& tasks)
{
    const QSize whole(qRound(kPageWidth * pixelsPerMm), qRound(kPageHeight * pixelsPerMm));
    QImage image(part.isValid() ? part.boundedTo(whole) : whole, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(pixelsPerMm * 1000));
    image.setDotsPerMeterY(qRound(pixelsPerMm * 1000));
    image.fill(Qt::white);
    QPainter painter;
    begin(painter, image);
    painter.scale(pixelsPerMm, pixelsPerMm);
    paint(painter, layout(), tasks);
    end(painter);
    return image;
}

QImage pageCorner(QSize size)
{
    // Only the corner is painted: the whole page would cost the window's
    // start-up more than everything else it draws.
    return picture(96 / 25.4, size);
}

void setLanguage(Language language)
{
    sheetLanguage = language;
}

Language language()
{
    return sheetLanguage;
}

QString title()
{
    return textsIn(sheetLanguage).translate("Sheet", "Protokollbogen für das Pinnwerk");
}

QByteArray pdf(const std::vector<Task>& tasks)
{
    // Made in memory first: the PDF writer would leave a broken file
    // behind where the disk gives out, and report nothing.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title());
        writer.setCreator(QStringLiteral("Pinnwerk"));
        printPage(writer, tasks);
    }
    return bytes;
}

QString savePdf(const QByteArray& nativePath, Language language, const std::vector<Task>& tasks)
{
    // A path that cannot take the file is told before the page is made.
    if (QString refused = SafeSave::refusal(nativePath, language); !refused.isEmpty())
        return refused;
    QByteArray bytes;
    try {
        bytes = pdf(tasks);
    } catch (const PinnwerkError& e) {
        return textsIn(language).error(e);
    }
    return SafeSave::save(nativePath, bytes, language);
}

QString savePdf(const QString& fileName, Language language, const std::vector<Task>& tasks)
{
    return savePdf(QFile::encodeName(fileName), language, tasks);
}

void writePdf(const QString& fileName)
{
    const QString reason = savePdf(fileName);
    if (!reason.isEmpty())
        throw PinnwerkError::catalogued(
            QT_TRANSLATE_NOOP("Errors", "Kann die Datei „%1“ nicht schreiben: %2"),
            {fileName, reason});
}
} // namespace ProtocolSheet
