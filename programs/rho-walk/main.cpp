// rho-walk: Pollard's rho method on n, the iterates u(k+1) = u(k)^2 + c (mod n)
// from u(0) = 0 shown as a table, twenty rows a page. The cycle-detecting form
// runs the sequence at single and double speed and stops at the first proper
// divisor gcd(u(k) - u(2k), n); when the gcd is n it starts over with c + 1.
// The plain form lists u(k) until Esc is pressed at a pause.
#include <cstdint>
#include <string>

#include "console/console.h"
#include "console/entry.h"
#include "console/params.h"
#include "console/program.h"
#include "modkit/modkit.h"

using namespace nt;

namespace {

constexpr Whole kLimit = kTenTo18;
constexpr int kRowsPerPage = 20;

void Pause() { PressAnyKeyOrEsc(EscPause::kScrollOnEsc); }

// The page heading and the column heading, the last left open for the first row.
void PageHeading(Whole c, Whole n, const char* columns) {
  WriteLn("               u(k+1) ≡ u(k)² + ", c, " (mod ", n, ")");
  LineEnd();
  Write(columns);
}

// The column headings, each ending over the last digit of its column.
constexpr const char* kCycleColumns = "      k                u(k)               u(2k)            gcd";
constexpr const char* kPlainColumns = "                 k                u(k)";

// A number right-aligned in a column of the table; one as wide as its column
// or wider (u(k) = -10^18, a gcd of 18 digits) keeps a blank before it, so that
// it never runs into the number before it.
std::string Field(Whole value, int width) {
  const std::string text = WholeText(value, width);
  return text[0] == ' ' ? text : " " + text;
}

// The next iterate: the square reduced modulo n, plus c, not reduced again.
Whole Next(Whole u, Whole c, Whole n) { return Mult(u, u, n) + c; }

void GcdLines(std::int32_t k, Whole x, Whole y, Whole n, Whole g) {
  WriteLn("     gcd(u(", k, ") - u(", 2 * static_cast<Whole>(k), "), n) ");
  WriteLn("   = gcd(", x, " - ", y, ", ", n, ")");
  WriteLn("   = ", g);
}

void CycleDetecting(Whole n, Whole c) {
  ClrScr();
  PageHeading(c, n, kCycleColumns);
  LineEnd();
  Write("      0                   0                   0");
  std::int32_t k = 0;
  Whole x = 0, y = 0;
  int rows = 0;
  for (;;) {
    if (rows == kRowsPerPage) {
      rows = 0;
      Pause();
      ClrScr();
      PageHeading(c, n, kCycleColumns);
    }
    x = Next(x, c, n);
    y = Next(Next(y, c, n), c, n);
    ++k;
    ++rows;
    const Whole g = Gcd(x - y, n);
    LineEnd();
    Write(WholeText(k, 7), Field(x, 20), Field(y, 20), Field(g, 15));
    if (g == n) {
      LineEnd();
      LineEnd();
      GcdLines(k, x, y, n, g);
      WriteLn("We replace c = ", c, " by ", c + 1, ", and start over.");
      ++c;
      x = 0;
      y = 0;
      k = 0;
      rows = kRowsPerPage;
    } else if (g > 1) {
      LineEnd();
      GcdLines(k, x, y, n, g);
      LineEnd();
      Pause();
      WriteLn(n, " = ", g, "∙", n / g);
      return;
    }
  }
}

[[noreturn]] void Plain(Whole n, Whole c) {
  ClrScr();
  PageHeading(c, n, kPlainColumns);
  LineEnd();
  Write("                 0                   0");
  std::int32_t k = 0;
  Whole x = 0;
  int rows = 0;
  for (;;) {
    if (rows == kRowsPerPage) {
      rows = 0;
      Pause();
      ClrScr();
      PageHeading(c, n, kPlainColumns);
    }
    x = Next(x, c, n);
    ++k;
    ++rows;
    LineEnd();
    Write(WholeText(k, 18), Field(x, 20));
  }
}

// Y or N in either case; every other key is passed over.
bool AskCycleDetecting() { return ReadChoice("YN") == 'Y'; }

const Parameters kParameters{OnBadParameter::kAsk, {{{"n", 2, kLimit}}}};

void Main(const CommandLine& line) {
  // One parameter is n; when it is not an acceptable n, the program asks at the
  // keyboard, as it does for any other count.
  if (line.Taken()) {
    CycleDetecting(line[0], 1);
    return;
  }
  WriteLn("Will employ the Pollard rho method to attempt to find");
  WriteLn("a proper factor of a given number n.  This should be done");
  WriteLn("only for n which are already known to be composite.");
  Write("Use cycle-detecting algorithm? (Y or N) ");
  const bool cycle_detecting = AskCycleDetecting();
  LineEnd();
  const Whole n =
      GetNumber(WhereX(), WhereY(), "     Enter n = ", "where 1 < n ≤ 1000000000000000000.", 2, kLimit);
  const Whole c = GetNumber(WhereX(), WhereY(), "     Enter c = ", "where u(k+1) ≡ u(k)² + c (mod n)",
                            -kLimit, kLimit, "where u(k+1) ≡ u(k)² + c (mod n), │c│ ≤ 1000000000000000000");
  if (cycle_detecting) {
    CycleDetecting(n, c);
  } else {
    Plain(n, c);
  }
}

}  // namespace

NT_PROGRAM(Main, kParameters)
