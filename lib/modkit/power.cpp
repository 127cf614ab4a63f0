// PowerMod: a^k modulo m by right-to-left binary powering.
#include <cstdint>

#include "modkit/modkit.h"
#include "whole/text.h"

namespace nt {

namespace {

// The refusal, kept out of line so that the powering below needs no more
// registers for it.
[[noreturn, gnu::noinline, gnu::cold]] void NegativeExponent(Whole k) {
  Stop({Concat("Exponent ", k, " must be  non-negative.")});
}

}  // namespace

Whole PowerMod(Whole a, Whole k, Whole m) {
  if (k < 0) NegativeExponent(k);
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

}  // namespace nt
