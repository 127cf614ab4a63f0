// Whole numbers as text: 128-bit numbers in decimal, digit counts, and texts
// made of pieces.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "whole/text.h"

namespace nt {
namespace {

TEST(DigitCount, DigitsOfTheMagnitude) {
  struct {
    Whole n;
    int digits;
  } cases[] = {
      {0, 1},         {9, 1},      {10, 2},        {-10, 2},        {99, 2},
      {100, 3},       {999999, 6}, {kTenTo18, 19}, {-kTenTo18, 19}, {std::numeric_limits<Whole>::max(), 19},
      {INT64_MIN, 19}};
  for (auto c : cases) EXPECT_EQ(DigitCount(c.n), c.digits) << c.n;
}

TEST(WideText, PlainDecimalBeyondTheWholeRange) {
  const Wide top = Wide{std::numeric_limits<Whole>::max()};
  struct {
    Wide x;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-7, "-7"},
      {top, "9223372036854775807"},
      {top + 1, "9223372036854775808"},
      {-top - 1, "-9223372036854775808"},
      {-top - 2, "-9223372036854775809"},
      {Wide{kTenTo18} * kTenTo18, "1000000000000000000000000000000000000"},
      {-(Wide{kTenTo18} * kTenTo18 + 123), "-1000000000000000000000000000000000123"},
      {static_cast<Wide>(static_cast<unsigned __int128>(1) << 127),
       "-170141183460469231731687303715884105728"},
  };
  for (auto c : cases) EXPECT_EQ(WideText(c.x), c.text);
}

// A 128-bit piece of a text is written in full, not cut to 64 bits.
TEST(Concat, WritesEveryKindOfPiece) {
  EXPECT_EQ(Concat("x = ", Wide{kTenTo18} * 10, ", y = ", -5, ", z = ", std::string("t")),
            "x = 10000000000000000000, y = -5, z = t");
}

}  // namespace
}  // namespace nt
