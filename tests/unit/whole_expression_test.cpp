// Integer expressions: values, precedence and every refusal.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "whole/expression.h"

namespace nt {
namespace {

using E = ExpressionError;

// These are the ends of the 128-bit range, which some value cases below reach exactly without a
// refusal.
constexpr Wide kWideMax = std::numeric_limits<Wide>::max();
constexpr Wide kWideMin = std::numeric_limits<Wide>::min();

// Each text must evaluate with no error to its value. -(2^126)*2 is -2^127, the least value, and
// 2^126-1+2^126 is 2^127-1, the greatest, with every intermediate inside the range.
TEST(EvaluateExpression, Values) {
  // clang-format off
  struct Case {
    // A literal may carry a fraction part and an exponent as long as the value is whole: 420E-1 is
    // 42, 0E-999 is 0, and 1E38 fits.
    const char* text;
    Wide value;
  } cases[] = {
      // the textbook's numbers
      {"2^59-1",            576460752303423487},
      {"10^18-11",          999999999999999989},
      {"3*2^40+1",          3298534883329},
      {"(10^18-1)/9",       111111111111111111},
      {"-(10^9-1)",         -999999999},
      // literals as the number reader takes them
      {"42",                42},
      {"007",               7},
      {"1E18",              kTenTo18},
      {"1e18",              kTenTo18},
      {"7.0",               7},
      {"1.5E1",             15},
      {"420E-1",            42},
      {"4.2e+1",            42},
      {"0.0",               0},
      {"0E-999",            0},
      {"0.000E5",           0},
      {"1E38",              Wide(kTenTo18) * kTenTo18 * 100},
      // precedence: ^ before signs before * and / before + and -
      {"1+2*3",             7},
      {"(1+2)*3",           9},
      {"2*3^2",             18},
      {"10-4-3",            3},
      {"100/10/5",          2},
      {"2^3^2",             512},   // right-associative: 2^(3^2)
      {"-2^2",              -4},    // the sign binds less tightly than ^
      {"(-2)^2",            4},
      {"-2^3",              -8},
      {"2^-0",              1},
      {"2^+3",              8},
      {"2*-3",              -6},
      {"2--3",              5},
      {"--5",               5},
      {"+-+5",              -5},
      {"-(-(3))",           3},
      {"((((7))))",         7},
      // powers at the ends
      {"0^0",               1},
      {"0^5",               0},
      {"1^(10^30)",         1},
      {"(-1)^(10^30+1)",    -1},
      {"(-1)^(10^30)",      1},
      {"2^126",             Wide(1) << 126},
      {"(-2)^127",          kWideMin},
      {"-(2^126)*2",        kWideMin},
      {"2^126-1+2^126",     kWideMax},
      // exact division
      {"12/4",              3},
      {"-12/4",             -3},
      {"12/-4",             -3},
      {"0/7",               0},
      {"(2^126)/(2^63)",    Wide(1) << 63},
  };
  // clang-format on
  for (const Case& c : cases) {
    const ExpressionValue x = EvaluateExpression(c.text);
    EXPECT_EQ(x.error, E::kNone) << c.text;
    EXPECT_TRUE(x.value == c.value) << c.text;
  }
}

// Each text gets the first fault met, operands evaluated left before right: 1/0+2^200 is a
// division by zero and 2^200+1/0 a range error. A text outside the grammar is a syntax error even
// when part of it would fault, as with 1/0+. The sign applies after the power, so -2^127 fails on
// 2^127 although -2^127 itself fits. Dividing the least value by -1 likewise gives 2^127, out of
// range.
TEST(EvaluateExpression, Refusals) {
  // clang-format off
  struct Case {
    const char* text;
    ExpressionError error;
  } cases[] = {
      // not of the grammar
      {"",                E::kSyntax},
      {"3 + 4",           E::kSyntax},   // no blanks inside
      {" 3",              E::kSyntax},
      {"3 ",              E::kSyntax},
      {"x",               E::kSyntax},
      {"12abc",           E::kSyntax},
      {"2^",              E::kSyntax},
      {"*3",              E::kSyntax},
      {"3*",              E::kSyntax},
      {"(3",              E::kSyntax},
      {"3)",              E::kSyntax},
      {"()",              E::kSyntax},
      {"2(3)",            E::kSyntax},
      {"(2)(3)",          E::kSyntax},
      {".5",              E::kSyntax},
      {"5.",              E::kSyntax},
      {"1e",              E::kSyntax},
      {"1e+",             E::kSyntax},
      {"2**3",            E::kSyntax},
      {"$FF",             E::kSyntax},
      {"3\xc3\x97" "7",   E::kSyntax},   // 3×7: ASCII only
      {"2^70)",           E::kSyntax},   // the syntax outweighs the range
      {"1/0+",            E::kSyntax},
      // a literal that is not an integer
      {"0.5",             E::kFraction},
      {"2^40+0.5",        E::kFraction},
      {"1E-1",            E::kFraction},
      {"1E-99999999999",  E::kFraction},
      // beyond the 128-bit range: a literal, a sum, a product, a power, a sign
      {"1E39",            E::kRange},
      {"170141183460469231731687303715884105728", E::kRange},   // 2^127
      {"1E99999999999",   E::kRange},
      {"2^126+2^126",     E::kRange},
      {"-2^126-2^126-1",  E::kRange},
      {"2^64*2^64",       E::kRange},
      {"2^127",           E::kRange},
      {"-2^127",          E::kRange},    // 2^127 itself is out of range
      {"3^81",            E::kRange},
      {"2^(10^30)",       E::kRange},
      {"2^128/2",         E::kRange},    // an intermediate beyond the range
      {"-(-(2^126)*2)",   E::kRange},
      {"(-(2^126)*2)/-1", E::kRange},
      // division
      {"7/2",             E::kInexactDivision},
      {"(2^59-1)/3",      E::kInexactDivision},
      {"1/0",             E::kDivisionByZero},
      {"0/0",             E::kDivisionByZero},
      // exponents
      {"2^-1",            E::kNegativeExponent},
      {"0^-1",            E::kNegativeExponent},
      {"(-1)^-1",         E::kNegativeExponent},
      // the first fault met, operands before their operator
      {"1/0+2^200",       E::kDivisionByZero},
      {"2^200+1/0",       E::kRange},
      {"2^(1/0)",         E::kDivisionByZero},
      {"0.5^-1",          E::kFraction},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(EvaluateExpression(c.text).error, c.error) << c.text;
}

// 127 opening and 127 closing parentheses around 1 make 255 characters, the limit, and evaluate
// without error. 254 minus signs before 1 also make 255, and their even count leaves 1.
TEST(EvaluateExpression, TheLengthIsBoundedAndDeepNestingIsNoFault) {
  const std::string deep = std::string(127, '(') + "1" + std::string(127, ')');
  ASSERT_EQ(deep.size(), kMaxExpressionLength);
  EXPECT_EQ(EvaluateExpression(deep).error, E::kNone);
  EXPECT_EQ(EvaluateExpression(std::string(254, '-') + "1").value, 1);
  EXPECT_EQ(EvaluateExpression(std::string(kMaxExpressionLength + 1, '1')).error, E::kTooLong);
  // 100000 opening parentheses are refused as too long rather than as unbalanced, so the length
  // refusal comes before the syntax one.
  EXPECT_EQ(EvaluateExpression(std::string(100000, '(')).error, E::kTooLong);
}

}  // namespace
}  // namespace nt
