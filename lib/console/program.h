// The frame of every program: choose the console's backend, run the program's
// main routine, end it the one way (ProgramEnd) and hand back the exit code.
#pragma once

namespace nt {

// Runs body(argc, argv). The exit code is 0 when body returns, or the code given
// to Halt. Standard input and output both terminals: the terminal backend (unless
// NT_CONSOLE=script); otherwise the script mode.
int RunProgram(int argc, char** argv, void (*body)(int argc, char** argv));

}  // namespace nt
