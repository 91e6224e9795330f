// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up floor: a bare Qt Widgets program that shows one window of
// the main window's size with one labelled button in it, and ends after
// its first paint the way pinnwerk does (writing it to a file, or just
// exiting); without an option it stays open, for a probe from outside.
//
//   bare_window [--screenshot <file> | --quit-after-first-paint]

#include "app/first_paint_watcher.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bare_window"));
    const QStringList arguments = QCoreApplication::arguments();
    QByteArray file;
    bool watch = false;
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--screenshot")) {
        file = QFile::encodeName(arguments.at(2));
        watch = true;
    } else if (arguments.size() == 2 &&
               arguments.at(1) == QLatin1String("--quit-after-first-paint")) {
        watch = true;
    } else if (arguments.size() != 1) {
        std::fprintf(stderr,
                     "usage: bare_window [--screenshot <file> | --quit-after-first-paint]\n");
        return 2;
    }
    QWidget window;
    window.resize(1116, 635);
    QPushButton button(QStringLiteral("Hallo"), &window);
    button.move(20, 20);
    std::unique_ptr<FirstPaintWatcher> watcher;
    if (watch) {
        watcher = std::make_unique<FirstPaintWatcher>(&window, file);
        window.installEventFilter(watcher.get());
    }
    window.show();
    return app.exec();
}
