// The frame of every program: choose the console's backend, run the program's
// main routine, end it the one way (ProgramEnd) and hand back the exit code.
#pragma once

namespace nt {

using ProgramBody = void (*)(int argc, char** argv);

// Runs body(argc, argv). The exit code is 0 when body returns, or the code given
// to Halt. Standard input and output both terminals: the terminal backend (unless
// NT_CONSOLE=script); otherwise the script mode.
int RunProgram(int argc, char** argv, ProgramBody body);

// The web build links every program into one module and runs the one named by
// argv[0] (web_program.cpp); each program registers its main routine there.
bool RegisterProgram(const char* name, ProgramBody body);

}  // namespace nt

// Every program's main.cpp ends with NT_PROGRAM(Main). Natively it defines main,
// which runs Main through RunProgram; in the web build, which compiles each
// program with NT_WEB_PROGRAM set to its name, it registers Main under that name.
#if defined(NT_WEB_PROGRAM)
#define NT_PROGRAM(body) \
  [[maybe_unused]] static const bool nt_program_registered = ::nt::RegisterProgram(NT_WEB_PROGRAM, body);
#else
#define NT_PROGRAM(body) \
  int main(int argc, char** argv) { return ::nt::RunProgram(argc, argv, body); }
#endif
