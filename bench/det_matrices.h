// The 9 x 9 matrices that det-menu's and det-walk's benchmarks share: sixteen,
// with entries of up to 9 digits of either sign, from a fixed seed.
#pragma once

#include <random>
#include <vector>

#include "modkit/detmod.h"

namespace nt::bench {

inline std::vector<nt::SquareMatrix> NineByNineMatrices() {
  std::mt19937_64 rng(99);
  std::vector<nt::SquareMatrix> out(16);
  for (nt::SquareMatrix& a : out)
    for (int i = 0; i < 9; ++i)
      for (int j = 0; j < 9; ++j) a[i][j] = static_cast<Whole>(rng() % 1999999999) - 999999999;
  return out;
}

}  // namespace nt::bench
