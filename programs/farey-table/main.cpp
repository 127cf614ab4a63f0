// farey-table: the Farey fractions of order Q (the reduced fractions between 0
// and 1 with denominators up to Q) for any Q below 10^9, twenty at a time in
// increasing order, each with its decimal value, inside a box. The first page
// is centred at a number typed in decimal or as a fraction; PgUp and PgDn page,
// D and R choose a new centre, Q a new order, and P prints the whole sequence
// for Q up to 46. A page is built from one fraction and its neighbours; the
// sequence is never stored.
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/entry.h"
#include "console/numtext.h"
#include "console/printer.h"
#include "console/program.h"
#include "console/table.h"
#include "farey.h"

using namespace nt;
using nt::farey_table::Centre;
using nt::farey_table::Fraction;
using nt::farey_table::Int;

namespace {

constexpr Int kWholeSequenceBelow = 8;  // Q < 8: the whole sequence on one page
constexpr Int kPrintsUpTo = 46;         // Q <= 46: P prints the sequence
constexpr int kNumeratorEnd = 27;       // numerators end in this column, "/" follows
constexpr int kBoxRight = 63;

Int order = 1;  // Q
nt::farey_table::Page page;
int centre_slot = 1;
std::optional<Centre> decimal_centre;   // x typed in decimal
std::optional<Centre> fraction_centre;  // x = a/q

// The value column, and the width of the title's order, depend on the digits of Q.
int OrderDigits() { return DigitCount(order); }

// ---------------------------------------------------------------------------
// Reading. Numbers are typed on a line; blanks before them are skipped, anything
// after them on the line is ignored.

bool ValidOrder(std::optional<std::int32_t> q) { return q && *q > 0 && *q < nt::farey_table::kOrderLimit; }

// Reads at the cursor, just after a prompt, until accept takes the word typed.
// A refused entry is erased and asked again in the same place, with the accepted
// range under it.
template <class T, class Accept>
T ReadInPlace(std::string_view range, Accept accept) {
  T value{};
  AskInPlace(WhereX(), WhereY(), "", "", [&](std::string& reason) {
    if (std::optional<T> typed = accept(ReadWord())) {
      value = *typed;
      return true;
    }
    reason = range;
    return false;
  });
  return value;
}

// An order 0 < Q < 10^9 (an integer expression too). The centre keeps its own
// syntax: decimal, or the integers a and q as the integer reader takes them.
Int ReadOrder() {
  return ReadInPlace<Int>("0 < Q < 1000000000", [](const std::string& text) -> std::optional<Int> {
    const std::optional<std::int32_t> q = ParseLongIntEntry(text);
    if (!ValidOrder(q)) return std::nullopt;
    return *q;
  });
}

// A centre in decimal, x >= 0.
Centre ReadDecimalCentre() {
  return ReadInPlace<Centre>("x ≥ 0", [](const std::string& text) { return Centre::OfDecimal(text); });
}

// The numerator a >= 0 and the denominator q >= 1 of a centre a/q: a negative
// centre, and q = 0, are refused.
Int ReadNumerator() {
  return ReadInPlace<Int>("a ≥ 0", [](const std::string& text) -> std::optional<Int> {
    std::optional<std::int32_t> a = ParseLongInt(text);
    if (!a || *a < 0) return std::nullopt;
    return *a;
  });
}
Int ReadDenominator() {
  return ReadInPlace<Int>("q ≥ 1", [](const std::string& text) -> std::optional<Int> {
    std::optional<std::int32_t> q = ParseLongInt(text);
    if (!q || *q < 1) return std::nullopt;
    return *q;
  });
}

// ---------------------------------------------------------------------------
// Drawing and printing.

void DrawPage() {
  StartPage();
  WriteTitle((57 - OrderDigits()) / 2, Concat("FAREY FRACTIONS OF ORDER ", order));
  LineEnd();
  WriteLn("                ╓────────────────────────────────", "─────────────╖");
  for (int s = page.lo; s <= page.hi; ++s) {
    const Fraction f = page.slot[s];
    const int row = WhereY();
    Write("                ║");
    GotoXY(kNumeratorEnd + 1 - DigitCount(f.num), row);
    Write(f.num, "/", f.den);
    GotoXY(OrderDigits() + 33, row);
    Write(nt::farey_table::ValueText(f));
    GotoXY(kBoxRight, row);
    Write("║");
    LineEnd();
  }
  WriteLn("                ╙────────────────────────────────", "─────────────╜");
  if (order < kWholeSequenceBelow) {
    DrawKeyBar({BarWords("             New "), BarKey("Q                    P"), BarWords("rint          "),
                BarKey("           Esc")});
  } else if (order <= kPrintsUpTo) {
    DrawKeyBar({BarKey("    PgUp     PgDn     "), BarWords("New x: "), BarKey("D"), BarWords("ecimal or "),
                BarKey("R"), BarWords("ational     New "), BarKey("Q     P"), BarWords("rint     "),
                BarKey("Esc")});
  } else {
    DrawKeyBar({BarKey("     PgUp       PgDn       "), BarWords("New x: "), BarKey("D"),
                BarWords("ecimal or "), BarKey("R"), BarWords("ational       New "), BarKey("Q       Esc")});
  }
}

// The whole sequence, from 0/1 to 1/1, in the columns of the screen.
void PrintSequence() {
  const int digits = OrderDigits();
  PrintTitle((55 - digits) / 2, Concat("FAREY FRACTIONS OF ORDER ", order));
  PrintLn();
  Fraction before{0, 1};
  Fraction f{0, 1};
  for (;;) {
    PrintLn(std::string(17 + 10 - DigitCount(f.num), ' '), f.num, "/", f.den,
            std::string(static_cast<std::size_t>(digits + 4 - DigitCount(f.den)), ' '),
            nt::farey_table::ValueText(f));
    if (nt::farey_table::IsOne(f)) break;
    const Fraction next = nt::farey_table::IsZero(f) ? nt::farey_table::Successor(f, order)
                                                     : nt::farey_table::After(before, f, order);
    before = f;
    f = next;
  }
  PrintLn();
}

// ---------------------------------------------------------------------------
// The commands.

void Act(Key key) {
  if (order < kWholeSequenceBelow) {
    page.slot[1] = {0, 1};
    centre_slot = 1;
    page.lo = 1;
  }
  if (IsLetter(key, 'D')) {
    const Fraction z = nt::farey_table::Approximate(*decimal_centre, order);
    centre_slot = decimal_centre->AtMost(z.num, z.den) ? 11 : 10;
    page.slot[centre_slot] = z;
  }
  if (IsLetter(key, 'R')) {
    centre_slot = 10;
    page.slot[centre_slot] = nt::farey_table::Approximate(*fraction_centre, order);
  }
  if (IsLetter(key, 'Q') && order >= kWholeSequenceBelow) {
    centre_slot = (page.lo + page.hi) / 2;
    page.slot[centre_slot] = nt::farey_table::Approximate(Centre::OfFraction(page.slot[centre_slot]), order);
  }
  // Consecutive pages share one fraction: PgUp makes the first fraction the last
  // row, PgDn makes the last fraction the first row. From a page that starts at
  // 0/1 PgUp leaves the page of 0/1 alone; from one that ends at 1/1 PgDn leaves
  // that of 1/1 alone.
  if (IsScan(key, kScanPgUp)) {
    page.slot[nt::farey_table::kSlots] = page.slot[page.lo];
    centre_slot = nt::farey_table::kSlots;
  }
  if (IsScan(key, kScanPgDn)) {
    page.slot[1] = page.slot[page.hi];
    centre_slot = 1;
  }
  nt::farey_table::FillPage(page, centre_slot, order);
}

// What a command asks right after its key, on rows 24 and 25.
void Ask(Key key) {
  if (IsLetter(key, 'Q')) {
    ClrEol();
    GotoXY(1, kPromptRow);
    ClrEol();
    Write("     Enter new Q = ");
    GotoXY(20, kPromptRow);
    order = ReadOrder();
  }
  if (IsLetter(key, 'D')) {
    ClrEol();
    Write("Center table at the decimal x = ");
    decimal_centre = ReadDecimalCentre();
  }
  if (IsLetter(key, 'R')) {
    ClrEol();
    GotoXY(1, kPromptRow);
    ClrEol();
    Write("Center table at x = a/q where a = ");
    const Int a = ReadNumerator();
    GotoXY(31, 25);
    Write("q = ");
    const Int q = ReadDenominator();
    fraction_centre = Centre::OfFraction(a, q);
  }
}

// After the key: P rebuilds the page around its middle, as after a new order; Q,
// D and R ask. Escape at their prompts leaves the page as it was: the next pass
// acts on the start key, which only fills the page again from its centre.
void AskAfterKey(Key& key) {
  if (IsLetter(key, 'P')) {
    key = Key::Char('Q');
    return;
  }
  if (!AbandonOnEscape([&] { Ask(key); })) key = kStartKey;
}

void Main() {
  BeginTable();
  WriteLn("Display Farey fractions of order Q < 10^9,");
  Write("where Q = ");
  order = ReadOrder();
  Key first = kStartKey;
  if (order >= kWholeSequenceBelow) {
    WriteLn("Initial table will be centered at x, ");
    WriteLn("which may be entered in decimal or rational form.");
    WriteLn("Type \"d\" for decimal, \"r\" for rational   ");
    first = Key::Char(ReadChoice("DR"));
    if (first.code == 'D') {
      Write("Enter decimal value of x, x = ");
      decimal_centre = ReadDecimalCentre();
    } else {
      LineEnd();
      Write("Enter x = a/q where a = ");
      const Int a = ReadNumerator();
      GotoXY(21, WhereY());
      Write("q = ");
      const Int q = ReadDenominator();
      fraction_centre = Centre::OfFraction(a, q);
    }
  }

  RunCommandLoop({
                     .act = Act,
                     .draw = DrawPage,
                     .accepts =
                         [](Key key) {
                           const bool pages = order >= kWholeSequenceBelow;
                           if (IsScan(key, kScanPgUp) || IsScan(key, kScanPgDn)) return pages;
                           if (IsLetter(key, 'D') || IsLetter(key, 'R')) return pages;
                           if (IsLetter(key, 'P')) return order <= kPrintsUpTo;
                           return IsLetter(key, 'Q');
                         },
                     .print =
                         [] {
                           SendToPrinter({.clear = PrintOut::Clear::kScreen,
                                          .message = "Sending the entire table to the printer ... ",
                                          .message_column = 10,
                                          .message_row = 12,
                                          .done = "done.",
                                          .wait_ms = 1000},
                                         PrintSequence);
                         },
                     .after_key = AskAfterKey,
                 },
                 first);
}

}  // namespace

NT_PROGRAM(Main)
