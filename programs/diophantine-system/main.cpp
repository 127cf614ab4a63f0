// diophantine-system: the complete integral solution of Ax = b, m equations in n
// unknowns (m, n <= 10), by integer row and column operations that make A
// diagonal; on request every operation is announced and the array shown after it.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/entry.h"
#include "console/program.h"
#include "diagonalise.h"

using namespace nt;
using namespace nt::diophantine_system;

namespace {

// m or n: asked until 1 <= value <= 10. A refused value is erased and asked
// again in place, the reason under it.
int ReadSize(const char* name) {
  std::int32_t v = 0;
  AskInPlace(WhereX(), WhereY(), Concat(name, " = "), "", [&](std::string& reason) {
    const std::optional<std::int32_t> typed = ReadLongInt();
    if (!typed) return false;
    v = *typed;
    if (v > kMaxSize) {
      reason = Concat("Too large.  Must have ", name, " ≤ ", kMaxSize, ".");
    } else if (v < 1) {
      reason = Concat("Too small.  Must have ", name, " ≥ ", 1, ".");
    }
    return reason.empty();
  });
  return v;
}

// One coefficient or right-hand side: an integer of absolute value below 10^9.
// A refused entry is erased and asked again in place, the reason under it.
template <class... Label>
Whole ReadEntry(const Label&... label) {
  Whole value = 0;
  AskInPlace(WhereX(), WhereY(), Concat(label...), "", [&](std::string& reason) {
    const std::optional<TypedNumber> x = ReadNumber();
    if (!x) return false;
    if (x->Compare(kTenTo9) >= 0 || x->Compare(-kTenTo9) <= 0) {
      reason = "Entry must have absolute value less than 1E9.  Try again.";
    } else if (!x->IsIntegral()) {
      reason = "Entry must be an integer.  Try again.";
    } else {
      value = x->Rounded();
    }
    return reason.empty();
  });
  return value;
}

// Writes the pieces on one row, or, when they do not fit in 80 columns, on as many
// rows as they need, breaking only between pieces: a piece that would run past
// column 80 starts a new row, indented by 4 blanks. Then a line end (none after
// a row that filled column 80: the cursor is on the next row already).
void WritePieces(const std::vector<std::string>& pieces) {
  constexpr std::size_t kIndent = 4;
  std::string row;
  for (const std::string& piece : pieces) {
    if (row.size() > kIndent && row.size() + piece.size() > 80) {
      WriteRow(row);
      row.assign(kIndent, ' ');
    }
    row += piece;
  }
  WriteRow(row);
}

// A (with b as a last column), an empty line, U, an empty line. Columns are 7
// wide, or wider where an entry needs it, so that neighbouring entries always
// have a blank between them; U's columns stand under A's. A row too wide for the
// screen goes on over further rows, broken between entries (A's and U's rows at
// the same columns).
void ShowArray(const System& s) {
  int width[kMaxSize + 1];
  for (int j = 0; j < s.n; ++j) {
    width[j] = 7;
    for (int i = 0; i < s.m; ++i)
      width[j] = std::max(width[j], 1 + static_cast<int>(WholeText(s.a[i][j]).size()));
    for (int i = 0; i < s.n; ++i)
      width[j] = std::max(width[j], 1 + static_cast<int>(WholeText(s.u[i][j]).size()));
  }
  width[s.n] = 7;
  for (int i = 0; i < s.m; ++i)
    width[s.n] = std::max(width[s.n], 1 + static_cast<int>(WholeText(s.b[i]).size()));
  for (int i = 0; i < s.m; ++i) {
    std::vector<std::string> row;
    for (int j = 0; j < s.n; ++j) row.push_back(WholeText(s.a[i][j], width[j]));
    row.push_back(WholeText(s.b[i], width[s.n]));
    WritePieces(row);
  }
  LineEnd();
  for (int i = 0; i < s.n; ++i) {
    std::vector<std::string> row;
    for (int j = 0; j < s.n; ++j) row.push_back(WholeText(s.u[i][j], width[j]));
    WritePieces(row);
  }
  LineEnd();
}

// Announces each operation and shows the array after it, when asked to.
struct AnnouncedSteps {
  const System& s;
  bool show;

  template <class... A>
  void Announce(const A&... sentence) {
    if (!show) return;
    LineEnd();
    WriteLn(sentence...);
    WriteLn("Type <Return> to continue ... ");
    WaitForReturn();
    ClrScr();
  }
  void SwapColumns(int i, int j) { Announce("Will next swap columns ", i, " and ", j, "."); }
  void SwapRows(int i, int j) { Announce("Will next swap rows ", i, " and ", j, "."); }
  void AddRows(Whole c, int i, int j) { Announce("Will next add ", c, " times row ", i, " to row ", j, "."); }
  void AddColumns(Whole c, int i, int j) {
    Announce("Will next add ", c, " times column ", i, " to column ", j, ".");
  }
  void NegateRow(int i) { Announce("Will next multiply row ", i, " by -1."); }
  void NegateColumn(int i) { Announce("Will next multiply column ", i, " by -1."); }
  void Done() {
    if (show) ShowArray(s);
  }
};

// Whether to show the calculation: Y or N in either case; other keys are ignored.
bool AskShow() {
  Write("Display calculation as it is performed? (y or n)");
  const char answer = ReadChoice("YN");
  DelLine();
  return answer == 'Y';
}

// The answer lines; a line too long for the screen is broken between its terms.
void WriteSolution(const System& s, const Outcome& o) {
  const int n = s.n, k = s.k;
  if (k == n) {
    WriteLn("The given system has exactly one ", "integral solution, namely ");
    for (int i = 0; i < n; ++i) WritePieces({"x" + std::to_string(i + 1) + " = " + WideText(o.x[i])});
    return;
  }
  WriteLn("The given system has infinitely many ", "integral solutions, namely ");
  LineEnd();
  if (k == n - 1) {
    for (int i = 0; i < n; ++i)
      WritePieces(
          {"x" + std::to_string(i + 1) + " = " + WideText(o.x[i]), " + " + WholeText(s.u[i][n - 1]) + "k"});
    LineEnd();
    WriteLn("where k runs over all integral values.");
    return;
  }
  for (int i = 0; i < n; ++i) {
    std::vector<std::string> line{"x" + std::to_string(i + 1) + " = " + WideText(o.x[i])};
    for (int j = 1; j <= n - k; ++j)
      line.push_back(" + " + WholeText(s.u[i][k + j - 1]) + "k(" + std::to_string(j) + ")");
    WritePieces(line);
    LineEnd();
  }
  WriteLn("where k(1), ..., k(", n - k, ") independently take ", "integral values.");
}

// Every end leaves the last screen, the outcome included, on the terminal.
void Main() {
  TextColor(kYellow);
  TextBackground(kBlue);
  ClrScr();
  WriteLn("To find the complete solution set of a system of m simultaneous");
  WriteLn("linear Diophantine equations in n variables, written in the form");
  WriteLn("Ax = b, enter");
  System s;
  s.m = ReadSize("m");
  s.n = ReadSize("n");
  for (int i = 1; i <= s.m; ++i) {
    for (int j = 1; j <= s.n; ++j) s.a[i - 1][j - 1] = ReadEntry("a(", i, ", ", j, ") = ");
    s.b[i - 1] = ReadEntry("b(", i, ") = ");
  }
  Start(s);

  ClrScr();
  WriteLn("The initial array is:");
  LineEnd();
  ShowArray(s);
  LineEnd();
  Delay(1000);
  const bool show = AskShow();

  AnnouncedSteps steps{s, show};
  if (!Diagonalise(s, steps)) {
    LineEnd();
    WriteLn("Entry larger than 1E18 encountered -- ", "calculation aborted.");
    Halt(0);
  }
  ClrScr();
  if (show) {
    ClrScr();
    WriteLn("The simplified array is now:");
    LineEnd();
    ShowArray(s);
    LineEnd();
    Write("Type <Return> to continue ... ");
    WaitForReturn();
  }
  GotoXY(1, WhereY() - 1);
  ClrEol();

  const Outcome o = Solve(s);
  if (o.kind == Kind::kNoRealSolution) {
    WriteLn("The given system has no solution in ", "real variables, and hence none in integers.");
    Halt(0);
  }
  if (o.kind == Kind::kNoCongruenceSolution) {
    WriteLn("The given system has no solution as a congruence (mod ", o.modulus, "),");
    WriteLn("and hence no solution in integers.");
    Halt(0);
  }
  WriteSolution(s, o);
}

}  // namespace

NT_PROGRAM(Main)
