// The printer sink: NT_PRINTER, appending, pipes and failures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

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
  ClosePrinter();
  EXPECT_EQ(Slurp(file), "line one\nline two\n");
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

}  // namespace
}  // namespace nt
