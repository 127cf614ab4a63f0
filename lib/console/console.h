// The console: text output on the 80 x 25 screen, colours, cursor, keyboard and
// pauses of time. Every program writes and reads through these routines.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/backend/backend.h"
#include "console/halt.h"
#include "console/screen.h"
#include "whole/text.h"
#include "whole/whole.h"

namespace nt {

// Colour numbers.
inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kGreen = 2;
inline constexpr int kCyan = 3;
inline constexpr int kRed = 4;
inline constexpr int kMagenta = 5;
inline constexpr int kBrown = 6;
inline constexpr int kLightGray = 7;
inline constexpr int kDarkGray = 8;
inline constexpr int kYellow = 14;
inline constexpr int kWhite = 15;

// The screen every routine below works on.
Screen& TheScreen();

// Makes the backend the console's device. Without one, the console runs a
// script backend with no input whose transcript is kept in memory.
void InstallBackend(std::unique_ptr<Backend> backend);
Backend& TheBackend();
// Back to a blank screen, default colours and the in-memory backend.
void ResetConsole();

void WriteText(std::string_view utf8);
inline void WriteOne(std::string_view text) { WriteText(text); }
inline void WriteOne(const char* text) { WriteText(text); }
inline void WriteOne(const std::string& text) { WriteText(text); }
template <std::integral T>
requires(!std::same_as<T, char> && !std::same_as<T, bool>) void WriteOne(T value) {
  WriteText(WholeText(static_cast<Whole>(value)));
}

// Write("The modulus ", m, " must be positive.") writes each piece in turn.
template <class... A>
void Write(const A&... pieces) {
  (WriteOne(pieces), ...);
}
void LineEnd();
template <class... A>
void WriteLn(const A&... pieces) {
  Write(pieces...);
  LineEnd();
}
// A row of a table: the text, then a line end unless the text ended in column
// 80, where writing has already moved the cursor to the next row. So a row of
// exactly 80 columns takes one screen row, not two.
void WriteRow(std::string_view utf8);
// A raised exponent: cursor up one row, the text, cursor down one row.
namespace detail {
void RaiseCursor();
void LowerCursor();
}  // namespace detail
template <class... A>
void WriteRaised(const A&... pieces) {
  detail::RaiseCursor();
  Write(pieces...);
  detail::LowerCursor();
}

void GotoXY(int x, int y);
int WhereX();
int WhereY();
void ClrEol();
void ClrScr();
void DelLine();
void InsLine();
// Erases the count rows above the cursor's: each time, column 1 of the row above,
// cleared. The cursor ends at column 1 of the highest row erased.
void ClearRowsAbove(int count);
void TextColor(int colour);
void TextBackground(int colour);

// The display mode at start is remembered; restoring it resets the colours and
// clears the screen.
void SaveDisplayMode();
void RestoreDisplayMode();

// Reads one key without echo, waiting for it: a character, or an extended key
// with its scan code, whole. At the end of the input (script mode) the program
// ends with run-time error 100.
Key ReadKey();
// The same, but nothing at the end of the input.
std::optional<Key> ReadKeyOrEnd();
// Whether a key is waiting. Cheap enough to call once per few trial divisions.
namespace detail {
extern int key_poll_countdown;
bool KeyPressedSlow();
}  // namespace detail
inline bool KeyPressed() {
  if (--detail::key_poll_countdown > 0) return false;
  return detail::KeyPressedSlow();
}

// Forgets the keys typed ahead (in a terminal and in the web page; script mode
// keeps them, since they are the script). Called where a computation that a key interrupts
// begins, so that a key pressed before it (a second Return) does not stop it.
void DropTypedAheadKeys();

void Delay(int milliseconds);

// Runs body while another program may use the terminal: the display is left as at
// the end of a program, then taken back and drawn again when body returns (or
// throws). In script mode body just runs.
void RunOutsideConsole(const std::function<void()>& body);

}  // namespace nt
