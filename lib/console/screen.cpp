/*
 * Keeps an 80 x 25 grid of coloured cells with a 1-based cursor and the current colours. Write
 * decodes UTF-8 and routes control characters to cursor moves and every other code point to Put,
 * which writes one cell, wraps at column 80 and scrolls at row 25. Every method that changes the
 * grid or the cursor increments version_. Scroll and ClrScr call the listener before any cell
 * changes, so it can still read the text about to go. Text and EncodeText give rows 1 to the last
 * non-blank row, each without trailing blanks.
 */
#include "console/screen.h"

namespace nt {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  unsigned char b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  // The lead byte gives the number of continuation bytes: 0xE2 gives 2, and 0x3F >> 2 = 0x0F keeps
  // its four payload bits. A stray continuation byte (0x80 to 0xBF) gives -1 and becomes U+FFFD.
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  char32_t c = b & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // On a short or broken sequence the offending byte is not consumed, so the next call decodes
    // it afresh.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return c;
}

int TextWidth(std::string_view utf8) {
  int width = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    // Each decoded value counts as one cell, U+FFFD included, which matches the one cell per value
    // that Write puts.
    NextCodePoint(utf8, i);
    ++width;
  }
  return width;
}

void Screen::Write(std::string_view utf8) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    char32_t c = NextCodePoint(utf8, i);
    switch (c) {
      case U'\n': LineEnd(); break;
      // Carriage return keeps the row. Backspace only moves left, never wraps to the row above,
      // and erases nothing.
      case U'\r': x_ = 1; break;
      case U'\a': break;
      case U'\b':
        if (x_ > 1) --x_;
        break;
      default: Put(c);
    }
  }
  ++version_;
}

void Screen::Put(char32_t glyph) {
  // The cell is written before the cursor moves, so writing column 80 of row 25 scrolls at once
  // and leaves the cursor at column 1 of row 25.
  cells_[y_ - 1][x_ - 1] = Cell{glyph, fg_, bg_};
  ++version_;
  if (x_ < kCols) {
    ++x_;
  } else {
    x_ = 1;
    if (y_ < kRows)
      ++y_;
    else
      Scroll();
  }
}

void Screen::LineEnd() {
  x_ = 1;
  if (y_ < kRows)
    ++y_;
  else
    Scroll();
  ++version_;
}

void Screen::GotoXY(int x, int y) {
  // Out of range, neither the cursor nor version_ changes.
  if (x < 1 || x > kCols || y < 1 || y > kRows) return;
  x_ = x;
  y_ = y;
  ++version_;
}

void Screen::ClearRow(int y, int from_x) {
  // Blanks take the current colours, so a cleared area shows bg_.
  for (int x = from_x; x <= kCols; ++x) cells_[y - 1][x - 1] = Cell{U' ', fg_, bg_};
}

void Screen::ClrEol() {
  ClearRow(y_, x_);
  ++version_;
}

void Screen::ClrScr() {
  if (listener_) listener_->BeforeClearScreen(*this);
  for (int y = 1; y <= kRows; ++y) ClearRow(y, 1);
  x_ = 1;
  y_ = 1;
  ++version_;
}

void Screen::Scroll() {
  if (listener_) listener_->BeforeScroll(*this);
  // Each row moves up one: row 1 is lost and row 25 is cleared.
  for (int y = 1; y < kRows; ++y) cells_[y - 1] = cells_[y];
  ClearRow(kRows, 1);
  ++version_;
}

void Screen::DelLine() {
  // The cursor's row is lost, the rows below move up, and the cursor stays where it is.
  for (int y = y_; y < kRows; ++y) cells_[y - 1] = cells_[y];
  ClearRow(kRows, 1);
  ++version_;
}

void Screen::InsLine() {
  // Copying from the bottom upward moves each row before it is overwritten.
  for (int y = kRows; y > y_; --y) cells_[y - 1] = cells_[y - 2];
  ClearRow(y_, 1);
  ++version_;
}

std::string Screen::RowText(int y) const {
  const auto& row = cells_[y - 1];
  int end = kCols;
  while (end > 0 && row[end - 1].glyph == U' ') --end;
  std::string out;
  for (int x = 0; x < end; ++x) AppendUtf8(out, row[x].glyph);
  return out;
}

int Screen::LastNonBlankRow() const {
  for (int y = kRows; y >= 1; --y) {
    for (const Cell& c : cells_[y - 1])
      if (c.glyph != U' ') return y;
  }
  // A return of 0 makes Text and EncodeText produce nothing.
  return 0;
}

std::string Screen::Text() const {
  std::string out;
  int last = LastNonBlankRow();
  for (int y = 1; y <= last; ++y) {
    out += RowText(y);
    out += '\n';
  }
  return out;
}

std::size_t Screen::EncodeText(char* buffer, std::size_t capacity) const {
  std::size_t n = 0;
  auto put = [&](char ch) {
    // Bytes past capacity are dropped, so the result never exceeds capacity.
    if (n < capacity) buffer[n++] = ch;
  };
  int last = LastNonBlankRow();
  for (int y = 1; y <= last; ++y) {
    const auto& row = cells_[y - 1];
    int end = kCols;
    while (end > 0 && row[end - 1].glyph == U' ') --end;
    for (int x = 0; x < end; ++x) {
      char32_t c = row[x].glyph;
      if (c < 0x80) {
        put(static_cast<char>(c));
      } else if (c < 0x800) {
        put(static_cast<char>(0xC0 | (c >> 6)));
        put(static_cast<char>(0x80 | (c & 0x3F)));
      } else if (c < 0x10000) {
        put(static_cast<char>(0xE0 | ((c >> 12) & 0x0F)));
        put(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        put(static_cast<char>(0x80 | (c & 0x3F)));
      } else {
        put(static_cast<char>(0xF0 | ((c >> 18) & 0x07)));
        put(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        put(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        put(static_cast<char>(0x80 | (c & 0x3F)));
      }
    }
    put('\n');
  }
  return n;
}

}  // namespace nt
