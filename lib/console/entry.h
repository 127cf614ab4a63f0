// Number entry, pauses and the readers under them. The kit holds the entries
// that two or more programs ask with, and the readers the entries are made of,
// which a program that reads in its own way builds on; an entry of one program
// alone stays in its folder (jacobi-table/entries.h, binomial-table/modulus_entry.h).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "console/numtext.h"
#include "whole/whole.h"

namespace nt {

// The console's echoed line input, under every entry. Reads a typed line with
// echo in a field from the cursor to column 79 of its row (further characters
// are ignored, so the echo never runs onto the row below). The line can be
// edited: Left and Right move the cursor within it, Home and End go to its ends,
// Backspace removes the character before the cursor and Delete the one under
// it, and a character typed goes in at the cursor. Up and Down recall the
// entries accepted earlier in the run (KeepLastLine), the most recent first,
// with the cursor at the end. A character the screen cannot show stands as "?",
// so that the entry is refused. Enter ends the line with a line end. Escape ends
// the program (see SetEscapeEnding), or abandons the prompt inside
// AbandonOnEscape. At the end of the input a line typed so far counts as ended;
// with nothing typed the program ends with run-time error 100.
std::string ReadLine();
// The same, taking at most max_length characters.
std::string ReadLine(std::size_t max_length);

// The line read last is an accepted entry: Up and Down recall it at later
// prompts of the run (an entry equal to the one kept before it is kept once; a
// line of blanks not at all). AskInPlace, and so every entry routine, keeps what
// it takes; a program that takes a line in a loop of its own calls this.
void KeepLastLine();

// How Escape at a prompt (a number, a line or a choice) ends the program,
// outside AbandonOnEscape: by default with exit code 0 and the last screen kept
// (Halt(0)); a table program makes it end as its own Escape does (BeginTable
// sets EndTable).
using EscapeEnding = void (*)();
void SetEscapeEnding(EscapeEnding ending);

// Forgets the entries kept and sets the default ending again (for tests that run
// one program after another in one process).
void ResetEntries();

// Waits for Enter, which ends the line with a line end; every other key is
// ignored without echo (an extended key too, whatever its scan code). The caller has
// written what the wait is for ("Press <Return> to continue ... "). At the end of
// the input it returns as if Enter had been pressed.
void WaitForReturn();

// Reads the word typed at the cursor: blanks before it are skipped, and the rest
// of the line after it is dropped (an expression has no blanks: "3 + 4" reads 3). Enter on a line that holds
// nothing else erases what was typed and leaves the cursor where it was, so that an empty Enter never moves
// an entry off its prompt (the row below may hold a hint).
std::string ReadWord();

// A number read with ReadWord: a plain number, or an integer expression such as
// 2^59-1 (ParseNumberEntry). Nothing when the word is neither: the entry
// routines refuse it like a value out of bounds and ask again.
std::optional<TypedNumber> ReadNumber();

// The same with the integer reader (optional sign, decimal digits or "$" and
// hexadecimal digits, 32-bit range) or an integer expression within the 32-bit
// range (ParseLongIntEntry); nothing for any other text.
std::optional<std::int32_t> ReadLongInt();

// The frame of every entry routine, for the programs that read in ways of their
// own: at (column, row), the row cleared and the prompt written; the hint (if any)
// on the row below; then read_and_accept reads (with ReadWord, ReadNumber ...)
// until it takes what was typed. Each refused entry is erased and asked again
// just after the prompt; a refusal may give its reason, which then stands on the
// row below in place of the hint. Returns with the cursor at column 1 of the row
// under the entry, that row cleared.
void AskInPlace(int column, int row, std::string_view prompt, std::string_view hint,
                const std::function<bool(std::string& reason)>& read_and_accept);

// Asks at (column, row) with the prompt, shows the hint (if any) on the row below,
// and asks again in place until an integer within lo..hi is typed. Text that is
// not a number is refused the same way: erased, and asked again. Returns with the
// cursor at column 1 of the row under the entry, that row cleared. A prompt whose
// hint does not give the accepted range (or that has none) names a line that
// does in refused_hint: from the first refusal on it stands under the entry in
// place of the hint.
Whole GetNumber(int column, int row, std::string_view prompt, std::string_view hint, Whole lo, Whole hi,
                std::string_view refused_hint = {});

// Entry with the integer reader, bounds compared as 32-bit integers (arith-table
// and gcd-timing ask with it).
std::int32_t GetLongInt(int column, int row, std::string_view prompt, std::string_view hint, std::int32_t lo,
                        std::int32_t hi, std::string_view refused_hint = {});

// Prompts opened from a table's or a menu's key can be abandoned: runs ask, which
// reads with the entry routines (ReadWord, ReadLine, ReadChoice ...), and when
// Escape is typed at one of its reads, abandons it there. Returns ask's value, or
// nothing when it was abandoned (for an ask without a value: whether it
// completed). The caller then leaves its table or menu as it was. In script mode
// the end of the input is not Escape: it still ends the program with run-time
// error 100 where a number or a line is read.
namespace detail {
struct EntryAbandoned {};
// While one lives, Escape typed at an entry throws EntryAbandoned.
class EscapeAbandons {
 public:
  EscapeAbandons();
  ~EscapeAbandons();
  EscapeAbandons(const EscapeAbandons&) = delete;
  EscapeAbandons& operator=(const EscapeAbandons&) = delete;
};
}  // namespace detail

template <class Ask>
auto AbandonOnEscape(Ask&& ask) {
  using Value = std::invoke_result_t<Ask&>;
  detail::EscapeAbandons scope;
  if constexpr (std::is_void_v<Value>) {
    try {
      ask();
      return true;
    } catch (const detail::EntryAbandoned&) {
      return false;
    }
  } else {
    try {
      return std::optional<Value>(ask());
    } catch (const detail::EntryAbandoned&) {
      return std::optional<Value>();
    }
  }
}

// Waits for one of the keys listed in choices (a letter in either case) and
// returns it as listed. Every other key is ignored without echo, an extended key
// whatever its scan code. At the end of the input: at_end when one is given (the
// choice that ends the program), otherwise run-time error 100. Escape is at_end
// where one is given; otherwise it ends the program as at any prompt (or
// abandons the prompt inside AbandonOnEscape).
char ReadChoice(std::string_view choices, std::optional<char> at_end = std::nullopt);

// A one-line pause on row 25 that leaves the rest of the screen as it was. At the
// end of the input it returns as if a key had been pressed.
void PressAnyKey();

// The two forms of the pause that Escape answers by ending the program (as does
// the end of the input).
enum class EscPause {
  kScrollOnEsc,  // "         Press any key ... (or Esc to terminate)", a line end before ending
  kStayOnEsc,    // "           Press any key ... (or Esc to terminate) ", nothing before ending
};
void PressAnyKeyOrEsc(EscPause form);

}  // namespace nt
