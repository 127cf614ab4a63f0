// arith-table: omega, OMEGA, mu, d, phi and sigma for twenty consecutive n at a
// time, 1 <= n <= 10^9. Each page (and each print-out of up to 500 values) is
// sieved afresh with the primes up to the square root of its end.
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
#include "sieve.h"

using namespace nt;
using namespace nt::arith_table;

namespace {

constexpr int kPageRows = 20;
constexpr std::int32_t kHighestFirst = kHighestN - kPageRows + 1;  // the last page ends at 10^9

constexpr std::string_view kTitle = "                             ARITHMETIC FUNCTIONS";
// The column headings over their columns: n, phi(n) and sigma(n) end over the
// last digit of their numbers, the others stand over their few digits.
constexpr std::string_view kHeading = "         n    omega(n)   OMEGA(n)    mu(n)     d(n)";
constexpr std::string_view kHeadingMore = "       phi(n)       sigma(n)";

PrimeList primes;
std::array<Values, kMaxWindow> window;
std::int32_t first = 1;

std::string RowLine(std::int32_t n, const Values& v) {
  return WholeText(n, 10) + WholeText(v.omega, 8) + WholeText(v.bigomega, 11) + WholeText(v.mu, 12) +
         WholeText(v.d, 9) + WholeText(v.phi, 14) + WholeText(v.sigma, 15);
}

void Calculating() {
  GotoXY(1, 25);
  ClrEol();
  Write("                       Calculating new values ... ");
}

void DrawPage() {
  StartPage();
  Write(kTitle);
  LineEnd();
  LineEnd();
  WriteLn(kHeading, kHeadingMore);
  for (int i = 0; i < kPageRows; ++i) WriteLn(RowLine(first + i, window[i]));
  LineEnd();
  DrawKeyBar({BarKey("      PgUp           PgDn           J"), BarWords("ump"), BarKey("          P"),
              BarWords("rint"), BarKey("           Esc")});
}

// Up to 500 values from the first n of the page, n = 10^9 - 1 at most.
void PrintValues() {
  const int count = static_cast<int>(std::min<std::int32_t>(kMaxWindow, kHighestN - first));
  SieveWindow(primes, first, count, window.data());
  Write("done.  Printing ... ");
  PrintLn(kTitle);
  PrintLn();
  PrintLn("for n from ", first, " to ", first + count - 1);
  PrintLn();
  PrintLn(kHeading, kHeadingMore);
  for (int i = 0; i < count; ++i) PrintLn(RowLine(first + i, window[i]));
  PrintLn();
}

void Main() {
  BeginTable();
  LineEnd();
  WriteLn("Constructing a list of the first 3402 primes,");
  Write("to be used as trial divisors ... ");
  primes = MakePrimeList();

  RunCommandLoop({
      .act =
          [](Key key) {
            if (IsScan(key, kScanPgUp)) {
              first = std::max(first - kPageRows, 1);
              Calculating();
            } else if (IsScan(key, kScanPgDn)) {
              first = std::min(first + kPageRows, kHighestFirst);
              Calculating();
            } else if (IsLetter(key, 'J')) {  // Escape at the prompt leaves the page as it was
              if (const std::optional<std::int32_t> n = AbandonOnEscape([] {
                    return GetLongInt(kPromptColumn, kPromptRow, "Jump to n = ", "  (1 ≤ n < 1000000000)", 1,
                                      kHighestN);
                  })) {
                first = std::min(*n, kHighestFirst);
                Calculating();
              }
            }
            SieveWindow(primes, first, kPageRows, window.data());
          },
      .draw = DrawPage,
      .accepts =
          [](Key key) {
            return IsScan(key, kScanPgUp) || IsScan(key, kScanPgDn) || IsLetter(key, 'J') ||
                   IsLetter(key, 'P');
          },
      .print =
          [] {
            SendToPrinter({.clear = PrintOut::Clear::kRow25,
                           .message = "              Calculating values ... ",
                           .done = " done.",
                           .wait_ms = 0},
                          PrintValues);
          },
  });
}

}  // namespace

NT_PROGRAM(Main)
