// The frame of every program: answer --help and --version, refuse a wrong
// command line, choose the console's backend, run the program's main routine,
// end it the one way (ProgramEnd) and hand back the exit code.
#pragma once

#include <string_view>

#include "console/params.h"

namespace nt {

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
int RunProgram(int argc, char** argv, void (*body)(int argc, char** argv),
               const Parameters& parameters = kNoParameters);

}  // namespace nt
