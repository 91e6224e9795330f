#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>

// The size of the whole window in percent, stored per user beside the
// language (value `WindowScale`). Qt scales every window by a factor fixed
// when the application starts, so a new size takes effect at the next start.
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

// Before the application object is made: asks Qt to scale by the stored
// size (on top of any factor the environment asks for, the two together
// at most kLargestFactor), and puts the environment back once the
// application has read it, so that programs started from Pinnwerk (the
// browser) are not scaled too. A QT_SCALE_FACTOR out of range is told on
// stderr and not passed to Qt; withWindow false takes no stored size (the
// sheet is written without a window).
class AtStart {
public:
    explicit AtStart(bool withWindow = true);
    // Call once the application object exists.
    void restoreEnvironment();
    int percent() const { return m_percent; }

private:
    int m_percent = 100;
    bool m_changed = false;
    bool m_hadFactor = false;
    QByteArray m_factor;
};

// Where a window whose frame has the given size goes on a screen's
// available area: centred where it fits; where it is larger, its top-left
// corner (title bar and menu) at the area's top-left, the rest beyond.
QPoint placement(QSize frame, const QRect& available);
} // namespace WindowScale
