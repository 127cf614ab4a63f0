// The 80 x 25 screen model driven by random writes, line ends, cursor moves,
// clears, row deletions and insertions and colour changes, against a plain
// reference grid that follows the same rules: writing in column 80 wraps, a line
// end or a wrap on row 25 scrolls, placing the cursor outside the screen is
// ignored. After every step the cursor is on the screen where the rules put it,
// and the two grids agree cell for cell before every clear and at the end; every
// row that scrolls off reaches the listener as it stood; the text of the screen
// is its rows without trailing blanks, and the fixed-buffer encoding (used by
// signal handlers) is the same text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/screen.h"

namespace {

using nt::Cell;
using nt::Screen;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "property failed: %s\n", what);
  std::abort();
}

// The reference and the comparisons are the test's own code: left out of the
// coverage that guides the fuzzer (their loops over 2000 cells would dominate it).
#define NT_NOT_COVERED __attribute__((no_sanitize("coverage")))

struct Reference {
  std::array<std::array<Cell, 80>, 25> cells{};
  int x = 1, y = 1;
  std::uint8_t fg = 7, bg = 0;
  std::vector<std::string> scrolled;  // rows as they left the top

  NT_NOT_COVERED std::string Row(int r) const {
    int end = 80;
    while (end > 0 && cells[r - 1][end - 1].glyph == U' ') --end;
    std::string out;
    for (int c = 0; c < end; ++c) nt::AppendUtf8(out, cells[r - 1][c].glyph);
    return out;
  }
  NT_NOT_COVERED void Clear(int r, int from) {
    for (int c = from; c <= 80; ++c) cells[r - 1][c - 1] = Cell{U' ', fg, bg};
  }
  NT_NOT_COVERED void Down() {
    if (y < 25) {
      ++y;
      return;
    }
    scrolled.push_back(Row(1));
    for (int r = 1; r < 25; ++r) cells[r - 1] = cells[r];
    Clear(25, 1);
  }
  NT_NOT_COVERED void Put(char32_t g) {
    switch (g) {
      case U'\n':
        x = 1;
        Down();
        return;
      case U'\r': x = 1; return;
      case U'\a': return;
      case U'\b':
        if (x > 1) --x;
        return;
      default: break;
    }
    cells[y - 1][x - 1] = Cell{g, fg, bg};
    if (x < 80)
      ++x;
    else {
      x = 1;
      Down();
    }
  }
};

class Recorder : public nt::ScreenListener {
 public:
  std::vector<std::string> scrolled;
  void BeforeScroll(const Screen& s) override { scrolled.push_back(s.RowText(1)); }
  void BeforeClearScreen(const Screen&) override {}
};

constexpr char32_t kAlphabet[] = {U'a',  U'Z', U'7', U' ', U'-', U'\n', U'\r', U'\b',
                                  U'\a', U'≡', U'²', U'│', U'∙', U'φ',  U'░',  U'𝄞'};

NT_NOT_COVERED void CompareCursor(const Screen& s, const Reference& r) {
  if (s.WhereX() < 1 || s.WhereX() > Screen::kCols || s.WhereY() < 1 || s.WhereY() > Screen::kRows)
    Fail("the cursor left the screen");
  if (s.WhereX() != r.x || s.WhereY() != r.y) Fail("the cursor is not where the rules put it");
}

NT_NOT_COVERED void CompareCells(const Screen& s, const Reference& r) {
  for (int y = 1; y <= 25; ++y)
    for (int x = 1; x <= 80; ++x)
      if (const Cell& a = s.At(x, y), &b = r.cells[y - 1][x - 1];
          a.glyph != b.glyph || a.fg != b.fg || a.bg != b.bg)
        Fail("a cell differs from the reference");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Screen s;
  Recorder recorder;
  s.SetListener(&recorder);
  Reference r;
  std::size_t i = 0;
  auto next = [&]() -> int { return i < size ? data[i++] : 0; };
  while (i < size) {
    switch (next() % 9) {
      case 0: {  // text from the alphabet, as UTF-8
        std::string text;
        for (int n = next() % 24; n > 0; --n) {
          char32_t g = kAlphabet[next() % (sizeof kAlphabet / sizeof kAlphabet[0])];
          nt::AppendUtf8(text, g);
          r.Put(g);
        }
        s.Write(text);
        break;
      }
      case 1:
        s.LineEnd();
        r.x = 1;
        r.Down();
        break;
      case 2: {
        int x = next() % 90 - 4, y = next() % 32 - 3;
        s.GotoXY(x, y);
        if (x >= 1 && x <= 80 && y >= 1 && y <= 25) r.x = x, r.y = y;
        break;
      }
      case 3:
        s.ClrEol();
        r.Clear(r.y, r.x);
        break;
      case 4:
        CompareCells(s, r);
        s.ClrScr();
        for (int y = 1; y <= 25; ++y) r.Clear(y, 1);
        r.x = r.y = 1;
        break;
      case 5:
        s.DelLine();
        for (int y = r.y; y < 25; ++y) r.cells[y - 1] = r.cells[y];
        r.Clear(25, 1);
        break;
      case 6:
        s.InsLine();
        for (int y = 25; y > r.y; --y) r.cells[y - 1] = r.cells[y - 2];
        r.Clear(r.y, 1);
        break;
      case 7: {
        int c = next();
        s.SetForeground(c & 15), s.SetBackground(c >> 4);
        r.fg = static_cast<std::uint8_t>(c & 15), r.bg = static_cast<std::uint8_t>(c >> 4);
        break;
      }
      default: {  // 30 to 120 blanks and letters: wraps and scrolls
        int n = 30 + next() % 91;
        std::string text;
        for (int k = 0; k < n; ++k) {
          char32_t g = k % 7 == 0 ? U' ' : U'a' + k % 26;
          nt::AppendUtf8(text, g);
          r.Put(g);
        }
        s.Write(text);
        break;
      }
    }
    CompareCursor(s, r);
  }
  CompareCells(s, r);
  if (recorder.scrolled != r.scrolled) Fail("the rows that scrolled off are not the rows that were on top");

  std::string text;
  int last = 0;
  for (int y = 1; y <= 25; ++y)
    if (!r.Row(y).empty()) last = y;
  for (int y = 1; y <= last; ++y) text += r.Row(y) + "\n";
  if (s.Text() != text) Fail("the screen's text is not its rows without trailing blanks");
  if (s.LastNonBlankRow() != last) Fail("the last non-blank row");
  static char buffer[25 * (80 * 4 + 1)];
  if (std::string(buffer, s.EncodeText(buffer, sizeof buffer)) != text) Fail("the fixed-buffer text differs");

  // Raw bytes, valid UTF-8 or not: the cursor stays on the screen.
  Screen raw;
  raw.Write(std::string(reinterpret_cast<const char*>(data), size));
  if (raw.WhereX() < 1 || raw.WhereX() > 80 || raw.WhereY() < 1 || raw.WhereY() > 25)
    Fail("raw text moved the cursor off");
  return 0;
}
