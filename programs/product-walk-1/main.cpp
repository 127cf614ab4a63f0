// product-walk-1: a*b (mod m) by the simple method, on a machine whose integer
// arithmetic is exact up to 2d digits: a is split in the base g = [10^(2d)/m],
// so that a*b + s = a'*(g*b) + (r*b + s) with a smaller a', the two smaller
// products are reduced, and the round is repeated until a' = 0.
#include "console/console.h"
#include "console/entry.h"
#include "console/program.h"
#include "walks/formula.h"
#include "walks/product_walk.h"

using namespace nt;

namespace {

// Main reads the digit frame, then a, b and m with m at most top, reduces a and b, and takes one
// of two branches; both leave in s the residue that WriteProductClosing prints beside the entered
// a and b.
void Main() {
  ClrScr();
  WriteLn("     This is a demonstration of the simple algorithm described");
  WriteLn("     in Problem *21, Section 2.4, page 83, of Quillmere, Fifth");
  WriteLn("     Edition.  This method is SLOW when the");
  WriteLn("     modulus is near the word length.  In such a situation one");
  WriteLn("     should use the algorithm demonstrated in product-walk-2.  The");
  WriteLn("     Mult function implemented in the ModKit unit uses both");
  WriteLn("     methods, as demonstrated in product-walk-3.");
  PressAnyKey();
  LineEnd();
  WriteLn("Suppose that arithmetic can be performed up to 2d digits,");
  const DigitFrame frame = ReadDigitFrame();
  const Whole D = frame.word;
  // The quotient is rounded to nearest, so for D = 10^18 top is 333333333333333333, and the moduli
  // accepted below are capped by it.
  const Whole top = NearestQuotient(D, Whole{3});  // the largest modulus: g >= 3

  ClrScr();
  const ProductInputs in = ReadProductInputs(D, top);
  const Whole m = in.m;
  Whole a = FrameReduce(in.a, m, D);
  Whole b = FrameReduce(in.b, m, D);
  WriteLn("We first reduce a and b (mod m),");
  WriteResidueLine("a ≡ a' (mod m)   ", in.a, a, m, ",");
  WriteResidueLine("b ≡ b' (mod m)   ", in.b, b, m, ".");
  LineEnd();
  PressAnyKey();
  WriteLn("We now continue with a' and b' in place of a and b.");
  WriteLn("We can perform integer arithmetic on numbers up to ", D, ".");

  // Left unset here; each branch assigns it before the closing line reads it.
  Whole s;
  // The direct product is taken only when m < frame.base, the case the printed text states as m² <
  // D.
  if (m < frame.base) {
    WriteLn("Since m² < ", D, ", we may calculate a*b,");
    WriteLn("and reduce this (mod m).");
    s = a * b;
    WriteLn("a*b = s          ", a, "*", b, " = ", s, ",");
    Write("  s ≡ s' (mod m)   ", s, " ≡ ");
    s = FrameReduce(s, m, D);
    WriteLn(s, " (mod ", m, ").");
    LineEnd();
  } else {
    const Whole g = WriteBaseBelowWord(D, m);
    s = 0;
    WriteLn("We seek to evaluate a*b + s (mod m), where initially s = 0.");
    LineEnd();
    PressAnyKey();
    while (a > 0) {
      // Rounding to the nearest quotient lets r be negative: with g = 5, a = 17 gives a' = 3 and r
      // = 2, but a = 18 gives a' = 4 and r = -2, which is why WriteSigned prints it.
      const Whole q = NearestQuotient(a, g);
      const Whole r = a - q * g;
      WriteLn("We divide g into a, obtaining a quotient a' and a remainder r.");
      WriteLn("For speed we round to the nearest integer.");
      Write("a = a'*g + r    ", a, " = ", q, "*", g);
      WriteSigned(r);
      LineEnd();
      LineEnd();
      PressAnyKey();

      WriteLn("Hence a*b + s = (a'*g + r)*b + s = a'*(g*b) + (r*b + s).");
      WriteLn("Since g*b < g*m ≤ ", D, ", we may calculate");
      WriteLn("g*b, and reduce (mod m), say g*b ≡ b' (mod m), 0 ≤ b' < m.");
      Write("g*b = ...          ", g, "*", b);
      const int column = WhereX();
      WriteLn(" = ", g * b);
      // t becomes the next b and u the next s; both are reduced, so the next round's products stay
      // within D.
      const Whole t = FrameReduce(g * b, m, D);
      Write("    ≡ b' (mod m)");
      WriteLnAt(column, Formula().Add(" ≡ ", t, " (mod ", m, ")."));
      LineEnd();
      PressAnyKey();

      WriteLn("Since │r*b + s│ < (g/2)*m + m < g*m ≤ ", D, ",");
      WriteLn("we may calculate r*b + s, and reduce (mod m),");
      WriteLn("say r*b + s ≡ s' (mod m), 0 ≤ s < m.");
      WriteLn("  r*b + s                   ", r, "*", b, " + ", s);
      WriteLn("= ...                     = ", r * b + s);
      const Whole u = FrameReduce(r * b + s, m, D);
      WriteLn("≡ s' (mod m)              ≡ ", u, " (mod ", m, ").");
      LineEnd();
      PressAnyKey();

      WriteLn("Hence");
      // These two lines print the old a, b and s beside q, t and u, so the updates below must come
      // after them.
      Formula().Atom("  a*b + s                     ").Add(a, "*", b, " + ", s).WriteLn();
      Formula().Atom("≡ a'*b' + s' (mod m)       ").Add(" ≡ ", q, "*", t, " + ", u).WriteLn();
      LineEnd();
      PressAnyKey();

      // a shrinks to about a/g each round, and the loop ends once the rounded quotient reaches 0
      // with s holding the result; an a already reduced to 0 skips the loop and leaves s = 0.
      a = q;
      b = t;
      s = u;
      if (a > 0) {
        WriteLn("We have made progress, since a' < a/g + 1.");
        WriteLn("We set a = a', b = b', s = s', and repeat.");
        LineEnd();
        PressAnyKey();
      }
    }
    WriteLn("Since a' = 0, s' is the desired number:");
  }
  WriteProductClosing(in.a, in.b, s, m);
  PressAnyKey();
}

}  // namespace

NT_PROGRAM(Main)
