// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the JSON of the benchmark programs (medians of repetitions), pairs
// every measure with its floor from the same run, prints one table and
// writes it as JSON.
//
//   bench_report --json <table.json> <benchmark.json>...
//
// Exit status 1 when a measured bar is missed.

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSysInfo>

#include <cstdio>
#include <optional>

namespace {
// How main works out a row's value before comparing it with the bar. Ratio, Linear and ExtraMB
// read the floor's median without a further check, so a row of these kinds must name a floor;
// Absolute and WorstUs rows can leave it null.
enum class Kind {
    Ratio,    // measure / floor <= bar
    Absolute, // measure <= bar microseconds
    ExtraMB,  // counter rss_mb of measure minus floor <= bar
    Linear,   // time per item at the larger size / at the smaller <= bar
    WorstUs,  // counter worst_us of measure (the worst single one, thread time) <= bar microseconds
};

// One line of the table. `measure` and `floor` are looked up by exact text among the names that
// run() leaves, size included, as in "UndoRedo/1000". A name that matches no median makes the row
// "not built", not a failure, so a renamed benchmark has to be renamed here too.
struct Row {
    const char* label;
    const char* measure;
    const char* floor; // for Linear: the smaller size of the same measure
    Kind kind;
    double bar;
    // Divides the ratio of the two times. For the fill it is 361201 / 90000, about 4.01, the ratio
    // of the pixel counts; a value of 1 compares the two times as they are.
    double items = 1; // for Linear: how many times more items the measure has
};

// The bar's unit follows the kind: a factor for Ratio and Linear, microseconds for Absolute and
// WorstUs, megabytes for ExtraMB. One benchmark may serve several rows, and the measure of one row
// may be the floor of another, as "Memory/presses/1000" is for the walk back and forth.
const Row kRows[] = {
    {"CaptureBoard 601x601", "CaptureBoard", "floor/memcpy_board", Kind::Ratio, 1.2},
    {"RestoreBoard 601x601", "RestoreBoard", "floor/memcpy_board", Kind::Ratio, 1.2},
    {"snapped press, width 9, long diagonal", "SnappedPress", nullptr, Kind::Absolute, 100},
    {"press-click-release cycle (no repaint)", "PressClickRelease", nullptr, Kind::Absolute, 80},
    {"highlight press Button14MouseDown", "Button14MouseDown", "floor/cv_floodFill", Kind::Ratio,
     0.5},
    {"fill per pixel, 601x601 vs 300x300", "FloodFill::fill/601", "FloodFill::fill/300",
     Kind::Linear, 1.5, 601.0 * 601 / (300.0 * 300)},
    {"area of 1,000,000 points", "Area::measure/1000000", "floor/sum_xy/1000000", Kind::Ratio, 3.0},
    {"area of 100,000 points", "Area::measure/100000", "floor/sum_xy/100000", Kind::Ratio, 3.0},
    {"area per point, 1e6 vs 1e5 points", "Area::measure/1000000", "Area::measure/100000",
     Kind::Linear, 1.5, 10},
    {"turn a band of 12 corners, 11 x 11", "ShapeTransform::turned/11x11", nullptr, Kind::Absolute,
     100},
    {"turn a band of 12 corners, circle", "ShapeTransform::turned/circle", nullptr, Kind::Absolute,
     100},
    {"mirror a band of 12 corners, 11 x 11", "ShapeTransform::mirrored/11x11", nullptr,
     Kind::Absolute, 100},
    {"mirror a band of 12 corners, circle", "ShapeTransform::mirrored/circle", nullptr,
     Kind::Absolute, 100},
    {"place of a dragged band, 12 corners", "ShapeTransform::dragged", nullptr, Kind::Absolute,
     100},
    {"whole-band drag move with its repaint", "BandDragMove", nullptr, Kind::Absolute, 2000},
    {"save own-task file", "BitmapFile::save", "floor/write_file", Kind::Ratio, 3.0},
    {"open own-task file", "BitmapFile::open", "floor/read_file", Kind::Ratio, 4.0},
    {"own task of 200 bands saved and opened", "OwnTaskFile/200 bands saved and opened",
     "floor/own_task_bitmap_alone", Kind::Ratio, 2.0},
    {"drag move with its repaint", "DragMove", nullptr, Kind::Absolute, 2000},
    {"drag move with repaint, 100,000 steps", "DragMove/100000", nullptr, Kind::Absolute, 2000},
    {"drag move, 100,000 steps vs 10", "DragMove/100000", "DragMove/10", Kind::Linear, 1.5, 1},
    {"repaint the whole board, 3840x2160 full screen", "FullScreen/repaint", nullptr,
     Kind::Absolute, 8000},
    {"drag move with its repaint, 3840x2160", "FullScreen/drag move", nullptr, Kind::Absolute,
     4000},
    {"render a document of 200 bands", "Render/200 bands", nullptr, Kind::Absolute, 5000},
    {"press-click-release, 0 steps", "PressCycle/0", nullptr, Kind::Absolute, 60},
    {"press-click-release, 1,000 steps", "PressCycle/1000", nullptr, Kind::Absolute, 60},
    {"press-click-release, 10,000 steps", "PressCycle/10000", nullptr, Kind::Absolute, 60},
    {"press-click-release, 100,000 steps", "PressCycle/100000", nullptr, Kind::Absolute, 60},
    {"undo or redo (mean), 1 step", "UndoRedo/1", nullptr, Kind::Absolute, 1000},
    {"undo or redo (mean), 1,000 steps", "UndoRedo/1000", nullptr, Kind::Absolute, 1000},
    {"undo or redo (mean), 10,000 steps", "UndoRedo/10000", nullptr, Kind::Absolute, 1000},
    {"undo or redo (mean), 100,000 steps", "UndoRedo/100000", nullptr, Kind::Absolute, 1000},
    {"worst undo or redo (thread), 1,000 steps", "UndoRedo/1000", nullptr, Kind::WorstUs, 1000},
    {"worst undo or redo (thread), 10,000", "UndoRedo/10000", nullptr, Kind::WorstUs, 1000},
    {"worst undo or redo (thread), 100,000", "UndoRedo/100000", nullptr, Kind::WorstUs, 1000},
    {"first undo after 1,000 steps", "FirstUndo/1000", nullptr, Kind::Absolute, 1000},
    {"first undo after 10,000 steps", "FirstUndo/10000", nullptr, Kind::Absolute, 1000},
    {"first undo after 100,000 steps", "FirstUndo/100000", nullptr, Kind::Absolute, 1000},
    {"memory of 1,000 presses", "Memory/presses/1000", "floor/memory_before/1000", Kind::ExtraMB,
     100},
    {"memory of 10,000 presses", "Memory/presses/10000", "floor/memory_before/10000", Kind::ExtraMB,
     100},
    {"memory of 100,000 presses", "Memory/presses/100000", "floor/memory_before/100000",
     Kind::ExtraMB, 100},
    {"walk back and forth, 1,000 steps", "Memory/walked/1000", "Memory/presses/1000", Kind::ExtraMB,
     50},
    {"walk back and forth, 10,000 steps", "Memory/walked/10000", "Memory/presses/10000",
     Kind::ExtraMB, 50},
    {"walk back and forth, 100,000 steps", "Memory/walked/100000", "Memory/presses/100000",
     Kind::ExtraMB, 50},
    {"start-up to first painted frame", "startup_pinnwerk", "floor/startup_bare_window",
     Kind::Ratio, 1.5},
    {"resident memory after start-up", "startup_pinnwerk", "floor/startup_bare_window",
     Kind::ExtraMB, 25},
};

// The median of one benchmark: its time brought to nanoseconds, and the whole JSON entry, from
// which the counters rss_mb and worst_us and the label are read later.
struct Median {
    double ns = 0;
    QJsonObject entry;
};

// Brings times of benchmarks that report in different units to one scale, so that a measure and
// its floor can be divided: 2.5 with "ms" becomes 2500000.
double toNs(double value, const QString& unit)
{
    if (unit == QLatin1String("us"))
        return value * 1e3;
    if (unit == QLatin1String("ms"))
        return value * 1e6;
    if (unit == QLatin1String("s"))
        return value * 1e9;
    // "ns" ends here, and so does any other unit or a missing one: the value is taken as
    // nanoseconds.
    return value;
}

// Picks the unit by size, with fewer decimals for the smaller units: 1234567 gives "1.23 ms", 1500
// gives "1.5 us" and 999 gives "999 ns". Milliseconds are the largest unit, so two seconds read
// "2000.00 ms".
QString timeText(double ns)
{
    if (ns >= 1e6)
        return QString::number(ns / 1e6, 'f', 2) + QStringLiteral(" ms");
    if (ns >= 1e3)
        return QString::number(ns / 1e3, 'f', 1) + QStringLiteral(" us");
    return QString::number(ns, 'f', 0) + QStringLiteral(" ns");
}

// The benchmark's own name, without the settings Google Benchmark appends.
QString run(const QString& name)
{
    // Only these named settings go; a plain argument stays, because it tells the sizes apart.
    // "UndoRedo/1000/iterations:50/real_time" becomes "UndoRedo/1000".
    static const QRegularExpression settings(
        QStringLiteral("/(iterations|repeats|min_time|threads):[^/]*|/real_time|/manual_time"));
    return QString(name).remove(settings);
}
} // namespace

// Collects the medians of all input files first and only then walks kRows, so a measure and its
// floor may come from different files in any order. Status 2 means that a file could not be read,
// parsed or opened for writing, which keeps it apart from a missed bar.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QString jsonOut;
    // The option counts only in first place and with a path after it; otherwise all arguments are
    // taken as input files.
    if (args.size() >= 2 && args.first() == QLatin1String("--json")) {
        jsonOut = args.at(1);
        args = args.mid(2);
    }

    // Keyed by the name from run(). If a name occurs twice, the entry read last replaces the
    // earlier one.
    QMap<QString, Median> medians;
    QJsonObject context;
    for (const QString& path : args) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "bench_report: cannot read %s\n", qPrintable(path));
            return 2;
        }
        QJsonParseError parseError{};
        const QJsonObject doc = QJsonDocument::fromJson(file.readAll(), &parseError).object();
        // A failed parse yields an empty object, which would look like a file without benchmarks,
        // so the error is checked before the object is used.
        if (parseError.error != QJsonParseError::NoError) {
            std::fprintf(stderr, "bench_report: %s: %s\n", qPrintable(path),
                         qPrintable(parseError.errorString()));
            return 2;
        }
        // The machine's description comes from the first file that has one; those of later files
        // are ignored.
        if (context.isEmpty())
            context = doc.value(QLatin1String("context")).toObject();
        for (const QJsonValue& value : doc.value(QLatin1String("benchmarks")).toArray()) {
            const QJsonObject b = value.toObject();
            // Single repetitions and the other aggregates are passed over. A benchmark run without
            // repetitions has no median entry, so its rows end up as "not built".
            if (b.value(QLatin1String("aggregate_name")).toString() != QLatin1String("median"))
                continue;
            if (b.contains(QLatin1String("error_occurred")))
                continue;
            Median m;
            // Wall-clock time, not CPU time, is what the bars are held against.
            m.ns = toNs(b.value(QLatin1String("real_time")).toDouble(),
                        b.value(QLatin1String("time_unit")).toString());
            m.entry = b;
            // "run_name" is used because "name" carries the suffix "_median" in an aggregate entry
            // and would match no row.
            medians.insert(run(b.value(QLatin1String("run_name")).toString()), m);
        }
    }

    QJsonArray table;
    int failed = 0;
    int missing = 0;
    std::printf("%-40s %12s %-26s %12s %9s %10s  %s\n", "measure", "median", "floor (same run)",
                "floor median", "ratio", "bar", "result");
    for (const Row& row : kRows) {
        const auto measure = medians.constFind(QString::fromLatin1(row.measure));
        // The end iterator stands both for a row without a floor and for a floor that was not
        // found; the test of row.floor below tells the two apart.
        const auto floor =
            row.floor ? medians.constFind(QString::fromLatin1(row.floor)) : medians.constEnd();
        QJsonObject out{{QStringLiteral("measure"), QString::fromLatin1(row.label)},
                        {QStringLiteral("benchmark"), QString::fromLatin1(row.measure)}};
        if (row.floor)
            out.insert(QStringLiteral("floor"), QString::fromLatin1(row.floor));
        // A missing floor drops the row just as a missing measure does, since no value could be
        // worked out. Such a row gets no value or bar in the JSON.
        if (measure == medians.constEnd() || (row.floor && floor == medians.constEnd())) {
            const QString floorMedian =
                floor != medians.constEnd() ? timeText(floor->ns) : QStringLiteral("-");
            std::printf("%-40s %12s %-26s %12s %9s %10s  %s\n", row.label, "-",
                        row.floor ? row.floor : "-", qPrintable(floorMedian), "-", "-",
                        "not built");
            out.insert(QStringLiteral("result"), QStringLiteral("not built"));
            table.append(out);
            ++missing;
            continue;
        }

        // These texts suit the kinds that compare times; WorstUs and ExtraMB replace them with the
        // figure they really compare.
        QString median = timeText(measure->ns);
        QString floorMedian = row.floor ? timeText(floor->ns) : QStringLiteral("-");
        double value = 0;
        QString ratio;
        QString bar;
        switch (row.kind) {
        case Kind::Ratio:
            value = measure->ns / floor->ns;
            ratio = QString::number(value, 'f', 2) + QStringLiteral("x");
            bar = QStringLiteral("<= ") + QString::number(row.bar, 'f', 1) + QStringLiteral("x");
            break;
        case Kind::Absolute:
            value = measure->ns / 1e3;
            ratio = QStringLiteral("-");
            bar = QStringLiteral("<= ") + QString::number(row.bar) + QStringLiteral(" us");
            break;
        case Kind::Linear:
            // Growth per item: 10 ms for 1,000,000 points against 1 ms for 100,000 gives 10 / 10 =
            // 1.00x, while quadratic growth would give 100 / 10 = 10.00x and miss a bar of 1.5.
            value = measure->ns / floor->ns / row.items;
            ratio = QString::number(value, 'f', 2) + QStringLiteral("x");
            bar = QStringLiteral("<= ") + QString::number(row.bar, 'f', 1) + QStringLiteral("x");
            break;
        case Kind::WorstUs:
            // The counter is already in microseconds, unlike the time in `ns`. A counter absent
            // from the entry reads as 0.
            value = measure->entry.value(QLatin1String("worst_us")).toDouble();
            median = QString::number(value, 'f', 0) + QStringLiteral(" us");
            ratio = QStringLiteral("-");
            bar = QStringLiteral("<= ") + QString::number(row.bar) + QStringLiteral(" us");
            break;
        case Kind::ExtraMB: {
            const double mine = measure->entry.value(QLatin1String("rss_mb")).toDouble();
            const double bare = floor->entry.value(QLatin1String("rss_mb")).toDouble();
            // A difference, not a ratio: 180 MB against a floor of 95 MB gives 85, which holds a
            // bar of 100.
            value = mine - bare;
            median = QString::number(mine, 'f', 1) + QStringLiteral(" MB");
            floorMedian = QString::number(bare, 'f', 1) + QStringLiteral(" MB");
            ratio = QStringLiteral("+") + QString::number(value, 'f', 1) + QStringLiteral(" MB");
            bar = QStringLiteral("<= +") + QString::number(row.bar) + QStringLiteral(" MB");
            break;
        }
        }
        // A value equal to the bar passes. With a floor time of 0 the quotient is infinite or not
        // a number, and both compare as a miss.
        const bool pass = value <= row.bar;
        if (!pass)
            ++failed;
        std::printf("%-40s %12s %-26s %12s %9s %10s  %s\n", row.label, qPrintable(median),
                    row.floor ? row.floor : "-", qPrintable(floorMedian), qPrintable(ratio),
                    qPrintable(bar), pass ? "pass" : "FAIL");
        out.insert(QStringLiteral("median"), median);
        // Stays the time of the benchmark for each kind, even where the text in "median" shows
        // memory or the worst single step.
        out.insert(QStringLiteral("median_ns"), measure->ns);
        if (row.floor) {
            out.insert(QStringLiteral("floor_median"), floorMedian);
            out.insert(QStringLiteral("floor_median_ns"), floor->ns);
        }
        // The label belongs to the entry, so each row of that benchmark sees it; the test of the
        // kind keeps the note to the row that compares times.
        if (row.kind == Kind::Ratio && measure->entry.value(QLatin1String("label")).toString() ==
                                           QLatin1String("screenshot-png")) {
            std::printf("%-40s (pinnwerk lacks --quit-after-first-paint: its screenshot's PNG "
                        "encoding is counted)\n",
                        "");
            out.insert(QStringLiteral("note"),
                       QStringLiteral("includes the PNG encoding of --screenshot"));
        }
        out.insert(QStringLiteral("ratio"), ratio);
        // Unrounded, so it can differ slightly from the text in "ratio"; the pass was decided on
        // this number.
        out.insert(QStringLiteral("value"), value);
        out.insert(QStringLiteral("bar"), bar);
        out.insert(QStringLiteral("result"),
                   pass ? QStringLiteral("pass") : QStringLiteral("FAIL"));
        table.append(out);
    }
    // Rows that were not built count as neither held nor failed, but they stay in the total.
    std::printf("\n%d of %d bars held", int(std::size(kRows)) - failed - missing,
                int(std::size(kRows)));
    if (missing)
        std::printf(", %d not built", missing);
    std::printf(" (%s, %d CPUs, %s)\n",
                qPrintable(context.value(QLatin1String("host_name")).toString()),
                context.value(QLatin1String("num_cpus")).toInt(),
                qPrintable(QSysInfo::prettyProductName()));

    // Written after the whole table is printed and also when bars were missed. The date is that of
    // this report, not of the benchmark runs.
    if (!jsonOut.isEmpty()) {
        QJsonObject doc{
            {QStringLiteral("date"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
            {QStringLiteral("machine"), context},
            {QStringLiteral("rows"), table}};
        QFile file(jsonOut);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "bench_report: cannot write %s\n", qPrintable(jsonOut));
            return 2;
        }
        file.write(QJsonDocument(doc).toJson());
    }
    // Rows that were not built leave the status at 0.
    return failed ? 1 : 0;
}
