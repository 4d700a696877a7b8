// CountMath: sums and differences of stored counts (coins, trophies, levels) that
// saturate at the type's limits instead of overflowing. A stored count may hold any
// value the store accepts, including the type's extremes, so every combination of one
// with another number goes through here. Written by hand: C++20 has no saturating
// arithmetic in the standard library (it comes in C++26), and the compilers' overflow
// builtins do the checked step.
#pragma once

#include <concepts>
#include <limits>

namespace CountMath {

// a + b, held at the type's lowest or highest value when the exact sum lies beyond.
template <std::integral T>
constexpr T Add(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// a - b, held at the type's lowest or highest value when the exact difference lies beyond.
template <std::integral T>
constexpr T Subtract(T a, T b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

} // namespace CountMath
