// The integer model: nearest quotients and residues, square roots and checked
// conversions.
#include "whole/whole.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "support/stops.h"

namespace nt {
namespace {

using testing::FaultCode;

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

// The least Whole divided by -1 is 2^63, one past the greatest, so both the quotient and the
// residue fault with 207. The greatest Whole divided by -1 fits.
TEST(NearestQuotient, LeavingTheWholeRangeIsRunTimeError207) {
  EXPECT_EQ(FaultCode([] { NearestQuotient(std::numeric_limits<Whole>::min(), Whole{-1}); }), 207);
  EXPECT_EQ(FaultCode([] { NearestResidue(std::numeric_limits<Whole>::min(), Whole{-1}); }), 207);
  EXPECT_EQ(NearestQuotient(std::numeric_limits<Whole>::max(), Whole{-1}),
            -std::numeric_limits<Whole>::max());
}

// A zero divisor faults with 200 for both the 64-bit and the 128-bit operands.
TEST(NearestQuotient, ByZeroIsRunTimeError200) {
  EXPECT_EQ(FaultCode([] { NearestQuotient(Whole{5}, Whole{0}); }), 200);
  EXPECT_EQ(FaultCode([] { NearestQuotient(Wide{5}, Wide{0}); }), 200);
}

// The 64-bit quotient of Whole operands agrees with the exact 128-bit one
// everywhere, ties and the ends of the range included.
TEST(NearestQuotient, WholeOperandsAgreeWithTheExactQuotient) {
  // The seed is fixed so a failure repeats. Divisors mix small, up to 10^9 and full-range values,
  // and the 128-bit quotient of the same operands is the reference.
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
    // y = 0 and y = -1 are skipped because they can fault: 200 for zero, and 207 for -1 with the
    // least x.
    if (y == 0 || y == -1) continue;
    Whole x = i % 3 == 0 ? in(kMin, kMax) : in(-kTenTo18, kTenTo18);
    // x = y·k + y/2 makes x/y exactly k + 1/2 for even y, e.g. y = 6 and k = 3 give 21. Keeping
    // |y| ≤ 10^12 holds y·1000 inside the range.
    if (i % 5 == 0 && Abs(y) <= kTenTo12) x = y * in(-1000, 1000) + y / 2;  // a tie when y is even
    const Wide exact = NearestQuotient(Wide(x), Wide(y));
    ASSERT_EQ(NearestQuotient(x, y), exact) << x << " / " << y;
    ASSERT_EQ(NearestResidue(x, y), Wide(x) - Wide(y) * exact) << x << " mod " << y;
  }
}

// The residue lies within half the modulus and follows the even-tie quotient: 9 mod 6 has quotient
// 1.5 rounded to 2 and residue -3, while 3 mod 6 has 0.5 rounded to 0 and residue 3.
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
    // Negating the modulus negates the quotient, ties included.
    EXPECT_EQ(NearestQuotient(c.x, -c.m), -((c.x - c.residue) / c.m)) << c.x << " / " << -c.m;
  }
}

// Negative input gives 0, and 3037000499 is the floor root of the greatest Whole.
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
  // 10^18 × 10 = 10^19 exceeds the greatest Whole, about 9.22·10^18.
  EXPECT_EQ(FaultCode([] { CheckedMul(kTenTo18, 10); }), 207);
}

}  // namespace
}  // namespace nt
