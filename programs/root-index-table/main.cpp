// root-index-table: for a prime p below 10^4 and a primitive root g, the indices
// ind_g(n) for 1 <= n <= p - 1 and the powers g^n mod p for 0 <= n <= p - 1 in
// the ten-column grid. Small primes (p < 80) show both tables on one screen;
// primes up to 200 show one table, switched with I and E; larger primes page
// through one table twenty rows at a time.
//
// The arrays hold the powers of the least primitive root g0 and the indices with
// respect to it. Another root g = g0^k is shown through them: g^n = g0^(k n) and
// ind_g(n) = ind_g0(n) k' (mod p - 1), where k k' = 1 (mod p - 1).
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/entry.h"
#include "console/printer.h"
#include "console/program.h"
#include "console/table.h"
#include "modkit/modkit.h"
#include "powers_and_indices.h"

using namespace nt;

namespace {

constexpr Whole kHighestModulus = 9999;
constexpr int kPageRows = 20;
constexpr Whole kPagedAbove = 200;    // above: twenty rows a page, PgUp, PgDn and J
constexpr Whole kOneTableAbove = 80;  // above: one table at a time, I and E switch
constexpr int kSecondTableRow = 13;   // below 80 the powers table starts on this row

nt::root_index_table::Arrays arrays;
Whole p = 0;
Whole g0 = 0;
Whole k = 1;          // the current root is g0^k
Whole k_inverse = 1;  // k k_inverse = 1 (mod p - 1)
bool show_powers = false;
int first_row = 0;

// The current root g0^k mod p. The exponent is taken modulo p - 1: for p = 2,
// where p - 1 = 1 and the power array has its one entry 1, the root is 1.
Whole Root() { return arrays.power[static_cast<std::size_t>(ModReduce(k, p - 1))]; }

std::string Title(bool powers) {
  return powers ? Concat("POWERS OF THE PRIMITIVE ROOT ", Root(), " (MOD ", p, ")")
                : Concat("INDICES WITH RESPECT TO THE PRIMITIVE ROOT ", Root(), " (MOD ", p, ")");
}

// The ten entries of row j, after the gap: powers g^n for n < p, indices ind_g(n)
// for 1 <= n < p; seven blanks for the others.
std::string Entries(bool powers, Whole row) {
  std::string text(kGridGap);
  if (powers) {
    // The exponent k n mod (p - 1), carried from entry to entry.
    Whole e = ModReduce(10 * row * k, p - 1);
    for (int j = 0; j < 10; ++j) {
      const Whole n = 10 * row + j;
      text += n < p ? GridEntry(arrays.power[static_cast<std::size_t>(e)]) : std::string(kGridNoEntry);
      e += k;
      if (e >= p - 1) e -= p - 1;
    }
  } else {
    for (int j = 0; j < 10; ++j) {
      const Whole n = 10 * row + j;
      if (n >= 1 && n < p)
        text += GridEntry(ModReduce(arrays.index[static_cast<std::size_t>(n)] * k_inverse, p - 1));
      else
        text += kGridNoEntry;
    }
  }
  return text;
}

// The row that holds n = p - 1.
Whole LastRow() { return (p - 1) / 10; }

// The last first row of a page: its twentieth row holds p - 1.
Whole LastFirstRow() { return LastRow() - (kPageRows - 1); }

void DrawKeyBarOfTable() {
  std::vector<BarPiece> bar;
  if (p > kPagedAbove) {
    bar.push_back(BarKey("    PgUp    PgDn    J"));
    bar.push_back(BarWords("ump"));
  } else {
    bar.push_back(BarKey("            "));
  }
  if (p > kOneTableAbove) {
    if (show_powers) {
      bar.push_back(BarKey("    I"));
      bar.push_back(BarWords("ndices"));
    } else {
      bar.push_back(BarKey("    E"));
      bar.push_back(BarWords("xponentials"));
    }
  }
  for (BarPiece piece : {BarKey("    M"), BarWords("odulus"), BarKey("    B"), BarWords("ase"),
                         BarKey("    P"), BarWords("rint"), BarKey("    Esc")})
    bar.push_back(piece);
  DrawKeyBar(bar);
}

// One table from row a on the cursor's row: title, heading, up to twenty rows
// (those that hold an n < p), key bar.
void DrawTable(bool powers, Whole a) {
  const std::string title = Title(powers);
  WriteTitle(CentredColumn(TextWidth(title)), title);
  LineEnd();
  LineEnd();
  Write(kGridHeading);
  LineEnd();
  const Whole last = std::min<Whole>(a + kPageRows - 1, LastRow());
  for (Whole row = a; row <= last; ++row) {
    TextColor(kWhite);
    Write(GridLabel(row));
    TextColor(kYellow);
    Write(Entries(powers, row));
    TextColor(kWhite);
    LineEnd();
  }
  DrawKeyBarOfTable();
}

void DrawPage() {
  TextColor(kWhite);
  TextBackground(kBlue);
  ClrScr();
  if (p > kPagedAbove) {
    DrawTable(show_powers, first_row);
  } else if (p > kOneTableAbove) {
    DrawTable(show_powers, 0);
  } else {
    DrawTable(false, 0);
    TextColor(kWhite);
    TextBackground(kBlue);
    GotoXY(1, kSecondTableRow);
    DrawTable(true, 0);
  }
}

void PrintTable(bool powers) {
  const std::string title = Title(powers);
  PrintLn();
  PrintLn();
  PrintTitle(CentredColumn(TextWidth(title)), title);
  PrintLn();
  PrintLn(kGridHeading);
  for (Whole row = 0; row <= LastRow(); ++row) PrintLn(GridLabel(row), Entries(powers, row));
  PrintLn();
  PrintLn();
  PrintLn();
}

// The least primitive root of p above 1, or 0 when p is composite. p = 1 ends
// the program in the factorisation of p - 1 = 0. The factorisation of p - 1 <
// 10^4 takes a few blocks of trial divisors; a key typed ahead is a command for
// the table, not a request to interrupt it, so nothing interrupts it.
Whole LeastRoot() {
  WriteLn("Locating least positive primitive root ... ");
  return PrimRoot(p, 1, NeverInterrupted());
}

// Asks for a new root at the cursor until the residue typed is a primitive root.
// Escape abandons the prompt (AbandonOnEscape), the root left as it was.
void AskRoot() {
  for (;;) {
    const Whole v = GetNumber(WhereX(), WhereY(), "Choose a new primitive root g = ", "", -kHighestModulus,
                              kHighestModulus, "│g│ ≤ 9999");
    const Whole g = ModReduce(v, p);
    Whole x = 0, n = 0;
    const Whole index = arrays.index[static_cast<std::size_t>(g)];
    LinCon(index, 1, p - 1, x, n);
    // g is a primitive root when its index is prime to p - 1. The residue 0 has
    // no index (its entry reads 0); modulo 2, where every index is prime to
    // p - 1 = 1, it has to be refused by itself.
    if (g != 0 && n > 0) {
      k = index;
      k_inverse = x;
      return;
    }
    WriteLn(g, " is not a primitive root (mod ", p, ").", "  Try again.");
    Delay(2000);
  }
}

void Main() {
  BeginTable();
  for (;;) {
    WriteLn("Display indices with respect to a primitive root (mod p)");
    p = GetNumber(WhereX(), WhereY(), "          Enter p = ", " (must have 2 < p < 9999)", 1,
                  kHighestModulus);
    g0 = LeastRoot();
    if (g0 > 0) break;
    WriteLn(p, " is composite.  Try again ... ");
    Delay(2000);
  }
  bool recompute = true;
  show_powers = false;

  RunCommandLoop({
      .act =
          [&](Key key) {
            if (IsLetter(key, 'M')) {
              // Escape at the prompt leaves the table with its prime, even after
              // a composite was refused.
              const Whole old_p = p, old_g0 = g0;
              std::optional<Whole> typed;
              do {
                typed = AskNumber("Enter new prime modulus p = ", "         (must have 0 < p < 9999)", 1,
                                  kHighestModulus);
                if (!typed) break;
                p = *typed;
                g0 = LeastRoot();
                if (g0 == 0) {
                  Write(p, " is composite.  Try again.");
                  LineEnd();
                  LineEnd();
                  Delay(2000);
                }
              } while (g0 == 0);
              if (typed) {
                recompute = true;
              } else {
                p = old_p;
                g0 = old_g0;
              }
            }
            if (recompute) {
              WriteLn("Calculating the arrays ... ");
              k = 1;
              k_inverse = 1;
              nt::root_index_table::FillArrays(arrays, p, g0);
              first_row = 0;
              recompute = false;
            }
            if (IsScan(key, kScanPgUp)) first_row = std::max(first_row - kPageRows, 0);
            if (IsScan(key, kScanPgDn)) {
              first_row += kPageRows;
              if (10 * first_row + 190 >= p) first_row = static_cast<int>(LastFirstRow());
              first_row = std::max(first_row, 0);
            }
            if (IsLetter(key, 'J')) {
              const Whole last = LastFirstRow();
              if (const std::optional<Whole> row = AbandonOnEscape([&] {
                    return GetNumber(WhereX(), WhereY(),
                                     "Jump to row j = ", Concat("        (0 ≤ j ≤ ", last, ")"), 0, last);
                  }))
                first_row = static_cast<int>(*row);
            }
            if (IsLetter(key, 'I')) show_powers = false;
            if (IsLetter(key, 'E')) show_powers = true;
            if (IsLetter(key, 'B')) AbandonOnEscape(AskRoot);
          },
      .draw = DrawPage,
      .accepts =
          [&](Key key) {
            if (p > kPagedAbove && (IsScan(key, kScanPgUp) || IsScan(key, kScanPgDn) || IsLetter(key, 'J')))
              return true;
            if (p > kOneTableAbove && IsLetter(key, show_powers ? 'I' : 'E')) return true;
            return IsLetter(key, 'B') || IsLetter(key, 'M') || IsLetter(key, 'P');
          },
      .print =
          [&] {
            const bool both = p < kOneTableAbove;
            SendToPrinter({.clear = PrintOut::Clear::kRow25,
                           .message = both ? "   Sending tables to the printer ... "
                                           : "   Sending table to the printer ... ",
                           .done = "done.",
                           .wait_ms = 2000},
                          [&] {
                            if (both) {
                              PrintTable(false);
                              PrintTable(true);
                            } else {
                              PrintTable(show_powers);
                            }
                          });
          },
  });
}

}  // namespace

NT_PROGRAM(Main)
