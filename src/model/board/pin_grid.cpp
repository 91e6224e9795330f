// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/board/pin_grid.h"

#include <algorithm>

namespace {
// Maps a press to a pin one axis at a time: each coordinate takes the first band whose bound lies
// above it, and a press counts only when both axes find one.
constexpr std::array<int, 5> kUpperX{105, 235, 365, 495, 620};
constexpr std::array<int, 5> kUpperY{115, 244, 368, 494, 620};

std::optional<int> firstBand(int value, const std::array<int, 5>& upper,
                             const std::array<int, 5>& pins)
{
    // Relies on `upper` ascending. For x, 104 gives 53 and 105 gives 182; negative values fall
    // into the first band, 620 and beyond into none.
    for (size_t i = 0; i < upper.size(); ++i)
        if (value < upper[i])
            return pins[i];
    return std::nullopt;
}
} // namespace

namespace PinGrid {
bool isPin(QPoint point)
{
    return std::find(kColumnX.begin(), kColumnX.end(), point.x()) != kColumnX.end() &&
           std::find(kRowY.begin(), kRowY.end(), point.y()) != kRowY.end();
}

std::optional<int> snapX(int x)
{
    return firstBand(x, kUpperX, kColumnX);
}
std::optional<int> snapY(int y)
{
    return firstBand(y, kUpperY, kRowY);
}

std::optional<QPoint> snap(QPoint press)
{
    const auto x = snapX(press.x());
    const auto y = snapY(press.y());
    if (!x || !y)
        return std::nullopt;
    return QPoint(*x, *y);
}
} // namespace PinGrid
