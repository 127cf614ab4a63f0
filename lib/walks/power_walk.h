// What the two powering walkthroughs share: the numbers a, k, m from the command
// line or the keyboard, k in binary, the opening lines about binary exponents,
// the two-line identity and the residue line of each step, and the result line.
#pragma once

#include <algorithm>
#include <string>

#include "console/console.h"
#include "console/entry.h"
#include "console/params.h"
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

// One row of an identity, written from column 1: pieces of text, each with an
// exponent raised over its end, follow one another while they fit by column 80.
// A piece that would pass column 80 goes two rows further down (the row between
// stays empty for its exponent), at the column asked for or as far left as it
// must for the piece to fit; an exponent too long even for that ends in column
// 80. So no exponent lands on a row that holds the formula's own text.
class IdentityRow {
 public:
  // Writes the piece; returns the column where it starts.
  int Put(const std::string& text, const std::string& exponent, int continuation) {
    const int width = TextWidth(text) + static_cast<int>(exponent.size());
    int column = next_;
    if (next_ > 1 && next_ + width - 1 > Screen::kCols) {  // a first piece has nowhere better to go
      if (next_ <= Screen::kCols) LineEnd();               // else the cursor has gone on already
      LineEnd();
      column = std::max(1, std::min(continuation, Screen::kCols + 1 - width));
      GotoXY(column, WhereY());
    }
    Write(text);
    next_ = column + TextWidth(text);
    if (!exponent.empty()) {
      const int at = std::min(next_, Screen::kCols + 1 - static_cast<int>(exponent.size()));
      RaiseAt(at, exponent);
      next_ = at + static_cast<int>(exponent.size());
    }
    return column;
  }

  // The column after the last piece; past column 80 once the row is full.
  int Next() const { return next_; }

 private:
  // The exponent at the column of the row above the cursor's, then the cursor
  // after it on its own row; an exponent that ends in column 80 leaves the cursor
  // at column 1 of the next row, as any text that ends there does.
  static void RaiseAt(int column, const std::string& exponent) {
    const int row = WhereY();
    GotoXY(column, row - 1);
    Write(exponent);
    const int end = column + static_cast<int>(exponent.size());
    if (end <= Screen::kCols) {
      GotoXY(end, row);
    } else {
      GotoXY(1, row);
      LineEnd();
    }
  }

  int next_ = 1;
};

// The first lines of a step: a^power = a^left∙a^right (an empty exponent is not
// raised), two line ends, then " ≡ x∙y" under the " = ", two line ends. Returns
// the column C of the " = ", for the residue line. A right-hand side that does not
// fit goes on below (see IdentityRow): " = " at C, "∙" under its "=". A negative
// base, and a negative y, stand in parentheses: (-5)¹ = (-5)∙..., ≡ 1∙(-5).
inline int WritePowerIdentity(Whole a, const std::string& power, const std::string& left,
                              const std::string& right, Whole x, Whole y) {
  const std::string base = FactorText(a);
  IdentityRow row;
  row.Put(base, power, 1);
  const int column = row.Put(" = " + base, left, row.Next());
  row.Put("∙" + base, right, column + 1);
  LineEnds(2);
  GotoXY(column, WhereY());
  Write(" ≡ ", x, "∙", FactorText(y));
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

// An empty line, then a^k ≡ r (mod m) with k raised in decimal. A line too long
// for 80 columns (a negative a of 19 digits, k, r and m near 10^18) breaks
// before " (mod m)", which goes on two rows below under the " ≡ " (see
// IdentityRow), never inside a number.
inline void WritePowerResult(Whole a, Whole k, Whole r, Whole m) {
  LineEnd();
  IdentityRow row;
  row.Put(FactorText(a), WholeText(k), 1);
  const int column = row.Put(" ≡ " + WholeText(r), "", row.Next());
  row.Put(Concat(" (mod ", m, ")"), "", column);
  LineEnd();
}

}  // namespace nt
