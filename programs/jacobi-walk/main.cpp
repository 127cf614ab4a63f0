// jacobi-walk: the Jacobi symbol (P/Q) by reciprocity, one transformation a
// line, each with its justification beside it: the sign of -1, reduction of the
// numerator, factors 2 with the rule for (2/Q), and quadratic reciprocity.
#include <cstdint>

#include "console/console.h"
#include "console/entry.h"
#include "console/params.h"
#include "console/program.h"
#include "modkit/modkit.h"
#include "walks/formula.h"

using namespace nt;

namespace {

constexpr Whole kLimit = kTenTo18;

// Justifications start in this column, or on the next row when the step's own
// text has reached it (it would be overwritten).
constexpr int kJustificationColumn = 40;

// Every step ends the same way: the line, a pause, an empty line.
void EndStep() {
  LineEnd();
  PressAnyKey();
  LineEnd();
}

// A justification from the cursor, too long for the row broken between its
// terms (see Formula), then a pause and an empty line.
void Justify(const Formula& justification) {
  justification.WriteLn();
  PressAnyKey();
  LineEnd();
}

// "= ", "- " when the sign is negative, then the symbol (p/q).
void WriteStepText(int sign, Whole p, Whole q) {
  Write("= ");
  if (sign < 0) Write("- ");
  Write("(", p, "/", q, ")");
}

// Places the cursor where a justification begins.
void GoToJustification() {
  if (WhereX() > kJustificationColumn) LineEnd();
  GotoXY(kJustificationColumn, WhereY());
}

// A step: the symbol and, from column 40, "(since " and the justification.
template <class... A>
void Step(int sign, Whole p, Whole q, const A&... justification) {
  WriteStepText(sign, p, q);
  GoToJustification();
  Justify(Formula().Add("(since ", justification..., ")"));
}

// The factorisation old = 2^e∙p of the justifications for factors 2 (the
// exponent raised when it is above 1, the odd part left out when it is 1).
Formula TwoPart(Whole old, int e, Whole p) {
  Formula f;
  f.Add("(since ", old, " = 2");
  if (e > 1) f.Raise(e);
  if (p > 1) f.Add("∙", p);
  f.Add(")");
  return f;
}

// x mod 4 and x mod 8 for a positive x.
int Mod4(Whole x) { return static_cast<int>(x % 4); }
int Mod8(Whole x) { return static_cast<int>(x % 8); }

// The walk; returns the symbol.
int Walk(Whole P, Whole Q) {
  if (Q % 2 == 0) {
    WriteLn("Cannot compute Jacobi symbol (P/Q) when Q is even.");
    WriteLn("Here P = ", P, ", and Q = ", Q, ".");
    Halt(0);
  }
  if (Q < 1) {
    WriteLn("The Jacobi symbol (P/Q) is undefined when Q < 1.");
    WriteLn("Here P = ", P, ", and Q = ", Q, ".");
    Halt(0);
  }
  // (P/1) = 1 for every P, 0 included: the empty product.
  if (P == 0) return Q == 1 ? 1 : 0;

  Whole p = P, q = Q;
  int sign = 1;
  if (p < 0) {
    p = -p;
    const bool changes = Mod4(q) == 3;
    if (changes) sign = -1;
    Step(sign, p, q, q, " ≡ ", changes ? 3 : 1, " (mod 4)");
  }

  while (p > 1 && q > 1) {
    Whole old = p;
    p = ModReduce(p, q);
    if (p != old) Step(sign, p, q, old, " ≡ ", p, " (mod ", q, ")");
    if (p == 0) {
      Write("= 0");
      EndStep();
      return 0;
    }

    old = p;
    int e = 0;
    while (p % 2 == 0) {
      p /= 2;
      ++e;
    }
    if (e % 2 != 0) {
      Write("= ");
      if (sign < 0) Write("- ");
      Write("(2/", q, ")(", p, "/", q, ")");
      LineEnd();
      if (e > 1) LineEnd();  // the row for the raised exponent
      GotoXY(kJustificationColumn, WhereY());
      Justify(TwoPart(old, e, p));
      const int r = Mod8(q);
      if (r == 3 || r == 5) sign = -sign;
      Step(sign, p, q, q, " ≡ ", r, " (mod 8)");
    } else if (e > 0) {
      WriteStepText(sign, p, q);
      GoToJustification();
      Justify(TwoPart(old, e, p));
    }

    if (p > 1) {
      const Whole numerator = q;
      q = p;
      p = numerator;
      if (Mod4(p) == 1) {
        Step(sign, p, q, p, " ≡ 1 (mod 4)");
      } else if (Mod4(q) == 1) {
        Step(sign, p, q, q, " ≡ 1 (mod 4)");
      } else {
        sign = -sign;
        Step(sign, p, q, p, " ≡ ", q, " ≡ 3 (mod 4)");
      }
    }
  }

  Write("= ", sign);
  EndStep();
  return sign;
}

const Parameters kParameters{OnBadParameter::kStop, {{{"P", -kLimit, kLimit}, {"Q", 1, kLimit}}}};

void Main(const CommandLine& line) {
  Whole P, Q;
  if (line.Taken()) {
    P = line[0];
    Q = line[1];
  } else {
    WriteLn("Will demonstrate the computation", " of the Jacobi symbol (P/Q).");
    P = GetNumber(WhereX(), WhereY(), "Enter P = ", "", -kLimit, kLimit, "│P│ ≤ 1000000000000000000");
    Q = GetNumber(WhereX(), WhereY(), "Enter Q = ", "", 1, kLimit, "0 < Q ≤ 1000000000000000000");
  }
  ClrScr();
  WriteLn("  (", P, "/", Q, ")");
  LineEnd();
  const int symbol = Walk(P, Q);
  WriteLn("(", P, "/", Q, ") = ", symbol);
}

}  // namespace

NT_PROGRAM(Main, kParameters)
