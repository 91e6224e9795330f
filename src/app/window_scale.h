#pragma once

#include <QByteArray>

#include <array>

// The size of the whole window in percent, stored per user beside the
// language (value `WindowScale`). Qt scales every window by a factor fixed
// when the application starts, so a new size takes effect at the next start.
namespace WindowScale {
constexpr std::array<int, 4> kChoices{100, 125, 150, 200};

// The stored size; 100 when none is stored or it is none of the choices.
int stored();
// Throws PinnwerkError when the store cannot be written.
void store(int percent);

// Before the application object is made: asks Qt to scale by the stored
// size (on top of any factor the environment asks for), and puts the
// environment back once the application has read it, so that programs
// started from Pinnwerk (the browser) are not scaled too.
class AtStart {
public:
    AtStart();
    // Call once the application object exists.
    void restoreEnvironment();
    int percent() const { return m_percent; }

private:
    int m_percent = 100;
    bool m_hadFactor = false;
    QByteArray m_factor;
};
} // namespace WindowScale
