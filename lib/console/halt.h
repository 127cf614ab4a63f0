// Ending a program. Every way a program ends goes through Halt: library stops,
// Escape, the run-time error report. Halt throws ProgramEnd; the program frame
// (RunFrame, through RunUntilStop) catches it, finishes the console and returns
// the code. Unit tests run code through RunUntilStop to observe a stop.
#pragma once

#include <functional>
#include <optional>

#include "whole/whole.h"

namespace nt {

struct ProgramEnd {
  int code;
};

// Run-time error codes of the console (those of the arithmetic are in whole.h).
inline constexpr int kErrEndOfInput = 100;   // input ended where a number or line was needed
inline constexpr int kErrDeviceWrite = 160;  // the printer could not be opened or written

// Ends the program with the given exit code.
[[noreturn]] void Halt(int code);

// Runs body until it returns (nothing) or stops (the exit code). An arithmetic
// fault of the integer model is reported here, as a run-time error; a library
// stop's lines are written at the cursor, and it ends with exit code 0.
std::optional<int> RunUntilStop(const std::function<void()>& body);

// Writes "Runtime error N at SSSS:OOOO." at the cursor and ends with exit code N.
[[noreturn]] void RunTimeError(int code);

}  // namespace nt
