// pminus1-walk: Pollard's p - 1 method on n with base a. Step k raises the
// previous power to the k-th power, so that it holds a^(k!) mod n, and shows
// gcd(a^(k!) - 1, n); the walk stops at the first gcd above 1. Twelve steps a
// screen, with a pause after the twelfth.
#include <cstdint>
#include <optional>

#include "console/console.h"
#include "console/entry.h"
#include "console/params.h"
#include "console/program.h"
#include "modkit/modkit.h"
#include "walks/formula.h"

using namespace nt;

namespace {

constexpr Whole kLimit = kTenTo18;
constexpr int kStepsPerScreen = 12;

const Parameters kParameters{OnBadParameter::kAsk,
                             {{{"n", 2, kLimit}}, {{"n", 2, kLimit}, {"a", 2, kLimit}}}};

void Main(const CommandLine& line) {
  Whole n = 0, a = 2;
  if (line.Taken()) {
    n = line[0];
    if (line.Count() == 2) a = line[1];
  } else {
    LineEnd();
    WriteLn("Will employ the Pollard p - 1 method to attempt to find");
    WriteLn("a proper factor of a given number n.  This should be done");
    WriteLn("only for n that are already known to be composite.");
    n = GetNumber(WhereX(), WhereY(), "     Enter n = ", "where 1 < n ≤ 1000000000000000000.", 2, kLimit);
    a = GetNumber(WhereX(), WhereY(), "     Enter base a = ", "     where 1 < a ≤ 1000000000000000000", 2,
                  kLimit);
  }
  ClrScr();
  LineEnd();

  std::int32_t k = 0;
  Whole b = a, g = 1;
  int rows = 0;
  do {
    ++rows;
    ++k;
    b = PowerMod(b, k, n);
    g = Gcd(b - 1, n);
    // Too long for its row (a, n and the power near 10^18), the step breaks after
    // a comma or between terms, and the screen scrolls.
    Formula step;
    step.Add("(", a).Raise(k, "!").Add(" - 1, ", n, ") = (", b - 1, ", ", n, ") = ", g);
    if (rows == kStepsPerScreen) {
      step.Write();
      rows = 0;
      PressAnyKeyOrEsc(EscPause::kStayOnEsc);
      ClrScr();
      LineEnd();
    } else {
      step.WriteLn();
      LineEnd();
    }
    // Once every prime of n divides a, the power is 0 modulo n for good, the
    // gcd stays 1, and no later step can end the walk.
    if (b == 0) {
      const Whole common = Gcd(a, n);
      Formula line;
      if (common < n) {
        line.Words("Every prime of n divides a, so no later step finds a divisor; (", a, ",")
            .Add(" ", n, ") = ", common, ".");
      } else {
        line.Words("Every prime of n divides a, so no later step finds a divisor.");
      }
      line.WriteLn();
      return;
    }
  } while (g == 1);

  if (g == n) {
    WriteLn("No proper divisor found.");
  } else {
    WriteLn(n, " = ", g, "∙", n / g);
  }
}

}  // namespace

NT_PROGRAM(Main, kParameters)
