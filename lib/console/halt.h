// Ending a program. Every way a program ends goes through Halt: library stops,
// Escape, the run-time error report. Halt throws ProgramEnd; the program's main
// wrapper (RunProgram) catches it, finishes the console and returns the code.
// Unit tests catch ProgramEnd themselves to observe a stop.
#pragma once

namespace nt {

struct ProgramEnd {
  int code;
};

// Run-time error codes the suite can meet.
inline constexpr int kErrEndOfInput = 100;       // input ended where a number or line was needed
inline constexpr int kErrInvalidNumeric = 106;   // typed text that is not a number
inline constexpr int kErrDeviceWrite = 160;      // the printer could not be opened or written
inline constexpr int kErrDivisionByZero = 200;
inline constexpr int kErrOverflow = 205;
inline constexpr int kErrInvalidOperation = 207;  // includes a value too large for a Whole

// Ends the program with the given exit code.
[[noreturn]] void Halt(int code);

// Writes "Runtime error N at SSSS:OOOO." at the cursor and ends with exit code N.
[[noreturn]] void RunTimeError(int code);

}  // namespace nt
