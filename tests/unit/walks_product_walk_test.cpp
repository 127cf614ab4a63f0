// The pieces the multiplication walkthroughs share: the digit frame and its
// reduction, digit splits and signed terms.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "support/session.h"
#include "walks/product_walk.h"

namespace nt {
namespace {

using testing::Session;

// The base is 10^k and the word is base squared, e.g. k = 4 gives 10^4 and 10^8.
TEST(DigitFrame, WordAndBase) {
  EXPECT_EQ(MakeDigitFrame(1).word, 100);
  EXPECT_EQ(MakeDigitFrame(1).base, 10);
  EXPECT_EQ(MakeDigitFrame(4).word, 100000000);
  EXPECT_EQ(MakeDigitFrame(4).base, 10000);
  EXPECT_EQ(MakeDigitFrame(9).word, kTenTo18);
  EXPECT_EQ(MakeDigitFrame(9).base, kTenTo9);
}

TEST(FrameReduce, ResidueInZeroToM) {
  // clang-format off
  struct Case {
    Whole x, m, r;
  } cases[] = {
      {6, 4, 2},     // 6/4 = 1.5 rounds to 2: -2, then + 4
      {2, 4, 2},     // 2/4 = 0.5 rounds to 0
      {-2, 4, 2},    {-6, 4, 2},  {10, 4, 2},   {0, 7, 0},     {7, 7, 0},
      {-1, 7, 6},    {5, 1, 0},   {-5, 1, 0},
      {-kTenTo18, 999999999999999999, 999999999999999998},
      {kTenTo18, kTenTo18, 0},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(FrameReduce(c.x, c.m, kTenTo18), c.r) << c.x << " mod " << c.m;

  // The seed is fixed so a failure repeats. m runs over 1 to 10^18 and x over -10^18 to 10^18.
  // Since % truncates toward zero, the reference adds m once, e.g. -1 mod 7 gives -1 + 7 = 6.
  std::mt19937_64 rng(15);
  for (int i = 0; i < 10000; ++i) {
    const Whole m = static_cast<Whole>(rng() % static_cast<std::uint64_t>(kTenTo18)) + 1;
    const Whole x = static_cast<Whole>(rng() % (2 * static_cast<std::uint64_t>(kTenTo18) + 1)) - kTenTo18;
    const Whole want = ((x % m) + m) % m;
    ASSERT_EQ(FrameReduce(x, m, kTenTo18), want) << x << " mod " << m;
  }
}

// A modulus that is not positive, or that exceeds the word (here 101 against a word of 100), is
// refused with one transcript line.
TEST(FrameReduce, RefusesAModulusOutsideTheWord) {
  struct Case {
    Whole m;
    const char* transcript;
  } cases[] = {
      {0, "The modulus 0 must be positive.\n"},
      {-5, "The modulus -5 must be positive.\n"},
      {101, "The modulus 101 must not exceed 1E18.\n"},
  };
  for (const Case& c : cases) {
    Session s;
    EXPECT_EQ(s.Run([&] { FrameReduce(7, c.m, 100); }), 0);
    EXPECT_EQ(s.Transcript(), c.transcript);
  }
}

// low is x - high·base, so 35 splits into 4 and -5 (40 - 5) and -26 into -3 and 4 (-30 + 4). In
// every case low stays within half the base.
TEST(SplitDigits, NearestHighDigit) {
  struct Case {
    Whole x, base, high, low;
  } cases[] = {
      {25, 10, 2, 5},   // 2.5 rounds to the even 2
      {35, 10, 4, -5},  // 3.5 rounds to 4
      {-25, 10, -2, -5},
      {-26, 10, -3, 4},
      {-1, kTenTo9, 0, -1},
      {999999999999999999, kTenTo9, kTenTo9, -1},
      {kTenTo18, kTenTo9, kTenTo9, 0},
      {1500000000, kTenTo9, 2, -500000000},
  };
  for (const Case& c : cases) {
    const DigitSplit s = SplitDigits(c.x, c.base);
    EXPECT_EQ(s.high, c.high) << c.x;
    EXPECT_EQ(s.low, c.low) << c.x;
  }
}

// Zero takes a plus sign, and the minus of -10^18 stands apart from its magnitude.
TEST(WriteSigned, PlusOrMinusAndTheMagnitude) {
  Session s;
  s.Run([] {
    WriteSigned(5);
    WriteSigned(0);
    WriteSigned(-7);
    WriteSigned(-kTenTo18);
  });
  EXPECT_EQ(s.Row(1), " + 5 + 0 - 7 - 1000000000000000000");
}

}  // namespace
}  // namespace nt
