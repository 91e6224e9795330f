// SPDX-License-Identifier: GPL-3.0-or-later
// What is said of a band's shape, worked out by hand on a table of figures:
// its sides, angles and name, the marks for right angles and equal sides,
// the pins on it and inside it with Pick's rule (and that rule checked
// against the area for thousands of random polygons), and whether two bands
// are congruent or similar.
#include "model/board/board_kind.h"
#include "model/measure/band_geometry.h"
#include "model/measure/shape_congruence.h"
#include "model/measure/shape_marks.h"
#include "model/measure/shape_pins.h"
#include "model/measure/shape_properties.h"
#include "model/measure/shape_report.h"

#include <QPainter>

#include <QGuiApplication>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>

// QTest hands table cells around as QVariant, so the board pointer needs a metatype before a
// column can hold it. The macro specialises a Qt template and has to stand at global scope,
// outside the anonymous namespace below.
Q_DECLARE_METATYPE(const BoardKind*)

namespace {
using Points = std::vector<QPoint>;
using ShapeProperties::Outline;

// This helper and the two below turn the board's reference into a pointer, because a table cell
// can hold a pointer but not a reference. The rows keep just the address: the board has to outlive
// the _data function that wrote it down.
const BoardKind* iso()
{
    return &BoardKind::isometric();
}
const BoardKind* circle()
{
    return &BoardKind::circle();
}
const BoardKind* square(int pins)
{
    return &BoardKind::square(pins);
}
// Finds a pin of a square board by counting along the pin list, which has to run row by row from
// the top left. On 25 pins the side comes out as 5, so column 2 of row 1 is pin 1 · 5 + 2 = 7.
// Nothing checks the range: column 5 of row 0 would quietly give the first pin of row 1.
QPoint at(const BoardKind* kind, int column, int row)
{
    int side = 0;
    // An integer square root by counting up, so no rounding of a floating-point root can shift the
    // side by one.
    while (side * side < int(kind->pins().size()))
        ++side;
    return kind->pins()[size_t(row * side + column)];
}
QPoint s5(int column, int row)
{
    return at(square(5), column, row);
}
// A pin of the isometric board: q along a row, r down to the right.
QPoint hex(int q, int r)
{
    // The whole product is rounded once, not a row height of 57 repeated: four rows down are 228.6
    // pixels, so 229, where 4 · 57 would give 228. The result must hit the board's pin to the
    // pixel, since a point beside it makes properties() stop the run.
    return QPoint(300 + 66 * q + 33 * r, 300 + int(std::lround(r * 66 * std::sqrt(3.0) / 2)));
}
// The circle's pin k (0 at the top, clockwise), or its centre for -1.
QPoint round(int k)
{
    // The centre comes first in the circle's pin list, hence the shift by one: -1 becomes index 0
    // and the top pin index 1.
    return BoardKind::circle().pins()[size_t(k + 1)];
}
// A closed band repeats its first vertex at the end, and that repetition is what tells it from an
// open one. The list comes by value, so the caller's stays as it was. It must not be empty, as
// front() needs an element.
Points closed(Points corners)
{
    corners.push_back(corners.front());
    return corners;
}
// The circle's twelve pins in order, or every second of them.
Points rim(int every)
{
    // A step that divides 12 gives a regular figure: 3 takes the pins 0, 3, 6 and 9, a square.
    // With 5 it would take 0, 5 and 10 and close with a shorter side, and with 0 the loop would
    // not end.
    Points out;
    for (int k = 0; k < 12; k += every)
        out.push_back(round(k));
    return closed(out);
}

// Unwraps the result for tests that expect one. A band off the pins here is a slip in the table,
// not a result to compare, so qFatal ends the whole run. Tests that want the empty result call
// ShapeProperties::of directly.
ShapeProperties::Properties properties(const BoardKind* kind, const Points& band)
{
    const auto p = ShapeProperties::of(*kind, band);
    if (!p)
        qFatal("a figure off the pins");
    return *p;
}
} // namespace

// QTest runs the private slots in the order of their declaration and calls a slot once per row
// when a slot of the same name with _data exists, which fills the table first. The slots share no
// fields: each builds its own bands, so one can be run alone.
class ShapePropertiesTests : public QObject {
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void marks_data();
    void marks();
    void reportsInBothLanguages();
    void marksSitInTheRightAnglesAndAcrossEqualSides();
    void marksArePaintedWhereTheyAre();
    void measurementAndDetailsOfAPickedBand();
    void bandOffThePinsHasNoProperties();
    void pins_data();
    void pins();
    void pickReports();
    void pickEqualsShoelaceForRandomSimplePolygons();
    void congruence_data();
    void congruence();
    void congruenceTexts();
    void traitsAgreeWithTheirShape_data();
    void traitsAgreeWithTheirShape();
};

// Each row gives a band, its name in two languages, and its sides and angles as text. Rows go
// downwards, lengths are in the board's unit (the pin distance, or the radius on the circle), side
// i starts at corner i, and the texts follow the order in which the band visits its corners. The
// order of the addColumn calls must match the order in which the lambda streams its values.
void ShapePropertiesTests::figures_data()
{
    QTest::addColumn<const BoardKind*>("kind");
    QTest::addColumn<Points>("band");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("sides");  // as "messen" writes them
    QTest::addColumn<QString>("angles"); // in German
    const auto s = square(5);
    // The texts come as plain characters and pass through fromUtf8, since they hold roots, degree
    // signs and umlauts that a Latin-1 reading would garble.
    auto row = [](const char* name, const BoardKind* kind, const Points& band, const char* de,
                  const char* en, const char* sides, const char* angles) {
        QTest::newRow(name) << kind << band << QString::fromUtf8(de) << QString::fromUtf8(en)
                            << QString::fromUtf8(sides) << QString::fromUtf8(angles);
    };
    // Quadrilaterals on the square board.
    row("unit square", s, closed({s5(0, 0), s5(1, 0), s5(1, 1), s5(0, 1)}), "Quadrat", "Square",
        "1; 1; 1; 1", "90°; 90°; 90°; 90°");
    // Each side goes one pin across and one down, so its length is √(1 + 1) = √2: a square has to
    // be recognised without sides along the rows.
    row("tilted square", s, closed({s5(1, 0), s5(2, 1), s5(1, 2), s5(0, 1)}), "Quadrat", "Square",
        "√2; √2; √2; √2", "90°; 90°; 90°; 90°");
    row("rectangle", s, closed({s5(0, 0), s5(2, 0), s5(2, 1), s5(0, 1)}), "Rechteck", "Rectangle",
        "2; 1; 2; 1", "90°; 90°; 90°; 90°");
    // The pin it passes straight through is no corner.
    row("rectangle with a pin on a side", s,
        closed({s5(0, 0), s5(1, 0), s5(2, 0), s5(2, 1), s5(0, 1)}), "Rechteck", "Rectangle",
        "2; 1; 2; 1", "90°; 90°; 90°; 90°");
    // cos = 3/5 at the left corner: 53.13°.
    row("rhombus", s, closed({s5(0, 1), s5(2, 0), s5(4, 1), s5(2, 2)}), "Raute", "Rhombus",
        "√5; √5; √5; √5", "≈ 53,1°; ≈ 126,9°; ≈ 53,1°; ≈ 126,9°");
    // At the first corner the sides lead to (2, 0) and (1, 1), an angle of 45°. Opposite sides are
    // equal but neighbouring ones are not, which sets it apart from the rhombus above.
    row("parallelogram", s, closed({s5(0, 0), s5(2, 0), s5(3, 1), s5(1, 1)}), "Parallelogramm",
        "Parallelogram", "2; √2; 2; √2", "45°; 135°; 45°; 135°");
    // The parallel sides are 3 and 1 long and both legs √2. The equal legs earn the trait in
    // brackets.
    row("isosceles trapezium", s, closed({s5(0, 0), s5(3, 0), s5(2, 1), s5(1, 1)}),
        "Trapez (gleichschenklig)", "Trapezium (isosceles)", "3; √2; 1; √2",
        "45°; 45°; 135°; 135°");
    // The leg from (0, 1) back to (0, 0) stands upright on both parallel sides, giving the two
    // right angles at the first and last corner.
    row("right trapezium", s, closed({s5(0, 0), s5(2, 0), s5(1, 1), s5(0, 1)}),
        "Trapez (rechtwinklig)", "Trapezium (right-angled)", "2; √2; 1; 1", "90°; 45°; 135°; 90°");
    // cos = -1/√10 at the sides: 108.43°; 3/5 at the bottom: 53.13°.
    row("kite", s, closed({s5(1, 0), s5(2, 1), s5(1, 3), s5(0, 1)}), "Drachen", "Kite",
        "√2; √5; √5; √2", "90°; ≈ 108,4°; ≈ 53,1°; ≈ 108,4°");
    // Reflex at the inner corner: 360° - 126.87°; cos = 7/√65 and 5/13.
    row("dart", s, closed({s5(0, 0), s5(2, 1), s5(4, 0), s5(2, 3)}), "Drachen (nicht konvex)",
        "Kite (not convex)", "√5; √5; √13; √13", "≈ 29,7°; ≈ 233,1°; ≈ 29,7°; ≈ 67,4°");
    // Close to two special shapes but neither: the neighbouring sides of √5 have no second equal
    // pair beside them (3 and 1), so it is no kite, and its two right angles lie opposite each
    // other without making a pair of sides parallel.
    row("quadrilateral", s, closed({s5(0, 0), s5(3, 0), s5(2, 2), s5(0, 1)}), "Viereck",
        "Quadrilateral", "3; √5; √5; 1", "90°; ≈ 63,4°; 90°; ≈ 116,6°");
    // Triangles.
    row("right isosceles triangle", s, closed({s5(0, 0), s5(2, 0), s5(0, 2)}),
        "Dreieck (rechtwinklig, gleichschenklig)", "Triangle (right-angled, isosceles)",
        "2; 2·√2; 2", "90°; 45°; 45°");
    // Sides 2, 1 and √5 differ, so the right angle is the one trait named.
    row("right triangle", s, closed({s5(0, 0), s5(2, 0), s5(0, 1)}), "Dreieck (rechtwinklig)",
        "Triangle (right-angled)", "2; √5; 1", "90°; ≈ 26,6°; ≈ 63,4°");
    // At the middle corner the sides run (-2, -1) and (2, -1): cos = (-4 + 1)/5 = -3/5, so
    // 126.87°.
    row("obtuse isosceles triangle", s, closed({s5(0, 0), s5(2, 1), s5(4, 0)}),
        "Dreieck (stumpfwinklig, gleichschenklig)", "Triangle (obtuse, isosceles)", "√5; √5; 4",
        "≈ 26,6°; ≈ 126,9°; ≈ 26,6°");
    // Three different sides and no angle of 90° or more: the name stays bare, with no word for
    // acute.
    row("acute triangle", s, closed({s5(0, 0), s5(3, 0), s5(1, 2)}), "Dreieck", "Triangle",
        "3; 2·√2; √5", "≈ 63,4°; 45°; ≈ 71,6°");
    // More corners.
    row("house", s, closed({s5(0, 4), s5(0, 2), s5(1, 1), s5(2, 2), s5(2, 4)}), "Fünfeck",
        "Pentagon", "2; √2; √2; 2; 2", "90°; 135°; 90°; 135°; 90°");
    // The fourth corner, (1, 1), turns inwards. It has to be reported as 270° rather than the 90°
    // between its two sides, and it makes the name say "not convex".
    row("L", s, closed({s5(0, 0), s5(2, 0), s5(2, 1), s5(1, 1), s5(1, 2), s5(0, 2)}),
        "Sechseck (nicht konvex)", "Hexagon (not convex)", "2; 1; 1; 1; 1; 2",
        "90°; 90°; 90°; 270°; 90°; 90°");
    // Bands that are no polygon.
    row("crossing itself", s, closed({s5(0, 0), s5(2, 0), s5(0, 2), s5(2, 2)}),
        "Band, das sich selbst kreuzt", "Band that crosses itself", "2; 2·√2; 2; 2·√2",
        "45°; 45°; 45°; 45°");
    // Two triangles that meet at the pin (1, 1), which the band visits twice. No side cuts through
    // another, yet touching is enough to be named as crossing.
    row("touching itself", s, closed({s5(0, 0), s5(2, 0), s5(1, 1), s5(2, 2), s5(0, 2), s5(1, 1)}),
        "Band, das sich selbst kreuzt", "Band that crosses itself", "2; √2; √2; 2; √2; √2",
        "45°; 45°; 90°; 45°; 45°; 90°");
    // At (3, 0) the band turns straight back, a corner of 0° that must be kept. It is the opposite
    // of a pin passed straight through, which is dropped.
    row("doubling back on itself", s, closed({s5(0, 0), s5(3, 0), s5(2, 0), s5(0, 2)}),
        "Band, das sich selbst kreuzt", "Band that crosses itself", "3; 1; 2·√2; 2",
        "90°; 0°; 135°; 45°");
    // The sides column is left empty because figures() doesn't compare it for this outline. The
    // angles column is compared: no corner may be reported.
    row("closed on a line", s, closed({s5(0, 0), s5(1, 0), s5(3, 0)}), "Strecke ohne Fläche",
        "Line with no area", "", "");
    // Three vertices without a repeated first one give two pieces and a single angle: the two
    // loose ends have none.
    row("open", s, Points{s5(0, 0), s5(2, 0), s5(2, 1)}, "Offenes Band", "Open band", "2; 1",
        "90°");
    // The isometric board.
    row("iso small triangle", iso(), closed({hex(0, 0), hex(1, 0), hex(0, 1)}),
        "Dreieck (gleichseitig)", "Triangle (equilateral)", "1; 1; 1", "60°; 60°; 60°");
    // A step of q and r has the length √(q² + qr + r²): for (1, 1) that is √3. The pixel distance
    // is slightly off, √(99² + 57²)/66 ≈ 1.7309, so the exact root cannot simply be read from the
    // pixels.
    row("iso triangle of side √3", iso(), closed({hex(0, 0), hex(1, 1), hex(-1, 2)}),
        "Dreieck (gleichseitig)", "Triangle (equilateral)", "√3; √3; √3", "60°; 60°; 60°");
    // From hex(2, 0) to hex(0, 1) the step is (-2, 1): √(4 - 2 + 1) = √3. With 2 and 1 this
    // satisfies 1 + 3 = 4, hence the right angle at the last corner.
    row("iso half of an equilateral triangle", iso(), closed({hex(0, 0), hex(2, 0), hex(0, 1)}),
        "Dreieck (rechtwinklig)", "Triangle (right-angled)", "2; √3; 1", "60°; 30°; 90°");
    row("iso rhombus", iso(), closed({hex(0, 0), hex(1, 0), hex(0, 1), hex(-1, 1)}), "Raute",
        "Rhombus", "1; 1; 1; 1", "120°; 60°; 120°; 60°");
    // The six neighbours of the middle pin, listed in order round it. Equal sides and equal angles
    // together earn the word "regular".
    row("iso hexagon", iso(),
        closed({hex(1, 0), hex(1, -1), hex(0, -1), hex(-1, 0), hex(-1, 1), hex(0, 1)}),
        "Sechseck (regelmäßig)", "Hexagon (regular)", "1; 1; 1; 1; 1; 1",
        "120°; 120°; 120°; 120°; 120°; 120°");
    // The circle board: chords of 1 to 6 twelfths are (√6 − √2)/2, 1, √2,
    // √3, (√6 + √2)/2 and 2 radii.
    row("circle twelve-sided figure", circle(), rim(1), "Zwölfeck (regelmäßig)",
        "Dodecagon (regular)",
        "(√6 − √2)/2; (√6 − √2)/2; (√6 − √2)/2; (√6 − √2)/2; (√6 − √2)/2; (√6 − √2)/2; "
        "(√6 − √2)/2; (√6 − √2)/2; (√6 − √2)/2; (√6 − √2)/2; (√6 − √2)/2; (√6 − √2)/2",
        "150°; 150°; 150°; 150°; 150°; 150°; 150°; 150°; 150°; 150°; 150°; 150°");
    // A chord over k twelfths is 2 · sin(15° · k) radii long: for k = 2 that is 2 · sin 30° = 1.
    row("circle hexagon", circle(), rim(2), "Sechseck (regelmäßig)", "Hexagon (regular)",
        "1; 1; 1; 1; 1; 1", "120°; 120°; 120°; 120°; 120°; 120°");
    row("circle square", circle(), rim(3), "Quadrat", "Square", "√2; √2; √2; √2",
        "90°; 90°; 90°; 90°");
    row("circle triangle", circle(), rim(4), "Dreieck (gleichseitig)", "Triangle (equilateral)",
        "√3; √3; √3", "60°; 60°; 60°");
    // The pins are 2, 4, 2 and 4 twelfths apart, which gives the chords 1, √3, 1, √3. Pins 0 and
    // 6, like 2 and 8, face each other across the centre, so the corners are right angles.
    row("circle rectangle", circle(), closed({round(0), round(2), round(6), round(8)}), "Rechteck",
        "Rectangle", "1; √3; 1; √3", "90°; 90°; 90°; 90°");
    // Two radii with one twelfth between them: 360°/12 = 30° at the centre, and (180° - 30°)/2 =
    // 75° at each rim pin.
    row("circle twelfth", circle(), closed({round(-1), round(0), round(1)}),
        "Dreieck (gleichschenklig)", "Triangle (isosceles)", "1; (√6 − √2)/2; 1", "30°; 75°; 75°");
    // From pin 10 over the top to pin 2 are four twelfths, so the angle at the centre is 120° and
    // the chord √3.
    row("circle wide triangle", circle(), closed({round(10), round(-1), round(2)}),
        "Dreieck (stumpfwinklig, gleichschenklig)", "Triangle (obtuse, isosceles)", "1; 1; √3",
        "30°; 120°; 30°");
}

// Compares the texts with the table, then checks the numbers behind them in two ways that don't
// depend on the table: the sides against the pixel perimeter and the angles against their known
// sum.
void ShapePropertiesTests::figures()
{
    QFETCH(const BoardKind*, kind);
    QFETCH(Points, band);
    QFETCH(QString, german);
    QFETCH(QString, english);
    QFETCH(QString, sides);
    QFETCH(QString, angles);
    const auto p = properties(kind, band);
    QCOMPARE(ShapeProperties::name(p, true), german);
    QCOMPARE(ShapeProperties::name(p, false), english);
    QStringList lengths;
    double sum = 0;
    for (const auto& side : p.sides) {
        lengths << ShapeProperties::lengthText(side.doubled);
        sum += side.length;
    }
    // A band closed on a line has no side texts in its row, so the comparison is left out for it.
    if (p.outline != Outline::Line)
        QCOMPARE(lengths.join(QStringLiteral("; ")), sides);
    QStringList corners;
    for (const auto& corner : p.corners)
        corners << ShapeProperties::angleText(corner, true);
    QCOMPARE(corners.join(QStringLiteral("; ")), angles);
    // The lengths add up to the band's own perimeter, and a simple
    // polygon's angles to (n - 2) · 180°.
    double perimeter = 0;
    // Walks from vertex to vertex. A closed band repeats its first vertex, so the closing side is
    // included, while an open one ends at its last pin without one.
    for (size_t i = 1; i < band.size(); ++i) {
        const QPointF d = band[i] - band[i - 1];
        perimeter += std::hypot(d.x(), d.y()) / kind->unitLength();
    }
    // The tolerance of 0.01 units is there because pins lie on whole pixels: a side of √3 on the
    // isometric board measures 1.7309 instead of 1.7321. A band on a line is let through without
    // this check.
    QVERIFY2(std::fabs(sum - perimeter) < 0.01 || p.outline == Outline::Line,
             qPrintable(QString::number(sum) + QLatin1Char(' ') + QString::number(perimeter)));
    // The sum holds for simple polygons alone: the crossing band above has 4 · 45° = 180° where a
    // quadrilateral has 360°. It also shows whether a reflex corner was taken the right way: the
    // dart's angles reach 360° with 233.1° at the inner corner, but just 253.7° with 126.9°.
    if (p.outline == Outline::Simple) {
        double total = 0;
        for (const auto& corner : p.corners)
            total += corner.degrees;
        QVERIFY(std::fabs(total - 180.0 * (double(p.corners.size()) - 2)) < 1e-6);
    }
}

// Equal lengths share a number of ticks, counted up in the order in which the lengths first
// appear, and 0 stands for a length that occurs once. Vertices are numbered as in the given band,
// including pins that turn out to be no corner.
void ShapePropertiesTests::marks_data()
{
    QTest::addColumn<const BoardKind*>("kind");
    QTest::addColumn<Points>("band");
    QTest::addColumn<QList<int>>("rights"); // the vertices marked with a square
    QTest::addColumn<QList<int>>("ticks");  // each side's ticks
    QTest::addColumn<QList<int>>("ends");   // each side's vertices, from and to
    const auto s = square(5);
    QTest::newRow("unit square") << s << closed({s5(0, 0), s5(1, 0), s5(1, 1), s5(0, 1)})
                                 << QList<int>{0, 1, 2, 3} << QList<int>{1, 1, 1, 1}
                                 << QList<int>{0, 1, 1, 2, 2, 3, 3, 0};
    // The sides are 2, 2·√2 and 2: the legs share one tick, and the hypotenuse has no partner and
    // stays at 0.
    QTest::newRow("right isosceles triangle")
        << s << closed({s5(0, 0), s5(2, 0), s5(0, 2)}) << QList<int>{0} << QList<int>{1, 0, 1}
        << QList<int>{0, 1, 1, 2, 2, 0};
    // The lengths √2, √5, √5, √2 form two groups, so the second group gets two ticks. Its other
    // angles are 108.4° and 53.1°, which leaves one right angle, at the top.
    QTest::newRow("kite: two pairs")
        << s << closed({s5(1, 0), s5(2, 1), s5(1, 3), s5(0, 1)}) << QList<int>{0}
        << QList<int>{1, 2, 2, 1} << QList<int>{0, 1, 1, 2, 2, 3, 3, 0};
    // The L's inner corner of 270° is no right angle.
    QTest::newRow("L") << s << closed({s5(0, 0), s5(2, 0), s5(2, 1), s5(1, 1), s5(1, 2), s5(0, 2)})
                       << QList<int>{0, 1, 2, 4, 5} << QList<int>{1, 2, 2, 2, 2, 1}
                       << QList<int>{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 0};
    // Begun in the middle of a side: that pin is no corner, and the last
    // side runs to the first corner.
    QTest::newRow("begun on a side")
        << s << closed({s5(1, 0), s5(2, 0), s5(2, 1), s5(0, 1), s5(0, 0)}) << QList<int>{1, 2, 3, 4}
        << QList<int>{1, 2, 1, 2} << QList<int>{1, 2, 2, 3, 3, 4, 4, 1};
    // Four equal sides need just one tick each. Angles of 120° and 60° must not be marked.
    QTest::newRow("iso rhombus: no right angle")
        << iso() << closed({hex(0, 0), hex(1, 0), hex(0, 1), hex(-1, 1)}) << QList<int>{}
        << QList<int>{1, 1, 1, 1} << QList<int>{0, 1, 1, 2, 2, 3, 3, 0};
    QTest::newRow("scalene: no ticks")
        << s << closed({s5(0, 0), s5(3, 0), s5(1, 2)}) << QList<int>{} << QList<int>{0, 0, 0}
        << QList<int>{0, 1, 1, 2, 2, 0};
}

// Gathers the flags and numbers from corners and sides into flat lists, so that one QCOMPARE
// covers a whole band. The ends list holds two entries for a side, from and then to.
void ShapePropertiesTests::marks()
{
    QFETCH(const BoardKind*, kind);
    QFETCH(Points, band);
    QFETCH(QList<int>, rights);
    QFETCH(QList<int>, ticks);
    QFETCH(QList<int>, ends);
    const auto p = properties(kind, band);
    QList<int> right;
    for (const auto& corner : p.corners)
        if (corner.right)
            right << corner.vertex;
    QCOMPARE(right, rights);
    QList<int> tick;
    QList<int> end;
    for (const auto& side : p.sides) {
        tick << side.ticks;
        end << side.from << side.to;
    }
    QCOMPARE(tick, ticks);
    QCOMPARE(end, ends);
}

// The two languages differ in more than words: German writes 53,1° with a comma, English 53.1°
// with a point. An open band has pieces ("Stücke") instead of sides, and a band on a line gets its
// name alone, with no lines for sides or angles.
void ShapePropertiesTests::reportsInBothLanguages()
{
    const auto rhombus = properties(square(5), closed({s5(0, 1), s5(2, 0), s5(4, 1), s5(2, 2)}));
    QCOMPARE(ShapeProperties::report(rhombus, true),
             QString::fromUtf8("Form: Raute\nSeiten: √5; √5; √5; √5\n"
                               "Winkel: ≈ 53,1°; ≈ 126,9°; ≈ 53,1°; ≈ 126,9°"));
    QCOMPARE(ShapeProperties::report(rhombus, false),
             QString::fromUtf8("Shape: Rhombus\nSides: √5; √5; √5; √5\n"
                               "Angles: ≈ 53.1°; ≈ 126.9°; ≈ 53.1°; ≈ 126.9°"));
    // At (1, 1) the pieces lead to (0, 0) and straight down: cos = -1/√2, so 135°.
    const auto open = properties(square(5), Points{s5(0, 0), s5(1, 1), s5(1, 3)});
    QCOMPARE(ShapeProperties::report(open, true),
             QString::fromUtf8("Form: Offenes Band\nStücke: √2; 2\nWinkel: 135°"));
    const auto line = properties(square(5), closed({s5(0, 0), s5(1, 0), s5(2, 0)}));
    QCOMPARE(ShapeProperties::report(line, false), QStringLiteral("Shape: Line with no area"));
}

void ShapePropertiesTests::marksSitInTheRightAnglesAndAcrossEqualSides()
{
    // The unit square of the 5 x 5 board, pins 129 apart from (53, 43):
    // a square of 22 pixels inside each corner, a tick of 16 across each
    // side's middle.
    const auto unit = ShapeMarks::of(*square(5), closed({s5(0, 0), s5(1, 0), s5(1, 1), s5(0, 1)}));
    QCOMPARE(int(unit.squares.size()), 4);
    QList<QPointF> inner;
    // A mark is an open line of three points: one on each side of the corner and the inner corner
    // between them. The band's own sides complete the square, so index 1 is the point to compare.
    for (const QPolygonF& mark : unit.squares) {
        QCOMPARE(mark.size(), 3);
        inner << mark[1];
    }
    // Each inner corner lies 22 pixels inwards from its pin in both directions: (53 + 22, 43 + 22)
    // = (75, 65), and at the right (182 - 22, 65) = (160, 65). The outer brackets keep the macro
    // from splitting the list at its commas.
    QCOMPARE(inner, (QList<QPointF>{{75, 65}, {160, 65}, {160, 150}, {75, 150}}));
    QCOMPARE(unit.squares[0][0], QPointF(53, 65));
    QCOMPARE(unit.squares[0][2], QPointF(75, 43));
    QCOMPARE(int(unit.ticks.size()), 4);
    // The top side runs from x = 53 to 182, so its middle is 117.5. The tick reaches 8 pixels to
    // either side of y = 43.
    QCOMPARE(unit.ticks[0], QLineF(117.5, 35, 117.5, 51));
    // A kite: one and two ticks on its two pairs, its one right angle.
    const auto kite = ShapeMarks::of(*square(5), closed({s5(1, 0), s5(2, 1), s5(1, 3), s5(0, 1)}));
    // One tick on each side of √2 and two on each side of √5: 1 + 2 + 2 + 1 = 6.
    QCOMPARE(int(kite.ticks.size()), 6);
    QCOMPARE(int(kite.squares.size()), 1);
    // Both sides leave the top pin diagonally. Going 22 pixels along one and 22 along the other
    // cancels the sideways parts and adds up to 22·√2 ≈ 31.1 pixels straight down.
    QCOMPARE(kite.squares[0][1], QPointF(s5(1, 0)) + QPointF(0, 22 * std::sqrt(2.0)));
    // Two ticks sit apart along their side, both across its middle.
    const QPointF middle = (QPointF(s5(2, 1)) + QPointF(s5(1, 3))) / 2;
    // Ticks are listed side by side in band order: index 0 belongs to the first side, 1 and 2 to
    // the second, from (2, 1) to (1, 3). Their centres must average to the middle of that side.
    QVERIFY(QLineF(kite.ticks[1].center(), kite.ticks[2].center()).length() > 4);
    QCOMPARE((kite.ticks[1].center() + kite.ticks[2].center()) / 2, middle);
    // On the isometric board, the half of an equilateral triangle.
    const auto half = ShapeMarks::of(*iso(), closed({hex(0, 0), hex(2, 0), hex(0, 1)}));
    // The right angle is at the last corner. The sides 2, √3 and 1 all differ, so there is nothing
    // to tick.
    QCOMPARE(int(half.squares.size()), 1);
    QVERIFY(half.ticks.empty());
    // Nothing on a band that crosses itself, or one drawn freely.
    QVERIFY(ShapeMarks::of(*square(5), closed({s5(0, 0), s5(2, 0), s5(0, 2), s5(2, 2)}))
                .squares.empty());
    // The last vertex lies a few pixels from the pin (53, 172) without being on it. Near is not
    // enough: the band gets no marks at all.
    const auto drawnFreely =
        ShapeMarks::of(*square(5), closed({s5(0, 0), s5(1, 0), QPoint(60, 170)}));
    QVERIFY(drawnFreely.squares.empty() && drawnFreely.ticks.empty());
}

// Paints onto a plain brown image, so a white pixel can come from the marks alone. The copy is
// taken before painting and serves to show that a place away from the marks keeps its colour.
void ShapePropertiesTests::marksArePaintedWhereTheyAre()
{
    QImage board(601, 601, QImage::Format_RGB32);
    board.fill(QColor(150, 100, 50));
    const QImage before = board.copy();
    const auto marks = ShapeMarks::of(*square(5), closed({s5(0, 0), s5(2, 0), s5(0, 2)}));
    QPainter painter(&board);
    ShapeMarks::paint(painter, marks);
    // The painter has to let go of the image before its pixels are read.
    painter.end();
    // White on the square's inner corner and on a tick, the board's middle untouched.
    QCOMPARE(board.pixelColor(s5(0, 0) + QPoint(22, 22)), QColor(Qt::white));
    QCOMPARE(board.pixelColor(marks.ticks[0].center().toPoint()), QColor(Qt::white));
    QCOMPARE(board.pixel(s5(2, 2)), before.pixel(s5(2, 2)));
}

// One band object is reused with new vertices for each case. The first flag of the report calls
// picks German, the second of details() adds Pick's rule.
void ShapePropertiesTests::measurementAndDetailsOfAPickedBand()
{
    BoardDocument::Band band;
    band.vertices = closed({s5(0, 0), s5(2, 0), s5(2, 2), s5(0, 2)});
    // For an ordinary polygon the measurement must be word for word the one of BandGeometry. Just
    // the crossing band below gets a text of its own.
    QCOMPARE(ShapeReport::measurement(band, *square(5), true),
             BandGeometry::report(band, *square(5), Language::German));
    QCOMPARE(ShapeReport::details(band, *square(5), true, false),
             QString::fromUtf8("Form: Quadrat\nSeiten: 2; 2; 2; 2\nWinkel: 90°; 90°; 90°; 90°\n"
                               "Nägel auf dem Band: 8, innen: 1"));
    QVERIFY(ShapeReport::details(band, *square(5), false, true)
                .endsWith(QString::fromUtf8("\nPick: I + B/2 − 1 = 1 + 8/2 − 1 = 4")));
    // Crossing itself: the perimeter, and no area as if it were a figure.
    band.vertices = closed({s5(0, 0), s5(2, 0), s5(0, 2), s5(2, 2)});
    // The sides 2, 2·√2, 2 and 2·√2 add up to 4 + 4·√2 ≈ 9.66, written as 9,7 in German and 9.7 in
    // English.
    QCOMPARE(ShapeReport::measurement(band, *square(5), true),
             QString::fromUtf8("Das Band kreuzt sich selbst: Seine Fläche lässt sich nicht wie "
                               "die einer Figur angeben.\nUmfang: 4 + 4·√2 ≈ 9,7 Einheiten"));
    QCOMPARE(ShapeReport::measurement(band, *square(5), false),
             QString::fromUtf8("The band crosses itself: its area cannot be given as a "
                               "figure's.\nPerimeter: 4 + 4·√2 ≈ 9.7 units"));
    // Pick's rule is asked for here, yet neither it nor a count of pins appears: a band that
    // crosses itself has no inside to count.
    QCOMPARE(ShapeReport::details(band, *square(5), true, true),
             QString::fromUtf8("Form: Band, das sich selbst kreuzt\nSeiten: 2; 2·√2; 2; 2·√2\n"
                               "Winkel: 45°; 45°; 45°; 45°"));
    // The circle has no lattice: no pins counted.
    band.vertices = rim(3);
    QCOMPARE(ShapeReport::details(band, *circle(), false, true),
             QString::fromUtf8("Shape: Square\nSides: √2; √2; √2; √2\nAngles: 90°; 90°; 90°; 90°"));
    // Drawn freely: nothing more than the board's own measurement.
    band.snapped = false;
    band.vertices = closed({s5(0, 0), s5(2, 0) + QPoint(5, 0), s5(0, 2)});
    QVERIFY(ShapeReport::details(band, *square(5), true, true).isEmpty());
    QCOMPARE(ShapeReport::measurement(band, *square(5), true),
             BandGeometry::report(band, *square(5), Language::German));
}

// All three functions answer a vertex off the pins with an empty result rather than moving it to
// the nearest pin. For the comparison one such band of the two is enough.
void ShapePropertiesTests::bandOffThePinsHasNoProperties()
{
    QVERIFY(!ShapeProperties::of(*square(5), closed({s5(0, 0), s5(1, 0), QPoint(200, 200)})));
    QVERIFY(!ShapePins::count(*square(5), closed({s5(0, 0), s5(1, 0), QPoint(200, 200)})));
    QVERIFY(!ShapeCongruence::compare(*square(5), Points{s5(0, 0), s5(1, 0)},
                                      Points{s5(0, 0), QPoint(1, 1)}));
}

// The counts are worked out by hand: a side that goes a across and b down passes gcd(a, b) steps
// from pin to pin, and the steps of all sides make the boundary count. Rows with counted = false
// hold zeros that are not compared.
void ShapePropertiesTests::pins_data()
{
    QTest::addColumn<const BoardKind*>("kind");
    QTest::addColumn<Points>("band");
    QTest::addColumn<bool>("counted");
    QTest::addColumn<long long>("boundary");
    QTest::addColumn<long long>("inner");
    const auto s = square(5);
    QTest::newRow("unit square") << s << closed({s5(0, 0), s5(1, 0), s5(1, 1), s5(0, 1)}) << true
                                 << 4LL << 0LL;
    QTest::newRow("2 x 2 square") << s << closed({s5(0, 0), s5(2, 0), s5(2, 2), s5(0, 2)}) << true
                                  << 8LL << 1LL;
    // The legs have 2 steps each and the slanting side passes through (1, 1), so it has gcd(2, 2)
    // = 2 as well: 6 pins in all and none inside.
    QTest::newRow("half of it") << s << closed({s5(0, 0), s5(2, 0), s5(0, 2)}) << true << 6LL
                                << 0LL;
    QTest::newRow("tilted square")
        << s << closed({s5(1, 0), s5(2, 1), s5(1, 2), s5(0, 1)}) << true << 4LL << 1LL;
    QTest::newRow("whole 5 x 5") << s << closed({s5(0, 0), s5(4, 0), s5(4, 4), s5(0, 4)}) << true
                                 << 16LL << 9LL;
    const auto s11 = square(11);
    QTest::newRow("whole 11 x 11")
        << s11 << closed({at(s11, 0, 0), at(s11, 10, 0), at(s11, 10, 10), at(s11, 0, 10)}) << true
        << 40LL << 81LL;
    // The steps are gcd(10, 1) = 1, then 5 along the row, then gcd(5, 1) = 1: 7 pins. Pick's rule
    // gives 0 + 7/2 - 1 = 2.5, the same as half of base 5 times height 1.
    QTest::newRow("11 x 11 long thin triangle")
        << s11 << closed({at(s11, 0, 0), at(s11, 10, 1), at(s11, 5, 1)}) << true << 7LL << 0LL;
    QTest::newRow("iso small triangle")
        << iso() << closed({hex(0, 0), hex(1, 0), hex(0, 1)}) << true << 3LL << 0LL;
    QTest::newRow("iso hexagon") << iso()
                                 << closed({hex(1, 0), hex(1, -1), hex(0, -1), hex(-1, 0),
                                            hex(-1, 1), hex(0, 1)})
                                 << true << 6LL << 1LL;
    // A hexagon with 4 steps to a side: 6 · 4 = 24 pins on the edge and 37 inside, together the 61
    // pins of this board.
    QTest::newRow("iso whole board")
        << iso() << closed({hex(-4, 0), hex(0, -4), hex(4, -4), hex(4, 0), hex(0, 4), hex(-4, 4)})
        << true << 24LL << 37LL;
    QTest::newRow("circle: no lattice") << circle() << rim(3) << false << 0LL << 0LL;
    QTest::newRow("crossing itself")
        << s << closed({s5(0, 0), s5(2, 0), s5(0, 2), s5(2, 2)}) << false << 0LL << 0LL;
    QTest::newRow("open") << s << Points{s5(0, 0), s5(2, 0), s5(2, 2)} << false << 0LL << 0LL;
}

// Checks the counts against the table, then puts them through Pick's rule and compares the area
// with the one worked out from the corners.
void ShapePropertiesTests::pins()
{
    QFETCH(const BoardKind*, kind);
    QFETCH(Points, band);
    QFETCH(bool, counted);
    QFETCH(long long, boundary);
    QFETCH(long long, inner);
    const auto count = ShapePins::count(*kind, band);
    QCOMPARE(count.has_value(), counted);
    // Without a count there is nothing to read: the lines below dereference the result.
    if (!counted)
        return;
    QCOMPARE(count->boundary, boundary);
    QCOMPARE(count->inner, inner);
    const BoardKind::Area pick = ShapePins::pickArea(*kind, *count);
    // area() takes the corners without the repeated first one, while count() wants the closed
    // band, so the last vertex is cut off here.
    QCOMPARE(pick.value(), kind->area(std::vector<QPoint>(band.begin(), band.end() - 1))->value());
}

// The letters follow the language: R for the edge in German, B in English. The results cover a
// whole number, a half and the isometric board.
void ShapePropertiesTests::pickReports()
{
    const auto square2 =
        *ShapePins::count(*square(5), closed({s5(0, 0), s5(2, 0), s5(2, 2), s5(0, 2)}));
    QCOMPARE(ShapePins::report(*square(5), square2, true, false),
             QString::fromUtf8("Nägel auf dem Band: 8, innen: 1"));
    QCOMPARE(ShapePins::report(*square(5), square2, true, true),
             QString::fromUtf8("Nägel auf dem Band: 8, innen: 1\n"
                               "Pick: I + R/2 − 1 = 1 + 8/2 − 1 = 4"));
    // The smallest triangle gives 0 + 3/2 - 1 = 0.5, so the result needs a decimal sign, which the
    // German text below must write as a comma.
    const auto half = *ShapePins::count(*square(5), closed({s5(0, 0), s5(1, 0), s5(0, 1)}));
    QCOMPARE(ShapePins::report(*square(5), half, false, true),
             QString::fromUtf8("Pins on the band: 3, inside: 0\n"
                               "Pick: I + B/2 − 1 = 0 + 3/2 − 1 = 0.5"));
    QCOMPARE(ShapePins::report(*square(5), half, true, true).section(QLatin1Char('='), -1),
             QStringLiteral(" 0,5"));
    // On the isometric board the area is counted in small triangles, two of which fill one cell of
    // the lattice. The rule is therefore doubled to 2·I + R - 2, here 2 + 6 - 2 = 6.
    const auto hexagon = *ShapePins::count(
        *iso(), closed({hex(1, 0), hex(1, -1), hex(0, -1), hex(-1, 0), hex(-1, 1), hex(0, 1)}));
    QCOMPARE(ShapePins::report(*iso(), hexagon, true, true),
             QString::fromUtf8("Nägel auf dem Band: 6, innen: 1\n"
                               "Pick: 2·I + R − 2 = 2·1 + 6 − 2 = 6 Dreiecke"));
}

// Random simple polygons on the square boards and the isometric board: the
// corners sorted by their angle round a point inside that lies on no line
// through two pins, so that no two sides cross. Pick's rule from the
// counted pins gives the area the board measures by the shoelace.
void ShapePropertiesTests::pickEqualsShoelaceForRandomSimplePolygons()
{
    // A fixed seed makes a failure come back on the next run with the same standard library.
    std::mt19937 random(25);
    int tested = 0;
    int attempts = 0;
    long long largest = 0;
    while (tested < 10000) {
        ++attempts;
        // Draws that give no usable polygon don't raise tested, so this bound keeps the loop from
        // running without end: on average ten attempts are allowed for each polygon.
        QVERIFY(attempts < 100000);
        // Odd numbers use the isometric board, even ones the square boards with 3 to 11 pins a
        // side. As tested moves on just after a success, a board is kept until it has given one
        // polygon.
        const bool onIso = tested % 2 == 1;
        const BoardKind& kind = onIso ? BoardKind::isometric() : BoardKind::square(3 + tested % 9);
        const int corners = std::uniform_int_distribution<int>(3, 12)(random);
        // Corners as exact plane points (x, y) and their pins.
        std::vector<std::pair<QPointF, QPoint>> picked;
        for (int i = 0; i < corners; ++i) {
            if (onIso) {
                std::uniform_int_distribution<int> axial(-4, 4);
                const int q = axial(random);
                const int r = axial(random);
                // Both numbers run from -4 to 4, but the board is a hexagon: q = 3, r = 3 would
                // lie outside it. Such a draw is dropped and not repeated, so a polygon may get
                // fewer corners than planned.
                if (std::abs(q + r) > 4)
                    continue;
                // The angles are later taken from the unrounded point, while the band itself needs
                // the pin's pixels, so both are kept together.
                picked.push_back({QPointF(q + r / 2.0, r * std::sqrt(3.0) / 2), hex(q, r)});
            } else {
                // Must be the same formula as the one that chose the board above, or the pins
                // would be drawn for another size.
                const int side = 3 + tested % 9;
                std::uniform_int_distribution<int> lattice(0, side - 1);
                const int c = lattice(random);
                const int r = lattice(random);
                picked.push_back({QPointF(c, r), at(&kind, c, r)});
            }
        }
        // unique() removes neighbours alone, so equal pins are first brought together by sorting.
        // The order by angle comes afterwards.
        std::sort(picked.begin(), picked.end(), [](const auto& a, const auto& b) {
            return std::make_pair(a.first.x(), a.first.y()) <
                   std::make_pair(b.first.x(), b.first.y());
        });
        picked.erase(std::unique(picked.begin(), picked.end(),
                                 [](const auto& a, const auto& b) { return a.second == b.second; }),
                     picked.end());
        if (picked.size() < 3)
            continue;
        QPointF middle;
        for (const auto& p : picked)
            middle += p.first;
        middle /= double(picked.size());
        // The shift comes before the first angle is taken. Without it the mean of a square's
        // corners and its centre pin would be that very pin, which has no angle of its own. With
        // it no two corners share a direction, so their order is definite.
        middle += QPointF(std::sqrt(2.0) * 1e-3, std::sqrt(5.0) * 1e-3);
        auto angle = [&](const QPointF& p) {
            return std::atan2(p.y() - middle.y(), p.x() - middle.x());
        };
        std::sort(picked.begin(), picked.end(),
                  [&](const auto& a, const auto& b) { return angle(a.first) < angle(b.first); });
        // Every gap between neighbouring angles below a half turn: the
        // middle is inside, and the sides lie in wedges of their own.
        bool wide = false;
        for (size_t i = 0; i < picked.size(); ++i) {
            // From the last corner to the first the difference is negative and needs a full turn
            // added: from 135° back to -135° it is -270° + 360° = 90°.
            double gap = angle(picked[(i + 1) % picked.size()].first) - angle(picked[i].first);
            if (gap <= 0)
                gap += 2 * M_PI;
            // A gap of a half turn or more means that the middle lies outside or on a side, where
            // sorting by angle no longer promises a simple polygon. The tiny margin also turns
            // away gaps that rounding leaves just below it.
            wide = wide || gap >= M_PI - 1e-9;
        }
        if (wide)
            continue;
        Points band;
        for (const auto& p : picked)
            band.push_back(p.second);
        // The area is taken while the band is still open, as area() wants each corner once. The
        // closing vertex for count() is added after it.
        const auto area = kind.area(band);
        if (area->rational == 0)
            continue; // all on one line
        band.push_back(band.front());
        const auto count = ShapePins::count(kind, band);
        // By its construction the polygon doesn't cross itself and lies on pins of a lattice, so a
        // missing count is a failure and not a case to skip.
        QVERIFY2(count, qPrintable(QStringLiteral("not counted, %1 corners").arg(picked.size())));
        const BoardKind::Area pick = ShapePins::pickArea(kind, *count);
        // Compares two fractions by multiplying crosswise, with no division and no tolerance: 1/2
        // and 2/4 agree because 1 · 4 = 2 · 2.
        if (pick.rational * area->denominator != area->rational * pick.denominator)
            QFAIL(qPrintable(QStringLiteral("Pick %1/%2, shoelace %3/%4 on %5")
                                 .arg(pick.rational)
                                 .arg(pick.denominator)
                                 .arg(area->rational)
                                 .arg(area->denominator)
                                 .arg(kind.id())));
        largest = std::max(largest, count->inner);
        ++tested;
    }
    // Not only slivers: some enclose many pins.
    QVERIFY(largest >= 20);
}

// The scale is the second band's size measured by the first. The basic triangle has the legs 2 and
// 1, a shape without symmetry, so turning and mirroring can be told apart. Where the bands are not
// similar the scale is 0 and is not compared.
void ShapePropertiesTests::congruence_data()
{
    QTest::addColumn<const BoardKind*>("kind");
    QTest::addColumn<Points>("first");
    QTest::addColumn<Points>("second");
    QTest::addColumn<bool>("congruent");
    QTest::addColumn<bool>("onlyMirrored");
    QTest::addColumn<bool>("similar");
    QTest::addColumn<double>("scale");
    const auto s = square(5);
    const Points triangle = closed({s5(0, 0), s5(2, 0), s5(0, 1)});
    QTest::newRow("moved") << s << triangle << closed({s5(2, 2), s5(4, 2), s5(2, 3)}) << true
                           << false << true << 1.0;
    // The leg of 2 now points down and the leg of 1 to the left: a quarter turn clockwise takes
    // right to down and down to left.
    QTest::newRow("turned a quarter")
        << s << triangle << closed({s5(4, 0), s5(4, 2), s5(3, 0)}) << true << false << true << 1.0;
    QTest::newRow("turned half") << s << triangle << closed({s5(4, 4), s5(2, 4), s5(4, 3)}) << true
                                 << false << true << 1.0;
    QTest::newRow("mirrored") << s << triangle << closed({s5(4, 0), s5(2, 0), s5(4, 1)}) << true
                              << true << true << 1.0;
    // Here right has become down and down has become right. No turn does that, so one band has to
    // be turned over.
    QTest::newRow("mirrored and turned")
        << s << triangle << closed({s5(0, 0), s5(0, 2), s5(1, 0)}) << true << true << true << 1.0;
    // The same three pins in reverse order. The direction in which a band was laid must not be
    // taken for a mirror image.
    QTest::newRow("begun elsewhere, the other way round")
        << s << triangle << closed({s5(0, 1), s5(2, 0), s5(0, 0)}) << true << false << true << 1.0;
    // The second band passes straight through (2, 2). Only when that pin is dropped do both have
    // four corners to compare.
    QTest::newRow("a pin on a side") << s << closed({s5(0, 0), s5(2, 0), s5(2, 1), s5(0, 1)})
                                     << closed({s5(1, 1), s5(1, 3), s5(2, 3), s5(2, 2), s5(2, 1)})
                                     << true << false << true << 1.0;
    // An isosceles triangle is its own mirror image, so a turn is enough to match the two and
    // onlyMirrored stays false.
    QTest::newRow("symmetric, mirrored")
        << s << closed({s5(0, 0), s5(2, 1), s5(4, 0)}) << closed({s5(0, 4), s5(2, 3), s5(4, 4)})
        << true << false << true << 1.0;
    QTest::newRow("scaled by 2") << s << triangle << closed({s5(0, 0), s5(4, 0), s5(0, 2)}) << false
                                 << false << true << 2.0;
    // The legs grow from 2 and 1 to 2·√2 and √2, the same factor for both.
    QTest::newRow("scaled by √2 and turned")
        << s << triangle << closed({s5(1, 0), s5(3, 2), s5(0, 1)}) << false << false << true
        << std::sqrt(2.0);
    // The triangle is turned over as well, but onlyMirrored speaks of congruent bands and stays
    // false here.
    QTest::newRow("scaled and mirrored")
        << s << triangle << closed({s5(4, 0), s5(0, 0), s5(4, 2)}) << false << false << true << 2.0;
    QTest::newRow("different") << s << triangle << closed({s5(0, 0), s5(2, 0), s5(0, 2)}) << false
                               << false << false << 0.0;
    // Both have the sides √5, √5, √13, √13, one as a dart and one as a convex kite: equal lengths
    // alone must not count as congruent.
    QTest::newRow("same sides, other angles")
        << s << closed({s5(0, 0), s5(2, 1), s5(4, 0), s5(2, 3)})
        << closed({s5(0, 1), s5(2, 0), s5(4, 1), s5(2, 4)}) << false << false << false << 0.0;
    // The same pins, but one band lacks its closing side.
    QTest::newRow("open and closed")
        << s << Points{s5(0, 0), s5(2, 0), s5(0, 1)} << triangle << false << false << false << 0.0;
    QTest::newRow("open paths turned")
        << s << Points{s5(0, 0), s5(1, 0), s5(1, 2)} << Points{s5(4, 4), s5(3, 4), s5(3, 2)} << true
        << false << true << 1.0;
    QTest::newRow("open paths mirrored")
        << s << Points{s5(0, 0), s5(1, 0), s5(1, 2)} << Points{s5(4, 0), s5(3, 0), s5(3, 2)} << true
        << true << true << 1.0;
    QTest::newRow("iso triangles up and down")
        << iso() << closed({hex(0, 0), hex(1, 0), hex(0, 1)})
        << closed({hex(2, -1), hex(3, -2), hex(3, -1)}) << true << false << true << 1.0;
    // Lengths of 1 and √3 show that the scale need not be rational on this board either.
    QTest::newRow("iso triangles of side 1 and √3")
        << iso() << closed({hex(0, 0), hex(1, 0), hex(0, 1)})
        << closed({hex(0, 0), hex(1, 1), hex(-1, 2)}) << false << false << true << std::sqrt(3.0);
    QTest::newRow("circle twelfths turned")
        << circle() << closed({round(-1), round(0), round(1)})
        << closed({round(-1), round(5), round(6)}) << true << false << true << 1.0;
    QTest::newRow("circle triangle and square")
        << circle() << rim(4) << rim(3) << false << false << false << 0.0;
}

void ShapePropertiesTests::congruence()
{
    QFETCH(const BoardKind*, kind);
    QFETCH(Points, first);
    QFETCH(Points, second);
    QFETCH(bool, congruent);
    QFETCH(bool, onlyMirrored);
    QFETCH(bool, similar);
    QFETCH(double, scale);
    // Compares each pair both ways round. The three answers must not depend on the order, while
    // the scale turns into its inverse: 2 one way is 1/2 the other.
    for (const bool swapped : {false, true}) {
        const auto c =
            ShapeCongruence::compare(*kind, swapped ? second : first, swapped ? first : second);
        QVERIFY(c);
        QCOMPARE(c->congruent, congruent);
        QCOMPARE(c->onlyMirrored, onlyMirrored);
        QCOMPARE(c->similar, similar);
        // Asked just for similar bands, which also keeps 1 / scale away from the zero in the other
        // rows.
        if (similar) {
            const double expected = swapped ? 1 / scale : scale;
            QVERIFY2(std::fabs(c->scale - expected) < 1e-9, qPrintable(QString::number(c->scale)));
        }
    }
}

// Fills in the comparison by hand, so the wording is tested without any board or band.
void ShapePropertiesTests::congruenceTexts()
{
    ShapeCongruence::Comparison same;
    same.congruent = same.similar = true;
    same.scale = 1;
    QCOMPARE(ShapeCongruence::text(same, true),
             QString::fromUtf8("Die Bänder sind deckungsgleich (kongruent)."));
    ShapeCongruence::Comparison mirror = same;
    mirror.onlyMirrored = true;
    QCOMPARE(ShapeCongruence::text(mirror, false),
             QStringLiteral("The bands are congruent when one is turned over: they are mirror "
                            "images."));
    // The scale √2 has to appear rounded to two places and with the German comma, as 1,41.
    ShapeCongruence::Comparison scaled;
    scaled.similar = true;
    scaled.scale = std::sqrt(2.0);
    QCOMPARE(ShapeCongruence::text(scaled, true),
             QString::fromUtf8("Die Bänder sind nicht deckungsgleich, aber ähnlich: Die Seiten "
                               "des zweiten sind 1,41-mal so lang."));
    // A comparison left at its defaults must read as neither congruent nor similar.
    QCOMPARE(ShapeCongruence::text({}, false),
             QStringLiteral("The bands are neither congruent nor similar."));
}

void ShapePropertiesTests::traitsAgreeWithTheirShape_data()
{
    // Ukrainian says a trapezium's traits in the feminine, a triangle's in
    // the masculine; German writes both alike.
    QTest::addColumn<Points>("band");
    // The language travels as a plain int, which QTest can carry without a metatype of its own,
    // and is cast back in the test.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    const Points trapezium = closed({s5(0, 0), s5(3, 0), s5(2, 1), s5(1, 1)});
    const Points rightTrapezium = closed({s5(0, 0), s5(2, 0), s5(1, 1), s5(0, 1)});
    // The right angle is at (1, 1), between two sides of √2, so both traits appear and in this
    // order.
    const Points triangle = closed({s5(0, 0), s5(2, 0), s5(1, 1)});
    QTest::newRow("de, trapezium")
        << trapezium << int(Language::German) << QString::fromUtf8("Trapez (gleichschenklig)");
    QTest::newRow("uk, trapezium")
        << trapezium << int(Language::Ukrainian) << QString::fromUtf8("Трапеція (рівнобічна)");
    QTest::newRow("uk, right trapezium")
        << rightTrapezium << int(Language::Ukrainian) << QString::fromUtf8("Трапеція (прямокутна)");
    QTest::newRow("de, triangle") << triangle << int(Language::German)
                                  << QString::fromUtf8("Dreieck (rechtwinklig, gleichschenklig)");
}

void ShapePropertiesTests::traitsAgreeWithTheirShape()
{
    QFETCH(Points, band);
    QFETCH(int, language);
    QFETCH(QString, name);
    // The language picks the overload of name() that takes a Language. The tests above use the one
    // that takes a bool for German.
    QCOMPARE(ShapeProperties::name(properties(square(5), band), Language(language)), name);
}

// Supplies main() with an application object and runs the slots. The class with Q_OBJECT stands in
// a .cpp, so its moc output has to be included after it, or the meta-object would be missing at
// link time.
QTEST_MAIN(ShapePropertiesTests)
#include "test_shape_properties.moc"
