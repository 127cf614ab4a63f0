// PowerMod: powers by right-to-left binary powering, and its refusals.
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

}  // namespace
}  // namespace nt
