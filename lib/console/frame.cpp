// What the native and the web frames share: the command line settled before a
// program runs (--help, --version, usage errors).
#include <unistd.h>

#include <cerrno>
#include <string>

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

}  // namespace

int ReportUsageError(const UsageError& error) {
  WriteAll(STDERR_FILENO, error.line + "\n");
  return kExitUsage;
}

std::optional<int> SettleCommandLine(int argc, char** argv, std::string_view help,
                                     const Parameters& parameters) {
  // The options a program answers: the first option on the command line decides.
  for (int i = 1; i < argc; ++i) {
    const std::string_view word(argv[i]);
    if (word == "--help" || word == "-h") return WriteAll(STDOUT_FILENO, help) ? 0 : 1;
    if (word == "--version") {
      return WriteAll(STDOUT_FILENO, "NT Suite " + std::string(SuiteVersion()) + "\n") ? 0 : 1;
    }
    if (IsOption(word)) return ReportUsageError({UnknownOptionLine(ProgramName(argv[0]), word)});
  }
  try {
    CommandLine check(argc, argv, parameters);
  } catch (const UsageError& error) {
    return ReportUsageError(error);
  }
  return std::nullopt;
}

}  // namespace nt
