// The line printer: a text sink opened at the first print. NT_PRINTER names a file
// or device to append to, or "|command" to pipe into a command (for example
// "|lp"); without it the file lpt1.txt in the current directory is appended to.
// A failed open or write ends the program with run-time error 160.
#pragma once

#include <string_view>

#include "console/console.h"

namespace nt {

void PrinterWriteText(std::string_view utf8);
void PrinterLineEnd();

inline std::string_view PrinterPiece(std::string_view text) { return text; }
template <std::integral T>
  requires(!std::same_as<T, char> && !std::same_as<T, bool>)
std::string PrinterPiece(T value) {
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

// Closes the printer (the end of the program does it).
void ClosePrinter();


}  // namespace nt
