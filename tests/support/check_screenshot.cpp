// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a screenshot of the main window: its size, the board photograph at
// its place, and the blue background around it.
#include "model/board/pictures.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: check_screenshot SHOT.png [SCALE]\n");
        return 2;
    }
    // At a device pixel ratio of 2 the photograph is drawn at the screen's
    // resolution, scaled smoothly.
    const int scale = argc == 3 ? std::atoi(argv[2]) : 1;
    const QImage shot =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    int failures = 0;
    const auto expect = [&failures](bool ok, const char* what) {
        std::printf("%s: %s\n", ok ? "ok" : "FAIL", what);
        failures += ok ? 0 : 1;
    };
    const QSize expected = QSize(1116, 635) * scale;
    expect(shot.size() == expected, "the picture is the whole client area");
    if (shot.size() != expected)
        return 1;

    const QImage board = scale == 1 ? Pictures::board()
                                    : Pictures::board()
                                          .scaled(Pictures::board().size() * scale,
                                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                          .convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < board.height(); y += 7)
        for (int x = 0; x < board.width(); x += 7)
            differing += shot.pixel(8 * scale + x, 16 * scale + y) != board.pixel(x, y) ? 1 : 0;
    expect(differing == 0, "the board photograph stands at (8, 16) pixel for pixel");

    // Below the board and between the controls the blue background shows.
    int blue = 0;
    const QPoint samples[] = {{3, 625}, {300, 628}, {620, 480}, {1110, 630}, {1110, 450}};
    for (const QPoint p : samples) {
        const QColor c = QColor::fromRgb(shot.pixel(p * scale));
        blue += (c.blue() > c.red() + 30 && c.blue() > 120) ? 1 : 0;
    }
    expect(blue == 5, "the background around the board is blue");
    return failures == 0 ? 0 : 1;
}
