// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exact_numbers.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace ExactNumbers {

// Reduces whole numbers by common or square factors, without shared state; reduced() takes its
// divisor from gcd().
long long gcd(long long a, long long b)
{
    return std::gcd(std::llabs(a), std::llabs(b));
}

SquareFree squareFree(long long n)
{
    SquareFree split{1, n};
    // 72 loses 4, then 9, leaving 6² · 2. A composite f never divides, its primes' squares being
    // gone already; n below 4 stays whole.
    for (long long f = 2; f * f <= split.radicand; ++f) {
        while (split.radicand % (f * f) == 0) {
            split.radicand /= f * f;
            split.coefficient *= f;
        }
    }
    return split;
}

Fraction reduced(long long numerator, long long denominator)
{
    const long long divisor = std::max(1LL, gcd(numerator, denominator));
    return {numerator / divisor, denominator / divisor};
}

} // namespace ExactNumbers
