// The fast part of Canonic, for a cofactor that trial division has left with no
// small prime factor: a proof that a number is prime by strong tests to fixed
// bases, and Pollard's rho in Brent's form to split one that is not. The work is
// counted in multiplications modulo the number and bounded by a budget, so that
// Canonic can go back to trial division when the budget is spent.
#pragma once

#include <array>
#include <cstdint>

#include "modkit/modkit.h"

namespace nt::detail {

// The strong tests that prove an odd n prime (see ProvenPrime). Below 2^32 the
// bases 2, 7 and 61 suffice: the least composite that passes all three is
// 4759123141 = 48781 * 97561 (G. Jaeschke, On strong pseudoprimes to several
// bases, Math. Comp. 61 (1993), 915-926). Below 2^64 the seven bases found by
// J. Sinclair (2011) suffice: they were checked against the list of every
// base-2 pseudoprime below 2^64 that J. Feitsma and W. Galway computed (a
// composite that passes the strong test to base 2 is on it), and no number on
// it passes all seven.
inline constexpr std::array<std::uint64_t, 3> kSmallProofBases = {2, 7, 61};
inline constexpr std::array<std::uint64_t, 7> kProofBases = {2,      325,     9375,      28178,
                                                             450775, 9780504, 1795265022};

// Whether the odd n >= 3 is a strong probable prime to base a (true when n
// divides a), in plain 128-bit products, for any n below 2^64: with n - 1 =
// 2^s q, q odd, a^q is 1 or -1, or one of its s - 1 squarings is -1 (and no
// square before it is 1). SPSP and LeastStrongWitness are made of it.
bool StrongProbablePrime(std::uint64_t n, std::uint64_t a);

// The multiplications one call of ProvenPrime takes at most: for each base
// fewer than 64 squarings and 64 products (n has at most 62 bits).
inline constexpr std::int64_t kProofCost = 7 * 2 * 64;

// Whether the odd number 3 <= n < 2^62 is prime: a strong probable prime to
// every base of kSmallProofBases (n < 2^32) or of kProofBases (above). A base
// that n divides says nothing and is passed over; below 2^32 that happens only
// for the primes 7 and 61, above it never (every base is below 2^32).
bool ProvenPrime(std::uint64_t n);

// A divisor 1 < g < n of the odd composite n < 2^60, by Pollard's rho with
// Brent's cycle search; 0 when budget (the multiplications allowed, reduced by
// those spent) runs out first. Rho has no proven bound on its work: the budget
// is the bound.
std::uint64_t RhoDivisor(std::uint64_t n, std::int64_t& budget);

// The factorisation of 1 < m < 2^60 with every prime factor above d, appended
// to into (whose primes are all below d). Composite pieces are split by
// RhoDivisor, perfect squares by their square root, and every piece above d^2
// is proved prime; the work stops after budget multiplications, and then the
// answer is false and into is left as it was. (Appending in place spares
// Canonic a copy of the whole list, which costs more than the proof of a
// prime.)
bool SplitIntoPrimes(std::uint64_t m, std::uint64_t d, std::int64_t budget, Factorisation& into);

}  // namespace nt::detail
