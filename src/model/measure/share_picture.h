#pragma once

#include <QImage>

// A measured share of the board as a picture for a child: the whole as a bar
// (or, for the circle board, a circle) cut into its equal parts where there
// are few enough to count, with the share filled.
namespace SharePicture {
enum class Whole { Bar, Circle };
// `numerator` of `denominator` parts; a share beyond the whole fills it all.
QImage draw(long long numerator, long long denominator, Whole whole);
} // namespace SharePicture
