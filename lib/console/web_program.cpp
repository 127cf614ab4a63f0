// The frame of the web build, in place of program.cpp: every program is linked
// into one module and registers its main routine (NT_PROGRAM); main runs the
// one named by argv[0] with the web backend and tells the page how it ended.
// Each run is a fresh instance of the module, so the statics of the kit and of
// the programs start afresh every time.
#if defined(__EMSCRIPTEN__)

#include <emscripten.h>

#include <cstdio>
#include <map>
#include <string>

#include "console/backend/web.h"
#include "console/console.h"
#include "console/printer.h"
#include "console/program.h"

EM_JS(void, nt_web_ended, (int code), {
  Module.ntHost.ended(code);
});

namespace nt {

namespace {

std::map<std::string, ProgramBody>& Programs() {
  static std::map<std::string, ProgramBody> programs;
  return programs;
}

}  // namespace

bool RegisterProgram(const char* name, ProgramBody body) {
  Programs()[name] = body;
  return true;
}

int RunProgram(int argc, char** argv, ProgramBody body) {
  InstallWebPrinter();
  InstallBackend(MakeWebBackend());
  int code = RunUntilStop([&] { body(argc, argv); }).value_or(0);
  // A print-out still open is checked at the end at the latest.
  if (code == 0) code = RunUntilStop(EndPrintOut).value_or(0);
  TheBackend().Finish();
  ClosePrinter();
  return code;
}

}  // namespace nt

int main(int argc, char** argv) {
  std::string name = argc > 0 ? argv[0] : "";
  name = name.substr(name.find_last_of('/') + 1);
  auto found = nt::Programs().find(name);
  int code = 2;
  if (found == nt::Programs().end()) {
    std::fprintf(stderr, "nt: no program named '%s'\n", name.c_str());
  } else {
    code = nt::RunProgram(argc, argv, found->second);
  }
  std::fflush(stdout);
  std::fflush(stderr);
  nt_web_ended(code);
  return code;
}

#endif  // __EMSCRIPTEN__
