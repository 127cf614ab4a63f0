// lucas-table: the Lucas functions U(n; a, b) or V(n; a, b) modulo m for
// n = 0, 1, 2, ... in the ten-column grid, ten rows a page, for |a|, |b| < 10^6
// and m < 10^6. With a = b = 1 these are the Fibonacci and the Lucas numbers.
// The values where the sequence starts again (the pair X(0), X(1) comes back)
// stand out in white.
#include <algorithm>
#include <string>

#include "console/console.h"
#include "console/entry.h"
#include "console/printer.h"
#include "console/program.h"
#include "console/table.h"
#include "lucas_page.h"
#include "modkit/modkit.h"

using namespace nt;

namespace {

constexpr Whole kHighestParameter = 999999;
constexpr Whole kHighestModulus = 999999;
constexpr Whole kHighestJump = 999900;
constexpr int kPageRows = 10;
constexpr int kPrintRows = 60;  // n = 0 to 599
// PgDn goes on as long as the row label fits: eight digits make a row of 80
// columns (n up to about 10^9).
constexpr Whole kLastFirstRow = 99999990;

bool show_v = false;
Whole a = 1, b = 1, m = 1;   // as typed
Whole a_mod = 0, b_mod = 0;  // reduced modulo m
Whole first_row = 0;
nt::lucas_table::Page page;

char Letter() { return show_v ? 'V' : 'U'; }

std::string Title() {
  if (a == 1 && b == 1)
    return show_v ? Concat("LUCAS NUMBERS L(n) (MOD ", m, ")")
                  : Concat("FIBONACCI NUMBERS F(n) (MOD ", m, ")");
  return Concat("LUCAS NUMBERS ", std::string(1, Letter()), "(n; ", a, ", ", b, ") (mod ", m, ")");
}

void DrawPage() {
  StartGridPage(Title());
  // A value is white where the sequence begins a new period: it and the next,
  // or the one before and it, are the start pair X(0), X(1).
  const Whole start0 = nt::lucas_table::StartValue0(show_v, m);
  const Whole start1 = nt::lucas_table::StartValue1(show_v, a_mod, m);
  for (int row = 0; row < kPageRows; ++row) {
    TextColor(kWhite);
    Write(GridLabel(first_row + row));
    TextColor(kYellow);
    Write(kGridGap);
    for (int j = 0; j < 10; ++j) {
      const int i = 10 * row + j;
      const Whole before = i == 0 ? page.before : page.x[i - 1];
      const Whole value = page.x[i];
      const bool restart =
          (value == start0 && page.x[i + 1] == start1) || (before == start0 && value == start1);
      TextColor(restart ? kWhite : kYellow);
      if (j < 9)
        Write(GridEntry(value));
      else
        WriteRow(GridEntry(value));
    }
    LineEnd();
  }
  DrawKeyBar({BarKey("  PgUp      PgDn      "), BarKey(show_v ? "U" : "V"),
              BarKey("      n      a      b      M"), BarWords("odulus      "), BarKey("P"),
              BarWords("rint      "), BarKey("Esc")});
}

// n = 0 to 599 from the start values, whatever page is shown.
void PrintTable() {
  const std::string title = Title();
  PrintTitle(CentredColumn(TextWidth(title)), title);
  PrintLn();
  PrintLn(kGridHeading);
  PrintLn();
  Whole x0 = nt::lucas_table::StartValue0(show_v, m);
  Whole x1 = nt::lucas_table::StartValue1(show_v, a_mod, m);
  for (int row = 0; row < kPrintRows; ++row) {
    Print(GridLabel(row), kGridGap);
    for (int j = 0; j < 10; ++j) {
      Print(GridEntry(x0));
      const Whole next = ModReduce(a_mod * x1 + b_mod * x0, m);
      x0 = x1;
      x1 = next;
    }
    PrintLn();
  }
  PrintLn();
}

// The keys after which the page starts afresh from the Lucas functions.
bool Restarts(Key key) {
  if (IsScan(key, kScanPgUp)) return true;
  for (char c : {'A', 'B', 'F', 'M', 'N', 'U', 'V'})
    if (IsLetter(key, c)) return true;
  return false;
}

void Main() {
  BeginTable();
  WriteLn("Display Lucas functions U(n; a, b), V(n; a, b) (mod m)");
  WriteLn("where U(0) = 0, U(1) = 1, V(0) = 2, V(1) = a, and");
  WriteLn("U(n+1) = aU(n) + bU(n-1), V(n+1) = aV(n) + bV(n-1).");
  WriteLn("Note that U(n; 1, 1) = F(n) are the Fibonacci numbers,");
  WriteLn("and V(n; 1, 1) = L(n) are the Lucas numbers.");
  Write("Choose between U and V: ");
  show_v = ReadChoice("UV") == 'V';
  WriteLn(std::string(1, Letter()));
  a = GetNumber(WhereX(), WhereY(), "Enter parameter a = ", "  (must have │a│ < 1000000)", -kHighestParameter,
                kHighestParameter);
  b = GetNumber(WhereX(), WhereY(), "Enter parameter b = ", "  (must have │b│ < 1000000)", -kHighestParameter,
                kHighestParameter);
  m = GetNumber(WhereX(), WhereY(),
                "Choose modulus  m = ", "(must have 0 < m < 1000000, so that entries fit on the screen)", 1,
                kHighestModulus);
  a_mod = ModReduce(a, m);
  b_mod = ModReduce(b, m);
  first_row = 0;

  RunCommandLoop({
      .act =
          [&](Key key) {
            // Escape at a prompt leaves everything as it was.
            if (IsLetter(key, 'A')) {
              if (auto typed = AskNumber("Enter new parameter a = ", "      (must have │a│ < 1000000)",
                                         -kHighestParameter, kHighestParameter)) {
                a = *typed;
                a_mod = ModReduce(a, m);
              }
            }
            if (IsLetter(key, 'B')) {
              if (auto typed = AskNumber("Enter new parameter b = ", "      (must have │b│ < 1000000)",
                                         -kHighestParameter, kHighestParameter)) {
                b = *typed;
                b_mod = ModReduce(b, m);
              }
            }
            if (IsLetter(key, 'N')) {
              if (auto typed = AskNumber(
                      "Enter new initial point n = ", "         (must have 0 ≤ n ≤ 999900)", 0, kHighestJump))
                first_row = *typed / 10;
            }
            if (IsLetter(key, 'M')) {
              if (auto typed = AskNumber("Enter new modulus m = ",
                                         "  (must have 0 < m < 1000000, so that entries fit on the screen)",
                                         1, kHighestModulus)) {
                m = *typed;
                a_mod = ModReduce(a, m);
                b_mod = ModReduce(b, m);
              }
            }
            if (IsLetter(key, 'U')) show_v = false;
            if (IsLetter(key, 'V')) show_v = true;
            if (IsScan(key, kScanPgUp)) first_row = std::max<Whole>(first_row - kPageRows, 0);
            if (IsScan(key, kScanPgDn) && first_row + kPageRows <= kLastFirstRow) {
              first_row += kPageRows;
              nt::lucas_table::NextPage(page, a_mod, b_mod, m);
            }
            if (Restarts(key)) nt::lucas_table::StartPage(page, show_v, first_row, a_mod, b_mod, m);
          },
      .draw = DrawPage,
      .accepts =
          [&](Key key) {
            return IsScan(key, kScanPgUp) || IsScan(key, kScanPgDn) || IsLetter(key, 'A') ||
                   IsLetter(key, 'B') || IsLetter(key, 'M') || IsLetter(key, 'N') || IsLetter(key, 'P') ||
                   IsLetter(key, show_v ? 'U' : 'V');
          },
      .print =
          [&] {
            SendToPrinter({.clear = PrintOut::Clear::kRows25And24,
                           .message = Concat("Sending ", std::string(1, Letter()), "(n; ", a, ", ", b,
                                             ") (mod ", m, ") to the printer, for 0 ≤ n < ", 60, "0 ... "),
                           .message_row = 24,
                           .done = "done.",
                           .wait_ms = 2000},
                          PrintTable);
          },
  });
}

}  // namespace

NT_PROGRAM(Main)
