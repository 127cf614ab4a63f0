// discscan: the reduced binary quadratic forms of a discriminant d chosen by the
// user (0 < │d│ ≤ 10^9, d ≡ 0 or 1 mod 4, d not a square) with their contents,
// forty forms a page; for d < 0 the class numbers h(d) and H(d). The list is
// made once per discriminant (forms.h) and keeps every form, so that paging
// reaches the last one even for the tens of thousands of forms of a d near
// ±10^9; paging and printing only look it up.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/entry.h"
#include "console/printer.h"
#include "console/program.h"
#include "console/table.h"
#include "forms.h"

using namespace nt;

namespace {

constexpr std::int32_t kBound = 1000000000;  // │d│ ≤ 10^9
constexpr int kPageForms = 40;               // twenty lines of two forms
constexpr int kPrintLines = 600;             // the print-out stops after 600 lines (1200 forms)

std::int32_t d = 0;
nt::discscan::FormList list;
int first = 1;  // the number of the first form on the page, from 1

int FormCount() { return static_cast<int>(list.forms.size()); }

// The entry routine of this program: a prompt with two hint lines under it, asked
// again in place until d is a discriminant within lo..hi. Text that is not a
// number is refused the same way. Returns with the cursor at column 1 of the
// second hint row, both hint rows cleared.
std::int32_t GetDiscriminant(int column, int row, std::string_view prompt, std::int32_t lo, std::int32_t hi) {
  GotoXY(column, row);
  ClrEol();
  Write(prompt);
  const int c = WhereX();
  LineEnd();
  ClrEol();
  Write("        (Must have 0 < │d│ ≤ ", kBound, ",");
  LineEnd();
  ClrEol();
  Write("         d ≡ 0 or 1 (mod 4), d  not a square.)");
  GotoXY(c, WhereY() - 2);
  std::int32_t value = 0;
  for (;;) {
    const std::optional<std::int32_t> typed = ReadLongInt();
    if (typed && *typed >= lo && *typed <= hi && nt::discscan::IsFormDiscriminant(*typed)) {
      KeepLastLine();
      value = *typed;
      break;
    }
    GotoXY(c, WhereY() - 1);  // the row where the refused text was typed
    ClrEol();
  }
  ClrEol();
  LineEnd();
  ClrEol();
  return value;
}

void ListTheForms() {
  list = nt::discscan::ListForms(d);
  first = 1;
}

// Row 1.
std::string TitleLine() {
  const std::string number = Concat(d);
  const int length = static_cast<int>(number.size());
  std::string line((15 - length) / 2 + (d > 0 ? 3 : 0), ' ');
  return line + "REDUCED " + (d < 0 ? "POSITIVE DEFINITE " : "INDEFINITE ") +
         "BINARY QUADRATIC FORMS OF DISCRIMINANT " + number;
}

// For d < 0 the class numbers on row 2.
std::string ClassNumberLine() {
  const std::string number = Concat(d), h = Concat(list.primitive), n = Concat(FormCount());
  const int length = static_cast<int>(2 * number.size() + h.size() + n.size());
  return std::string((56 - length) / 2, ' ') + "h(" + number + ") = " + h + "          " + "H(" + number +
         ") = " + n;
}

// For d > 0 the count of forms on row 2.
std::string CountLine() {
  const int n = FormCount();
  std::string sentence = Concat("There are ", n, " reduced forms,");
  if (list.primitive == n) {
    sentence += n == 2 ? " both" : " all";
    sentence += " of them primitive.";
  } else {
    sentence += Concat(" of which ", list.primitive, " are primitive.");
  }
  return std::string((78 - TextWidth(sentence)) / 2, ' ') + sentence;
}

constexpr std::string_view kNotInequivalent =
    "            These reduced forms are not necessarily inequivalent.";

std::string HeadingLine() {
  // a, b and c end over the last digit of their columns, "content" stands over
  // its few digits.
  std::string line = "    a         b          c   content";
  if (FormCount() > 1) line += "        a         b          c   content";
  return line;
}

std::string LeftForm(const nt::discscan::Form& f) {
  return WholeText(f.a, 5) + WholeText(f.b, 10) + WholeText(f.c, 11) + WholeText(f.content, 7);
}

std::string RightForm(const nt::discscan::Form& f) {
  return WholeText(f.a, 12) + WholeText(f.b, 10) + WholeText(f.c, 11) + WholeText(f.content, 7);
}

const nt::discscan::Form& FormNumber(int number) { return list.forms[static_cast<std::size_t>(number - 1)]; }

bool CanPageUp() { return first > 1; }
bool CanPageDown() { return first + kPageForms - 1 < FormCount(); }

void DrawPage() {
  StartPage();
  WriteLn(TitleLine());
  if (d < 0) {
    WriteLn(ClassNumberLine());
    LineEnd();
  } else {
    WriteLn(CountLine());
    WriteLn(kNotInequivalent);
  }
  WriteLn(HeadingLine());
  const int n = FormCount();
  for (int line = 0; line < kPageForms / 2; ++line) {
    const int left = first + 2 * line;
    if (left > n) break;
    Write(LeftForm(FormNumber(left)));
    if (left + 1 > n) break;  // a line without its right form gets no line end
    Write(RightForm(FormNumber(left + 1)));
    LineEnd();
  }
  DrawKeyBar({BarKey(CanPageUp() ? "       PgUp" : "           "),
              BarKey(CanPageDown() ? "            PgDn" : "                "),
              BarKey("            d            P"), BarWords("rint"), BarKey("            Esc")});
}

// The title, the counts and the heading as on the screen, then the forms from
// number 1, two a line, at most 600 lines.
void PrintForms() {
  PrintLn(TitleLine());
  if (d < 0) {
    PrintLn(ClassNumberLine());
    PrintLn();
  } else {
    PrintLn(CountLine());
    PrintLn(kNotInequivalent);
  }
  PrintLn(HeadingLine());
  const int n = FormCount();
  const int lines = std::min((n + 1) / 2, kPrintLines);
  for (int line = 0; line < lines; ++line) {
    const int left = 2 * line + 1;
    Print(LeftForm(FormNumber(left)));
    if (left + 1 <= n) Print(RightForm(FormNumber(left + 1)));
    PrintLn();
  }
  PrintLn();
}

void Main() {
  BeginTable();
  WriteLn("                                   DISCSCAN");
  LineEnd();
  WriteLn("           Will construct a table of the reduced binary ", "quadratic forms");
  WriteLn("     f(x, y) = ax² + bxy + cy² of specified discriminant ", "d = b² - 4ac,");
  // With the next line, the condition of the list exactly: b < 0 only when │a│ < │c│,
  // so that no two forms listed for d < 0 are equivalent.
  WriteLn("     where a form is considered to be reduced if ", "-│a│ < b ≤ │a│ < │c│ or");
  WriteLn("     if 0 ≤ b ≤ │a│ = │c│.  If d < 0 then all forms are ", "definite.  The");
  WriteLn("     form f is positive definite if and only if a > 0.", "  Since -f is negative");
  WriteLn("     definite if and only if f ", "is positive definite, we restrict our");
  WriteLn("     attention to positive definite ", "forms when d < 0.  Any positive definite");
  WriteLn("     form is equivalent to a unique ", "reduced form; thus the reduced forms");
  WriteLn("     are inequivalent, and the number ", "of equivalence classes is exactly the");
  WriteLn("     number of reduced forms.  However, ", "for d > 0 our reduction process is");
  WriteLn("     incomplete, ", "and reduced forms may be equivalent.");
  LineEnd();
  WriteLn("          The CONTENT of a form is the greatest ", "common divisor of its");
  WriteLn("     coefficients.  A form is PRIMITIVE if it has ", "content 1.  The number");
  WriteLn("     of equivalence classes of forms of ", "discriminant d is denoted by H(d).");
  WriteLn("     The number of equivalence classes of ", "primitive forms is denoted");
  WriteLn("     by h(d).  These 'class numbers' are ", "determined only when d < 0.");
  LineEnd();
  WriteLn("          The running time is proportional to │d│, so start with ", "a small d.");
  d = GetDiscriminant(WhereX(), WhereY(), "     Enter discriminant, d = ", -kBound, kBound);
  Write("                           Calculating . . . ");

  RunCommandLoop({
      .act =
          [](Key key) {
            if (IsScan(key, kScanPgUp)) {
              if (first > 1) first = std::max(first - kPageForms, 1);
            } else if (IsScan(key, kScanPgDn)) {
              if (CanPageDown()) first = std::min(first + kPageForms, FormCount() - (kPageForms - 1));
            } else if (IsLetter(key, 'D')) {
              // Escape at the prompt leaves the list and the page as they were.
              const std::optional<std::int32_t> typed = AbandonOnEscape([] {
                return GetDiscriminant(kPromptColumn, kPromptRow - 1,
                                       " Enter new discriminant, d = ", -kBound, kBound);
              });
              if (!typed) return;
              d = *typed;
              Write("                             Calculating . . . ");
            }
            if (IsLetter(key, 'D') || key == kStartKey) ListTheForms();
          },
      .draw = DrawPage,
      .accepts =
          [](Key key) {
            return (IsScan(key, kScanPgUp) && CanPageUp()) || (IsScan(key, kScanPgDn) && CanPageDown()) ||
                   IsLetter(key, 'D') || IsLetter(key, 'P');
          },
      .print =
          [] {
            SendToPrinter({.clear = PrintOut::Clear::kRow25,
                           .message = "               Printing . . . ",
                           .done = "done.",
                           .wait_ms = 0},
                          PrintForms);
          },
  });
}

}  // namespace

NT_PROGRAM(Main)
