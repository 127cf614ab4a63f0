// The layout of the walkthroughs' long lines: formulas with raised exponents and
// lines of words that hold long numbers. A line that fits on its row is written as
// it stands, its exponents on the row above. A longer one breaks between terms,
// at the last break point that keeps the row within 80 columns: before " = ",
// " ≡ ", " + ", " - ", "∙", "*", " (mod ", after a comma, before a factor set side
// by side with the one before it, or, in words, at a blank. It never breaks inside
// a number, a piece given whole (a factor in parentheses, an index) or between a
// base and its exponent. A continuation row starts under the formula's " = " or
// " ≡ " sign when the rest fits there, else after 4 blanks; a piece wider than
// that alone starts in column 1. A continuation row that holds an exponent has an
// empty row above it for the exponent, so that nothing is written over text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "whole/text.h"

namespace nt {

// A piece of a formula: its text on the formula's row, the exponent raised over
// its end, and whether the row may break before it.
struct FormulaPiece {
  std::string text;
  std::string exponent;
  bool break_before = false;
};

// Where the layout puts a piece: row 0 is the row the formula starts on, every
// further row a continuation row. A piece wider than a row is written in rows of
// 80 columns, each continuing in column 1 (rows, then, is more than 1).
struct PlacedPiece {
  int row = 0;
  int column = 0;
  std::string text;
  int exponent_column = 0;  // on the row above row
  std::string exponent;
  int rows = 1;
};

struct FormulaLayout {
  std::vector<PlacedPiece> pieces;
  // For every row from 1 on: whether an empty row for exponents comes before it.
  std::vector<bool> exponent_row;
  int rows = 1;
  // The column that lines going on under the formula start at: that of its
  // " = " or " ≡ " (the blank before the sign) as laid out, or, when a
  // continuation row had to start after 4 blanks, the column of those blanks'
  // last; the start column when the formula has neither.
  int column = 0;
  // The column after the last piece on the last row; 81 when it ends in column 80.
  int end_column = 0;
};

struct FormulaOptions {
  // The start row is blank left of the start column: a formula that does not fit
  // from there may begin further left on it, rather than on a row of its own.
  bool start_row_free = false;
  // Every continuation row has a row for exponents above it, needed or not.
  bool spaced = false;
};

// The layout of the pieces from the start column (1 to 80).
FormulaLayout LayOutFormula(const std::vector<FormulaPiece>& pieces, int start_column,
                            FormulaOptions options = {});

// A formula built piece by piece and written at the cursor:
//   Formula().Add(" = ", a).Raise("2∙", q).Add("∙", c).WriteLn();
class Formula {
 public:
  // Text that may break before " = ", " ≡ ", " + ", " - ", "∙", "*", " (mod " and
  // after a comma (numbers never hold one of these).
  template <class... A>
  Formula& Add(const A&... parts) {
    return AddText(Concat(parts...));
  }
  // A piece that never breaks: a factor in parentheses, an index. The row may
  // break before it as before text that starts as it does.
  template <class... A>
  Formula& Atom(const A&... parts) {
    return AddAtom(Concat(parts...));
  }
  // A factor set side by side with the one before it, as F(i) in 2F(i)F(i+1):
  // the row may break before it.
  template <class... A>
  Formula& Factor(const A&... parts) {
    return AddPiece(Concat(parts...), true);
  }
  // Words, which may break at every blank (a number among them stays whole).
  template <class... A>
  Formula& Words(const A&... parts) {
    return AddWords(Concat(parts...));
  }
  // The exponent of the last piece, raised over its end.
  template <class... A>
  Formula& Raise(const A&... parts) {
    return RaiseText(Concat(parts...));
  }
  // Every continuation row gets a row for exponents above it.
  Formula& Spaced() {
    spaced_ = true;
    return *this;
  }

  // Writes the formula from the cursor and leaves the cursor after it, at column
  // 1 of the next row when it ended in column 80. Returns the column for the
  // lines that go on under it (see FormulaLayout::column).
  int Write() const;
  // The same, then a line end unless the formula ended in column 80 (where the
  // cursor has gone on to the next row already).
  int WriteLn() const;

  const std::vector<FormulaPiece>& Pieces() const { return pieces_; }
  // The text of the whole formula on one line, exponents left out.
  std::string Text() const;

 private:
  Formula& AddText(const std::string& text);
  Formula& AddPiece(std::string text, bool break_before);
  Formula& AddAtom(const std::string& text);
  Formula& AddWords(const std::string& text);
  Formula& RaiseText(const std::string& exponent);

  std::vector<FormulaPiece> pieces_;
  bool spaced_ = false;
};

// A line at a column: the formula written from column `column` of the cursor's
// row, then a line end (see Formula::WriteLn). Returns its column as WriteLn does.
int WriteLnAt(int column, const Formula& formula);

// The rows of a formula without exponents for a screen that places each row
// itself (centred, say): it breaks at the same points, at the last that keeps
// the row within 80 columns, and a row starts at its first non-blank character.
std::vector<std::string> FormulaRows(const Formula& formula);

}  // namespace nt
