// The pieces the powering walkthroughs share: the power identity and result
// lines, binary numerals.
#include <gtest/gtest.h>

#include <string>

#include "support/session.h"
#include "walks/power_walk.h"
#include "whole/text.h"

namespace nt {
namespace {

using testing::Session;

// A negative base in parentheses, and a negative factor after "∙".
TEST(PowerIdentity, NegativeNumbersAsBaseAndFactorStandInParentheses) {
  EXPECT_EQ(FactorText(-5), "(-5)");
  EXPECT_EQ(FactorText(0), "0");
  EXPECT_EQ(FactorText(7), "7");
  Session s;
  s.Run([&] {
    GotoXY(1, 2);
    EXPECT_EQ(WritePowerIdentity(-5, "1", "0", "", 1, -5), 6);
    WritePowerResult(-5, 1, 1, 3);
  });
  EXPECT_EQ(s.Row(1), "    1       0");
  EXPECT_EQ(s.Row(2), "(-5)  = (-5) ∙(-5)");
  EXPECT_EQ(s.Row(4), "      ≡ 1∙(-5)");
  EXPECT_EQ(s.Row(6), "    1");
  EXPECT_EQ(s.Row(7), "(-5)  ≡ 1 (mod 3)");
}

// A result line too long for the row breaks before " (mod m)", which goes two
// rows down under the " ≡ ", never inside a number.
TEST(PowerResult, ALongLineBreaksBeforeTheModulus) {
  Session s;
  s.Run([&] {
    GotoXY(1, 2);
    WritePowerResult(-kTenTo18, kTenTo18, 3138428376721, 999999999999999989);
  });
  EXPECT_EQ(s.Row(2), std::string(22, ' ') + "1000000000000000000");
  EXPECT_EQ(s.Row(3), "(-1000000000000000000)" + std::string(19, ' ') + " ≡ 3138428376721");
  EXPECT_EQ(s.Row(4), "");
  EXPECT_EQ(s.Row(5), std::string(42, ' ') + "(mod 999999999999999989)");
}

TEST(BinaryNumeral, MostSignificantDigitFirst) {
  EXPECT_EQ(BinaryNumeral(0), "");
  EXPECT_EQ(BinaryNumeral(1), "1");
  EXPECT_EQ(BinaryNumeral(4), "100");
  EXPECT_EQ(BinaryNumeral(5), "101");
  EXPECT_EQ(BinaryNumeral(kTenTo18), "110111100000101101101011001110100111011001000000000000000000");
}

}  // namespace
}  // namespace nt
