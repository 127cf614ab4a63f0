// IsPrime: primality for every Whole, by the strong tests that prove Canonic's
// cofactors prime, against primality by the first twelve prime bases.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

#include "modkit/modkit.h"
#include "support/strong_test.h"

namespace nt {
namespace {

using testing::IsPrimeByTwelveBases;

TEST(IsPrime, Verdicts) {
  // clang-format off
  struct Case {
    Whole n;
    bool prime;
  } cases[] = {
      {std::numeric_limits<Whole>::min(), false}, {-7, false}, {0, false}, {1, false},
      {2, true}, {3, true}, {4, false}, {9, false}, {37, true}, {41, true}, {61, true},
      {561, false}, {1729, false}, {15841, false},  // Carmichael numbers; 15841 a strong pseudoprime to base 2
      {2047, false},             // a strong pseudoprime to base 2
      {3215031751, false},       // ... to the bases 2, 3, 5 and 7
      {4759123141, false},       // ... to the bases 2, 7 and 61
      {341550071728321, false},  // ... to every prime base up to 17
      {3825123056546413051, false},  // ... up to 31
      {166667, true}, {4294967291, true}, {4294967311, true},
      {999999999999999989, true}, {999999999999999999, false},
      {499999999999999931, true}, {kTenTo18, false},
      {4611686018427387847, true},   // the largest prime below 2^62
      {4611686018427388039, true},   // the least prime above it
      {9223371873002223329, false},  // 3037000453 * 3037000493, above 2^62
      {9223372036854775783, true},   // the largest prime below 2^63
      {std::numeric_limits<Whole>::max(), false},  // 7^2 * 73 * 127 * 337 * 92737 * 649657
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(IsPrime(c.n), c.prime) << c.n;
}

// Random numbers of every size, odd ones near 2^62 and up to 2^63, and products
// of two primes, against the reference.
TEST(IsPrime, AgreesWithTheTwelvePrimeBases) {
  testing::RandomNumbers random(6007);
  auto in = [&](std::uint64_t lo, std::uint64_t hi) { return random.In(lo, hi); };
  auto prime_in = [&](std::uint64_t lo, std::uint64_t hi) { return random.PrimeIn(lo, hi); };
  const std::uint64_t two_to_62 = std::uint64_t{1} << 62;
  int primes = 0;
  for (int i = 0; i < 40000; ++i) {
    std::uint64_t n;
    switch (i % 4) {
      case 0: n = in(0, std::uint64_t{1} << (1 + i % 62)); break;
      case 1: n = in(two_to_62 - 1000000, two_to_62 + 1000000) | 1; break;
      case 2: n = in(two_to_62, (std::uint64_t{1} << 63) - 1) | 1; break;
      default: {
        const std::uint64_t p = prime_in(3, std::uint64_t{1} << (2 + i % 30));
        n = p * prime_in(p, p + p / 2 + 10);
        break;
      }
    }
    const bool prime = IsPrimeByTwelveBases(n);
    primes += prime;
    ASSERT_EQ(IsPrime(static_cast<Whole>(n)), prime) << n;
  }
  EXPECT_GT(primes, 1000);
}

}  // namespace
}  // namespace nt
