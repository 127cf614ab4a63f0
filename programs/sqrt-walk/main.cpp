// sqrt-walk: x² ≡ a (mod p) for a prime p by the method of Tonelli and Shanks,
// every step explained: p - 1 = 2^S∙Q, the first approximation R with
// R² ≡ t∙a, the order of t, Euler's criterion, a quadratic nonresidue z, the
// element c = z^Q of order 2^S, and the passes that bring t down to 1. Every
// property a prime modulus must have is checked on the way, so that a
// composite p or a nonresidue a is reported instead of a wrong root.
#include <optional>
#include <string_view>

#include "console/console.h"
#include "console/entry.h"
#include "console/numtext.h"
#include "console/params.h"
#include "console/program.h"
#include "modkit/modkit.h"
#include "walks/formula.h"

using namespace nt;

namespace {

constexpr Whole kLimit = kTenTo18;

void Pause() { PressAnyKeyOrEsc(EscPause::kScrollOnEsc); }

// x followed by e raised one row, or x alone when e is 1.
void WritePower(Whole x, Whole e) {
  Write(x);
  if (e > 1) WriteRaised(e);
}

// The power of 2 written as the digit 2 with e raised (2 alone for e = 1).
void WriteTwoTo(int e) { WritePower(2, e); }

// The same as pieces of a formula: x with e raised when e > 1.
Formula& AddPower(Formula& f, Whole x, Whole e) {
  f.Add(x);
  if (e > 1) f.Raise(e);
  return f;
}

// R² ≡ t∙a (mod p) and the end of the line, after the text before it.
void WriteSquareLine(Formula f, Whole R, Whole t, Whole a, Whole p, const char* end) {
  f.Add(R, "² ≡ ", t, "∙", a, " (mod ", p, ")", end).WriteLn();
}

// An empty row for a raised exponent, when the line below will have one.
void RowForExponent(bool raised) {
  if (raised) LineEnd();
}

// The line that a composite p is reported with first.
void CompositeHead(Whole p) { WriteLn("p = ", p, " is composite"); }

// The walk: the root x of x² ≡ a (mod p) with 0 <= x <= p/2, or a verdict that
// ends the program.
Whole Walk(Whole a, Whole p) {
  a = ModReduce(a, p);
  if (p == 2) return a;
  if (a == 0) return 0;
  if (p % 2 == 0) {
    WriteLn(p, " is composite because ", p, " is even.");
    Halt(0);
  }

  int S = 0;
  Whole Q = p - 1;
  while (Q % 2 == 0) {
    Q /= 2;
    ++S;
  }
  const Whole h = (p - 1) / 2;
  LineEnd();
  WriteLn("By repeatedly dividing by 2 we discover that");
  RowForExponent(S > 1);
  Write("               ", p - 1, " = ");
  WriteTwoTo(S);
  WriteLn("∙", Q);

  const Whole w = PowerMod(a, (Q - 1) / 2, p);
  Whole R = Mult(a, w, p);              // a^((Q+1)/2)
  Whole t = Mult(a, Mult(w, w, p), p);  // a^Q, and R² ≡ t∙a
  LineEnd();
  RowForExponent(Q > 1);
  // Lines too long for the row break between terms or words (see Formula); a
  // factor in parentheses stays whole with its exponent.
  Formula note;
  note.Words("We note that ").Add("(");
  AddPower(note, a, (Q + 1) / 2).Add(")² ≡ ");
  AddPower(note, a, Q).Add("∙", a, " (mod ", p, ").").WriteLn();
  WriteLn("That is, ");
  WriteSquareLine(Formula().Add("     "), R, t, a, p, ".");
  LineEnd();

  if (t > 1) {
    Pause();
    // The order 2^i of t; u is the value squared last.
    int i = 0;
    Whole u = t;
    for (;;) {
      const Whole square = Mult(u, u, p);
      ++i;
      if (square == 1 || i > S) break;
      u = square;
    }
    if (i > S) {
      CompositeHead(p);
      WriteLn("because ", a, "^(p-1) ≡ ", u, " (mod p),");
      WriteLn("not 1 as it should be.");
      Halt(0);
    }
    if (u < p - 1) {
      CompositeHead(p);
      WriteLn("because ", u, "² ≡ 1 (mod p)");
      WriteLn("but ", u, " is not ≡ ±1 (mod p) as it should be.");
      Halt(0);
    }
    if (i == S) {
      WriteLn(a, " is a quadratic nonresidue of ", p);
      WriteLn("(assuming that ", p, " really is prime).");
      Halt(0);
    }

    // Euler's criterion: a^h ≡ 1 since the order of t divides h.
    RowForExponent(i > 1);
    Formula squaring;
    squaring.Words("By repeated squaring, we find that ", t, " has order ");
    AddPower(squaring, 2, i).Add(" (mod ", p, ").").WriteLn();
    RowForExponent(i > 1);
    Write("Since ");
    WriteTwoTo(i);
    WriteLn("│", h, ", this implies that");
    RowForExponent(h > 1);
    Write("          ");
    WritePower(a, h);
    WriteLn(" ≡ 1 (mod ", p, "),");
    Formula().Words("so that by Euler's criterion ", a, " is a quadratic residue of ", p, ",").WriteLn();
    WriteLn("assuming that ", p, " really is prime.");
    Pause();

    RowForExponent(S > 1);
    Write("In order to find an element of order ");
    WriteTwoTo(S);
    WriteLn(" we first locate a ");
    WriteLn("quadratic nonresidue modulo ", p, ".");

    // The least z from 10001 with z^h ≡ -1. Any other value than 0 and ±1
    // proves p composite. For a prime p about every second z will do; a
    // composite p that gave 1 to every z prime to it is caught at the first z
    // that shares a factor with it (but not all: that z gives 0).
    Whole z = 10000;
    for (;;) {
      ++z;
      const Whole v = PowerMod(z, h, p);
      if (1 < v && v < p - 1) {
        CompositeHead(p);
        WriteLn("because ", ModReduce(z, p), "^((p-1)/2) ≡ ", v, " (mod p),");
        WriteLn("not ±1 (mod p) as it should be.");
        Halt(0);
      }
      if (v == p - 1) break;
    }
    z = ModReduce(z, p);
    RowForExponent(h > 1);
    Write("Since ");
    WritePower(z, h);
    WriteLn(" ≡ -1 (mod ", p, "),");
    WriteLn("by Euler's criterion we deduce that");
    WriteLn(z, " is a quadratic nonresidue modulo ", p, ",");
    WriteLn("assuming that ", p, " really is prime.");
    Pause();

    Whole c = PowerMod(z, Q, p);
    RowForExponent(Q > 1 || S > 1);
    Formula hence;
    hence.Words("Hence ");
    AddPower(hence, z, Q).Add(" ≡ ", c, " (mod ", p, ")").Words(" has order ");
    AddPower(hence, 2, S).Add(".").WriteLn();
    LineEnd();
    Pause();

    // The passes: c has order 2^M, t has order 2^i with i < M, and R² ≡ t∙a.
    // Multiplying by b² for the b of order 2^(i+1) lowers the order of t.
    int M = S;
    while (t != 1) {
      const int k = M - i - 1;  // squarings of c to reach order 2^(i+1)
      if (k > 0) {
        RowForExponent(M > 1);
        Write("Since ", c, " has order ");
        WriteTwoTo(M);
        WriteLn(" (mod ", p, "),");
        LineEnd();
        RowForExponent(k > 1);
        Write(c);
        detail::RaiseCursor();
        Write("2");
        if (k > 1) WriteRaised(k);
        detail::LowerCursor();
        for (int j = 0; j < k; ++j) c = Mult(c, c, p);
        Write(" ≡ ", c, " (mod ", p, ")", " has order 2");
        WriteRaised(i + 1);
        WriteLn(".");
        Pause();
      }
      const Whole b = c;
      c = Mult(b, b, p);
      WriteLn("We multiply both sides of the congruence");
      WriteSquareLine(Formula(), R, t, a, p, "");
      WriteLn("by ", b, "² ≡ ", c, " (mod ", p, "),");
      WriteLn("to obtain the congruence");
      Formula()
          .Atom("(", b, "∙", R, ")²")
          .Add(" ≡ ")
          .Atom("(", c, "∙", t, ")")
          .Factor(a)
          .Add(" (mod ", p, ").")
          .WriteLn();
      R = Mult(b, R, p);
      const Whole previous_t = t;
      t = Mult(c, t, p);
      WriteSquareLine(Formula().Words("That is, "), R, t, a, p, ".");
      Pause();
      if (t > 1) {
        RowForExponent(i > 1);
        Write("Since ", previous_t, " and ", c, " both have order ");
        WriteTwoTo(i);
        WriteLn(",");
        M = i;
        // t^(2^M) = 1 (both factors have order 2^M), so this ends within M
        // squarings; u is the value squared last, a square root of 1.
        i = 0;
        for (Whole v = t; v > 1; ++i) {
          u = v;
          v = Mult(v, v, p);
        }
        if (u < p - 1) {
          WriteLn("ERROR!  ", p, " is composite, because");
          WriteLn(u, "² ≡ 1 (mod ", p, "), but ");
          WriteLn("1 < ", u, " < ", p - 1, ".");
          Halt(0);
        }
        WriteLn("the order of their product, ", t, ",");
        WriteLn("is a smaller power of 2.  By repeated squaring");
        RowForExponent(i > 1);
        Write("we discover that the order of ", t, " is ");
        WriteTwoTo(i);
        WriteLn(".");
        Pause();
      }
    }
    LineEnd();
  }

  if (2 * R > p) {
    Formula()
        .Words("The other solution of this congruence is ")
        .Add(p, " - ", R, " = ", p - R, ".")
        .WriteLn();
    R = p - R;
  }
  if (Mult(R, R, p) != a) {
    WriteLn("The algorithm produced an incorrect answer.");
    WriteLn("Are you SURE that ", p, " is prime?");
    Halt(0);
  }
  return R;
}

// A fractional parameter is taken to the nearest integer (ties to even).
const Parameters kParameters{OnBadParameter::kStop, {{{"a", -kLimit, kLimit, true}, {"p", 1, kLimit, true}}}};

void Main(const CommandLine& line) {
  Whole a, p;
  if (line.Taken()) {
    a = line[0];
    p = line[1];
  } else {
    ClrScr();
    a = GetNumber(WhereX(), WhereY(), "Enter   a = ", "where │a│ ≤ 1000000000000000000.", -kLimit, kLimit);
    p = GetNumber(WhereX(), WhereY(),
                  "Enter prime modulus p = ", "          where 0 < p ≤ 1000000000000000000.", 2, kLimit);
  }
  const Whole x = Walk(a, p);
  LineEnd();
  WriteLn(x, "² ≡ ", a, " (mod ", p, ")");
}

}  // namespace

NT_PROGRAM(Main, kParameters)
