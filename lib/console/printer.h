// The line printer: a text sink opened at the first print. NT_PRINTER names a file
// or device to append to, or "|command" to pipe into a command (for example
// "|lp"); without it the file lpt1.txt in the current directory is appended to.
// A failed open or write ends the program with run-time error 160, and so does a
// command that has gone before it read everything or that ends with a status
// other than 0; a command that has gone never ends the program by SIGPIPE.
//
// A file is locked (flock) while a print-out is written into it, so that the
// print-outs of programs printing into one file at once never interleave. A
// command is started for each print-out, in a process group of its own; what it
// writes on its standard output is dropped, what it writes on its standard
// error is kept aside: after a failure its first lines are handed to the frame,
// which writes them on the program's standard error once the program has ended.
// What the screen says about a print-out is shown before the printer can keep
// the program waiting.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace nt {

void PrinterWriteText(std::string_view utf8);
void PrinterLineEnd();

inline std::string_view PrinterPiece(std::string_view text) { return text; }
template <std::integral T>
requires(!std::same_as<T, char> && !std::same_as<T, bool>) std::string PrinterPiece(T value) {
  return WholeText(static_cast<Whole>(value));
}

template <class... A>
void Print(const A&... pieces) {
  (PrinterWriteText(PrinterPiece(pieces)), ...);
}
template <class... A>
void PrintLn(const A&... pieces) {
  Print(pieces...);
  PrinterLineEnd();
}

// Ends a print-out: the rest of it is sent; a command is closed, waited for and
// its status checked (the next print-out starts it again); a file stays open. A
// print-out that the printer did not take whole ends the program with run-time
// error 160, so that it is never reported done.
void EndPrintOut();

// Closes the printer without a report (the end of the program does it). A
// print-out to a command that was cut off (not ended) is not delivered: the
// command is ended before its input is closed. Returns the first three lines
// of what a command that failed wrote on its standard error (nothing when none
// failed).
std::vector<std::string> ClosePrinter();

// From a signal handler, as the program is killed: a printer command still
// running is ended (SIGTERM, then SIGKILL after a second) before its input is
// closed, so that it never takes a print-out cut off for a whole one.
void StopPrinterFromSignal();

}  // namespace nt
