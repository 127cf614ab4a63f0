// The strong pseudoprime test base a on an odd m >= 3 as the walkthrough runs it,
// without the screen: m - 1 = 2^s d with d odd, x = a^d, then s - 1 squarings,
// each kept with the value before it.
#pragma once

#include <cstdint>

#include "modkit/modkit.h"

namespace nt::spsp_walk {

struct StrongWalk {
  Whole a, m;
  std::int16_t s = 0;
  Whole d = 0;  // the exponent of the power x
  Whole x = 0;  // a^d modulo m
  Whole y = 0;  // x before the latest squaring

  StrongWalk(Whole base, Whole modulus) : a(base), m(modulus) {
    d = m - 1;
    while ((d & 1) == 0) {
      ++s;
      d >>= 1;
    }
  }

  void FirstPower() { x = PowerMod(a, d, m); }

  void Square() {
    d = 2 * d;
    y = x;
    x = Mult(x, x, m);
  }

  // The divisor that a square root y of 1 other than ±1 gives.
  Whole Bonus() const { return Gcd(y - 1, m); }
};

// The whole test: 1 when no inconsistency is found, the bonus divisor when one
// squaring gives 1, 0 when a^((m-1)/2) is not ±1.
inline Whole StrongTest(Whole a, Whole m) {
  StrongWalk w(a, m);
  w.FirstPower();
  if (w.x == 1 || w.x == m - 1) return 1;
  for (int j = 1; j < w.s; ++j) {
    w.Square();
    if (w.x == m - 1) return 1;
    if (w.x == 1) return w.Bonus();
  }
  return 0;
}

}  // namespace nt::spsp_walk
