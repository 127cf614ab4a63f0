// The pieces the multiplication and powering walkthroughs share: the digit
// frame and its reduction, digit splits, signed terms, binary numerals.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/session.h"
#include "walks/power_walk.h"
#include "walks/product_walk.h"

namespace nt {
namespace {

using testing::Session;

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

  std::mt19937_64 rng(15);
  for (int i = 0; i < 10000; ++i) {
    const Whole m = static_cast<Whole>(rng() % static_cast<std::uint64_t>(kTenTo18)) + 1;
    const Whole x = static_cast<Whole>(rng() % (2 * static_cast<std::uint64_t>(kTenTo18) + 1)) - kTenTo18;
    const Whole want = ((x % m) + m) % m;
    ASSERT_EQ(FrameReduce(x, m, kTenTo18), want) << x << " mod " << m;
  }
}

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
