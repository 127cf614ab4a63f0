// PowerMod, Gcd and LinCon.
#include <cstdint>

#include "modkit/modkit.h"
#include "whole/text.h"

namespace nt {

namespace {}  // namespace

Whole PowerMod(Whole a, Whole k, Whole m) {
  if (k < 0) {
    Stop({Concat("Exponent ", k, " must be  non-negative.")});
  }
  if (k == 0) return 1;
  // Right-to-left binary powering, c = a^k. Every step is Mult(x, y, m) on
  // operands already reduced into [0, |m|), so the checks and reductions Mult
  // makes are made once here, before the loop.
  std::uint64_t um = m < 0 ? 0 - static_cast<std::uint64_t>(m) : static_cast<std::uint64_t>(m);
  if (um > static_cast<std::uint64_t>(kTenTo18)) detail::MultModulusTooBig(um);
  if (um == 0) detail::MultModulusZero();
  std::uint64_t x = detail::Residue(a, um);
  std::uint64_t c = 1 % um;
  std::uint64_t e = static_cast<std::uint64_t>(k);
  if (um <= static_cast<std::uint64_t>(kTenTo9)) {
    for (;;) {
      if (e & 1) c = x * c % um;
      e >>= 1;
      if (e == 0) break;
      x = x * x % um;
    }
  } else {
    for (;;) {
      if (e & 1) c = detail::MulModWide(x, c, um);
      e >>= 1;
      if (e == 0) break;
      x = detail::MulModWide(x, x, um);
    }
  }
  return static_cast<Whole>(c);
}

Whole Gcd(Whole b, Whole c) {
  if (b == 0 && c == 0) {
    Stop({"gcd(0, 0) is undefined."});
  }
  while (c != 0) {
    const Whole r = NearestResidue(b, c);
    b = c;
    c = r;
  }
  return b < 0 ? ToWhole(-Wide(b)) : b;
}

void LinCon(Whole a, Whole b, Whole m, Whole& x, Whole& n) {
  a = ModReduce(a, m);
  b = ModReduce(b, m);
  // Extended Euclid on (m, a) with nearest quotients; r0 = s0*a (mod m) throughout.
  Whole r0 = m, r1 = a, s0 = 0, s1 = 1;
  while (r1 != 0) {
    Whole q = NearestQuotient(r0, r1);
    Whole r2 = r0 - q * r1;
    Whole s2 = s0 - q * s1;
    r0 = r1;
    r1 = r2;
    s0 = s1;
    s1 = s2;
  }
  if (r0 < 0) {
    r0 = -r0;
    s0 = -s0;
  }
  const Whole g = r0;
  if (b % g != 0) {
    x = g;
    n = 0;
    return;
  }
  n = m / g;
  x = Mult(s0, b / g, n);
}

}  // namespace nt
