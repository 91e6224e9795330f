// SPDX-License-Identifier: GPL-3.0-or-later
// The border-mode span fill over small pictures and over the whole board.
#include "support/program.h"

#include "model/board/pictures.h"
#include "model/image/flood_fill.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <deque>

namespace {
// Checks FloodFill against pictures whose answer is known beforehand. Small pictures drawn in
// characters carry their own expected mask, and random ones are compared with a plain
// breadth-first search. FloodFill::region() returns a mask and FloodFill::fill() paints and
// returns the changed rectangle; both start at a seed pixel and stop at a border colour. Masks are
// row-major with one byte per pixel, 1 for inside, so pixel (x, y) is at y * width + x. The last
// test works on full-size boards and also reports how long a fill takes.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBorder = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 128, 0);
const QRgb kBlue = qRgb(0, 0, 255);

// A picture drawn in characters: '#' border colour, 'g'/'G' green,
// '.'/'+' white; the capital and '+' mark the pixels the fill must reach.
struct Picture {
    QImage image;
    std::vector<std::uint8_t> expected;
};

Picture picture(const QStringList& rows)
{
    // The first row sets the width, so there must be at least one row and no later row may be
    // shorter.
    const int w = int(rows.first().size());
    Picture p{QImage(w, int(rows.size()), QImage::Format_RGB32), {}};
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < w; ++x) {
            const QChar c = rows[y][x];
            // 'G' and 'g' give the same green, '+' and '.' the same white: the fill sees no
            // difference, and the marks count in the mask alone.
            p.image.setPixel(x, y, c == '#' ? kBorder : c.toLower() == 'g' ? kGreen : kWhite);
            p.expected.push_back(c == '+' || c == 'G');
        }
    return p;
}

// The region as the plainest 4-connected search finds it, pixel by pixel.
std::vector<std::uint8_t> referenceRegion(const QImage& image, QPoint seed, QRgb border)
{
    const int w = image.width();
    std::vector<std::uint8_t> mask(size_t(w) * size_t(image.height()), 0);
    auto open = [&](QPoint p) {
        // The bounds test comes first, so a point outside the picture is rejected before it is
        // turned into an index. The colour test drops the top byte, so alpha plays no part in it.
        return image.rect().contains(p) && !mask[size_t(p.y() * w + p.x())] &&
               (image.pixel(p) & 0xffffff) != (border & 0xffffff);
    };
    std::deque<QPoint> queue;
    if (open(seed)) {
        // Pixels are marked when they enter the queue, not when they leave it; otherwise a pixel
        // with two open neighbours could be queued twice. A seed that is not open leaves the queue
        // empty and the mask all zero.
        mask[size_t(seed.y() * w + seed.x())] = 1;
        queue.push_back(seed);
    }
    while (!queue.empty()) {
        const QPoint p = queue.front();
        queue.pop_front();
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            if (open(p + step)) {
                mask[size_t((p + step).y() * w + (p + step).x())] = 1;
                queue.push_back(p + step);
            }
    }
    return mask;
}

// Breaks the line after the last pixel of a row, so a failed comparison prints pictures instead of
// lists of bytes.
QString render(const std::vector<std::uint8_t>& mask, int w)
{
    QString out;
    for (size_t i = 0; i < mask.size(); ++i)
        out += QString(mask[i] ? "+" : ".") + (int(i % w) == w - 1 ? "\n" : "");
    return out;
}
} // namespace

// Qt Test runs a slot ending in _data first and then calls the slot of the same name once for each
// row it added.
class FloodFillTests : public QObject {
    Q_OBJECT
private slots:
    void fillsTheConnectedRegion_data();
    void fillsTheConnectedRegion();
    void crossHatchPaintsOnlyItsLines();
    void agreesWithAPixelSearch_data();
    void agreesWithAPixelSearch();
    void wholeBoardWithoutRecursion();
};

void FloodFillTests::fillsTheConnectedRegion_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QPoint>("seed");

    const QStringList closedSquare{
        "........", //
        ".#####..", //
        ".#+++#..", //
        ".#+++#..", //
        ".#####..", //
        "........",
    };
    QTest::newRow("closed square, seed inside") << closedSquare << QPoint(3, 3);
    QTest::newRow("closed square, seed outside, touches all four edges") << QStringList{
        "++++++++", //
        "+#####++", //
        "+#...#++", //
        "+#...#++", //
        "+#####++", //
        "++++++++",
    } << QPoint(7, 0);
    // The gap is at (4, 1). From there the fill runs down into the square, so inside and outside
    // become one region.
    QTest::newRow("square with a one-pixel gap") << QStringList{
        "++++++++", //
        "+###+#++", //
        "+#+++#++", //
        "+#+++#++", //
        "+#####++", //
        "++++++++",
    } << QPoint(0, 0);
    // Steps that touch only at corners still stop a 4-connected fill.
    QTest::newRow("diagonal one-pixel outline") << QStringList{
        "+++++++++++", //
        "+++++#+++++", //
        "++++#.#++++", //
        "+++#...#+++", //
        "++#.....#++", //
        "+++#...#+++", //
        "++++#.#++++", //
        "+++++#+++++", //
        "+++++++++++",
    } << QPoint(0, 0);
    // With the seed on the border colour there is nothing to fill: the mask stays zero and the
    // changed rectangle null.
    QTest::newRow("seed on the border colour") << QStringList{
        "........", //
        ".#####..", //
        ".#...#..", //
        ".#####..",
    } << QPoint(1, 1);
    const QStringList untouched{
        "........", //
        ".#####..", //
        ".#...#..", //
        ".#####..",
    };
    // The width is 8, so x = 8 is the first column past the right edge.
    QTest::newRow("seed right of the picture") << untouched << QPoint(8, 2);
    QTest::newRow("seed above the picture") << untouched << QPoint(2, -1);
    // Other colours are no border; pockets reached only around corners
    // need the spans that leak back towards the parent row.
    QTest::newRow("other colours and pockets") << QStringList{
        "+++#++++#+++", //
        "+#+#+##+#+#+", //
        "+#+++#G+++#+", //
        "+#####GG####", //
        "+++++#GG+++G", //
        "###+##+#+#+#", //
        "..#+++++++#.", //
        "..#########.",
    } << QPoint(6, 2);
    QTest::newRow("single pixel picture") << QStringList{"+"} << QPoint(0, 0);
}

void FloodFillTests::fillsTheConnectedRegion()
{
    QFETCH(QStringList, rows);
    QFETCH(QPoint, seed);
    const Picture p = picture(rows);
    const int w = p.image.width();

    // In the picture with pockets the seed's row is open from x = 6 to 9. The pocket at x = 2 to 4
    // of the same row is reached by going up at x = 7, along row 0 and down again at x = 4.
    QCOMPARE(render(FloodFill::region(p.image, seed, kBorder), w), render(p.expected, w));

    // A solid fill paints exactly the region and nothing else.
    QImage painted = p.image;
    const FloodFill::Brush solid{kBlue, FloodFill::Brush::Pattern::Solid};
    const QRect changed = FloodFill::fill(painted, seed, kBorder, solid);
    // Starts as a null rectangle, which the first union replaces. If no pixel is expected it stays
    // null, and fill() has to return the same.
    QRect expectedBox;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < w; ++x) {
            const bool in = p.expected[size_t(y * w + x)];
            QCOMPARE(painted.pixel(x, y), in ? kBlue : p.image.pixel(x, y));
            if (in)
                expectedBox |= QRect(x, y, 1, 1);
        }
    QCOMPARE(changed, expectedBox);
}

void FloodFillTests::agreesWithAPixelSearch_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("percentBorder");

    // Widths around the steps the rows are read in (16 pixels, 64 bits),
    // and walls dense enough to leave many small pockets.
    QTest::newRow("1 x 40, sparse") << 1 << 40 << 20;
    QTest::newRow("15 x 15, dense") << 15 << 15 << 45;
    QTest::newRow("17 x 9, sparse") << 17 << 9 << 25;
    QTest::newRow("63 x 20, dense") << 63 << 20 << 40;
    QTest::newRow("64 x 20, dense") << 64 << 20 << 40;
    QTest::newRow("65 x 20, near the threshold") << 65 << 20 << 35;
    QTest::newRow("130 x 50, sparse") << 130 << 50 << 15;
    QTest::newRow("601 x 61, dense") << 601 << 61 << 40;
}

void FloodFillTests::agreesWithAPixelSearch()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, percentBorder);
    // A seed made from the size, 17009 for 17 x 9, gives the same pictures on each run, so a
    // failing round can be repeated. The 20 rounds go on drawing from one generator and therefore
    // differ.
    QRandomGenerator random(quint32(width * 1000 + height));
    for (int round = 0; round < 20; ++round) {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Near misses of the border colour are no border.
                const int roll = random.bounded(100);
                // With percentBorder at 45, rolls 0 to 44 give a wall, 45 to 49 the near miss
                // (254, 0, 0) and the rest white.
                image.setPixel(x, y,
                               roll < percentBorder       ? kBorder
                               : roll < percentBorder + 5 ? qRgb(254, 0, 0)
                                                          : kWhite);
            }
        // The seed may fall on a wall; then both searches must return an empty mask.
        const QPoint seed(random.bounded(width), random.bounded(height));
        const auto expected = referenceRegion(image, seed, kBorder);
        const auto found = FloodFill::region(image, seed, kBorder);
        if (found != expected)
            QFAIL(qPrintable(QString("round %1, seed (%2, %3):\n%4\nexpected\n%5")
                                 .arg(round)
                                 .arg(seed.x())
                                 .arg(seed.y())
                                 .arg(render(found, width), render(expected, width))));
    }
}

void FloodFillTests::crossHatchPaintsOnlyItsLines()
{
    // A 24 x 20 picture with a closed square in the border colour; the hatch
    // is drawn in the border colour too, so the fill must not stop at the
    // hatch pixels it has painted itself.
    QImage image(24, 20, QImage::Format_RGB32);
    image.fill(kGreen);
    for (int i = 5; i <= 15; ++i) {
        image.setPixel(i, 5, kBorder);
        image.setPixel(i, 15, kBorder);
        image.setPixel(5, i, kBorder);
        image.setPixel(15, i, kBorder);
    }
    const QImage before = image;
    const FloodFill::Brush hatch{kBorder, FloodFill::Brush::Pattern::Cross};
    FloodFill::fill(image, QPoint(0, 0), kBorder, hatch);

    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool outside = x < 5 || x > 15 || y < 5 || y > 15;
            // In this picture the hatch falls on rows 3, 11 and 19 and on columns 4, 12 and 20. On
            // the square's outline and inside it the old pixel is expected even where a line would
            // pass.
            const bool line = y % 8 == 3 || x % 8 == 4;
            QCOMPARE(FloodFill::paints(hatch, x, y), line);
            const QRgb want = outside && line ? kBorder : before.pixel(x, y);
            if (image.pixel(x, y) != want)
                QFAIL(qPrintable(QString("pixel (%1, %2)").arg(x).arg(y)));
        }

    // Seeded inside, the hatch stays inside.
    QImage inside = before;
    // The seed lies between the lines (10 % 8 is 2), so it keeps its colour, yet the fill has to
    // spread from it.
    FloodFill::fill(inside, QPoint(10, 10), kBorder, {kBlue, FloodFill::Brush::Pattern::Cross});
    QCOMPARE(inside.pixel(12, 11), kBlue);  // hatch row
    QCOMPARE(inside.pixel(12, 9), kBlue);   // hatch column
    QCOMPARE(inside.pixel(11, 10), kGreen); // between the lines
    // A hatch row and a hatch column cross at (4, 3), so it would turn blue if the fill got out of
    // the square.
    QCOMPARE(inside.pixel(4, 3), kGreen);   // outside
}

void FloodFillTests::wholeBoardWithoutRecursion()
{
    // The board photograph, and a serpentine of one-pixel walls over a board
    // of the same size: the worst case for a span stack.
    QImage photo = Pictures::board().convertToFormat(QImage::Format_RGB32);
    QImage serpentine(601, 601, QImage::Format_RGB32);
    serpentine.fill(kWhite);
    qint64 walls = 0;
    // Walls stand at x = 1, 5 and so on up to 597: 150 walls of 600 pixels. Their open pixel is at
    // the top for x = 1, 9, 17 and at the bottom for x = 5, 13, 21, so the fill must run the full
    // height of a corridor to reach the next one. That leaves 361201 - 90000 = 271201 open pixels.
    for (int x = 1; x < 601; x += 4)
        for (int y = 0; y < 601; ++y)
            if (y != (x % 8 == 1 ? 0 : 600)) {
                serpentine.setPixel(x, y, kBorder);
                ++walls;
            }

    const struct {
        const char* name;
        QImage image;
        // The photograph is expected to fill completely, which requires that it has no pixel in
        // the pure red of kBorder.
        qint64 expected;
    } boards[] = {
        {"photograph", photo, qint64(photo.width()) * photo.height()},
        {"serpentine", serpentine, 601 * 601 - walls},
    };
    for (const auto& board : boards) {
        // On the serpentine x = 90 lies in the corridor between the walls at 89 and 93, so one
        // seed serves both boards.
        const auto mask = FloodFill::region(board.image, QPoint(90, 15), kBorder);
        QCOMPARE(std::count(mask.begin(), mask.end(), 1), board.expected);

        const FloodFill::Brush hatch{kBlue, FloodFill::Brush::Pattern::Cross};
        constexpr int kRuns = 50;
        // The 50 images share one pixel buffer at first; without the detaching below, the deep
        // copies would be made within the measured time.
        std::vector<QImage> copies(kRuns, board.image);
        for (QImage& copy : copies)
            copy.bits(); // detach before timing
        QElapsedTimer timer;
        timer.start();
        for (QImage& copy : copies)
            FloodFill::fill(copy, QPoint(90, 15), kBorder, hatch);
        // The time is printed and not checked, so a slow machine does not fail the test.
        qInfo("%s %dx%d: %.3f ms per hatched fill", board.name, board.image.width(),
              board.image.height(), timer.nsecsElapsed() / 1e6 / kRuns);
        // Row 11 is a hatch row (11 % 8 is 3) four pixels above the seed, which shows that a timed
        // fill did paint.
        QCOMPARE(copies.front().pixel(90, 11), kBlue);
    }
}

PINNWERK_TEST_MAIN(FloodFillTests)
#include "test_flood_fill.moc"
