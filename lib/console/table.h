// The paged table screens: what the table programs share. A table program is
// a start-up, a command loop (act on the last key, draw the page, read keys until
// a command key arrives, print on P, end on Escape) and the end; this header has
// the loop and the pieces of a page: colours, titles, the ten-column grid of
// residues, the key bar, the command prompts and the frame of a print-out. A
// program says only what is its own: title, grid, keys and their order, limits,
// prompts and printed form.
//
// The shape of a table program:
//
//   BeginTable();                                  // display mode saved, yellow on blue
//   WriteLn("Display ...");  m = GetNumber(WhereX(), WhereY(), ...);
//   RunCommandLoop({
//       .act = [&](Key key) { if (IsLetter(key, 'J')) first = AskNumber(...); ... },
//       .draw = [&] { StartPage(); WriteTitle(...); ...; DrawKeyBar({...}); },
//       .accepts = [&](Key key) { return IsScan(key, kScanPgUp) || IsLetter(key, 'J') ...; },
//       .print = [&] { SendToPrinter({...}, [&] { PrintTitle(...); ... }); },
//   });
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/key.h"
#include "whole/whole.h"

namespace nt {

// ---------------------------------------------------------------------------
// Keys of the command loop.

// The last key before the first pass of the loop: "F", which no table offers as
// a command, so that the first pass only draws (or, where a table wants, computes).
// The keys of the loop are tested with IsLetter, IsScan and IsEscape (key.h).
inline constexpr Key kStartKey = Key::Char('F');

// Reads keys until one is accepted and returns it. Escape is always accepted;
// any other key only when accepts(key) is true. Keys that are not accepted are
// ignored without any sign. At the end of the input (script mode) the key is
// Escape.
Key ReadCommandKey(const std::function<bool(Key)>& accepts);
// The same with a list: letters in either case (not extended) and scan codes
// (extended), for example ReadCommandKey("JMP", {kScanPgUp, kScanPgDn}).
Key ReadCommandKey(std::string_view letters, std::initializer_list<int> scans);

// ---------------------------------------------------------------------------
// Start, loop and end.

// Remembers the display mode, sets yellow on blue and clears the screen: the
// start of every table program, before anything is written. From here on Escape
// at a prompt that no command opened (the start-up prompts) ends the program as
// EndTable does.
void BeginTable();

// Restores the remembered display mode (which clears the screen) and ends the
// program with exit code 0.
[[noreturn]] void EndTable();

// The parts of a table program's command loop. Only draw is required.
struct TableLoop {
  // Step 1: act on the last key (the first pass gets the start key "F").
  std::function<void(Key)> act = nullptr;
  // Step 2: draw the whole page.
  std::function<void()> draw = nullptr;
  // Step 3: the keys the table takes now, besides Escape.
  std::function<bool(Key)> accepts = nullptr;
  // Step 4: print the table; called when the key is P or p. Empty: the table
  // does not print (its accepts should then not take P).
  std::function<void()> print = nullptr;
  // After the key is read (and, for P, the table printed), before the next
  // pass: for tables that ask something right after their key. It may change the
  // key that the next pass acts on. May be empty.
  std::function<void(Key&)> after_key = nullptr;
};

// Runs the loop from the given last key until Escape (or the end of the input in
// script mode), then ends the program as EndTable does.
[[noreturn]] void RunCommandLoop(const TableLoop& loop, Key first = kStartKey);

// ---------------------------------------------------------------------------
// Drawing a page.

// Yellow on blue, and the screen cleared: the start of every page.
void StartPage();

// The column at which a title of the given width stands centred: (80 - width)
// div 2. The table programs' own formulas, such as (63 - L) div 2 with L the
// digits of m for "FACTORIALS (MOD m)", come to the same thing.
int CentredColumn(int width);

// Writes the title at the column on the cursor's row (column 1 if the column is
// below 1), in the current colours. The cursor is left after the title.
void WriteTitle(int column, std::string_view title);

// The ten-column grid of the residue tables: row j holds the entries with
// indices 10j to 10j+9. A row is GridLabel(j), kGridGap and ten entries of 7
// columns (78 columns in all), as is the heading.
inline constexpr std::string_view kGridHeading =
    "    j       10j  10j+1  10j+2  10j+3  10j+4  10j+5"
    "  10j+6  10j+7  10j+8  10j+9";
inline constexpr std::string_view kGridGap = "  ";
inline constexpr std::string_view kGridNoEntry = "       ";  // an entry the table does not have
// The row label: j right-aligned in 6 columns.
std::string GridLabel(Whole j);
// An entry: the value right-aligned in 7 columns.
std::string GridEntry(Whole value);

// The top of a page of the ten-column grid: the page started, the title centred
// on row 1, the heading in white on row 3, the cursor at column 1 of row 5.
void StartGridPage(std::string_view title);

// One piece of the key bar: a key name (red) or the words around it (black).
struct BarPiece {
  std::string_view text;
  bool key = false;
};
inline constexpr BarPiece BarKey(std::string_view text) { return {text, true}; }
inline constexpr BarPiece BarWords(std::string_view text) { return {text, false}; }

// The key bar on row 25: light grey background, the row cleared, the pieces in
// red and black (they begin with blanks, so column 1 stays blank; together they
// stay within 79 columns, since the 80th column of row 25 would scroll the page).
// Then one blank in light grey on light grey at column 1 and the cursor back
// there. The page is left at column 1 of row 25 with black on light grey as the
// current colours, so that command prompts and hints appear on a light grey band.
void DrawKeyBar(std::span<const BarPiece> pieces);
void DrawKeyBar(std::initializer_list<BarPiece> pieces);

// ---------------------------------------------------------------------------
// Commands that ask for a number.

// Where a command asks: column 1 of row 24, the hint on row 25 below it. Tables
// that read with another entry routine pass these to it.
inline constexpr int kPromptColumn = 1;
inline constexpr int kPromptRow = 24;

// GetNumber at column 1 of row 24. The accepted value leaves the cursor at
// column 1 of row 25, that row cleared, where a "Recalculating ... " notice goes.
// Escape abandons the prompt: nothing, and the table is to stay as it was.
// (Prompts of a table read with other routines go through AbandonOnEscape.)
std::optional<Whole> AskNumber(std::string_view prompt, std::string_view hint, Whole lo, Whole hi);

// ---------------------------------------------------------------------------
// Printing.

// How a print-out shows on the screen.
struct PrintOut {
  enum class Clear {
    kRow25,        // row 25 is cleared
    kRows25And24,  // row 25, then row 24
    kScreen,       // the whole screen
    kNone,         // nothing (a print-out without a message)
  };
  Clear clear = Clear::kRow25;
  // The message that says what is sent, at (message_column, message_row). Empty:
  // nothing is written on the screen (then done is not written either).
  std::string message;
  int message_column = 1;
  int message_row = 25;
  // Written after the message once the printed form is sent ("done.", " done.").
  std::string_view done = "done.";
  // The wait after done, in milliseconds; 0 for none.
  int wait_ms = 2000;
};

// Clears what the frame says, writes the message, sends the printed form
// (print_form writes it with Print and PrintLn) and ends the print-out (a printer
// fault ends the program there), then writes done and waits.
// The caller's loop draws the page again afterwards.
void SendToPrinter(const PrintOut& how, const std::function<void()>& print_form);

// Sends the title to the printer after as many blanks as its screen column, so
// that it stands one column further right than on the screen, and ends the line.
void PrintTitle(int screen_column, std::string_view title);

}  // namespace nt
