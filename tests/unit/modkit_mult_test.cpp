// Mult: the residue of a product in each range of the modulus, and its refusals.
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "modkit/modkit.h"
#include "support/stops.h"

namespace nt {
namespace {

using testing::FaultCode;
using testing::StopMessage;

TEST(Mult, EdgeCases) {
  struct Case {
    Whole a, b, m, product;
  } cases[] = {
      {-2, 3, 7, 1},
      {2, 3, -7, 6},
      {123456789, -987654321, 1, 0},
      {kTenTo9 - 1, kTenTo9 - 1, kTenTo9, 1},            // top of the first range
      {kTenTo9, kTenTo9, kTenTo9 + 7, 49},               // just above it
      {kTenTo12 + 38, kTenTo12 + 38, kTenTo12 + 39, 1},  // just above 10^12
      {kTenTo12 - 1, kTenTo12 - 1, kTenTo12, 1},         // top of the second range
      {kTenTo18 - 1, kTenTo18 - 1, kTenTo18, 1},         // top of the third range
      {kTenTo18, kTenTo18, 999999999999999989, 121},     // unreduced arguments
      {-kTenTo18, kTenTo18, 999999999999999989, 999999999999999989 - 121},
      {std::numeric_limits<Whole>::min(), 1, kTenTo18, ModReduce(-223372036854775808 + 0, kTenTo18)},
      {std::numeric_limits<Whole>::max(), std::numeric_limits<Whole>::max(), -kTenTo18,
       static_cast<Whole>((Wide(223372036854775807) * 223372036854775807) % kTenTo18)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Mult(c.a, c.b, c.m), c.product) << c.a << " * " << c.b << " mod " << c.m;
}

TEST(Mult, RefusesAModulusAbove1E18) {
  for (Whole m : {kTenTo18 + 1, -(kTenTo18 + 1)}) {
    EXPECT_EQ(StopMessage([&] { Mult(2, 3, m); }),
              "Cannot multiply residue classes\n"
              "because the modulus 1000000000000000001 is too big.\n");
  }
  EXPECT_EQ(StopMessage([] { Mult(2, 3, std::numeric_limits<Whole>::min()); }),
            "Cannot multiply residue classes\n"
            "because the modulus 9223372036854775808 is too big.\n");
  EXPECT_EQ(FaultCode([] { Mult(2, 3, 0); }), 200);
}

// The exact residue in [0, |m|) by 128-bit arithmetic.
Whole Reference(Whole a, Whole b, Whole m) {
  Wide um = m < 0 ? -Wide(m) : Wide(m);
  Wide r = (Wide(a) * b) % um;
  return static_cast<Whole>(r < 0 ? r + um : r);
}

// Random operands of every size and sign against the reference, for moduli in
// each range, at the range boundaries and near 10^18.
TEST(Mult, MatchesExactArithmeticOnMillionsOfRandomCases) {
  std::mt19937_64 rng(20261212);
  auto in = [&](Whole lo, Whole hi) { return std::uniform_int_distribution<Whole>(lo, hi)(rng); };
  const Whole kMax = std::numeric_limits<Whole>::max();
  const Whole kMin = std::numeric_limits<Whole>::min();
  // clang-format off
  struct Band {
    Whole lo, hi;
  } bands[] = {
      {1, 1000},
      {kTenTo9 - 1000, kTenTo9},
      {kTenTo9 + 1, kTenTo9 + 1000},
      {2, kTenTo9},
      {kTenTo9 + 1, kTenTo12},
      {kTenTo12 - 1000, kTenTo12 + 1000},
      {kTenTo12 + 1, kTenTo18},
      {kTenTo18 - 1000000, kTenTo18},
  };
  // clang-format on
  long checked = 0;
  for (const Band& band : bands) {
    for (int i = 0; i < 750000; ++i) {
      Whole m = in(band.lo, band.hi);
      if (i % 2) m = -m;
      Whole am = m < 0 ? -m : m;
      Whole a, b;
      // clang-format off
      switch (i % 5) {
        case 0: a = in(0, am - 1); b = in(0, am - 1); break;               // reduced
        case 1: a = in(-am / 2, am / 2); b = in(-am / 2, am / 2); break;  // nearest residues
        case 2: a = in(-kTenTo18, kTenTo18); b = in(-kTenTo18, kTenTo18); break;
        case 3: a = in(kMin, kMax); b = in(kMin, kMax); break;
        default: a = am - in(1, 3); b = am - in(1, 3); break;              // near m
      }
      // clang-format on
      ASSERT_EQ(Mult(a, b, m), Reference(a, b, m)) << a << " * " << b << " mod " << m;
      ++checked;
    }
  }
  EXPECT_EQ(checked, 6000000);
}

}  // namespace
}  // namespace nt
