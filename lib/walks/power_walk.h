// What the two powering walkthroughs share: the numbers a, k, m from the command
// line or the keyboard, k in binary, the opening lines about binary exponents,
// the two-line identity and the residue line of each step, and the result line.
#pragma once

#include <string>

#include "console/console.h"
#include "console/entry.h"
#include "console/params.h"
#include "walks/formula.h"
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

// Exactly three parameters a k m, each an integer within its bounds; a bad one
// is a usage error. The programs name these to NT_PROGRAM.
inline const Parameters kPowerParameters{
    OnBadParameter::kStop, {{{"a", -kTenTo18, kTenTo18}, {"k", 0, kTenTo18}, {"m", 1, kTenTo18}}}};

// The numbers from the command line (parsed against kPowerParameters), or typed
// with any other count.
inline PowerInputs ReadPowerInputs(const CommandLine& line) {
  const std::string top = WholeText(kTenTo18);
  PowerInputs in;
  if (line.Taken()) {
    in.a = line[0];
    in.k = line[1];
    in.m = line[2];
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
// the column C of the " = ", for the residue line. A line too long for the row
// breaks between its terms (see Formula), each continuation row with a row for
// exponents above it. A negative base, and a negative y, stand in parentheses:
// (-5)¹ = (-5)⁰∙(-5)¹, ≡ 1∙(-5).
inline int WritePowerIdentity(Whole a, const std::string& power, const std::string& left,
                              const std::string& right, Whole x, Whole y) {
  const std::string base = FactorText(a);
  const int column = Formula()
                         .Atom(base)
                         .Raise(power)
                         .Add(" = ", base)
                         .Raise(left)
                         .Add("∙", base)
                         .Raise(right)
                         .Spaced()
                         .WriteLn();
  LineEnd();
  WriteLnAt(column, Formula().Add(" ≡ ", x, "∙", FactorText(y)));
  LineEnd();
  return column;
}

// The last line of a step: " ≡ r (mod m)" at the column, three line ends, a pause.
inline void WritePowerResidue(int column, Whole r, Whole m) {
  WriteLnAt(column, Formula().Add(" ≡ ", r, " (mod ", m, ")"));
  LineEnds(2);
  PressAnyKey();
}

// An empty line, then a^k ≡ r (mod m) with k raised in decimal. A line too long
// for 80 columns (a negative a of 19 digits, k, r and m near 10^18) breaks
// before " (mod m)", which goes on two rows below under the " ≡ ".
inline void WritePowerResult(Whole a, Whole k, Whole r, Whole m) {
  LineEnd();
  Formula().Atom(FactorText(a)).Raise(k).Add(" ≡ ", r, " (mod ", m, ")").Spaced().WriteLn();
}

}  // namespace nt
