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

void Main(int argc, char** argv) {
  const PowerInputs in = ReadPowerInputs(argc, argv);
  Whole a = in.a, k = in.k;
  const Whole m = in.m;

  ClrScr();
  LineEnd();
  Write("   ", a);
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
    Write(" = ", a);
    WriteRaised("2∙", q, odd ? "+1" : "");
    if (started) Write("∙", c);
    EndChainLine();

    GotoXY(column, WhereY());
    Write(" = ");
    if (q > 0) {
      Write("(", a, "²)");
      WriteRaised(q);
      if (odd || started) Write("∙");
    }
    if (odd) {
      Write(a);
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
  Write(entered_a);
  WriteRaised(entered_k);
  WriteLn(" ≡ ", c, " (mod ", m, ")");
}

}  // namespace

NT_PROGRAM(Main)
