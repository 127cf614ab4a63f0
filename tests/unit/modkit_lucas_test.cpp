// LucasU and LucasV.
#include <gtest/gtest.h>

#include <random>

#include "modkit/modkit.h"
#include "support/stops.h"

namespace nt {
namespace {

using testing::StopMessage;

// Each expected u and v is reduced by % m at its check, so the table may hold values above m;
// every row with m = 1 therefore expects 0, V(0) = 2 included.
TEST(Lucas, Values) {
  struct Case {
    Whole n, a, b, m, u, v;
  } cases[] = {
      {0, 5, 7, 11, 0, 2},
      {0, 5, 7, 1, 0, 0},  // 2 mod 1
      {0, 5, 7, 2, 0, 0},
      {1, 5, 7, 11, 1, 5},
      {1, 5, 7, 1, 0, 0},
      {1, -5, 7, 11, 1, 6},
      {2, 5, 7, 1000, 5, 39},  // V(2) = a^2 + 2b
      {10, 1, 1, 1000000, 55, 123},
      {100, 1, 1, 1000000, 915075, 0},               // F(100) = 354224848179261915075; V checked below
      {90, 1, 1, kTenTo18, 2880067194370816120, 0},  // F(90), below 10^19
      {7, -1, 0, 1000, 1, 999},                      // U(n) = (-1)^(n-1), V(n) = (-1)^n
      {8, -1, 0, 1000, 999, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LucasU(c.n, c.a, c.b, c.m), c.u % c.m)
        << "U(" << c.n << "; " << c.a << ", " << c.b << ") mod " << c.m;
    // The v column is not used for n = 100 and 90; V(90) gets its own check after the loop.
    if (c.n == 100 || c.n == 90) continue;
    EXPECT_EQ(LucasV(c.n, c.a, c.b, c.m), c.v % c.m)
        << "V(" << c.n << "; " << c.a << ", " << c.b << ") mod " << c.m;
  }
  // L(90) fits in Whole, and reduced by 10^18 it leaves 6440026026380244498 - 6·10^18 =
  // 440026026380244498.
  EXPECT_EQ(LucasV(90, 1, 1, kTenTo18), 6440026026380244498 % kTenTo18);  // L(90)
}

// Against the recurrence itself, for small indices and every sign of a and b.
TEST(Lucas, AgreeWithTheRecurrence) {
  std::mt19937_64 rng(42);
  auto in = [&](Whole lo, Whole hi) { return std::uniform_int_distribution<Whole>(lo, hi)(rng); };
  for (int trial = 0; trial < 300; ++trial) {
    // The moduli cycle through three size ranges, so each range gets 100 of the 300 trials.
    const Whole m = trial % 3 == 0   ? in(1, 1000)
                    : trial % 3 == 1 ? in(kTenTo9, kTenTo12)
                                     : in(kTenTo12, kTenTo18);
    const Whole a = in(-kTenTo18, kTenTo18), b = in(-kTenTo18, kTenTo18);
    // The recurrence starts from U(0) = 0, U(1) = 1, V(0) = 2 and V(1) = a, each reduced modulo m;
    // for m = 1 the terms 1 % m and 2 % m are 0.
    Whole u0 = 0, u1 = 1 % m, v0 = 2 % m, v1 = ModReduce(a, m);
    for (Whole n = 0; n <= 130; ++n) {
      ASSERT_EQ(LucasU(n, a, b, m), u0) << "U(" << n << "; " << a << ", " << b << ") mod " << m;
      ASSERT_EQ(LucasV(n, a, b, m), v0) << "V(" << n << "; " << a << ", " << b << ") mod " << m;
      // Each term is a·(previous) + b·(one before). The two products are residues below m, so
      // their sum, taken in Wide, is below 2m before the final % m.
      const Whole u2 = (Wide(Mult(a, u1, m)) + Mult(b, u0, m)) % m;
      const Whole v2 = (Wide(Mult(a, v1, m)) + Mult(b, v0, m)) % m;
      u0 = u1;
      u1 = u2;
      v0 = v1;
      v1 = v2;
    }
  }
}

// Closed forms for huge indices: with a = 2, b = -1 (the double root 1)
// U(n) = n and V(n) = 2; with a = 3, b = -2 (the roots 1 and 2) U(n) = 2^n - 1
// and V(n) = 2^n + 1.
TEST(Lucas, HugeIndices) {
  const Whole m = 999999999999999989;
  // These indices, 2^59 and about 10^18, are far too large to reach by stepping through the
  // recurrence.
  for (Whole n : {Whole{576460752303423488} /* 2^59 */, kTenTo18, kTenTo18 - 1, Whole{123456789012345}}) {
    // With U(n) = n, the index 10^18 reduces to 0 modulo 10^18.
    EXPECT_EQ(LucasU(n, 2, -1, kTenTo18), n % kTenTo18) << n;
    EXPECT_EQ(LucasV(n, 2, -1, kTenTo18), 2) << n;
    // 2^n modulo the prime m lies in [1, m - 1], so power - 1 is at least 0. power + 1 can equal
    // m, and ModReduce then brings it to 0.
    const Whole power = PowerMod(2, n, m);
    EXPECT_EQ(LucasU(n, 3, -2, m), ModReduce(power - 1, m)) << n;
    EXPECT_EQ(LucasV(n, 3, -2, m), ModReduce(power + 1, m)) << n;
  }
}

// A negative index is refused with a message that names U or V.
TEST(Lucas, RefuseANegativeIndex) {
  {
    EXPECT_EQ(StopMessage([] { LucasU(-1, 1, 1, 10); }),
              "Error in Lucas: The Lucas function U(n) is undefined when n < 0.\n"
              "Here n = -1.\n");
  }
  EXPECT_EQ(StopMessage([] { LucasV(-kTenTo18, 1, 1, 10); }),
            "Error in Lucas: The Lucas function V(n) is undefined when n < 0.\n"
            "Here n = -1000000000000000000.\n");
}

TEST(Lucas, CheckTheModulusOnlyForAPositiveIndex) {
  // For n = 0 the modulus 10^18 + 1 is not refused; the results are the plain values 0 and 2.
  EXPECT_EQ(LucasU(0, 1, 1, kTenTo18 + 1), 0);
  EXPECT_EQ(LucasV(0, 1, 1, kTenTo18 + 1), 2);
  struct Case {
    Whole n, m;
    bool v;
    const char* transcript;
  } cases[] = {
      {1, 0, false, "The modulus 0 must be positive.\n"},
      {5, kTenTo18 + 1, true, "The modulus 1000000000000000001 must not exceed 1E18.\n"},
      {0, -3, true, "The modulus -3 must be positive.\n"},  // 2 cannot be reduced modulo -3
  };
  for (const Case& c : cases) {
    // The ternary picks U or V for each row. Only the stop message is compared, so the value
    // returned is dropped.
    EXPECT_EQ(StopMessage([&] { c.v ? LucasV(c.n, 1, 1, c.m) : LucasU(c.n, 1, 1, c.m); }), c.transcript);
  }
}

}  // namespace
}  // namespace nt
