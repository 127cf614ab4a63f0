// LinCon: solutions, unsolvable congruences and the refusal of a bad modulus.
#include <gtest/gtest.h>

#include <string>

#include "modkit/modkit.h"
#include "support/stops.h"

namespace nt {
namespace {

using testing::StopMessage;

TEST(LinCon, Solutions) {
  struct Case {
    Whole a, b, m, x, n;
  } cases[] = {
      {6, 4, 9, 3, 0},  // no solution: g = 3 does not divide 4
      {6, 3, 9, 2, 3},
      {0, 0, 9, 0, 1},  // every integer
      {0, 5, 9, 9, 0},  // no solution, g = m
      {-1, 1, kTenTo18, kTenTo18 - 1, kTenTo18},
      {5, 7, 1, 0, 1},
      {3, 1, 7, 5, 7},
      {-4, 2, 6, 1, 3},  // -4x = 2 (mod 6): x = 1 (mod 3)
      {13, -5, 100, 15, 100},
      {kTenTo18 + 7, 14, kTenTo18, 2, kTenTo18},  // a and b reduced first
      {2, 1, kTenTo18, 2, 0},
  };
  for (const Case& c : cases) {
    Whole x = -1, n = -1;
    LinCon(c.a, c.b, c.m, x, n);
    EXPECT_EQ(n, c.n) << c.a << " x = " << c.b << " mod " << c.m;
    EXPECT_EQ(x, c.x) << c.a << " x = " << c.b << " mod " << c.m;
  }
}

// Large moduli: the class found solves the congruence, and n = m / gcd(a, m).
TEST(LinCon, LargeModuliSolveTheCongruence) {
  struct Case {
    Whole a, b, m, g;
  } cases[] = {
      {123456789, 987654321, 999999999999999989, 1},
      {-kTenTo9 * 3, 6 * kTenTo9, kTenTo18, kTenTo9},
      {2 * 999999937LL, 4 * 999999937LL, 2 * 999999937LL * 500000, 2 * 999999937LL},
      {kTenTo18 - 1, kTenTo18 - 2, kTenTo18, 1},
  };
  for (const Case& c : cases) {
    Whole x = -1, n = -1;
    LinCon(c.a, c.b, c.m, x, n);
    EXPECT_EQ(n, c.m / c.g) << c.a << " x = " << c.b << " mod " << c.m;
    EXPECT_GE(x, 0);
    EXPECT_LT(x, n);
    EXPECT_EQ(Mult(c.a, x, c.m), ModReduce(c.b, c.m)) << c.a << " x = " << c.b << " mod " << c.m;
  }
}

TEST(LinCon, RefusesABadModulusAsModReduceDoes) {
  struct Case {
    Whole m;
    const char* line;
  } cases[] = {
      {0, "The modulus 0 must be positive.\n"},
      {-9, "The modulus -9 must be positive.\n"},
      {kTenTo18 + 1, "The modulus 1000000000000000001 must not exceed 1E18.\n"},
  };
  for (const Case& c : cases) {
    Whole x, n;
    EXPECT_EQ(StopMessage([&] { LinCon(1, 1, c.m, x, n); }), c.line);
  }
}

}  // namespace
}  // namespace nt
