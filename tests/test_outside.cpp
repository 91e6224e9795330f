// SPDX-License-Identifier: GPL-3.0-or-later
// The home page and the protocol sheet: the sheet's geometry, the page as
// painted and as written to PDF, printing and opening the home page.
#include "support/files.h"
#include "support/program.h"

#include "model/board/board_kind.h"
#include "model/errors.h"
#include "model/sheet/home_page.h"
#include "model/sheet/protocol_sheet.h"
#include "widgets/outside_services.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {
constexpr double kPixelsPerMm = 4;
// The window appends this to the cause of a failed print in one box, so the tests compare cause
// and offer as a single string.
const QString kOfferPdf =
    QStringLiteral("\n\nSoll der Bogen stattdessen als PDF-Datei gespeichert werden?");
const QString kNoPrinter = QStringLiteral(
    "Der Protokollbogen kann nicht gedruckt werden: Es ist kein Drucker eingerichtet.");

// Ink of text and lines; thin lines and small type, painted with
// antialiasing, leave grey rather than black pixels.
constexpr int kInk = 110;
// Used where thin strokes must not be missed: in the search for grid lines and for the small cell
// numbers.
constexpr int kFaintInk = 200;

// The limit itself is not dark: with 110, grey 109 counts and 110 does not. darkPixels adds the
// result up as 0 or 1.
bool isDark(QRgb pixel, int limit = kInk)
{
    return qGray(pixel) < limit;
}

// Rounds to whole pixels, so an edge can land up to a pixel off; callers that must keep clear of a
// line trim the result by a pixel or two.
QRect toPixels(const QRectF& mm, double pixelsPerMm = kPixelsPerMm)
{
    return QRectF(mm.topLeft() * pixelsPerMm, mm.size() * pixelsPerMm).toRect();
}

int darkPixels(const QImage& page, const QRect& region, int limit = kInk)
{
    int count = 0;
    // Clipping lets callers pass regions that reach past the page. A region wholly outside gives
    // an empty rectangle, neither loop runs and the count is 0.
    const QRect r = region & page.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += isDark(page.pixel(x, y), limit);
    return count;
}

// The centres (in mm) of the straight dark lines that run through almost
// all of a region, vertical or horizontal: the grid lines of the table.
QList<double> gridLines(const QImage& page, const QRect& region, Qt::Orientation orientation,
                        double pixelsPerMm = kPixelsPerMm)
{
    // A vertical line is looked for by stepping through x and testing strips one pixel wide and as
    // high as the region; for horizontal lines the axes change places.
    const bool vertical = orientation == Qt::Vertical;
    const int from = vertical ? region.left() : region.top();
    const int to = vertical ? region.right() : region.bottom();
    const int along = vertical ? region.height() : region.width();
    QList<double> centres;
    int runStart = -1;
    // Runs one step past the region: there `line` stays false, which closes a run that reaches the
    // last strip. Without it a line at the very edge would be lost.
    for (int i = from; i <= to + 1; ++i) {
        bool line = false;
        if (i <= to) {
            const QRect strip =
                vertical ? QRect(i, region.top(), 1, along) : QRect(region.left(), i, along, 1);
            // Three percent of the strip may be light. For a strip of 720 pixels the bound is
            // 698.4, so 699 dark pixels make it a line; rows of text fall far short of that.
            line = darkPixels(page, strip, kFaintInk) > along * 0.97;
        }
        if (line && runStart < 0)
            runStart = i;
        if (!line && runStart >= 0) {
            // The run covers the strips from runStart up to but not including i, so their mean is
            // its middle. Dark strips 61 and 62 end at i = 63: (61 + 63) / 2 = 62 pixels, which is
            // 15.5 mm at 4 pixels per mm, the table's left edge.
            centres << ((runStart + i) / 2.0) / pixelsPerMm;
            runStart = -1;
        }
    }
    return centres;
}

// Compares measured grid lines with the layout's edges.
void compareLines(const QList<double>& measured, const QList<double>& expected)
{
    // A failed QCOMPARE returns from this function, so the loop below never indexes a shorter
    // list. It returns from this function only: callers go on unless they ask
    // QTest::currentTestFailed().
    QCOMPARE(measured.size(), expected.size());
    // Half a millimetre is 2 pixels at 4 pixels per mm, enough for rounding and line width but far
    // less than the lowest row, which is at least 1.8 mm high.
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(qAbs(measured[i] - expected[i]) < 0.5,
                 qPrintable(QStringLiteral("line %1 at %2 mm, expected %3 mm")
                                .arg(i)
                                .arg(measured[i])
                                .arg(expected[i])));
}

// The table's grid measured on a page picture must stand where the layout
// puts it.
void checkGrid(const QImage& page, double pixelsPerMm)
{
    const ProtocolSheet::Layout& l = ProtocolSheet::layout();
    const QRectF table = l.table();
    // Search a little beyond the table so that a shifted grid shows.
    const QRect area = toPixels(table.adjusted(-5, 0, 5, 0), pixelsPerMm)
                           .adjusted(0, 2, 0, -2); // away from the outer rows
    const QList<double> columns(l.columnEdges.begin(), l.columnEdges.end());
    // The layout's edges include both outer borders, so four columns need five lines. A stray line
    // within the extra 5 mm at either side makes the counts differ.
    compareLines(gridLines(page, area, Qt::Vertical, pixelsPerMm), columns);

    // The same search with the axes exchanged: 5 mm more above and below, and 2 pixels less at the
    // left and right, where the horizontal lines end.
    const QRect rowArea = toPixels(table.adjusted(0, -5, 0, 5), pixelsPerMm).adjusted(2, 0, -2, 0);
    const QList<double> rows(l.rowEdges.begin(), l.rowEdges.end());
    compareLines(gridLines(page, rowArea, Qt::Horizontal, pixelsPerMm), rows);
}

// The file lies in the caller's temporary folder and goes with it, so the QTemporaryDir must
// outlive every use of the returned name.
QString writeSheetPdf(const QTemporaryDir& dir)
{
    const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
    ProtocolSheet::writePdf(file);
    return file;
}

// The PDF's one A4 portrait page, as its text tells.
void checkOnePageA4(const QString& fileName)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Latin-1 turns each byte into one character, so the binary streams within the PDF cannot
    // upset the decoding and the text searches below see the whole file.
    const QString pdf = QString::fromLatin1(file.readAll());
    QVERIFY(pdf.startsWith(QStringLiteral("%PDF-")));
    QVERIFY(pdf.trimmed().endsWith(QStringLiteral("%%EOF")));
    // The lookahead keeps "/Type /Pages", the page tree's node, from being counted as a page.
    QCOMPARE(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))), 1);
    const QRegularExpression mediaBox(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
    const QRegularExpressionMatch box = mediaBox.match(pdf);
    QVERIFY(box.hasMatch());
    // A4 is 595.3 x 841.9 points, taller than wide.
    QVERIFY(qAbs(box.captured(1).toDouble() - 595.3) < 1);
    QVERIFY(qAbs(box.captured(2).toDouble() - 841.9) < 1);
}

// A print that fails, started through the window: its cause and the offer
// of a PDF, declined; the window goes on.
void printingNamesTheCause(SheetPrinter& printer, const QString& cause)
{
    // The window only borrows the printer through the services pointer, set before start() so that
    // the program begins with it. No answer is queued in p.messages, which declines the offer.
    Program p;
    p.services.printer = &printer;
    p.start();
    p.clickWith(p.f().Button11);
    QCOMPARE(p.messages.take(), QStringList{cause + kOfferPdf});
    QVERIFY(p.dialogs.saveDialogs.isEmpty());
    QVERIFY(p.f().isVisible());
}
} // namespace

// Qt Test runs the private slots as tests, in the order declared. A slot whose name ends in _data
// is no test itself but fills the table of rows for its namesake.
class OutsideTests : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and each data row, so a home page address put
    // in the store by one row does not reach the next.
    void init() { TestStore::reset(); }

    void layoutFitsOnOnePage();
    void pageShowsGridTextAndNumbers();
    void workedExampleOnlyInCellOne();
    void workedExampleKeepsItsBoard_data();
    void workedExampleKeepsItsBoard();
    void pdfIsOneA4PortraitPage();
    void pdfRenderedShowsTheGrid();
    void pdfToUnwritableFileFails();
    void failedPdfLeavesTheOldFile();

    void printFailureNamesItsCause_data();
    void printFailureNamesItsCause();
    void failedPrintSavesThePdfInstead();
    void pdfThatCannotBeSavedSaysWhy();
    void everyPrintIsAJob();
    void noPrinterInstalledRefusesToPrint();
    void missingPrintingModuleRefusesToPrint();
    void sheetCornerInWindow();

    void homePageOpensOnEveryClick();
    void homePageFromStore_data();
    void homePageFromStore();
    void homePageWithoutBrowser();
};

void OutsideTests::layoutFitsOnOnePage()
{
    const ProtocolSheet::Layout& l = ProtocolSheet::layout();
    // The text block runs from 25 to 185 mm, which leaves 25 mm on both sides of a page 210 mm
    // wide.
    QCOMPARE(l.title.top(), 19.0);
    QCOMPARE(l.title.left(), 25.0);
    QCOMPARE(l.title.right(), 185.0);
    // The table reaches 9.5 mm into the left margin, 4 columns, 181 mm.
    QCOMPARE(l.columnEdges.front(), 15.5);
    QCOMPARE(l.columnEdges.back(), 196.5);
    // 181 mm over four columns is 45.25 mm each, 0.05 away from 45.2 and so just within the
    // tolerance; the edges need not be perfectly even.
    for (int i = 0; i < ProtocolSheet::kColumns; ++i)
        QVERIFY(qAbs(l.columnEdges[i + 1] - l.columnEdges[i] - 45.2) < 0.06);
    for (int i = 0; i < ProtocolSheet::kRows; ++i) {
        const double height = l.rowEdges[i + 1] - l.rowEdges[i];
        // Rows alternate: the even ones, counted from 0, hold the pictures and the odd ones the
        // narrow strips with the numbers.
        if (i % 2 == 0)
            QVERIFY2(height > 34.5 && height < 36, qPrintable(QString::number(height)));
        else
            QVERIFY2(height > 1.8 && height < 2.5, qPrintable(QString::number(height)));
    }
    // These four checks keep title, name line, table and footer in order without overlap. On a
    // page of 297 mm the footer must end by 281.1 mm.
    QVERIFY(l.nameLine.top() >= l.title.bottom());
    QVERIFY(l.table().top() >= l.nameLine.bottom());
    QVERIFY(l.footer.top() >= l.table().bottom());
    QVERIFY(l.footer.bottom() <= ProtocolSheet::kPageHeight - 15.9);

    for (int cell = 1; cell <= ProtocolSheet::kCells; ++cell) {
        const QRectF picture = l.picture(cell);
        // Cell 1, which carries the worked example, has a slightly larger picture than the others:
        // 35.2 mm against 34.9 mm.
        QCOMPARE(picture.width(), cell == 1 ? 35.2 : 34.9);
        QCOMPARE(picture.height(), picture.width());
        QVERIFY2(l.pictureCell(cell).contains(picture), qPrintable(QString::number(cell)));
        // The number stands in the cell right below its picture.
        QCOMPARE(l.numberCell(cell).top(), l.pictureCell(cell).bottom());
        QCOMPARE(l.numberCell(cell).left(), l.pictureCell(cell).left());
    }
    // Cells are numbered row by row, four to a row: cell 4 ends at the right border, cell 5 starts
    // again at the left, and cell 24 stands in the last row.
    QCOMPARE(l.pictureCell(4).right(), 196.5);
    QCOMPARE(l.pictureCell(5).left(), 15.5);
    QCOMPARE(l.numberCell(24).bottom(), l.table().bottom());

    // The example's squares: 2 x 2 and 1 x 1 units of the pin step.
    const double unit = 35.2 * 20 / 100;
    QVERIFY(qAbs(l.exampleSquare().width() - 2 * unit) < 1e-9);
    QVERIFY(qAbs(l.exampleSquare().height() - 2 * unit) < 1e-9);
    QCOMPARE(l.exampleQuarter().topRight(), l.exampleSquare().topRight());
    QVERIFY(qAbs(l.exampleQuarter().width() - unit) < 1e-9);
    QVERIFY(qAbs(l.exampleQuarter().height() - unit) < 1e-9);
    // The fraction stands right of the picture, inside the cell, "1" above "4".
    QVERIFY(l.numerator().left() >= l.picture(1).right());
    QVERIFY(l.pictureCell(1).contains(l.numerator()));
    QVERIFY(l.pictureCell(1).contains(l.denominator()));
    QCOMPARE(l.denominator().top(), l.numerator().bottom());
}

void OutsideTests::pageShowsGridTextAndNumbers()
{
    const QImage page = ProtocolSheet::picture(kPixelsPerMm);
    QCOMPARE(page.size(), QSize(840, 1188));
    checkGrid(page, kPixelsPerMm);
    // The checks in checkGrid return only from the helper. Without this test the function would go
    // on to measure text on a page whose grid is already wrong.
    if (QTest::currentTestFailed())
        return;

    const ProtocolSheet::Layout& l = ProtocolSheet::layout();
    // The title is centred: about as much ink left of the middle as right.
    const QRect title = toPixels(l.title);
    const int leftInk =
        darkPixels(page, QRect(title.left(), title.top(), title.width() / 2, title.height()));
    const int rightInk =
        darkPixels(page, QRect(title.center().x(), title.top(), title.width() / 2, title.height()));
    QVERIFY(leftInk > 100 && rightInk > 100);
    // The halves may differ by less than a fifth of all the ink: 590 against 410 passes (180 <
    // 200), 600 against 400 does not (200 is not below 200). Letters differ in weight, so equal
    // halves cannot be asked for.
    QVERIFY2(qAbs(leftInk - rightInk) < (leftInk + rightInk) / 5,
             qPrintable(QStringLiteral("%1 / %2").arg(leftInk).arg(rightInk)));
    // The name line is right-aligned: ink at the right end, none at the left.
    const QRect name = toPixels(l.nameLine);
    // At 4 pixels per mm this looks at the last 20 mm of the line, and the next check at its first
    // 40 mm.
    QVERIFY(darkPixels(page, QRect(name.right() - 80, name.top(), 80, name.height())) > 50);
    QVERIFY(darkPixels(page, QRect(name.left(), name.top(), 160, name.height())) == 0);
    QVERIFY(darkPixels(page, toPixels(l.footer)) > 100);

    // Every number cell holds its number; inside the grid lines there is ink.
    for (int cell = 1; cell <= ProtocolSheet::kCells; ++cell) {
        // Two pixels off each side keep the grid lines out of the count. A number row 1.8 to 2.5
        // mm high is about 7 to 10 pixels, so only 3 to 6 pixel rows remain, and digits this small
        // need the fainter limit.
        const QRect number = toPixels(l.numberCell(cell)).adjusted(2, 2, -2, -2);
        QVERIFY2(darkPixels(page, number, kFaintInk) > 0, qPrintable(QString::number(cell)));
    }
    // Nothing is painted below the bottom margin or left of the table.
    QCOMPARE(
        darkPixels(page, QRect(0, toPixels(l.footer).bottom() + 2, page.width(), page.height())),
        0);
    // The table starts at 15.5 mm, pixel 62. Taking 2 off leaves columns 0 to 59, clear of the
    // border line's own width.
    QCOMPARE(darkPixels(page, QRect(0, 0, toPixels(l.table()).left() - 2, page.height())), 0);
}

void OutsideTests::workedExampleOnlyInCellOne()
{
    const QImage page = ProtocolSheet::picture(kPixelsPerMm);
    const ProtocolSheet::Layout& l = ProtocolSheet::layout();
    // The solid square's top side between the pins of columns 2 and 3, and
    // the same place on board 2 (relative to its picture).
    const QPointF offset = l.picture(2).topLeft() - l.picture(1).topLeft();
    // Halfway between two neighbouring pins, so that a pin's own ink is not taken for the line.
    // Columns and rows count from 0 here, while boards count from 1.
    const QPointF top = (l.pin(1, 1, 1) + l.pin(1, 2, 1)) / 2;
    const auto lineAt = [&](const QPointF& mm) {
        // A patch of 3 x 3 pixels centred on the point allows for rounding by a pixel; six dark
        // pixels out of nine mean a line two pixels thick across it.
        return darkPixels(page, QRect((mm * kPixelsPerMm).toPoint() - QPoint(1, 1), QSize(3, 3)));
    };
    QVERIFY(lineAt(top) >= 6);
    QCOMPARE(lineAt(top + offset), 0);

    // The dashed side of the quarter: the vertical line from the middle of
    // the square's top to its centre alternates dark and light.
    const QPointF from = l.pin(1, 2, 1) + QPointF(0, 1.5);
    const QPointF to = l.pin(1, 2, 2) - QPointF(0, 1.5); // clear of the pins
    int changes = 0;
    bool wasDark = false;
    const int x = qRound(from.x() * kPixelsPerMm);
    for (int y = qRound(from.y() * kPixelsPerMm); y <= qRound(to.y() * kPixelsPerMm); ++y) {
        const bool dark = darkPixels(page, QRect(x - 1, y, 3, 1)) > 0;
        // Counts every switch between dark and light, starting from light. A solid line would give
        // a single change and no line none, while two whole dashes give four.
        changes += dark != wasDark;
        wasDark = dark;
    }
    QVERIFY2(changes >= 4, qPrintable(QString::number(changes)));

    // The fraction beside the picture in cell 1 only.
    const QRect numerator = toPixels(l.numerator());
    const QRect denominator = toPixels(l.denominator());
    QVERIFY(darkPixels(page, numerator) > 10);
    QVERIFY(darkPixels(page, denominator) > 10);
    // The step from cell 1 to cell 2 in pixels. It moves the numerator's place into the next cell,
    // where no fraction may stand; the moved rectangle is narrowed so that ink at its borders does
    // not count.
    const QPoint nextCell =
        toPixels(l.pictureCell(2)).topLeft() - toPixels(l.pictureCell(1)).topLeft();
    QCOMPARE(darkPixels(page, numerator.translated(nextCell).adjusted(1, 0, -2, 0)), 0);
}

void OutsideTests::workedExampleKeepsItsBoard_data()
{
    QTest::addColumn<int>("kind"); // the kind's number
    // One row for each kind that BoardKind::all() lists, so a kind added there is tested without a
    // change here. The row carries the number, which fromNumber turns back into the kind.
    for (const BoardKind* kind : BoardKind::all())
        QTest::newRow(qPrintable(kind->id())) << kind->number();
}

void OutsideTests::workedExampleKeepsItsBoard()
{
    // The example is a figure on the 5 x 5 board's pins: whatever board the
    // other cells show, cell 1 is the same picture, its corners on pins.
    QFETCH(int, kind);
    // Paints the page anew on every call, because setBoard changes what the sheet shows; a picture
    // kept from before would hide the change.
    const auto cell = [](int number) {
        const QImage page = ProtocolSheet::picture(kPixelsPerMm);
        return page.copy(toPixels(ProtocolSheet::layout().pictureCell(number)));
    };
    // Sets the standard board explicitly, so that the pictures to compare with do not depend on
    // what ran before.
    ProtocolSheet::setBoard(BoardKind::standard());
    const QImage example = cell(1);
    const QImage standardCell = cell(2);
    const BoardKind& chosen = *BoardKind::fromNumber(kind);
    ProtocolSheet::setBoard(chosen);
    // The board is set for the whole process, and a failing QCOMPARE leaves the function early.
    // The guard puts the standard board back on that path too, so later tests see the usual sheet.
    const auto restore = qScopeGuard([] { ProtocolSheet::setBoard(BoardKind::standard()); });
    QCOMPARE(cell(1), example);
    // Cell 2 must change for every kind but the standard one. This shows that setBoard took
    // effect; otherwise the check of cell 1 would pass without proving anything.
    QCOMPARE(cell(2) == standardCell, chosen.isStandard());
}

void OutsideTests::pdfIsOneA4PortraitPage()
{
    QTemporaryDir dir;
    const QString fileName = writeSheetPdf(dir);
    checkOnePageA4(fileName);
    // The font's name stands readable in the PDF's bytes; had another font taken its place, the
    // name would be missing.
    QVERIFY(readAll(fileName).contains("LiberationSerif"));
}

void OutsideTests::pdfRenderedShowsTheGrid()
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm is not installed");
    QTemporaryDir dir;
    const QString pdf = writeSheetPdf(dir);
    const QString stem = dir.filePath(QStringLiteral("page"));
    // 101.6 dpi gives 4 pixels per mm. With -singlefile pdftoppm adds no page number, so the
    // picture is found as page.png. execute waits for the program to end and returns its exit
    // code.
    QCOMPARE(QProcess::execute(pdftoppm,
                               {QStringLiteral("-r"), QStringLiteral("101.6"),
                                QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stem}),
             0);
    const QImage page(stem + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    // PDF sizes are in points, and turning them into pixels can round either way, hence one pixel
    // of play.
    QVERIFY(qAbs(page.width() - 840) <= 1 && qAbs(page.height() - 1188) <= 1);
    checkGrid(page.convertToFormat(QImage::Format_RGB32), kPixelsPerMm);
}

void OutsideTests::pdfToUnwritableFileFails()
{
    QTemporaryDir dir;
    // Neither folder in the path exists, so the file cannot be created. writePdf reports this by
    // throwing, whereas savePdf, used below, returns the reason as text.
    const QString file = dir.filePath(QStringLiteral("missing/folder/sheet.pdf"));
    QVERIFY_THROWS_EXCEPTION(PinnwerkError, ProtocolSheet::writePdf(file));
}

void OutsideTests::failedPdfLeavesTheOldFile()
{
    // A file-size limit below the PDF's size fails the write half-way, as a
    // full disk would: the reason is the system's, the old file stays.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("alt") == 3);
    old.close();
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG instead, which is the error this test wants to see reported.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so an ordinary user's
    // process may raise the soft one again afterwards.
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString reason = ProtocolSheet::savePdf(file);
    // Limit and signal handler are restored before the result is looked at: a failing check
    // returns at once and would leave the remaining tests with a limit of 4096 bytes.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("alt"));
    // The folder must hold the old file alone; a half-written file left beside it would show up
    // here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("sheet.pdf")});

    // With the limit lifted the same call succeeds, and an empty reason stands for success.
    QCOMPARE(ProtocolSheet::savePdf(file), QString());
    // The file is closed and opened again by name, since the handle opened before the save may
    // still refer to the old contents and an open QFile cannot be opened twice.
    old.close();
    QVERIFY(old.open(QIODevice::ReadOnly));
    QVERIFY(old.readAll().startsWith("%PDF-"));
}

void OutsideTests::printFailureNamesItsCause_data()
{
    using Cause = PrintError::Cause;
    // Each row gives the cause the test printer reports, whether the window is switched to English
    // first, and the whole text of the box expected. Both the cause and the offer must follow the
    // language.
    QTest::addColumn<Cause>("cause");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("box");
    const QString englishOffer = QStringLiteral("\n\nSave the sheet as a PDF file instead?");
    QTest::newRow("no printer") << Cause::NoPrinter << false << kNoPrinter + kOfferPdf;
    QTest::newRow("not ready") << Cause::NotReady << false
                               << QString::fromUtf8(
                                      "Der Protokollbogen kann nicht gedruckt werden: Der Drucker "
                                      "„Laser“ ist nicht bereit.") +
                                      kOfferPdf;
    QTest::newRow("job refused")
        << Cause::Refused << false
        << QString::fromUtf8("Der Protokollbogen kann nicht gedruckt werden: Der Drucker "
                             "„Laser“ hat den Auftrag abgelehnt.") +
               kOfferPdf;
    QTest::newRow("module missing")
        << Cause::ModuleMissing << false
        << QString::fromUtf8("Der Protokollbogen kann nicht gedruckt werden: Das Druckmodul "
                             "von Pinnwerk fehlt.") +
               kOfferPdf;
    QTest::newRow("English: no printer")
        << Cause::NoPrinter << true
        << QStringLiteral("The protocol sheet cannot be printed: no printer is set up.") +
               englishOffer;
    QTest::newRow("English: job refused")
        << Cause::Refused << true
        << QString::fromUtf8(
               "The protocol sheet cannot be printed: the printer “Laser” refused the job.") +
               englishOffer;
}

void OutsideTests::printFailureNamesItsCause()
{
    QFETCH(PrintError::Cause, cause);
    QFETCH(bool, english);
    QFETCH(QString, box);
    Program p;
    p.start();
    if (english)
        p.clickWith(p.f().RadioButton2);
    // Gives the window some state, so that the comparisons after the failed print have something
    // to lose.
    p.pressBoard(182, 172);
    // Clears whatever was recorded so far, so that the box counted below can only come from the
    // print. The snapshots follow once language and board are settled.
    p.messages.take();
    const BoardState before = p.state();
    const std::vector<QPoint> pinsBefore = p.f().recordedPins();
    const QImage window = p.f().grab().toImage();
    p.printer.fail = cause;
    p.clickWith(p.f().Button11);
    // One question; declined, it asks for no file.
    QCOMPARE(p.messages.boxes.size(), 1);
    QVERIFY(p.messages.boxes.front().isQuestion);
    QCOMPARE(p.messages.take(), QStringList{box});
    QVERIFY(p.dialogs.saveDialogs.isEmpty());
    QCOMPARE(p.printer.jobs, 0);
    QCOMPARE(p.state().ClickCount, before.ClickCount);
    QCOMPARE(p.f().recordedPins(), pinsBefore);
    QCOMPARE(p.f().grab().toImage(), window);

    // The button works again once the printer does.
    p.printer.fail.reset();
    p.clickWith(p.f().Button11);
    QCOMPARE(p.printer.jobs, 1);
    QVERIFY(p.messages.boxes.isEmpty());
}

void OutsideTests::failedPrintSavesThePdfInstead()
{
    // This test uses the real printer class, and a default printer would put the sheet on paper.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("a printer is installed; this would print");
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Bogen.pdf"));
    writeFile(target, "an older file");
    QtSheetPrinter printer({QStringLiteral(PINNWERK_MODULE_FOLDER)});
    Program p;
    p.services.printer = &printer;
    p.start();

    // Yes, and the save dialog cancelled: nothing is written.
    p.messages.answers = {true};
    p.clickWith(p.f().Button11);
    QCOMPARE(p.messages.take(), QStringList{kNoPrinter + kOfferPdf});
    QCOMPARE(p.dialogs.saveDialogs.size(), 1);
    QCOMPARE(readAll(target), QByteArray("an older file"));

    p.messages.answers = {true};
    p.dialogs.saveNames = {target};
    p.clickWith(p.f().Button11);
    QCOMPARE(p.messages.take(), QStringList{kNoPrinter + kOfferPdf});
    // The list of save dialogs grows over both clicks, so the second click makes it two and the
    // newest entry is the one to examine.
    QCOMPARE(p.dialogs.saveDialogs.size(), 2);
    const FileDialogOptions& asked = p.dialogs.saveDialogs.back();
    QCOMPARE(asked.defaultExt, QStringLiteral("pdf"));
    QCOMPARE(asked.filter, QStringLiteral("PDF (*.pdf)"));
    QCOMPARE(asked.fileName, QStringLiteral("Protokollbogen.pdf"));
    QVERIFY(asked.confirmOverwrite);
    checkOnePageA4(target);
    // Written whole in place of the old file, nothing left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Bogen.pdf")});

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm is not installed");
    // The picture goes into the same folder as the PDF, so it may be made only after the check
    // that nothing else lies there.
    const QString stem = dir.filePath(QStringLiteral("page"));
    QCOMPARE(QProcess::execute(pdftoppm, {QStringLiteral("-r"), QStringLiteral("101.6"),
                                          QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                          target, stem}),
             0);
    const QImage page(stem + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    checkGrid(page.convertToFormat(QImage::Format_RGB32), kPixelsPerMm);
}

void OutsideTests::pdfThatCannotBeSavedSaysWhy()
{
    QTemporaryDir dir;
    // The folder "fehlt" is never created, so saving to this name must fail after the user has
    // agreed and chosen it.
    const QString target = dir.filePath(QStringLiteral("fehlt/Bogen.pdf"));
    Program p;
    p.start();
    p.clickWith(p.f().RadioButton2);
    p.printer.fail = PrintError::Cause::NoPrinter;
    p.messages.answers = {true};
    p.dialogs.saveNames = {target};
    p.clickWith(p.f().Button11);
    // The offer comes first and the error second. The text after the colon is left open, as the
    // reason comes from the system.
    QCOMPARE(p.messages.boxes.size(), 2);
    const RecordingMessages::Box failure = p.messages.boxes.back();
    QVERIFY(failure.isError);
    QVERIFY2(failure.text.startsWith(QString::fromUtf8("The file “%1” cannot be saved: ")
                                         .arg(QDir::toNativeSeparators(target))),
             qPrintable(failure.text));
    // A failed save must not create the missing folder on the way.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("fehlt"))));
    QVERIFY(p.f().isVisible());
}

void OutsideTests::everyPrintIsAJob()
{
    Program p;
    p.start();
    p.clickWith(p.f().Button11);
    // Working the button from the keyboard must print just as the mouse does: one job each, two in
    // all, and no box for either.
    p.pressKey(p.f().Button11);
    QCOMPARE(p.printer.jobs, 2);
    QVERIFY(p.messages.boxes.isEmpty());
}

void OutsideTests::noPrinterInstalledRefusesToPrint()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("a printer is installed; this would print");
    QtSheetPrinter printer({QStringLiteral(PINNWERK_MODULE_FOLDER)});
    bool painted = false;
    try {
        // The callback would paint the sheet. It must not be called when there is no printer, so
        // it only records that it was.
        printer.print([&](QPagedPaintDevice&) { painted = true; });
        QFAIL("printed without a printer");
    } catch (const PrintError& e) {
        // The printing module was found and said why.
        QCOMPARE(e.cause(), PrintError::Cause::NoPrinter);
        // This is the module's own message. The window does not show it but words the cause
        // itself, which the call of printingNamesTheCause checks with the same printer.
        QCOMPARE(e.message(), QStringLiteral("Kein Drucker eingerichtet"));
    }
    QVERIFY(!painted);
    printingNamesTheCause(printer, kNoPrinter);
}

void OutsideTests::missingPrintingModuleRefusesToPrint()
{
    const QString empty = QDir::tempPath() + QStringLiteral("/pinnwerk-no-modules");
    // The printer is given a folder without the printing module as its place to look, so loading
    // fails before any printer is asked for.
    QtSheetPrinter printer({empty});
    bool painted = false;
    try {
        printer.print([&](QPagedPaintDevice&) { painted = true; });
        QFAIL("printed without its module");
    } catch (const PrintError& e) {
        QCOMPARE(e.cause(), PrintError::Cause::ModuleMissing);
        // Only the start of the message and the module's name are fixed; the rest may vary from
        // system to system.
        QVERIFY2(e.message().startsWith(QStringLiteral("Das Druckmodul fehlt")),
                 qPrintable(e.message()));
        QVERIFY2(e.message().contains(QStringLiteral("pinnwerk_printing")),
                 qPrintable(e.message()));
    }
    QVERIFY(!painted);
    printingNamesTheCause(
        printer, QStringLiteral("Der Protokollbogen kann nicht gedruckt werden: Das Druckmodul von "
                                "Pinnwerk fehlt."));
}

void OutsideTests::sheetCornerInWindow()
{
    Program p;
    p.start();
    auto* corner = qobject_cast<QLabel*>(p.f().OleContainer1);
    // Stops here if the widget is no QLabel, since the lines below use the pointer.
    QVERIFY(corner);
    QCOMPARE(corner->geometry(), QRect(970, 442, 9, 9));
    // QImage's comparison also takes the format into account, so the label's picture is converted
    // before it is compared.
    const QImage shown = corner->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    // At 96 dpi a millimetre is about 3.78 pixels, so the 9 x 9 pixels show the top left 2.4 mm of
    // the sheet.
    QCOMPARE(shown, ProtocolSheet::picture(96 / 25.4).copy(0, 0, 9, 9));
}

void OutsideTests::homePageOpensOnEveryClick()
{
    Program p;
    p.start();
    p.clickWith(p.f().Button13);
    p.clickWith(p.f().Button13);
    const QUrl home(QStringLiteral("https://www.velkorund.de/pinnwerk"));
    // The parentheses keep the preprocessor from splitting the macro's argument at the comma
    // within the braces.
    QCOMPARE(p.urlOpener.opened, (QList<QUrl>{home, home}));
    QVERIFY(p.messages.boxes.isEmpty());
}

void OutsideTests::homePageFromStore_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("opens");
    QTest::newRow("https") << "https://schule.example.org/pinnwerk?seite=2" << true;
    QTest::newRow("http, capitals") << "HTTP://Schule.Example.org/" << true;
    QTest::newRow("file") << "file:///usr/bin/xterm" << false;
    QTest::newRow("local program") << "/usr/bin/xterm" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("other scheme") << "ftp://schule.example.org/" << false;
    QTest::newRow("no host") << "http:///etc/passwd" << false;
    QTest::newRow("no scheme") << "www.velkorund.de" << false;
    QTest::newRow("empty") << "" << false;
}

void OutsideTests::homePageFromStore()
{
    QFETCH(QString, stored);
    QFETCH(bool, opens);
    TestStore::setRaw(QStringLiteral("HomePageAddress"), stored);
    // The address is returned as stored even when it will be refused; whether it may be opened is
    // decided only on the click.
    QCOMPARE(HomePage::address(), stored);
    Program p;
    p.start();
    p.clickWith(p.f().Button13);
    if (opens) {
        QCOMPARE(p.urlOpener.opened, QList<QUrl>{QUrl(stored)});
        QVERIFY(p.messages.boxes.isEmpty());
    } else {
        // A refused address must not reach the opener at all. The single box must be an error, and
        // it quotes the stored text so the user can see which entry is at fault.
        QVERIFY(p.urlOpener.opened.isEmpty());
        const QStringList errors = p.messages.errors();
        QCOMPARE(errors.size(), 1);
        QCOMPARE(p.messages.boxes.size(), 1);
        QVERIFY2(errors.front().contains(QStringLiteral("„%1“").arg(stored)),
                 qPrintable(errors.front()));
    }
}

void OutsideTests::homePageWithoutBrowser()
{
    Program p;
    // The opener still records the address but reports failure, so one entry in `opened` shows
    // that the program tried before it complained.
    p.urlOpener.succeed = false;
    p.start();
    p.clickWith(p.f().Button13);
    QCOMPARE(p.urlOpener.opened.size(), 1);
    const QStringList errors = p.messages.errors();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.front().contains(QStringLiteral("kein Browser")), qPrintable(errors.front()));
}

// The include after this line brings in the code moc makes for Q_OBJECT. It is needed here because
// the class is defined in a .cpp file and not in a header.
PINNWERK_TEST_MAIN(OutsideTests)
#include "test_outside.moc"
