// product-walk-3: a*b (mod m) by the method of Mult, explained stage by stage.
// Small moduli (m <= 10^9) multiply directly; middle ones (up to 10^12) split a
// in the base g = [10^18/m]; large ones split both factors in the base 10^9 and
// subtract the multiple of m nearest to the product.
#include "console/console.h"
#include "console/entry.h"
#include "console/program.h"
#include "walks/formula.h"
#include "walks/product_walk.h"

using namespace nt;

namespace {

constexpr Whole kBase = kTenTo9;

Whole Nearest(Whole x, Whole m) { return static_cast<Whole>(NearestResidue(x, m)); }

void Pause() {
  LineEnd();
  PressAnyKey();
}

// Small moduli: the product at once, then its residue in [0, m).
Whole SmallRange(Whole a, Whole b, Whole m) {
  WriteLn("Since m² < ", kTenTo18, ", we may calculate a*b,");
  WriteLn("directly, and reduce this (mod m).");
  Whole c = a * b;
  WriteLn("a*b = c          ", a, "*", FactorText(b), " = ", c, ",");
  Write("  c ≡ c' (mod m)   ", c, " ≡ ");
  c = Nearest(c, m);
  if (c < 0) c += m;
  WriteLn(c, " (mod ", m, ").");
  LineEnd();
  return c;
}

// Middle moduli: a = a1*g + a0, so a*b = a1*(g*b) + a0*b, each product below 10^18.
Whole MiddleRange(Whole a, Whole b, Whole m) {
  LineEnd();
  Write("Since 10");
  WriteRaised("9");
  Write(" < m ≤ 10");
  WriteRaised("12");
  WriteLn(", we proceed as in product-walk-1.");
  const Whole g = WriteBaseBelowWord(kTenTo18, m);
  WriteLn("Since g² > m, the main loop of the algorithm is ");
  WriteLn("executed only once.  We begin by expressing ");
  WriteLn("the factor a in base g:");
  Pause();

  const DigitSplit as = SplitDigits(a, g);
  const Whole a1 = as.high, a0 = as.low;
  Write("a = a1*g + a0     ", a, " = ", a1, "*", g);
  WriteSigned(a0);
  LineEnd();
  Pause();

  WriteLn("Hence");
  LineEnd();
  WriteLn("a*b = (a1*g + a0)*b     ");
  // The factor (a1*g ± a0) stays whole when the line breaks.
  const int column = Formula()
                         .Add("          ", a, "*", FactorText(b), " = ")
                         .Atom("(", a1, "*", g, SignedText(a0), ")")
                         .Add("*", FactorText(b))
                         .WriteLn();
  WriteLn("    = a1*g*b + a0*b");
  WriteLnAt(column, Formula().Add(" = ", a1, "*", g, "*", FactorText(b), SignedText(a0), "*", FactorText(b),
                                  a0 < 0 ? "." : ""));
  Pause();

  Write("Since │a0*b│ < g*m < 10");
  WriteRaised("18");
  WriteLn(", we may perform the multiplication a0*b,");
  WriteLn("and reduce (mod m).  Similarly we may perform the");
  WriteLn("multiplication g*b and reduce (mod m).  Thus the above is");
  LineEnd();
  WriteLn("     ≡ a1*c1 + c0");
  const Whole c1 = Nearest(g * b, m);
  const Whole c0 = Nearest(a0 * b, m);
  WriteLnAt(column, Formula().Add(" ≡ ", a1, "*", FactorText(c1), SignedText(c0), c0 < 0 ? "." : ""));
  Pause();

  Write("Since │a1*c1│ < g*m < 10");
  WriteRaised("18");
  WriteLn(", we may perform the multiplication a1*c1,");
  WriteLn("and reduce (mod m).  Hence the above is ");
  LineEnd();
  const Whole c2 = Nearest(a1 * c1, m);
  WriteLn("     ≡ c2 + c0");
  GotoXY(column, WhereY());
  Write(" ≡ ", c2);
  WriteSigned(c0);
  LineEnd();
  // Both nearest residues lie in [-m/2, m/2], so their sum lies in [-m, m]: a
  // negative sum takes m once, and a sum of m (both residues m/2) is 0.
  Whole c = c2 + c0;
  GotoXY(column, WhereY());
  Write(" ≡ ", c);
  if (c < 0 || c >= m) {
    LineEnd();
    c = c < 0 ? c + m : c - m;
    GotoXY(column, WhereY());
    Write(" ≡ ", c);
  }
  WriteLn(" (mod ", m, ").");
  Pause();
  return c;
}

// Large moduli: the digits of a, b, q and m in the base B = 10^9, and
// a*b - q*m with q*m the multiple of m nearest to a*b.
Whole LargeRange(Whole a, Whole b, Whole m) {
  LineEnd();
  Write("Since 10");
  WriteRaised("12");
  Write(" < m ≤ 10");
  WriteRaised("18");
  Write(", we proceed as in product-walk-2.  Put B = 10");
  WriteRaised("9");
  WriteLn(".");
  WriteLn("Here B is a base used to represent numbers.");
  WriteLn("We write a = a1*B + a0, with │a0│ ≤ B/2:");
  LineEnd();
  const DigitSplit as = SplitDigits(a, kBase);
  WriteSplit(a, as);
  Pause();
  WriteLn("Similarly we write b = b1*B + b0 with │b0│ ≤ B/2:");
  LineEnd();
  const DigitSplit bs = SplitDigits(b, kBase);
  WriteSplit(b, bs);
  Pause();

  WriteLn("We note that");
  WriteLn("          (a1*B + a0)*(b1*B + b0) = c2*B² + c1*B + c0");
  WriteLn("where");
  WriteLn("           c2 = a1*b1, c1 = a1*b0 + a0*b1, c0 = a0*b0.");
  WriteLn("Thus");
  LineEnd();
  WriteLn("  ", a, "*", FactorText(b));
  const DigitProduct ab = MultiplyDigits(as, bs);
  WriteDigitProduct(ab);
  Pause();

  WriteLn("Next we compute a*b/m as a floating-point real number,");
  WriteLn("and set q equal to the integer nearest this value.");
  // The nearest quotient of the exact product: a*b may pass 2^63.
  const Whole q = ToWhole(NearestQuotient(Wide(a) * b, Wide(m)));
  WriteLn("We find that q = ", q, ".");
  WriteLn("Hence q*m is the multiple of m closest to a*b, so that");
  WriteLn("│a*b - q*m│ ≤ m/2.  We now compute q*m in the same way");
  WriteLn("that we computed a*b.  We write q = q1*B + q0:");
  LineEnd();
  const DigitSplit qs = SplitDigits(q, kBase);
  Write("     ");
  WriteSplit(q, qs);
  LineEnd();
  WriteLn("Next we write m = m1*B + m0:");
  LineEnd();
  const DigitSplit ms = SplitDigits(m, kBase);
  Write("     ");
  WriteSplit(m, ms);
  Pause();

  WriteLn("Hence");
  WriteLn("                   q*m = d2*B² + d1*B + d0");
  WriteLn("where");
  WriteLn("          d2 = q1*m1, d1 = q1*m0 + q0*m1, d0 = q0*m0.");
  WriteLn("That is,");
  LineEnd();
  const DigitProduct qm = MultiplyDigits(qs, ms);
  WriteLn("  ", q, "*", m);
  WriteDigitProduct(qm);
  PressAnyKey();
  LineEnd();

  WriteLn("Hence");
  WriteLn("          a*b - q*m = ((c2 - d2)*B + c1 - d1)*B + c0 - d0.");
  WriteLn("which is to say");
  LineEnd();
  Whole c = WriteDifferenceByDigits(a, b, q, m, ab, qm, kBase);
  WriteLn("= ", c);
  if (c < 0) {
    c += m;
    WriteLn("≡ ", c, " (mod ", m, ").");
  }
  Pause();
  return c;
}

void Main() {
  ClrScr();
  WriteLn("     We calculate a*b (mod m) by the method implemented in the");
  WriteLn("     function Mult in the unit ModKit.  We assume that addition");
  WriteLn("     and multiplication of integers is accurate provided that the");
  WriteLn("     inputs and output have modulus not exceeding 2*10^18.  We");
  WriteLn("     also assume that floating-point multiplication and division");
  WriteLn("     of real numbers is accurate in the first 18 places.");
  PressAnyKey();
  LineEnd();
  ClrScr();

  const ProductInputs in = ReadProductInputs(kTenTo18, kTenTo18);
  const Whole m = in.m;
  const Whole a = Nearest(in.a, m), b = Nearest(in.b, m);
  WriteLn("We first reduce a and b (mod m):");
  LineEnd();
  WriteResidueLine("a ≡ a' (mod m) ", in.a, a, m, "");
  WriteResidueLine("b ≡ b' (mod m) ", in.b, b, m, "");
  Pause();

  Whole c;
  if (m <= kTenTo9) {
    c = SmallRange(a, b, m);
  } else if (m <= kTenTo12) {
    c = MiddleRange(a, b, m);
  } else {
    c = LargeRange(a, b, m);
  }
  WriteProductClosing(in.a, in.b, c, m);
  PressAnyKey();
}

}  // namespace

NT_PROGRAM(Main)
