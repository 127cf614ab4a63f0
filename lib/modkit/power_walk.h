// What the two powering walkthroughs share: the numbers a, k, m from the command
// line or the keyboard, k in binary, the opening lines about binary exponents,
// the two-line identity and the residue line of each step, and the result line.
#pragma once

#include <string>

#include "console/console.h"
#include "console/entry.h"
#include "whole/whole.h"

namespace nt {

// The binary numeral of k >= 0, most significant digit first; empty for k = 0.
inline std::string BinaryNumeral(Whole k) {
  std::string digits;
  for (; k > 0; k /= 2) digits.insert(digits.begin(), k % 2 != 0 ? '1' : '0');
  return digits;
}

struct PowerInputs {
  Whole a;
  Whole k;
  Whole m;
};

// Exactly three parameters a k m are taken from the command line, and the first
// one that is not an integer within its bounds ends the program silently; with any
// other count the numbers are typed.
inline PowerInputs ReadPowerInputs(int argc, char** argv) {
  const std::string top = WholeText(kTenTo18);
  PowerInputs in;
  if (argc - 1 == 3) {
    in.a = ParamWholeOrStop(argv[1], -kTenTo18, kTenTo18);
    in.k = ParamWholeOrStop(argv[2], 0, kTenTo18);
    in.m = ParamWholeOrStop(argv[3], 1, kTenTo18);
  } else {
    WriteLn("Will find a^k (mod m) where");
    in.a = GetNumber(WhereX(), WhereY(), "    a = ", "  │a│ ≤ " + top, -kTenTo18, kTenTo18);
    in.k = GetNumber(WhereX(), WhereY(), "    k = ", "0 ≤ k ≤ " + top, 0, kTenTo18);
    in.m = GetNumber(WhereX(), WhereY(), "    m = ", "0 < m ≤ " + top, 1, kTenTo18);
  }
  return in;
}

inline void LineEnds(int count) {
  for (int i = 0; i < count; ++i) LineEnd();
}

// k in decimal and in binary, an empty line and a pause.
inline void WriteExponentInBinary(Whole k, const std::string& binary) {
  WriteLn("     For clarity, as the calculation is performed, all exponents");
  WriteLn("are displayed in binary.  The desired exponent is");
  WriteLn("      k = ", k, " (decimal)");
  WriteLn("        = ", binary, " (binary)");
  LineEnd();
  PressAnyKey();
}

// The first lines of a step: a^power = a^left∙a^right (an empty exponent is not
// raised), two line ends, then " ≡ x∙y" under the " = ", two line ends. Returns
// the column C of the " = ", for the residue line.
inline int WritePowerIdentity(Whole a, const std::string& power, const std::string& left,
                              const std::string& right, Whole x, Whole y) {
  Write(a);
  WriteRaised(power);
  const int column = WhereX();
  Write(" = ", a);
  if (!left.empty()) WriteRaised(left);
  Write("∙", a);
  if (!right.empty()) WriteRaised(right);
  LineEnds(2);
  GotoXY(column, WhereY());
  Write(" ≡ ", x, "∙", y);
  LineEnds(2);
  return column;
}

// The last line of a step: " ≡ r (mod m)" at the column, three line ends, a pause.
inline void WritePowerResidue(int column, Whole r, Whole m) {
  GotoXY(column, WhereY());
  Write(" ≡ ", r, " (mod ", m, ")");
  LineEnds(3);
  PressAnyKey();
}

// An empty line, then a^k ≡ r (mod m) with k raised in decimal.
inline void WritePowerResult(Whole a, Whole k, Whole r, Whole m) {
  LineEnd();
  Write(a);
  WriteRaised(k);
  WriteLn(" ≡ ", r, " (mod ", m, ")");
}

}  // namespace nt
