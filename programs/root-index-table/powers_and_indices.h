// The two arrays of root-index-table: the powers of the least primitive root g0
// of p and the indices with respect to it, filled once per prime in one pass of
// p - 1 multiplications. Header-only, so that the benchmarks can time the fill.
#pragma once

#include <array>
#include <cstdint>

#include "modkit/modkit.h"

namespace nt::root_index_table {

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
  // x g0 mod p, the residue ModReduce gives, in 32 bits: x < 10^4 and g0 is
  // about 200 at most (the least primitive root above 1, reduced).
  const std::uint32_t modulus = static_cast<std::uint32_t>(p);
  const std::uint32_t root = static_cast<std::uint32_t>(nt::ModReduce(g0, p));
  std::uint32_t x = 1;
  for (std::uint32_t i = 0; i + 2 <= modulus; ++i) {
    t.power[i] = static_cast<std::int16_t>(x);
    t.index[x] = static_cast<std::int16_t>(i);
    x = x * root % modulus;
  }
}

}  // namespace nt::root_index_table
