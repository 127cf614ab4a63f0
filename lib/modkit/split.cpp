// Proofs of primality by strong tests, and Pollard's rho, both in Montgomery
// arithmetic, for the numbers that Canonic's trial division leaves.
#include "modkit/internal/split.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "modkit/internal/montgomery.h"
#include "whole/whole.h"

namespace nt::detail {

namespace {

using U64 = std::uint64_t;

// Calls f(0), f(1), ..., f(L - 1), written out: the lanes below then stay in
// registers.
template <std::size_t L, class F>
inline void ForLanes(F f) {
  [&]<std::size_t... I>(std::index_sequence<I...>) { (f(I), ...); }
  (std::make_index_sequence<L>());
}

// The end of a strong test from x = a^q (a form), n - 1 = 2^s q: whether x is
// 1 or -1, or becomes -1 within s - 1 squarings (and not 1 before).
bool StrongFinish(const Montgomery& mont, U64 x, int s) {
  const U64 one = mont.One(), minus_one = mont.MinusOne();
  x = mont.Canonical(x);
  if (x == one || x == minus_one) return true;
  for (int r = 1; r < s; ++r) {
    x = mont.Canonical(mont.Mul(x, x));
    if (x == minus_one) return true;
    if (x == one) return false;  // a square root of 1 other than 1 and -1
  }
  return false;
}

// The strong test of n to base 2, n - 1 = 2^s q with q odd: 2^q by squarings,
// each followed by a doubling where q has a 1.
bool StrongToBaseTwo(const Montgomery& mont, U64 q, int s) {
  U64 x = mont.Double(mont.One());
  for (int bit = 62 - __builtin_clzll(q); bit >= 0; --bit) {
    x = mont.Mul(x, x);
    if ((q >> bit) & 1) x = mont.Double(x);
  }
  return StrongFinish(mont, x, s);
}

// The strong test of n to L bases at once. The L powers are taken side by side,
// so that the processor overlaps their multiplications (one power alone waits
// on each product in turn). A base that n divides says nothing and is passed.
template <std::size_t L>
bool StrongToAll(const Montgomery& mont, U64 q, int s, const std::array<U64, L>& bases) {
  const U64 n = mont.Modulus();
  U64 base[L], x[L];
  ForLanes<L>([&](std::size_t i) { x[i] = base[i] = mont.ToForm(bases[i]); });
  // Left to right through the bits of q below its top bit.
  for (int bit = 62 - __builtin_clzll(q); bit >= 0; --bit) {
    ForLanes<L>([&](std::size_t i) { x[i] = mont.Mul(x[i], x[i]); });
    if ((q >> bit) & 1) ForLanes<L>([&](std::size_t i) { x[i] = mont.Mul(x[i], base[i]); });
  }
  for (std::size_t i = 0; i < L; ++i)
    if (bases[i] % n != 0 && !StrongFinish(mont, x[i], s)) return false;
  return true;
}

// gcd(a, b) for odd b, by the binary method: rho takes hundreds of gcds, and a
// Euclidean step costs a division.
U64 BinaryGcd(U64 a, U64 b) {
  if (a == 0) return b;
  a >>= __builtin_ctzll(a);  // b is odd: factors 2 of a are not common
  for (;;) {
    if (a > b) std::swap(a, b);
    b -= a;
    if (b == 0) return a;
    b >>= __builtin_ctzll(b);
  }
}

}  // namespace

bool StrongProbablePrime(U64 n, U64 a) {
  a %= n;
  if (a == 0) return true;
  const int s = __builtin_ctzll(n - 1);
  U64 x = 1;
  for (U64 e = (n - 1) >> s, b = a;;) {
    if (e & 1) x = MulModWide(x, b, n);
    e >>= 1;
    if (e == 0) break;
    b = MulModWide(b, b, n);
  }
  if (x == 1 || x == n - 1) return true;
  for (int r = 1; r < s; ++r) {
    x = MulModWide(x, x, n);
    if (x == n - 1) return true;
    if (x == 1) return false;  // a square root of 1 other than 1 and -1
  }
  return false;
}

bool ProvenPrime(U64 n) {
  const Montgomery mont(n);
  const int s = __builtin_ctzll(n - 1);
  const U64 q = (n - 1) >> s;
  // Base 2 alone first: most composites fail it, and then the other bases cost
  // nothing.
  if (!StrongToBaseTwo(mont, q, s)) return false;
  if (n < (U64{1} << 32)) return StrongToAll<2>(mont, q, s, {kSmallProofBases[1], kSmallProofBases[2]});
  return StrongToAll<6>(
      mont, q, s,
      {kProofBases[1], kProofBases[2], kProofBases[3], kProofBases[4], kProofBases[5], kProofBases[6]});
}

U64 RhoDivisor(U64 n, std::int64_t& budget) {
  const Montgomery mont(n);
  // The products |x - y| are gathered kBatch at a time before one gcd.
  constexpr U64 kBatch = 128;
  // x -> x^2 + c on the Montgomery forms; c runs through 1, 2, 3, ... when a
  // run ends in n itself (the cycles modulo all prime factors closed together).
  for (U64 c = 1;; ++c) {
    const U64 addend = c % n;  // MulAdd wants it below n
    const auto step = [&](U64 x) { return mont.MulAdd(x, x, addend); };
    U64 y = 0, x = 0, saved = 0, product = mont.One(), g = 1;
    for (U64 r = 1; g == 1; r *= 2) {
      // x stays at the iterate 2^k - 1; y walks r more steps, gathering
      // |x - y| after the first r of them.
      x = y;
      if (budget < static_cast<std::int64_t>(r)) return 0;
      budget -= static_cast<std::int64_t>(r);
      for (U64 i = 0; i < r; ++i) y = step(y);
      for (U64 k = 0; k < r && g == 1; k += kBatch) {
        saved = y;
        const U64 steps = std::min(kBatch, r - k);
        if (budget < static_cast<std::int64_t>(2 * steps)) return 0;
        budget -= static_cast<std::int64_t>(2 * steps);
        for (U64 i = 0; i < steps; ++i) {
          y = step(y);
          product = mont.Mul(product, Montgomery::Distance(x, y));
        }
        g = BinaryGcd(product, n);
      }
    }
    if (g == n) {
      // The batch passed a multiple of n: walk it again one gcd at a time from
      // its start, which finds the first step with a common factor.
      do {
        saved = step(saved);
        --budget;
        g = BinaryGcd(Montgomery::Distance(x, saved), n);
      } while (g == 1);
    }
    if (g != n) return g;
    if (budget <= 0) return 0;
  }
}

bool SplitIntoPrimes(U64 m, U64 d, std::int64_t budget, Factorisation& into) {
  // The pieces still to be factored, each with the exponent it carries. A
  // piece is split into two, so there are never more pieces than prime
  // factors counted with multiplicity (at most 60).
  struct Piece {
    U64 value;
    int exponent;
  };
  Piece pieces[64];
  int pending = 0;
  pieces[pending++] = {m, 1};
  // The primes found, unsorted, a prime perhaps more than once.
  Piece found[64];
  int found_count = 0;
  const U64 d_squared = d * d;
  while (pending > 0) {
    const Piece piece = pieces[--pending];
    const U64 v = piece.value;
    // No prime factor is at most d, so a piece up to d^2 is a prime.
    if (v <= d_squared) {
      found[found_count++] = piece;
      continue;
    }
    if (budget < kProofCost) return false;
    budget -= kProofCost;
    if (ProvenPrime(v)) {
      found[found_count++] = piece;
      continue;
    }
    const U64 root = static_cast<U64>(FloorSqrt(static_cast<Wide>(v)));
    if (root * root == v) {
      pieces[pending++] = {root, 2 * piece.exponent};
      continue;
    }
    const U64 g = RhoDivisor(v, budget);
    if (g == 0) return false;
    pieces[pending++] = {g, piece.exponent};
    pieces[pending++] = {v / g, piece.exponent};
  }
  // In increasing order, one entry for each prime.
  std::sort(found, found + found_count, [](const Piece& a, const Piece& b) { return a.value < b.value; });
  for (int i = 0; i < found_count;) {
    const U64 prime = found[i].value;
    int exponent = 0;
    for (; i < found_count && found[i].value == prime; ++i) exponent += found[i].exponent;
    into.Append(static_cast<Whole>(prime), exponent);
  }
  return true;
}

}  // namespace nt::detail
