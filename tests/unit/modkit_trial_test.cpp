// The wheel's divisibility test of Canonic's inner loop.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "modkit/internal/trial.h"

namespace nt {
namespace {

// The block test never misses a divisor: blocks that hold a divisor of m, with
// quotients up to the limit 2^50 and m up to 2^60, and random blocks, against
// exact division. The SSE2 and the portable forms agree.
TEST(WheelBlockTest, NeverMissesADivisor) {
  std::mt19937_64 rng(1213);
  auto in = [&](Whole lo, Whole hi) { return std::uniform_int_distribution<Whole>(lo, hi)(rng); };
  const Whole kTwoTo50 = Whole{1} << 50;
  const Whole kTwoTo60 = Whole{1} << 60;
  int divisible_blocks = 0;
  for (int i = 0; i < 200000; ++i) {
    // A block start d = 1 (mod 30): small ones, where the quotient limit binds,
    // and any up to 2^31.
    const Whole d = 30 * (i % 2 ? in(1, 40) : in(1, 71582787)) + 1;
    const Whole divisor = d + detail::kWheelOffsets[i % 8];
    // m must stay below d * 2^50 (so m >> 50 < d) and below 2^60.
    const Whole top = d >= 1024 ? kTwoTo60 - 1 : d * kTwoTo50 - 1;
    Whole m;
    switch (i % 3) {
      case 0: m = divisor * in(1, top / divisor); break;        // a multiple
      case 1: m = divisor * (top / divisor - in(0, 2)); break;  // the largest multiples
      default: m = in(1, top); break;                           // anything
    }
    ASSERT_LT(m >> 50, d);
    bool divides = false;
    for (int o : detail::kWheelOffsets) divides |= m % (d + o) == 0;
    divisible_blocks += divides;
    const detail::WheelBlockTest test(m);
    if (divides) {
      ASSERT_TRUE(test.MayDivideScalar(d)) << m << " block " << d;
    }
#if defined(__SSE2__)
    ASSERT_EQ(test.MayDivideSse2(d), test.MayDivideScalar(d)) << m << " block " << d;
#endif
  }
  EXPECT_GT(divisible_blocks, 100000);
}

}  // namespace
}  // namespace nt
