// power-mod: a^k (mod m) by right-to-left binary powering, shown as a chain of
// equalities and congruences with a pause after every line.
#include "console/console.h"
#include "console/entry.h"
#include "console/program.h"
#include "modkit/modkit.h"
#include "walks/power_walk.h"

using namespace nt;

namespace {

// Three line ends and a pause end every line of the chain.
void EndChainLine() {
  LineEnd();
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

    GotoXY(column, WhereY());
    Write(" = ", FactorText(a));
    WriteRaised("2∙", q, odd ? "+1" : "");
    if (started) Write("∙", c);
    EndChainLine();

    GotoXY(column, WhereY());
    Write(" = ");
    if (q > 0) {
      Write("(", FactorText(a), "²)");
      WriteRaised(q);
      if (odd || started) Write("∙");
    }
    if (odd) {
      Write(q > 0 ? FactorText(a) : WholeText(a));
      if (started) Write("∙");
    }
    if (started) Write(c);
    EndChainLine();

    if (odd) {
      c = Mult(a, c, m);
      started = true;
    }
    a = Mult(a, a, m);
    k = q;

    GotoXY(column, WhereY());
    Write(" ≡ ");
    if (k > 0) {
      Write(a);
      WriteRaised(k);
      if (started) Write("∙");
    }
    if (started) Write(c);
    Write(" (mod ", m, ")");
    EndChainLine();
  }
  LineEnd();
  LineEnd();
  Write(FactorText(entered_a));
  WriteRaised(entered_k);
  WriteLn(" ≡ ", c, " (mod ", m, ")");
}

}  // namespace

NT_PROGRAM(Main, kPowerParameters)
