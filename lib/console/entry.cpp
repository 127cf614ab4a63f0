#include "console/entry.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/cp437.h"
#include "console/key.h"

namespace nt {

namespace {

constexpr std::size_t kMaxLine = 255;

// How many prompts that Escape abandons are open (AbandonOnEscape).
int escape_abandons = 0;

[[noreturn]] void HaltKeepingTheScreen() { Halt(0); }

// How Escape at a prompt ends the program (SetEscapeEnding).
EscapeEnding escape_ending = HaltKeepingTheScreen;

// Escape typed where the program waits for a number, a line or a choice: the
// prompt is abandoned inside AbandonOnEscape, and otherwise the program ends.
[[noreturn]] void EscapeAtPrompt() {
  if (escape_abandons > 0) throw detail::EntryAbandoned{};
  escape_ending();
  Halt(0);  // an ending that returned
}

// The entries accepted so far in this run, oldest first, none twice in a row;
// and the line read last, until it is kept or another is read.
std::vector<std::string> history;
std::string last_line;

// What Enter does to a line that holds nothing but blanks.
enum class BlankLine {
  kEnds,    // a line end, as for any line
  kErased,  // the blanks are erased and the cursor stays where the line began
};

// The line input under ReadLine and ReadWord, an editable field from the cursor
// to column 79 of its row (so that neither the echo nor the cursor ever leaves
// the row, and the row below, a prompt's hint, stays as it is), at most
// max_length characters. end_is_error tells what the end of the input does to an
// empty line: the run-time error report, or a line end.
std::string ReadLineWith(std::size_t max_length, bool end_is_error, BlankLine blank) {
  const int x0 = WhereX(), y = WhereY();
  const std::size_t room = x0 < Screen::kCols ? static_cast<std::size_t>(Screen::kCols - x0) : 0;
  const std::size_t limit = std::min(max_length, room);
  std::string line;                       // code page 437 codes
  std::size_t cursor = 0;                 // where the next character goes, 0 to line.size()
  std::size_t shown = 0;                  // how many cells of the field hold the echo
  std::size_t recalled = history.size();  // the entry shown; history.size(): the line being typed
  std::string typed;                      // the line being typed, kept while an earlier entry is shown

  // The echo from position from on, blanks over the cells it no longer covers,
  // and the cursor put back.
  auto show = [&](std::size_t from) {
    GotoXY(x0 + static_cast<int>(from), y);
    std::string text;
    for (std::size_t i = from; i < line.size(); ++i)
      AppendUtf8(text, Cp437ToUnicode(static_cast<unsigned char>(line[i])));
    if (shown > line.size()) text.append(shown - line.size(), ' ');
    Write(text);
    shown = line.size();
    GotoXY(x0 + static_cast<int>(cursor), y);
  };
  auto replace = [&](const std::string& text) {
    line = text.substr(0, limit);
    cursor = line.size();
    show(0);
  };
  for (;;) {
    const std::optional<Key> read = ReadKeyOrEnd();
    if (!read || *read == Key::Char(kKeyEnter)) {
      const bool blank_line = line.find_first_not_of(' ') == std::string::npos;
      if (!read && line.empty() && end_is_error) RunTimeError(kErrEndOfInput);
      if (read && blank_line && blank == BlankLine::kErased) {
        line.clear();
        cursor = 0;
        show(0);
        continue;
      }
      last_line = line;
      LineEnd();
      return line;
    }
    const Key key = *read;
    if (key.extended) {
      switch (key.code) {
        case kScanLeft:
          if (cursor > 0) --cursor;
          break;
        case kScanRight:
          if (cursor < line.size()) ++cursor;
          break;
        case kScanHome: cursor = 0; break;
        case kScanEnd: cursor = line.size(); break;
        case kScanDel:
          if (cursor < line.size()) {
            line.erase(cursor, 1);
            show(cursor);
          }
          break;
        case kScanUp:
          if (recalled > 0) {
            if (recalled == history.size()) typed = line;
            replace(history[--recalled]);
          }
          break;
        case kScanDown:
          if (recalled < history.size()) {
            ++recalled;
            replace(recalled == history.size() ? typed : history[recalled]);
          }
          break;
        default: break;  // no other extended key has a place in a line
      }
      GotoXY(x0 + static_cast<int>(cursor), y);
      continue;
    }
    if (IsEscape(key)) EscapeAtPrompt();
    if (key.code == kKeyBackspace) {
      if (cursor > 0) {
        line.erase(--cursor, 1);
        show(cursor);
      }
      continue;
    }
    // A character the screen cannot show stands as "?" in the line, so that
    // the entry is refused as a typing mistake rather than read without it.
    const int code = key.code == kKeyUnshowable ? '?' : key.code;
    if (code < ' ' || code == 127 || code > 255 || line.size() >= limit) continue;
    line.insert(cursor, 1, static_cast<char>(code));
    ++cursor;
    show(cursor - 1);
  }
}

// Back to the row where a refused value was typed, at column c (just after the
// prompt), erasing it.
void EraseRefused(int c) {
  GotoXY(c, WhereY() - 1);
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

void SetEscapeEnding(EscapeEnding ending) { escape_ending = ending; }

void KeepLastLine() {
  const std::size_t first = last_line.find_first_not_of(' ');
  if (first != std::string::npos) {
    const std::string entry = last_line.substr(first, last_line.find_last_not_of(' ') - first + 1);
    if (history.empty() || history.back() != entry) history.push_back(entry);
  }
  last_line.clear();
}

void ResetEntries() {
  escape_ending = HaltKeepingTheScreen;
  history.clear();
  last_line.clear();
}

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
    EraseRefused(c);
    if (!reason.empty() && reason != below) {
      const int y = WhereY();
      GotoXY(1, y + 1);
      ClrEol();
      Write(reason);
      GotoXY(c, y);
      below = reason;
    }
  }
  KeepLastLine();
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
    if (IsEscape(*key)) {
      if (at_end && escape_abandons == 0) return *at_end;
      EscapeAtPrompt();
    }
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
