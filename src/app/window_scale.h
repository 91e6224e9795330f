// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>

// The size of the main window in percent, stored per user beside the
// language (value `WindowScale`); the window's content scales with the
// window, so a new size applies at once.
namespace WindowScale {
constexpr std::array<int, 4> kChoices{100, 125, 150, 200};
// The factors the window is drawn at: below half its size nothing can be
// read; beyond eight times its backing store alone takes more than 180 MB.
constexpr double kSmallestFactor = 0.5;
constexpr double kLargestFactor = 8;

// The stored size; 100 when none is stored or it is none of the choices.
int stored();
// Throws PinnwerkError when the store cannot be written.
void store(int percent);

// What the environment's QT_SCALE_FACTOR asks for, when it asks for a
// factor the window can be drawn at; otherwise the reason it is not taken
// (the window then starts at scale 1).
struct EnvironmentFactor {
    double factor = 1;
    QString refusal; // empty when the factor is taken
};
EnvironmentFactor environmentFactor(const QByteArray& value);

// Before the application object is made: a QT_SCALE_FACTOR out of range
// is told on stderr and not passed to Qt, and the environment is put back
// once the application has read it, so that programs started from
// Pinnwerk (the browser) see it as it was.
class AtStart {
public:
    AtStart();
    // Call once the application object exists.
    void restoreEnvironment();

private:
    bool m_changed = false;
    QByteArray m_factor;
};

// Where a window whose frame has the given size goes on a screen's
// available area: centred where it fits; where it is larger, its top-left
// corner (title bar and menu) at the area's top-left, the rest beyond.
QPoint placement(QSize frame, const QRect& available);
} // namespace WindowScale
