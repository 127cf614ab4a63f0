// lucas-doubling: the Lucas functions U(n; a, b) and V(n; a, b) modulo m, reached
// from a small index by doubling it and stepping it by one, led by the binary
// digits of n. Every move is shown as a formula with its indices in binary.
#include <optional>
#include <string>

#include "console/console.h"
#include "console/entry.h"
#include "console/params.h"
#include "console/program.h"
#include "doubling.h"
#include "modkit/modkit.h"
#include "walks/formula.h"

using namespace nt;
using nt::lucas_doubling::Binary;

namespace {

constexpr Whole kLimit = kTenTo18;

struct Walk {
  Whole n, a, b, m;
  std::string letter;  // F or U, L or V
};

std::string Term(const std::string& letter, Whole index) { return letter + "(" + Binary(index) + ")"; }

// A term of a sum: " + " or " - " by the sign of c, then |c| when it is not 1,
// then the factor, which may go on the next row after a coefficient (the
// factors stand side by side). first: the term after " = ", which has " - "
// only when c < 0.
void AddTerm(Formula& f, Whole c, const std::string& factor, bool first = false) {
  std::string sign = c > 0 ? (first ? "" : " + ") : " - ";
  if (Abs(c) > 1) {
    f.Add(sign, WholeText(Abs(c))).Factor(factor);
  } else {
    f.Add(sign, factor);
  }
}

// The congruence under a formula: " ≡ value (mod m)" and its end, at the column
// of the formula's " = ".
void Congruence(int column, Whole value, Whole m, const char* end) {
  WriteLnAt(column, Formula().Add(" ≡ ", value, " (mod ", m, ")", end));
}

// ---------------------------------------------------------------------------
// The U-walk.

void ShowDoubleU(const Walk& w, Whole k, const lucas_doubling::UState& s) {
  const std::string& L = w.letter;
  WriteLn("We now double the index:");
  Formula odd;
  odd.Atom("   ", Term(L, 2 * k - 1)).Add(" = ", Term(L, k), "²");
  if (w.b != 0) AddTerm(odd, w.b, Term(L, k - 1) + "²");
  Congruence(odd.WriteLn(), s.before, w.m, ",");

  Formula even;
  even.Atom("   ", Term(L, 2 * k)).Add(" = ");
  if (w.b != 0) even.Add(2 * w.b).Factor(Term(L, k - 1)).Factor(Term(L, k));
  if (w.a != 0) AddTerm(even, w.a, Term(L, k) + "²");
  if (w.a == 0 && w.b == 0) even.Add("0");  // both terms vanish
  Congruence(even.WriteLn(), s.at, w.m, ".");
}

void ShowSidestepU(const Walk& w, Whole k, Whole before, const lucas_doubling::UState& s) {
  const std::string& L = w.letter;
  WriteLn("We now increase the index by 1 (\"sidestep\"):");
  Formula().Atom("   ", Term(L, k)).Add(" ≡ ", before, " (mod ", w.m, "),").WriteLn();
  Formula next;
  next.Atom("   ", Term(L, k + 1)).Add(" = ");
  if (w.a != 0) AddTerm(next, w.a, Term(L, k), true);
  if (w.b != 0) AddTerm(next, w.b, Term(L, k - 1));
  if (w.a == 0 && w.b == 0) next.Add("0");  // both terms vanish
  Congruence(next.WriteLn(), s.at, w.m, ".");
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

// The term a(-b)^k of V(2k+1), k raised, whole.
void AddPowerTerm(Formula& f, const Walk& w, Whole k) {
  const std::string coefficient = Abs(w.a) > 1 ? WholeText(Abs(w.a)) : "";
  f.Atom(w.a > 0 ? " - " : " + ", coefficient, "(", -w.b, ")").Raise(Binary(k));
}

// "   X(2k) = X(k)² - 2(-b)", k raised, and its value.
void ShowEven(const Walk& w, Whole k, Whole value, const char* end) {
  const std::string& L = w.letter;
  Formula even;
  even.Atom("   ", Term(L, 2 * k)).Add(" = ", Term(L, k), "²").Add(" - 2(", -w.b, ")").Raise(Binary(k));
  Congruence(even.WriteLn(), value, w.m, end);
}

// "   X(2k+1) = X(k)X(k+1)" with the a(-b)^k term when it is shown, and its value.
void ShowOdd(const Walk& w, Whole k, bool with_term, Whole value, const char* end) {
  const std::string& L = w.letter;
  Formula odd;
  odd.Atom("   ", Term(L, 2 * k + 1)).Add(" = ", Term(L, k)).Factor(Term(L, k + 1));
  if (with_term) AddPowerTerm(odd, w, k);
  Congruence(odd.WriteLn(), value, w.m, end);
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
      Formula even;
      even.Atom("   ", Term(L, 2 * k + 2))
          .Add(" = ", Term(L, k + 1), "²")
          .Add(" - 2(", -w.b, ")")
          .Raise(Binary(k + 1));
      Congruence(even.WriteLn(), s.after, w.m, ".");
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
