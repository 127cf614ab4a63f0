// What the multiplication walkthroughs share: the word of a machine that is exact
// up to 2d digits (D = 10^(2d), B = 10^d), the reduction that goes with it, the
// split of a number into two digits of a base, signed terms, and the entry of the
// factors and the modulus.
#pragma once

#include <string>

#include "console/console.h"
#include "console/entry.h"
#include "walks/formula.h"
#include "whole/whole.h"

namespace nt {

// The word of a machine whose integer arithmetic is exact up to 2d digits.
struct DigitFrame {
  int digits;  // d, 1 to 9
  Whole word;  // D = 10^(2d)
  Whole base;  // B = 10^d, the square root of D
};

inline DigitFrame MakeDigitFrame(int d) {
  DigitFrame frame{d, 1, 1};
  for (int i = 0; i < d; ++i) {
    frame.word *= 100;
    frame.base *= 10;
  }
  return frame;
}

// Asks for d at the cursor: "where d = ", 1 to 9.
inline DigitFrame ReadDigitFrame() {
  return MakeDigitFrame(static_cast<int>(GetNumber(WhereX(), WhereY(), "where d = ", "1 ≤ d ≤ 9", 1, 9)));
}

// The residue of x in [0, m), for moduli up to the word D: x less the nearest
// multiple of m, plus m when that is negative. A modulus outside 1..D is refused
// with ModReduce's messages.
inline Whole FrameReduce(Whole x, Whole m, Whole word) {
  if (m <= 0) {
    WriteLn("The modulus ", m, " must be positive.");
    Halt(0);
  }
  if (m > word) {
    WriteLn("The modulus ", m, " must not exceed 1E18.");
    Halt(0);
  }
  Whole r = static_cast<Whole>(NearestResidue(x, m));
  return r < 0 ? r + m : r;
}

// x = high*base + low with high the nearest quotient, so |low| <= base/2.
struct DigitSplit {
  Whole high;
  Whole low;
};

inline DigitSplit SplitDigits(Whole x, Whole base) {
  Whole high = NearestQuotient(x, base);
  return {high, x - high * base};
}

// A signed term: " + x", or " - |x|" when x is negative.
inline std::string SignedText(Whole x) {
  return x >= 0 ? Concat(" + ", x) : Concat(" - ", WholeText(x).substr(1));
}

inline void WriteSigned(Whole x) { Write(SignedText(x)); }

// x = x1*B + x0 written as "x = x1*B ± x0." and a line end.
inline void WriteSplit(Whole x, const DigitSplit& split) {
  Write(x, " = ", split.high, "*B");
  WriteSigned(split.low);
  WriteLn(".");
}

// The product of two numbers split in the base B, by digits:
// (x1*B + x0)*(y1*B + y0) = p2*B² + p1*B + p0.
struct DigitProduct {
  Whole p2;
  Whole p1;
  Whole p0;
};

inline DigitProduct MultiplyDigits(const DigitSplit& x, const DigitSplit& y) {
  return {x.high * y.high, x.high * y.low + x.low * y.high, x.low * y.low};
}

// The product by digits written as "= p2*B² ± p1*B ± p0." and a line end.
inline void WriteDigitProduct(const DigitProduct& p) {
  Write("= ", p.p2, "*B²");
  WriteSigned(p.p1);
  Write("*B");
  WriteSigned(p.p0);
  WriteLn(".");
}

// The base of the simple method for a modulus below the word D: g = [D/m], the
// largest with g*m <= D, written with the check of that bound (its " ≤ " under
// the " = "). Returns g.
inline Whole WriteBaseBelowWord(Whole word, Whole m) {
  Whole g = NearestQuotient(word, m);
  if (g * m > word) --g;
  WriteLn("We set g = [", word, "/m], so that g*m ≤ ", word, ".");
  WriteLn("   g = ", g);
  Write("   g*m = ", g, "*", m);
  const int column = WhereX();
  WriteLn(" = ", g * m);
  GotoXY(column, WhereY());
  WriteLn(" ≤ ", word, ".");
  return g;
}

// a*b - q*m by digits: (c2 - d2)*B + c1 - d1)*B + c0 - d0 from the two products,
// written as "  a*b - q*m" (broken between its factors when too long for the
// row), "= ((e2)*B ± e1)*B ± e0" and "= t*B ± e0"; returns the difference c (its
// own line is the caller's).
inline Whole WriteDifferenceByDigits(Whole a, Whole b, Whole q, Whole m, const DigitProduct& ab,
                                     const DigitProduct& qm, Whole base) {
  const Whole e2 = ab.p2 - qm.p2, e1 = ab.p1 - qm.p1, e0 = ab.p0 - qm.p0;
  const Whole t = ToWhole(Wide(e2) * base + e1);
  const Whole c = ToWhole(Wide(t) * base + e0);
  Formula().Add("  ", a, "*", FactorText(b), " - ", q, "*", m).WriteLn();
  Write("= ((", e2, ")*B");
  WriteSigned(e1);
  Write(")*B");
  WriteSigned(e0);
  LineEnd();
  Write("= ", t, "*B");
  WriteSigned(e0);
  LineEnd();
  return c;
}

// A line that states a value and its residue after a label of the walk's own,
// such as "a ≡ a' (mod m)   ": the label, then x ≡ r (mod m) and the end. A
// line too long for the row breaks before " (mod ", under the " ≡ ".
inline void WriteResidueLine(const std::string& label, Whole x, Whole r, Whole m, const std::string& end) {
  Formula().Atom(label).Add(x, " ≡ ", r, " (mod ", m, ")", end).WriteLn();
}

// The closing line a*b ≡ c (mod m) with the factors as entered, broken between
// its terms when too long for the row.
inline void WriteProductClosing(Whole a, Whole b, Whole c, Whole m) {
  Formula().Add(a, "*", FactorText(b), " ≡ ", c, " (mod ", m, ")").WriteLn();
}

// "Will find a*b (mod m) where" and the three entries at the cursor:
// |a|, |b| <= limit and 1 <= m <= top.
struct ProductInputs {
  Whole a;
  Whole b;
  Whole m;
};

inline ProductInputs ReadProductInputs(Whole limit, Whole top) {
  WriteLn("Will find a*b (mod m) where");
  const std::string bound = WholeText(limit);
  ProductInputs f;
  f.a = GetNumber(WhereX(), WhereY(), "    a = ", "  │a│ ≤ " + bound, -limit, limit);
  f.b = GetNumber(WhereX(), WhereY(), "    b = ", "  │b│ ≤ " + bound, -limit, limit);
  f.m = GetNumber(WhereX(), WhereY(), "    m = ", "1 ≤ m ≤ " + WholeText(top), 1, top);
  return f;
}

}  // namespace nt
