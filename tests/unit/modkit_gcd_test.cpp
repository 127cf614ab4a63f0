// Gcd by nearest remainders, and its refusal of gcd(0, 0).
#include <gtest/gtest.h>

#include "modkit/modkit.h"
#include "support/stops.h"

namespace nt {
namespace {

using testing::StopMessage;

// Signs never matter, and a zero argument yields the absolute value of the other.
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

// The one refused pair; the stop's message is compared whole, newline included.
TEST(Gcd, OfZeroAndZeroIsRefused) {
  EXPECT_EQ(StopMessage([] { Gcd(0, 0); }), "gcd(0, 0) is undefined.\n");
}

}  // namespace
}  // namespace nt
