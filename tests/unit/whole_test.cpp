// The integer model (nearest quotients, checked conversions), ModReduce and Mult.
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "modkit/modkit.h"
#include "support/stops.h"

namespace nt {
namespace {

using testing::FaultCode;
using testing::StopMessage;

TEST(NearestQuotient, RoundsToNearestWithTiesToEven) {
  // clang-format off
  struct Case {
    Whole x, y, q;
  } cases[] = {
      {5, 2, 2},   {7, 2, 4},   {-5, 2, -2}, {-7, 2, -4}, {5, -2, -2}, {-7, -2, 4},
      {1, 3, 0},   {2, 3, 1},   {-2, 3, -1}, {0, 5, 0},   {6, 3, 2},   {25, 10, 2},
      {35, 10, 4}, {-35, 10, -4}, {kTenTo18, 7, 142857142857142857},
      {std::numeric_limits<Whole>::min(), 2, std::numeric_limits<Whole>::min() / 2},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(NearestQuotient(c.x, c.y), c.q) << c.x << " / " << c.y;
}

TEST(NearestQuotient, LeavingTheWholeRangeIsRunTimeError207) {
  EXPECT_EQ(FaultCode([] { NearestQuotient(std::numeric_limits<Whole>::min(), Whole{-1}); }), 207);
  EXPECT_EQ(FaultCode([] { NearestResidue(std::numeric_limits<Whole>::min(), Whole{-1}); }), 207);
  EXPECT_EQ(NearestQuotient(std::numeric_limits<Whole>::max(), Whole{-1}),
            -std::numeric_limits<Whole>::max());
}

TEST(NearestQuotient, ByZeroIsRunTimeError200) {
  EXPECT_EQ(FaultCode([] { NearestQuotient(Whole{5}, Whole{0}); }), 200);
  EXPECT_EQ(FaultCode([] { NearestQuotient(Wide{5}, Wide{0}); }), 200);
}

// The 64-bit quotient of Whole operands agrees with the exact 128-bit one
// everywhere, ties and the ends of the range included.
TEST(NearestQuotient, WholeOperandsAgreeWithTheExactQuotient) {
  std::mt19937_64 rng(1812);
  const Whole kMax = std::numeric_limits<Whole>::max();
  const Whole kMin = std::numeric_limits<Whole>::min();
  auto in = [&](Whole lo, Whole hi) { return std::uniform_int_distribution<Whole>(lo, hi)(rng); };
  for (int i = 0; i < 400000; ++i) {
    Whole y;
    switch (i % 4) {
      case 0: y = in(-10, 10); break;
      case 1: y = in(-kTenTo9, kTenTo9); break;
      default: y = in(kMin, kMax); break;
    }
    if (y == 0 || y == -1) continue;
    Whole x = i % 3 == 0 ? in(kMin, kMax) : in(-kTenTo18, kTenTo18);
    if (i % 5 == 0 && Abs(y) <= kTenTo12) x = y * in(-1000, 1000) + y / 2;  // a tie when y is even
    const Wide exact = NearestQuotient(Wide(x), Wide(y));
    ASSERT_EQ(NearestQuotient(x, y), exact) << x << " / " << y;
    ASSERT_EQ(NearestResidue(x, y), Wide(x) - Wide(y) * exact) << x << " mod " << y;
  }
}

TEST(NearestResidue, LiesWithinHalfTheModulusTiesToEven) {
  // clang-format off
  struct Case {
    Whole x, m, residue;
  } cases[] = {
      {7, 2, -1},  {5, 2, 1},   {-7, 2, 1},  {-5, 2, -1}, {3, 6, 3},   {9, 6, -3},
      {-3, 6, -3}, {15, 6, 3},  {-15, 6, -3}, {0, 7, 0},  {12, 1, 0},  {-499999999, 999999999, -499999999},
      {499999999, 999999999, 499999999}, {500000000, 999999999, -499999999},
      {259999999740000001, 999999999, 259999999740000001 - 999999999 * 260000000LL},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(NearestResidue(c.x, c.m), c.residue) << c.x << " mod " << c.m;
    EXPECT_EQ(NearestQuotient(c.x, c.m), (c.x - c.residue) / c.m) << c.x << " / " << c.m;
    EXPECT_EQ(NearestQuotient(c.x, -c.m), -((c.x - c.residue) / c.m)) << c.x << " / " << -c.m;
  }
}

TEST(FloorSqrt, Values) {
  // clang-format off
  struct Case {
    Wide n, root;
  } cases[] = {
      {-5, 0}, {0, 0}, {1, 1}, {3, 1}, {4, 2}, {8, 2}, {9, 3},
      {kTenTo18 - 1, kTenTo9 - 1}, {kTenTo18, kTenTo9}, {Wide(kTenTo18) * kTenTo18 - 1, Wide(kTenTo18) - 1},
      {Wide(std::numeric_limits<Whole>::max()), 3037000499},
      {(Wide(1) << 126) - 1, (Wide(1) << 63) - 1},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(FloorSqrt(c.n), c.root) << static_cast<long double>(c.n);
}

TEST(ToWhole, ChecksTheRange) {
  EXPECT_EQ(ToWhole(Wide(std::numeric_limits<Whole>::max())), std::numeric_limits<Whole>::max());
  EXPECT_EQ(FaultCode([] { ToWhole(Wide(std::numeric_limits<Whole>::max()) + 1); }), 207);
  EXPECT_EQ(FaultCode([] { CheckedMul(kTenTo18, 10); }), 207);
}

TEST(ModReduce, Residues) {
  EXPECT_EQ(ModReduce(-1, 7), 6);
  EXPECT_EQ(ModReduce(7, 7), 0);
  EXPECT_EQ(ModReduce(-7, 7), 0);
  EXPECT_EQ(ModReduce(5, kTenTo18), 5);
  EXPECT_EQ(ModReduce(-kTenTo18, kTenTo18 - 1), kTenTo18 - 2);
  EXPECT_EQ(ModReduce(std::numeric_limits<Whole>::min() + 1, kTenTo18),
            ModReduce(-223372036854775807, kTenTo18));
  for (Whole x : {Whole{0}, Whole{1}, Whole{-1}, kTenTo18, -kTenTo18, Whole{123456789}})
    EXPECT_EQ(ModReduce(x, 1), 0) << x;
}

TEST(ModReduce, RefusesABadModulusWithItsMessage) {
  struct Case {
    Whole m;
    const char* line;
  } cases[] = {
      {0, "The modulus 0 must be positive."},
      {-7, "The modulus -7 must be positive."},
      {kTenTo18 + 1, "The modulus 1000000000000000001 must not exceed 1E18."},
  };
  for (const Case& c : cases) EXPECT_EQ(StopMessage([&] { ModReduce(3, c.m); }), std::string(c.line) + "\n");
}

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
