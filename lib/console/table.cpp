/*
 * Runs the paged table programs. ReadCommandKey discards keys until Escape or an accepted key
 * arrives, treating the end of input as Escape. RunCommandLoop repeats act, draw, read a key,
 * print on P, and after_key, and ends through EndTable on Escape. EndTable restores the saved
 * display mode and halts. The remaining helpers set the page colours, place titles and the key
 * bar, and frame a print-out.
 */
#include "console/table.h"

#include <algorithm>

#include "console/entry.h"
#include "console/printer.h"
#include "console/screen.h"

namespace nt {

Key ReadCommandKey(const std::function<bool(Key)>& accepts) {
  for (;;) {
    // The end of the input is Escape.
    const Key key = ReadKeyOrEnd().value_or(Key::Char(kKeyEscape));
    // An empty accepts lets only Escape through.
    if (IsEscape(key) || (accepts && accepts(key))) return key;
  }
}

Key ReadCommandKey(std::string_view letters, std::initializer_list<int> scans) {
  return ReadCommandKey([&](Key key) {
    // Extended keys are matched only against the scan codes, other keys only against the letters.
    if (key.extended) return std::find(scans.begin(), scans.end(), key.code) != scans.end();
    return std::any_of(letters.begin(), letters.end(), [&](char c) { return IsLetter(key, c); });
  });
}

void BeginTable() {
  SetEscapeEnding(EndTable);  // Escape at a start-up prompt ends the table as in its loop
  SaveDisplayMode();
  StartPage();
}

void EndTable() {
  RestoreDisplayMode();
  Halt(0);
}

void RunCommandLoop(const TableLoop& loop, Key first) {
  Key key = first;
  for (;;) {
    if (loop.act) loop.act(key);
    loop.draw();
    key = ReadCommandKey(loop.accepts);
    // P is printed before the Escape test, and Escape ends the program before after_key can run.
    if (IsLetter(key, 'P') && loop.print) loop.print();
    if (IsEscape(key)) EndTable();
    if (loop.after_key) loop.after_key(key);
  }
}

void StartPage() {
  TextColor(kYellow);
  TextBackground(kBlue);
  ClrScr();
}

// A width of 20 gives column 30. A width over 80 gives a negative column, which WriteTitle raises
// to 1.
int CentredColumn(int width) { return (Screen::kCols - width) / 2; }

void WriteTitle(int column, std::string_view title) {
  GotoXY(std::max(column, 1), WhereY());
  Write(title);
}

void StartGridPage(std::string_view title) {
  StartPage();
  WriteTitle(CentredColumn(TextWidth(title)), title);
  LineEnd();
  LineEnd();
  TextColor(kWhite);
  Write(kGridHeading);
  LineEnd();
  LineEnd();
}

std::string GridLabel(Whole j) { return WholeText(j, 6); }
std::string GridEntry(Whole value) { return WholeText(value, 7); }

void DrawKeyBar(std::span<const BarPiece> pieces) {
  // The background is set before ClrEol, so row 25 is cleared in light grey.
  TextBackground(kLightGray);
  GotoXY(1, Screen::kRows);
  ClrEol();
  for (const BarPiece& piece : pieces) {
    TextColor(piece.key ? kRed : kBlack);
    Write(piece.text);
  }
  // The cursor returns to column 1, writes one light grey blank over the bar's first column, then
  // goes back there.
  GotoXY(1, Screen::kRows);
  TextColor(kLightGray);
  Write(" ");
  GotoXY(1, Screen::kRows);
  TextColor(kBlack);
}

void DrawKeyBar(std::initializer_list<BarPiece> pieces) {
  DrawKeyBar(std::span<const BarPiece>(pieces.begin(), pieces.size()));
}

std::optional<Whole> AskNumber(std::string_view prompt, std::string_view hint, Whole lo, Whole hi) {
  return AbandonOnEscape([&] { return GetNumber(kPromptColumn, kPromptRow, prompt, hint, lo, hi); });
}

void SendToPrinter(const PrintOut& how, const std::function<void()>& print_form) {
  switch (how.clear) {
    case PrintOut::Clear::kRow25:
      GotoXY(1, Screen::kRows);
      ClrEol();
      break;
    case PrintOut::Clear::kRows25And24:
      GotoXY(1, Screen::kRows);
      ClrEol();
      GotoXY(1, Screen::kRows - 1);
      ClrEol();
      break;
    case PrintOut::Clear::kScreen: ClrScr(); break;
    case PrintOut::Clear::kNone: break;
  }
  const bool tell = !how.message.empty();
  if (tell) {
    GotoXY(how.message_column, how.message_row);
    Write(how.message);
  }
  print_form();
  // EndPrintOut comes after print_form and before done is written.
  EndPrintOut();  // a print-out that did not go through whole is never done
  if (tell) Write(how.done);
  if (how.wait_ms > 0) Delay(how.wait_ms);
}

void PrintTitle(int screen_column, std::string_view title) {
  // A screen column of 30 gives 30 blanks. A negative column gives none.
  PrintLn(std::string(static_cast<std::size_t>(std::max(screen_column, 0)), ' '), title);
}

}  // namespace nt
