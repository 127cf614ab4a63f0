// The frame of every program: answer --help and --version, refuse a wrong
// command line, choose the console's backend, run the program's main routine,
// end it the one way (ProgramEnd) and hand back the exit code.
#pragma once

#include <optional>
#include <string_view>

#include "console/params.h"

namespace nt {

using ProgramBody = void (*)(int argc, char** argv);

// The program's help text (programs/<name>/help), which the build compiles into
// each program's executable: --help prints it as it stands.
extern const std::string_view kProgramHelp;

// The suite's version, one for every program ("1.0.0").
std::string_view SuiteVersion();

// Runs body(argc, argv). Before anything else, and without touching the
// terminal: --help or -h prints the help text, --version the suite's version
// (exit code 0); an unknown option, or a bad parameter where the program's
// parameters say kStop, is a usage error: one line on standard error, nothing on
// standard output, exit code 2. Otherwise the exit code is 0 when body returns,
// or the code given to Halt. Standard input and output both terminals: the
// terminal backend (unless NT_CONSOLE=script); otherwise the script mode.
int RunProgram(int argc, char** argv, ProgramBody body, const Parameters& parameters = kNoParameters);

// The first step of RunProgram, shared by the native and the web frames: the
// exit code when the command line is settled here (--help, --version, a usage
// error, each written to standard output or error), nothing when the program
// is to run.
std::optional<int> SettleCommandLine(int argc, char** argv, std::string_view help,
                                     const Parameters& parameters);

// A usage error thrown while the program ran: its line on standard error, and
// the exit code of a usage error.
int ReportUsageError(const UsageError& error);

// The web build links every program into one module and runs the one named by
// argv[0] (web_program.cpp); each program registers its main routine, its
// parameters and its help text there.
bool RegisterProgram(const char* name, ProgramBody body, const Parameters& parameters);
bool RegisterProgramHelp(const char* name, std::string_view help);

// NT_PROGRAM's parameters: the program's own, or none.
inline const Parameters& ParametersOr() { return kNoParameters; }
inline const Parameters& ParametersOr(const Parameters& parameters) { return parameters; }

}  // namespace nt

// Every program's main.cpp ends with NT_PROGRAM(Main) or, when it takes
// parameters, NT_PROGRAM(Main, kParameters). Natively it defines main, which runs
// Main through RunProgram; in the web build, which compiles each program with
// NT_WEB_PROGRAM set to its name, it registers Main under that name.
#if defined(NT_WEB_PROGRAM)
#define NT_PROGRAM(body, ...)                                \
  [[maybe_unused]] static const bool nt_program_registered = \
      ::nt::RegisterProgram(NT_WEB_PROGRAM, body, ::nt::ParametersOr(__VA_ARGS__));
#else
#define NT_PROGRAM(body, ...)                                                   \
  int main(int argc, char** argv) {                                             \
    return ::nt::RunProgram(argc, argv, body, ::nt::ParametersOr(__VA_ARGS__)); \
  }
#endif
