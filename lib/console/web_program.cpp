// The frame of the web build, in place of program.cpp: every program is linked
// into one module and registers its main routine (NT_PROGRAM); main runs the
// one named by argv[0] with the web backend and tells the page how it ended.
// Each run is a fresh instance of the module, so the statics of the kit and of
// the programs start afresh every time.
#if defined(__EMSCRIPTEN__)

#include <emscripten.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "console/backend/web.h"
#include "console/console.h"
#include "console/printer.h"
#include "console/program.h"

EM_JS(void, nt_web_ended, (int code), { Module.ntHost.ended(code); });

namespace nt {

namespace {

// What a program registers: its main routine, its parameters, its help text.
struct Program {
  ProgramBody body = nullptr;
  Parameters parameters = kNoParameters;
  std::string_view help;
};

std::map<std::string, Program>& Programs() {
  static std::map<std::string, Program> programs;
  return programs;
}

}  // namespace

bool RegisterProgram(const char* name, ProgramBody body, const Parameters& parameters) {
  Program& program = Programs()[name];
  program.body = body;
  program.parameters = parameters;
  return true;
}

bool RegisterProgramHelp(const char* name, std::string_view help) {
  Programs()[name].help = help;
  return true;
}

namespace {

// The frame of one run: the command line settled as natively (--help, --version,
// usage errors on standard error, which the page shows), then the program with
// the web backend and the page's printer.
int Run(int argc, char** argv, const Program& program) {
  if (std::optional<int> settled = SettleCommandLine(argc, argv, program.help, program.parameters))
    return *settled;
  InstallWebPrinter();
  InstallBackend(MakeWebBackend());
  std::optional<UsageError> usage;
  int code = 0;
  try {
    code = RunUntilStop([&] { program.body(argc, argv); }).value_or(0);
  } catch (UsageError& error) {
    usage = std::move(error);
  }
  // A print-out still open is checked at the end at the latest.
  if (code == 0 && !usage) code = RunUntilStop(EndPrintOut).value_or(0);
  TheBackend().Finish();
  ClosePrinter();
  if (usage) return ReportUsageError(*usage);
  return code;
}

}  // namespace

}  // namespace nt

int main(int argc, char** argv) {
  std::string name = argc > 0 ? argv[0] : "";
  name = name.substr(name.find_last_of('/') + 1);
  auto found = nt::Programs().find(name);
  int code = 2;
  if (found == nt::Programs().end() || !found->second.body) {
    std::fprintf(stderr, "nt: no program named '%s'\n", name.c_str());
  } else {
    code = nt::Run(argc, argv, found->second);
  }
  std::fflush(stdout);
  std::fflush(stderr);
  nt_web_ended(code);
  return code;
}

#endif  // __EMSCRIPTEN__
