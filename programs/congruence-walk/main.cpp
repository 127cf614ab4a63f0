// congruence-walk: all solutions of ax ≡ b (mod m), explained step by step: the
// coefficients reduced, the extended Euclidean algorithm with nearest quotients
// as a table, the test whether g = (a, m) divides b, the division by g and the
// multiplication by the inverse found.
#include "console/console.h"
#include "console/entry.h"
#include "console/program.h"
#include "modkit/modkit.h"
#include "walks/congruence_inputs.h"
#include "walks/formula.h"

using namespace nt;

namespace {

void Main(const CommandLine& line) {
  ClrScr();
  const CongruenceInputs in = ReadCongruenceInputs(line);
  const Whole a = in.a, b = in.b, m = in.m;

  const Whole ar = ModReduce(a, m), br = ModReduce(b, m);
  LineEnd();
  WriteLn("If necessary, we replace the given coefficients by coefficients");
  WriteLn("that lie between 0 and m - 1.");
  WriteLn("a = ", a, " ≡ ", ar, " (mod ", m, ")");
  WriteLn("b = ", b, " ≡ ", br, " (mod ", m, ")");
  LineEnd();
  WriteLn("Next we apply the Euclidean Algorithm to ", ar, " and");
  WriteLn(m, " in order to determine the value of g = (a, m).");
  WriteLn("In the relation ax + my = g we calculate the value of x");
  WriteLn("but we do not need the value of y.  For speed we round to the");
  WriteLn("nearest integer.");
  PressAnyKey();

  // The extended Euclidean algorithm on m and a' with nearest quotients; every
  // remainder r satisfies a'x ≡ r (mod m) with x its coefficient.
  LineEnd();
  WriteLn("             q(i+1)                r(i)                x(i)");
  WriteRow(std::string(20, ' ') + WholeText(m, 20) + WholeText(0, 20));
  Whole r0 = m, r1 = ar, x0 = 0, x1 = 1;
  while (r1 != 0) {
    const Whole q = NearestQuotient(r0, r1);
    WriteRow(WholeText(q, 20) + WholeText(r1, 20) + WholeText(x1, 20));
    const Whole r2 = ToWhole(Wide(r0) - Wide(q) * r1);
    const Whole x2 = ToWhole(Wide(x0) - Wide(q) * x1);
    r0 = r1;
    r1 = r2;
    x0 = x1;
    x1 = x2;
  }
  WriteLn("                                       0");
  LineEnd();
  Whole g = r0, x = x0;
  if (g < 0) {
    WriteLn("Since the last non-zero remainder, r(j) = ", g, ",");
    WriteLn("is negative, we reverse the sign of both r(j) and x(j).");
    g = -g;
    x = -x;
  }
  WriteLn("Thus (a, m) = ", g, ".");
  PressAnyKey();
  WriteLn("     The congruence ax ≡ b (mod m) has a solution");
  WriteLn("if and only if (a, m) divides b.");

  if (!Divides(g, br)) {
    Formula().Words("In the present example, (a, m) = ", g, ", which does not divide ", br, ".").WriteLn();
    WriteLn("Hence there is no solution.");
    Formula().Words("The procedure LinCon returns the values ", g, ", 0.").WriteLn();
    return;
  }
  const Whole mr = NearestQuotient(m, g), br2 = NearestQuotient(br, g), ar2 = NearestQuotient(ar, g);
  const Whole solution = Mult(x, br2, mr);
  Formula().Words("In the present example, (a, m) = ", g, " divides ", br, ",").WriteLn();
  WriteLn(br, "/", g, " = ", br2, ".");
  PressAnyKey();

  if (g > 1) {
    WriteLn("Also, ", ar, "/", g, " = ", ar2, ",");
    WriteLn(m, "/", g, " = ", mr, ".");
    Formula().Words("Hence the congruence ").Add(ar, "x ≡ ", br, " (mod ", m, ")").WriteLn();
    Formula().Words("is equivalent to ").Add(ar2, "x ≡ ", br2, " (mod ", mr, ").").WriteLn();
    PressAnyKey();
    WriteLn("The identity ax(j) + my(j) = g may be written in ");
    WriteLn("conguential form, ax(j) ≡ g (mod m).  On dividing all ");
    WriteLn("three members by g, this gives");
    Formula().Atom("(*)              ").Add(ar2, "*", FactorText(x), " ≡ 1 (mod ", mr, ").").WriteLn();
    PressAnyKey();
  } else {
    WriteLn("The identity ax(j) + my(j) = 1 may be written in");
    WriteLn("congruential form, ax(j) ≡ 1 (mod m).  That is, ");
    Formula().Atom("(*)              ").Add(ar, "*", FactorText(x), " ≡ 1 (mod ", mr, ").").WriteLn();
    PressAnyKey();
  }

  WriteLn("Since (", x, ", ", mr, ") = 1,");
  WriteLn("the congruence ");
  Formula().Add("            ", ar2, "x ≡ ", br2, " (mod ", mr, ")").WriteLn();
  WriteLn("is equivalent to ");
  // The column of the blank before the first "≡": the lines below stand under it.
  const int column = Formula().Add("      ", x, "*", ar2, "x ≡ ", x, "*", br2, " (mod ", mr, ")").WriteLn();
  WriteLnAt(column, Formula().Add(" ≡ ", solution, " (mod ", mr, ")."));
  WriteLn("By (*) this in turn is equivalent to ");
  WriteLnAt(column - 1, Formula().Add("x ≡ ", solution, " (mod ", mr, ")."));
  Formula().Words("The procedure LinCon returns the two values ", solution, ", ", mr, ".").WriteLn();
}

}  // namespace

NT_PROGRAM(Main, kCongruenceParameters)
