// factorial-table: the residues j! (mod m) for j = 0 to 10099 in the ten-column
// grid, ten rows a page, for a modulus m below one million. The residues are
// computed once per modulus; paging, jumping and printing only look them up.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/entry.h"
#include "console/printer.h"
#include "console/program.h"
#include "console/table.h"
#include "modkit/modkit.h"

using namespace nt;

namespace {

constexpr Whole kHighestModulus = 999999;
constexpr int kHighestEntry = 10100;  // the array holds j! mod m for j = 0 .. min(m, 10100)
constexpr int kLastFirstRow = 1000;   // the last page shows rows 1000 to 1009 (j up to 10099)
constexpr int kPageRows = 10;
constexpr Whole kPrintLimit = 599;  // the print-out runs to j = 599 at most

// Every residue is below 10^6, so 32 bits hold it exactly.
std::array<std::int32_t, kHighestEntry + 1> entries;
Whole m = 1;

void Compute() {
  const Whole n = m >= kHighestEntry ? kHighestEntry : m;
  Whole f = ModReduce(1, m);
  entries[0] = static_cast<std::int32_t>(f);
  for (Whole i = 1; i <= n; ++i) {
    f = ModReduce(i * f, m);  // i <= 10100 and f < 10^6: the product is exact
    entries[i] = static_cast<std::int32_t>(f);
  }
}

// The value shown for index k: from k = m on, k! is a multiple of m.
Whole Shown(Whole k) { return k <= m ? entries[k] : 0; }

// Centred as a whole, it starts at column (63 - L) div 2, L the digits of m.
std::string Title() { return Concat("FACTORIALS (MOD ", m, ")"); }

void DrawPage(int first_row) {
  StartGridPage(Title());
  for (int i = 0; i < kPageRows; ++i) {
    const Whole row = first_row + i;
    TextColor(kWhite);
    Write(GridLabel(row));
    TextColor(kYellow);
    Write(kGridGap);
    for (int k = 0; k < 10; ++k) Write(GridEntry(Shown(10 * row + k)));
    LineEnd();
    LineEnd();
  }
  DrawKeyBar({BarKey("    PgUp         PgDn         J"), BarWords("ump         "), BarKey("M"),
              BarWords("odulus         "), BarKey("P"), BarWords("rint         "), BarKey("Esc")});
}

// The beginning of the table: rows until one ends with a 0 (every later
// factorial is 0 modulo m) or j passes min(m, 599).
void PrintTable(Whole last) {
  const std::string title = Title();
  PrintTitle(CentredColumn(TextWidth(title)), title);
  PrintLn();
  PrintLn(kGridHeading);
  PrintLn();
  Whole j = 0, value = 1;
  for (Whole row = 0; value > 0 && j <= last; ++row) {
    Print(GridLabel(row), kGridGap);
    for (int step = 0; step < 10; ++step, ++j) {
      if (j > last) continue;
      value = entries[j];
      Print(GridEntry(value));
    }
    PrintLn();
  }
  PrintLn();
}

void Main() {
  BeginTable();
  WriteLn("Display factorials (mod m)");
  m = GetNumber(WhereX(), WhereY(),
                "          Enter m = ", "(must have 0 < m < 1000000, so that entries fit on the screen)", 1,
                kHighestModulus);
  Write("Calculating ... ");
  Compute();

  int first_row = 0;
  RunCommandLoop({
      .act =
          [&](Key key) {
            // Escape at a prompt leaves the page as it was.
            if (IsLetter(key, 'J')) {
              if (const std::optional<Whole> row =
                      AskNumber("Jump to row j = ", "0 ≤ j ≤ 1000", 0, kLastFirstRow))
                first_row = static_cast<int>(*row);
            } else if (IsLetter(key, 'M')) {
              if (const std::optional<Whole> typed =
                      AskNumber("Enter new modulus m = ",
                                "  (must have 0 < m < 1000000, so that entries fit on the screen)", 1,
                                kHighestModulus)) {
                m = *typed;
                Write("Recalculating ... ");
                Compute();
              }
            } else if (IsScan(key, kScanPgUp)) {
              first_row = std::max(first_row - kPageRows, 0);
            } else if (IsScan(key, kScanPgDn)) {
              first_row = std::min(first_row + kPageRows, kLastFirstRow);
            }
          },
      .draw = [&] { DrawPage(first_row); },
      .accepts =
          [](Key key) {
            return IsScan(key, kScanPgUp) || IsScan(key, kScanPgDn) || IsLetter(key, 'J') ||
                   IsLetter(key, 'M') || IsLetter(key, 'P');
          },
      .print =
          [&] {
            const Whole last = m >= kPrintLimit + 1 ? kPrintLimit : m;
            SendToPrinter(
                {.clear = PrintOut::Clear::kRows25And24,
                 .message = Concat("Sending j! (mod ", m, ") to the printer, for 0 ≤ j ≤ ", last, " ... "),
                 .done = "done.",
                 .wait_ms = 2000},
                [&] { PrintTable(last); });
          },
  });
}

}  // namespace

NT_PROGRAM(Main)
