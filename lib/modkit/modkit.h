// ModKit: the number-theory library. Every routine works on exact Whole values
// up to 10^18 in magnitude. A routine that meets an argument outside its domain
// writes its message at the console cursor and ends the program with exit code 0.
#pragma once

#include <cstdint>

#include "modkit/whole.h"

namespace nt {

// The residue of a modulo m in [0, m), for 0 < m <= 10^18 and any Whole a.
Whole ModReduce(Whole a, Whole m);

// a*b modulo |m| in [0, |m|), for any Whole a and b and 0 < |m| <= 10^18.
inline Whole Mult(Whole a, Whole b, Whole m);

// ---------------------------------------------------------------------------
// Mult in detail. Both operands are first reduced into [0, m). Then, by the size
// of the modulus:
//   m <= 10^9   the product is below 10^18 and one 64-bit remainder gives the residue;
//   m >  10^9   the product is formed in 128 bits and divided by m in one step.
// (Carried in Real80, products above 10^18 had to be split, in base 10^6 up to
// 10^12 and in base 10^9 above. In exact 128-bit arithmetic one division serves
// both ranges and is faster than the split: two dependent 64-bit divisions.)
namespace detail {

[[noreturn]] void MultModulusTooBig(std::uint64_t m);
[[noreturn]] void MultModulusZero();

// The residue of a modulo m in [0, m).
inline std::uint64_t Residue(Whole a, std::uint64_t m) {
  if (a >= 0) {
    std::uint64_t u = static_cast<std::uint64_t>(a);
    return u < m ? u : u % m;
  }
  std::uint64_t u = 0 - static_cast<std::uint64_t>(a);
  u = u < m ? u : u % m;
  return u == 0 ? 0 : m - u;
}

// a*b mod m for a, b < m: the 128-bit product divided by m in one step (the high
// half of the product is below m, so the quotient fits in 64 bits).
inline std::uint64_t MulModWide(std::uint64_t a, std::uint64_t b, std::uint64_t m) {
#if defined(__x86_64__)
  std::uint64_t lo, hi, q, r;
  __asm__("mulq %3" : "=a"(lo), "=d"(hi) : "a"(a), "rm"(b) : "cc");
  __asm__("divq %4" : "=a"(q), "=d"(r) : "a"(lo), "d"(hi), "rm"(m) : "cc");
  (void)q;
  return r;
#else
  return static_cast<std::uint64_t>(static_cast<unsigned __int128>(a) * b % m);
#endif
}

}  // namespace detail

inline Whole Mult(Whole a, Whole b, Whole m) {
  std::uint64_t um = m < 0 ? 0 - static_cast<std::uint64_t>(m) : static_cast<std::uint64_t>(m);
  if (um > static_cast<std::uint64_t>(kTenTo18)) [[unlikely]]
    detail::MultModulusTooBig(um);
  if (um == 0) [[unlikely]]
    detail::MultModulusZero();
  std::uint64_t ua = detail::Residue(a, um), ub = detail::Residue(b, um);
  if (um <= static_cast<std::uint64_t>(kTenTo9)) return static_cast<Whole>(ua * ub % um);
  return static_cast<Whole>(detail::MulModWide(ua, ub, um));
}

}  // namespace nt
