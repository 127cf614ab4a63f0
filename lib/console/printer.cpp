#include "console/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace nt {

namespace {

// The first lines of a failed command's standard error that are kept.
constexpr int kComplaintLines = 3;

struct Printer {
  int fd = -1;                         // the file, or the pipe into the command; -1 while closed
  pid_t command = -1;                  // the printer command, for a pipe
  int errors = -1;                     // the command's standard error (a file of its own), or -1
  bool failed = false;                 // the command did not take a print-out whole
  bool printing = false;               // a print-out has begun and not ended
  bool locked = false;                 // the file is locked for the print-out
  std::string line;                    // what has been written of the current line
  std::vector<std::string> complaint;  // what a failed command said
};

Printer& ThePrinter() {
  static Printer printer;
  return printer;
}

// The process group of the running printer command (the command is the leader
// of a group of its own), for the signal handler; 0 when none runs.
volatile sig_atomic_t running_command = 0;

// Ends the command: SIGTERM to its process group, and once the command has
// ended, or after a second if it has not, SIGKILL to whatever is left of the
// group. The pipe into it stays open meanwhile, so that the command never takes
// what it has read for a whole print-out (lp would print it). Safe in a signal
// handler.
void TerminateCommand(pid_t command) {
  kill(-command, SIGTERM);
  for (int waited_ms = 0; waited_ms < 1000; waited_ms += 5) {
    if (waitpid(command, nullptr, WNOHANG) != 0) break;  // ended (or no longer ours)
    poll(nullptr, 0, 5);
  }
  kill(-command, SIGKILL);
  waitpid(command, nullptr, WNOHANG);
  running_command = 0;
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

// A new empty file that only this descriptor reaches (it has no name), or -1.
int AnonymousFile() {
  const char* dir = std::getenv("TMPDIR");
  std::string path = std::string(dir && *dir ? dir : "/tmp") + "/nt-printer-XXXXXX";
  const int fd = mkstemp(path.data());
  if (fd < 0) return -1;
  unlink(path.c_str());
  return AboveStandard(fd);
}

// Starts "/bin/sh -c command" reading from a pipe, in a process group of its
// own (so that a signal to the program can end all of it), its standard output
// on /dev/null and its standard error in a file of its own (errors, or
// /dev/null when none can be made). The pipe's write end, or -1.
int StartCommand(const char* command, pid_t& pid, int& errors) {
  pid = -1;
  errors = -1;
  int ends[2];
  if (pipe(ends) != 0) return -1;
  int in = AboveStandard(ends[0]);
  int out = AboveStandard(ends[1]);
  if (in < 0 || out < 0) {
    if (in >= 0) close(in);
    if (out >= 0) close(out);
    return -1;
  }
  errors = AnonymousFile();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  if (errors >= 0) {
    posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  // The command gets the signals as a command started from a shell would: the
  // program ignores SIGPIPE, the command must not. The program's ending signals
  // are held until the command is known to the handler.
  sigset_t ending, before, none;
  sigemptyset(&ending);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&ending, sig);
  sigemptyset(&none);
  sigprocmask(SIG_BLOCK, &ending, &before);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setpgroup(&attributes, 0);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &before);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  char sh[] = "sh", c[] = "-c";
  char* argv[] = {sh, c, const_cast<char*>(command), nullptr};
  int failed = posix_spawn(&pid, "/bin/sh", &actions, &attributes, argv, environ);
  if (!failed) running_command = pid;
  sigprocmask(SIG_SETMASK, &before, nullptr);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(in);
  if (failed) {
    pid = -1;
    close(out);
    if (errors >= 0) close(errors);
    errors = -1;
    return -1;
  }
  return out;
}

// Waits for the command to end; whether its exit status is 0.
bool CommandSucceeded(pid_t pid) {
  int status;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      running_command = 0;
      return false;
    }
  }
  running_command = 0;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The first lines of what the command wrote on its standard error.
std::vector<std::string> FirstLines(int fd) {
  std::vector<std::string> lines;
  if (fd < 0) return lines;
  std::string text;
  char buffer[4096];
  for (off_t at = 0; text.size() < 65536;) {
    const ssize_t n = pread(fd, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    at += n;
  }
  std::size_t start = 0;
  while (start < text.size() && static_cast<int>(lines.size()) < kComplaintLines) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The command has ended after a failure: what it said is kept for the end.
void KeepComplaint() {
  Printer& p = ThePrinter();
  if (p.complaint.empty()) p.complaint = FirstLines(p.errors);
}

void CloseErrors() {
  Printer& p = ThePrinter();
  if (p.errors >= 0) close(p.errors);
  p.errors = -1;
}

// The printer command did not take the print-out: the program ends with the
// run-time error, and what the command said follows once it has ended.
[[noreturn]] void CommandFailed() {
  ThePrinter().failed = true;
  RunTimeError(kErrDeviceWrite);
}

void Open() {
  Printer& p = ThePrinter();
  if (p.fd >= 0) return;
  const char* setting = std::getenv("NT_PRINTER");
  std::string target = setting && *setting ? setting : "lpt1.txt";
  if (target[0] == '|') {
    p.fd = StartCommand(target.c_str() + 1, p.command, p.errors);
  } else {
    p.fd = AboveStandard(open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
    p.command = -1;
  }
  if (p.fd < 0) RunTimeError(kErrDeviceWrite);
}

// A print-out begins: what the screen says about it is shown first, since the
// printer may keep the program waiting (another program's print-out into the
// same file, a slow command). A file is locked until the print-out ends, so that
// print-outs of programs running side by side never interleave in it.
void BeginPrintOut() {
  Printer& p = ThePrinter();
  if (p.printing) return;
  TheBackend().Show();
  Open();
  p.printing = true;
  if (p.command < 0) {
    int locked;
    do {
      locked = flock(p.fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    // A file that cannot be locked is written all the same.
    p.locked = locked == 0;
  }
}

void Unlock() {
  Printer& p = ThePrinter();
  if (p.locked) flock(p.fd, LOCK_UN);
  p.locked = false;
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
  if (ok) return;
  if (p.command >= 0) CommandFailed();
  RunTimeError(kErrDeviceWrite);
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
  BeginPrintOut();
  ThePrinter().line += utf8;
}

void PrinterLineEnd() {
  BeginPrintOut();
  // Lines are printed as they come.
  ThePrinter().line += '\n';
  Send();
}

void EndPrintOut() {
  Printer& p = ThePrinter();
  if (p.fd < 0) return;
  if (!p.line.empty()) Send();
  p.printing = false;
  Unlock();
  if (p.command < 0) return;  // a file stays open
  TheBackend().Show();
  const bool drained = Drained(p.fd);
  close(p.fd);
  p.fd = -1;
  const bool succeeded = CommandSucceeded(p.command);
  p.command = -1;
  if (!drained || !succeeded) {
    KeepComplaint();
    CloseErrors();
    CommandFailed();
  }
  CloseErrors();
}

std::vector<std::string> ClosePrinter() {
  Printer& p = ThePrinter();
  if (p.fd >= 0) {
    if (p.command >= 0 && p.printing && !p.failed) {
      // A print-out cut off (the program stopped in the middle of it) is not
      // delivered: the command is ended before its input is closed.
      TerminateCommand(p.command);
      p.command = -1;
    } else if (!p.line.empty()) {
      WriteAll(p.fd, p.line);
    }
    p.line.clear();
    Unlock();
    close(p.fd);
    p.fd = -1;
    if (p.command >= 0 && !CommandSucceeded(p.command)) p.failed = true;
    p.command = -1;
  }
  p.printing = false;
  if (p.failed) KeepComplaint();
  CloseErrors();
  std::vector<std::string> complaint = std::move(p.complaint);
  p.complaint.clear();
  p.failed = false;
  return complaint;
}

void StopPrinterFromSignal() {
  const pid_t group = running_command;
  if (group > 0) TerminateCommand(group);
}

}  // namespace nt
