// progression-meet: the intersection of the arithmetic progressions
// x ≡ a1 (mod m1) and x ≡ a2 (mod m2), moduli not necessarily coprime: x = m1 j + a1
// put into the second gives a linear congruence for j, which LinCon solves or
// shows unsolvable, and j put back gives x modulo the combined modulus.
#include "console/console.h"
#include "console/entry.h"
#include "console/params.h"
#include "console/program.h"
#include "modkit/modkit.h"
#include "walks/formula.h"

using namespace nt;

namespace {

// The bound on every entered number, used in the parameter ranges, the prompts and the too_large
// test.
constexpr Whole kLimit = kTenTo18;

// Four parameters in the order a1, m1, a2, m2, which Main reads back as line[0] to line[3]; both
// moduli start at 1, so m2 is never zero when it reaches ModReduce.
const Parameters kParameters{
    OnBadParameter::kStop,
    {{{"a1", -kLimit, kLimit}, {"m1", 1, kLimit}, {"a2", -kLimit, kLimit}, {"m2", 1, kLimit}}}};

// Main reads the four numbers, reduces a2 - a1 modulo m2, and solves m1 j ≡ c (mod m2) with
// LinCon. It prints x as one congruence, or only symbolically when the combined modulus passes
// kLimit.
void Main(const CommandLine& line) {
  Whole a1, m1, a2, m2;
  // Command-line values are used when Taken() holds; otherwise each one is asked for at the
  // keyboard with the same ranges.
  if (line.Taken()) {
    a1 = line[0];
    m1 = line[1];
    a2 = line[2];
    m2 = line[3];
  } else {
    WriteLn("Will find the intersection of two given arithmetic ", "progressions");
    WriteLn("a1 (mod m1), a2 (mod m2) where");
    a1 = GetNumber(WhereX(), WhereY(), "a1 = ", "", -kLimit, kLimit, "│a1│ ≤ 1000000000000000000");
    m1 = GetNumber(WhereX(), WhereY(), "m1 = ", "", 1, kLimit, "0 < m1 ≤ 1000000000000000000");
    a2 = GetNumber(WhereX(), WhereY(), "a2 = ", "", -kLimit, kLimit, "│a2│ ≤ 1000000000000000000");
    m2 = GetNumber(WhereX(), WhereY(), "m2 = ", "", 1, kLimit, "0 < m2 ≤ 1000000000000000000");
  }

  ClrScr();
  WriteLn("     We determine the intersection of the arithmetic progressions");
  WriteLn("         x ≡ ", a1, " (mod ", m1, "),");
  WriteLn("         x ≡ ", a2, " (mod ", m2, ").");
  WriteLn("The first arithmetic progression consists of those", " x of the form");
  Formula().Words(m1, "j + ", a1, ".  We wish to determine those values", " of j").WriteLn();
  WriteLn("for which this number lies in the second arithmetic ", "progression, i.e.");
  Formula().Add("        ", m1, "j + ", a1, " ≡ ", a2, " (mod ", m2, ").").WriteLn();
  PressAnyKey();

  // For example, with a1 = 3, a2 = 1 and m2 = 4, c = ModReduce(-2, 4) = 2.
  const Whole c = ModReduce(a2 - a1, m2);  // |a2 - a1| <= 2*10^18 fits a Whole
  Formula().Words("Since ").Add(a2, " - ", a1, " ≡ ", c, " (mod ", m2, "),").WriteLn();
  WriteLn("this gives the linear congruence");
  WriteLn("       ", m1, "j ≡ ", c, " (mod ", m2, ").");
  PressAnyKey();

  Whole j0, mm;
  // LinCon fills j0 and mm; mm == 0 marks an unsolvable congruence, and then j0 carries the gcd of
  // m1 and m2 that the messages below use. With m1 = 6, m2 = 4 and c = 2, the congruence 6j ≡ 2
  // (mod 4) is solved by j ≡ 1 (mod 2).
  LinCon(m1, c, m2, j0, mm);
  WriteLn("By an appeal to the procedure LINCON, we find that this ");
  Write("congruence has ");

  if (mm == 0) {
    const Whole g = j0;
    Formula().Words("no solution because ").Add("(", m1, ", ", m2, ") = ", g, ",").WriteLn();
    WriteLn("and ", g, " does not divide ", c, ".");
    PressAnyKey();
    WriteLn("     In summary, the simultaneous congruences");
    WriteLn("               x ≡ ", a1, " (mod ", m1, "),");
    WriteLn("               x ≡ ", a2, " (mod ", m2, ")");
    WriteLn("have no solution because");
    Formula().Add("         ", g, "│", m1, ",", "    ", g, "│", m2, ",").WriteLn();
    Formula().Words("but ", a1, " and ", a2, " are distinct (mod ", g, ").").WriteLn();
    WriteLn("Indeed,");
    // Because g divides m2 but not c, a1 and a2 leave different residues modulo g, and these two
    // lines show them.
    Formula().Add("             ", a1, " ≡ ", ModReduce(a1, g), " (mod ", g, "),").WriteLn();
    Formula().Add("             ", a2, " ≡ ", ModReduce(a2, g), " (mod ", g, ").").WriteLn();
    return;
  }

  WriteLn("the unique solution ");
  WriteLn("         j ≡ ", j0, " (mod ", mm, ").");
  PressAnyKey();
  WriteLn("That is, j is of the form");
  WriteLn("          j = ", mm, "k + ", j0, ".");
  PressAnyKey();
  WriteLn("Hence");
  WriteLn("         x = ", m1, "j + ", a1);
  // m1 and the factor (mm k + j0) stand side by side; the factor stays whole.
  const bool too_large = Wide(m1) * mm > kLimit;
  // The factor (mm k + j0) is placed with Factor so that a broken line never splits it; the full
  // stop is added here only when too_large ends the chain.
  Formula()
      .Add("           = ", m1)
      .Factor("(", mm, "k + ", j0, ")")
      .Add(" + ", a1, too_large ? "." : "")
      .WriteLn();

  // too_large compares m1*mm in Wide, so the test itself cannot overflow; when m1*mm passes
  // kLimit, only the symbolic a and m are printed.
  if (too_large) {
    PressAnyKey();
    WriteLn("That is, x ≡ a (mod m) where ");
    WriteLn("         a = ", m1, "∙", j0, " + ", a1, ",");
    WriteLn("         m = ", m1, "∙", mm, ".");
    WriteLn("Here a and m are well-defined, but we would need double-", "precision");
    WriteLn("arithmetic to find their decimal representations.");
    PressAnyKey();
    WriteLn("     In summary, the simultaneous congruences");
    WriteLn("               x ≡ ", a1, " (mod ", m1, "),");
    WriteLn("               x ≡ ", a2, " (mod ", m2, ")");
    WriteLn("are satisfied by precisely those x for which");
    WriteLn("               x ≡ a (mod m).");
    return;
  }

  // This line is reached only when m1*mm ≤ kLimit, so M fits a Whole. In the example, M = 12 and A
  // = 6*1 + 3 = 9, and indeed 9 ≡ 3 (mod 6) and 9 ≡ 1 (mod 4).
  const Whole M = m1 * mm;
  const Whole A = ToWhole(Wide(m1) * j0 + a1);  // j0 < mm, so |A| < 2*10^18
  WriteLn("           = ", M, "k + ", A, ".");
  PressAnyKey();
  WriteLn("That is,");
  WriteLn("          x ≡ ", A, " (mod ", M, ").");
  PressAnyKey();
  WriteLn("     In summary, the simultaneous congruences ");
  WriteLn("               x ≡ ", a1, " (mod ", m1, "),");
  WriteLn("               x ≡ ", a2, " (mod ", m2, ")");
  WriteLn("are satisfied by precisely those x for which");
  WriteLn("               x ≡ ", A, " (mod ", M, ").");
}

}  // namespace

NT_PROGRAM(Main, kParameters)
