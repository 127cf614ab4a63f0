// det-walk: det(A) (mod m) for an n x n integer matrix (n <= 9, m < 10^9),
// explained step by step: the entries reduced modulo m, each column cleared below
// the diagonal by the Euclidean algorithm on pairs of rows, the diagonal
// multiplied. Every step redraws the matrix with the rows and the column
// concerned highlighted and waits for Enter.
#include <algorithm>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/entry.h"
#include "console/program.h"
#include "modkit/detmod.h"
#include "walks/matrix_draw.h"

using namespace nt;

namespace {

constexpr Whole kEntryLimit = kTenTo9;  // entries and m stay below it

void Pause() {
  Write("Press <Return> to continue ... ");
  WaitForReturn();
}

// The columns an entry takes: its digits, and a "-" when it is negative.
int EntryWidth(Whole x) { return DigitCount(x) + (x < 0 ? 1 : 0); }

// A line end, unless the row just written filled all 80 columns and the cursor
// has already moved to the next row.
void EndRow() {
  if (WhereX() != 1) LineEnd();
}

// The matrix on a cleared screen, rows r1 and r2 blue on light grey, column c red
// in those rows and blue on light grey in the others, with a light grey bar under
// it (0: none). Entries stand in fields of w columns (wide enough for every entry
// of A and every residue), widened for all rows only for an entry longer than w
// (the two blanks before each field keep neighbours apart) and while the rows
// still fit in 80 columns. A row being reduced holds larger numbers
// for a moment; where they would make the rows too wide, only that row gets the
// wider fields it needs. A row too wide for one screen row goes on over further
// rows (as many entries on each as fit, the later ones indented by half a field
// so that they stand apart from the columns above). A matrix whose rows do not
// fit even with fields of w has no blank rows between its rows.
void ShowMatrix(const SquareMatrix& b, int n, int w, int r1, int r2, int c) {
  auto fits = [n](int field) { return 4 + n * (field + 2) <= 80; };
  int widest = 0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) widest = std::max(widest, EntryWidth(b[i][j]));
  const bool wide = !fits(w);
  const bool aligned = !wide && fits(std::max(w, widest));
  const int common = aligned ? std::max(w, widest) : w;

  ClrScr();
  LineEnd();
  for (int i = 1; i <= n; ++i) {
    const bool lit = i == r1 || i == r2;
    int field = common;
    if (!aligned)
      for (int j = 0; j < n; ++j) field = std::max(field, EntryWidth(b[i - 1][j]));
    const int hang = (field + 2) / 2;  // indent of the row's continuation rows
    for (int first = 1; first <= n;) {
      const int room = 76 - (first > 1 ? hang : 0);
      const int last = fits(field) ? n : std::min(n, first - 1 + std::max(1, room / (field + 2)));
      Write("    ");
      if (lit) {
        TextColor(kBlue);
        TextBackground(kLightGray);
      }
      if (first > 1) Write(std::string(hang, ' '));
      for (int j = first; j <= last; ++j) {
        Write("  ");
        if (j == c) {
          if (lit) {
            TextColor(kRed);
          } else {
            TextColor(kBlue);
            TextBackground(kLightGray);
          }
        }
        Write(WholeText(b[i - 1][j - 1], field));
        if (j == c) {
          if (lit) {
            TextColor(kBlue);
          } else {
            TextColor(kYellow);
            TextBackground(kBlue);
          }
        }
      }
      if (lit) {
        TextColor(kYellow);
        TextBackground(kBlue);
      }
      EndRow();
      first = last + 1;
    }
    if (wide) continue;
    Write("    ");
    for (int j = 1; j <= n; ++j) {
      Write("  ");
      if (j == c) TextBackground(kLightGray);
      Write(std::string(common, ' '));
      if (j == c) TextBackground(kBlue);
    }
    EndRow();
  }
  LineEnd();
  LineEnd();
}

// The steps of the elimination, each on a fresh drawing of the matrix.
struct Walk {
  const SquareMatrix& b;
  int n;
  Whole m;
  int w;

  void Show(int r1, int r2, int c) const { ShowMatrix(b, n, w, r1, r2, c); }

  void Reduced() {
    Show(0, 0, 0);
    WriteLn("We apply row operations to this matrix, reducing elements (mod ", m, ")");
    WriteLn("as we go, until the matrix is in upper-triangular form.");
    Pause();
  }
  void AllZero(int k) {
    Show(0, 0, k);
    WriteLn("All the elements in rows ", k, " through ", n, " of column ", k, " are 0.");
    WriteLn("Hence the determinant is ≡ 0 (mod m),", "so we can cease this nonsense.");
    Pause();
  }
  void BeginColumn(int k) {
    Show(0, 0, k);
    WriteLn("Initiating work on column ", k, ".");
    Pause();
  }
  void BeginPair(int i, int j, int k) {
    Show(i, j, k);
    WriteLn("Will subtract integral multiples of row ", j, " from row ", i, ",");
    WriteLn("and vice versa, until a(", i, ", ", k, ") = 0 or a(", j, ", ", k, ") = 0.");
  }
  void Quotient(Whole q, int i, int j, int) {
    if (q > 0) {
      WriteLn("Subtract ", q, " times row ", j, " from row ", i);
    } else {
      WriteLn("Add ", -q, " times row ", j, " to row ", i);
    }
    Pause();
  }
  void Subtracted(int i, int j, int k) {
    Show(i, j, k);
    WriteLn("Next we reduce the elements in row ", i, " modulo ", m, ".");
    Pause();
  }
  void RowReduced(int i, int j, int k) { Show(i, j, k); }
  void EndPair(int j, int k) {
    WriteLn("The Euclidean algorithm has terminated, as ");
    WriteLn("a(", j, ", ", k, ") = 0.");
    WriteLn("Press <Return> to continue.");
    WaitForReturn();
  }
  void Swap(int k, int i) {
    Show(k, i, k);
    WriteLn("Next we swap rows ", k, " and ", i, ".");
    WriteLn("(This multiplies the determinant by -1.)");
    Pause();
  }
  void EndColumn(int k) {
    Show(0, 0, k);
    WriteLn("Work on column ", k, " is complete.");
    Pause();
  }
  void Triangular() {
    Show(0, 0, 0);
    WriteLn("The matrix is now in upper-triangular form.");
    WriteLn("We next multiply the diagonal elements, reducing the product ", "(mod m) as we go.");
    Pause();
  }
};

// An entry, rounded to the nearest integer (ties to even), asked again in place
// while its absolute value is 10^9 or more, the reason under it.
Whole ReadEntry(int i, int j) {
  Whole value = 0;
  AskInPlace(WhereX(), WhereY(), Concat("a(", i, ", ", j, ") = "), "", [&](std::string& reason) {
    const std::optional<TypedNumber> x = ReadNumber();
    if (!x) return false;
    if (x->magnitude < static_cast<unsigned __int128>(kEntryLimit)) {
      value = x->Rounded();
      if (value < kEntryLimit && value > -kEntryLimit) return true;
    }
    reason = "The elements must have absolute value smaller than 1E9.";
    return false;
  });
  return value;
}

// The result stays on the screen when the program ends: no wait, no clearing.
void Main() {
  TextColor(kYellow);
  TextBackground(kBlue);
  ClrScr();
  const Whole m = GetNumber(WhereX(), WhereY(), "Calculate det(A) (mod m) where m = ",
                            "   (m must be an integer, 0 < m < 1000000000)", 1, kEntryLimit - 1);
  const int n = static_cast<int>(GetNumber(
      WhereX(), WhereY(), "A is an nxn matrix with n = ", " (n must be an integer, 1 ≤ n ≤ 9)", 1, 9));
  WriteLn("The elements of A are:");
  SquareMatrix a{};
  Whole largest = m;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      const Whole x = ReadEntry(i, j);
      a[i - 1][j - 1] = x;
      largest = std::max(largest, x < 0 ? -x : x);
    }
  const int w = 2 + DigitCount(largest);  // largest >= 0

  ShowMatrix(a, n, w, 0, 0, 0);
  WriteLn("Will begin by reducing the elements of A (mod ", m, ").");
  Pause();
  SquareMatrix b = a;
  Walk walk{b, n, m, w};
  const Whole d = DetMod(b, n, m, walk);

  ClrScr();
  DrawBracketed(a, n, w, 0, n * n);
  LineEnd();
  WriteLn("det(A) ≡ ", d, " (mod ", m, ").");
}

}  // namespace

NT_PROGRAM(Main)
