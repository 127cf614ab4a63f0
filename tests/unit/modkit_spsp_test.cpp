// SPSP, the strong pseudoprime test to one base.
#include <gtest/gtest.h>

#include <string>

#include "modkit/modkit.h"
#include "support/stops.h"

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

}  // namespace
}  // namespace nt
