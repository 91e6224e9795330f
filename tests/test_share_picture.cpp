// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of a measured share: by one rule on every board, the whole as
// its units where they are few and as the reduced fraction's parts where
// they are many, and no share drawn too thin to see.
#include "model/board/board_kind.h"
#include "model/measure/share_picture.h"

#include <QGuiApplication>
#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(const BoardKind*)
Q_DECLARE_METATYPE(BoardKind::Area)

namespace {
const BoardKind* square(int pins)
{
    return &BoardKind::square(pins);
}

bool isFilled(const QColor& c)
{
    return c.alpha() == 255 && std::abs(c.red() - 230) < 12 && std::abs(c.green() - 120) < 12 &&
           c.blue() < 50;
}
bool isEmpty(const QColor& c)
{
    return c.alpha() == 255 && c.red() > 240 && c.green() > 240;
}

struct Pixels {
    int filled = 0;
    int empty = 0;
    QRect filledBox;
};
Pixels count(const QImage& picture)
{
    Pixels out;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (isFilled(c)) {
                ++out.filled;
                out.filledBox |= QRect(x, y, 1, 1);
            } else if (isEmpty(c)) {
                ++out.empty;
            }
        }
    return out;
}
} // namespace

class SharePictureTests : public QObject {
    Q_OBJECT

private slots:
    void rule_data();
    void rule();
    void halfAUnitIsHalfASquareBelowItsDiagonal();
    void smallestSharesStayVisible_data();
    void smallestSharesStayVisible();
};

void SharePictureTests::rule_data()
{
    QTest::addColumn<const BoardKind*>("kind");
    QTest::addColumn<long long>("rational"); // the area, over
    QTest::addColumn<long long>("denominator");
    QTest::addColumn<bool>("circle");
    QTest::addColumn<long long>("parts");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("filled");
    // Few units: the whole as its units, laid out as the board's squares.
    QTest::newRow("5x5 one unit") << square(5) << 1LL << 1LL << false << 16LL << 4 << 4 << 1.0;
    QTest::newRow("5x5 two and a half")
        << square(5) << 5LL << 2LL << false << 16LL << 4 << 4 << 2.5;
    QTest::newRow("5x5 half the board, still in units")
        << square(5) << 8LL << 1LL << false << 16LL << 4 << 4 << 8.0;
    QTest::newRow("3x3 one unit") << square(3) << 1LL << 1LL << false << 4LL << 2 << 2 << 1.0;
    QTest::newRow("6x6 twenty-five units are few")
        << square(6) << 3LL << 1LL << false << 25LL << 5 << 5 << 3.0;
    // Many units: the reduced fraction.
    QTest::newRow("7x7 a quarter") << square(7) << 9LL << 1LL << false << 4LL << 2 << 2 << 1.0;
    QTest::newRow("7x7 a third") << square(7) << 12LL << 1LL << false << 3LL << 3 << 1 << 1.0;
    QTest::newRow("7x7 five ninths") << square(7) << 20LL << 1LL << false << 9LL << 3 << 3 << 5.0;
    QTest::newRow("7x7 half a unit: units again")
        << square(7) << 1LL << 2LL << false << 36LL << 6 << 6 << 0.5;
    QTest::newRow("8x8 a seventh") << square(8) << 7LL << 1LL << false << 7LL << 7 << 1 << 1.0;
    QTest::newRow("11x11 37 of 100")
        << square(11) << 37LL << 1LL << false << 100LL << 10 << 10 << 37.0;
    QTest::newRow("iso one triangle")
        << &BoardKind::isometric() << 1LL << 1LL << false << 96LL << 12 << 8 << 1.0;
    QTest::newRow("iso half") << &BoardKind::isometric() << 48LL << 1LL << false << 2LL << 2 << 1
                              << 1.0;
    QTest::newRow("iso five sixths")
        << &BoardKind::isometric() << 80LL << 1LL << false << 6LL << 3 << 2 << 5.0;
    QTest::newRow("circle a sixth")
        << &BoardKind::circle() << 2LL << 1LL << true << 12LL << 1 << 1 << 2.0;
    QTest::newRow("nothing") << square(5) << 0LL << 1LL << false << 16LL << 4 << 4 << 0.0;
}

void SharePictureTests::rule()
{
    QFETCH(const BoardKind*, kind);
    QFETCH(long long, rational);
    QFETCH(long long, denominator);
    QFETCH(bool, circle);
    QFETCH(long long, parts);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(double, filled);
    const BoardKind::Area area{rational, 0, denominator};
    const SharePicture::Layout layout = SharePicture::layout(*kind, area);
    QCOMPARE(layout.circle, circle);
    QCOMPARE(layout.parts, parts);
    QCOMPARE(layout.filled, filled);
    if (!circle) {
        QCOMPARE(layout.columns, columns);
        QCOMPARE(layout.rows, rows);
        QVERIFY(layout.cell >= 12);
    }
    // The picture shows that share filled: the filled pixels' part of the
    // whole (the lines between cells aside) is the share's.
    const Pixels pixels = count(SharePicture::draw(*kind, area));
    const double share = double(pixels.filled) / std::max(1, pixels.filled + pixels.empty);
    QVERIFY2(std::fabs(share - filled / double(parts)) < 0.04, qPrintable(QString::number(share)));
}

void SharePictureTests::halfAUnitIsHalfASquareBelowItsDiagonal()
{
    const SharePicture::Layout layout = SharePicture::layout(*square(5), {5, 0, 2});
    const QImage picture = SharePicture::draw(layout);
    const int cell = layout.cell;
    // The third cell of the first row, inside its frame of lines.
    const QPoint topLeft(4 + 2 * cell, 4);
    QVERIFY(isFilled(picture.pixelColor(topLeft + QPoint(4, cell - 4))));
    QVERIFY(isEmpty(picture.pixelColor(topLeft + QPoint(cell - 4, 4))));
    // The two whole units before it, and nothing after it.
    QVERIFY(isFilled(picture.pixelColor(4 + cell / 2, 4 + cell / 2)));
    QVERIFY(isFilled(picture.pixelColor(4 + cell + cell / 2, 4 + cell / 2)));
    QVERIFY(isEmpty(picture.pixelColor(4 + 3 * cell + cell / 2, 4 + cell / 2)));
    QVERIFY(isEmpty(picture.pixelColor(4 + cell / 2, 4 + cell + cell / 2)));
}

void SharePictureTests::smallestSharesStayVisible_data()
{
    QTest::addColumn<const BoardKind*>("kind");
    QTest::addColumn<BoardKind::Area>("area");
    QTest::addColumn<int>("side"); // pixels the filled part spans at least
    QTest::newRow("iso 1 of 96") << &BoardKind::isometric() << BoardKind::Area{1, 0, 1} << 10;
    QTest::newRow("11x11 1 of 100") << square(11) << BoardKind::Area{1, 0, 1} << 10;
    QTest::newRow("11x11 half a unit") << square(11) << BoardKind::Area{1, 0, 2} << 8;
    // The circle's smallest triangle of three neighbouring pins, about a
    // quarter of a twelfth: a sector of fifteen degrees at least.
    QTest::newRow("circle sliver")
        << &BoardKind::circle()
        << *BoardKind::circle().area({BoardKind::circle().pins()[1], BoardKind::circle().pins()[2],
                                      BoardKind::circle().pins()[3]})
        << 10;
}

void SharePictureTests::smallestSharesStayVisible()
{
    QFETCH(const BoardKind*, kind);
    QFETCH(BoardKind::Area, area);
    QFETCH(int, side);
    QVERIFY(area.value() > 0 && area.value() < kind->wholeArea() / 40.0);
    const Pixels pixels = count(SharePicture::draw(*kind, area));
    QVERIFY2(pixels.filledBox.width() >= side && pixels.filledBox.height() >= side,
             qPrintable(QStringLiteral("%1 x %2")
                            .arg(pixels.filledBox.width())
                            .arg(pixels.filledBox.height())));
}

QTEST_MAIN(SharePictureTests)
#include "test_share_picture.moc"
