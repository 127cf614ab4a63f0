// References for the library's primality tests, independent of its code: the
// strong test in plain 128-bit arithmetic, and primality by the first twelve
// prime bases.
#pragma once

#include <cstdint>
#include <random>

namespace nt::testing {

// The strong test of n to base a, computed here in plain 128-bit arithmetic.
inline bool StrongProbablePrime(std::uint64_t n, std::uint64_t a) {
  using U128 = unsigned __int128;
  a %= n;
  if (a == 0) return true;
  std::uint64_t q = n - 1;
  int s = 0;
  while (q % 2 == 0) {
    q /= 2;
    ++s;
  }
  std::uint64_t x = 1;
  for (std::uint64_t b = a, e = q; e > 0; e /= 2, b = static_cast<std::uint64_t>(U128(b) * b % n))
    if (e % 2) x = static_cast<std::uint64_t>(U128(x) * b % n);
  if (x == 1 || x == n - 1) return true;
  for (int r = 1; r < s; ++r) {
    x = static_cast<std::uint64_t>(U128(x) * x % n);
    if (x == n - 1) return true;
  }
  return false;
}

// Primality by the strong test to the first twelve prime bases, exact below
// 3.1 * 10^23 (J. Sorenson and J. Webster, Strong pseudoprimes to twelve prime
// bases, Math. Comp. 86 (2017)): a reference independent of the bases tried.
inline bool IsPrimeByTwelveBases(std::uint64_t n) {
  if (n < 2) return false;
  for (std::uint64_t b : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37})
    if (n % b == 0) return n == b;
  for (std::uint64_t b : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37})
    if (!StrongProbablePrime(n, b)) return false;
  return true;
}

// Random numbers for the tests of primality: uniform in [lo, hi], and random
// primes there (odd ones, by the reference).
class RandomNumbers {
 public:
  explicit RandomNumbers(std::uint64_t seed) : rng_(seed) {}

  std::uint64_t In(std::uint64_t lo, std::uint64_t hi) {
    return std::uniform_int_distribution<std::uint64_t>(lo, hi)(rng_);
  }

  std::uint64_t PrimeIn(std::uint64_t lo, std::uint64_t hi) {
    for (;;) {
      const std::uint64_t p = In(lo, hi) | 1;
      if (IsPrimeByTwelveBases(p)) return p;
    }
  }

 private:
  std::mt19937_64 rng_;
};

}  // namespace nt::testing
