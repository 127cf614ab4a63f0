// What the native and the web frames share: the command line settled and parsed
// before a program runs (--help, --version, usage errors), and the end of every
// run.
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/printer.h"
#include "console/program.h"

#ifndef NT_SUITE_VERSION
#error "NT_SUITE_VERSION is set by the build, from the project's version"
#endif

namespace nt {

std::string_view SuiteVersion() { return NT_SUITE_VERSION; }

namespace {

// Writes all of text on a descriptor; false when it could not.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The line of a usage error on standard error; the exit code of a usage error.
int ReportUsageError(const UsageError& error) {
  WriteAll(STDERR_FILENO, error.line + "\n");
  return kExitUsage;
}

// The exit code when the options settle the run (--help, --version, an unknown
// option); nothing when the program is to run.
std::optional<int> SettleOptions(int argc, char** argv, std::string_view help) {
  // The first option on the command line decides; "--" ends the options.
  for (int i = 1; i < argc; ++i) {
    const std::string_view word(argv[i]);
    if (word == kEndOfOptions) break;
    if (word == "--help" || word == "-h") return WriteAll(STDOUT_FILENO, help) ? 0 : 1;
    if (word == "--version") {
      return WriteAll(STDOUT_FILENO, "NT Suite " + std::string(SuiteVersion()) + "\n") ? 0 : 1;
    }
    if (IsOption(word)) return ReportUsageError({UnknownOptionLine(ProgramName(argv[0]), word)});
  }
  return std::nullopt;
}

}  // namespace

int RunFrame(int argc, char** argv, std::string_view help, const ProgramMain& main,
             const std::function<void()>& start, const std::function<void()>& before_finish) {
  if (std::optional<int> settled = SettleOptions(argc, argv, help)) return *settled;
  std::optional<CommandLine> line;
  try {
    line.emplace(argc, argv, main.parameters());
  } catch (const UsageError& error) {
    return ReportUsageError(error);
  }

  start();
  int code = RunUntilStop([&] { main.Run(*line); }).value_or(0);
  // A print-out still open is checked at the end at the latest.
  if (code == 0) code = RunUntilStop(EndPrintOut).value_or(0);
  if (before_finish) before_finish();
  TheBackend().Finish();
  // What a printer command that failed said comes after the last screen.
  for (const std::string& said : ClosePrinter()) {
    WriteAll(STDERR_FILENO,
             std::string(ProgramName(argc > 0 ? argv[0] : nullptr)) + ": printer: " + said + "\n");
  }
  return code;
}

}  // namespace nt
