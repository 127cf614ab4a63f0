// det-menu: det(A) (mod m) for an n x n integer matrix (n <= 9, 1 <= m < 10^9)
// through a menu: assign the dimension, build the matrix, choose the modulus,
// determine the determinant, exit, alter one element. The dimension, the matrix
// and the modulus persist between choices.
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/entry.h"
#include "console/program.h"
#include "modkit/detmod.h"
#include "walks/matrix_draw.h"

using namespace nt;

namespace {

constexpr Whole kLimit = 999999999;  // |entries| and m stay at most this
constexpr std::string_view kReturnPrompt = "Press <Return> to continue ... ";
constexpr const char* kEntryHint = "The elements of A must have absolute value less than 1,000,000,000.";

struct Menu {
  int n = 0;
  int nmax = 0;
  SquareMatrix a{};
  Whole m = 0;
  bool has_dimension = false;
  bool built = false;
  bool has_modulus = false;
};

// The matrix between brackets, centred, showing its first count entries (row
// order), then an empty line.
void Draw(const Menu& s, int count) {
  ClrScr();
  const int w = BracketWidth(s.a, s.n, count);
  const int pad = s.n * w <= 72 ? (72 - s.n * w) / 2 : 0;
  DrawBracketed(s.a, s.n, w, pad, count);
  LineEnd();
}

void WriteChoice(int row, const char* red, const char* black) {
  GotoXY(25, row);
  TextColor(kRed);
  Write(red);
  TextColor(kBlack);
  Write(black);
}

// The menu; returns the choice, A to F (E at the end of the input).
char Choose() {
  GotoXY(25, 3);
  Write("Calculate det(A) (mod m)");
  GotoXY(20, 7);
  Write("Choose one of the alternatives A-F :");
  WriteChoice(9, "A    A", "ssign dimension of matrix");
  WriteChoice(10, "B    B", "uild matrix");
  WriteChoice(11, "C    C", "hoose modulus");
  WriteChoice(12, "D    D", "etermine value of det(A) (mod m)");
  WriteChoice(13, "E    E", "xit");
  WriteChoice(14, "F    F", "orm altered matrix");
  GotoXY(20, 16);
  return ReadChoice("ABCDEF", 'E');
}

void AssignDimension(Menu& s) {
  int n = 1;
  ClrScr();
  for (;;) {
    if (n < 1 || n > 9) {
      GotoXY(10, 5);
      Write("The dimension n of A must be an integer ", "in the range 1 ≤ n ≤ 9.");
    }
    GotoXY(35, 10);
    Write("n = ");
    n = ReadLongInt().value_or(0);  // text that is no number is refused like 0
    if (n >= 1 && n <= 9) {
      KeepLastLine();
      break;
    }
    ClrScr();
  }
  s.n = n;
  s.has_dimension = true;
  if (n > s.nmax) {
    s.nmax = n;
    s.built = false;
  }
}

// An element, typed after the label at the cursor; the hint on the row below.
Whole ReadElement() { return GetNumber(WhereX(), WhereY(), "", kEntryHint, -kLimit, kLimit); }

void BuildMatrix(Menu& s) {
  if (!s.has_dimension) {
    ClrScr();
    GotoXY(20, 10);
    Write("The dimension must be assigned first.");
    Delay(2000);
    return;
  }
  for (int i = 1; i <= s.n; ++i)
    for (int j = 1; j <= s.n; ++j) {
      Draw(s, (i - 1) * s.n + (j - 1));
      GotoXY(5, 20);
      ClrEol();
      Write("Enter a(", i, ", ", j, ") = ");
      s.a[i - 1][j - 1] = ReadElement();
    }
  Draw(s, s.n * s.n);
  Delay(2000);
  s.built = true;
}

void ChooseModulus(Menu& s) {
  for (;;) {
    ClrScr();
    const char* prompt = "Choose the modulus, m = ";
    if (s.has_modulus) {
      GotoXY(20, 7);
      Write("Current modulus is m = ", s.m, ".");
      prompt = "Choose a new modulus, m = ";
    }
    GotoXY(20, 12);
    Write(prompt);
    // Text that is no number is refused like 0; far beyond the bounds the value
    // is not rounded (it may not fit in 64 bits).
    const TypedNumber x = ReadNumber().value_or(TypedNumber{});
    const bool near = x.magnitude < static_cast<unsigned __int128>(kTenTo9);
    const Whole m = near ? x.Rounded() : (x.negative ? -kTenTo9 : kTenTo9);
    if (m >= 1 && m <= kLimit) {
      KeepLastLine();
      s.m = m;
      break;
    }
    GotoXY(10, 17);
    Write("The modulus m must be an integer ", "in the interval [1, 1E9).");
    s.has_modulus = false;
    Delay(2000);
  }
  s.has_modulus = true;
}

// The first missing item of dimension, matrix (and modulus when asked), written
// at the cursor for 2 seconds; true when there was one.
bool Missing(const Menu& s, bool modulus_too) {
  const char* message = nullptr;
  if (!s.has_dimension) {
    message = "The dimension n has not been assigned.";
  } else if (!s.built) {
    message = "The matrix A has not been built.";
  } else if (modulus_too && !s.has_modulus) {
    message = "The modulus m has not been chosen.";
  }
  if (!message) return false;
  Write(message);
  Delay(2000);
  return true;
}

void Determine(Menu& s) {
  if (Missing(s, true)) return;
  Draw(s, s.n * s.n);
  SquareMatrix b = s.a;
  const Whole d = DetMod(b, s.n, s.m);
  const int length = 16 + DigitCount(d) + DigitCount(s.m);  // 0 <= d < m
  WriteLn(std::string((80 - length) / 2, ' '), "det(A) ≡ ", d, " (mod ", s.m, ")");
  Write(std::string((80 - TextWidth(kReturnPrompt)) / 2, ' '), kReturnPrompt);
  WaitForReturn();
}

// A digit 1 to 9 typed (other keys are ignored), written; its value.
int ReadDigit() {
  const char digit = ReadChoice("123456789");
  Write(std::string(1, digit));
  return digit - '0';
}

void AlterElement(Menu& s) {
  if (Missing(s, false)) return;
  ClrScr();
  Draw(s, s.n * s.n);
  GotoXY(5, 20);
  Write("Enter coordinates (i, j) of element to be altered, i = ");
  const int i = ReadDigit();
  Write(" j = ");
  const int j = ReadDigit();
  GotoXY(5, 21);
  Write("Enter a(", i, ", ", j, ") = ");
  s.a[i - 1][j - 1] = ReadElement();
  Draw(s, s.n * s.n);
  Delay(2000);
}

void Main() {
  SaveDisplayMode();
  Menu s;
  TextColor(kBlack);
  TextBackground(kLightGray);
  ClrScr();
  for (;;) {
    const char choice = Choose();
    // Escape at a prompt of a choice abandons it: back to the menu with the
    // dimension, matrix and modulus as they were.
    const Menu before = s;
    const bool done = AbandonOnEscape([&] {
      switch (choice) {
        case 'A': AssignDimension(s); break;
        case 'B': BuildMatrix(s); break;
        case 'C': ChooseModulus(s); break;
        case 'D': Determine(s); break;
        case 'F': AlterElement(s); break;
        default: break;
      }
    });
    if (!done) s = before;
    ClrScr();
    if (choice == 'E') break;
  }
  RestoreDisplayMode();
}

}  // namespace

NT_PROGRAM(Main)
