#include "console/program.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "console/backend/script.h"
#include "console/backend/terminal.h"
#include "console/console.h"
#include "console/printer.h"

namespace nt {

namespace {

Backend* signal_backend = nullptr;

extern "C" void OnSignal(int sig) {
  if (signal_backend) signal_backend->FinishFromSignal();
  StopPrinterFromSignal();
  _exit(128 + sig);
}

// A standard descriptor that is closed at start is held by /dev/null, so that
// nothing the program opens later (the printer) takes its place: with standard
// output closed, the transcript goes nowhere instead of into the printer.
void HoldClosedStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    int held = open("/dev/null", O_RDWR);
    if (held >= 0 && held != fd) {
      dup2(held, fd);
      close(held);
    }
  }
}

std::unique_ptr<Backend> ChooseBackend() {
  const char* mode = std::getenv("NT_CONSOLE");
  bool script = mode && std::strcmp(mode, "script") == 0;
  if (!script && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    if (auto terminal = OpenTerminalBackend()) return terminal;
  }
  return std::make_unique<ScriptBackend>(MakeFdSource(STDIN_FILENO), STDOUT_FILENO);
}

}  // namespace

int RunProgram(int argc, char** argv, const ProgramMain& main) {
  // A reader of standard output that has gone (a pipe into "head", say) is a
  // closed standard output: writes there fail and the program runs on, never
  // ended by SIGPIPE. (Printer commands get the signal back: printer.cpp.)
  signal(SIGPIPE, SIG_IGN);
  // The command line is settled before the terminal is set up (start), so that
  // --help and a usage error leave it as it was.
  const auto start = [] {
    HoldClosedStandardDescriptors();
    InstallBackend(ChooseBackend());
    signal_backend = &TheBackend();
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaction(sig, &action, nullptr);
  };
  // Once the backend is being finished, a signal has nothing more to restore.
  const auto before_finish = [] { signal_backend = nullptr; };
  return RunFrame(argc, argv, kProgramHelp, main, start, before_finish);
}

}  // namespace nt
