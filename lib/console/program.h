// The frame of every program: answer --help and --version, refuse a wrong
// command line, parse the parameters once, choose the console's backend, run
// the program's main routine with what was parsed, end it the one way
// (ProgramEnd) and hand back the exit code.
#pragma once

#include <functional>
#include <string_view>

#include "console/params.h"

namespace nt {

// A program's main routine, as NT_PROGRAM names it: void Main() for a program
// that takes no parameters, or void Main(const CommandLine&) together with the
// Parameters it takes; the frame parses the command line against them and
// hands Main the result.
class ProgramMain {
 public:
  ProgramMain(void (*main)()) : plain_(main) {}
  ProgramMain(void (*main)(const CommandLine&), const Parameters& parameters)
      : with_line_(main), parameters_(&parameters) {}

  const Parameters& parameters() const { return *parameters_; }
  void Run(const CommandLine& line) const {
    if (plain_) {
      plain_();
    } else {
      with_line_(line);
    }
  }

 private:
  void (*plain_)() = nullptr;
  void (*with_line_)(const CommandLine&) = nullptr;
  const Parameters* parameters_ = &kNoParameters;
};

// The program's help text (programs/<name>/help), which the build compiles into
// each program's executable: --help prints it as it stands.
extern const std::string_view kProgramHelp;

// The suite's version, one for every program ("1.0.0").
std::string_view SuiteVersion();

// The native frame: runs main. Before anything else, and without touching the
// terminal: --help or -h prints the help text, --version the suite's version
// (exit code 0); words after "--" are parameters, never options. An unknown
// option, or a bad parameter where the program's
// parameters say kStop, is a usage error: one line on standard error, nothing on
// standard output, exit code 2. Otherwise the exit code is 0 when main returns,
// or the code given to Halt. Standard input and output both terminals: the
// terminal backend (unless NT_CONSOLE=script); otherwise the script mode.
int RunProgram(int argc, char** argv, const ProgramMain& main);

// What the native and the web frames share (frame.cpp): the command line
// settled as RunProgram says, parsed once against main's parameters; then, when
// the program is to run, start (which installs the backend), main with the
// parsed command line until it returns or stops, the print-out still open
// ended, before_finish (when given), the backend finished, the printer closed,
// and what a printer command that failed said written on standard error
// ("PROGRAM: printer: LINE"). Returns the exit code.
int RunFrame(int argc, char** argv, std::string_view help, const ProgramMain& main,
             const std::function<void()>& start, const std::function<void()>& before_finish = nullptr);

// The web build links every program into one module and runs the one named by
// argv[0] (web_program.cpp); each program registers its main routine and its
// help text there.
bool RegisterProgram(const char* name, const ProgramMain& main);
bool RegisterProgramHelp(const char* name, std::string_view help);

}  // namespace nt

// Every program's main.cpp ends with NT_PROGRAM(Main) or, when it takes
// parameters, NT_PROGRAM(Main, kParameters). Natively it defines main, which runs
// Main through RunProgram; in the web build, which compiles each program with
// NT_WEB_PROGRAM set to its name, it registers Main under that name.
#if defined(NT_WEB_PROGRAM)
#define NT_PROGRAM(...)                                      \
  [[maybe_unused]] static const bool nt_program_registered = \
      ::nt::RegisterProgram(NT_WEB_PROGRAM, ::nt::ProgramMain(__VA_ARGS__));
#else
#define NT_PROGRAM(...) \
  int main(int argc, char** argv) { return ::nt::RunProgram(argc, argv, ::nt::ProgramMain(__VA_ARGS__)); }
#endif
