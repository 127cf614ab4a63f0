// jacobi-table: the Jacobi symbol (P/Q) for a fixed odd Q, ten values of P to a
// row and twenty rows to a page, P running through the negative and the positive
// integers. Every page is computed afresh from its anchor and Q.
#include <algorithm>
#include <optional>

#include "console/console.h"
#include "console/entry.h"
#include "console/printer.h"
#include "console/program.h"
#include "console/table.h"
#include "entries.h"
#include "symbol_rows.h"

using namespace nt;
using namespace nt::jacobi_table;

namespace {

// Shows the Jacobi symbol (P/Q) for one odd Q, and every pass of the command loop redraws the page
// from just two globals, q and anchor. PgUp and PgDn move the anchor through PageUp and PageDown,
// J jumps it to a typed P, and Q replaces q. Escape at either prompt leaves both values as they
// were. DrawPage shows kPageRows rows and PrintTable prints kPrintRows rows, both walking from
// FirstRow(anchor) through NextRow.
Whole q = 1;
// The first page starts at kStartAnchor, -90, so it spans zero.
Whole anchor = kStartAnchor;

void DrawPage() {
  StartPage();
  Write(TitleLine(q));
  LineEnd();
  LineEnd();
  Write(HeadingLine(anchor));
  LineEnd();
  LineEnd();
  Row row = FirstRow(anchor);
  // NextRow goes from the negative row 0 to the positive row 0, so a page crossing zero shows the
  // value 0 twice.
  for (int i = 0; i < kPageRows; ++i, row = NextRow(row)) WriteLn(RowLine(row, q));
  DrawKeyBar({BarKey("    PgUp          PgDn          J"), BarWords("ump"), BarKey("          Q          P"),
              BarWords("rint"), BarKey("          Esc")});
}

void PrintTable() {
  PrintLn(TitleLine(q));
  PrintLn();
  PrintLn(HeadingLine(anchor));
  PrintLn();
  Row row = FirstRow(anchor);
  for (int i = 0; i < kPrintRows; ++i, row = NextRow(row)) PrintLn(RowLine(row, q));
  PrintLn();
}

// Even entries and positive fractions are refused, and a negative non-integral entry is rounded
// before the bounds 1 to kHighestQ are checked.
Whole AskQ(int column, int row, std::string_view prompt, std::string_view hint) {
  return GetOddNumber(column, row, prompt, hint, 1, kHighestQ);
}

void Main() {
  BeginTable();
  LineEnd();
  WriteLn("          Will exhibit values of the Jacobi symbol (P/Q)");
  Write("     for specified Q and varying P.  ", "Q must be odd, 1 ≤ Q < 10^18.");
  LineEnd();
  LineEnd();
  q = AskQ(WhereX(), WhereY(), "     Enter initial value Q = ", "     (Q odd, 0 < Q < 10^18)");

  RunCommandLoop({
      .act =
          [](Key key) {
            if (IsScan(key, kScanPgUp)) {
              anchor = PageUp(anchor);
            } else if (IsScan(key, kScanPgDn)) {
              anchor = PageDown(anchor);
            } else if (IsLetter(key, 'J')) {  // Escape at a prompt leaves the page as it was
              // The anchor is capped at kHighestAnchor so the page still ends at 10^18 - 1; for
              // example, P = 10^18 - 1 gives anchor 999999999999999800.
              if (const std::optional<Whole> p = AbandonOnEscape([] {
                    return GetRoundedNumber(kPromptColumn, kPromptRow,
                                            "Jump to P = ", "  (-10^18 < P < 10^18)", -kHighestQ, kHighestQ);
                  }))
                anchor = std::min(*p, kHighestAnchor);
            } else if (IsLetter(key, 'Q')) {
              // A new Q keeps the anchor, so the same values of P are shown with new symbols.
              if (const std::optional<Whole> typed = AbandonOnEscape([] {
                    return AskQ(kPromptColumn, kPromptRow, "Enter new Q = ", "(Q odd, 0 < Q < 10^18)");
                  }))
                q = *typed;
            }
          },
      .draw = DrawPage,
      .accepts =
          [](Key key) {
            return IsScan(key, kScanPgUp) || IsScan(key, kScanPgDn) || IsLetter(key, 'J') ||
                   IsLetter(key, 'Q') || IsLetter(key, 'P');
          },
      .print =
          [] {
            SendToPrinter({.clear = PrintOut::Clear::kRow25,
                           .message = "                         Printing ... ",
                           .done = " done.",
                           .wait_ms = 0},
                          PrintTable);
          },
  });
}

}  // namespace

NT_PROGRAM(Main)
