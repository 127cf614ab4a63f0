// The pieces the powering walkthroughs share: the row of an identity with raised
// exponents, the power identity and result lines, binary numerals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/session.h"
#include "walks/power_walk.h"
#include "whole/text.h"

namespace nt {
namespace {

using testing::Session;

TEST(IdentityRow, PiecesThatFitFollowOneAnother) {
  Session s;
  std::vector<int> columns;
  s.Run([&] {
    GotoXY(1, 2);
    IdentityRow row;
    columns.push_back(row.Put("7", "101", 1));
    columns.push_back(row.Put(" = 7", "", row.Next()));
    columns.push_back(row.Put("∙7", "1", 1));
    EXPECT_EQ(row.Next(), 12);
  });
  EXPECT_EQ(columns, (std::vector<int>{1, 5, 9}));
  EXPECT_EQ(s.Row(1), " 101      1");
  EXPECT_EQ(s.Row(2), "7    = 7∙7");
}

// At the foot of the screen: the piece that does not fit goes two rows down (the
// screen scrolls), as far left as it must; its exponent ends in column 80, so the
// cursor goes on to the next row, scrolling again. No row is written over.
TEST(IdentityRow, APieceThatWouldPassColumn80GoesTwoRowsDown) {
  Session s;
  int column = 0, next = 0;
  s.Run([&] {
    GotoXY(1, 24);
    IdentityRow row;
    row.Put(std::string(40, 'x'), std::string(20, '1'), 1);
    column = row.Put(" = y", std::string(20, '2'), row.Next());
    next = row.Next();
  });
  EXPECT_EQ(column, 57);
  EXPECT_EQ(next, 81);
  EXPECT_EQ(s.Row(21), std::string(40, ' ') + std::string(20, '1'));
  EXPECT_EQ(s.Row(22), std::string(40, 'x'));
  EXPECT_EQ(s.Row(23), std::string(60, ' ') + std::string(20, '2'));
  EXPECT_EQ(s.Row(24), std::string(57, ' ') + "= y");
  EXPECT_EQ(s.Row(25), "");
}

// A first piece wider than the row stays on its row (going down would not make
// it fit): its exponent ends in column 80, over the end of the piece.
TEST(IdentityRow, AFirstPieceWiderThanTheRowStaysOnItsRow) {
  Session s;
  s.Run([&] {
    GotoXY(1, 2);
    IdentityRow row;
    EXPECT_EQ(row.Put(FactorText(-kTenTo18), std::string(60, '1'), 1), 1);
  });
  EXPECT_EQ(s.Row(1), std::string(20, ' ') + std::string(60, '1'));
  EXPECT_EQ(s.Row(2), "(-1000000000000000000)");
  EXPECT_EQ(WhereY(), 3) << "the exponent ended in column 80";
}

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
