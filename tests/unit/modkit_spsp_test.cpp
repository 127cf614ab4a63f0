// SPSP, the strong pseudoprime test to one base, and LeastStrongWitness, the
// least of the first twelve prime bases whose test a number fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "modkit/modkit.h"
#include "support/stops.h"
#include "support/strong_test.h"

namespace nt {
namespace {

using testing::StopMessage;

TEST(SPSP, Verdicts) {
  // clang-format off
  struct Case {
    Whole a, n;
    bool probable;
  } cases[] = {
      {0, 2, true},      {1, 2, true},       {-5, 2, true},     {kTenTo18, 2, true},
      {3, 4, false},     {3, 10, false},     {7, kTenTo18, false},
      {10, 10, true},    {-20, 10, true},    // n divides a: the test says nothing
      {0, 9, true},      {9, 9, true},       {0, 999999999999999989, true},
      {2, 2047, true},   {3, 2047, false},  // 2047 = 23 * 89, a strong pseudoprime to base 2
      {2, 561, false},   // 2^35 = 263, then 166, 67 and 1 without passing 560
      {-1, 9, true},     // -1 is always a liar
      {2, 3215031751, true}, {3, 3215031751, true}, {5, 3215031751, true}, {7, 3215031751, true},
      {11, 3215031751, false},
      {2, 999999999999999989, true},     {-123456789, 999999999999999989, true},
      {2, 999999999999999999, false},
      {2, 1000000007, true},
      {2, 3, true},      {2, 5, true},       {4, 5, true},      {3, 5, true},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(SPSP(c.a, c.n), c.probable) << "base " << c.a << ", n = " << c.n;
}

TEST(SPSP, RefusesNumbersBelowTwo) {
  for (Whole n : {Whole{1}, Whole{0}, Whole{-3}}) {
    EXPECT_EQ(StopMessage([&] { SPSP(2, n); }),
              "Cannot apply the strong pseudoprime\n"
              " test to a number < 2,\n"
              "such as " +
                  std::to_string(n) + ".\n");
  }
}

// Above 10^18 an odd n is refused as Mult refuses such a modulus; an even one,
// and one that divides the base, are answered before any product.
TEST(SPSP, AnOddNumberAbove1E18IsRefusedByMult) {
  EXPECT_EQ(StopMessage([] { SPSP(2, kTenTo18 + 1); }),
            "Cannot multiply residue classes\n"
            "because the modulus 1000000000000000001 is too big.\n");
  EXPECT_EQ(SPSP(3, kTenTo18 + 2), false);
  EXPECT_EQ(SPSP(0, kTenTo18 + 1), true);
}

// Carmichael numbers pass the Fermat test to every base prime to them, but not
// the strong test: most fail it to base 2, 15841 and 29341 to base 3. Strong
// pseudoprimes to base 2 fail it to a later base; 3825123056546413051 passes
// every prime base up to 31. Primes pass all twelve, even a prime that is one
// of the bases.
TEST(LeastStrongWitness, Witnesses) {
  // clang-format off
  struct Case {
    Whole n;
    int witness;
  } cases[] = {
      {561, 2}, {1729, 2}, {56052361, 2}, {999211956328352449, 2}, {916571792029099321, 2},
      {15841, 3}, {29341, 3},  // Carmichael numbers that are strong pseudoprimes to base 2
      {2047, 3}, {1373653, 5}, {25326001, 7}, {3215031751, 11}, {2152302898747, 13},
      {3474749660383, 17}, {341550071728321, 23}, {3825123056546413051, 37},
      {4759123141, 3},  // a strong pseudoprime to the bases 2, 7 and 61
      {9, 2}, {25, 2}, {4, 2}, {kTenTo18, 2},  // even numbers fail to base 2
      {2, 0}, {3, 0}, {5, 0}, {37, 0}, {41, 0}, {1000000007, 0}, {999999999999999989, 0},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(LeastStrongWitness(c.n), c.witness) << c.n;
}

// Odd numbers of every size against the strong test of the reference, and up
// to 10^18 against SPSP itself.
TEST(LeastStrongWitness, AgreesWithTheStrongTest) {
  std::mt19937_64 rng(3037);
  const int bases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t n =
        std::uniform_int_distribution<std::uint64_t>(3, std::uint64_t{1} << (2 + i % 61))(rng) | 1;
    int expected = 0;
    for (int b : bases) {
      if (!testing::StrongProbablePrime(n, static_cast<std::uint64_t>(b))) {
        expected = b;
        break;
      }
    }
    ASSERT_EQ(LeastStrongWitness(static_cast<Whole>(n)), expected) << n;
    if (n <= static_cast<std::uint64_t>(kTenTo18)) {
      int by_spsp = 0;
      for (int b : bases) {
        if (!SPSP(b, static_cast<Whole>(n))) {
          by_spsp = b;
          break;
        }
      }
      ASSERT_EQ(expected, by_spsp) << n;
    }
  }
}

TEST(LeastStrongWitness, RefusesNumbersBelowTwoAsSPSPDoes) {
  EXPECT_EQ(StopMessage([] { LeastStrongWitness(1); }),
            "Cannot apply the strong pseudoprime\n"
            " test to a number < 2,\n"
            "such as 1.\n");
}

}  // namespace
}  // namespace nt
