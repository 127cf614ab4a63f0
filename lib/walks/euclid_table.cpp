#include "walks/euclid_table.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/entry.h"
#include "console/printer.h"
#include "console/table.h"
#include "walks/formula.h"

namespace nt {

EuclidRun MakeEuclidRun(Whole b, Whole c, EuclidRemainders kind) {
  EuclidRun run;
  run.b = b;
  run.c = c;
  // Index i (from -1) is stored at i + 1.
  auto at = [](auto& values, int i) -> Whole& { return values[i + 1]; };
  auto r = [&](int i) -> Whole& { return at(run.r_, i); };
  auto x = [&](int i) -> Whole& { return at(run.x_, i); };
  auto y = [&](int i) -> Whole& { return at(run.y_, i); };
  r(-1) = b;
  r(0) = c;
  x(-1) = 1;
  x(0) = 0;
  y(-1) = 0;
  y(0) = 1;
  int i = 0;
  do {
    ++i;
    Whole q = NearestQuotient(r(i - 2), r(i - 1));
    Wide rest = static_cast<Wide>(r(i - 2)) - static_cast<Wide>(q) * r(i - 1);
    if (kind == EuclidRemainders::kLeast && rest < 0) {  // the floor quotient instead
      rest += r(i - 1);
      --q;
    }
    at(run.q_, i) = q;
    r(i) = ToWhole(rest);
    x(i) = ToWhole(static_cast<Wide>(x(i - 2)) - static_cast<Wide>(q) * x(i - 1));
    y(i) = ToWhole(static_cast<Wide>(y(i - 2)) - static_cast<Wide>(q) * y(i - 1));
  } while (r(i) != 0 && i < EuclidRun::kMaxSteps);
  run.n = i;
  return run;
}

std::string EuclidRow(const EuclidRun& run, int i) {
  const bool no_quotient = i == -1 || i == run.n;
  return WholeText(i, 2) + (no_quotient ? std::string(19, ' ') : WholeText(run.Q(i + 1), 19)) +
         WholeText(run.R(i), 19) + WholeText(run.X(i), 20) + WholeText(run.Y(i), 20);
}

std::string EuclidGcdLine(const EuclidRun& run) { return Concat("(", run.b, ", ", run.c, ") = ", run.G()); }

// The terms of (x)∙b + (y)∙c = g, each kept whole: the line breaks only before
// " + " and " = ".
Formula EuclidBezoutFormula(const EuclidRun& run) {
  return Formula()
      .Atom("(", run.X(run.n - 1), ")∙", run.b)
      .Atom(" + (", run.Y(run.n - 1), ")∙", run.c)
      .Atom(" = ", run.G());
}

std::string EuclidBezoutLine(const EuclidRun& run) { return EuclidBezoutFormula(run).Text(); }

std::vector<std::string> EuclidBezoutRows(const EuclidRun& run) {
  return FormulaRows(EuclidBezoutFormula(run));
}

namespace {

constexpr Whole kLowest = 1;
constexpr Whole kHighest = kTenTo18 - 1;
constexpr int kPageSteps = 20;
// Up to this many steps the run fits on one page with its closing lines, and
// the table does not page.
constexpr int kOnePage = 16;
constexpr int kClosingRow = 22;

constexpr std::string_view kTitle = "                          THE EUCLIDEAN ALGORITHM";
constexpr std::string_view kHeading =
    " i             q(i+1)          r(i)"
    "                x(i)               y(i)";

bool Pages(const EuclidRun& run) { return run.n > kOnePage; }

// The blanks before a centred closing line on the printer: none for a line of
// 80 columns or more.
std::string PrintIndent(std::string_view line) {
  return std::string(static_cast<std::size_t>(std::max(CentredColumn(TextWidth(line)), 0)), ' ');
}

void DrawPage(const EuclidRun& run, int first) {
  StartPage();
  Write(kTitle);
  LineEnd();
  LineEnd();
  Write(kHeading);
  LineEnd();
  for (int i = first; i <= std::min(run.n, first + kPageSteps - 1); ++i) WriteRow(EuclidRow(run, i));

  // The closing lines, when the end of the run is on the page, each row centred
  // on a row of its own. The second one, when too long for the screen, goes on
  // on row 24, broken between its terms. A row of 80 columns has moved the
  // cursor on already: only a shorter one is cleared to its end.
  if (WhereY() <= kClosingRow) {
    TextColor(kBlack);
    TextBackground(kLightGray);
    int row = kClosingRow;
    auto centred = [&](const std::string& text) {
      GotoXY(1, row++);
      ClrEol();
      WriteTitle(CentredColumn(TextWidth(text)), text);
      if (WhereY() == row - 1) ClrEol();
    };
    centred(EuclidGcdLine(run));
    for (const std::string& text : EuclidBezoutRows(run)) centred(text);
  }

  if (Pages(run)) {
    DrawKeyBar({BarKey("      PgUp          PgDn          b          c          P"),
                BarWords("rint          "), BarKey("Esc")});
  } else {
    DrawKeyBar({BarKey("         b                  c                 P"), BarWords("rint                 "),
                BarKey("Esc")});
  }
}

void PrintRun(const EuclidRun& run) {
  PrintLn(kTitle);
  PrintLn();
  PrintLn(kHeading);
  for (int i = -1; i <= run.n; ++i) PrintLn(EuclidRow(run, i));
  PrintLn();
  const std::string gcd = EuclidGcdLine(run);
  PrintLn(PrintIndent(gcd), gcd);
  const std::string bezout = EuclidBezoutLine(run);
  PrintLn(PrintIndent(bezout), bezout);
}

}  // namespace

void RunEuclidTable(EuclidRemainders kind) {
  BeginTable();
  LineEnd();
  WriteLn("          Will calculate g = (b, c) for positive integers < 10^18,");
  WriteLn("     and will find x and y so that bx + cy = g.");
  LineEnd();
  Whole b = GetNumber(WhereX(), WhereY(), "     Enter b = ", "where 0 < b < 1000000000000000000", kLowest,
                      kHighest);
  Whole c = GetNumber(WhereX(), WhereY(), "     Enter c = ", "where 0 < c < 1000000000000000000", kLowest,
                      kHighest);

  EuclidRun run;
  int first = -1;
  RunCommandLoop({
      .act =
          [&](Key key) {
            // Escape at a prompt leaves the page as it was.
            if (IsLetter(key, 'B')) {
              if (const std::optional<Whole> typed =
                      AskNumber("Enter new value of b = ", "        where 0 < b < 1000000000000000000",
                                kLowest, kHighest)) {
                b = *typed;
                first = -1;
              }
            }
            if (IsLetter(key, 'C')) {
              if (const std::optional<Whole> typed =
                      AskNumber("Enter new value of c = ", "        where 0 < c < 1000000000000000000",
                                kLowest, kHighest)) {
                c = *typed;
                first = -1;
              }
            }
            if (!key.extended) run = MakeEuclidRun(b, c, kind);
            if (IsScan(key, kScanPgUp)) first = std::max(first - kPageSteps, -1);
            if (IsScan(key, kScanPgDn)) first = std::min(first + kPageSteps, run.n - kOnePage);
          },
      .draw = [&] { DrawPage(run, first); },
      .accepts =
          [&](Key key) {
            return ((IsScan(key, kScanPgUp) || IsScan(key, kScanPgDn)) && Pages(run)) || IsLetter(key, 'B') ||
                   IsLetter(key, 'C') || IsLetter(key, 'P');
          },
      .print =
          [&] {
            // No message on the screen and no wait: the page is drawn again at once.
            SendToPrinter({.clear = PrintOut::Clear::kNone, .message = "", .wait_ms = 0},
                          [&] { PrintRun(run); });
          },
  });
}

}  // namespace nt
