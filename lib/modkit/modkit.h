// ModKit: the number-theory library. Every routine works on exact Whole values
// up to 10^18 in magnitude. A routine that meets an argument outside its domain
// stops: it throws LibraryStop with the lines of its message, which the program
// frame writes at the cursor before it ends the program with exit code 0. The
// library writes nothing itself and reads no keys; what it needs from the user
// while it works (a key that interrupts a factorisation) comes through the
// FactorWatch its caller passes in.
//
// The library's public headers are this one and detmod.h. The headers in
// internal/ hold the inner parts of its routines (the wheel's divisibility test,
// Montgomery arithmetic, the proof of primality and Pollard's rho); the tests and
// benchmarks of those parts include them by name, and so does a program that
// shares one (certify's trial division uses the wheel's test).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "whole/whole.h"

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

// ---------------------------------------------------------------------------
// Powering, gcd and linear congruences.

// a^k modulo |m| in [0, |m|) for k >= 1 (|m| is checked by Mult); exactly 1 for
// k = 0, whatever m is. A negative k is refused with a message.
Whole PowerMod(Whole a, Whole k, Whole m);

// gcd(b, c) >= 1 by the Euclidean algorithm with nearest remainders; b = c = 0 is
// refused with a message.
Whole Gcd(Whole b, Whole c);

// Solves a*x = b (mod m) for 0 < m <= 10^18 (checked as ModReduce does). Solvable:
// n = m/g >= 1 with g = gcd(a, m), and the solutions are the integers = x (mod n),
// 0 <= x < n. Not solvable: n = 0 and x = g.
void LinCon(Whole a, Whole b, Whole m, Whole& x, Whole& n);

// ---------------------------------------------------------------------------
// Factorisation: trial division with a wheel of 30, a proof of primality and
// Pollard's rho.

// A prime with its exponent.
struct PrimePower {
  Whole prime;
  int exponent;
  friend bool operator==(const PrimePower&, const PrimePower&) = default;
};

// A factorisation: its distinct primes in increasing order, each with its
// exponent, as the entries f[0] to f[f.size() - 1] (also by range-for). Fifteen
// entries suffice for every number up to 10^18: the product of the first sixteen
// primes is above it. A value without allocation; 1 has the empty factorisation.
class Factorisation {
 public:
  static constexpr int kCapacity = 15;

  Factorisation() = default;
  Factorisation(std::initializer_list<PrimePower> entries) {
    for (const PrimePower& e : entries) Append(e.prime, e.exponent);
  }
  // Only the entries in use are copied.
  Factorisation(const Factorisation& other) : count_(other.count_) {
    std::copy(other.begin(), other.end(), entries_.begin());
  }
  Factorisation& operator=(const Factorisation& other) {
    count_ = other.count_;
    std::copy(other.begin(), other.end(), entries_.begin());
    return *this;
  }

  int size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const PrimePower& operator[](int i) const { return entries_[i]; }
  const PrimePower* begin() const { return entries_.data(); }
  const PrimePower* end() const { return entries_.data() + count_; }

  // Adds prime^exponent after the entries there are; prime is above their primes.
  void Append(Whole prime, int exponent) { entries_[count_++] = PrimePower{prime, exponent}; }

  friend bool operator==(const Factorisation& a, const Factorisation& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  // Only entries_[0] to entries_[count_ - 1] are ever written or read. The
  // rest is left as it is, so that a factorisation costs nothing to begin:
  // clearing all fifteen entries took a tenth of the time of a quick one.
  std::array<PrimePower, kCapacity> entries_;
  int count_ = 0;
};

// Where a factorisation stood when the user interrupted it: every trial divisor
// up to tested was tried, the primes found are those of found, and the cofactor
// n / (their product) is left.
struct FactorInterruption {
  Whole n;
  Whole tested;
  Whole cofactor;
  const Factorisation& found;
};

// What a factorisation needs from outside while it works: whether the user asks
// it to stop, and the report when one does. The programs pass the console's
// watch (a key interrupts); tests and benchmarks pass NeverInterrupted().
class FactorWatch {
 public:
  virtual ~FactorWatch() = default;
  // The search is about to begin.
  virtual void Begin() {}
  // Whether to stop now. Asked once per block of eight trial divisors, so it
  // must be cheap.
  virtual bool StopRequested() = 0;
  // The search has stopped at the place given: say so. The routine then ends
  // the program with a LibraryStop without lines.
  virtual void Report(const FactorInterruption& where) = 0;
};

// A watch that never asks to stop.
FactorWatch& NeverInterrupted();

// The work Canonic may spend past its first trial divisors, in multiplications
// modulo the cofactor (a step of Pollard's rho takes two, a proof that a number
// is prime at most 896), before it goes back to trial division. A few
// milliseconds: some thirty times the average for a product of two primes near
// 10^9, the hardest numbers of the range, and seven times the most that 3000 of
// them took; 0 leaves the factorisation to trial division alone.
inline constexpr std::int64_t kFactorBudget = std::int64_t{1} << 21;

// The canonical factorisation of 0 < n <= 10^18. Trial division by 2, 3, 5 and
// the wheel of 30 up to 1201, polling the watch before each block of eight
// divisors; then a cofactor left is proved prime or split by Pollard's rho
// within the budget, without a poll; when the budget runs out, trial division
// goes on from 1201 as before. When the watch asks to stop, the search reports
// what trial division has found through the watch and stops the program.
Factorisation Canonic(Whole n, FactorWatch& watch, std::int64_t budget = kFactorBudget);

// ---------------------------------------------------------------------------
// Primitive roots and Euler's phi.

// The least primitive root g > a of the prime p, searching up to about a + 200
// (for p = 2, the least odd number above a). Returns 0 when a Fermat test shows
// that p is composite; stops with a message when no root is found in the range.
// p - 1 is factored under the watch.
Whole PrimRoot(Whole p, Whole a, FactorWatch& watch);

// Euler's phi(n) for 0 < n <= 10^18; n is factored under the watch.
Whole Phi(Whole n, FactorWatch& watch);

// ---------------------------------------------------------------------------
// Strong pseudoprime test and prime search.

// Whether n >= 2 is a strong probable prime to base a (true also for n = 2 and
// when n divides a; false for every other even n). n < 2 is refused.
bool SPSP(Whole a, Whole n);

// The least of the first twelve prime bases 2, 3, 5, ..., 37 to which n is not
// a strong probable prime, as SPSP decides it (a base that n divides is
// passed), for every n >= 2; 0 when n passes the test to all twelve, which
// below 3.1 * 10^23 only a prime does. An even n > 2 has the witness 2; n < 2
// is refused as SPSP refuses it.
int LeastStrongWitness(Whole n);

// Whether n is prime, for every Whole n (none below 2 is): the deterministic
// strong tests that prove Canonic's cofactors prime (internal/split.h).
bool IsPrime(Whole n);

// The least prime above x for 0 <= x <= 10^9 (2 when x < 2), by a short sieve;
// 0 for any other x.
std::int32_t NextPrime(std::int32_t x);

// ---------------------------------------------------------------------------
// Jacobi symbol and square roots modulo a prime.

// The Jacobi symbol (P/Q) for odd Q >= 1: -1, 0 or 1.
std::int16_t Jacobi(Whole P, Whole Q);

// The root x of x^2 = a (mod p) with 0 <= x <= p/2, for a prime p, by
// Tonelli-Shanks. A nonresidue a, an unacceptable p and a p found to be
// composite are reported and stop the program.
Whole SqrtModP(Whole a, Whole p);

// ---------------------------------------------------------------------------
// Lucas functions: U(0) = 0, U(1) = 1, V(0) = 2, V(1) = a,
// X(n+1) = a X(n) + b X(n-1), reduced into [0, m), for 0 <= n and 0 < m <= 10^18.

Whole LucasU(Whole n, Whole a, Whole b, Whole m);
Whole LucasV(Whole n, Whole a, Whole b, Whole m);

}  // namespace nt
