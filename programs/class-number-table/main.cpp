// class-number-table: h(d) and H(d), the numbers of primitive and of all classes
// of positive definite binary quadratic forms of discriminant d, for every d with
// -10000 ≤ d < 0, twenty lines a page, each line d = 1 - 4i and d = -4i. The
// counts are made once at start, by running over the reduced forms (a, b, c)
// themselves rather than over d.
#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/entry.h"
#include "console/printer.h"
#include "console/program.h"
#include "console/table.h"
#include "jump_entry.h"

using namespace nt;

namespace {

constexpr int kLines = 2500;  // line i: d = 1 - 4i and d = -4i, down to -9999 and -10000
constexpr int kPageLines = 20;
constexpr int kLastFirst = kLines - kPageLines + 1;  // 2481: the last page ends with line 2500
constexpr int kPrintLines = 600;

// Index i = 1 .. 2500; entry 0 is not used.
std::array<std::int32_t, kLines + 1> h1{}, H1{};  // d = 1 - 4i
std::array<std::int32_t, kLines + 1> h0{}, H0{};  // d = -4i

// A reduced form (a, b, c) with b ≥ 0 of index i: it counts twice when (a, -b, c)
// is reduced too (b < a < c), and into h as well when it is primitive.
void Add(std::array<std::int32_t, kLines + 1>& h, std::array<std::int32_t, kLines + 1>& H, int i, int a,
         int b, int c, int weight) {
  H[i] += weight;
  if (std::gcd(std::gcd(a, b), c) == 1) h[i] += weight;
}

int Weight(int a, int b, int c) { return b < a && a < c ? 2 : 1; }

// Every reduced form (│b│ ≤ a ≤ c, b ≥ 0 when │b│ = a or a = c) with d ≥ -10000,
// once. In each loop the index grows with the loop variable, so each stops at the
// first index beyond 2500.
void Count() {
  // Odd b = 2t + 1: d = 1 - 4i with i = ac - t(t + 1).
  for (int t = 0;; ++t) {
    const int b = 2 * t + 1;
    if (b * b - t * (t + 1) > kLines) break;
    for (int a = b;; ++a) {
      int i = a * a - t * (t + 1);
      if (i > kLines) break;
      for (int c = a; i <= kLines; ++c, i += a) Add(h1, H1, i, a, b, c, Weight(a, b, c));
    }
  }
  // b = 0: d = -4i with i = ac; the form is its own mirror.
  for (int a = 1; a * a <= kLines; ++a) {
    for (int c = a, i = a * a; i <= kLines; ++c, i += a) Add(h0, H0, i, a, 0, c, 1);
  }
  // Even b = 2t ≥ 2: d = -4i with i = ac - t².
  for (int t = 1;; ++t) {
    const int b = 2 * t;
    if (b * b - t * t > kLines) break;
    for (int a = b;; ++a) {
      int i = a * a - t * t;
      if (i > kLines) break;
      for (int c = a; i <= kLines; ++c, i += a) Add(h0, H0, i, a, b, c, Weight(a, b, c));
    }
  }
}

constexpr std::string_view kTitle1 = "          CLASS NUMBERS OF POSITIVE DEFINITE";
constexpr std::string_view kTitle2 = " BINARY QUADRATIC FORMS";
// The column headings over their columns: d ends over the last digit of the
// discriminants, h(d) and H(d) stand over the few digits of the class numbers.
constexpr std::string_view kHeading1 = "             d     h(d)     H(d)";
constexpr std::string_view kHeading2 = "                 d    h(d)     H(d)";

std::string Line(int i) {
  return WholeText(1 - 4 * i, 14) + WholeText(h1[i], 8) + WholeText(H1[i], 9) + "          " +
         WholeText(-4 * i, 9) + WholeText(h0[i], 7) + WholeText(H0[i], 9);
}

void DrawPage(int first) {
  StartPage();
  Write(kTitle1, kTitle2);
  LineEnd();
  LineEnd();
  Write(kHeading1, kHeading2);
  LineEnd();
  for (int i = first; i < first + kPageLines; ++i) WriteLn(Line(i));
  LineEnd();
  DrawKeyBar({BarKey("      PgUp           PgDn           J"), BarWords("ump"), BarKey("          P"),
              BarWords("rint"), BarKey("           Esc")});
}

void PrintTable() {
  PrintLn(kTitle1, kTitle2);
  PrintLn();
  PrintLn(kHeading1, kHeading2);
  for (int i = 1; i <= kPrintLines; ++i) PrintLn(Line(i));
  PrintLn();
}

void Main() {
  BeginTable();
  LineEnd();
  WriteLn("           Will construct a table of the ", "class numbers of");
  WriteLn("     positive definite binary quadratic forms.");
  LineEnd();
  WriteLn("     H(d) denotes the total number of equivalence classes");
  WriteLn("     of forms ax² + bxy + cy² of discriminant d = b² - 4ac.");
  LineEnd();
  WriteLn("     h(d) denotes the number of primitive classes, for which ");
  WriteLn("     gcd(a, b, c) = 1.");
  LineEnd();
  WriteLn("     Values are being calculated for -", 10000, " < d < 0.");
  Write("     This may take several minutes, so please be patient ... ");
  Count();

  int first = 1;
  RunCommandLoop({
      .act =
          [&](Key key) {
            if (IsScan(key, kScanPgUp)) {
              first = std::max(first - kPageLines, 1);
            } else if (IsScan(key, kScanPgDn)) {
              first = std::min(first + kPageLines, kLastFirst);
            } else if (IsLetter(key, 'J')) {
              // The user types │d│; line │d│ div 4 stands near the middle of the page.
              // Escape at the prompt leaves the page as it was.
              if (const std::optional<std::int32_t> magnitude = AbandonOnEscape([] {
                    return class_number_table::GetMagnitude(
                        kPromptColumn, kPromptRow, "Jump to discriminants near d = -",
                        "                             (-10000 ≤ d < 0)", 1, 10000);
                  }))
                first = std::clamp(*magnitude / 4 - 10, 1, kLastFirst);
            }
          },
      .draw = [&] { DrawPage(first); },
      .accepts =
          [](Key key) {
            return IsScan(key, kScanPgUp) || IsScan(key, kScanPgDn) || IsLetter(key, 'J') ||
                   IsLetter(key, 'P');
          },
      .print =
          [] { SendToPrinter({.clear = PrintOut::Clear::kNone, .message = "", .wait_ms = 0}, PrintTable); },
  });
}

}  // namespace

NT_PROGRAM(Main)
