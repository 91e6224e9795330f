// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the text box onto the board picture.
#include "support/program.h"

#include "model/board/pictures.h"
#include "model/tasks/text_on_board.h"
#include "widgets/text_box.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {
// Drives a whole Program through its controls and judges the result by comparing the board's
// pixels with the untouched photograph. Text goes into RichEdit1, a click on Button20 writes it to
// the board, and the helpers reduce the difference to a rectangle, a mask or a count. The
// conversion to Canvas::kFormat matters because QImage's equality also compares formats, and
// because the scan-line comparison reads 32-bit pixels. Programs are local to a test or helper, so
// letters written by one never show up in another's comparison. The twips arithmetic is tested on
// its own, without a window, and the paste test goes through the clipboard before writing.
QImage photograph()
{
    return Pictures::board().convertToFormat(Canvas::kFormat);
}

// Where two pictures of the same size differ.
QRect changedArea(const QImage& before, const QImage& after)
{
    // The null rectangle is the identity for the union, so the first differing pixel sets the area
    // and identical pictures return an empty one of height 0.
    QRect area;
    for (int y = 0; y < before.height(); ++y) {
        // Both pictures need four bytes per pixel, and `after` must be at least as large as
        // `before`, since the loops take their bounds from `before` alone.
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        for (int x = 0; x < before.width(); ++x)
            if ((a[x] & 0xffffff) != (b[x] & 0xffffff))
                area |= QRect(x, y, 1, 1);
    }
    return area;
}

// The mask keeps which pixels changed but not by how much. Letters written twice may darken their
// blended edges, which would break a comparison of colours but leaves the mask the same.
QImage changedMask(const QImage& before, const QImage& after)
{
    QImage mask(before.size(), QImage::Format_Mono);
    // A new QImage has undefined contents, so the mask must be cleared before single pixels are
    // set.
    mask.fill(0);
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if ((before.pixel(x, y) & 0xffffff) != (after.pixel(x, y) & 0xffffff))
                mask.setPixel(x, y, 1);
    return mask;
}

// `within` must lie inside both pictures. QRect's bottom() and right() are the last row and column
// themselves, hence the `<=`: a rectangle of height 1 at y = 5 visits just row 5.
int changedCount(const QImage& before, const QImage& after, const QRect& within)
{
    int count = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            count += (before.pixel(x, y) & 0xffffff) != (after.pixel(x, y) & 0xffffff);
    return count;
}

// The height of one line of the box's text on the board.
int oneLineHeight()
{
    // "Hg" has a tall letter and a descender, so the result is the inked height of a full line,
    // without the spacing to the next one.
    Program p;
    p.start();
    p.f().RichEdit1->setPlainText(QStringLiteral("Hg"));
    p.clickWith(p.f().Button20);
    return changedArea(photograph(), p.board()).height();
}
} // namespace

class TextOnBoardTests : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row.
    void init() { TestStore::reset(); }

    void twipsRectangle_data();
    void twipsRectangle();
    void emptyBoxDrawsNothing();
    void textStartsTopLeftWithBoardShowingThrough();
    void sameTextTwiceLandsOnSamePixels();
    void wrapsAtBoardWidthNotBoxWidth();
    void textTallerThanBoardIsCut();
    void noSnapshotAndUndoRemovesIt();
    void pasteIntoTheWindowsBox_data();
    void pasteIntoTheWindowsBox();
};

void TextOnBoardTests::twipsRectangle_data()
{
    QTest::addColumn<QRect>("clip");
    QTest::addColumn<int>("ppi");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    // 1440 twips make an inch: at 96 pixels per inch a pixel is 15 twips, so 600 × 15 = 9000 and
    // 601 × 15 = 9015. At 120 it is 12 twips and at 144 it is 10, so these rows come out without a
    // remainder.
    QTest::newRow("photograph at 96") << QRect(0, 0, 600, 601) << 96 << 9000 << 9015;
    QTest::newRow("own task 601 wide") << QRect(0, 0, 601, 601) << 96 << 9015 << 9015;
    QTest::newRow("photograph at 120") << QRect(0, 0, 600, 601) << 120 << 7200 << 7212;
    QTest::newRow("photograph at 144") << QRect(0, 0, 600, 601) << 144 << 6000 << 6010;
    // Remainders are dropped after the product: 864000 / 97 = 8907.2, 865440 / 97 = 8922.06;
    // dividing first would give 8640.
    QTest::newRow("remainder dropped") << QRect(0, 0, 600, 601) << 97 << 8907 << 8922;
}

void TextOnBoardTests::twipsRectangle()
{
    QFETCH(QRect, clip);
    QFETCH(int, ppi);
    QFETCH(int, right);
    QFETCH(int, bottom);
    const TwipsRect twips = boardTextTwips(clip, ppi);
    QCOMPARE(twips.left, 0);
    QCOMPARE(twips.top, 0);
    QCOMPARE(twips.right, right);
    QCOMPARE(twips.bottom, bottom);
    // Back in pixels of the same resolution: never wider than the bitmap.
    QVERIFY(twipsToPixels(twips.right, ppi) <= clip.width());
    // One pixel of slack covers the dropped remainder: 8907 twips at 97 pixels per inch are 599.99
    // pixels, which truncates to 599.
    QVERIFY(twipsToPixels(twips.right, ppi) >= clip.width() - 1);
}

void TextOnBoardTests::emptyBoxDrawsNothing()
{
    Program p;
    p.start();
    // Pins the resolution the test window runs at; the pixel limits in the other tests are fixed
    // numbers.
    QCOMPARE(p.f().pixelsPerInch(), 96);
    p.clickWith(p.f().Button20);
    QVERIFY(p.board() == photograph());
    QVERIFY(p.messages.boxes.isEmpty());
}

void TextOnBoardTests::textStartsTopLeftWithBoardShowingThrough()
{
    Program p;
    p.start();
    p.f().RichEdit1->setPlainText(QStringLiteral("Aufgabe: zeichne 3/4!"));
    p.clickWith(p.f().Button20);
    const QRect area = changedArea(photograph(), p.board());
    QVERIFY(!area.isEmpty());
    // The letters' own side bearing and the space above them keep the first ink slightly off 0,0,
    // so a few pixels are allowed.
    QVERIFY2(area.left() <= 2 && area.top() <= 4,
             qPrintable(QStringLiteral("%1,%2").arg(area.left()).arg(area.top())));
    // Low enough that the text must have stayed on a single line.
    QVERIFY(area.height() < 20);
    // Transparent: most of the line's box is still the photograph.
    QVERIFY(changedCount(photograph(), p.board(), area) < area.width() * area.height() / 2);
    // The box's black text: the darkest letter pixel is near black.
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            darkest = std::min(darkest, qGray(p.board().pixel(x, y)));
    QVERIFY(darkest < 40);
}

void TextOnBoardTests::sameTextTwiceLandsOnSamePixels()
{
    Program p;
    p.start();
    p.f().RichEdit1->setPlainText(QStringLiteral("Das Feld stellt das Ganze dar.\nzweite Zeile"));
    p.clickWith(p.f().Button20);
    const QImage once = p.board();
    p.clickWith(p.f().Button20);
    // Guards the next check: if nothing had been written, both masks would be empty and would
    // compare equal.
    QVERIFY(!changedArea(photograph(), once).isEmpty());
    QVERIFY(changedMask(photograph(), p.board()) == changedMask(photograph(), once));
}

void TextOnBoardTests::wrapsAtBoardWidthNotBoxWidth()
{
    const int lineHeight = oneLineHeight();
    // Shows that the measurement found real letters; a height of 0 would make the limits below
    // meaningless.
    QVERIFY(lineHeight > 5);

    Program p;
    p.start();
    QTextEdit* box = p.f().RichEdit1;
    // Wider than the box, narrower than the board: two lines in the box, one on the board.
    const QString medium = QStringLiteral(
        "Zeichne mehrmals ein Ganzes und vergleiche jeweils mit dem Feld daneben und dem oben");
    box->setPlainText(medium);
    // Confirms the premise that the box itself breaks this text, so a single line on the board
    // cannot come from copying the box's own line breaks.
    QVERIFY(firstDisplayLine(box) != medium);
    p.clickWith(p.f().Button20);
    QRect area = changedArea(photograph(), p.board());
    QVERIFY2(area.height() <= lineHeight + 1, qPrintable(QString::number(area.height())));
    QVERIFY(area.right() > 470);

    // Wider than the board: wraps at its right edge.
    p.f().ResetBoard();
    // The board was reset first because both texts start at the same corner, and letters left from
    // the first would count towards the second's area.
    box->setPlainText(medium + QStringLiteral(" ") + medium);
    p.clickWith(p.f().Button20);
    area = changedArea(photograph(), p.board());
    // Taller than one line but under three line heights, which fits a text broken once. The right
    // edge must then come close to the board's last column, 599, without the wrap falling back to
    // the box's width.
    QVERIFY(area.height() > lineHeight + 5);
    QVERIFY(area.height() < 3 * lineHeight);
    QVERIFY(area.right() > 500);
    QVERIFY(area.right() < 600);
}

void TextOnBoardTests::textTallerThanBoardIsCut()
{
    Program p;
    p.start();
    QStringList lines;
    for (int i = 1; i <= 80; ++i)
        lines << QStringLiteral("Zeile %1 Hg").arg(i);
    p.f().RichEdit1->setPlainText(lines.join(QLatin1Char('\n')));
    p.clickWith(p.f().Button20);
    const QImage once = p.board();
    // The rows of each written line, top to bottom.
    QList<std::pair<int, int>> runs;
    const QImage photo = photograph();
    for (int y = 0; y < once.height(); ++y) {
        // A row counts as written if at least one of its pixels changed. Changed rows that touch
        // are joined: rows 3, 4, 5 and 7 give the runs {3, 5} and {7, 7}. This relies on an
        // unchanged row between two lines of text.
        if (changedCount(photo, once, QRect(0, y, 600, 1)) == 0)
            continue;
        if (!runs.isEmpty() && runs.last().second == y - 1)
            runs.last().second = y;
        else
            runs.append({y, y});
    }
    // Also makes the access to runs[1] below valid.
    QVERIFY(runs.size() > 30);
    // Written down to the lower edge, whole lines only: the last line is as
    // tall as the first, with less than a line's pitch left below it.
    const int pitch = runs[1].first - runs[0].first;
    // Last row minus first is one less than the number of rows, which does no harm as the values
    // are only compared with each other.
    const auto height = [](const std::pair<int, int>& run) { return run.second - run.first; };
    // Every line contains "Z", "H" and "g" and so has the same inked height; a line sliced by the
    // lower edge would give a shorter last run.
    QCOMPARE(height(runs.last()), height(runs.first()));
    // Row 600 is the last of the 601. With a pitch of 15, for instance, the last run would have to
    // end at row 586 or lower down the board.
    QVERIFY2(runs.last().second > 600 - pitch, qPrintable(QString::number(runs.last().second)));
    // Text that does not fit must not enlarge the bitmap.
    QCOMPARE(p.f().canvas().bitmap().size(), QSize(600, 601));
    p.clickWith(p.f().Button20);
    QVERIFY(changedMask(photograph(), p.board()) == changedMask(photograph(), once));
}

void TextOnBoardTests::noSnapshotAndUndoRemovesIt()
{
    Program p;
    p.start();
    p.pressBoard(569, 559);
    // The phase and both undo pictures are kept from after the press and before the text, so that
    // a change made by the writing itself shows up.
    const int phase = p.state().UndoPhase;
    const QImage snapshotA = p.state().UndoImageA.pixels;
    const QImage snapshotB = p.state().UndoImageB.pixels;
    p.f().RichEdit1->setPlainText(QStringLiteral("eigene Aufgabe"));
    p.clickWith(p.f().Button20);
    // The snapshot is cropped to the board's 600 × 601 pixels, as the comparison needs matching
    // sizes.
    QVERIFY(!changedArea(snapshotB.copy(0, 0, 600, 601), p.board()).isEmpty());
    QCOMPARE(p.state().UndoPhase, phase);
    QVERIFY(p.state().UndoImageA.pixels == snapshotA);
    QVERIFY(p.state().UndoImageB.pixels == snapshotB);

    // The undo goes back to a board captured before the text: no letter is left.
    p.clickWith(p.f().Button16);
    QVERIFY(p.board() == snapshotA.copy(0, 0, 600, 601));
    // The undo goes back past the press too: its drawing is gone along with the text, leaving the
    // plain photograph.
    QVERIFY(changedArea(photograph(), p.board()).isEmpty());
    QVERIFY(p.messages.boxes.isEmpty());
}

// The class is defined in a .cpp file, so the moc output is included after it. The paste test's
// members can still follow, since the class already declares them.
PINNWERK_TEST_MAIN(TextOnBoardTests)
#include "test_text_on_board.moc"

namespace {
// Packs a red picture into the address itself, so the pasted HTML needs no file. PNG is lossless,
// which keeps the red exact for boardShowsRed().
QString pngAddress(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

// Looks for pure red, ignoring alpha. The rows that expect false depend on the photograph having
// no such pixel.
bool boardShowsRed(const QImage& board)
{
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x)
            if ((board.pixel(x, y) & 0xffffff) == 0xff0000)
                return true;
    return false;
}
} // namespace

void TextOnBoardTests::pasteIntoTheWindowsBox_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("message"); // empty: the paste is taken
    QTest::addColumn<bool>("redOnBoard");

    const QString html = QStringLiteral("text/html");
    // 1,048,576 letters at one byte each: far over 10,000 characters but below 4 MB, so the
    // message expected is the one about length.
    const QString word(1 << 20, QLatin1Char('w'));
    QTest::newRow("a word of 1 MB")
        << false << "text/plain" << word
        << QString::fromUtf8(
               "Der Text ist zu lang: das Textfeld nimmt höchstens 10.000 Zeichen auf.")
        << false;
    QTest::newRow("a word of 1 MB, English")
        << true << html << word
        << "The text is too long: the text box takes at most 10,000 characters." << false;
    // Two rows of 2001 pixels are tiny in bytes and exceed only the limit on a side, by a single
    // pixel.
    QTest::newRow("a picture too large")
        << false << html << QString("<img src=\"%1\">").arg(pngAddress(2001, 2))
        << QString::fromUtf8("Das Eingefügte ist zu groß: höchstens 4 MB, Bilder höchstens 2000 × "
                             "2000 Bildpunkte.")
        << false;
    QTest::newRow("a picture too large, English")
        << true << html << QString("<img src=\"%1\">").arg(pngAddress(2001, 2))
        << QString::fromUtf8(
               "What was pasted is too large: at most 4 MB, pictures at most 2000 × 2000 pixels.")
        << false;
    QTest::newRow("a picture carried")
        << false << html << QString("<p>Bild <img src=\"%1\"></p>").arg(pngAddress(30, 20))
        << QString() << true;
    // FILE is replaced by the path of a red picture that does exist, so its absence from the board
    // is not due to a missing file. The text around it is still pasted.
    QTest::newRow("a picture named by its file")
        << false << html << "<p>Bild <img src=\"FILE\"></p>" << QString() << false;
}

void TextOnBoardTests::pasteIntoTheWindowsBox()
{
    QFETCH(bool, english);
    QFETCH(QString, format);
    QFETCH(QString, content);
    QFETCH(QString, message);
    QFETCH(bool, redOnBoard);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("rot.png"));
    QImage red(30, 20, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    QVERIFY(red.save(file));

    Program p;
    p.start();
    if (english)
        p.clickWith(p.f().RadioButton2);
    // Discards whatever was reported up to here, so that the next take() returns only what the
    // paste causes.
    p.messages.take();
    p.f().RichEdit1->setPlainText(QStringLiteral("Aufgabe "));
    // setPlainText() leaves the cursor at the start; without this move the paste would land in
    // front of "Aufgabe ".
    p.f().RichEdit1->moveCursor(QTextCursor::End);
    auto* data = new QMimeData;
    data->setData(format, QString(content).replace(QLatin1String("FILE"), file).toUtf8());
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    p.f().RichEdit1->setFocus();
    QTest::keyClick(p.f().RichEdit1, Qt::Key_V, Qt::ControlModifier);

    if (message.isEmpty()) {
        QCOMPARE(p.messages.take(), QStringList());
        QVERIFY(p.f().RichEdit1->toPlainText().startsWith(QLatin1String("Aufgabe Bild")));
    } else {
        // A refused paste gives exactly one message, in the chosen language, and leaves the box's
        // text as it was.
        QCOMPARE(p.messages.take(), QStringList{message});
        QCOMPARE(p.f().RichEdit1->toPlainText(), QStringLiteral("Aufgabe "));
    }
    // "Aufgabe " is in the box whether or not the paste was taken, so this click has text to write
    // in each row.
    p.clickWith(p.f().Button20);
    QCOMPARE(boardShowsRed(p.board()), redOnBoard);
    QVERIFY(p.board() != photograph()); // the text is there
}
