// The 80 x 25 text screen: a grid of cells with a cursor and the current colours.
// All console output goes through this model; the backends show it (the terminal,
// the web page) or turn it into a transcript (script mode).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace nt {

struct Cell {
  char32_t glyph = U' ';
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  bool operator==(const Cell&) const = default;
};

class Screen;

// Told about the two events that remove text from the screen for good.
class ScreenListener {
 public:
  virtual ~ScreenListener() = default;
  virtual void BeforeScroll(const Screen& screen) = 0;       // row 1 is about to leave
  virtual void BeforeClearScreen(const Screen& screen) = 0;  // the whole screen is about to go
};

class Screen {
 public:
  static constexpr int kCols = 80;
  static constexpr int kRows = 25;

  void SetListener(ScreenListener* listener) { listener_ = listener; }

  // Writes UTF-8 text one cell per code point; "\n" is a line end.
  void Write(std::string_view utf8);
  void Put(char32_t glyph);
  void LineEnd();

  void GotoXY(int x, int y);  // ignored outside the screen
  int WhereX() const { return x_; }
  int WhereY() const { return y_; }

  void ClrEol();
  void ClrScr();
  void DelLine();
  void InsLine();

  void SetForeground(int colour) { fg_ = static_cast<std::uint8_t>(colour & 15); }
  void SetBackground(int colour) { bg_ = static_cast<std::uint8_t>(colour & 15); }
  int Foreground() const { return fg_; }
  int Background() const { return bg_; }

  const Cell& At(int x, int y) const { return cells_[y - 1][x - 1]; }
  // Row y as UTF-8 without trailing blanks.
  std::string RowText(int y) const;
  // The last row holding anything but blanks, 0 when the screen is blank.
  int LastNonBlankRow() const;
  // Rows 1..LastNonBlankRow(), each ended by "\n".
  std::string Text() const;
  // The same into a fixed buffer without allocating (for signal handlers);
  // returns the number of bytes written.
  std::size_t EncodeText(char* buffer, std::size_t capacity) const;

  // Counts changes, so that a backend can tell whether it must redraw.
  std::uint64_t Version() const { return version_; }

 private:
  void Scroll();
  void ClearRow(int y, int from_x);

  std::array<std::array<Cell, kCols>, kRows> cells_{};
  int x_ = 1;
  int y_ = 1;
  std::uint8_t fg_ = 7;
  std::uint8_t bg_ = 0;
  std::uint64_t version_ = 0;
  ScreenListener* listener_ = nullptr;
};

// The number of cells a UTF-8 text takes on the screen: one per code point.
int TextWidth(std::string_view utf8);

// Appends the UTF-8 encoding of one code point.
void AppendUtf8(std::string& out, char32_t c);
// Decodes the next code point of s at i, advancing i (bad bytes become U+FFFD).
char32_t NextCodePoint(std::string_view s, std::size_t& i);

}  // namespace nt
