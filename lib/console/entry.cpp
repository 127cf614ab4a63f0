#include "console/entry.h"

#include <functional>
#include <optional>

#include "console/console.h"
#include "console/cp437.h"
#include "console/key.h"

namespace nt {

namespace {

constexpr std::size_t kMaxLine = 255;

// How many prompts that Escape abandons are open (AbandonOnEscape).
int escape_abandons = 0;

// Escape at a read of such a prompt abandons it.
void AbandonOnEscapeKey(Key key) {
  if (IsEscape(key) && escape_abandons > 0) throw detail::EntryAbandoned{};
}

// How many rows the echo of the last typed line took (a line longer than the
// rest of its row wraps).
int last_line_rows = 1;

// What Enter does to a line that holds nothing but blanks.
enum class BlankLine {
  kEnds,    // a line end, as for any line
  kErased,  // the blanks are erased and the cursor stays where the line began
};

// The line input under ReadLine and ReadWord: at most max_length characters are
// taken; end_is_error tells what the end of the input does to an empty line: the
// run-time error report, or a line end.
std::string ReadLineWith(std::size_t max_length, bool end_is_error, BlankLine blank) {
  std::string line;  // code page 437 codes
  const int start = WhereX();
  auto end_line = [&] {
    last_line_rows = (start - 1 + static_cast<int>(line.size())) / Screen::kCols + 1;
    LineEnd();
    return line;
  };
  auto erase_last = [&] {
    line.pop_back();
    if (WhereX() > 1) {
      GotoXY(WhereX() - 1, WhereY());
    } else if (WhereY() > 1) {
      GotoXY(Screen::kCols, WhereY() - 1);
    }
    int x = WhereX(), y = WhereY();
    Write(" ");
    GotoXY(x, y);
  };
  for (;;) {
    const std::optional<Key> read = ReadKeyOrEnd();
    if (!read) {
      if (line.empty() && end_is_error) RunTimeError(kErrEndOfInput);
      return end_line();
    }
    if (read->extended) continue;  // an extended key has no place in a line
    AbandonOnEscapeKey(*read);
    const int key = read->code;
    if (key == kKeyEnter) {
      const bool blank_line = line.find_first_not_of(' ') == std::string::npos;
      if (!blank_line || blank == BlankLine::kEnds) return end_line();
      while (!line.empty()) erase_last();
      continue;
    }
    if (key == kKeyBackspace) {
      if (!line.empty()) erase_last();
      continue;
    }
    if (key < ' ' || key == 127 || line.size() >= max_length) continue;
    line += static_cast<char>(key);
    std::string glyph;
    AppendUtf8(glyph, Cp437ToUnicode(key));
    Write(glyph);
  }
}

// Back to the row where a refused value was typed, at column c (just after the
// prompt), erasing it; a typed line that wrapped is erased on every row it took,
// and the line under the entry (its hint, or the reason of a refusal) that it
// ran over is written again.
void EraseRefused(int c, std::string_view below_line) {
  const int below = WhereY();
  const int typed_row = below - last_line_rows;
  for (int y = typed_row + 1; y < below; ++y) {
    GotoXY(1, y);
    ClrEol();
  }
  if (last_line_rows > 1 && !below_line.empty()) {
    GotoXY(1, typed_row + 1);
    Write(below_line);
  }
  GotoXY(c, typed_row);
  ClrEol();
}

// The entry routines: AskInPlace with a reader that takes a value or refuses it,
// the refusal shown with refused_hint (when there is one) under the entry.
template <class Value>
Value Ask(int column, int row, std::string_view prompt, std::string_view hint, std::string_view refused_hint,
          const std::function<bool(Value&)>& read_and_accept) {
  Value value{};
  AskInPlace(column, row, prompt, hint, [&](std::string& reason) {
    if (read_and_accept(value)) return true;
    reason = refused_hint;
    return false;
  });
  return value;
}

}  // namespace

namespace detail {
EscapeAbandons::EscapeAbandons() { ++escape_abandons; }
EscapeAbandons::~EscapeAbandons() { --escape_abandons; }
}  // namespace detail

std::string ReadLine() { return ReadLineWith(kMaxLine, true, BlankLine::kEnds); }

std::string ReadLine(std::size_t max_length) { return ReadLineWith(max_length, true, BlankLine::kEnds); }

void WaitForReturn() {
  for (;;) {
    const std::optional<Key> key = ReadKeyOrEnd();
    if (!key || *key == Key::Char(kKeyEnter)) break;
  }
  LineEnd();
}

std::string ReadWord() {
  for (;;) {
    std::string line = ReadLineWith(kMaxLine, true, BlankLine::kErased);
    std::size_t i = 0;
    while (i < line.size() && static_cast<unsigned char>(line[i]) <= ' ') ++i;
    if (i == line.size()) continue;  // only where the input ended after blanks
    std::size_t end = i;
    while (end < line.size() && static_cast<unsigned char>(line[end]) > ' ') ++end;
    return line.substr(i, end - i);
  }
}

std::optional<TypedNumber> ReadNumber() { return ParseNumberEntry(ReadWord()); }

std::optional<std::int32_t> ReadLongInt() { return ParseLongIntEntry(ReadWord()); }

void AskInPlace(int column, int row, std::string_view prompt, std::string_view hint,
                const std::function<bool(std::string& reason)>& read_and_accept) {
  GotoXY(column, row);
  ClrEol();
  Write(prompt);
  const int c = WhereX();
  if (!hint.empty()) {
    LineEnd();
    ClrEol();
    Write(hint);
    GotoXY(c, WhereY() - 1);
  }
  std::string below(hint);  // what the row under the entry shows
  for (std::string reason; !read_and_accept(reason); reason.clear()) {
    EraseRefused(c, below);
    if (!reason.empty() && reason != below) {
      const int y = WhereY();
      GotoXY(1, y + 1);
      ClrEol();
      Write(reason);
      GotoXY(c, y);
      below = reason;
    }
  }
  GotoXY(1, WhereY());
  ClrEol();
}

Whole GetNumber(int column, int row, std::string_view prompt, std::string_view hint, Whole lo, Whole hi,
                std::string_view refused_hint) {
  return Ask<Whole>(column, row, prompt, hint, refused_hint, [&](Whole& value) {
    std::optional<TypedNumber> x = ReadNumber();
    if (!x || !x->IsIntegral() || !x->Within(lo, hi)) return false;
    value = x->Rounded();
    return true;
  });
}

std::int32_t GetLongInt(int column, int row, std::string_view prompt, std::string_view hint, std::int32_t lo,
                        std::int32_t hi, std::string_view refused_hint) {
  return Ask<std::int32_t>(column, row, prompt, hint, refused_hint, [&](std::int32_t& value) {
    std::optional<std::int32_t> x = ReadLongInt();
    if (!x || *x < lo || *x > hi) return false;
    value = *x;
    return true;
  });
}

char ReadChoice(std::string_view choices, std::optional<char> at_end) {
  for (;;) {
    const std::optional<Key> key = at_end ? ReadKeyOrEnd() : ReadKey();
    if (!key) return *at_end;
    if (key->extended) continue;  // its scan code is no choice
    for (char choice : choices)
      if (key->code == choice || IsLetter(*key, choice)) return choice;
    AbandonOnEscapeKey(*key);
  }
}

namespace {

// Steps 1 to 4 of the pauses: message on row 25, one key read. Returns the key,
// or nothing at the end of the input.
std::optional<Key> Pause(std::string_view message, int& x, int& y) {
  x = WhereX();
  y = WhereY();
  if (y == Screen::kRows) {
    LineEnd();
    y = Screen::kRows - 1;
  }
  GotoXY(1, Screen::kRows);
  ClrEol();
  Write(message);
  return ReadKeyOrEnd();
}

void EndPause(int x, int y) {
  GotoXY(1, Screen::kRows);
  ClrEol();
  GotoXY(x, y);
}

}  // namespace

void PressAnyKey() {
  int x, y;
  Pause("                         Press any key to continue ... ", x, y);
  EndPause(x, y);
}

void PressAnyKeyOrEsc(EscPause form) {
  int x, y;
  const bool scroll = form == EscPause::kScrollOnEsc;
  const std::optional<Key> key =
      Pause(scroll ? "         Press any key to continue ... (or Esc to terminate)"
                   : "           Press any key to continue ... (or Esc to terminate) ",
            x, y);
  if (!key || IsEscape(*key)) {
    if (scroll) LineEnd();
    Halt(0);
  }
  EndPause(x, y);
}

}  // namespace nt
