// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of board without a window: their pins, how presses snap, the
// areas, fractions and perimeters of figures worked by hand, the guide
// lines as drawn, the board kept in an own-task file, and the pictures.
#include "model/board/board_kind.h"
#include "model/board/pictures.h"
#include "model/board/pin_grid.h"
#include "model/exact_numbers.h"
#include "model/image/bitmap_file.h"
#include "model/image/canvas.h"
#include "model/measure/band_geometry.h"

#include <QGuiApplication>
#include <QTest>

#include <cmath>

// QtTest stores table cells by meta-type, so a type used in addColumn and QFETCH must be declared
// first, at file scope and outside the unnamed namespace. The kinds travel through the tables as
// pointers, not as copies.
Q_DECLARE_METATYPE(const BoardKind*)
Q_DECLARE_METATYPE(std::optional<QPoint>)

namespace {
using Points = std::vector<QPoint>;
using Shape = BoardKind::Shape;

const BoardKind* iso()
{
    // The address identifies the kind: comparisons of kinds below are pointer comparisons, so they
    // rely on the accessor returning the same object at each call.
    return &BoardKind::isometric();
}
const BoardKind* circle()
{
    return &BoardKind::circle();
}
const BoardKind* square(int pins)
{
    // The argument is the number of pins along one side; 5 gives the very object that standard()
    // returns.
    return &BoardKind::square(pins);
}

// A pin of a square board by column and row.
QPoint at(const BoardKind* kind, int column, int row)
{
    // Finds the side from the pin count by counting up to the first square that is large enough:
    // 49 pins stop at 7. This holds for square boards only; the circle's 13 pins would give 4 and
    // a meaningless pin.
    int side = 0;
    while (side * side < int(kind->pins().size()))
        ++side;
    // Pins are stored row by row, so column 3, row 1 of the 4 x 4 board is index 1 · 4 + 3 = 7.
    // Nothing checks the range: a column equal to the side lands in the next row.
    return kind->pins()[size_t(row * side + column)];
}

// A pin of the isometric board by its axial coordinates: q along a row,
// r down to the right, (0, 0) in the middle.
QPoint hex(int q, int r)
{
    // Height of a triangle of side 66, about 57.16. It stays a fraction here, so that rounding
    // happens once per pin and does not add up from row to row.
    const double rowStep = 66 * std::sqrt(3.0) / 2;
    // One step of r also moves half a pin to the right. For r = -4 the offset is -228.6, rounded
    // to -229, so y is 71; four steps already rounded to 57 would have given 72.
    return QPoint(300 + 66 * q + 33 * r, 300 + int(std::lround(r * rowStep)));
}

// The circle's pin k (0 at the top, clockwise), or its centre for -1.
QPoint round(int k)
{
    // The centre is stored first, which shifts the pins on the rim by one. Valid k runs from -1 to
    // 11; there is no wrapping round, so 12 would read past the 13 pins.
    return BoardKind::circle().pins()[size_t(k + 1)];
}

// A closed snapped band around the corners.
BoardDocument::Band band(const Points& corners, bool closed = true)
{
    // The snapped flag keeps its default here; tests that need a freely drawn band set it to false
    // themselves.
    BoardDocument::Band b;
    b.vertices = corners;
    // A band counts as closed when its last vertex repeats the first. The corners must not be
    // empty, as front() is taken without a check.
    if (closed)
        b.vertices.push_back(corners.front());
    return b;
}

QImage drawn(const std::vector<BoardKind::Polyline>& lines)
{
    // Draws through the program's own Canvas instead of comparing coordinates, so the pixel tests
    // also cover how the lines are rasterised. At 601 pixels a side, 0 to 600 are valid
    // coordinates.
    Canvas canvas;
    QImage white(601, 601, Canvas::kFormat);
    white.fill(Qt::white);
    canvas.setBitmap(white);
    canvas.setPenColor(Qt::black);
    for (const auto& line : lines) {
        // The pen is set down afresh for each polyline, so separate lines are not joined to each
        // other. An empty polyline is not allowed, as front() would have nothing to return.
        canvas.moveTo(line.front());
        for (size_t i = 1; i < line.size(); ++i)
            canvas.lineTo(line[i]);
    }
    return canvas.bitmap();
}

bool black(const QImage& image, QPoint p)
{
    // The mask drops the top byte, the alpha, which would otherwise make opaque black differ from
    // 0.
    return (image.pixel(p) & 0xffffff) == 0;
}

// The colour's saturation: steel is grey, the wood is not.
double saturation(QRgb c)
{
    // Spread of the channels relative to the strongest one: (200, 150, 100) gives 100 / 200 = 0.5,
    // and an equal grey gives 0. Pure black is handled apart, because it would divide by zero.
    const int high = std::max({qRed(c), qGreen(c), qBlue(c)});
    const int low = std::min({qRed(c), qGreen(c), qBlue(c)});
    return high == 0 ? 0 : double(high - low) / high;
}
} // namespace

// QtTest runs the private slots in the order they are declared and calls a slot once for each row
// of the slot of the same name ending in _data. Most slots stand alone, but the two picture tests
// share the program-wide count of decoded boards.
class BoardKindTests : public QObject {
    Q_OBJECT

private slots:
    void kindsAreStoredUnderStableNumbersAndIds();
    void pins_data();
    void pins();
    void standardBoardSnapsByItsOwnBands();
    void snapping_data();
    void snapping();
    void areas_data();
    void areas();
    void reports_data();
    void reports();
    void squareReportsMatchTheStandardRules();
    void standardGuideLinesAreTheWindowsLines();
    void guideLinePixels_data();
    void guideLinePixels();
    void boardKeptInBitmapFileHeader();
    // Must stay ahead of picturesHaveNailsAtThePins: it expects a count of 0 at its start, and the
    // other test decodes the remaining boards.
    void picturesAreDecodedOnFirstUse();
    void picturesHaveNailsAtThePins();
    void exactNumbers_data();
    void exactNumbers();
};

void BoardKindTests::kindsAreStoredUnderStableNumbersAndIds()
{
    // A new kind changes this count and also the 10 at the end of the picture test, which is this
    // number less the standard board.
    QCOMPARE(int(BoardKind::all().size()), 11);
    QVERIFY(BoardKind::standard().isStandard());
    // Compares addresses: an equal copy of the 5 x 5 board would not do, since ofBitmapFile and
    // the pictures are checked by identity too.
    QCOMPARE(&BoardKind::standard(), square(5));
    QCOMPARE(BoardKind::standard().number(), 5);
    QCOMPARE(BoardKind::standard().id(), QStringLiteral("5x5"));
    // The numbers go into the header of saved bitmaps, so changing one would make existing files
    // open with another board or fall back to the standard one.
    QCOMPARE(iso()->number(), 20);
    QCOMPARE(circle()->number(), 30);
    QCOMPARE(square(11)->id(), QStringLiteral("11x11"));
    // Number and id must each lead back to the same object; two kinds sharing either would fail
    // here for at least one of them.
    for (const BoardKind* kind : BoardKind::all()) {
        QCOMPARE(BoardKind::fromNumber(kind->number()), kind);
        QCOMPARE(BoardKind::fromId(kind->id()), kind);
        QVERIFY(!kind->name(Language::German).isEmpty());
        // Square kinds are let off this comparison; the 7 × 7 pair below checks both of their
        // wordings.
        QVERIFY(kind->name(Language::German) != kind->name(Language::English) ||
                kind->shape() == Shape::Square);
    }
    QCOMPARE(square(7)->name(Language::German), QString::fromUtf8("7 × 7 Nägel"));
    QCOMPARE(square(7)->name(Language::English), QString::fromUtf8("7 × 7 pins"));
    // Unknown numbers and ids give an empty result, not a default. Falling back to the standard
    // board is left to ofBitmapFile.
    QVERIFY(!BoardKind::fromNumber(0));
    QVERIFY(!BoardKind::fromNumber(12));
    QVERIFY(!BoardKind::fromId(QStringLiteral("2x2")));
}

void BoardKindTests::pins_data()
{
    // Each row names the total, a few points that must be pins and a few that must not, mostly
    // near misses by a pixel or midpoints between pins.
    QTest::addColumn<const BoardKind*>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<Points>("some");
    QTest::addColumn<Points>("none");
    // The standard board is spaced 129 apart from (53, 43), so its middle pin is (53 + 258, 43 +
    // 258) = (311, 301) and the picture's middle (300, 300) is no pin.
    QTest::newRow("5x5") << square(5) << 25 << Points{{53, 43}, {569, 559}, {311, 301}}
                         << Points{{53, 53}, {300, 300}};
    QTest::newRow("3x3") << square(3) << 9 << Points{{40, 40}, {300, 300}, {560, 560}}
                         << Points{{41, 40}};
    // Three equal steps of 173 make 519, which puts the pins at 41, 214, 387 and 560. With an even
    // number of pins a side there is none in the middle.
    QTest::newRow("4x4") << square(4) << 16 << Points{{41, 41}, {214, 387}, {560, 560}}
                         << Points{{300, 300}};
    // Six steps of 86 lead from 42 to 558, with the fourth pin at 42 + 3 · 86 = 300.
    QTest::newRow("7x7") << square(7) << 49 << Points{{42, 42}, {300, 300}, {558, 42}}
                         << Points{{559, 42}};
    // Ten steps of 52 lead from 40 to 560; the second column is at 92, so x = 91 misses it by one
    // pixel.
    QTest::newRow("11x11") << square(11) << 121 << Points{{40, 40}, {92, 560}, {560, 560}}
                           << Points{{91, 560}};
    // A hexagon of four triangles a side: 1 + 6 + 12 + 18 + 24 pins.
    QTest::newRow("isometric") << iso() << 61 << Points{{300, 300}, {36, 300},  {564, 300},
                                                        {168, 71},  {432, 529}, {333, 357}}
                               << Points{{267, 71}, {36, 71}, {301, 300}};
    // The radius is 254. Pin 1 stands 30° from the top at (300 + 127, 300 - 220) = (427, 80), and
    // pin 2 at (520, 173).
    QTest::newRow("circle") << circle() << 13
                            << Points{{300, 300}, {300, 46}, {554, 300}, {300, 554},
                                      {46, 300},  {427, 80}, {520, 173}}
                            << Points{{300, 47}};
}

void BoardKindTests::pins()
{
    QFETCH(const BoardKind*, kind);
    QFETCH(int, count);
    QFETCH(Points, some);
    QFETCH(Points, none);
    QCOMPARE(int(kind->pins().size()), count);
    // The message carries the coordinates, because a failed check inside a loop would otherwise
    // not tell which point it was.
    for (const QPoint p : some)
        QVERIFY2(kind->isPin(p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint p : none)
        QVERIFY(!kind->isPin(p));
    // Every pin lies on the board, clear of its frame.
    for (const QPoint p : kind->pins())
        QVERIFY(QRect(30, 30, 541, 541).contains(p));
}

void BoardKindTests::standardBoardSnapsByItsOwnBands()
{
    const BoardKind& kind = BoardKind::standard();
    // Starts and ends outside the 601 pixels, so presses beyond the edge are compared as well.
    // Each x is tried but only each third y, about 132,000 points, and the message is built only
    // for a point that differs.
    for (int y = -5; y < 625; y += 3)
        for (int x = -5; x < 625; ++x)
            if (kind.snap({x, y}) != PinGrid::snap({x, y}))
                QFAIL(qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    // The shifted bands, not the halfway lines: nearer (53, 43) yet (182, 43).
    QCOMPARE(kind.snap({110, 110}), std::optional<QPoint>(QPoint(182, 43)));
}

void BoardKindTests::snapping_data()
{
    // The limits are tested in pairs, one pixel inside and one on or past them. On these boards a
    // press belongs to a pin only if it lies strictly closer than half the distance between
    // neighbours.
    QTest::addColumn<const BoardKind*>("kind");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<std::optional<QPoint>>("pin");
    // An empty optional stands for a press that no pin catches.
    const std::optional<QPoint> none;
    // 3 x 3: pins 260 apart, caught within 130 pixels.
    QTest::newRow("3x3 on the pin")
        << square(3) << QPoint(300, 300) << std::optional(QPoint(300, 300));
    QTest::newRow("3x3 inside right")
        << square(3) << QPoint(429, 300) << std::optional(QPoint(300, 300));
    // Exactly 130 from both 300 and 560: the limit itself is outside, so neither pin wins and no
    // tie has to be broken.
    QTest::newRow("3x3 halfway") << square(3) << QPoint(430, 300) << none;
    QTest::newRow("3x3 beyond halfway")
        << square(3) << QPoint(431, 300) << std::optional(QPoint(560, 300));
    // The catching area is a disc, not a square: 91 each way is 128.7 away and inside, while 92
    // each way in the next row is 130.1 and outside.
    QTest::newRow("3x3 diagonal inside")
        << square(3) << QPoint(391, 391) << std::optional(QPoint(300, 300));
    QTest::newRow("3x3 diagonal outside") << square(3) << QPoint(392, 392) << none;
    // There is no cut-off at the frame: a press at the picture's very edge is only 40 from the
    // corner pin and still counts.
    QTest::newRow("3x3 left of the board")
        << square(3) << QPoint(0, 40) << std::optional(QPoint(40, 40));
    QTest::newRow("3x3 corner of the board")
        << square(3) << QPoint(0, 0) << std::optional(QPoint(40, 40));
    // The middle of a cell is 130 · √2, about 184, from each of its four pins, well out of reach.
    QTest::newRow("3x3 between four") << square(3) << QPoint(170, 170) << none;
    // 7 x 7: 86 apart, caught within 43.
    QTest::newRow("7x7 inside up")
        << square(7) << QPoint(300, 258) << std::optional(QPoint(300, 300));
    QTest::newRow("7x7 halfway up") << square(7) << QPoint(300, 257) << none;
    // Distance 42, at the last pixel row of the picture. The next row tries 601, which is 43 away
    // and beyond the picture.
    QTest::newRow("7x7 below the last pin")
        << square(7) << QPoint(558, 600) << std::optional(QPoint(558, 558));
    QTest::newRow("7x7 halfway below") << square(7) << QPoint(558, 601) << none;
    // 11 x 11: 52 apart, caught within 26.
    QTest::newRow("11x11 inside") << square(11) << QPoint(40 + 25, 40)
                                  << std::optional(QPoint(40, 40));
    // 26 away from both 40 and 92, so it is caught by neither; one pixel further, at 67, the
    // second pin is 25 away.
    QTest::newRow("11x11 halfway") << square(11) << QPoint(40 + 26, 40) << none;
    QTest::newRow("11x11 beyond") << square(11) << QPoint(40 + 27, 40)
                                  << std::optional(QPoint(92, 40));
    // Isometric: triangles of 66, caught within 33.
    QTest::newRow("iso on the pin") << iso() << QPoint(300, 300) << std::optional(QPoint(300, 300));
    QTest::newRow("iso inside along the row")
        << iso() << QPoint(332, 300) << std::optional(QPoint(300, 300));
    // The midpoint between the pins at 300 and 366, 33 from each.
    QTest::newRow("iso halfway along the row") << iso() << QPoint(333, 300) << none;
    QTest::newRow("iso beyond along the row")
        << iso() << QPoint(334, 300) << std::optional(QPoint(366, 300));
    QTest::newRow("iso inside straight up")
        << iso() << QPoint(300, 268) << std::optional(QPoint(300, 300));
    // 33 above the pin is out of its reach, and the pins of the next row up, at (267, 243) and
    // (333, 243), are about 41 away.
    QTest::newRow("iso outside straight up") << iso() << QPoint(300, 267) << none;
    // The leftmost pin is at x = 36, so 4 is 32 away and still caught, while 3 in the next row is
    // 33 away and lost.
    QTest::newRow("iso corner pin") << iso() << QPoint(4, 300) << std::optional(QPoint(36, 300));
    QTest::newRow("iso beyond the corner pin") << iso() << QPoint(3, 300) << none;
    // Inside the picture but outside the figure: the nearest pin, (135, 129), is about 80 away.
    QTest::newRow("iso outside the hexagon") << iso() << QPoint(60, 100) << none;
    // Circle: neighbours on the circle 131.5 apart (254 · 2 · sin 15°),
    // caught within 65.7, also at the centre.
    QTest::newRow("circle centre inside")
        << circle() << QPoint(365, 300) << std::optional(QPoint(300, 300));
    // 66 is just over the limit of 65.7, while 65 in the row before is just under it.
    QTest::newRow("circle centre outside") << circle() << QPoint(366, 300) << none;
    QTest::newRow("circle top inside")
        << circle() << QPoint(300, 46 + 65) << std::optional(QPoint(300, 46));
    QTest::newRow("circle top outside") << circle() << QPoint(300, 46 + 66) << none;
    QTest::newRow("circle top above")
        << circle() << QPoint(300, 0) << std::optional(QPoint(300, 46));
    // Close to the middle between pins 0 and 1: about 66.4 from (300, 46) and 66.7 from (427, 80),
    // so both miss narrowly.
    QTest::newRow("circle between two") << circle() << QPoint(366, 53) << none;
    // About 64.4 from pin 1 but 70.1 from pin 0, so only the second catches it.
    QTest::newRow("circle nearer the second")
        << circle() << QPoint(370, 50) << std::optional(QPoint(427, 80));
    QTest::newRow("circle corner") << circle() << QPoint(20, 20) << none;
}

void BoardKindTests::snapping()
{
    QFETCH(const BoardKind*, kind);
    QFETCH(QPoint, press);
    QFETCH(std::optional<QPoint>, pin);
    // Comparing the optionals covers hits and misses in one step: two empty ones are equal, and an
    // empty one never equals a pin.
    QCOMPARE(kind->snap(press), pin);
}

void BoardKindTests::areas_data()
{
    // Areas are in the board's own unit: one cell on square boards, one smallest triangle on the
    // isometric board, one twelfth of the figure on the circle. Numerator and denominator give the
    // share of the whole board in lowest terms.
    QTest::addColumn<const BoardKind*>("kind");
    QTest::addColumn<Points>("corners");
    QTest::addColumn<double>("area");
    QTest::addColumn<bool>("rational");
    QTest::addColumn<long long>("numerator");
    QTest::addColumn<long long>("denominator");
    const auto s5 = square(5);
    const auto s3 = square(3);
    const auto s4 = square(4);
    const auto s7 = square(7);
    const auto s11 = square(11);
    // 516 · 516 pixels over a cell of 129 · 129 make 16 units. Corners are listed once round,
    // without repeating the first.
    QTest::newRow("5x5 whole") << s5 << Points{{53, 43}, {569, 43}, {569, 559}, {53, 559}} << 16.0
                               << true << 1LL << 1LL;
    QTest::newRow("5x5 half") << s5 << Points{{53, 43}, {569, 43}, {569, 559}} << 8.0 << true << 1LL
                              << 2LL;
    // Half a cell out of 16 is 1/32: the fraction has to stay exact although the area itself is no
    // whole number.
    QTest::newRow("5x5 half square")
        << s5 << Points{{53, 43}, {182, 43}, {182, 172}} << 0.5 << true << 1LL << 32LL;
    QTest::newRow("3x3 whole") << s3
                               << Points{at(s3, 0, 0), at(s3, 2, 0), at(s3, 2, 2), at(s3, 0, 2)}
                               << 4.0 << true << 1LL << 1LL;
    QTest::newRow("3x3 half") << s3 << Points{at(s3, 0, 0), at(s3, 2, 0), at(s3, 0, 2)} << 2.0
                              << true << 1LL << 2LL;
    QTest::newRow("4x4 whole") << s4
                               << Points{at(s4, 0, 0), at(s4, 3, 0), at(s4, 3, 3), at(s4, 0, 3)}
                               << 9.0 << true << 1LL << 1LL;
    QTest::newRow("4x4 third strip")
        << s4 << Points{at(s4, 0, 0), at(s4, 3, 0), at(s4, 3, 1), at(s4, 0, 1)} << 3.0 << true
        << 1LL << 3LL;
    // Base 3 and height 2 give 3 units, the same third as the strip above in another shape.
    QTest::newRow("4x4 third triangle")
        << s4 << Points{at(s4, 0, 0), at(s4, 3, 0), at(s4, 0, 2)} << 3.0 << true << 1LL << 3LL;
    // Touches no edge of the board, so an area that depended on the origin would show up here.
    QTest::newRow("4x4 half square")
        << s4 << Points{at(s4, 1, 1), at(s4, 2, 1), at(s4, 2, 2)} << 0.5 << true << 1LL << 18LL;
    QTest::newRow("7x7 whole") << s7
                               << Points{at(s7, 0, 0), at(s7, 6, 0), at(s7, 6, 6), at(s7, 0, 6)}
                               << 36.0 << true << 1LL << 1LL;
    QTest::newRow("7x7 third") << s7
                               << Points{at(s7, 0, 0), at(s7, 6, 0), at(s7, 6, 2), at(s7, 0, 2)}
                               << 12.0 << true << 1LL << 3LL;
    QTest::newRow("7x7 half") << s7 << Points{at(s7, 0, 0), at(s7, 6, 6), at(s7, 0, 6)} << 18.0
                              << true << 1LL << 2LL;
    // The whole is 10 · 10 = 100 cells, and 25 of them reduce to 1/4.
    QTest::newRow("11x11 quarter")
        << s11 << Points{at(s11, 0, 0), at(s11, 5, 0), at(s11, 5, 5), at(s11, 0, 5)} << 25.0 << true
        << 1LL << 4LL;
    // The hexagon: six big triangles of 16 small ones.
    QTest::newRow("iso whole") << iso() << Points{hex(-4, 0), hex(0, -4), hex(4, -4),
                                                  hex(4, 0),  hex(0, 4),  hex(-4, 4)}
                               << 96.0 << true << 1LL << 1LL;
    // A trapezium with parallel sides 8 and 4 and four rows high: (8 + 4) · 4 = 48 small
    // triangles.
    QTest::newRow("iso half") << iso() << Points{hex(-4, 0), hex(0, -4), hex(4, -4), hex(4, 0)}
                              << 48.0 << true << 1LL << 2LL;
    QTest::newRow("iso third") << iso() << Points{hex(0, 0), hex(4, 0), hex(4, -4), hex(0, -4)}
                               << 32.0 << true << 1LL << 3LL;
    QTest::newRow("iso sixth") << iso() << Points{hex(0, 0), hex(0, -4), hex(4, -4)} << 16.0 << true
                               << 1LL << 6LL;
    // This row and the next cover the two ways a smallest triangle can lie, with its level side
    // above or below the third corner.
    QTest::newRow("iso small triangle up")
        << iso() << Points{hex(0, 0), hex(1, -1), hex(0, -1)} << 1.0 << true << 1LL << 96LL;
    QTest::newRow("iso small triangle down")
        << iso() << Points{hex(0, 0), hex(1, 0), hex(0, 1)} << 1.0 << true << 1LL << 96LL;
    // Area grows with the square of the side: 2² = 4 triangles, and 4 of 96 is 1/24.
    QTest::newRow("iso triangle of side 2")
        << iso() << Points{hex(0, 0), hex(2, 0), hex(0, 2)} << 4.0 << true << 1LL << 24LL;
    // Its sides are √3 long: three small triangles.
    QTest::newRow("iso tilted triangle")
        << iso() << Points{hex(0, 0), hex(2, -1), hex(1, 1)} << 3.0 << true << 1LL << 32LL;
    QTest::newRow("iso rhomb") << iso() << Points{hex(0, 0), hex(1, 0), hex(0, 1), hex(-1, 1)}
                               << 2.0 << true << 1LL << 48LL;
    // The circle: twelfths of the twelve-sided figure.
    Points dodecagon;
    // The rim pins alone, in clockwise order; the centre must stay out, or the figure would have a
    // notch.
    for (int k = 0; k < 12; ++k)
        dodecagon.push_back(round(k));
    QTest::newRow("circle whole") << circle() << dodecagon << 12.0 << true << 1LL << 1LL;
    // The closing side from pin 6 back to pin 0 is a diameter, so it passes through the centre
    // without naming it as a corner.
    QTest::newRow("circle half") << circle() << Points{round(0), round(1), round(2), round(3),
                                                       round(4), round(5), round(6)}
                                 << 6.0 << true << 1LL << 2LL;
    QTest::newRow("circle sixth") << circle() << Points{round(-1), round(0), round(1), round(2)}
                                  << 2.0 << true << 1LL << 6LL;
    // The unit itself: two spokes 30° apart enclose r² · sin 30° / 2 = r² / 4.
    QTest::newRow("circle twelfth")
        << circle() << Points{round(-1), round(3), round(4)} << 1.0 << true << 1LL << 12LL;
    // Runs over the top of the circle, from pin 11 to pin 0, where the pin numbers start again.
    QTest::newRow("circle quarter")
        << circle() << Points{round(-1), round(9), round(10), round(11), round(0)} << 3.0 << true
        << 1LL << 4LL;
    // The square through every third pin is 2 r², eight twelfths.
    QTest::newRow("circle square")
        << circle() << Points{round(0), round(3), round(6), round(9)} << 8.0 << true << 2LL << 3LL;
    // Centre, pin 0 and pin 2: r² · sin 60° / 2 = √3 twelfths.
    QTest::newRow("circle triangle") << circle() << Points{round(-1), round(0), round(2)}
                                     << std::sqrt(3.0) << false << 0LL << 0LL;
    // The hexagon through every second pin: 6·√3 twelfths.
    QTest::newRow("circle hexagon")
        << circle() << Points{round(0), round(2), round(4), round(6), round(8), round(10)}
        << 6 * std::sqrt(3.0) << false << 0LL << 0LL;
}

void BoardKindTests::areas()
{
    QFETCH(const BoardKind*, kind);
    QFETCH(Points, corners);
    QFETCH(double, area);
    QFETCH(bool, rational);
    QFETCH(long long, numerator);
    QFETCH(long long, denominator);
    const auto exact = kind->area(corners);
    // Must come before the first use of the value, which is read through the optional without a
    // further check.
    QVERIFY(exact);
    // The tolerance is too narrow for areas taken from pixel positions. Centre, pin 0 and pin 2
    // measured in pixels give 254 · 220 / 2 over 254² / 4, about 1.7323, against √3 = 1.7321, so
    // rounded pins would fail.
    QVERIFY(std::fabs(exact->value() - area) < 1e-9);
    QCOMPARE(exact->isRational(), rational);
    const auto share = kind->fraction(*exact);
    // A share exists exactly when the area is rational; an area with √3 in it must not be passed
    // off as a nearby fraction.
    QCOMPARE(bool(share), rational);
    // The two irrational rows carry 0 and 0 as numerator and denominator, and those are not
    // compared.
    if (share) {
        QCOMPARE(share->numerator, numerator);
        QCOMPARE(share->denominator, denominator);
    }
    // Either way round, and as a band.
    const Points reversed(corners.rbegin(), corners.rend());
    // Going round the other way turns the sign of a signed area, so this fails if the sign is let
    // through.
    QVERIFY(std::fabs(kind->area(reversed)->value() - area) < 1e-9);
    // The band repeats its first corner at the end, which must add nothing to the area.
    QVERIFY(std::fabs(BandGeometry::area(band(corners), *kind) - area) < 1e-9);
}

void BoardKindTests::reports_data()
{
    // The texts are compared in full, line break, decimal comma or point and signs included, so
    // any change of wording has to be made here as well.
    QTest::addColumn<const BoardKind*>("kind");
    QTest::addColumn<Points>("corners");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    const auto s4 = square(4);
    const auto s7 = square(7);
    QTest::newRow("4x4 third") << s4
                               << Points{at(s4, 0, 0), at(s4, 3, 0), at(s4, 3, 1), at(s4, 0, 1)}
                               << true
                               << QString::fromUtf8("Fläche: 3 von 9 = 1/3\nUmfang: 8 Einheiten")
                               << QString::fromUtf8("Area: 3 of 9 = 1/3\nPerimeter: 8 units");
    // Two sides of 1 and a diagonal of √2 make 3.414. The exact form comes first and the rounded
    // one after it, with a comma in German.
    QTest::newRow("7x7 half square")
        << s7 << Points{at(s7, 0, 0), at(s7, 1, 0), at(s7, 0, 1)} << true
        << QString::fromUtf8("Fläche: 0,5 von 36 = 1/72\nUmfang: 2 + √2 ≈ 3,4 Einheiten")
        << QString::fromUtf8("Area: 0.5 of 36 = 1/72\nPerimeter: 2 + √2 ≈ 3.4 units");
    QTest::newRow("iso small triangle")
        << iso() << Points{hex(0, 0), hex(1, 0), hex(0, 1)} << true
        << QString::fromUtf8("Fläche: 1 von 96 = 1/96\nUmfang: 3 Einheiten")
        << QString::fromUtf8("Area: 1 of 96 = 1/96\nPerimeter: 3 units");
    // A step (2, -1) is √(4 - 2 + 1) = √3 long, and the three equal roots are gathered into 3·√3.
    QTest::newRow("iso tilted triangle")
        << iso() << Points{hex(0, 0), hex(2, -1), hex(1, 1)} << true
        << QString::fromUtf8("Fläche: 3 von 96 = 1/32\nUmfang: 3·√3 ≈ 5,2 Einheiten")
        << QString::fromUtf8("Area: 3 of 96 = 1/32\nPerimeter: 3·√3 ≈ 5.2 units");
    // Steps (3, 1): √(9 + 3 + 1) = √13.
    QTest::newRow("iso open line")
        << iso() << Points{hex(-2, -1), hex(1, 0)} << false
        << QString::fromUtf8("Länge: √13 ≈ 3,6 Einheiten – das Band ist nicht geschlossen.")
        << QString::fromUtf8("Length: √13 ≈ 3.6 units – the band is not closed.");
    // Steps (4, -4) give √(16 - 16 + 16) = 4: a root that comes out whole is written as a plain
    // number, without a rounded value after it.
    QTest::newRow("iso open side")
        << iso() << Points{hex(-4, 0), hex(0, -4)} << false
        << QString::fromUtf8("Länge: 4 Einheiten – das Band ist nicht geschlossen.")
        << QString::fromUtf8("Length: 4 units – the band is not closed.");
    // Two spokes and two chords of 30°, each half of √6 − √2.
    QTest::newRow("circle sixth")
        << circle() << Points{round(-1), round(0), round(1), round(2)} << true
        << QString::fromUtf8("Fläche: 2 von 12 = 1/6\nUmfang: 2 + √6 − √2 ≈ 3,0 Einheiten")
        << QString::fromUtf8("Area: 2 of 12 = 1/6\nPerimeter: 2 + √6 − √2 ≈ 3.0 units");
    // One chord of 30° alone is no whole multiple: rounded only.
    QTest::newRow("circle twelfth")
        << circle() << Points{round(-1), round(0), round(1)} << true
        << QString::fromUtf8("Fläche: 1 von 12 = 1/12\nUmfang: ≈ 2,5 Einheiten")
        << QString::fromUtf8("Area: 1 of 12 = 1/12\nPerimeter: ≈ 2.5 units");
    Points dodecagon;
    for (int k = 0; k < 12; ++k)
        dodecagon.push_back(round(k));
    // Twelve chords of (√6 − √2) / 2 make 6·√6 − 6·√2, about 6.21. A share of the whole board is
    // written as 1, not as 1/1.
    QTest::newRow("circle whole")
        << circle() << dodecagon << true
        << QString::fromUtf8("Fläche: 12 von 12 = 1\nUmfang: 6·√6 − 6·√2 ≈ 6,2 Einheiten")
        << QString::fromUtf8("Area: 12 of 12 = 1\nPerimeter: 6·√6 − 6·√2 ≈ 6.2 units");
    // On the circle the unit of length is the radius, so each side between pins a quarter turn
    // apart is √2.
    QTest::newRow("circle square")
        << circle() << Points{round(0), round(3), round(6), round(9)} << true
        << QString::fromUtf8("Fläche: 8 von 12 = 2/3\nUmfang: 4·√2 ≈ 5,7 Einheiten")
        << QString::fromUtf8("Area: 8 of 12 = 2/3\nPerimeter: 4·√2 ≈ 5.7 units");
    // 6·√3 twelfths is no fraction of the whole: rounded.
    QTest::newRow("circle hexagon")
        << circle() << Points{round(0), round(2), round(4), round(6), round(8), round(10)} << true
        << QString::fromUtf8("Fläche: ≈ 10,4 Einheiten\nUmfang: 6 Einheiten")
        << QString::fromUtf8("Area: ≈ 10.4 units\nPerimeter: 6 units");
    // The open line skips the centre pin, yet measures two radii exactly.
    QTest::newRow("circle diameter")
        << circle() << Points{round(3), round(9)} << false
        << QString::fromUtf8("Länge: 2 Einheiten – das Band ist nicht geschlossen.")
        << QString::fromUtf8("Length: 2 units – the band is not closed.");
}

void BoardKindTests::reports()
{
    QFETCH(const BoardKind*, kind);
    QFETCH(Points, corners);
    QFETCH(bool, closed);
    QFETCH(QString, german);
    QFETCH(QString, english);
    // Both languages report on the same band, so a difference between them can only come from the
    // text.
    const auto b = band(corners, closed);
    QCOMPARE(BandGeometry::report(b, *kind, Language::German), german);
    QCOMPARE(BandGeometry::report(b, *kind, Language::English), english);
}

void BoardKindTests::squareReportsMatchTheStandardRules()
{
    // On the standard board the board-aware report is the report as it was,
    // also for open bands and for bands drawn freely off the pins.
    const std::vector<BoardDocument::Band> bands = {
        band({{53, 43}, {569, 43}, {569, 559}, {53, 559}}),
        band({{53, 43}, {182, 43}, {182, 172}}),
        band({{53, 43}, {569, 559}}, false),
        band({{50, 40}, {185, 43}, {182, 170}}),
    };
    // Each band is taken as a copy, because the flag is changed below; bands[1] is used again
    // after the loop as it was built.
    for (BoardDocument::Band b : bands) {
        // The fourth band lies a few pixels off the pins, so marking it as snapped tries points
        // that no pin matches; the two reports must agree even then.
        for (const bool snapped : {true, false}) {
            b.snapped = snapped;
            for (const Language language : {Language::German, Language::English})
                QCOMPARE(BandGeometry::report(b, BoardKind::standard(), language),
                         BandGeometry::report(b, language, PinGrid::kStep, 16));
        }
    }
    // The loop only shows that two reports agree; this fixed text shows what they say.
    QCOMPARE(BandGeometry::report(bands[1], BoardKind::standard(), Language::German),
             QString::fromUtf8("Fläche: 0,5 von 16 = 1/32\nUmfang: 2 + √2 ≈ 3,4 Einheiten"));
    // A band drawn freely across the isometric board is measured in pixels.
    BoardDocument::Band free = band({{300, 300}, {400, 300}, {400, 400}});
    // Legs of 100 pixels enclose 5000 square pixels. A triangle of side 66 has about 1886, which
    // gives 2.65, and the perimeter is 341.4 / 66 = 5.17. Both are marked as rounded.
    free.snapped = false;
    QCOMPARE(BandGeometry::report(free, BoardKind::isometric(), Language::German),
             QString::fromUtf8("Fläche: ≈ 2,7 Einheiten\nUmfang: ≈ 5,2 Einheiten"));
}

void BoardKindTests::standardGuideLinesAreTheWindowsLines()
{
    // The comparison takes in the order of the lines and the direction of each, not just which
    // lines exist. The frame comes first, then columns, then rows; the right edge appears twice,
    // in the frame and as a column.
    const std::vector<BoardKind::Polyline> grid = {
        {{53, 43}, {53, 559}, {569, 559}, {569, 43}, {53, 43}},
        {{182, 43}, {182, 559}},
        {{311, 43}, {311, 559}},
        {{440, 43}, {440, 559}},
        {{569, 43}, {569, 559}},
        {{53, 172}, {569, 172}},
        {{53, 301}, {569, 301}},
        {{53, 430}, {569, 430}},
    };
    // All run down to the right: the long one first, then those starting on the top edge, then
    // those starting on the left edge.
    const std::vector<BoardKind::Polyline> diagonals = {
        {{53, 43}, {569, 559}},  {{182, 43}, {569, 430}}, {{311, 43}, {569, 301}},
        {{440, 43}, {569, 172}}, {{53, 172}, {440, 559}}, {{53, 301}, {311, 559}},
        {{53, 430}, {182, 559}},
    };
    QCOMPARE(BoardKind::standard().guideLines(), grid);
    QCOMPARE(BoardKind::standard().halfLines(), diagonals);
}

void BoardKindTests::guideLinePixels_data()
{
    // The points in "off" sit mostly one pixel beside a line, which fails if the pen gets thicker
    // or a line shifts.
    QTest::addColumn<const BoardKind*>("kind");
    QTest::addColumn<bool>("half");
    QTest::addColumn<Points>("on");
    QTest::addColumn<Points>("off");
    // 4 x 4: columns and rows at 41, 214, 387, 560.
    QTest::newRow("4x4 grid") << square(4) << false << Points{{41, 41},   {41, 300},  {214, 100},
                                                              {387, 559}, {300, 214}, {560, 300}}
                              << Points{{215, 100}, {300, 300}, {100, 100}, {40, 300}, {561, 300}};
    // Only one direction of diagonal is drawn, so the upper right corner near (559, 41) stays
    // white, as do the edges between pins.
    QTest::newRow("4x4 halves") << square(4) << true << Points{{41, 41},  {300, 300}, {559, 559},
                                                               {214, 41}, {559, 386}, {41, 214}}
                                << Points{{301, 300}, {100, 41}, {41, 100}, {559, 41}};
    // (66, 66) is the middle of the first cell, between the lines at 40 and 92.
    QTest::newRow("11x11 grid") << square(11) << false << Points{{92, 300}, {300, 92}, {560, 560}}
                                << Points{{93, 301}, {66, 66}};
    // Isometric: the rows, the two slants, and in half the upright lines.
    QTest::newRow("iso triangle lines")
        << iso() << false << Points{{36, 300}, {100, 300}, {564, 300}, {200, 71}, {316, 328}}
        << Points{{100, 299}, {300, 280}, {30, 300}, {250, 80}};
    // Upright lines run through columns of pins 33 apart: 69 is 300 - 7 · 33 and 531 is 300 + 7 ·
    // 33, while 316 falls between two of them.
    QTest::newRow("iso upright halves")
        << iso() << true << Points{{300, 71}, {300, 529}, {333, 320}, {69, 300}, {531, 250}}
        << Points{{334, 320}, {316, 300}, {185, 200}, {20, 300}};
    // Circle: spokes and the twelve-sided figure; in half the hexagon and
    // the two triangles.
    QTest::newRow("circle spokes")
        << circle() << false << Points{{300, 200}, {400, 300}, {300, 46}, {46, 300}, {300, 554}}
        << Points{{301, 200}, {400, 301}, {173, 200}, {300, 40}};
    // y = 173 is the triangle side from pin 10 to pin 2, and x = 80 the hexagon side from pin 8 to
    // pin 10. Both figures use the even pins only, so pin 3 at (554, 300) stays white.
    QTest::newRow("circle hexagon and triangles")
        << circle() << true << Points{{300, 173}, {80, 300}, {300, 427}, {300, 46}, {520, 173}}
        << Points{{300, 174}, {81, 300}, {300, 428}, {300, 300}, {554, 300}};
}

void BoardKindTests::guideLinePixels()
{
    QFETCH(const BoardKind*, kind);
    QFETCH(bool, half);
    QFETCH(Points, on);
    QFETCH(Points, off);
    // A fresh white picture with one set of lines only, so the two sets cannot hide each other's
    // gaps.
    const QImage image = drawn(half ? kind->halfLines() : kind->guideLines());
    for (const QPoint p : on)
        QVERIFY2(black(image, p), qPrintable(QStringLiteral("%1,%2 on").arg(p.x()).arg(p.y())));
    for (const QPoint p : off)
        QVERIFY2(!black(image, p), qPrintable(QStringLiteral("%1,%2 off").arg(p.x()).arg(p.y())));
    // Every line joins two pins of the board.
    for (const auto& line : half ? kind->halfLines() : kind->guideLines())
        for (const QPoint p : line)
            QVERIFY(kind->isPin(p));
}

void BoardKindTests::boardKeptInBitmapFileHeader()
{
    QImage picture(601, 601, Canvas::kFormat);
    // An uneven colour, plus one odd pixel away from any axis of symmetry, makes swapped channels
    // or a flipped picture show up after reading back.
    picture.fill(QColor(200, 150, 100));
    picture.setPixel(10, 20, qRgb(1, 2, 3));
    const QByteArray plain = BitmapFile::encodeBmp24(picture);
    // A file without the mark, as every file saved before: the 5 x 5 board.
    QCOMPARE(&BoardKind::ofBitmapFile(plain), &BoardKind::standard());
    // A BMP file header is 14 bytes long, so the board can be told from the header alone, without
    // the picture data.
    QCOMPARE(&BoardKind::ofBitmapFile(plain.left(14)), &BoardKind::standard());

    for (const BoardKind* kind : BoardKind::all()) {
        // Marking works in place, so each kind starts from an unmarked copy.
        QByteArray file = plain;
        BoardKind::markBitmapFile(file, *kind);
        QCOMPARE(&BoardKind::ofBitmapFile(file), kind);
        QCOMPARE(&BoardKind::ofBitmapFile(file.left(14)), kind);
        // Only the reserved fields change, and readers still take the file.
        QCOMPARE(file.size(), plain.size());
        // Bytes 0 to 5 hold the signature and the file size, and the two reserved fields take
        // bytes 6 to 9. From byte 10 on, the offset of the pixels and everything after it must be
        // untouched.
        QCOMPARE(file.left(6), plain.left(6));
        QCOMPARE(file.mid(10), plain.mid(10));
        QImage read;
        QVERIFY(read.loadFromData(file, "BMP"));
        // The reader chooses its own pixel format, so the picture is converted before it is
        // compared.
        QCOMPARE(read.convertToFormat(Canvas::kFormat), picture);
        const auto decoded = BitmapFile::decodePlainBmp(file, 601);
        QVERIFY(decoded);
        QCOMPARE(*decoded, picture);
        // Marking with the standard board writes nothing at all: its files stay the same byte for
        // byte as unmarked ones.
        if (kind->isStandard())
            QCOMPARE(file, plain);
    }
    QByteArray isometric = plain;
    BoardKind::markBitmapFile(isometric, BoardKind::isometric());
    // Two bytes of mark, then the kind's number with the low byte first: 14 00 in hexadecimal is
    // 20, the isometric board. Files already saved depend on this layout.
    QCOMPARE(isometric.mid(6, 4), QByteArray::fromHex("50571400"));

    // An unknown number under the mark, the number without the mark, and
    // data that is no bitmap all fall back to the standard board.
    QByteArray unknown = isometric;
    // Byte 8 is the low byte of the number, directly after the two bytes of the mark.
    unknown[8] = char(99);
    QCOMPARE(&BoardKind::ofBitmapFile(unknown), &BoardKind::standard());
    QByteArray unmarked = isometric;
    // Byte 6 is the first byte of the mark; spoiling it alone is enough to make the number be
    // ignored.
    unmarked[6] = 0;
    QCOMPARE(&BoardKind::ofBitmapFile(unmarked), &BoardKind::standard());
    // One byte short of a full file header, though the mark and number are all there.
    QCOMPARE(&BoardKind::ofBitmapFile(isometric.left(13)), &BoardKind::standard());
    // The length is given because the data contains zero bytes, at which a plain string would end.
    // With 16 bytes it is longer than a BMP header, so it has to be turned down for its signature,
    // not its size.
    QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\0\0\0\0\0", 16);
    const QByteArray before = png;
    BoardKind::markBitmapFile(png, BoardKind::circle());
    QCOMPARE(png, before);
    QCOMPARE(&BoardKind::ofBitmapFile(png), &BoardKind::standard());
}

void BoardKindTests::picturesAreDecodedOnFirstUse()
{
    // Nothing of the other boards is decoded before one is asked for.
    QCOMPARE(Pictures::decodedBoardCount(), 0);
    // Equal constBits() mean one shared pixel buffer, not merely equal pictures. constBits() is
    // used because bits() could detach a copy and change the address.
    QCOMPARE(Pictures::boardFor(BoardKind::standard()).constBits(), Pictures::board().constBits());
    QCOMPARE(Pictures::decodedBoardCount(), 0);
    const QImage& first = Pictures::boardFor(BoardKind::circle());
    QCOMPARE(Pictures::decodedBoardCount(), 1);
    // The second request must return the buffer that was decoded the first time, and the count
    // stays at 1.
    QCOMPARE(Pictures::boardFor(BoardKind::circle()).constBits(), first.constBits());
    QCOMPARE(Pictures::decodedBoardCount(), 1);
}

void BoardKindTests::picturesHaveNailsAtThePins()
{
    for (const BoardKind* kind : BoardKind::all()) {
        if (kind->isStandard())
            continue; // the photograph's nails were hammered in off the marks
        const QImage& picture = Pictures::boardFor(*kind);
        // Size and format must match the drawing canvas, since pin coordinates are used directly
        // as pixel positions below.
        QCOMPARE(picture.size(), QSize(601, 601));
        QCOMPARE(picture.format(), Canvas::kFormat);
        for (const QPoint pin : kind->pins()) {
            const QString where =
                QStringLiteral("%1 at %2,%3").arg(kind->id()).arg(pin.x()).arg(pin.y());
            // The grey steel head at the pin, the wood around it.
            QVERIFY2(saturation(picture.pixel(pin)) < 0.2, qPrintable(where));
            // Four samples 14 to 16 pixels from the pin: above, left, upper right and lower left.
            // One of them may miss the threshold; two may not.
            int wood = 0;
            for (const QPoint d :
                 {QPoint(0, -14), QPoint(-14, 0), QPoint(10, -12), QPoint(-12, 10)})
                wood += saturation(picture.pixel(pin + d)) > 0.3;
            QVERIFY2(wood >= 3, qPrintable(where));
        }
        // Halfway between the first two pins there is wood, no nail.
        const QPoint between = (kind->pins()[0] + kind->pins()[1]) / 2 + QPoint(0, -3);
        // On the circle the first two pins are the centre and the top one, so the sample is at
        // (300, 170). Without this check a picture grey between its nails could pass.
        QVERIFY(saturation(picture.pixel(between)) > 0.3);
    }
    // Eleven kinds less the standard one. The circle was already decoded by the test before and
    // counts once, so the total is the same whether or not that test ran.
    QCOMPARE(Pictures::decodedBoardCount(), 10);
}

// The whole-number helpers both the kinds and the band reports stand on:
// signs, zeros and repeated square factors.
void BoardKindTests::exactNumbers_data()
{
    QTest::addColumn<long long>("a");
    QTest::addColumn<long long>("b");
    QTest::addColumn<long long>("gcd");
    QTest::addColumn<long long>("numerator");
    QTest::addColumn<long long>("denominator");
    QTest::newRow("both positive") << 12LL << 18LL << 6LL << 2LL << 3LL;
    QTest::newRow("negative numerator") << -6LL << 4LL << 2LL << -3LL << 2LL;
    // The divisor is positive even for two negative numbers, and the signs are left where they
    // are: -9/-6 becomes -3/-2, not 3/2.
    QTest::newRow("both negative") << -9LL << -6LL << 3LL << -3LL << -2LL;
    // gcd(0, 12) is 12, which brings zero to the single form 0/1.
    QTest::newRow("zero numerator") << 0LL << 12LL << 12LL << 0LL << 1LL;
    // The divisor is 0 here, so the reduction must not divide by it; the pair comes back
    // unchanged.
    QTest::newRow("both zero") << 0LL << 0LL << 0LL << 0LL << 0LL;
    QTest::newRow("coprime") << 7LL << 16LL << 1LL << 7LL << 16LL;
}

void BoardKindTests::exactNumbers()
{
    QFETCH(long long, a);
    QFETCH(long long, b);
    QFETCH(long long, gcd);
    QFETCH(long long, numerator);
    QFETCH(long long, denominator);
    QCOMPARE(ExactNumbers::gcd(a, b), gcd);
    const ExactNumbers::Fraction f = ExactNumbers::reduced(a, b);
    QCOMPARE(f.numerator, numerator);
    QCOMPARE(f.denominator, denominator);

    // 72 = 6² · 2, 1 and a square-free number split into themselves, and a
    // factor squared twice over (2⁴ · 3 = 48) comes out whole.
    const struct {
        // The rule for each entry is n = coefficient² · radicand, with no square factor left in
        // the radicand: 48 = 4² · 3.
        long long n, coefficient, radicand;
    } splits[] = {{72, 6, 2}, {1, 1, 1}, {30, 1, 30}, {48, 4, 3}, {49, 7, 1}};
    // Does not depend on the table row, so it simply runs again with each one.
    for (const auto& split : splits) {
        const ExactNumbers::SquareFree got = ExactNumbers::squareFree(split.n);
        QCOMPARE(got.coefficient, split.coefficient);
        QCOMPARE(got.radicand, split.radicand);
    }
}

int main(int argc, char** argv)
{
    // Must be set before the application object is created, as Qt picks its platform plugin then.
    // With "offscreen" the tests run on machines without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    BoardKindTests tests;
    // The result is the number of failed tests, so the process ends with 0 only if none failed.
    return QTest::qExec(&tests, argc, argv);
}
#include "test_board_kinds.moc"
