// binomial-table: the triangle of binomial coefficients (n choose k) modulo m,
// 0 <= n <= 9999, as a window of 20 rows and 18 columns moved with the four
// arrow keys; zero entries stand out in white. Only one row of the triangle is
// stored; it moves up and down by the addition rule.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "console/console.h"
#include "console/entry.h"
#include "console/program.h"
#include "console/table.h"
#include "modulus_entry.h"
#include "triangle.h"

using namespace nt;
using namespace nt::binomial_table;

namespace {

StoredRow row;         // n is the first row N of the window
int first_column = 0;  // K, the first column of the window: 0 <= K <= N + 2

bool CanGoUp() { return first_column < row.n; }
bool CanGoDown() { return row.n < kLastFirstRow; }
bool CanGoLeft() { return first_column > 0; }
bool CanGoRight() { return first_column < row.n + 2; }
bool AwayFromTop() { return row.n > 0 || first_column > 0; }

void DrawWindow() {
  StartPage();
  GotoXY(24, 1);
  Write("BINOMIAL COEFFICIENTS (MOD ", row.m, ")");
  LineEnd();
  LineEnd();
  TextColor(kWhite);
  Write("    k");
  for (int j = 0; j < kWindowColumns; ++j) Write(WholeText(first_column + j, 4));
  LineEnd();
  Write("  n  ");
  LineEnd();

  const Window window = MakeWindow(row, first_column);
  for (int i = 0; i < window.rows; ++i) {
    const int n = row.n + i;
    TextColor(kWhite);
    Write(WholeText(n, 4));
    TextColor(kYellow);
    Write(" ");
    for (int j = 0; j < kWindowColumns; ++j) {
      if (n < first_column + j) {
        Write("    ");
        continue;
      }
      const int value = window.value[i][j];
      TextColor(value == 0 ? kWhite : kYellow);
      Write(WholeText(value, 4));
    }
    LineEnd();
  }

  // A move that would leave the triangle has no arrow on the bar.
  std::vector<BarPiece> bar;
  bar.push_back(BarKey(CanGoUp() ? "      ↑" : "       "));
  bar.push_back(BarKey(CanGoDown() ? "        ↓" : "         "));
  bar.push_back(BarKey(CanGoLeft() ? "        ←" : "         "));
  bar.push_back(BarKey(CanGoRight() ? "        →" : "         "));
  if (AwayFromTop()) {
    bar.push_back(BarKey("         T"));
    bar.push_back(BarWords("op         "));
  } else {
    bar.push_back(BarKey("                     "));
  }
  bar.push_back(BarKey("M"));
  bar.push_back(BarWords("odulus         "));
  bar.push_back(BarKey("Esc"));
  DrawKeyBar(bar);
}

void Act(Key key) {
  if (IsLetter(key, 'M')) {  // Escape at the prompt leaves the window as it was
    if (const std::optional<std::int16_t> m = AbandonOnEscape([] {
          return GetInteger(kPromptColumn, kPromptRow, "Enter new modulus m = ", "  (must have 0 < m ≤ 999)",
                            kLowestModulus, kHighestModulus);
        })) {
      row.Top(*m);
      first_column = 0;
    }
  } else if (IsScan(key, kScanUp)) {
    for (int steps = std::min(row.n - first_column, kMove); steps > 0; --steps) row.Up();
  } else if (IsScan(key, kScanDown)) {
    for (int steps = 0; steps < kMove && row.n < kLastFirstRow; ++steps) row.Down();
  } else if (IsScan(key, kScanRight)) {
    first_column = std::min(first_column + kWindowColumns, row.n + 2);
  } else if (IsScan(key, kScanLeft)) {
    first_column = std::max(first_column - kWindowColumns, 0);
  } else if (IsLetter(key, 'T')) {
    row.n = 0;  // the stored row is not cleared: at n = 0 only entry 0 is read
    first_column = 0;
  }
}

bool Accepts(Key key) {
  return (IsScan(key, kScanUp) && CanGoUp()) || (IsScan(key, kScanDown) && CanGoDown()) ||
         (IsScan(key, kScanRight) && CanGoRight()) || (IsScan(key, kScanLeft) && CanGoLeft()) ||
         IsLetter(key, 'M') || (IsLetter(key, 'T') && AwayFromTop());
}

void Main() {
  BeginTable();
  WriteLn("Display binomial coefficients (n choose k) (mod m).");
  row.Top(GetInteger(WhereX(), WhereY(), "  Enter modulus m = ", "(Must have 0 < m ≤ 999)", kLowestModulus,
                     kHighestModulus));
  first_column = 0;
  RunCommandLoop({.act = Act, .draw = DrawWindow, .accepts = Accepts});
}

}  // namespace

NT_PROGRAM(Main)
