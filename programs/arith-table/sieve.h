// The arithmetic functions of arith-table for a window of consecutive integers,
// found by sieving the window with the primes up to the square root of its end.
// Header-only, so that the benchmarks can time a window.
#pragma once

#include <array>
#include <cstdint>

namespace nt::arith_table {

inline constexpr std::int32_t kHighestN = 1000000000;
inline constexpr int kPrimeCount = 3402;  // 2 and the odd primes up to 31627
inline constexpr int kOddFlags = 15813;   // the odd numbers 2k + 1, k = 1 .. 15813 (3 .. 31627)
inline constexpr int kSievingFlags = 86;  // 2k + 1 up to 173, the primes whose squares fall in range
inline constexpr int kMaxWindow = 500;

// The primes 2, 3, 5, ..., 31627 (31627 is the least prime above the square root of 10^9).
// Beside each prime p its reciprocal ceil(2^64 / p), with which remainders and
// quotients of 32-bit numbers by p come from multiplications (exact for every
// 32-bit dividend), far cheaper than hardware divisions.
struct PrimeList {
  std::array<std::uint16_t, kPrimeCount> p{};
  std::array<std::uint64_t, kPrimeCount> reciprocal{};
  int count = 0;
};

inline std::uint64_t Reciprocal(std::uint32_t p) { return UINT64_MAX / p + 1; }
inline std::uint32_t Quotient(std::uint32_t n, std::uint64_t reciprocal) {
  return static_cast<std::uint32_t>((static_cast<unsigned __int128>(reciprocal) * n) >> 64);
}
inline std::uint32_t Remainder(std::uint32_t n, std::uint32_t p, std::uint64_t reciprocal) {
  const std::uint64_t fraction = reciprocal * n;
  return static_cast<std::uint32_t>((static_cast<unsigned __int128>(fraction) * p) >> 64);
}
inline bool Divisible(std::uint32_t n, std::uint64_t reciprocal) { return reciprocal * n <= reciprocal - 1; }

inline PrimeList MakePrimeList() {
  std::array<bool, kOddFlags + 1> flag;
  flag.fill(true);
  for (int k = 1; k <= kSievingFlags; ++k) {
    if (!flag[k]) continue;
    const int p = 2 * k + 1;
    for (int j = 2 * k * (k + 1); j <= kOddFlags; j += p) flag[j] = false;  // p^2, p^2 + 2p, ...
  }
  PrimeList list;
  list.p[list.count++] = 2;
  for (int k = 1; k <= kOddFlags && list.count < kPrimeCount; ++k)
    if (flag[k]) list.p[list.count++] = static_cast<std::uint16_t>(2 * k + 1);
  for (int j = 0; j < list.count; ++j) list.reciprocal[j] = Reciprocal(list.p[j]);
  return list;
}

// The six functions of one n. sigma passes 2^31 for some n below 10^9.
struct Values {
  std::int32_t omega = 0;     // distinct prime factors
  std::int32_t bigomega = 0;  // prime factors counted with multiplicity (OMEGA)
  std::int32_t mu = 1;
  std::int32_t d = 1;
  std::int32_t phi = 1;
  std::int64_t sigma = 1;
};

// The values for the count integers from a (1 <= a, a + count - 1 <= 10^9,
// count <= 500) into out[0 .. count - 1].
inline void SieveWindow(const PrimeList& primes, std::int32_t a, int count, Values* out) {
  std::array<std::uint32_t, kMaxWindow> cofactor;
  for (int i = 0; i < count; ++i) {
    out[i] = Values{};
    cofactor[i] = 1;
  }
  // Primes below round(sqrt(a + count)) + 1: a part of n that none of them
  // divides is 1 or a single prime, since a composite one would be at least the
  // square of that bound, which exceeds a + count.
  const std::uint64_t top = static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(count);
  std::uint64_t root = 0;
  for (std::uint64_t step = std::uint64_t{1} << 16; step > 0; step >>= 1)
    if ((root + step) * (root + step) <= top) root += step;
  if (top > root * root + root) ++root;  // nearest: sqrt(top) >= root + 1/2
  const std::uint32_t bound = static_cast<std::uint32_t>(root + 1);

  const std::uint32_t first_n = static_cast<std::uint32_t>(a);
  const std::uint32_t end_n = static_cast<std::uint32_t>(top);
  for (int j = 0; j < primes.count && primes.p[j] < bound; ++j) {
    const std::uint32_t p = primes.p[j];
    const std::uint64_t r = primes.reciprocal[j];
    for (std::uint32_t m = first_n + p - 1 - Remainder(first_n - 1, p, r); m < end_n; m += p) {
      Values& v = out[m - first_n];
      std::uint32_t& c = cofactor[m - first_n];
      v.omega += 1;
      v.phi *= static_cast<std::int32_t>(p - 1);
      c *= p;
      std::uint32_t t = Quotient(m, r);
      std::int32_t e = 1;
      std::int64_t pk = p;
      std::int64_t s = 1 + pk;
      while (Divisible(t, r)) {
        t = Quotient(t, r);
        ++e;
        pk *= p;
        v.phi *= static_cast<std::int32_t>(p);
        c *= p;
        s += pk;
      }
      v.sigma *= s;
      v.mu = e > 1 ? 0 : -v.mu;
      v.d *= e + 1;
      v.bigomega += e;
    }
  }
  // What is left of n is one prime above the bound.
  for (int i = 0; i < count; ++i) {
    const std::uint32_t n = first_n + static_cast<std::uint32_t>(i);
    if (cofactor[i] >= n) continue;
    const std::uint32_t q = n / cofactor[i];
    Values& v = out[i];
    v.sigma *= static_cast<std::int64_t>(q) + 1;
    v.mu = -v.mu;
    v.d *= 2;
    v.bigomega += 1;
    v.omega += 1;
    v.phi *= static_cast<std::int32_t>(q - 1);
  }
}

}  // namespace nt::arith_table
