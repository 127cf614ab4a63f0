// order-walk: the multiplicative order of a modulo m, found from a known multiple
// c of it (typed, given, or phi(m)) by removing prime factors from c for as long
// as a to the smaller exponent is still 1, with every elimination explained.
#include <optional>
#include <string>

#include "console/console.h"
#include "console/entry.h"
#include "console/numtext.h"
#include "console/params.h"
#include "console/program.h"
#include "modkit/modkit.h"
#include "walks/factor_watch.h"
#include "walks/formula.h"

using namespace nt;

namespace {

constexpr Whole kLimit = kTenTo18;

// The typed multiple: at most this many characters, at column 5 of its row.
constexpr std::size_t kMultipleWidth = 20;
constexpr int kMultipleColumn = 5;

// a^k modulo m. Every integer is 1 modulo 1 (1 is the order of everything
// there), though PowerMod reduces it to 0.
Whole Power(Whole a, Whole k, Whole m) { return m == 1 ? 1 : PowerMod(a, k, m); }

// c = phi(m), with its line and a pause.
Whole PhiWithLine(Whole m) {
  const Whole c = Phi(m, KeyboardWatch());
  WriteLn("φ(", m, ") = ", c, ".");
  PressAnyKey();
  return c;
}

// The blanks a typed text may occupy; the text itself with its surrounding
// blanks dropped.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// The multiple of the order, typed beside "c =" with two lines of explanation
// under it; nothing when Return alone was typed. A typed text that is not an
// integer in 1..10^18 is erased and asked again in place, the explanation kept.
std::optional<Whole> TypedMultiple() {
  Write("c =                     (a multiple of the order of a", " (mod m),");
  LineEnd();
  WriteLn("such as phi(m), if known.  Otherwise type <Return>, ");
  WriteLn("and the program will factor m and then set c := φ(m).");
  const int row = WhereY() - 3;
  std::string text;
  std::optional<Whole> c;
  for (;;) {
    GotoXY(kMultipleColumn, row);
    Write(std::string(kMultipleWidth, ' '));  // the whole field, a refused text included
    GotoXY(kMultipleColumn, row);
    text = Trimmed(ReadLine(kMultipleWidth));
    if (text.empty()) break;  // c stays empty
    c = ParamWhole(text, 1, kLimit);
    if (c) {
      KeepLastLine();
      break;
    }
  }
  // The cursor is at the start of the first explanation row: both rows go.
  ClrEol();
  LineEnd();
  ClrEol();
  return c;
}

// The order of a modulo m from c, a multiple of it (gcd(a, m) = 1 and a^c = 1).
Whole OrderFromMultiple(Whole a, Whole m, Whole c) {
  if (m == 1 || ModReduce(a, m) == 1) return 1;
  LineEnd();
  // A negative base in parentheses. Lines too long for the row break between
  // terms or words (see Formula).
  Formula().Words("Since ").Atom(FactorText(a)).Raise(c).Add(" ≡ 1 (mod ", m, "),").WriteLn();
  Formula().Words(c, " is a multiple of the order of ", a).Add(" (mod ", m, ").").WriteLn();
  WriteLn("We factor ", c, ":");
  LineEnd();

  const Factorisation factors = Canonic(c, KeyboardWatch());
  Write(c, " = ");
  for (int i = 0; i < factors.size(); ++i) {
    if (i > 0) Write("∙");
    Write(factors[i].prime);
    if (factors[i].exponent > 1) WriteRaised(factors[i].exponent);
  }
  LineEnd();
  LineEnd();
  PressAnyKey();

  Whole d = c;
  for (const PrimePower& factor : factors) {
    const Whole p = factor.prime;
    int e = factor.exponent;
    WriteLn("Testing for powers of ", p, " in order(", a, "):");
    Whole x = 1;
    while (e > 0 && x == 1) {
      const Whole reduced = d / p;
      x = Power(a, reduced, m);
      LineEnd();
      Formula since;
      since.Words("     Since ").Atom(FactorText(a)).Raise(d, "/", p);
      if (x == 1) {
        --e;
        since.Add(" ≡ 1 (mod ", m, "),").WriteLn();
        d = reduced;
        WriteLn("     ", d, " is a multiple of order(", a, ").");
        PressAnyKey();
        if (e == 0) {
          WriteLn("     Since ", p, " does not divide ", d, ",");
          WriteLn("     we have eliminated all powers of ", p, ".");
          PressAnyKey();
        }
      } else {
        since.Add(" ≡ ", x, " (mod ", m, "),").WriteLn();
        Formula().Words("     it follows that the power of ", p, " dividing ", d).WriteLn();
        WriteLn("     (namely ", e, ") is the same as the power of ", p);
        WriteLn("     dividing order(", a, ").");
        PressAnyKey();
      }
    }
  }
  return d;
}

const Parameters kParameters{OnBadParameter::kStop,
                             {{{"a", -kLimit, kLimit}, {"m", 1, kLimit}},
                              {{"a", -kLimit, kLimit}, {"m", 1, kLimit}, {"c", 1, kLimit}}}};

void Main(const CommandLine& line) {
  const int parameters = line.Count();
  Whole a, m;
  std::optional<Whole> given;  // a multiple named by the user, to be checked
  const bool from_command_line = line.Taken();
  if (from_command_line) {
    a = line[0];
    m = line[1];
    if (parameters == 3) given = line[2];
  } else {
    WriteLn("Will calculate the order of a (mod m) where ");
    a = GetNumber(WhereX(), WhereY(), "a = ", "", -kLimit, kLimit, "│a│ ≤ 1000000000000000000");
    m = GetNumber(WhereX(), WhereY(), "m = ", "", 1, kLimit, "0 < m ≤ 1000000000000000000");
  }

  if (Gcd(a, m) > 1) {
    WriteLn("The order of ", a, " (mod ", m, ") is undefined");
    WriteLn("because (", a, ", ", m, ") > 1.");
    return;
  }

  Whole c;
  if (parameters == 2) {
    WriteLn("We begin by factoring ", m, ", and use this");
    WriteLn("factorization to calculate φ(", m, ").");
    c = PhiWithLine(m);
  } else {
    if (!from_command_line) given = TypedMultiple();
    if (!given) {
      c = PhiWithLine(m);
    } else {
      c = *given;
      const Whole x = Power(a, c, m);
      if (x != 1) {
        LineEnd();
        Formula().Atom(FactorText(a)).Raise(c).Add(" ≡ ", x, " (mod ", m, ").").WriteLn();
        WriteLn("Hence the number ", c, " provided is not a multiple of");
        WriteLn("the order of ", a, " (mod ", m, ").");
        WriteLn("Consequently we factor ", m, ",");
        WriteLn("and use this factorization to determine φ(", m, ").");
        c = PhiWithLine(m);
      }
    }
  }

  const Whole order = OrderFromMultiple(a, m, c);
  LineEnd();
  Formula().Words("The order of ", a).Add(" (mod ", m, ")").Words(" is ", order, ".").WriteLn();
}

}  // namespace

NT_PROGRAM(Main, kParameters)
