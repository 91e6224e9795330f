// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

#include <array>
#include <optional>

// The 5 x 5 pins of the board, in board pixels. The step of 129 pixels is
// the unit of length; the outer pins enclose 16 unit squares.
namespace PinGrid {
constexpr int kStep = 129;
constexpr std::array<int, 5> kColumnX{53, 182, 311, 440, 569};
constexpr std::array<int, 5> kRowY{43, 172, 301, 430, 559};

constexpr QPoint pin(int column, int row)
{
    return QPoint(kColumnX[column], kRowY[row]);
}
bool isPin(QPoint point);

// The pin a press selects. The snap bands are not the halfway lines between
// the pins but the board's own, slightly shifted bounds (strictly below).
std::optional<int> snapX(int x);
std::optional<int> snapY(int y);
std::optional<QPoint> snap(QPoint press);
} // namespace PinGrid
