// spsp-walk: the strong pseudoprime test base a applied to m, every stage shown:
// m - 1 = 2^s d, the power a^d, each squaring, and the verdict; when a squaring
// finds a square root of 1 other than ±1, a proper divisor of m comes as a bonus.
#include <optional>

#include "console/console.h"
#include "console/entry.h"
#include "console/params.h"
#include "console/program.h"
#include "modkit/modkit.h"
#include "strong_test.h"
#include "walks/formula.h"

using namespace nt;

namespace {

constexpr Whole kLimit = kTenTo18;

// a^d ≡ x (mod m), d raised over a (a negative base in parentheses: (-1)³), an
// empty row and a pause. Too long for its row, it breaks before " (mod ".
void WritePower(Whole a, Whole d, Whole x, Whole m) {
  Formula().Atom(FactorText(a)).Raise(d).Add(" ≡ ", x, " (mod ", m, ")").WriteLn();
  LineEnd();
  PressAnyKey();
}

void ProbablePrime(Whole a, Whole m) {
  WriteLn("No inconsistency is disclosed, so ");
  WriteLn(m, " is a strong probable prime base ", a, ".");
}

const Parameters kParameters{OnBadParameter::kAsk,
                             {{{"m", 3, kLimit}}, {{"a", -kLimit, kLimit}, {"m", 3, kLimit}}}};

void Main(const CommandLine& line) {
  Whole a = 2, m = 0;
  if (line.Taken() && line.Count() == 1) {
    m = line[0];
  } else if (line.Taken()) {
    a = line[0];
    m = line[1];
  } else {
    WriteLn("Will apply the strong pseudoprime test base a to m.");
    a = GetNumber(WhereX(), WhereY(), "Enter a = ", "│a│ ≤ 1000000000000000000", -kLimit, kLimit);
    m = GetNumber(WhereX(), WhereY(), "Enter m = ", "2 < m ≤ 1000000000000000000", 3, kLimit);
  }

  if (Divides(m, a)) {
    WriteLn(a, " ≡ 0 (mod ", m, ").  This tells us nothing");
    WriteLn("about whether", " ", m, " is prime or composite.");
    return;
  }
  if (IsEven(m)) {
    WriteLn(m, " is composite because 2│", m, ".");
    return;
  }

  spsp_walk::StrongWalk w(a, m);
  ClrScr();
  LineEnd();
  LineEnd();
  Write(m, " - 1 = 2");
  WriteRaised(w.s);
  if (w.d > 1) Write("∙", w.d);
  LineEnd();
  PressAnyKey();

  w.FirstPower();
  LineEnd();
  LineEnd();
  WritePower(a, w.d, w.x, m);
  if (w.x == 1 || w.x == m - 1) {
    ProbablePrime(a, m);
    return;
  }

  for (int j = 1; j < w.s; ++j) {
    w.Square();
    LineEnd();
    WritePower(a, w.d, w.x, m);
    if (w.x == m - 1) {
      ProbablePrime(a, m);
      return;
    }
    if (w.x == 1) {
      Formula().Words(m, " is composite, because ").Add(w.y, "² ≡ 1 (mod ", m, "),").WriteLn();
      WriteLn("but ", w.y, " is not ≡ ±1 (mod ", m, ").");
      const Whole g = w.Bonus();
      WriteLn("BONUS: (", w.y - 1, ", ", m, ") = ", g, ",");
      WriteLn("and hence ", g, " is a proper divisor of ", m, ".");
      return;
    }
  }

  LineEnd();
  LineEnd();
  Formula()
      .Add("m = ", m)
      .Words(" is composite because ")
      .Atom(FactorText(a))
      .Raise("(m-1)/2")
      .Add(" is not ≡ ±1 (mod m).")
      .WriteLn();
}

}  // namespace

NT_PROGRAM(Main, kParameters)
