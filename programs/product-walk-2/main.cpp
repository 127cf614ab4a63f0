// product-walk-2: a*b (mod m) for a modulus near the word size of a machine exact
// to 2d digits: both factors are split in the base B = 10^d, q = round(a*b/m) is
// taken, q*m is formed in the same split form and subtracted digit by digit.
#include "console/console.h"
#include "console/entry.h"
#include "console/program.h"
#include "walks/product_walk.h"

using namespace nt;

namespace {

// Main reads the frame, then a, b and m with m up to D, and replaces a and b by residues. It then
// either multiplies directly and returns, or builds a*b - q*m from base-B digit products.
void Main() {
  ClrScr();
  WriteLn("     This program demonstrates a method for multiplying two");
  WriteLn("     residue classes (mod m).  This method is efficient when");
  WriteLn("     m is large -- say larger than 2/3 the word size.");
  PressAnyKey();
  LineEnd();
  WriteLn("We suppose that fixed-point integer addition and multiplication");
  WriteLn("is accurately performed provided that the inputs and the output");
  LineEnd();
  Write("have absolute values not exceeding 2*10");
  WriteRaised("2d");
  WriteLn(".  We also assume that");
  WriteLn("floating-point real multiplication and division are accurate in");
  WriteLn("the first 2d decimal places,");
  const DigitFrame frame = ReadDigitFrame();
  const Whole D = frame.word, B = frame.base;

  ClrScr();
  const ProductInputs in = ReadProductInputs(D, D);
  const Whole m = in.m;
  // The residue taken here may be negative (the text promises │a'│ ≤ m/2), so the digits, q and
  // the final difference can all be negative.
  const Whole a = static_cast<Whole>(NearestResidue(in.a, m));
  const Whole b = static_cast<Whole>(NearestResidue(in.b, m));
  WriteLn("Let a' ≡ a (mod m), │a'│ ≤ m/2:");
  WriteLn("     a' = ", a, ".");
  WriteLn("Let b' ≡ b (mod m), │b'│ ≤ m/2:");
  WriteLn("     b' = ", b, ".");
  LineEnd();
  PressAnyKey();
  WriteLn("We continue with a' and b' in place of a and b.");
  WriteLn("We can perform integer arithmetic on numbers up to ", D, ".");

  // The direct branch returns at once and prints no concluding congruence like the one the split
  // branch ends with.
  if (m < B) {
    WriteLn("Since m² < ", D, ",");
    WriteLn("we may calculate a*b directly,");
    WriteLn("and reduce this product (mod m).");
    const Whole s = a * b;
    WriteLn("a*b = s          ", a, "*", FactorText(b), " = ", s, ",");
    WriteLn("  s ≡ s' (mod m)   ", s, " ≡ ", FrameReduce(s, m, D), " (mod ", m, ").");
    LineEnd();
    return;
  }

  WriteLn("Put B = ", B, ".  Here B is a base used to represent");
  WriteLn("numbers.  We write a = a1*B + a0, with │a0│ ≤ B/2:");
  LineEnd();
  // Each factor becomes a high and a low digit, the low one at most B/2 in size, as the printed
  // text states.
  const DigitSplit as = SplitDigits(a, B);
  WriteSplit(a, as);
  LineEnd();
  PressAnyKey();
  WriteLn("Similarly we write b = b1*B + b0 with │b0│ ≤ B/2:");
  LineEnd();
  const DigitSplit bs = SplitDigits(b, B);
  WriteSplit(b, bs);
  LineEnd();
  PressAnyKey();

  // ab holds c2, c1 and c0, which WriteDigitProduct prints and WriteDifferenceByDigits later
  // subtracts from the matching d2, d1 and d0 of qm.
  const DigitProduct ab = MultiplyDigits(as, bs);
  WriteLn("We note that");
  WriteLn("          (a1*B + a0)*(b1*B + b0) = c2*B² + c1*B + c0");
  WriteLn("where");
  WriteLn("           c2 = a1*b1, c1 = a1*b0 + a0*b1, c0 = a0*b0.");
  WriteLn("Thus");
  WriteLn("  ", a, "*", FactorText(b));
  WriteDigitProduct(ab);
  LineEnd();
  PressAnyKey();

  // The nearest quotient of the exact product: a*b may pass 2^63.
  const Whole q = ToWhole(NearestQuotient(Wide(a) * b, Wide(m)));
  // q and m are split in the same base B as a and b, so the two digit products line up term by
  // term for the subtraction below.
  const DigitSplit qs = SplitDigits(q, B);
  const DigitSplit ms = SplitDigits(m, B);
  WriteLn("Next we compute a*b/m as a floating-point real number,");
  WriteLn("and set q equal to the integer nearest this value.");
  WriteLn("We find that q = ", q, ".");
  WriteLn("Hence q*m is the multiple of m closest to a*b, so that");
  WriteLn("│a*b - q*m│ ≤ m/2.  We now compute q*m in the same way");
  WriteLn("that we computed a*b.  We write q = q1*B + q0:");
  Write("     ");
  WriteSplit(q, qs);
  WriteLn("Next we write m = m1*B + m0:");
  Write("     ");
  WriteSplit(m, ms);
  PressAnyKey();

  const DigitProduct qm = MultiplyDigits(qs, ms);
  WriteLn("Hence");
  WriteLn("                   q*m = d2*B² + d1*B + d0");
  WriteLn("where");
  WriteLn("          d2 = q1*m1, d1 = q1*m0 + q0*m1, d0 = q0*m0.");
  WriteLn("That is,");
  WriteLn("  ", q, "*", m);
  WriteDigitProduct(qm);
  PressAnyKey();
  LineEnd();

  WriteLn("Hence");
  WriteLn("          a*b - q*m = ((c2 - d2)*B + c1 - d1)*B + c0 - d0.");
  WriteLn("That is,");
  // The returned c is a*b - q*m, at most m/2 in size; with m = 7 and a*b = 20, q = round(2.857) =
  // 3 and c = -1.
  Whole c = WriteDifferenceByDigits(a, b, q, m, ab, qm, B);
  WriteLn("= ", c, ",");
  PressAnyKey();

  WriteLn("and we conclude that");
  WriteLn("                  ", a, "*", FactorText(b));
  Write("                ≡ ", c);
  // A negative difference takes m once to land in [0, m), so -1 becomes 6 for m = 7; a
  // non-negative one is left as it is.
  if (c < 0) {
    LineEnd();
    c += m;
    Write("                ≡ ", c);
  }
  WriteLn(" (mod ", m, ").");
}

}  // namespace

NT_PROGRAM(Main)
