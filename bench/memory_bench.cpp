// SPDX-License-Identifier: GPL-3.0-or-later
// The resident memory of a long lesson, in a process of its own: the floor
// is the process's memory once the window is up, taken before the steps;
// then the presses (a new band every fifth, as a class draws), then a walk
// back through everything the history keeps and forth again.
//
//   memory_bench STEPS OUT.json
//
// OUT.json takes the rows in Google Benchmark's JSON form, for bench_report.

#include "bench_support.h"

#include "app/pinboard_panel.h"
#include "model/board/pin_grid.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

namespace {
double residentMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    return 0;
}

void press(PinboardPanel& f, int i)
{
    if (i % 5 == 0)
        f.runGuarded([&] { f.endBand(); });
    const QPoint at = PinGrid::pin(i % 5, (i * 3 + i / 5) % 5);
    f.runGuarded([&] { f.Image1Press(Qt::LeftButton, Qt::NoModifier, at.x(), at.y()); });
    f.runGuarded([&] {
        f.Image1Click();
        f.Image1MouseUp();
        f.Image1Release(Qt::LeftButton, at.x(), at.y());
    });
    // The repaint the learner sees.
    QCoreApplication::processEvents();
}

QJsonObject row(const QString& name, double mb)
{
    return {{QStringLiteral("name"), name},
            {QStringLiteral("run_name"), name},
            {QStringLiteral("aggregate_name"), QStringLiteral("median")},
            {QStringLiteral("real_time"), 0.0},
            {QStringLiteral("time_unit"), QStringLiteral("ns")},
            {QStringLiteral("rss_mb"), mb}};
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    bool ok = false;
    const int steps = args.value(1).toInt(&ok);
    if (!ok || steps < 0 || args.size() != 3) {
        std::fprintf(stderr, "usage: memory_bench STEPS OUT.json\n");
        return 2;
    }

    PinboardPanel f(Bench::quietServices());
    f.show();
    QCoreApplication::processEvents();
    f.setSpinValue(7);
    const double floor = residentMB();

    for (int i = 0; i < steps; ++i)
        press(f, i);
    const double pressed = residentMB();
    while (f.history().canUndo()) {
        f.runGuarded([&] { f.UndoStep(); });
        QCoreApplication::processEvents();
    }
    while (f.history().canRedo()) {
        f.runGuarded([&] { f.RedoStep(); });
        QCoreApplication::processEvents();
    }
    const double walked = residentMB();
    std::printf("%d presses: %.1f MB before, %.1f MB after (+%.1f), %.1f MB after the walk "
                "(+%.1f more); %d steps kept, %lld bytes counted\n",
                steps, floor, pressed, pressed - floor, walked, walked - pressed,
                f.history().count(), static_cast<long long>(f.history().bytes()));

    const QString n = QString::number(steps);
    const QJsonArray rows{row(QStringLiteral("floor/memory_before/") + n, floor),
                          row(QStringLiteral("Memory/presses/") + n, pressed),
                          row(QStringLiteral("Memory/walked/") + n, walked)};
    QFile out(args.at(2));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 2;
    out.write(QJsonDocument(QJsonObject{{QStringLiteral("benchmarks"), rows}}).toJson());
    return 0;
}
