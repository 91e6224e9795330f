#pragma once

#include <array>

// The size of the main window in percent, stored per user beside the
// language (value `WindowScale`); the window's content scales with the
// window, so a new size applies at once.
namespace WindowScale {
constexpr std::array<int, 4> kChoices{100, 125, 150, 200};

// The stored size; 100 when none is stored or it is none of the choices.
int stored();
// Throws PinnwerkError when the store cannot be written.
void store(int percent);

} // namespace WindowScale
