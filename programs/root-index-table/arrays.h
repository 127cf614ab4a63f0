// The two arrays of root-index-table: the powers of the least primitive root g0
// of p and the indices with respect to it, filled once per prime in one pass of
// p - 1 multiplications. Header-only, so that the benchmarks can time the fill.
#pragma once

#include <array>
#include <cstdint>

#include "modkit/modkit.h"

namespace root_index {

using nt::Whole;

// Room for p up to 9999 (entries 0 to 10000).
inline constexpr int kRoom = 10001;

struct Arrays {
  // power[i] = g0^i mod p for 0 <= i <= p - 2.
  std::array<std::int16_t, kRoom> power{};
  // index[power[i]] = i: index[n] is the index of n for 1 <= n <= p - 1. Entry 0
  // is never set and stays 0.
  std::array<std::int16_t, kRoom> index{};
};

// Fills both arrays for the prime p (2 <= p <= 9999) and its primitive root g0.
inline void FillArrays(Arrays& t, Whole p, Whole g0) {
  Whole x = 1;
  for (Whole i = 0; i <= p - 2; ++i) {
    t.power[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(x);
    t.index[static_cast<std::size_t>(x)] = static_cast<std::int16_t>(i);
    x = nt::ModReduce(x * g0, p);  // x < 10^4 and g0 about 200 at most: exact
  }
}

}  // namespace root_index
