// The start-up floor: a bare Qt Widgets program that shows one empty window
// of the main window's size and ends after its first paint the way pinnwerk
// does: writing it to a file, or just exiting.
//
//   bare_window --screenshot <file>
//   bare_window --quit-after-first-paint

#include "app/first_paint_watcher.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bare_window"));
    const QStringList arguments = QCoreApplication::arguments();
    QByteArray file;
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--screenshot")) {
        file = QFile::encodeName(arguments.at(2));
    } else if (arguments.size() != 2 ||
               arguments.at(1) != QLatin1String("--quit-after-first-paint")) {
        std::fprintf(stderr, "usage: bare_window --screenshot <file> | --quit-after-first-paint\n");
        return 2;
    }
    QWidget window;
    window.resize(1116, 635);
    FirstPaintWatcher watcher(&window, file);
    window.installEventFilter(&watcher);
    window.show();
    return app.exec();
}
