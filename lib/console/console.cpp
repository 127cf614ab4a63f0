/*
 * Keeps one process-wide console, the screen and the backend that shows it, created on first use.
 * Each output routine changes the screen and then calls the backend's AfterOutput. Key routines
 * ask the backend, and KeyPressed skips it on most calls through a countdown.
 */
#include "console/console.h"

#include <utility>

#include "console/backend/script.h"

namespace nt {

namespace {

struct Console {
  Screen screen;
  std::unique_ptr<Backend> backend;
  int saved_fg = 7;
  int saved_bg = 0;
};

Console& State() {
  static Console console;
  // Any call before InstallBackend gets the in-memory script backend, hooked to the screen just as
  // InstallBackend does it.
  if (!console.backend) {
    console.backend = MakeMemoryScriptBackend("");
    console.backend->Attach(console.screen);
    console.screen.SetListener(console.backend.get());
  }
  return console;
}

void Changed() { State().backend->AfterOutput(); }

}  // namespace

namespace detail {
int key_poll_countdown = 0;

bool KeyPressedSlow() {
  if (State().backend->PollKey()) {
    key_poll_countdown = 0;  // keep answering from the slow path until the key is read
    return true;
  }
  // No key, so the next 255 KeyPressed calls answer false without asking the backend.
  key_poll_countdown = 256;
  return false;
}

void RaiseCursor() { GotoXY(WhereX(), WhereY() - 1); }
void LowerCursor() { GotoXY(WhereX(), WhereY() + 1); }
}  // namespace detail

Screen& TheScreen() { return State().screen; }

void InstallBackend(std::unique_ptr<Backend> backend) {
  Console& c = State();
  c.backend = std::move(backend);
  c.backend->Attach(c.screen);
  c.screen.SetListener(c.backend.get());
  // The next KeyPressed asks the new backend at once instead of counting down on the old one's
  // answer.
  detail::key_poll_countdown = 0;
}

Backend& TheBackend() { return *State().backend; }

void ResetConsole() {
  Console& c = State();
  c.screen.SetListener(nullptr);
  c.screen = Screen();
  c.saved_fg = 7;
  c.saved_bg = 0;
  InstallBackend(MakeMemoryScriptBackend(""));
}

void WriteText(std::string_view utf8) {
  State().screen.Write(utf8);
  Changed();
}

void LineEnd() {
  State().screen.LineEnd();
  Changed();
}

void WriteRow(std::string_view utf8) {
  const int column = WhereX();
  const int width = TextWidth(utf8);
  WriteText(utf8);
  // At column 71, a 10-column text ends at 71 - 1 + 10 = 80, so the cursor has already wrapped and
  // no LineEnd follows.
  const bool ended_in_column_80 = width > 0 && (column - 1 + width) % Screen::kCols == 0;
  if (!ended_in_column_80) LineEnd();
}

void GotoXY(int x, int y) {
  State().screen.GotoXY(x, y);
  Changed();
}

int WhereX() { return State().screen.WhereX(); }
int WhereY() { return State().screen.WhereY(); }

void ClrEol() {
  State().screen.ClrEol();
  Changed();
}

void ClrScr() {
  State().screen.ClrScr();
  Changed();
}

void DelLine() {
  State().screen.DelLine();
  Changed();
}

void InsLine() {
  State().screen.InsLine();
  Changed();
}

void ClearRowsAbove(int count) {
  for (int i = 0; i < count; ++i) {
    // Count 2 from row 10 clears rows 9 and 8, ending at column 1 of row 8.
    GotoXY(1, WhereY() - 1);
    ClrEol();
  }
}

void TextColor(int colour) { State().screen.SetForeground(colour); }
void TextBackground(int colour) { State().screen.SetBackground(colour); }

void SaveDisplayMode() {
  Console& c = State();
  c.saved_fg = c.screen.Foreground();
  c.saved_bg = c.screen.Background();
}

void RestoreDisplayMode() {
  Console& c = State();
  c.screen.SetForeground(c.saved_fg);
  c.screen.SetBackground(c.saved_bg);
  ClrScr();
}

std::optional<Key> ReadKeyOrEnd() {
  // A waiting read takes whatever KeyPressed saw, so the next KeyPressed must ask again.
  detail::key_poll_countdown = 0;
  return State().backend->WaitKey();
}

Key ReadKey() {
  const std::optional<Key> key = ReadKeyOrEnd();
  if (!key) RunTimeError(kErrEndOfInput);
  return *key;
}

void DropTypedAheadKeys() {
  State().backend->DropTypedAhead();
  detail::key_poll_countdown = 0;
}

void Delay(int milliseconds) { State().backend->Delay(milliseconds); }

void RunOutsideConsole(const std::function<void()>& body) {
  Backend& backend = *State().backend;
  backend.Suspend();
  try {
    body();
  } catch (...) {
    backend.Resume();
    throw;
  }
  backend.Resume();
}

}  // namespace nt
