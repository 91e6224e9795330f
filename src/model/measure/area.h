// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

// The area enclosed by the recorded pins, in unit squares of the pin grid.
namespace Area {
// One unit square is 129 x 129 pixels; the shoelace sum is twice the area.
constexpr double kDivisor = 2.0 * 129 * 129; // 33282

// The board's own form of the shoelace sum: every element takes part, its
// neighbours chosen so that the sum equals the cyclic sum plus the
// correction X[0] * (Y[0] - Y[n-1]), which is 0 for a band that returns to
// its first pin (recorded twice at the front of the list).
double shoelaceSum(const std::vector<QPoint>& points);

// The value written with one decimal, rounded half away from zero: "0,8".
QString oneDecimal(double value);
// A half-unit value written as the board writes it: "16", "15,5", "0,5".
QString halfUnitText(double value);
// The half-unit ladder: from 16 down to 0.5, the first rung v with
// t > v - 0.25 names the area; below a quarter unit there is none.
std::optional<QString> ladder(double t);
// Reads an area text back; the board's texts always carry a decimal comma,
// whatever the user's locale.
std::optional<double> readAreaText(const QString& text);

struct Measurement {
    double areaSum = 0; // the area in unit squares, unrounded
    QString areaText;   // a half-unit text, or the one-decimal text below a quarter unit
    bool hasArea = false;
    QString message; // what the measurement's box says
};
Measurement measure(const std::vector<QPoint>& points);
} // namespace Area
