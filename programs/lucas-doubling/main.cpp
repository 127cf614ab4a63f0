// lucas-doubling: the Lucas functions U(n; a, b) and V(n; a, b) modulo m, reached
// from a small index by doubling it and stepping it by one, led by the binary
// digits of n. Every move is shown as a formula with its indices in binary.
#include <algorithm>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/entry.h"
#include "console/params.h"
#include "console/program.h"
#include "doubling.h"
#include "modkit/modkit.h"

using namespace nt;
using nt::lucas_doubling::Binary;

namespace {

constexpr Whole kLimit = kTenTo18;

struct Walk {
  Whole n, a, b, m;
  std::string letter;  // F or U, L or V
};

// " + " or " - " by the sign of c, then |c| when it is not 1.
std::string SignedCoefficient(Whole c) {
  std::string text = c > 0 ? " + " : " - ";
  if (Abs(c) > 1) text += WholeText(Abs(c));
  return text;
}

std::string Term(const std::string& letter, Whole index) { return letter + "(" + Binary(index) + ")"; }

// The continuation line of a formula: at column C, then ends the line.
template <class... A>
void ContinueAt(int column, const A&... pieces) {
  GotoXY(column, WhereY());
  WriteLn(pieces...);
}

// Writes the exponent at the column on the row above the cursor's, then puts the
// cursor at column 1 of its own row.
void RaiseAt(int column, const std::string& exponent) {
  const int row = WhereY();
  GotoXY(column, row - 1);
  Write(exponent);
  GotoXY(1, row);
}

// A line "   X(head) = body" that may end in a power whose exponent is raised
// into the empty row above. Returns the column C just after the head's ")".
// An exponent that ends in column 80 moves the cursor on to column 1 of the
// formula's own row, and the step down after the exponent then leaves an empty
// row before the congruence (none when the formula stands on the bottom row,
// where the cursor cannot go further down).
// When the line and its exponent do not fit in 80 columns, the power goes to a
// row of its own (after one more empty row for its exponent), starting at
// column C or as far left as it must for power and exponent to fit; the
// exponent stands after the power or, when it is too long for that, ends in
// column 80. So no exponent is written over the formula's own text.
int FormulaLine(const std::string& head, const std::string& body, const std::string& power = "",
                const std::string& exponent = "") {
  Write(head);
  const int column = WhereX();
  const int width = TextWidth(head) + TextWidth(body) + TextWidth(power);
  if (power.empty()) {
    WriteLn(body);
    return column;
  }
  const int exponent_cells = TextWidth(exponent);
  if (width + exponent_cells <= Screen::kCols) {
    Write(body, power);
    WriteRaised(exponent);
    LineEnd();
    return column;
  }
  WriteLn(body);
  LineEnd();
  const int power_cells = TextWidth(power);
  const int x = std::max(1, std::min(column, Screen::kCols + 1 - power_cells - exponent_cells));
  GotoXY(x, WhereY());
  Write(power);
  RaiseAt(std::min(x + power_cells, Screen::kCols + 1 - exponent_cells), exponent);
  LineEnd();
  return column;
}

// ---------------------------------------------------------------------------
// The U-walk.

void ShowDoubleU(const Walk& w, Whole k, const lucas_doubling::UState& s) {
  const std::string& L = w.letter;
  WriteLn("We now double the index:");
  std::string body = " = " + Term(L, k) + "²";
  if (w.b != 0) body += SignedCoefficient(w.b) + Term(L, k - 1) + "²";
  int column = FormulaLine("   " + Term(L, 2 * k - 1), body);
  ContinueAt(column, " ≡ ", s.before, " (mod ", w.m, "),");

  body = " = ";
  if (w.b != 0) body += WholeText(2 * w.b) + Term(L, k - 1) + Term(L, k);
  if (w.a != 0) body += SignedCoefficient(w.a) + Term(L, k) + "²";
  if (w.a == 0 && w.b == 0) body += "0";  // both terms vanish
  column = FormulaLine("   " + Term(L, 2 * k), body);
  ContinueAt(column, " ≡ ", s.at, " (mod ", w.m, ").");
}

void ShowSidestepU(const Walk& w, Whole k, Whole before, const lucas_doubling::UState& s) {
  const std::string& L = w.letter;
  WriteLn("We now increase the index by 1 (\"sidestep\"):");
  WriteLn("   ", Term(L, k), " ≡ ", before, " (mod ", w.m, "),");
  std::string body = " = ";
  if (w.a != 0) {
    if (w.a < 0) body += " - ";
    if (Abs(w.a) > 1) body += WholeText(Abs(w.a));
    body += Term(L, k);
  }
  if (w.b != 0) body += SignedCoefficient(w.b) + Term(L, k - 1);
  if (w.a == 0 && w.b == 0) body += "0";  // both terms vanish
  const int column = FormulaLine("   " + Term(L, k + 1), body);
  ContinueAt(column, " ≡ ", s.at, " (mod ", w.m, ").");
}

void WalkU(const Walk& w) {
  const std::string& L = w.letter;
  WriteLn("We begin with");
  WriteLn("   ", L, "(0) = 0,");
  WriteLn("   ", L, "(1) = 1.");
  PressAnyKey();

  const int t = lucas_doubling::TrailingZeros(w.n);
  const Whole o = w.n >> t;
  int top = 62;
  while (((o >> top) & 1) == 0) --top;

  lucas_doubling::UState s{0, 1};
  Whole k = 1;
  auto double_index = [&] {
    s = lucas_doubling::DoubleU(s, w.a, w.b, w.m);
    ShowDoubleU(w, k, s);
    PressAnyKey();
    k = 2 * k;
  };
  for (int i = top - 1; i >= 0; --i) {
    double_index();
    if ((o >> i) & 1) {
      const Whole before = s.at;
      s = lucas_doubling::SidestepU(s, w.a, w.b, w.m);
      ShowSidestepU(w, k, before, s);
      k = k + 1;
      PressAnyKey();
    }
  }
  for (int i = 0; i < t; ++i) double_index();

  LineEnd();
  WriteLn("That is, in decimal notation,");
  Write("   ", L, "(", w.n, ") ≡ ", s.at, " (mod ", w.m, ")");
  if (L == "F") {
    WriteLn(".");
  } else {
    LineEnd();
    WriteLn("when a = ", w.a, " and b = ", w.b, ".");
  }
}

// ---------------------------------------------------------------------------
// The V-walk.

// The term a(-b)^k of V(2k+1) without its raised exponent.
std::string PowerTerm(const Walk& w) {
  std::string text = w.a > 0 ? " - " : " + ";
  if (Abs(w.a) > 1) text += WholeText(Abs(w.a));
  return text + "(" + WholeText(-w.b) + ")";
}

std::string TwicePower(const Walk& w) { return " - 2(" + WholeText(-w.b) + ")"; }

// "   X(2k) = X(k)² - 2(-b)", k raised, and its value.
void ShowEven(const Walk& w, Whole k, Whole value, const char* end) {
  const std::string& L = w.letter;
  const int column = FormulaLine("   " + Term(L, 2 * k), " = " + Term(L, k) + "²", TwicePower(w), Binary(k));
  ContinueAt(column, " ≡ ", value, " (mod ", w.m, ")", end);
}

// "   X(2k+1) = X(k)X(k+1)" with the a(-b)^k term when it is shown, and its value.
void ShowOdd(const Walk& w, Whole k, bool with_term, Whole value, const char* end) {
  const std::string& L = w.letter;
  const std::string head = "   " + Term(L, 2 * k + 1), body = " = " + Term(L, k) + Term(L, k + 1);
  const int column = with_term ? FormulaLine(head, body, PowerTerm(w), Binary(k)) : FormulaLine(head, body);
  ContinueAt(column, " ≡ ", value, " (mod ", w.m, ")", end);
}

void WalkV(const Walk& w) {
  const std::string& L = w.letter;
  WriteLn("We begin with");
  WriteLn("   ", L, "(0) = 2,");
  WriteLn("   ", L, "(1) = ", w.a, ".");
  PressAnyKey();

  const int t = lucas_doubling::TrailingZeros(w.n);
  const Whole o = w.n >> t;
  int top = 62;
  while (((o >> top) & 1) == 0) --top;

  lucas_doubling::VState s{2, w.a, 1};
  Whole k = 0;
  for (int i = top; i >= 0; --i) {
    if ((o >> i) & 1) {
      s = lucas_doubling::DoubleWithSidestepV(s, w.a, w.b, w.m);
      WriteLn("Next we replace the index k by 2k+1", " (double with sidestep):");
      LineEnd();
      // a(-b)^k is shown whenever it is not 0: (-b)^0 = 1 even when b = 0.
      ShowOdd(w, k, w.a != 0 && (w.b != 0 || k == 0), s.at, ",");
      LineEnd();
      const int column =
          FormulaLine("   " + Term(L, 2 * k + 2), " = " + Term(L, k + 1) + "²", TwicePower(w), Binary(k + 1));
      ContinueAt(column, " ≡ ", s.after, " (mod ", w.m, ").");
      k = 2 * k + 1;
    } else {
      s = lucas_doubling::DoubleV(s, w.a, w.m);
      WriteLn("Next we double the index:");
      LineEnd();
      ShowEven(w, k, s.at, ",");
      LineEnd();
      ShowOdd(w, k, w.a != 0, s.after, ".");
      k = 2 * k;
    }
    PressAnyKey();
  }

  if (t > 0) {
    Write("It remains to double the index");
    if (t > 1) {
      WriteLn(" ", t, " times.  Since");
    } else {
      WriteLn(".  Since");
    }
    WriteLn(L, "(2k) is expressed in terms of ", L, "(k), we can");
    WriteLn("dispense with ", L, "(k+1) and ", L, "(2k+1).");
    LineEnd();
    PressAnyKey();
    for (int i = 0; i < t; ++i) {
      s = lucas_doubling::SingleDoubleV(s, w.m);
      ShowEven(w, k, s.at, ".");
      LineEnd();
      k = 2 * k;
      PressAnyKey();
    }
  } else {
    LineEnd();
  }

  WriteLn("That is, in decimal notation,");
  Write("   ", L, "(", w.n, ") ≡ ", s.at, " (mod ", w.m, ")");
  if (L == "L") {
    WriteLn(".");
  } else {
    LineEnd();
    WriteLn("with a = ", w.a, " and b = ", w.b, ".");
  }
}

// ---------------------------------------------------------------------------

// The forms of the command line: n a b m, or n m with a = b = 1.
const Parameters kParameters{
    OnBadParameter::kAsk,
    {{{"n", 2, kLimit}, {"a", -kLimit, kLimit}, {"b", -kLimit, kLimit}, {"m", 1, kLimit}},
     {{"n", 2, kLimit}, {"m", 1, kLimit}}}};

// The walk the command line gives; nothing when the count is another or a
// parameter fails.
std::optional<Walk> FromCommandLine(const CommandLine& line) {
  if (!line.Taken()) return std::nullopt;
  if (line.Count() == 4) return Walk{line[0], line[1], line[2], line[3], ""};
  return Walk{line[0], 1, 1, line[1], ""};
}

Walk FromKeyboard() {
  Walk w{};
  LineEnd();
  WriteLn("Will compute U(n; a, b), V(n; a, b) (mod m) where");
  WriteLn("U(0) = 0, U(1) = 1, V(0) = 2, V(1) = a,");
  WriteLn("U(n+1) = aU(n) + bU(n-1), V(n+1) = aV(n) + bV(n-1)");
  w.n = GetNumber(WhereX(), WhereY(), "Enter index n = ", "where 2 ≤ n ≤ 1000000000000000000", 2, kLimit);
  w.a = GetNumber(WhereX(), WhereY(), "Enter parameter a = ", "       where │a│ ≤ 1000000000000000000",
                  -kLimit, kLimit);
  w.b = GetNumber(WhereX(), WhereY(), "Enter parameter b = ", "       where │b│ ≤ 1000000000000000000",
                  -kLimit, kLimit);
  w.m =
      GetNumber(WhereX(), WhereY(), "Enter modulus m = ", "   where 1 ≤ m ≤ 1000000000000000000", 1, kLimit);
  return w;
}

// Asks for the function and returns true for U (or F), false for V (or L).
bool ChooseU(bool fibonacci) {
  const char first = fibonacci ? 'F' : 'U', second = fibonacci ? 'L' : 'V';
  Write(fibonacci ? "Choose between F(n) and L(n) : " : "Choose between U(n) and V(n) : ");
  const char choice = ReadChoice(std::string{first, second});
  WriteLn(std::string(1, choice));
  return choice == first;
}

void Main(const CommandLine& line) {
  std::optional<Walk> given = FromCommandLine(line);
  Walk w = given ? *given : FromKeyboard();

  const bool fibonacci = w.a == 1 && w.b == 1;
  const bool u_walk = ChooseU(fibonacci);
  w.letter = u_walk ? (fibonacci ? "F" : "U") : (fibonacci ? "L" : "V");

  LineEnd();
  WriteLn("     For clarity, as the calculation is performed, all indices");
  WriteLn("are displayed in binary.  The desired index is");
  WriteLn("      n = ", w.n, " (decimal)");
  WriteLn("        = ", Binary(w.n), " (binary)");
  LineEnd();
  PressAnyKey();

  if (u_walk) {
    WalkU(w);
  } else {
    WalkV(w);
  }
}

}  // namespace

NT_PROGRAM(Main, kParameters)
