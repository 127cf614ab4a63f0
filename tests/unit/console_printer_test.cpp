// The printer sink: NT_PRINTER, appending, pipes and failures.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/printer.h"
#include "support/session.h"

namespace nt {
namespace {

using testing::Session;
namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("nt-printer-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    ClosePrinter();
    unsetenv("NT_PRINTER");
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_F(PrinterTest, AppendsToTheNamedFile) {
  fs::path file = dir_ / "out.txt";
  { std::ofstream(file) << "before\n"; }
  setenv("NT_PRINTER", file.c_str(), 1);
  Session s;
  Print("FACTORIALS (MOD ", Whole{7}, ")");
  PrinterLineEnd();
  PrintLn("≡ ", 42);
  ClosePrinter();
  EXPECT_EQ(Slurp(file), "before\nFACTORIALS (MOD 7)\n≡ 42\n");
}

TEST_F(PrinterTest, PipesIntoACommand) {
  fs::path file = dir_ / "piped.txt";
  std::string setting = "|cat > '" + file.string() + "'";
  setenv("NT_PRINTER", setting.c_str(), 1);
  Session s;
  PrintLn("line one");
  PrintLn("line two");
  EndPrintOut();
  ClosePrinter();
  EXPECT_EQ(Slurp(file), "line one\nline two\n");
}

// A print-out that the program never ended (it stopped in the middle of it) is
// not delivered: the command is ended before it sees the end of its input, so
// that it never takes the part for a whole print-out.
TEST_F(PrinterTest, APrintOutCutOffIsNotDelivered) {
  fs::path file = dir_ / "piped.txt", done = dir_ / "done.txt";
  std::string setting = "|cat > '" + file.string() + "' && echo delivered > '" + done.string() + "'";
  setenv("NT_PRINTER", setting.c_str(), 1);
  Session s;
  PrintLn("line one");
  EXPECT_TRUE(ClosePrinter().empty());
  EXPECT_FALSE(fs::exists(done));
}

TEST_F(PrinterTest, DefaultsToLpt1InTheCurrentDirectory) {
  fs::path old = fs::current_path();
  fs::current_path(dir_);
  Session s;
  PrintLn("x");
  ClosePrinter();
  fs::current_path(old);
  EXPECT_EQ(Slurp(dir_ / "lpt1.txt"), "x\n");
}

TEST_F(PrinterTest, AFailedOpenIsRunTimeError160) {
  setenv("NT_PRINTER", (dir_ / "no-such-dir" / "out.txt").c_str(), 1);
  Session s;
  EXPECT_EQ(s.Run([] { PrintLn("x"); }), 160);
  EXPECT_EQ(s.Row(1), "Runtime error 160 at 0000:0000.");
}

TEST_F(PrinterTest, AFailedWriteIsRunTimeError160) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  setenv("NT_PRINTER", "/dev/full", 1);
  Session s;
  EXPECT_EQ(s.Run([] { PrintLn("x"); }), 160);
}

// Print-outs of one line and of about a megabyte: the small one fits in the pipe
// and is left unread by a command that ends without reading; the large one makes
// the write itself fail once the command has gone.
void SmallPrintOut() { PrintLn("FACTORIALS (MOD 7)"); }
void LargePrintOut() {
  const std::string row(79, '7');
  for (int i = 0; i < 13000; ++i) PrintLn(row);
}

TEST_F(PrinterTest, APrintOutThatACommandDidNotTakeWholeIsRunTimeError160) {
  // Each target fails one way: it ends without reading, it cannot write, it does
  // not exist, it reads all but ends with status 3, it reads a little and ends,
  // it is killed. None of them may end the test by SIGPIPE.
  const char* targets[] = {"|true",
                           "|cat >/dev/full 2>/dev/null",
                           "|/nonexistent/cmd 2>/dev/null",
                           "|cat >/dev/null; exit 3",
                           "|head -c 10 >/dev/null",
                           "|kill -9 $$"};
  for (const char* target : targets) {
    for (auto print_out : {SmallPrintOut, LargePrintOut}) {
      setenv("NT_PRINTER", target, 1);
      Session s;
      EXPECT_EQ(s.Run([&] {
        print_out();
        EndPrintOut();
      }),
                160)
          << target;
      EXPECT_EQ(s.Row(WhereY() - 1), "Runtime error 160 at 0000:0000.") << target;
      ClosePrinter();
    }
  }
}

// What the command writes on its standard output and error reaches neither the
// program's (the screen, the transcript); after a failure the first three lines
// of its standard error are handed back when the printer is closed, after a
// success nothing is.
TEST_F(PrinterTest, ACommandsOwnOutputIsKeptOffTheProgramsOutput) {
  fs::path file = dir_ / "piped.txt";
  const std::string succeeds = "|echo request id is lp-7; echo note >&2; cat >'" + file.string() + "'";
  const std::string fails =
      "|echo request id is lp-8; cat >/dev/null; "
      "printf 'lp: The printer or class does not exist.\\n2\\n3\\n4\\n' >&2; exit 1";
  for (const std::string& setting : {succeeds, fails}) {
    setenv("NT_PRINTER", setting.c_str(), 1);
    Session s;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const std::optional<int> code = s.Run([] {
      PrintLn("line one");
      EndPrintOut();
    });
    const std::vector<std::string> complaint = ClosePrinter();
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "") << setting;
    EXPECT_EQ(err, "") << setting;
    if (setting == succeeds) {
      EXPECT_EQ(code, std::nullopt);
      EXPECT_EQ(Slurp(file), "line one\n");
      EXPECT_TRUE(complaint.empty());
    } else {
      EXPECT_EQ(code, 160);
      EXPECT_EQ(complaint, (std::vector<std::string>{"lp: The printer or class does not exist.", "2", "3"}));
    }
  }
}

// A command that fails while the print-out is being written (it stops reading)
// is waited for when the printer is closed, and what it said is handed back.
TEST_F(PrinterTest, WhatACommandSaidBeforeItStoppedReadingIsHandedBack) {
  setenv("NT_PRINTER", "|head -c 10 >/dev/null; echo 'cannot go on' >&2; exit 2", 1);
  Session s;
  EXPECT_EQ(s.Run(LargePrintOut), 160);
  EXPECT_EQ(ClosePrinter(), std::vector<std::string>{"cannot go on"});
}

TEST_F(PrinterTest, ACommandThatHasEndedFailsEveryPrintOut) {
  setenv("NT_PRINTER", "|true", 1);
  for (int i = 0; i < 2; ++i) {
    Session s;
    EXPECT_EQ(s.Run([] {
      SmallPrintOut();
      EndPrintOut();
    }),
              160);
    ClosePrinter();
  }
}

TEST_F(PrinterTest, EachPrintOutStartsTheCommandAndEndsIt) {
  fs::path log = dir_ / "started.txt", file = dir_ / "piped.txt";
  std::string setting = "|echo started >>'" + log.string() + "'; cat >>'" + file.string() + "'";
  setenv("NT_PRINTER", setting.c_str(), 1);
  Session s;
  EXPECT_EQ(s.Run([] {
    PrintLn("first");
    EndPrintOut();
  }),
            std::nullopt);
  // The command has ended: everything is in the file.
  EXPECT_EQ(Slurp(file), "first\n");
  EXPECT_EQ(s.Run([] {
    PrintLn("second");
    EndPrintOut();
  }),
            std::nullopt);
  EXPECT_EQ(Slurp(file), "first\nsecond\n");
  EXPECT_EQ(Slurp(log), "started\nstarted\n");
}

TEST_F(PrinterTest, ASlowCommandIsWaitedFor) {
  fs::path file = dir_ / "slow.txt";
  std::string setting = "|sleep 0.3; cat >'" + file.string() + "'";
  setenv("NT_PRINTER", setting.c_str(), 1);
  Session s;
  EXPECT_EQ(s.Run([] {
    LargePrintOut();
    EndPrintOut();
  }),
            std::nullopt);
  EXPECT_EQ(fs::file_size(file), 13000u * 80u);
}

TEST_F(PrinterTest, TakesNoStandardDescriptorEvenWhenTheyAreClosed) {
  fs::path file = dir_ / "out.txt", piped = dir_ / "piped.txt";
  std::string pipe_setting = "|cat >'" + piped.string() + "'";
  for (const std::string& setting : {file.string(), pipe_setting}) {
    setenv("NT_PRINTER", setting.c_str(), 1);
    std::fflush(stdout);
    std::fflush(stderr);
    int saved[3];
    for (int fd = 0; fd < 3; ++fd) saved[fd] = fcntl(fd, F_DUPFD_CLOEXEC, 10);
    for (int fd = 0; fd < 3; ++fd) close(fd);
    bool taken[3];
    {
      Session s;
      s.Run([] {
        PrintLn("x");
        EndPrintOut();
      });
      PrintLn("y");  // a file is still open here; a command is started again
      for (int fd = 0; fd < 3; ++fd) taken[fd] = fcntl(fd, F_GETFD) >= 0;
      EndPrintOut();
      ClosePrinter();
    }
    for (int fd = 0; fd < 3; ++fd) {
      dup2(saved[fd], fd);
      close(saved[fd]);
    }
    for (int fd = 0; fd < 3; ++fd) EXPECT_FALSE(taken[fd]) << setting << ": descriptor " << fd;
  }
  EXPECT_EQ(Slurp(file), "x\ny\n");
  EXPECT_EQ(Slurp(piped), "y\n");
}

}  // namespace
}  // namespace nt
