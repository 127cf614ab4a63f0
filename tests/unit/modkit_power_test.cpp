// PowerMod, Gcd and LinCon.
#include <gtest/gtest.h>

#include <string>

#include "modkit/modkit.h"
#include "support/stops.h"

namespace nt {
namespace {

using testing::StopMessage;

TEST(PowerMod, Values) {
  struct Case {
    Whole a, k, m, power;
  } cases[] = {
      {5, 0, 7, 1},
      {5, 0, 1, 1},  // k = 0 gives 1 even modulo 1
      {5, 0, 0, 1},  // ... and m is not looked at
      {-9, 0, kTenTo18 + 1, 1},
      {5, 3, 1, 0},
      {-2, 3, 7, 6},  // -8 = 6
      {2, 10, 1000, 24},
      {2, 10, -1000, 24},  // only |m| counts
      {kTenTo18, kTenTo18, kTenTo18 - 1, 1},
      {3, 1, kTenTo18, 3},
      {-1, kTenTo18 - 1, kTenTo18, kTenTo18 - 1},
      {2, 59, kTenTo18, 576460752303423488},
      {2, 64, kTenTo18, 446744073709551616},  // 2^64 = 18446744073709551616
      {10, 18, kTenTo18 - 1, 1},              // 10^18 = 1 (mod 10^18 - 1)
      {999999999, 2, kTenTo9, 1},             // the direct range, at its top
      {kTenTo9, 2, kTenTo9 + 7, 49},          // just above it
  };
  for (const Case& c : cases)
    EXPECT_EQ(PowerMod(c.a, c.k, c.m), c.power) << c.a << "^" << c.k << " mod " << c.m;
}

// Fermat's little theorem and its Carmichael exception, for moduli in each range.
TEST(PowerMod, FermatForPrimeModuli) {
  for (Whole p :
       {Whole{7}, Whole{999999937}, Whole{1000000007}, Whole{999999999989}, Whole{999999999999999989}})
    for (Whole a : {Whole{2}, Whole{-3}, Whole{123456789}, p + 5})
      EXPECT_EQ(PowerMod(a, p - 1, p), 1) << a << " mod " << p;
  EXPECT_EQ(PowerMod(2, 560, 561), 1);  // 561 is a Carmichael number
  EXPECT_NE(PowerMod(2, 90, 91), 1);
}

TEST(PowerMod, RefusesANegativeExponent) {
  EXPECT_EQ(StopMessage([] { PowerMod(2, -1, 7); }), "Exponent -1 must be  non-negative.\n");
}

TEST(PowerMod, ModulusAbove1E18IsRefusedByMult) {
  EXPECT_EQ(StopMessage([] { PowerMod(2, 3, kTenTo18 + 1); }),
            "Cannot multiply residue classes\n"
            "because the modulus 1000000000000000001 is too big.\n");
}

TEST(Gcd, Values) {
  struct Case {
    Whole b, c, gcd;
  } cases[] = {
      {0, 5, 5},
      {-12, 18, 6},
      {7, 0, 7},
      {0, -4, 4},
      {-7, 0, 7},
      {-12, -18, 6},
      {1, kTenTo18, 1},
      {kTenTo18, -kTenTo18, kTenTo18},
      {kTenTo18, 999999999999999989, 1},
      {999999999999999989, -999999999999999989, 999999999999999989},
      {832040, 514229, 1},  // consecutive Fibonacci numbers
      {701408733LL * 12, 433494437LL * 12, 12},
      {2 * 3 * 5 * 7 * 11 * 13, 7 * 11 * 13 * 17, 1001},
  };
  for (const Case& c : cases) EXPECT_EQ(Gcd(c.b, c.c), c.gcd) << c.b << ", " << c.c;
}

TEST(Gcd, OfZeroAndZeroIsRefused) {
  EXPECT_EQ(StopMessage([] { Gcd(0, 0); }), "gcd(0, 0) is undefined.\n");
}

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
