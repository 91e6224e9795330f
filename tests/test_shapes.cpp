// SPDX-License-Identifier: GPL-3.0-or-later
// Whole bands moved, copied, turned and mirrored on every kind of board,
// with the results worked out by hand on the board's lattice, and the
// exact pin positions those moves are made on.
#include "model/board/board_document.h"
#include "model/board/board_kind.h"
#include "model/image/canvas.h"
#include "model/measure/shape_edit.h"
#include "model/measure/shape_plane.h"
#include "model/measure/shape_transform.h"

#include <QGuiApplication>
#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(const BoardKind*)
Q_DECLARE_METATYPE(ShapeTransform::Refusal)
Q_DECLARE_METATYPE(ShapeTransform::Arrow)

namespace {
using Points = std::vector<QPoint>;
using ShapeTransform::Arrow;
using ShapeTransform::Refusal;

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

// A pin of a square board by column and row.
QPoint at(const BoardKind* kind, int column, int row)
{
    int side = 0;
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
    return QPoint(300 + 66 * q + 33 * r, 300 + int(std::lround(r * 66 * std::sqrt(3.0) / 2)));
}

// The circle's pin k (0 at the top, clockwise), or its centre for -1.
QPoint round(int k)
{
    return BoardKind::circle().pins()[size_t(k + 1)];
}

// A band drawn as the window draws it: its first press a line of length
// zero, then a line to each pin.
void draw(BoardDocument& document, const Points& vertices, QRgb colour, int width = 3)
{
    const int id = document.newBand();
    BoardDocument::Segment segment;
    segment.band = id;
    segment.colour = colour;
    segment.width = width;
    segment.from = segment.to = vertices.front();
    document.addSegment(segment);
    for (size_t i = 1; i < vertices.size(); ++i) {
        segment.from = vertices[i - 1];
        segment.to = vertices[i];
        document.addSegment(segment);
    }
}

BoardDocument board()
{
    QImage white(601, 601, Canvas::kFormat);
    white.fill(Qt::white);
    BoardDocument document;
    document.reset(white);
    return document;
}

Points closed(Points corners)
{
    corners.push_back(corners.front());
    return corners;
}

QString listed(const Points& points)
{
    QStringList out;
    for (const QPoint p : points)
        out << QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
    return out.join(QLatin1Char(' '));
}

// Compares an outcome with the expected vertices, or with the refusal and
// the band left as it was.
void expect(const ShapeTransform::Outcome& outcome, const Points& band, const Points& expected,
            Refusal refusal)
{
    QCOMPARE(outcome.refusal, refusal);
    const Points& want = refusal == Refusal::None ? expected : band;
    QVERIFY2(outcome.vertices == want,
             qPrintable(listed(outcome.vertices) + QStringLiteral(" instead of ") + listed(want)));
}
} // namespace

class ShapesTests : public QObject {
    Q_OBJECT

private slots:
    void exactPointsAreThePins_data();
    void exactPointsAreThePins();
    void turns_data();
    void turns();
    void centrePin_data();
    void centrePin();
    void mirrors_data();
    void mirrors();
    void aFullTurnAndTwoMirrorsGiveTheBandBack();
    void arrowSteps_data();
    void arrowSteps();
    void isometricUpUndoesDownAndTwoDownsGoStraight();
    void drags_data();
    void drags();
    void everyDragLandsOnPins_data();
    void everyDragLandsOnPins();
    void copies_data();
    void copies();
    void refusalsAreSaidInBothLanguages();
    void aChangedBandKeepsItsPlaceAmongTheOperations_data();
    void aChangedBandKeepsItsPlaceAmongTheOperations();
    void aCopyIsDrawnLastWithTheBandsPenAndFill();
    void axisLinesRunThroughTheirPinAcrossTheBoard();
};

void ShapesTests::exactPointsAreThePins_data()
{
    QTest::addColumn<const BoardKind*>("kind");
    for (const BoardKind* kind : BoardKind::all())
        QTest::newRow(qPrintable(kind->id())) << kind;
}

// Each pin's exact point, scaled by the unit, is where the pin is drawn,
// and the exact distance of any two pins is the board's own.
void ShapesTests::exactPointsAreThePins()
{
    QFETCH(const BoardKind*, kind);
    const ShapePlane::Plane& plane = ShapePlane::Plane::of(*kind);
    QCOMPARE(&plane.kind(), kind);
    const std::vector<QPoint>& pins = kind->pins();
    QCOMPARE(plane.points().size(), pins.size());
    // The origin: the top-left pin of a square, the middle otherwise.
    const QPointF origin =
        kind->shape() == BoardKind::Shape::Square ? QPointF(pins.front()) : QPointF(300, 300);
    for (size_t i = 0; i < pins.size(); ++i) {
        const QPointF drawn = origin + plane.points()[i].value() * kind->unitLength();
        QVERIFY2(std::fabs(drawn.x() - pins[i].x()) <= 1 && std::fabs(drawn.y() - pins[i].y()) <= 1,
                 qPrintable(QStringLiteral("pin %1").arg(i)));
        QCOMPARE(plane.pin(plane.points()[i]), std::optional<QPoint>(pins[i]));
        QVERIFY(plane.onBoard(plane.points()[i].value()));
    }
    for (size_t i = 0; i < pins.size(); i += 3)
        for (size_t j = 0; j < pins.size(); j += 2) {
            const ShapePlane::Point d = plane.points()[j] - plane.points()[i];
            const double exact = std::sqrt(ShapePlane::dot(d, d).value()); // twice the distance
            double board = 0;
            const auto terms = kind->doubledDistance(pins[i], pins[j]);
            for (const auto& [radicand, coefficient] : *terms)
                board += coefficient * std::sqrt(double(radicand));
            QVERIFY(std::fabs(exact - board) < 1e-9);
        }
    QVERIFY(!plane.exact(pins.front() + QPoint(1, 0)));
}

void ShapesTests::turns_data()
{
    QTest::addColumn<const BoardKind*>("kind");
    QTest::addColumn<Points>("band");
    QTest::addColumn<QPoint>("pivot");
    QTest::addColumn<int>("steps"); // anticlockwise as seen
    QTest::addColumn<Points>("expected");
    QTest::addColumn<Refusal>("refusal");
    const Refusal ok = Refusal::None;
    // Square boards, a quarter turn: anticlockwise (dx, dy) -> (dy, -dx)
    // with rows counted downwards, clockwise (dx, dy) -> (-dy, dx).
    const Points triangle = closed({s5(0, 0), s5(2, 0), s5(0, 1)});
    QTest::newRow("5x5 anticlockwise about the middle")
        << square(5) << triangle << s5(2, 2) << 1 << closed({s5(0, 4), s5(0, 2), s5(1, 4)}) << ok;
    QTest::newRow("5x5 clockwise about the middle")
        << square(5) << triangle << s5(2, 2) << -1 << closed({s5(4, 0), s5(4, 2), s5(3, 0)}) << ok;
    QTest::newRow("5x5 half a turn")
        << square(5) << triangle << s5(2, 2) << 2 << closed({s5(4, 4), s5(2, 4), s5(4, 3)}) << ok;
    QTest::newRow("5x5 about a corner of its own, off the board")
        << square(5) << triangle << s5(0, 0) << 1 << Points{} << Refusal::LeavesBoard;
    QTest::newRow("5x5 about a pin outside the band")
        << square(5) << Points{s5(0, 0), s5(1, 0)} << s5(3, 3) << -1 << Points{}
        << Refusal::LeavesBoard;
    QTest::newRow("3x3 the top edge to the left edge")
        << square(3) << Points{at(square(3), 0, 0), at(square(3), 2, 0)} << at(square(3), 1, 1) << 1
        << Points{at(square(3), 0, 2), at(square(3), 0, 0)} << ok;
    const auto s8 = square(8);
    QTest::newRow("8x8 an L about its corner")
        << s8 << Points{at(s8, 3, 1), at(s8, 3, 4), at(s8, 5, 4)} << at(s8, 3, 4) << -1
        << Points{at(s8, 6, 4), at(s8, 3, 4), at(s8, 3, 6)} << ok;
    const auto s11 = square(11);
    QTest::newRow("11x11 over the bottom edge")
        << s11 << Points{at(s11, 9, 10), at(s11, 10, 10)} << at(s11, 10, 10) << 1 << Points{}
        << Refusal::LeavesBoard;
    // The isometric board, a sixth: (1, 0) goes up to the right to
    // (1, -1), (0, 1) comes up to (1, 0).
    QTest::newRow("iso anticlockwise about the middle")
        << iso() << closed({hex(0, 0), hex(1, 0), hex(0, 1)}) << hex(0, 0) << 1
        << closed({hex(0, 0), hex(1, -1), hex(1, 0)}) << ok;
    QTest::newRow("iso clockwise about the middle")
        << iso() << closed({hex(0, 0), hex(1, 0), hex(0, 1)}) << hex(0, 0) << -1
        << closed({hex(0, 0), hex(0, 1), hex(-1, 1)}) << ok;
    QTest::newRow("iso about a pin off its middle")
        << iso() << Points{hex(2, 0), hex(3, 0)} << hex(1, 0) << 3 << Points{hex(0, 0), hex(-1, 0)}
        << ok;
    QTest::newRow("iso over the top right edge")
        << iso() << Points{hex(3, -4), hex(4, -4)} << hex(4, -4) << -1 << Points{}
        << Refusal::LeavesBoard;
    // The circle, a twelfth: about the centre each pin goes one back.
    QTest::newRow("circle about the centre")
        << circle() << closed({round(-1), round(0), round(1)}) << round(-1) << 1
        << closed({round(-1), round(11), round(0)}) << ok;
    QTest::newRow("circle five twelfths clockwise")
        << circle() << Points{round(2), round(7)} << round(-1) << -5 << Points{round(7), round(0)}
        << ok;
    // About a pin on the rim, the centre lands a radius from it: on pin 2
    // after two twelfths, between pins after one, beyond the rim for the
    // far end of a diameter.
    QTest::newRow("circle two twelfths about the top pin")
        << circle() << Points{round(-1), round(0)} << round(0) << 2 << Points{round(2), round(0)}
        << ok;
    QTest::newRow("circle one twelfth about the top pin")
        << circle() << Points{round(-1), round(0)} << round(0) << 1 << Points{} << Refusal::OffPins;
    QTest::newRow("circle a diameter about its end")
        << circle() << Points{round(0), round(6)} << round(0) << 1 << Points{}
        << Refusal::LeavesBoard;
    QTest::newRow("a band drawn freely") << square(5) << Points{s5(0, 0), s5(1, 1) + QPoint(3, 0)}
                                         << s5(2, 2) << 1 << Points{} << Refusal::NotOnPins;
    QTest::newRow("a pivot that is no pin") << square(5) << Points{s5(0, 0), s5(1, 1)}
                                            << QPoint(1, 1) << 1 << Points{} << Refusal::NotOnPins;
}

void ShapesTests::turns()
{
    QFETCH(const BoardKind*, kind);
    QFETCH(Points, band);
    QFETCH(QPoint, pivot);
    QFETCH(int, steps);
    QFETCH(Points, expected);
    QFETCH(Refusal, refusal);
    expect(ShapeTransform::turned(*kind, band, pivot, steps), band, expected, refusal);
}

void ShapesTests::centrePin_data()
{
    QTest::addColumn<const BoardKind*>("kind");
    QTest::addColumn<Points>("band");
    QTest::addColumn<QPoint>("pin");
    QTest::newRow("5x5 square around a pin")
        << square(5) << closed({s5(1, 1), s5(3, 1), s5(3, 3), s5(1, 3)}) << s5(2, 2);
    // The middle of a 2 x 1 rectangle lies between two pins: the first.
    QTest::newRow("5x5 lying rectangle")
        << square(5) << closed({s5(0, 1), s5(2, 1), s5(2, 2), s5(0, 2)}) << s5(1, 1);
    // An L: its area's middle (19/14, 19/14), not its corners' mean (5/3, 5/3).
    QTest::newRow("5x5 L") << square(5)
                           << closed({s5(0, 0), s5(4, 0), s5(4, 1), s5(1, 1), s5(1, 4), s5(0, 4)})
                           << s5(1, 1);
    QTest::newRow("5x5 open band") << square(5) << Points{s5(0, 0), s5(4, 0), s5(4, 2)} << s5(3, 1);
    QTest::newRow("iso big triangle")
        << iso() << closed({hex(0, 0), hex(3, 0), hex(0, 3)}) << hex(1, 1);
    QTest::newRow("circle: always the centre")
        << circle() << closed({round(0), round(1), round(2)}) << round(-1);
}

void ShapesTests::centrePin()
{
    QFETCH(const BoardKind*, kind);
    QFETCH(Points, band);
    QFETCH(QPoint, pin);
    QCOMPARE(ShapeTransform::centrePin(*kind, band), std::optional<QPoint>(pin));
}

void ShapesTests::mirrors_data()
{
    QTest::addColumn<const BoardKind*>("kind");
    QTest::addColumn<Points>("band");
    QTest::addColumn<QPoint>("pin");
    QTest::addColumn<int>("degrees");
    QTest::addColumn<Points>("expected");
    QTest::addColumn<Refusal>("refusal");
    const Refusal ok = Refusal::None;
    const Points band{s5(0, 0), s5(1, 0), s5(0, 3)};
    QTest::newRow("5x5 vertical through the middle column")
        << square(5) << band << s5(2, 0) << 90 << Points{s5(4, 0), s5(3, 0), s5(4, 3)} << ok;
    QTest::newRow("5x5 horizontal through the middle row")
        << square(5) << band << s5(0, 2) << 0 << Points{s5(0, 4), s5(1, 4), s5(0, 1)} << ok;
    QTest::newRow("5x5 rising diagonal")
        << square(5) << band << s5(2, 2) << 45 << Points{s5(4, 4), s5(4, 3), s5(1, 4)} << ok;
    QTest::newRow("5x5 falling diagonal")
        << square(5) << band << s5(2, 2) << 135 << Points{s5(0, 0), s5(0, 1), s5(3, 0)} << ok;
    QTest::newRow("5x5 the rising diagonal from its end, turned round")
        << square(5) << band << s5(4, 0) << 45 + 180 << Points{s5(4, 4), s5(4, 3), s5(1, 4)} << ok;
    QTest::newRow("4x4 vertical through the left column")
        << square(4) << Points{at(square(4), 0, 0), at(square(4), 1, 0)} << at(square(4), 0, 2)
        << 90 << Points{} << Refusal::LeavesBoard;
    QTest::newRow("square board at 30 degrees")
        << square(5) << band << s5(2, 2) << 30 << Points{} << Refusal::OffPins;
    // The isometric board: (q, r) -> (q + r, -r) in the middle row, and
    // (-q - r, r) in the upright line through the middle.
    const Points tri = closed({hex(0, 0), hex(1, 0), hex(0, 1)});
    QTest::newRow("iso horizontal")
        << iso() << tri << hex(-2, 0) << 0 << closed({hex(0, 0), hex(1, 0), hex(1, -1)}) << ok;
    QTest::newRow("iso vertical") << iso() << tri << hex(0, 0) << 90
                                  << closed({hex(0, 0), hex(-1, 0), hex(-1, 1)}) << ok;
    // At 30 degrees the row's direction goes to 60, the one at -60 to 120.
    QTest::newRow("iso at 30 degrees")
        << iso() << tri << hex(0, 0) << 30 << closed({hex(0, 0), hex(1, -1), hex(0, -1)}) << ok;
    QTest::newRow("iso along a lattice line at 60 degrees")
        << iso() << tri << hex(0, 0) << 60 << closed({hex(0, 0), hex(0, -1), hex(-1, 0)}) << ok;
    QTest::newRow("iso vertical at the right corner")
        << iso() << Points{hex(2, 0), hex(3, 0)} << hex(4, 0) << 90 << Points{}
        << Refusal::LeavesBoard;
    // The circle: k -> 12 - k at the vertical, 6 - k at the horizontal,
    // 4 - k at the diameter through pin 2.
    QTest::newRow("circle vertical")
        << circle() << closed({round(-1), round(1), round(3)}) << round(-1) << 90
        << closed({round(-1), round(11), round(9)}) << ok;
    QTest::newRow("circle horizontal through pin 3")
        << circle() << Points{round(0), round(1), round(2)} << round(3) << 0
        << Points{round(6), round(5), round(4)} << ok;
    QTest::newRow("circle at 30 degrees")
        << circle() << Points{round(0), round(1), round(2), round(-1)} << round(-1) << 30
        << Points{round(4), round(3), round(2), round(-1)} << ok;
    QTest::newRow("circle horizontal through the top pin")
        << circle() << Points{round(-1), round(0)} << round(0) << 0 << Points{}
        << Refusal::LeavesBoard;
}

void ShapesTests::mirrors()
{
    QFETCH(const BoardKind*, kind);
    QFETCH(Points, band);
    QFETCH(QPoint, pin);
    QFETCH(int, degrees);
    QFETCH(Points, expected);
    QFETCH(Refusal, refusal);
    expect(ShapeTransform::mirrored(*kind, band, {pin, degrees}), band, expected, refusal);
}

// On every board: as many turns as make a full round, and every mirror
// done twice, bring a band back to its pins; one turn or mirror moves it.
void ShapesTests::aFullTurnAndTwoMirrorsGiveTheBandBack()
{
    for (const BoardKind* kind : BoardKind::all()) {
        // Round the middle pin, a right triangle at it.
        QPoint pivot;
        Points band;
        if (kind->shape() == BoardKind::Shape::Square) {
            int side = 0;
            while (side * side < int(kind->pins().size()))
                ++side;
            const int m = side / 2;
            pivot = at(kind, m, m);
            band = closed({pivot, at(kind, m + 1, m), at(kind, m, m + 1)});
        } else if (kind->shape() == BoardKind::Shape::Isometric) {
            pivot = hex(0, 0);
            band = closed({pivot, hex(1, 0), hex(1, 1)});
        } else {
            pivot = round(-1);
            band = closed({pivot, round(0), round(2)});
        }
        const int turns = 360 / ShapeTransform::turnStep(*kind);
        Points now = band;
        for (int i = 0; i < turns; ++i) {
            const auto outcome = ShapeTransform::turned(*kind, now, pivot, 1);
            QVERIFY2(outcome.ok(), qPrintable(kind->id()));
            if (i == 0)
                QVERIFY(outcome.vertices != band);
            now = outcome.vertices;
        }
        QCOMPARE(now, band);
        for (int degrees : ShapeTransform::mirrorAngles(*kind)) {
            const auto once = ShapeTransform::mirrored(*kind, band, {pivot, degrees});
            QVERIFY2(once.ok(), qPrintable(kind->id() + QString::number(degrees)));
            const auto twice = ShapeTransform::mirrored(*kind, once.vertices, {pivot, degrees});
            QCOMPARE(twice.vertices, band);
        }
    }
}

void ShapesTests::arrowSteps_data()
{
    QTest::addColumn<const BoardKind*>("kind");
    QTest::addColumn<Points>("band");
    QTest::addColumn<Arrow>("arrow");
    QTest::addColumn<Points>("expected");
    QTest::addColumn<Refusal>("refusal");
    const Refusal ok = Refusal::None;
    const Points line{s5(0, 0), s5(1, 1)};
    QTest::newRow("5x5 right") << square(5) << line << Arrow::Right << Points{s5(1, 0), s5(2, 1)}
                               << ok;
    QTest::newRow("5x5 down") << square(5) << line << Arrow::Down << Points{s5(0, 1), s5(1, 2)}
                              << ok;
    QTest::newRow("5x5 up at the top edge")
        << square(5) << line << Arrow::Up << Points{} << Refusal::LeavesBoard;
    QTest::newRow("5x5 left at the left edge")
        << square(5) << line << Arrow::Left << Points{} << Refusal::LeavesBoard;
    const auto s9 = square(9);
    QTest::newRow("9x9 left") << s9 << closed({at(s9, 8, 8), at(s9, 7, 8), at(s9, 8, 7)})
                              << Arrow::Left << closed({at(s9, 7, 8), at(s9, 6, 8), at(s9, 7, 7)})
                              << ok;
    QTest::newRow("iso right") << iso() << Points{hex(0, 0), hex(1, 0)} << Arrow::Right
                               << Points{hex(1, 0), hex(2, 0)} << ok;
    // From an even row down to the left, from an odd one down to the right.
    QTest::newRow("iso down from an even row")
        << iso() << Points{hex(0, 0), hex(1, 0)} << Arrow::Down << Points{hex(-1, 1), hex(0, 1)}
        << ok;
    QTest::newRow("iso down from an odd row") << iso() << Points{hex(0, 1), hex(1, 1)}
                                              << Arrow::Down << Points{hex(0, 2), hex(1, 2)} << ok;
    QTest::newRow("iso right at the right corner")
        << iso() << Points{hex(3, 0), hex(4, 0)} << Arrow::Right << Points{}
        << Refusal::LeavesBoard;
    QTest::newRow("iso down at the bottom") << iso() << Points{hex(0, 4), hex(-1, 4)} << Arrow::Down
                                            << Points{} << Refusal::LeavesBoard;
    QTest::newRow("circle has no steps")
        << circle() << Points{round(-1), round(0)} << Arrow::Right << Points{} << Refusal::NoSteps;
    QTest::newRow("a band drawn freely") << square(5) << Points{QPoint(60, 60), s5(1, 1)}
                                         << Arrow::Right << Points{} << Refusal::NotOnPins;
}

void ShapesTests::arrowSteps()
{
    QFETCH(const BoardKind*, kind);
    QFETCH(Points, band);
    QFETCH(Arrow, arrow);
    QFETCH(Points, expected);
    QFETCH(Refusal, refusal);
    expect(ShapeTransform::stepped(*kind, band, arrow), band, expected, refusal);
}

void ShapesTests::isometricUpUndoesDownAndTwoDownsGoStraight()
{
    const BoardKind& kind = BoardKind::isometric();
    const Points band{hex(-1, -2), hex(1, -3)};
    Points now = band;
    for (int i = 0; i < 4; ++i)
        now = ShapeTransform::stepped(kind, now, Arrow::Down).vertices;
    // Four rows down, and where it started across: (q, r) -> (q - 2, r + 4).
    QCOMPARE(now, (Points{hex(-3, 2), hex(-1, 1)}));
    QCOMPARE(now.front().x(), band.front().x());
    for (int i = 0; i < 4; ++i)
        now = ShapeTransform::stepped(kind, now, Arrow::Up).vertices;
    QCOMPARE(now, band);
}

void ShapesTests::drags_data()
{
    QTest::addColumn<const BoardKind*>("kind");
    QTest::addColumn<Points>("band");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<Points>("expected");
    const Points line{s5(0, 0), s5(1, 0)};
    QTest::newRow("5x5 to the nearest pins")
        << square(5) << line << QPoint(2 * 129 + 50, 129 + 20) << Points{s5(2, 1), s5(3, 1)};
    QTest::newRow("5x5 less than half a step") << square(5) << line << QPoint(60, -60) << line;
    QTest::newRow("5x5 far beyond the right edge")
        << square(5) << line << QPoint(2000, 0) << Points{s5(3, 0), s5(4, 0)};
    QTest::newRow("5x5 beyond the edge, sliding along it")
        << square(5) << line << QPoint(2000, 2 * 129 + 10) << Points{s5(3, 2), s5(4, 2)};
    QTest::newRow("5x5 beyond the corner")
        << square(5) << line << QPoint(-900, 900) << Points{s5(0, 4), s5(1, 4)};
    const auto s6 = square(6);
    QTest::newRow("6x6 up two steps")
        << s6 << closed({at(s6, 2, 3), at(s6, 3, 3), at(s6, 3, 4)}) << QPoint(10, -2 * 104)
        << closed({at(s6, 2, 1), at(s6, 3, 1), at(s6, 3, 2)});
    QTest::newRow("iso two and a half along the row")
        << iso() << Points{hex(-2, 0), hex(-1, 0)} << QPoint(2 * 66 + 30, 0)
        << Points{hex(0, 0), hex(1, 0)};
    QTest::newRow("iso one row down")
        << iso() << Points{hex(0, 0), hex(1, 0)} << QPoint(33, 57) << Points{hex(0, 1), hex(1, 1)};
    QTest::newRow("iso beyond the hexagon's edge")
        << iso() << Points{hex(0, 0), hex(1, 0)} << QPoint(-66 * 20, 0)
        << Points{hex(-4, 0), hex(-3, 0)};
    // On the circle a spoke moved a radius to the lower right is the chord
    // from pin 4 to pin 2; a triangle at the centre has no move at all.
    QTest::newRow("circle spoke") << circle() << Points{round(-1), round(0)} << QPoint(100, 100)
                                  << Points{round(4), round(2)};
    QTest::newRow("circle triangle stays")
        << circle() << closed({round(-1), round(0), round(1)}) << QPoint(100, 100)
        << closed({round(-1), round(0), round(1)});
}

void ShapesTests::drags()
{
    QFETCH(const BoardKind*, kind);
    QFETCH(Points, band);
    QFETCH(QPoint, offset);
    QFETCH(Points, expected);
    expect(ShapeTransform::dragged(*kind, band, offset), band, expected, Refusal::None);
}

void ShapesTests::copies_data()
{
    QTest::addColumn<const BoardKind*>("kind");
    QTest::addColumn<Points>("band");
    QTest::addColumn<Points>("taken"); // corners of the other bands
    QTest::addColumn<Points>("expected");
    const Points unit = closed({s5(0, 0), s5(1, 0), s5(1, 1), s5(0, 1)});
    // Clear of the square: two steps; of those, in its row to the right.
    QTest::newRow("5x5 to the right")
        << square(5) << unit << Points{} << closed({s5(2, 0), s5(3, 0), s5(3, 1), s5(2, 1)});
    QTest::newRow("5x5 a band there: below") << square(5) << unit << Points{s5(3, 1)}
                                             << closed({s5(0, 2), s5(1, 2), s5(1, 3), s5(0, 3)});
    QTest::newRow("5x5 at the right edge: to the left")
        << square(5) << closed({s5(3, 2), s5(4, 2), s5(4, 3), s5(3, 3)}) << Points{}
        << closed({s5(1, 2), s5(2, 2), s5(2, 3), s5(1, 3)});
    // No place clear of it, none on free pins: on its own pins.
    const auto s3 = square(3);
    QTest::newRow("3x3 a square that fills half the board")
        << s3 << closed({at(s3, 0, 0), at(s3, 2, 0), at(s3, 2, 1), at(s3, 0, 1)}) << Points{}
        << closed({at(s3, 0, 1), at(s3, 2, 1), at(s3, 2, 2), at(s3, 0, 2)});
    QTest::newRow("3x3 no room at all: on the band")
        << s3 << closed({at(s3, 0, 0), at(s3, 2, 0), at(s3, 2, 2), at(s3, 0, 2)}) << Points{}
        << closed({at(s3, 0, 0), at(s3, 2, 0), at(s3, 2, 2), at(s3, 0, 2)});
    QTest::newRow("iso beside along the row")
        << iso() << closed({hex(0, 0), hex(1, 0), hex(0, 1)}) << Points{}
        << closed({hex(2, 0), hex(3, 0), hex(2, 1)});
    QTest::newRow("circle: on the band") << circle() << closed({round(-1), round(0), round(1)})
                                         << Points{} << closed({round(-1), round(0), round(1)});
}

void ShapesTests::copies()
{
    QFETCH(const BoardKind*, kind);
    QFETCH(Points, band);
    QFETCH(Points, taken);
    QFETCH(Points, expected);
    expect(ShapeTransform::copied(*kind, band, taken), band, expected, Refusal::None);
}

void ShapesTests::refusalsAreSaidInBothLanguages()
{
    const QList<Refusal> all{Refusal::NotOnPins, Refusal::LeavesBoard, Refusal::OffPins,
                             Refusal::NoSteps};
    QStringList seen;
    for (const Refusal r : all)
        for (const bool german : {true, false}) {
            const QString text = ShapeTransform::refusalText(r, german);
            QVERIFY(text.endsWith(QLatin1Char('.')));
            QVERIFY(!seen.contains(text));
            seen << text;
        }
    QCOMPARE(ShapeTransform::refusalText(Refusal::LeavesBoard, true),
             QString::fromUtf8("Das Band würde über den Rand des Bretts hinausgehen."));
    QCOMPARE(ShapeTransform::refusalText(Refusal::OffPins, false),
             QStringLiteral("The band would not land on pins."));
    QVERIFY(ShapeTransform::refusalText(Refusal::None, true).isEmpty());
}

void ShapesTests::aChangedBandKeepsItsPlaceAmongTheOperations_data()
{
    QTest::addColumn<Points>("band");
    QTest::addColumn<Points>("changed");
    const Points square = closed({s5(1, 1), s5(2, 1), s5(2, 2), s5(1, 2)});
    // Each corner onto the next one's pin, and all round: no two corners
    // in a row may meet on the way.
    QTest::newRow("one step to the right")
        << square << closed({s5(2, 1), s5(3, 1), s5(3, 2), s5(2, 2)});
    QTest::newRow("turned onto itself")
        << square << closed({s5(2, 1), s5(2, 2), s5(1, 2), s5(1, 1)});
    QTest::newRow("open, along itself")
        << Points{s5(0, 0), s5(1, 0), s5(2, 0)} << Points{s5(1, 0), s5(2, 0), s5(3, 0)};
}

// Changed under a band drawn after it, the band is drawn where it was among
// the operations: the board is the one drawn with the new corners at once.
void ShapesTests::aChangedBandKeepsItsPlaceAmongTheOperations()
{
    QFETCH(Points, band);
    QFETCH(Points, changed);
    const Points over{s5(0, 0), s5(4, 4)};
    BoardDocument before = board();
    draw(before, band, 0xff0000);
    draw(before, over, 0x0000ff, 7);
    BoardDocument expected = board();
    draw(expected, changed, 0xff0000);
    draw(expected, over, 0x0000ff, 7);

    const BoardDocument after = ShapeEdit::withVertices(before, 1, changed);
    QCOMPARE(after.bands().size(), size_t(2));
    QCOMPARE(after.bands()[0].vertices, changed);
    QCOMPARE(after.bands()[1].vertices, over);
    QCOMPARE(after.render(), expected.render());
    // Another number of vertices, or no such band: nothing changes.
    QVERIFY(ShapeEdit::withVertices(before, 1, Points{s5(0, 0)}).sameAs(before));
    QVERIFY(ShapeEdit::withVertices(before, 9, changed).sameAs(before));
}

void ShapesTests::aCopyIsDrawnLastWithTheBandsPenAndFill()
{
    const Points band = closed({s5(0, 0), s5(1, 0), s5(1, 1), s5(0, 1)});
    const Points copy = closed({s5(2, 0), s5(3, 0), s5(3, 1), s5(2, 1)});
    BoardDocument before = board();
    draw(before, band, 0x00ff00, 5);
    draw(before, Points{s5(2, 0), s5(2, 4)}, 0x0000ff);
    before = before.withFill(1, 0x00ff00);
    const BoardDocument after = ShapeEdit::withCopy(before, *before.band(1), copy);
    QCOMPARE(after.lastBand(), 3);
    const auto made = after.band(3);
    QVERIFY(made);
    QCOMPARE(made->vertices, copy);
    QCOMPARE(made->colour, QRgb(0x00ff00));
    QCOMPARE(made->width, 5);
    QVERIFY(made->filled);
    // Over the blue line, which it crosses.
    BoardDocument expected = before;
    draw(expected, copy, 0x00ff00, 5);
    expected = expected.withFill(3, 0x00ff00);
    QCOMPARE(after.render(), expected.render());
    QCOMPARE(after.render().pixel(s5(2, 0) + QPoint(0, 40)), QRgb(0xff00ff00));
    QVERIFY(ShapeEdit::withCopy(before, *before.band(1), Points{}).sameAs(before));
}

void ShapesTests::axisLinesRunThroughTheirPinAcrossTheBoard()
{
    for (const BoardKind* kind : BoardKind::all())
        for (int degrees : ShapeTransform::mirrorAngles(*kind)) {
            const QPoint pin = kind->shape() == BoardKind::Shape::Circle
                                   ? kind->pins().front()
                                   : kind->pins()[kind->pins().size() / 2];
            const QLineF line = ShapeTransform::axisLine(*kind, {pin, degrees});
            // Its angle as seen, and every pin on its line lies between its
            // ends, which stay on the board's picture.
            const double off = std::fmod(line.angle() - degrees + 360, 180);
            QVERIFY(off < 1e-6 || off > 180 - 1e-6);
            const QPointF d = (line.p2() - line.p1()) / line.length();
            int onIt = 0;
            for (const QPoint p : kind->pins()) {
                const QPointF e = QPointF(p) - line.p1();
                if (std::fabs(d.x() * e.y() - d.y() * e.x()) > 1)
                    continue;
                ++onIt;
                const double along = QPointF::dotProduct(d, e);
                QVERIFY2(along > 10 && along < line.length() - 10,
                         qPrintable(kind->id() + QString::number(degrees)));
            }
            QVERIFY(onIt >= 2);
            for (const QPointF end : {line.p1(), line.p2()})
                QVERIFY(QRectF(0, 0, 601, 601).contains(end));
        }
}

QTEST_MAIN(ShapesTests)
void ShapesTests::everyDragLandsOnPins_data()
{
    QTest::addColumn<QString>("id");
    for (const char* id : {"5x5", "7x7", "isometric"})
        QTest::newRow(id) << QString::fromLatin1(id);
}

void ShapesTests::everyDragLandsOnPins()
{
    // On the triangle board pins lie a pixel off the lattice here and
    // there: a move must carry each corner to its own pin, not add one
    // pixel offset to all of them.
    QFETCH(QString, id);
    const BoardKind* kind = BoardKind::fromId(id);
    QVERIFY(kind);
    const std::vector<QPoint>& pins = kind->pins();
    for (size_t first = 0; first + 2 < pins.size(); first += 5) {
        const std::vector<QPoint> band{pins[first], pins[first + 1], pins[first + 2]};
        for (int dy = -300; dy <= 300; dy += 23)
            for (int dx = -300; dx <= 300; dx += 29) {
                const auto outcome = ShapeTransform::dragged(*kind, band, QPoint(dx, dy));
                for (const QPoint& v : outcome.vertices)
                    QVERIFY2(kind->isPin(v), qPrintable(QStringLiteral("%1,%2 by %3,%4")
                                                            .arg(v.x())
                                                            .arg(v.y())
                                                            .arg(dx)
                                                            .arg(dy)));
            }
    }
}

#include "test_shapes.moc"
