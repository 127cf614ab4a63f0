#include "console/backend/terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "console/cp437.h"

namespace nt {

namespace {

// The device is looked at no more often than this while keys are polled.
constexpr long kPollIntervalNs = 3'000'000;
// How long an Escape waits for the rest of a sequence when ESCDELAY does not
// say: long enough for a sequence split over a slow link (ssh, a busy tmux), short
// enough for a lone Escape to answer at once.
constexpr int kEscapeDelayMs = 100;

// The cursor keys, Home and End in both of the forms a terminal sends them: "ESC ["
// in its normal mode, "ESC O" in keypad mode. Keys typed before the terminal is
// put in keypad mode (while the program starts), and terminals that ignore it,
// send the other form than the one terminfo names.
// clang-format off
constexpr struct {
  const char* sequence;
  int key;
} kCursorKeys[] = {
    {"\033[A", KEY_UP},   {"\033OA", KEY_UP},
    {"\033[B", KEY_DOWN}, {"\033OB", KEY_DOWN},
    {"\033[C", KEY_RIGHT}, {"\033OC", KEY_RIGHT},
    {"\033[D", KEY_LEFT}, {"\033OD", KEY_LEFT},
    {"\033[H", KEY_HOME}, {"\033OH", KEY_HOME},
    {"\033[F", KEY_END},  {"\033OF", KEY_END},
};
// clang-format on

// The wait for the rest of an escape sequence: ESCDELAY in milliseconds, as
// curses programs take it, or kEscapeDelayMs.
int EscapeDelayMs() {
  const char* setting = std::getenv("ESCDELAY");
  if (!setting || !*setting) return kEscapeDelayMs;
  char* end = nullptr;
  errno = 0;
  const long ms = std::strtol(setting, &end, 10);
  if (errno != 0 || *end != '\0' || ms < 0 || ms > 10'000) return kEscapeDelayMs;
  return static_cast<int>(ms);
}

// Colour numbers 0-7 of the screen in curses' order (the screen counts blue as 1,
// curses counts red as 1).
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

long NowNs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1'000'000'000L + ts.tv_nsec;
}

class TerminalBackend : public Backend {
 public:
  explicit TerminalBackend(SCREEN* term) : term_(term) {
    if (has_colors()) {
      start_color();  // COLORS is known only after start_color
      use_default_colors();
      colours_ = COLORS;
    }
  }

  std::optional<Key> WaitKey() override {
    for (;;) {
      // Waits for a larger terminal when it is too small, keeping the keys typed
      // meanwhile: they come first, in order, and a resize while the key is
      // waited for brings them here too.
      Present(false);
      if (!pending_.empty()) {
        Key k = pending_.front();
        pending_.pop_front();
        return k;
      }
      wint_t ch;
      int status = wget_wch(stdscr, &ch);
      if (auto key = Translate(status, ch)) return key;
    }
  }

  bool PollKey() override {
    if (!pending_.empty()) return true;
    long now = NowNs();
    if (now - last_poll_ns_ < kPollIntervalNs) return false;
    last_poll_ns_ = now;
    Present(false);
    polling_ = true;
    nodelay(stdscr, TRUE);
    for (;;) {
      wint_t ch;
      int status = wget_wch(stdscr, &ch);
      if (status == ERR) break;
      if (auto key = Translate(status, ch)) {
        pending_.push_back(*key);
        break;
      }
    }
    polling_ = false;
    nodelay(stdscr, FALSE);
    return !pending_.empty();
  }

  void Delay(int milliseconds) override {
    Present(false);
    napms(milliseconds);
  }

  // Keys typed ahead: those read by a poll and not yet taken, and those still
  // queued in curses and the terminal.
  void DropTypedAhead() override {
    pending_.clear();
    flushinp();
  }

  void AfterOutput() override {
    if (!drawing_page_) Present(false);
  }

  void Show() override { Present(false); }

  // A page is drawn from a cleared screen: show it whole at the next wait rather
  // than row by row.
  void BeforeClearScreen(const Screen&) override { drawing_page_ = true; }

  void Finish() override {
    if (ended_) return;
    ended_ = true;
    endwin();
    delscreen(term_);
    // The last screen stays visible on the normal terminal.
    std::string text = screen_ ? screen_->Text() : std::string();
    if (!text.empty()) {
      std::fwrite(text.data(), 1, text.size(), stdout);
      std::fflush(stdout);
    }
  }

  void Suspend() override {
    if (ended_ || suspended_) return;
    Present(false);
    endwin();
    suspended_ = true;
  }

  void Resume() override {
    if (ended_ || !suspended_) return;
    suspended_ = false;
    Present(true);  // the refresh takes the terminal back
  }

  void FinishFromSignal() override {
    if (ended_) return;
    ended_ = true;
    endwin();
    static char buffer[Screen::kRows * (Screen::kCols * 4 + 1)];
    if (screen_) {
      std::size_t n = screen_->EncodeText(buffer, sizeof buffer);
      if (write(STDOUT_FILENO, buffer, n) < 0) return;
    }
  }

 private:
  std::optional<Key> Translate(int status, wint_t ch) {
    if (status == ERR) return std::nullopt;
    if (status == KEY_CODE_YES) {
      switch (ch) {
        case KEY_PPAGE:
        case KEY_A3: return Key::Extended(kScanPgUp);
        case KEY_NPAGE:
        case KEY_C3: return Key::Extended(kScanPgDn);
        case KEY_UP: return Key::Extended(kScanUp);
        case KEY_DOWN: return Key::Extended(kScanDown);
        case KEY_LEFT: return Key::Extended(kScanLeft);
        case KEY_RIGHT: return Key::Extended(kScanRight);
        case KEY_HOME:
        case KEY_A1: return Key::Extended(kScanHome);
        case KEY_END:
        case KEY_C1: return Key::Extended(kScanEnd);
        case KEY_IC: return Key::Extended(kScanIns);
        case KEY_DC: return Key::Extended(kScanDel);
        case KEY_BACKSPACE: return Key::Char(kKeyBackspace);
        case KEY_ENTER: return Key::Char(kKeyEnter);
        case KEY_RESIZE: Present(true); return std::nullopt;
        default:
          if (ch >= static_cast<wint_t>(KEY_F(1)) && ch <= static_cast<wint_t>(KEY_F(10)))
            return Key::Extended(kScanF1 + static_cast<int>(ch - KEY_F(1)));
          return std::nullopt;
      }
    }
    if (ch == '\r' || ch == '\n') return Key::Char(kKeyEnter);
    if (ch == 0x7F || ch == 0x08) return Key::Char(kKeyBackspace);
    if (ch == 0) return std::nullopt;  // no key of the keyboard has the character 0
    const int code = UnicodeToCp437(static_cast<char32_t>(ch));
    return Key::Char(code > 0 ? code : kKeyUnshowable);
  }

  // The curses attributes and colour pair for a cell's colours. The start-up
  // colours (light grey on black) are the terminal's own default colours.
  attr_t Attributes(int fg, int bg, short& pair) {
    pair = 0;
    attr_t attrs = A_NORMAL;
    if (!colours_) {
      if (bg != 0) attrs |= A_REVERSE;
      return attrs;
    }
    bool bright_fg = fg >= 8;
    short cfg = fg == 7 ? -1 : kCursesColour[fg & 7];
    short cbg = bg == 0 ? -1 : kCursesColour[bg & 7];
    if (bright_fg && cfg >= 0) {
      if (colours_ >= 16)
        cfg = static_cast<short>(cfg + 8);
      else
        attrs |= A_BOLD;
    }
    if (bg >= 8 && cbg >= 0 && colours_ >= 16) cbg = static_cast<short>(cbg + 8);
    if (cfg == -1 && cbg == -1) return attrs;
    auto key = std::make_pair(cfg, cbg);
    auto it = pairs_.find(key);
    if (it != pairs_.end()) {
      pair = it->second;
      return attrs;
    }
    if (next_pair_ >= COLOR_PAIRS) return attrs;
    pair = next_pair_++;
    init_pair(pair, cfg, cbg);
    pairs_[key] = pair;
    return attrs;
  }

  // Whether the terminal is too small to show the whole screen.
  static bool TooSmall() { return LINES < Screen::kRows || COLS < Screen::kCols; }

  // In a terminal too small for the screen: one centred line says so, and the
  // program waits until the terminal is enlarged. Keys typed meanwhile are kept
  // for the program; Ctrl-C still ends it.
  void WaitForRoom() {
    nodelay(stdscr, FALSE);
    while (TooSmall()) {
      const std::vector<std::wstring> notice = SmallTerminalNotice(COLS, LINES);
      const int count = static_cast<int>(notice.size());
      attrset(A_NORMAL);
      erase();
      int row = std::max(0, LINES / 2 - count / 2);
      for (const std::wstring& line : notice) {
        const int width = static_cast<int>(line.size());
        mvaddwstr(row++, width < COLS ? (COLS - width) / 2 : 0, line.c_str());
      }
      refresh();
      wint_t ch;
      const int status = wget_wch(stdscr, &ch);
      if (status == KEY_CODE_YES && ch == KEY_RESIZE) continue;
      if (auto key = Translate(status, ch)) pending_.push_back(*key);
    }
    nodelay(stdscr, polling_ ? TRUE : FALSE);
  }

  // Brings the terminal up to date with the screen.
  void Present(bool force) {
    drawing_page_ = false;
    if (!screen_ || ended_ || suspended_) return;
    if (TooSmall()) {
      WaitForRoom();
      force = true;
    }
    if (!force && screen_->Version() == shown_version_) return;
    shown_version_ = screen_->Version();
    if (force) clearok(curscr, TRUE);
    int rows = LINES < Screen::kRows ? LINES : Screen::kRows;
    int cols = COLS < Screen::kCols ? COLS : Screen::kCols;
    for (int y = 1; y <= rows; ++y) {
      for (int x = 1; x <= cols; ++x) {
        const Cell& cell = screen_->At(x, y);
        short pair;
        attr_t attrs = Attributes(cell.fg, cell.bg, pair);
        wchar_t text[2] = {static_cast<wchar_t>(cell.glyph), 0};
        cchar_t cc;
        setcchar(&cc, text, attrs, pair, nullptr);
        mvadd_wch(y - 1, x - 1, &cc);
      }
    }
    int cx = screen_->WhereX() - 1, cy = screen_->WhereY() - 1;
    if (cy < LINES && cx < COLS) move(cy, cx);
    refresh();
  }

  SCREEN* term_;
  int colours_ = 0;
  std::map<std::pair<short, short>, short> pairs_;
  short next_pair_ = 1;
  std::deque<Key> pending_;
  std::uint64_t shown_version_ = ~std::uint64_t{0};
  long last_poll_ns_ = 0;
  bool drawing_page_ = false;
  bool ended_ = false;
  bool suspended_ = false;
  bool polling_ = false;  // PollKey has the keyboard in no-delay mode
};

}  // namespace

std::vector<std::wstring> SmallTerminalNotice(int columns, int rows) {
  const std::wstring size = std::to_wstring(columns) + L" \u00D7 " + std::to_wstring(rows);
  const std::wstring whole = L"NT Suite needs a terminal of at least 80 \u00D7 25; this one is " + size;
  if (static_cast<int>(whole.size()) <= columns) return {whole};
  // Each half on lines of its own, broken between words; the sizes stay whole.
  std::vector<std::wstring> lines;
  const auto lay_out = [&](const std::vector<std::wstring>& words) {
    std::wstring line;
    for (const std::wstring& word : words) {
      if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > columns) {
        lines.push_back(line);
        line.clear();
      }
      line += (line.empty() ? L"" : L" ") + word;
    }
    lines.push_back(line);
  };
  lay_out({L"NT", L"Suite", L"needs", L"a", L"terminal", L"of", L"at", L"least", L"80 \u00D7 25;"});
  lay_out({L"this", L"one", L"is", size});
  return lines;
}

std::unique_ptr<Backend> OpenTerminalBackend() {
  // ncursesw writes the glyphs in the locale's encoding: ask for UTF-8.
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
  SCREEN* term = newterm(nullptr, stdout, stdin);
  if (!term) return nullptr;
  set_term(term);
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  for (const auto& cursor_key : kCursorKeys) define_key(cursor_key.sequence, cursor_key.key);
  set_escdelay(EscapeDelayMs());
  scrollok(stdscr, FALSE);
  curs_set(1);
  return std::make_unique<TerminalBackend>(term);
}

}  // namespace nt
