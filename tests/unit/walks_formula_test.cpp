// The layout of long formulas: lines that fit are written as they stand; longer
// ones break between terms, never inside a number or a piece given whole, with
// every exponent on an empty row over its base and nothing written twice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/session.h"
#include "walks/formula.h"

namespace nt {
namespace {

using testing::Session;

// Every formula written here reports a cell it writes over on standard error.
const bool kChecking = setenv("NT_CHECK_FORMULAS", "1", 1) == 0;

const std::string N = "999999999999999999";   // 18 digits
const std::string M = "1000000000000000000";  // 19 digits

std::string Blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }
std::string Ones(int count) { return std::string(static_cast<std::size_t>(count), '1'); }

struct Case {
  const char* name;
  int column, row;     // where the cursor stands when the formula starts
  std::string before;  // the start row's text before it
  std::function<Formula()> formula;
  std::vector<std::string> rows;  // the screen from the row above the start row on
  int returned;                   // the column WriteLn returns: of the sign, or of 4 blanks
  std::pair<int, int> cursor;     // the cursor after WriteLn
};

// clang-format off
const std::vector<Case> kCases = {
    {"fits, written as it stands", 1, 2, "",
     [] { return Formula().Atom("(-5)").Raise("101").Add(" = (-5)").Raise("100").Add("∙(-5)").Raise("1"); },
     {"    101       100     1",
      "(-5)    = (-5)   ∙(-5)"}, 8, {1, 3}},
    {"exactly 80 columns: one row, the cursor on the next", 1, 2, "",
     [] { return Formula().Add("x = ", N, " + ", N, " + ", N, " + 1234567890123"); },
     {"",
      "x = " + N + " + " + N + " + " + N + " + 1234567890123"}, 2, {1, 3}},
    {"81 columns: before \" + \", under the \"=\"", 1, 2, "",
     [] { return Formula().Add("x = ", N, " + ", N, " + ", N, " + 12345678901234"); },
     {"",
      "x = " + N + " + " + N + " + " + N,
      "  + 12345678901234"}, 2, {1, 4}},
    {"before \" - \" at the last break that fits", 1, 2, "",
     [] { return Formula().Add("   S = ", N, " - ", N, " - ", N, " - ", N); },
     {"",
      "   S = " + N + " - " + N + " - " + N,
      "     - " + N}, 5, {1, 4}},
    {"before \"∙\", its exponent kept over its base", 10, 2, "",
     [] { return Formula().Add(" = ", N).Raise("2∙", N, "+1").Add("∙", N).Raise("11").Add("∙", N); },
     {Blanks(30) + "2∙" + N + "+1" + Blanks(19) + "11",
      Blanks(9) + " = " + N + Blanks(22) + "∙" + N,
      Blanks(10) + "∙" + N}, 10, {1, 4}},
    {"before \" (mod \" after a row of exactly 80, under the sign", 1, 2, "",
     [] { return Formula().Add("  ", M, "*", N, " ≡ ", N, "*", N, " (mod ", N, ")"); },
     {"",
      "  " + M + "*" + N + " ≡ " + N + "*" + N,
      Blanks(41) + "(mod " + N + ")"}, 41, {1, 4}},
    {"before \"*\", the rest too long for the sign's column: 4 blanks", 1, 2, "",
     [] { return Formula().Add("  ", M, "*", M, " ≡ ", N, "*", N, " (mod ", N, ")"); },
     {"",
      "  " + M + "*" + M + " ≡ " + N,
      "    *" + N + " (mod " + N + ")"}, 4, {1, 4}},
    {"before \" ≡ \" with no sign yet: 4 blanks", 1, 2, "",
     [] { return Formula().Add("   ", M, "*", M, "*", M, " ≡ ", N, " (mod ", N, ")"); },
     {"",
      "   " + M + "*" + M + "*" + M,
      "    ≡ " + N + " (mod " + N + ")"}, 4, {1, 4}},
    {"after a comma, the rest under the sign", 44, 2, "  (" + M + ", " + N + ")",
     [] { return Formula().Add(" = (1*", N, " + 1, ", N, ")"); },
     {"",
      "  (" + M + ", " + N + ") = (1*" + N + " + 1,",
      Blanks(44) + N + ")"}, 44, {1, 4}},
    {"between factors side by side", 1, 2, "",
     [] {
       return Formula().Add("   U(1101) = 2").Factor("U(", Ones(50), ")").Factor("U(", Ones(50), ")");
     },
     {"",
      "   U(1101) = 2U(" + Ones(50) + ")",
      Blanks(11) + "U(" + Ones(50) + ")"}, 11, {1, 4}},
    {"a head too long for its \" = \": 4 blanks", 1, 2, "",
     [] { return Formula().Atom("   V(", Ones(60), ")").Add(" = V(", Ones(59), ")²"); },
     {"",
      "   V(" + Ones(60) + ")",
      "    = V(" + Ones(59) + ")²"}, 4, {1, 4}},
    {"a piece that fits only at 4 blanks, on rows of its own", 40, 2, "   (-" + N + ")",
     [] { return Formula().Add(" = ", N).Raise("2∙", N, "+1").Add("∙", N); },
     {"",
      "   (-" + N + ")",
      Blanks(24) + "2∙" + N + "+1",
      "    = " + N + Blanks(22) + "∙" + N}, 4, {1, 5}},
    {"the same on a blank row: 4 blanks on that row", 44, 2, "",
     [] { return Formula().Add(" = ", N).Raise("2∙", N, "+1").Add("∙", N); },
     {Blanks(24) + "2∙" + N + "+1",
      "    = " + N + Blanks(22) + "∙" + N}, 4, {1, 3}},
    {"exponents over their bases across two breaks", 1, 2, "",
     [] {
       return Formula().Atom("(-", M, ")").Raise("1", std::string(30, '0'))
           .Add(" = (-", M, ")").Raise(std::string(30, '0')).Add("∙(-", M, ")").Raise("1", std::string(29, '0'));
     },
     {Blanks(22) + "1" + std::string(30, '0'),
      "(-" + M + ")",
      Blanks(28) + std::string(30, '0'),
      "    = (-" + M + ")",
      Blanks(27) + "1" + std::string(29, '0'),
      "    ∙(-" + M + ")"}, 4, {1, 7}},
    {"spaced: a row for exponents over every continuation row", 1, 2, "",
     [] {
       return Formula().Atom("(-", M, ")").Raise(M).Add(" ≡ 3138428376721 (mod 999999999999999989)").Spaced();
     },
     {Blanks(22) + M,
      "(-" + M + ")" + Blanks(19) + " ≡ 3138428376721",
      "",
      Blanks(42) + "(mod 999999999999999989)"}, 42, {1, 5}},
    {"words break at a blank, never inside a number", 1, 2, "",
     [] { return Formula().Words(M, "j + ", M, ".  We wish to determine those values of j"); },
     {"",
      M + "j + " + M + ".  We wish to determine those values",
      "    of j"}, 4, {1, 4}},
    {"a factor and exponent wider than a row: the exponent ends in column 80", 1, 2, "",
     [] { return Formula().Atom("(-", M, ")").Raise(Ones(60)); },
     {Blanks(20) + Ones(60),
      "(-" + M + ")"}, 1, {1, 3}},
    {"a number wider than a row goes on in column 1", 1, 2, "",
     [] { return Formula().Add(std::string(100, '7'), " + 1"); },
     {"",
      std::string(80, '7'),
      std::string(20, '7') + " + 1"}, 1, {1, 4}},
};
// clang-format on

TEST(Formula, TableOfLines) {
  ASSERT_TRUE(kChecking);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Session s;
    int returned = 0;
    ::testing::internal::CaptureStderr();
    s.Run([&] {
      GotoXY(1, c.row);
      Write(c.before);
      GotoXY(c.column, c.row);
      returned = c.formula().WriteLn();
    });
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "a cell written over";
    for (std::size_t i = 0; i < c.rows.size(); ++i)
      EXPECT_EQ(s.Row(c.row - 1 + static_cast<int>(i)), c.rows[i])
          << "row " << c.row - 1 + static_cast<int>(i);
    EXPECT_EQ(s.Row(c.row - 1 + static_cast<int>(c.rows.size())), "") << "nothing more";
    EXPECT_EQ(returned, c.returned);
    EXPECT_EQ(std::make_pair(WhereX(), WhereY()), c.cursor);
  }
}

// Write leaves the cursor after the formula, so that a line goes on; after a
// formula that ended in column 80 it is at column 1 of the next row, as after
// any text that ends there (on the bottom row the screen scrolls).
TEST(Formula, WriteLeavesTheCursorAfterTheLastPiece) {
  Session s;
  s.Run([] {
    GotoXY(1, 2);
    Formula().Add("3 = 3").Raise("2∙2+1").Write();
    EXPECT_EQ(WhereX(), 11);
    EXPECT_EQ(WhereY(), 2);
    GotoXY(1, 25);
    Formula().Add(std::string(70, 'x'), " = 12").Raise("12345").Write();
    EXPECT_EQ(WhereX(), 1);
    EXPECT_EQ(WhereY(), 25);
  });
  EXPECT_EQ(s.Row(23), Blanks(75) + "12345");
  EXPECT_EQ(s.Row(24), std::string(70, 'x') + " = 12");
}

// A formula at the foot of the screen: every row it goes on to scrolls the
// screen, and each exponent still stands on the row over its base.
TEST(Formula, BreaksOnTheBottomRowScroll) {
  Session s;
  s.Run([] {
    GotoXY(1, 25);
    Formula().Add("   ", M, " = (-", M, ")").Raise(Ones(20)).Add("∙(-", M, ")").Raise(Ones(20)).WriteLn();
  });
  EXPECT_EQ(s.Row(21), Blanks(47) + Ones(20));
  EXPECT_EQ(s.Row(22), "   " + M + " = (-" + M + ")");
  EXPECT_EQ(s.Row(23), Blanks(46) + Ones(20));
  EXPECT_EQ(s.Row(24), Blanks(23) + "∙(-" + M + ")");
  EXPECT_EQ(s.Row(25), "");
  EXPECT_EQ(WhereY(), 25);
}

// The check of the tests: a formula written over the screen's text says so.
TEST(Formula, ACellWrittenOverIsReported) {
  Session s;
  ::testing::internal::CaptureStderr();
  s.Run([] {
    GotoXY(1, 2);
    Write("abc");
    GotoXY(2, 2);
    Formula().Add("x = 1").Write();
  });
  const std::string report = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("cell (2, 2)"), std::string::npos) << report;
}

TEST(Formula, PiecesAndBreakPoints) {
  // clang-format off
  struct Case {
    Formula formula;
    std::vector<std::pair<std::string, bool>> pieces;  // text, break before
  } cases[] = {
      {Formula().Add(" = 2∙3*4 + 5 - 6 ≡ 7 (mod 8), 9"),
       {{" = 2", false}, {"∙3", true}, {"*4", true}, {" + 5", true}, {" - 6", true}, {" ≡ 7", true},
        {" (mod 8),", true}, {" 9", true}}},
      {Formula().Add("(-5)∙(-7)"), {{"(-5)", false}, {"∙(-7)", true}}},
      {Formula().Add("= - (15/7)"), {{"=", false}, {" - (15/7)", true}}},
      {Formula().Add("2").Factor("U(11)").Factor("U(100)").Atom("²"),
       {{"2", false}, {"U(11)", true}, {"U(100)", true}, {"²", false}}},
      {Formula().Add("(").Atom("b∙R").Add(")²"), {{"(", false}, {"b∙R", false}, {")²", false}}},
      {Formula().Add("V(1)").Atom(" - 3(-5)"), {{"V(1)", false}, {" - 3(-5)", true}}},
      {Formula().Add("a,").Add("b"), {{"a,", false}, {"b", true}}},
      {Formula().Words("Since  ", 12, " divides"), {{"Since", false}, {"  12", true}, {" divides", true}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, bool>> got;
    for (const FormulaPiece& p : c.formula.Pieces()) got.emplace_back(p.text, p.break_before);
    EXPECT_EQ(got, c.pieces) << c.formula.Text();
  }
}

// Random formulas from random columns: every cell within the row, no cell
// taken twice, every piece whole on its row (but one wider than the row), no
// exponent on a row that holds the formula's text, no row ending before a
// break point where the next row's first piece would have fitted.
TEST(Formula, RandomLayoutsKeepTheRule) {
  std::mt19937 rng(27);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int round = 0; round < 5000; ++round) {
    std::vector<FormulaPiece> pieces;
    const int count = pick(1, 12);
    for (int i = 0; i < count; ++i) {
      FormulaPiece p;
      const int width = pick(0, 9) == 0 ? pick(40, 90) : pick(1, 25);
      p.text = (pick(0, 2) == 0 ? " " : "") + std::string(static_cast<std::size_t>(width), 'a' + i);
      if (pick(0, 2) == 0)
        p.exponent = std::string(static_cast<std::size_t>(pick(1, pick(0, 5) == 0 ? 70 : 20)), 'A' + i);
      p.break_before = i > 0 && pick(0, 2) != 0;
      pieces.push_back(p);
    }
    const int start = pick(1, 80);
    const FormulaOptions options{pick(0, 1) == 1, pick(0, 3) == 0};
    const FormulaLayout layout = LayOutFormula(pieces, start, options);
    SCOPED_TRACE(::testing::Message() << "round " << round << ", start " << start);

    // The screen rows of the layout's rows: an exponent row before a row that needs one.
    ASSERT_EQ(static_cast<int>(layout.exponent_row.size()), layout.rows);
    std::vector<int> screen_row(static_cast<std::size_t>(layout.rows), 0);
    for (int r = 1; r < layout.rows; ++r)
      screen_row[r] = screen_row[r - 1] + 1 + (layout.exponent_row[r] ? 1 : 0);
    std::map<std::pair<int, int>, char> text_cells, exponent_cells;
    auto put = [&](std::map<std::pair<int, int>, char>& cells, int row, int column, const std::string& s) {
      for (char ch : s) {
        ASSERT_GE(column, 1);
        ASSERT_LE(column, Screen::kCols);
        ASSERT_TRUE(cells.emplace(std::make_pair(row, column), ch).second) << "cell taken twice";
        if (++column > Screen::kCols) {
          column = 1;
          ++row;
        }
      }
    };
    for (const PlacedPiece& p : layout.pieces) {
      ASSERT_LT(p.row, layout.rows);
      const bool wide = static_cast<int>(p.text.size()) > Screen::kCols;
      EXPECT_EQ(p.rows > 1, wide);
      if (!wide) {
        EXPECT_LE(p.column + static_cast<int>(p.text.size()) - 1, Screen::kCols) << "a piece cut";
      }
      put(text_cells, screen_row[p.row], p.column, p.text);
      if (!p.exponent.empty()) {
        EXPECT_TRUE(p.row == 0 || layout.exponent_row[p.row]) << "no row for the exponent";
        put(exponent_cells, screen_row[p.row] - 1, p.exponent_column, p.exponent);
      }
    }
    for (const auto& [cell, ch] : exponent_cells)
      for (const auto& [text_cell, text_ch] : text_cells)
        ASSERT_NE(cell.first, text_cell.first) << "an exponent on a row of the formula's text";
    // Rows break only at break points (or inside a run too wide for a row), and
    // only where the run after the break would not have fitted on the row.
    ASSERT_EQ(layout.pieces.size(), pieces.size());
    for (std::size_t i = 1; i < pieces.size(); ++i) {
      if (layout.pieces[i].row == layout.pieces[i - 1].row + layout.pieces[i - 1].rows - 1) continue;
      int run = 0;
      bool raised = false;
      for (std::size_t j = i; j < pieces.size() && (j == i || !pieces[j].break_before); ++j) {
        run += static_cast<int>(pieces[j].text.size() + pieces[j].exponent.size());
        raised = raised || !pieces[j].exponent.empty();
      }
      std::size_t first = i;
      while (first > 0 && !pieces[first].break_before) --first;
      int whole_run = 0;
      for (std::size_t j = first; j < pieces.size() && (j == first || !pieces[j].break_before); ++j)
        whole_run += static_cast<int>(pieces[j].text.size() + pieces[j].exponent.size());
      const PlacedPiece& before = layout.pieces[i - 1];
      const int end =
          before.rows > 1
              ? static_cast<int>(before.text.size()) - (before.rows - 1) * Screen::kCols
              : std::max(before.column + static_cast<int>(before.text.size()) - 1,
                         before.exponent.empty()
                             ? 0
                             : before.exponent_column + static_cast<int>(before.exponent.size()) - 1);
      // The last row of a text wider than a row has that text above it: no
      // exponent goes over it.
      bool under_wide_text = false;
      for (const PlacedPiece& p : layout.pieces)
        under_wide_text = under_wide_text || (p.rows > 1 && p.row + p.rows == layout.pieces[i - 1].row +
                                                                                  layout.pieces[i - 1].rows);
      if (pieces[i].break_before) {
        if (!(under_wide_text && raised)) {
          EXPECT_GT(end + run, Screen::kCols) << "a break where the rest of the run fitted";
        }
      } else {
        EXPECT_GT(whole_run, Screen::kCols - 4) << "a break inside a run that fits a row";
      }
    }
  }
}

}  // namespace
}  // namespace nt
