// The line printer: a text sink opened at the first print. NT_PRINTER names a file
// or device to append to, or "|command" to pipe into a command (for example
// "|lp"); without it the file lpt1.txt in the current directory is appended to.
// A failed open or write ends the program with run-time error 160, and so does a
// command that has gone before it read everything or that ends with a status
// other than 0; a command that has gone never ends the program by SIGPIPE.
#pragma once

#include <string_view>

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

// Closes the printer without a report (the end of the program does it).
void ClosePrinter();

}  // namespace nt
