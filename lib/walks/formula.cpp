#include "walks/formula.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "console/console.h"

namespace nt {

namespace {

constexpr int kCols = Screen::kCols;
// A continuation row that cannot start under the formula's sign starts here,
// after 4 blanks.
constexpr int kIndentColumn = 5;

constexpr std::array<std::string_view, 7> kBreakBefore = {" = ", " ≡ ", " + ", " - ", "∙", "*", " (mod "};

int Width(const FormulaPiece& piece) { return TextWidth(piece.text) + TextWidth(piece.exponent); }

int LeadingBlanks(std::string_view text) {
  int count = 0;
  while (count < static_cast<int>(text.size()) && text[count] == ' ') ++count;
  return count;
}

bool StartsWithSign(std::string_view text) { return text.starts_with(" = ") || text.starts_with(" ≡ "); }

bool BreaksBefore(std::string_view text, std::size_t at) {
  if (at > 0 && text[at - 1] == ',') return true;
  for (std::string_view token : kBreakBefore)
    if (text.substr(at).starts_with(token)) return true;
  return false;
}

class Layout {
 public:
  Layout(const std::vector<FormulaPiece>& pieces, int start, FormulaOptions options)
      : pieces_(pieces), options_(options), rest_(pieces.size() + 1, 0), x_(start) {
    out_.column = start;
    out_.exponent_row.push_back(false);
    for (std::size_t i = pieces.size(); i-- > 0;) rest_[i] = rest_[i + 1] + Width(pieces[i]);
  }

  FormulaLayout Run() {
    // Runs of pieces with no break point between them.
    for (std::size_t first = 0, end = 0; first < pieces_.size(); first = end) {
      for (end = first + 1; end < pieces_.size() && !pieces_[end].break_before;) ++end;
      PlaceRun(first, end);
    }
    out_.rows = row_ + 1;
    if (options_.spaced)
      for (int r = 1; r < out_.rows; ++r)
        if (!chunk_row_[r]) out_.exponent_row[r] = true;
    out_.end_column = x_;
    if (sign_ > 0) out_.column = sign_ - 1;
    if (indented_) out_.column = kIndentColumn - 1;
    return out_;
  }

 private:
  int RunWidth(std::size_t first, std::size_t end) const { return rest_[first] - rest_[end]; }

  // Pieces first..end, which the row may not break between: after the row's last
  // piece when they fit there; else at the start of a row (the start row itself
  // when nothing is on it yet and it is blank to its left), their first
  // non-blank character under the formula's sign when all the rest of the
  // formula fits from there, else after 4 blanks. A run too wide for that is
  // placed piece by piece; a single piece too wide starts in column 1.
  void PlaceRun(std::size_t first, std::size_t end) {
    const int width = RunWidth(first, end);
    if (Fits(first, end, x_)) {
      PlaceFrom(first, end, x_);
      return;
    }
    if (used_ || (row_ == 0 && !options_.start_row_free)) NewRow();
    const int lead = LeadingBlanks(pieces_[first].text);
    const int under_sign = sign_ - lead;
    const int indented = std::max(1, kIndentColumn - lead);
    if (sign_ > 0 && under_sign >= 1 && under_sign + rest_[first] - 1 <= kCols) {
      PlaceFrom(first, end, under_sign);
    } else if (indented + width - 1 <= kCols) {
      PlaceFrom(first, end, indented);
      indented_ = true;
    } else if (end - first > 1) {
      for (std::size_t i = first; i < end; ++i) PlaceRun(i, i + 1);
    } else {
      PlaceWide(pieces_[first]);
    }
  }

  // Whether pieces first..end fit from the column of the row: within column 80,
  // and with no exponent over the last row of a text wider than a row, whose row
  // above holds the rest of that text.
  bool Fits(std::size_t first, std::size_t end, int column) const {
    if (column + RunWidth(first, end) - 1 > kCols) return false;
    if (!chunk_row_[row_]) return true;
    for (std::size_t i = first; i < end; ++i)
      if (!pieces_[i].exponent.empty()) return false;
    return true;
  }

  // A row with nothing on it, whose column is still to be chosen.
  void NewRow() {
    ++row_;
    used_ = false;
    x_ = kCols + 1;
    out_.exponent_row.push_back(false);
    chunk_row_.push_back(false);
  }

  // The pieces one after another from the column, each exponent after its base.
  void PlaceFrom(std::size_t first, std::size_t end, int column) {
    x_ = column;
    for (std::size_t i = first; i < end; ++i) {
      const FormulaPiece& piece = pieces_[i];
      PlacedPiece placed{row_, x_, piece.text, 0, piece.exponent, 1};
      x_ += TextWidth(piece.text);
      if (!piece.exponent.empty()) {
        placed.exponent_column = x_;
        x_ += TextWidth(piece.exponent);
        MarkExponent();
      }
      Note(placed);
    }
  }

  // A piece too wide for a row after 4 blanks, from column 1. An exponent that
  // does not fit after its base ends in column 80, over the base; a text wider
  // than the row goes on in column 1 of the rows below it, its exponent over its
  // first row.
  void PlaceWide(const FormulaPiece& piece) {
    const int text = TextWidth(piece.text), exponent = TextWidth(piece.exponent);
    PlacedPiece placed{row_, 1, piece.text, 0, piece.exponent, std::max(1, (text + kCols - 1) / kCols)};
    if (!piece.exponent.empty()) {
      placed.exponent_column = std::max(1, std::min(text + 1, kCols + 1 - exponent));
      MarkExponent();
    }
    Note(placed);
    for (int r = 1; r < placed.rows; ++r) {
      NewRow();
      chunk_row_[row_] = true;
      used_ = true;
    }
    const int last = text - (placed.rows - 1) * kCols;  // on the last row of the text
    x_ = placed.rows == 1 && !piece.exponent.empty() ? placed.exponent_column + exponent : last + 1;
  }

  void MarkExponent() {
    if (row_ > 0) out_.exponent_row[row_] = true;
  }

  void Note(const PlacedPiece& placed) {
    if (sign_ == 0 && StartsWithSign(placed.text)) sign_ = placed.column + 1;
    used_ = true;
    out_.pieces.push_back(placed);
  }

  const std::vector<FormulaPiece>& pieces_;
  FormulaOptions options_;
  std::vector<int> rest_;  // the width from a piece to the end of the formula
  FormulaLayout out_;
  std::vector<bool> chunk_row_{false};  // rows that go on with a text wider than a row
  int row_ = 0;
  int x_;                  // the next free column of the row
  bool used_ = false;      // whether the row holds a piece
  int sign_ = 0;           // the column of the formula's first "=" or "≡" once placed
  bool indented_ = false;  // whether a row starts after 4 blanks
};

// A formula's writes are checked when NT_CHECK_FORMULAS is set (the tests set
// it): a cell that already holds another glyph is reported on standard error.
bool Checking() {
  static const bool checking = std::getenv("NT_CHECK_FORMULAS") != nullptr;
  return checking;
}

void CheckCells(int column, int row, std::string_view text) {
  const Screen& screen = TheScreen();
  std::size_t i = 0;
  while (i < text.size()) {
    const char32_t glyph = NextCodePoint(text, i);
    if (row >= 1 && row <= Screen::kRows) {
      const char32_t there = screen.At(column, row).glyph;
      if (there != U' ' && there != glyph)
        std::fprintf(stderr, "formula: cell (%d, %d) holds U+%04X, written over by U+%04X\n", column, row,
                     static_cast<unsigned>(there), static_cast<unsigned>(glyph));
    }
    if (++column > kCols) {
      column = 1;
      ++row;
    }
  }
}

// Writes the text from the column of the row and returns the row the text ends
// on (the screen may have scrolled under it).
int WriteAt(int column, int row, std::string_view text) {
  if (Checking()) CheckCells(column, row, text);
  GotoXY(column, row);
  WriteText(text);
  const int end = column - 1 + TextWidth(text);
  return end > 0 && end % kCols == 0 ? WhereY() - 1 : WhereY();
}

// Column 1 of the row below, the screen scrolling at the foot.
int Down(int row) {
  GotoXY(1, row);
  LineEnd();
  return WhereY();
}

bool RowBlankLeftOf(int column) {
  const Screen& screen = TheScreen();
  for (int x = 1; x < column; ++x)
    if (screen.At(x, WhereY()).glyph != U' ') return false;
  return true;
}

FormulaLayout WriteFormula(const std::vector<FormulaPiece>& pieces, bool spaced) {
  const int start = WhereX();
  const FormulaLayout layout = LayOutFormula(pieces, start, {RowBlankLeftOf(start), spaced});
  int y = WhereY();
  int row = 0;
  for (const PlacedPiece& p : layout.pieces) {
    for (; row < p.row; ++row) {
      if (layout.exponent_row[row + 1]) y = Down(y);
      y = Down(y);
    }
    // The exponent first: a text wider than the row may scroll the screen.
    if (!p.exponent.empty() && y > 1) WriteAt(p.exponent_column, y - 1, p.exponent);
    y = WriteAt(p.column, y, p.text);
    row += p.rows - 1;
  }
  if (layout.end_column <= kCols) {
    GotoXY(layout.end_column, y);
  } else {
    GotoXY(1, y);
    LineEnd();
  }
  return layout;
}

}  // namespace

FormulaLayout LayOutFormula(const std::vector<FormulaPiece>& pieces, int start_column,
                            FormulaOptions options) {
  return Layout(pieces, start_column, options).Run();
}

Formula& Formula::AddText(const std::string& text) {
  std::vector<std::size_t> cuts{0};
  for (std::size_t at = 1; at < text.size(); ++at)
    if (BreaksBefore(text, at)) cuts.push_back(at);
  cuts.push_back(text.size());
  for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
    const bool after_comma = !pieces_.empty() && pieces_.back().text.ends_with(',');
    AddPiece(text.substr(cuts[k], cuts[k + 1] - cuts[k]), k > 0 || BreaksBefore(text, 0) || after_comma);
  }
  return *this;
}

Formula& Formula::AddPiece(std::string text, bool break_before) {
  if (text.empty()) return *this;
  if (pieces_.empty()) break_before = false;
  pieces_.push_back({std::move(text), "", break_before});
  return *this;
}

Formula& Formula::AddAtom(const std::string& text) {
  const bool after_comma = !pieces_.empty() && pieces_.back().text.ends_with(',');
  return AddPiece(text, BreaksBefore(text, 0) || after_comma);
}

Formula& Formula::AddWords(const std::string& text) {
  std::size_t from = 0;
  for (std::size_t at = 1; at <= text.size(); ++at) {
    // A piece is blanks and the word after them; the row may break before it.
    if (at < text.size() && !(text[at] == ' ' && text[at - 1] != ' ')) continue;
    const std::string piece = text.substr(from, at - from);
    const bool after_comma = !pieces_.empty() && pieces_.back().text.ends_with(',');
    AddPiece(piece, piece.starts_with(' ') || after_comma);
    from = at;
  }
  return *this;
}

Formula& Formula::RaiseText(const std::string& exponent) {
  if (pieces_.empty()) pieces_.push_back({"", "", false});
  pieces_.back().exponent += exponent;
  return *this;
}

int Formula::Write() const { return WriteFormula(pieces_, spaced_).column; }

int Formula::WriteLn() const {
  const FormulaLayout layout = WriteFormula(pieces_, spaced_);
  if (layout.end_column <= kCols) LineEnd();
  return layout.column;
}

std::string Formula::Text() const {
  std::string text;
  for (const FormulaPiece& piece : pieces_) text += piece.text;
  return text;
}

std::vector<std::string> FormulaRows(const Formula& formula) {
  std::vector<std::string> rows;
  const std::vector<FormulaPiece>& pieces = formula.Pieces();
  for (std::size_t first = 0, end = 0; first < pieces.size(); first = end) {
    std::string run = pieces[first].text;
    for (end = first + 1; end < pieces.size() && !pieces[end].break_before; ++end) run += pieces[end].text;
    if (!rows.empty() && TextWidth(rows.back()) + TextWidth(run) <= kCols) {
      rows.back() += run;
    } else {
      rows.push_back(run.substr(static_cast<std::size_t>(LeadingBlanks(run))));
    }
  }
  return rows;
}

int WriteLnAt(int column, const Formula& formula) {
  GotoXY(column, WhereY());
  return formula.WriteLn();
}

}  // namespace nt
