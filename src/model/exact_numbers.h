// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whole-number arithmetic for exact lengths and areas: the board's pins lie
// on lattices, so lengths are sums of whole multiples of square roots and
// areas are fractions.
namespace ExactNumbers {

// The greatest common divisor of |a| and |b|; 0 when both are 0.
long long gcd(long long a, long long b);

// n as coefficient² · radicand with a square-free radicand.
struct SquareFree {
    long long coefficient = 1;
    long long radicand = 0;
};
SquareFree squareFree(long long n);

// A fraction in lowest terms; numerator and denominator are divided by their
// greatest common divisor (by 1 when both are 0).
struct Fraction {
    long long numerator = 0;
    long long denominator = 1;
};
Fraction reduced(long long numerator, long long denominator);

} // namespace ExactNumbers
