#include "console/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

extern char** environ;

namespace nt {

namespace {

struct Printer {
  int fd = -1;         // the file, or the pipe into the command; -1 while closed
  pid_t command = -1;  // the printer command, for a pipe
  std::string line;    // what has been written of the current line
};

Printer& ThePrinter() {
  static Printer printer;
  return printer;
}

// Moves fd above the standard descriptors, close-on-exec: the printer never
// takes standard input, output or error, not even when one of them is closed.
// -1 when it cannot be moved (fd is closed then).
int AboveStandard(int fd) {
  if (fd < 0) return -1;
  if (fd > STDERR_FILENO) {
    if (fcntl(fd, F_SETFD, FD_CLOEXEC) == 0) return fd;
    close(fd);
    return -1;
  }
  int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  close(fd);
  return moved;
}

// Starts "/bin/sh -c command" reading from a pipe; the pipe's write end, or -1.
int StartCommand(const char* command, pid_t& pid) {
  pid = -1;
  int ends[2];
  if (pipe(ends) != 0) return -1;
  int in = AboveStandard(ends[0]);
  int out = AboveStandard(ends[1]);
  if (in < 0 || out < 0) {
    if (in >= 0) close(in);
    if (out >= 0) close(out);
    return -1;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
  char sh[] = "sh", c[] = "-c";
  char* argv[] = {sh, c, const_cast<char*>(command), nullptr};
  int failed = posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(in);
  if (failed) {
    close(out);
    return -1;
  }
  return out;
}

// The command's exit status is 0. Waits for it to end.
bool CommandSucceeded(pid_t pid) {
  int status;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Open() {
  Printer& p = ThePrinter();
  if (p.fd >= 0) return;
  const char* setting = std::getenv("NT_PRINTER");
  std::string target = setting && *setting ? setting : "lpt1.txt";
  if (target[0] == '|') {
    p.fd = StartCommand(target.c_str() + 1, p.command);
  } else {
    p.fd = AboveStandard(open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
    p.command = -1;
  }
  if (p.fd < 0) RunTimeError(kErrDeviceWrite);
}

// Writes the whole text; false when the printer did not take all of it. A
// command that has gone makes the write fail (EPIPE) rather than end the program
// with SIGPIPE: the signal is ignored while the printer is written.
bool WriteAll(int fd, std::string_view text) {
  struct sigaction ignore {
  }, before{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &before);
  bool ok = true;
  while (!text.empty()) {
    ssize_t n = write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  sigaction(SIGPIPE, &before, nullptr);
  return ok;
}

// Sends the current line to the printer.
void Send() {
  Printer& p = ThePrinter();
  bool ok = WriteAll(p.fd, p.line);
  p.line.clear();
  if (!ok) RunTimeError(kErrDeviceWrite);
}

// Waits until the command has read everything sent into its pipe; false when it
// ended (closed its input) with some of it unread. Where the system cannot tell
// how much is unread, true.
bool Drained(int fd) {
#if defined(__linux__)
  long pause_ns = 100'000;
  for (;;) {
    int unread = 0;
    if (ioctl(fd, FIONREAD, &unread) != 0 || unread == 0) return true;
    pollfd gone{fd, 0, 0};  // POLLERR: nobody reads the pipe any more
    if (poll(&gone, 1, 0) > 0 && (gone.revents & POLLERR)) return false;
    timespec pause{0, pause_ns};
    nanosleep(&pause, nullptr);
    if (pause_ns < 20'000'000) pause_ns *= 2;
  }
#else
  (void)fd;
  return true;
#endif
}

}  // namespace

void PrinterWriteText(std::string_view utf8) {
  Open();
  ThePrinter().line += utf8;
}

void PrinterLineEnd() {
  Open();
  // Lines are printed as they come.
  ThePrinter().line += '\n';
  Send();
}

void EndPrintOut() {
  Printer& p = ThePrinter();
  if (p.fd < 0) return;
  if (!p.line.empty()) Send();
  if (p.command < 0) return;  // a file stays open
  const bool drained = Drained(p.fd);
  close(p.fd);
  p.fd = -1;
  const bool succeeded = CommandSucceeded(p.command);
  p.command = -1;
  if (!drained || !succeeded) RunTimeError(kErrDeviceWrite);
}

void ClosePrinter() {
  Printer& p = ThePrinter();
  if (p.fd < 0) return;
  if (!p.line.empty()) WriteAll(p.fd, p.line);
  p.line.clear();
  close(p.fd);
  p.fd = -1;
  if (p.command >= 0) CommandSucceeded(p.command);
  p.command = -1;
}

}  // namespace nt
