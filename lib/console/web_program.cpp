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
#include "console/program.h"

EM_JS(void, nt_web_ended, (int code), { Module.ntHost.ended(code); });

namespace nt {

namespace {

// What a program registers: its main routine (with its parameters) and its
// help text, each from a source of its own, in either order.
struct Program {
  std::optional<ProgramMain> main;
  std::string_view help;
};

std::map<std::string, Program>& Programs() {
  static std::map<std::string, Program> programs;
  return programs;
}

}  // namespace

bool RegisterProgram(const char* name, const ProgramMain& main) {
  Programs()[name].main = main;
  return true;
}

bool RegisterProgramHelp(const char* name, std::string_view help) {
  Programs()[name].help = help;
  return true;
}

}  // namespace nt

int main(int argc, char** argv) {
  std::string name = argc > 0 ? argv[0] : "";
  name = name.substr(name.find_last_of('/') + 1);
  auto found = nt::Programs().find(name);
  int code = 2;
  if (found == nt::Programs().end() || !found->second.main) {
    std::fprintf(stderr, "nt: no program named '%s'\n", name.c_str());
  } else {
    // The command line settled as natively (--help, --version, usage errors on
    // standard error, which the page shows), then the program with the web
    // backend and the page's printer.
    code = nt::RunFrame(argc, argv, found->second.help, *found->second.main, [] {
      nt::InstallWebPrinter();
      nt::InstallBackend(nt::MakeWebBackend());
    });
  }
  std::fflush(stdout);
  std::fflush(stderr);
  nt_web_ended(code);
  return code;
}

#endif  // __EMSCRIPTEN__
