/*
 * Keeps a copy of each terminal row as last drawn, and on each paint emits only the stretch of a
 * row from its first to its last changed cell. That stretch is preceded by a cursor move, and
 * colour codes are emitted only where a cell's colours differ from the terminal's current ones.
 * Scroll paints first, then shifts the copy up with the terminal and marks the new bottom row
 * unknown. Invalidate marks everything unknown, so the next paint redraws every row.
 */
#include "console/backend/ansi_painter.h"

namespace nt {

namespace {

// The row comes first and both are 1-based, so MoveTo(5, 2) appends ESC[2;5H.
void MoveTo(int x, int y, std::string& out) {
  out += "\x1b[";
  out += std::to_string(y);
  out += ';';
  out += std::to_string(x);
  out += 'H';
}

}  // namespace

int AnsiColour(int colour) {
  static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  // Bit 3 (brightness) is kept as it is: screen colour 12, bright red, gives kAnsi[4] + 8 = 9.
  return kAnsi[colour & 7] + (colour & 8);
}

void AnsiPainter::Invalidate() {
  known_.fill(false);
  fg_ = bg_ = -1;
  cursor_x_ = cursor_y_ = 0;
}

void AnsiPainter::SetColours(const Cell& cell, std::string& out) {
  if (cell.fg == fg_ && cell.bg == bg_) return;
  out += "\x1b[";
  if (cell.fg != fg_) {
    out += "38;5;";
    out += std::to_string(AnsiColour(cell.fg));
  }
  if (cell.bg != bg_) {
    if (cell.fg != fg_) out += ';';
    out += "48;5;";
    out += std::to_string(AnsiColour(cell.bg));
  }
  out += 'm';
  fg_ = cell.fg;
  bg_ = cell.bg;
}

void AnsiPainter::Paint(const Screen& screen, std::string& out) {
  for (int y = 1; y <= Screen::kRows; ++y) {
    auto& shown = shown_[y - 1];
    int first = 1, last = Screen::kCols;
    if (known_[y - 1]) {
      while (first <= Screen::kCols && shown[first - 1] == screen.At(first, y)) ++first;
      // Past this point a differing cell exists at first, so the right-hand scan below stops there
      // at the latest and needs no bound.
      if (first > Screen::kCols) continue;
      while (shown[last - 1] == screen.At(last, y)) --last;
    }
    MoveTo(first, y, out);
    for (int x = first; x <= last; ++x) {
      const Cell& cell = screen.At(x, y);
      SetColours(cell, out);
      AppendUtf8(out, cell.glyph);
      shown[x - 1] = cell;
    }
    known_[y - 1] = true;
    // After column 80 a terminal waits to wrap; the next placement ends that.
    cursor_x_ = last < Screen::kCols ? last + 1 : 0;
    cursor_y_ = y;
  }
  if (cursor_x_ != screen.WhereX() || cursor_y_ != screen.WhereY()) {
    MoveTo(screen.WhereX(), screen.WhereY(), out);
    cursor_x_ = screen.WhereX();
    cursor_y_ = screen.WhereY();
  }
}

void AnsiPainter::Scroll(const Screen& screen, std::string& out) {
  Paint(screen, out);
  MoveTo(1, Screen::kRows, out);
  out += '\n';
  for (int y = 1; y < Screen::kRows; ++y) {
    shown_[y - 1] = shown_[y];
    known_[y - 1] = known_[y];
  }
  // The new row is cleared by the terminal in its current background; the
  // screen's may differ, so it is drawn at the next paint.
  known_[Screen::kRows - 1] = false;
  cursor_x_ = 1;
  cursor_y_ = Screen::kRows;
}

}  // namespace nt
