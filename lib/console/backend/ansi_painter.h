// Brings a terminal emulator (xterm.js in the web page) up to date with the
// screen model by sending it only what changed: cursor placement, colours as
// indexed colours, and the glyphs in UTF-8. A row that scrolls off the top is
// scrolled off on the terminal too, so that it stays in the terminal's history.
#pragma once

#include <array>
#include <string>

#include "console/screen.h"

namespace nt {

// The terminal's colour index (ANSI order: red is 1, blue 4) of a screen colour
// (PC order: blue is 1, red 4); the bright colours 8-15 likewise.
int AnsiColour(int colour);

class AnsiPainter {
 public:
  AnsiPainter() { Invalidate(); }

  // Appends to out what turns the terminal's picture into screen's, the cursor
  // included.
  void Paint(const Screen& screen, std::string& out);
  // Called before screen scrolls up one row: paints it as it stands, then
  // scrolls the terminal one row (a line feed on its last row).
  void Scroll(const Screen& screen, std::string& out);
  // Forgets what the terminal shows: the next paint draws every row.
  void Invalidate();

 private:
  void SetColours(const Cell& cell, std::string& out);

  std::array<std::array<Cell, Screen::kCols>, Screen::kRows> shown_{};
  std::array<bool, Screen::kRows> known_{};  // whether shown_ holds the row as the terminal shows it
  int fg_ = -1;                              // the terminal's current colours (-1: not known)
  int bg_ = -1;
  int cursor_x_ = 0;  // where the terminal's cursor is (0: not known)
  int cursor_y_ = 0;
};

}  // namespace nt
