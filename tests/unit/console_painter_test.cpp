// The painter of the web backend: what it sends, read back by a small terminal
// of our own, must give the screen model's cells, colours, cursor and the rows
// that scrolled off.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/backend/ansi_painter.h"
#include "console/screen.h"

namespace nt {
namespace {

// The part of a terminal the painter may use: cursor placement (CSI row;col H),
// indexed colours (CSI 38;5;n and 48;5;n m), UTF-8 text and the line feed, which
// scrolls on the last row. Anything else fails the test.
class MiniTerminal {
 public:
  // A blank cell in the defaults Feed starts with, light grey (7) on black (0), so an unpainted
  // cell matches a cleared screen cell.
  struct TermCell {
    char32_t glyph = U' ';
    int fg = 7;
    int bg = 0;
  };

  MiniTerminal() { grid_.assign(Screen::kRows, std::vector<TermCell>(Screen::kCols)); }

  // Each ASSERT here returns from Feed only, not from the test, so a test must check Shows or the
  // results afterwards to see the failure.
  void Feed(const std::string& bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
      if (bytes[i] == '\x1b') {
        ASSERT_LT(i + 1, bytes.size());
        ASSERT_EQ(bytes[i + 1], '[') << "only CSI sequences";
        std::size_t j = i + 2;
        // A parameter starts at 0 and each ';' opens another, so "3;5" gives {3, 5} and an empty
        // parameter counts as 0.
        std::vector<int> params(1, 0);
        while (j < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[j])) || bytes[j] == ';')) {
          if (bytes[j] == ';')
            params.push_back(0);
          else
            params.back() = params.back() * 10 + (bytes[j] - '0');
          ++j;
        }
        ASSERT_LT(j, bytes.size());
        // Placement must carry exactly two 1-based coordinates inside the screen; it also drops a
        // pending wrap, so the painter may write column 80 and then place the cursor.
        if (bytes[j] == 'H') {
          ASSERT_EQ(params.size(), 2u);
          ASSERT_TRUE(params[0] >= 1 && params[0] <= Screen::kRows && params[1] >= 1 &&
                      params[1] <= Screen::kCols);
          y_ = params[0];
          x_ = params[1];
          pending_wrap_ = false;
        } else if (bytes[j] == 'm') {
          // Colours come in triples, so "38;5;11;48;5;4" sets the foreground to 11 and then the
          // background to 4; k += 2 plus the loop's ++k steps over one triple.
          for (std::size_t k = 0; k < params.size(); ++k) {
            ASSERT_TRUE(params[k] == 38 || params[k] == 48) << "only indexed colours";
            ASSERT_LT(k + 2, params.size() + 0u);
            ASSERT_EQ(params[k + 1], 5);
            (params[k] == 38 ? fg_ : bg_) = params[k + 2];
            k += 2;
          }
        } else {
          FAIL() << "unexpected sequence ending in " << bytes[j];
        }
        i = j + 1;
      } else if (bytes[i] == '\n') {
        // The line feed moves down only, never back to column 1. On row 25 it scrolls instead: the
        // top row's text goes to history_ and the new bottom row is blank in the current
        // background.
        if (y_ == Screen::kRows) {
          history_.push_back(RowText(1));
          grid_.erase(grid_.begin());
          grid_.push_back(std::vector<TermCell>(Screen::kCols, TermCell{U' ', 7, bg_}));
        } else {
          ++y_;
        }
        pending_wrap_ = false;
        ++i;
      } else {
        // ESC and '\n' were handled above, so any other byte below 0x20 reaching here fails.
        ASSERT_GE(static_cast<unsigned char>(bytes[i]), 0x20) << "no other control characters";
        char32_t c = NextCodePoint(bytes, i);
        // After a glyph in column 80 the cursor stays there with pending_wrap_ set; a further
        // glyph fails here, and Shows fails while the flag is set.
        ASSERT_FALSE(pending_wrap_) << "the painter never relies on the wrap after column 80";
        grid_[y_ - 1][x_ - 1] = TermCell{c, fg_, bg_};
        if (x_ < Screen::kCols)
          ++x_;
        else
          pending_wrap_ = true;
      }
    }
  }

  std::string RowText(int y) const {
    std::string text;
    for (const TermCell& c : grid_[y - 1]) AppendUtf8(text, c.glyph);
    // Trailing blanks are cut. For an all-blank row find_last_not_of gives npos, and npos + 1
    // wraps to 0, so the result is "".
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }

  // Whether the terminal shows the screen: every cell and the cursor.
  ::testing::AssertionResult Shows(const Screen& screen) const {
    for (int y = 1; y <= Screen::kRows; ++y)
      for (int x = 1; x <= Screen::kCols; ++x) {
        const TermCell& t = grid_[y - 1][x - 1];
        const Cell& c = screen.At(x, y);
        if (t.glyph != c.glyph || t.fg != AnsiColour(c.fg) || t.bg != AnsiColour(c.bg))
          return ::testing::AssertionFailure() << "cell (" << x << ", " << y << ") differs";
      }
    // The cursor must sit where the screen has it, and not in the state after column 80, where the
    // next glyph would land elsewhere.
    if (pending_wrap_ || x_ != screen.WhereX() || y_ != screen.WhereY())
      return ::testing::AssertionFailure() << "the cursor is at (" << x_ << ", " << y_ << ")";
    return ::testing::AssertionSuccess();
  }

  const std::vector<std::string>& History() const { return history_; }

 private:
  std::vector<std::vector<TermCell>> grid_;
  std::vector<std::string> history_;
  int x_ = 1, y_ = 1, fg_ = 7, bg_ = 0;
  bool pending_wrap_ = false;
};

// Scrolls the terminal with the screen, and keeps the rows that left the screen.
class ScrollFollower : public ScreenListener {
 public:
  ScrollFollower(AnsiPainter& painter, MiniTerminal& term) : painter_(painter), term_(term) {}
  // Row 1 is read before the screen scrolls, so it is the row about to leave; feeding the
  // painter's scroll output keeps the terminal's history_ in step with left_.
  void BeforeScroll(const Screen& screen) override {
    left_.push_back(screen.RowText(1));
    std::string out;
    painter_.Scroll(screen, out);
    term_.Feed(out);
  }
  void BeforeClearScreen(const Screen&) override {}
  std::vector<std::string> left_;

 private:
  AnsiPainter& painter_;
  MiniTerminal& term_;
};

// The table swaps bits 0 and 2 of each colour: 1 (blue) becomes 4, 4 becomes 1, 3 becomes 6, 9
// becomes 12, and colours 0, 2, 5, 7 stay the same.
TEST(AnsiPainter, ColoursInTheTerminalsOrder) {
  // Screen colours count blue as 1 and red as 4; the terminal's the other way.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int c = 0; c < 16; ++c) EXPECT_EQ(AnsiColour(c), expected[c]) << "colour " << c;
}

TEST(AnsiPainter, OnlyWhatChangedIsSent) {
  Screen screen;
  AnsiPainter painter;
  MiniTerminal term;
  std::string out;
  // The first paint of a fresh painter must bring the terminal to the whole screen.
  painter.Paint(screen, out);
  term.Feed(out);
  EXPECT_TRUE(term.Shows(screen));

  out.clear();
  painter.Paint(screen, out);
  EXPECT_EQ(out, "") << "nothing changed";

  screen.GotoXY(5, 3);
  screen.Write("x≡");
  out.clear();
  painter.Paint(screen, out);
  // x and ≡ land in columns 5 and 6, leaving both cursors at (7, 3), so no placement is needed
  // after them.
  EXPECT_EQ(out, "\x1b[3;5Hx\xe2\x89\xa1")
      << "one placement and two glyphs; the cursor is where they leave it";

  screen.GotoXY(1, 1);
  out.clear();
  painter.Paint(screen, out);
  EXPECT_EQ(out, "\x1b[1;1H") << "a cursor move alone";

  screen.SetForeground(14);
  screen.SetBackground(1);
  screen.Write("ab");
  out.clear();
  painter.Paint(screen, out);
  // Screen colours 14 and 1 go out as 11 and 4 through AnsiColour.
  EXPECT_EQ(out, "\x1b[1;1H\x1b[38;5;11;48;5;4mab") << "yellow on blue";
}

TEST(AnsiPainter, TheTerminalFollowsARandomSessionAndKeepsTheRowsThatScrolledOff) {
  Screen screen;
  AnsiPainter painter;
  MiniTerminal term;
  ScrollFollower follower(painter, term);
  screen.SetListener(&follower);
  // The fixed seed makes each run take the same 3000 steps, so a failing step can be repeated.
  std::mt19937 rng(23);
  const char* pieces[] = {"a", "word ", "x² ≡ 1 (mod 7)", "│φ∙√", "0123456789012345678901234567890123456789"};
  for (int step = 0; step < 3000; ++step) {
    switch (rng() % 10) {
      case 0: screen.GotoXY(1 + rng() % 80, 1 + rng() % 25); break;
      case 1: screen.LineEnd(); break;
      case 2: screen.ClrEol(); break;
      case 3:
        if (rng() % 20 == 0) screen.ClrScr();
        break;
      case 4: screen.SetForeground(rng() % 16); break;
      case 5: screen.SetBackground(rng() % 8); break;
      case 6:
        if (rng() % 5 == 0)
          screen.DelLine();
        else
          screen.InsLine();
        break;
      default: screen.Write(pieces[rng() % 5]); break;
    }
    // Painting at only about one step in three lets several changes pile up between paints.
    if (rng() % 3 == 0) {
      std::string out;
      painter.Paint(screen, out);
      term.Feed(out);
      ASSERT_TRUE(term.Shows(screen)) << "after step " << step;
    }
  }
  std::string out;
  painter.Paint(screen, out);
  term.Feed(out);
  EXPECT_TRUE(term.Shows(screen));
  // Without enough scrolling the history comparison below would prove little.
  ASSERT_GT(follower.left_.size(), 20u) << "the session scrolls";
  EXPECT_EQ(term.History(), follower.left_) << "each row that left the screen is in the terminal's history";
  // follower is destroyed before screen, so the screen's pointer to it is cleared first.
  screen.SetListener(nullptr);
}

}  // namespace
}  // namespace nt
