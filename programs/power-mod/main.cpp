// power-mod: a^k (mod m) by right-to-left binary powering, shown as a chain of
// equalities and congruences with a pause after every line.
#include "console/console.h"
#include "console/entry.h"
#include "console/program.h"
#include "modkit/modkit.h"
#include "walks/formula.h"
#include "walks/power_walk.h"

using namespace nt;

namespace {

// A line of the chain from the column: the formula, then three line ends (the
// first of them already made when the formula ended in column 80) and a pause.
void ChainLine(int column, const Formula& line) {
  WriteLnAt(column, line);
  LineEnd();
  LineEnd();
  PressAnyKey();
}

void Main(const CommandLine& line) {
  const PowerInputs in = ReadPowerInputs(line);
  Whole a = in.a, k = in.k;
  const Whole m = in.m;

  // A negative a (only the entered one: from the first update on a is a
  // residue) stands in parentheses as a base and after "∙": (-5)², ((-5)²), ∙(-5).
  // A line too long for its row breaks between its factors (see Formula).
  ClrScr();
  LineEnd();
  Write("   ", FactorText(a));
  WriteRaised(k);
  const int column = WhereX();

  const Whole entered_a = a, entered_k = k;
  Whole c = 1;  // the accumulated factor
  bool started = false;
  while (k > 0) {
    // k = 2q + r with r in {0, 1}
    const Whole q = k / 2;
    const bool odd = k % 2 != 0;

    Formula line_a;
    line_a.Add(" = ", FactorText(a)).Raise("2∙", q, odd ? "+1" : "");
    if (started) line_a.Add("∙", c);
    ChainLine(column, line_a);

    // The factors of line B, each after " = " or "∙".
    Formula line_b;
    const char* sign = " = ";
    if (q > 0) {
      line_b.Add(sign, "(", FactorText(a), "²)").Raise(q);
      sign = "∙";
    }
    if (odd) {
      line_b.Add(sign, q > 0 ? FactorText(a) : WholeText(a));
      sign = "∙";
    }
    if (started) line_b.Add(sign, c);
    ChainLine(column, line_b);

    if (odd) {
      c = Mult(a, c, m);
      started = true;
    }
    a = Mult(a, a, m);
    k = q;

    Formula line_c;
    line_c.Add(" ≡ ");
    if (k > 0) {
      line_c.Add(a).Raise(k);
      if (started) line_c.Add("∙");
    }
    if (started) line_c.Add(c);
    line_c.Add(" (mod ", m, ")");
    ChainLine(column, line_c);
  }
  LineEnd();
  LineEnd();
  Formula().Atom(FactorText(entered_a)).Raise(entered_k).Add(" ≡ ", c, " (mod ", m, ")").WriteLn();
}

}  // namespace

NT_PROGRAM(Main, kPowerParameters)
