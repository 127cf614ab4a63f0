// Montgomery multiplication modulo an odd n < 2^62, for the strong tests and
// Pollard's rho inside Canonic: a product modulo n without a division.
//
// A residue x is held as a form congruent to x R modulo n, R = 2^64, anywhere in
// [0, 2n): the products need no final correction that way. For forms a, b below
// 2n the product t = a b is below 4n^2 < n R, and Reduce(t) = t / R modulo n
// costs two more multiplications and no division: with m = t n^-1 mod R the
// difference t - m n is a multiple of R, (t - m n) / R is the high half of t
// less the high half of m n, which lies in (-n, n), and adding n brings it into
// (0, 2n). Compare forms only through Canonical, which brings them below n.
//
// Plain C++ on unsigned __int128: the compilers turn it into one 64 x 64 -> 128
// multiplication on 64-bit processors, and into a library call elsewhere (the
// WebAssembly build), which is slower but exact.
#pragma once

#include <cstdint>

#include "modkit/modkit.h"

namespace nt::detail {

class Montgomery {
 public:
  using U64 = std::uint64_t;
  using U128 = unsigned __int128;

  // n odd, 3 <= n < 2^62.
  explicit Montgomery(U64 n) : n_(n) {
    // Newton's iteration for n^-1 mod 2^64: n is its own inverse modulo 8, and
    // every step doubles the number of correct low bits (3, 6, 12, 24, 48, 96).
    U64 inverse = n;
    for (int i = 0; i < 5; ++i) inverse *= 2 - n * inverse;
    inverse_ = inverse;
    one_ = (0 - n) % n;  // 2^64 mod n
    r_squared_ = MulModWide(one_, one_, n);
  }

  U64 Modulus() const { return n_; }

  // The forms of 1 (R mod n) and of -1, below n.
  U64 One() const { return one_; }
  U64 MinusOne() const { return n_ - one_; }

  // t / R modulo n in (0, 2n), for t < 4n^2.
  U64 Reduce(U128 t) const {
    const U64 m = static_cast<U64>(t) * inverse_;
    const U64 high = static_cast<U64>((static_cast<U128>(m) * n_) >> 64);
    return static_cast<U64>(t >> 64) + n_ - high;
  }

  // The form of a b from the forms of a and b.
  U64 Mul(U64 a, U64 b) const { return Reduce(static_cast<U128>(a) * b); }

  // A form of a b + c in [0, 2n + c) from forms a, b below 2n + c and a small
  // c (c < n < 2^60): without a correction, the step of rho.
  U64 MulAdd(U64 a, U64 b, U64 c) const {
    const U128 t = static_cast<U128>(a) * b;
    const U64 m = static_cast<U64>(t) * inverse_;
    const U64 high = static_cast<U64>((static_cast<U128>(m) * n_) >> 64);
    return static_cast<U64>(t >> 64) + (n_ + c) - high;
  }

  // The form of a, for any a.
  U64 ToForm(U64 a) const { return Mul(a % n_, r_squared_); }

  // The form below n of the same residue.
  U64 Canonical(U64 a) const { return a >= n_ ? a - n_ : a; }

  // A form of a + b, and of 2a, from forms a and b.
  U64 Add(U64 a, U64 b) const {
    const U64 sum = a + b;  // below 4n
    return sum >= 2 * n_ ? sum - 2 * n_ : sum;
  }
  U64 Double(U64 a) const { return Add(a, a); }

  // |a - b|, a form of a - b or of b - a: 0 modulo a prime factor of n exactly
  // when a and b are congruent modulo it.
  static U64 Distance(U64 a, U64 b) { return a > b ? a - b : b - a; }

 private:
  U64 n_;
  U64 inverse_;    // n^-1 mod 2^64
  U64 one_;        // R mod n
  U64 r_squared_;  // R^2 mod n
};

}  // namespace nt::detail
