// ModReduce: residues in [0, m) and the refusal of a bad modulus.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "modkit/modkit.h"
#include "support/stops.h"

namespace nt {
namespace {

using testing::StopMessage;

TEST(ModReduce, Residues) {
  // A negative x is brought into [0, m), so -1 modulo 7 gives 6.
  EXPECT_EQ(ModReduce(-1, 7), 6);
  EXPECT_EQ(ModReduce(7, 7), 0);
  EXPECT_EQ(ModReduce(-7, 7), 0);
  EXPECT_EQ(ModReduce(5, kTenTo18), 5);
  // -10^18 = -(10^18 - 1) - 1, so the residue is m - 1 = 10^18 - 2.
  EXPECT_EQ(ModReduce(-kTenTo18, kTenTo18 - 1), kTenTo18 - 2);
  // min() + 1 = -9223372036854775807, and 9·10^18 is a multiple of 10^18, so it has the same
  // residue as -223372036854775807.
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
  // The table omits the trailing newline, so it is appended before the comparison.
  for (const Case& c : cases) EXPECT_EQ(StopMessage([&] { ModReduce(3, c.m); }), std::string(c.line) + "\n");
}

}  // namespace
}  // namespace nt
