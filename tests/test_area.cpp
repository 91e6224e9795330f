// SPDX-License-Identifier: GPL-3.0-or-later
// The area measurement: the board's shoelace sum, rounding, the half-unit
// ladder and the message, measured through the real board and buttons.
#include "support/program.h"

#include "model/measure/area.h"

#include <QLocale>

namespace {
using Points = std::vector<QPoint>;

// What the board records for a band pressed on these pins in this order.
Points recorded(const Points& pins)
{
    // The first pin is entered twice, so pins A, B, A become A, A, B, A. No pins give an empty
    // list.
    Points list;
    if (pins.empty())
        return list;
    list.push_back(pins.front());
    list.insert(list.end(), pins.begin(), pins.end());
    return list;
}

const QString kNoArea = QStringLiteral("Keine aktive Fläche (mehr) vorhanden! There is no area!");
} // namespace

// Lets QTest carry a Points value in a data column. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Points)

class AreaTests : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so no stored setting passes
    // from one to the next.
    void init() { TestStore::reset(); }
    void measurement_data();
    void measurement();
    void ladderBoundaries_data();
    void ladderBoundaries();
    void workedExampleTerms();
    void measuringThroughTheBoard_data();
    void measuringThroughTheBoard();
    void secondMeasurementFindsNothing();
};

// The pins stand 129 pixels apart: x runs from 53 to 569 and y from 43 to 559, four steps each
// way, which makes 16 unit squares. Each row gives the recorded list, the area text after the
// ladder and the message shown.
void AreaTests::measurement_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<QString>("areaText");
    QTest::addColumn<QString>("message");
    const auto units = [](const char* text) {
        return QString::fromUtf8(text) + QStringLiteral(" Einheit/en von 16 möglichen.");
    };
    QTest::newRow("nothing recorded") << Points{} << "0,0" << kNoArea;
    QTest::newRow("a single pin") << recorded({{182, 172}}) << "0,0" << kNoArea;
    QTest::newRow("unit square clockwise")
        << recorded({{53, 43}, {182, 43}, {182, 172}, {53, 172}, {53, 43}}) << "1" << units("1");
    // Going round the other way turns the sign of the sum, and another starting corner changes
    // which pin is doubled; neither may change the result.
    QTest::newRow("unit square counter-clockwise from another corner")
        << recorded({{182, 172}, {182, 43}, {53, 43}, {53, 172}, {182, 172}}) << "1" << units("1");
    QTest::newRow("whole board") << recorded({{53, 43}, {569, 43}, {569, 559}, {53, 559}, {53, 43}})
                                 << "16" << units("16");
    QTest::newRow("half square") << recorded({{53, 43}, {182, 43}, {182, 172}, {53, 43}}) << "0,5"
                                 << units("0,5");
    // The edge from (182, 559) to (53, 430) cuts half a unit square off one corner: 16 - 0.5 =
    // 15.5.
    QTest::newRow("board less a half square")
        << recorded({{53, 43}, {569, 43}, {569, 559}, {182, 559}, {53, 430}, {53, 43}}) << "15,5"
        << units("15,5");
    // A band that does not return keeps its correction term: 8.82 units.
    QTest::newRow("open line at the right")
        << recorded({{569, 43}, {569, 559}}) << "9" << units("9");
    // The same line at x = 53 leaves a far smaller term: 53 * 516 = 27348, against 33282 for twice
    // a unit square, is about 0.8, and the ladder lifts that to 1.
    QTest::newRow("open line at the left") << recorded({{53, 43}, {53, 559}}) << "1" << units("1");
    Points two = recorded({{53, 43}, {182, 43}, {182, 172}, {53, 172}, {53, 43}});
    const Points second = recorded({{311, 301}, {440, 301}, {440, 430}, {311, 430}, {311, 301}});
    // The second band is appended with its own doubled first pin, as one growing list. The result
    // is about 1.6 units rather than 2, and the ladder takes it to 1,5.
    two.insert(two.end(), second.begin(), second.end());
    QTest::newRow("two squares without a measurement between them") << two << "1,5" << units("1,5");
}

void AreaTests::measurement()
{
    QFETCH(Points, points);
    QFETCH(QString, areaText);
    QFETCH(QString, message);
    // The texts carry a comma whatever the locale.
    for (const QLocale& locale : {QLocale(QLocale::German), QLocale::c()}) {
        QLocale::setDefault(locale);
        const Area::Measurement result = Area::measure(points);
        QCOMPARE(result.areaText, areaText);
        QCOMPARE(result.message, message);
    }
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(QLocale::system());
}

// The rungs are half a unit apart. A tenth of 2 still goes down and 3 goes up to the half; 7 falls
// back to the half and 8 goes up to the next whole. Below 0,3 there is no rung, and values beyond
// the board end at 16.
void AreaTests::ladderBoundaries_data()
{
    QTest::addColumn<QString>("oneDecimal");
    QTest::addColumn<QString>("rung"); // empty: below every rung
    QTest::newRow("3,2") << "3,2"
                         << "3";
    QTest::newRow("3,3") << "3,3"
                         << "3,5";
    QTest::newRow("0,2") << "0,2" << QString();
    QTest::newRow("0,3") << "0,3"
                         << "0,5";
    QTest::newRow("15,7") << "15,7"
                          << "15,5";
    QTest::newRow("15,8") << "15,8"
                          << "16";
    QTest::newRow("above the board") << "23,4"
                                     << "16";
}

void AreaTests::ladderBoundaries()
{
    QFETCH(QString, oneDecimal);
    QFETCH(QString, rung);
    const auto t = Area::readAreaText(oneDecimal);
    QVERIFY(t.has_value());
    // The ladder returns an empty optional below its lowest rung; it is turned into an empty
    // string here to match the column.
    QCOMPARE(Area::ladder(*t).value_or(QString()), rung);
}

void AreaTests::workedExampleTerms()
{
    // Two squares: twice the unit area plus the correction 53 * (43 - 301).
    Points two = recorded({{53, 43}, {182, 43}, {182, 172}, {53, 172}, {53, 43}});
    const Points second = recorded({{311, 301}, {440, 301}, {440, 430}, {311, 430}, {311, 301}});
    two.insert(two.end(), second.begin(), second.end());
    // Twice a unit square is 2 * 129 * 129 = 33282, so the sum is 66564 - 13674 = 52890.
    QCOMPARE(Area::shoelaceSum(two), 52890.0);
    // A line encloses nothing, so only the correction is left: 569 * (43 - 559) = -293604.
    QCOMPARE(Area::shoelaceSum(recorded({{569, 43}, {569, 559}})), -293604.0);
    QCOMPARE(Area::oneDecimal(52890.0 / Area::kDivisor), QStringLiteral("1,6"));
    // The magnitude is passed here, without the sign of the sum above.
    QCOMPARE(Area::oneDecimal(293604.0 / Area::kDivisor), QStringLiteral("8,8"));
    // Shows rounding rather than cutting off, which would give 0,7.
    QCOMPARE(Area::oneDecimal(0.7946), QStringLiteral("0,8"));
    QCOMPARE(Area::oneDecimal(12.5), QStringLiteral("12,5"));
}

void AreaTests::measuringThroughTheBoard_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("German locale") << QLocale(QLocale::German);
    QTest::newRow("point-decimal locale") << QLocale::c();
}

void AreaTests::measuringThroughTheBoard()
{
    QFETCH(QLocale, locale);
    // Set before the program is built, so the windows are created and used under this locale.
    QLocale::setDefault(locale);
    Program program;
    program.start();
    // The half square, pressed near (not on) its pins.
    for (const QPoint press : {QPoint(60, 50), QPoint(190, 40), QPoint(175, 180), QPoint(50, 45)})
        program.pressBoard(press.x(), press.y());
    // Four presses leave five entries because the first pin is doubled, the same shape that
    // recorded() builds for the table tests.
    QCOMPARE(program.f().recordedPins().size(), size_t(5));

    program.f().Button25->click();
    QCOMPARE(program.messages.take(),
             QStringList{QStringLiteral("0,5 Einheit/en von 16 möglichen.")});
    QCOMPARE(program.state().AreaText, QStringLiteral("0,5"));
    // Measuring empties the recording, so the next band starts a list of its own instead of adding
    // to this one.
    QVERIFY(program.f().recordedPins().empty());
    QCOMPARE(program.state().ClickCount, 0);
    // The measurement leaves the cursor as it was.
    QCOMPARE(program.f().Image1->cursor().shape(), Qt::PointingHandCursor);
    QLocale::setDefault(QLocale::system());
}

void AreaTests::secondMeasurementFindsNothing()
{
    Program program;
    program.start();
    // Three corners of the board and back to the first: half of 16 units, so 8.
    program.pressBoard(53, 43);
    program.pressBoard(569, 43);
    program.pressBoard(569, 559);
    program.pressBoard(53, 43);
    program.f().Button25->click();
    QCOMPARE(program.messages.take(),
             QStringList{QStringLiteral("8 Einheit/en von 16 möglichen.")});
    // No pin was pressed since the last measurement, so the list is empty, and the stored area
    // text drops from 8 to 0,0 instead of keeping the old result.
    program.f().Button25->click();
    QCOMPARE(program.messages.take(), QStringList{kNoArea});
    QCOMPARE(program.state().AreaText, QStringLiteral("0,0"));
}

PINNWERK_TEST_MAIN(AreaTests)
#include "test_area.moc"
