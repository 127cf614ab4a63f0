// PrimRoot: the least primitive root above a, composites and the refusals.
#include <gtest/gtest.h>

#include "modkit/modkit.h"
#include "support/stops.h"

namespace nt {
namespace {

using testing::StopMessage;

TEST(PrimRoot, Values) {
  struct Case {
    Whole p, a, g;
  } cases[] = {
      {2, 0, 1},   {2, 1, 3},          {2, -3, -1}, {2, -4, -3}, {3, 0, 2},
      {3, 2, 5},   {5, 0, 2},          {5, 2, 3},   {5, 3, 7},  // 4, 5 and 6 are skipped
      {7, 0, 3},   {7, 7, 10},                     // above p: 8 = 1 is skipped, 9 = 2 has order 3
      {7, -7, -4},                                 // -6 = 1 skipped, -5 = 2 order 3, -4 = 3
      {41, 0, 6},  {1000000007, 0, 5}, {9, 0, 0},  // 2 fails the Fermat test modulo 9
      {561, 0, 0},                                 // the Carmichael number 561 passes with 2, fails with 3
  };
  for (const Case& c : cases) EXPECT_EQ(PrimRoot(c.p, c.a, NeverInterrupted()), c.g) << c.p << ", " << c.a;
}

// Every candidate of the range is prime to the Carmichael number
// 56052361 = 211 * 421 * 631 and passes the Fermat test, but none has order
// p - 1, since the exponent of its unit group, 1260, divides (p - 1)/13.
TEST(PrimRoot, NoRootInTheRange) {
  EXPECT_EQ(StopMessage([] { PrimRoot(56052361, 0, NeverInterrupted()); }),
            "The number 56052361 has no primitive root g for which 0 < g ≤ 200.\n");
}

TEST(PrimRoot, ModulusOutOfRange) {
  struct Case {
    Whole p;
    const char* transcript;
  } cases[] = {
      {1, "The procedure Canonic does not accept numbers ≤ 0 \nsuch as  0.0E+0000.\n"},
      {-6, "The procedure Canonic does not accept numbers ≤ 0 \nsuch as -7.0E+0000.\n"},
      {kTenTo18 + 1, "The modulus 1000000000000000001 must not exceed 1E18.\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StopMessage([&] { PrimRoot(c.p, 0, NeverInterrupted()); }), c.transcript);
  }
}

}  // namespace
}  // namespace nt
