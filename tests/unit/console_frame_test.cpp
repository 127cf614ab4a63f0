// The program frame: the command line parsed once and handed to the program,
// and how the stops of the layers below the console end a program.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/program.h"
#include "support/session.h"

namespace nt {
namespace {

using testing::Session;

// A library stop's lines are written at the cursor, each ending its row, and
// the program ends with exit code 0.
TEST(ProgramFrame, WritesALibraryStopsLinesAtTheCursor) {
  Session s;
  Write("x = ");
  EXPECT_EQ(s.Run([] { Stop({"The modulus 0 must be positive. ", "Second line."}); }), 0);
  EXPECT_EQ(s.Transcript(), "x = The modulus 0 must be positive.\nSecond line.\n");
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 3);
}

TEST(ProgramFrame, AStopWithoutLinesEndsSilently) {
  Session s;
  EXPECT_EQ(s.Run([] { Stop({}); }), 0);
  EXPECT_EQ(s.Transcript(), "");
}

// An arithmetic fault is the run-time error report, its code the exit code.
TEST(ProgramFrame, ReportsAnArithmeticFault) {
  Session s;
  EXPECT_EQ(s.Run([] { NearestQuotient(Whole{5}, Whole{0}); }), 200);
  EXPECT_EQ(s.Row(1), "Runtime error 200 at 0000:0000.");
  EXPECT_EQ(s.Run([] { ToWhole(Wide{1} << 70); }), 207);
  EXPECT_EQ(s.Row(2), "Runtime error 207 at 0000:0000.");
}

// What the program's main routine was handed, for the frame tests (main
// routines are plain functions).
struct Handed {
  bool ran = false;
  bool taken = false;
  int count = -1;
  std::vector<Whole> values;
};
Handed handed;

void MainWithLine(const CommandLine& line) {
  handed.ran = true;
  handed.taken = line.Taken();
  handed.count = line.Count();
  if (line.Taken())
    for (int i = 0; i < line.Count(); ++i) handed.values.push_back(line[static_cast<std::size_t>(i)]);
  Write("ran");
}

void MainWithoutParameters() {
  handed.ran = true;
  Write("ran");
}

const Param kA{"a", -kTenTo18, kTenTo18};
const Param kM{"m", 1, kTenTo18};
const Parameters kAskFor{OnBadParameter::kAsk, {{kM}, {kA, kM}}};
const Parameters kStopOn{OnBadParameter::kStop, {{kA, kM}}};

// A frame run over the test's session: argv is "prog" and the words given.
struct FrameRun {
  int code = -1;
  bool started = false;
  std::string err;
};

FrameRun RunFramed(const ProgramMain& main, std::vector<std::string> words) {
  std::string program = "/usr/bin/prog";
  std::vector<char*> argv{program.data()};
  for (std::string& word : words) argv.push_back(word.data());
  handed = Handed{};
  FrameRun run;
  ::testing::internal::CaptureStderr();
  run.code =
      RunFrame(static_cast<int>(argv.size()), argv.data(), "the help\n", main, [&] { run.started = true; });
  run.err = ::testing::internal::GetCapturedStderr();
  return run;
}

TEST(ProgramFrame, HandsMainTheFormTaken) {
  Session s;
  const FrameRun run = RunFramed(ProgramMain(MainWithLine, kAskFor), {"-7", "1E18"});
  EXPECT_EQ(run.code, 0);
  EXPECT_TRUE(run.started);
  ASSERT_TRUE(handed.ran);
  EXPECT_TRUE(handed.taken);
  EXPECT_EQ(handed.values, (std::vector<Whole>{-7, kTenTo18}));

  RunFramed(ProgramMain(MainWithLine, kAskFor), {"5"});
  EXPECT_TRUE(handed.taken) << "the form of one parameter";
  EXPECT_EQ(handed.values, (std::vector<Whole>{5}));
}

// Under kAsk a bad parameter, or a count that fits no form, reaches Main as a
// command line with nothing taken: the program asks.
TEST(ProgramFrame, HandsMainAFormNotTakenUnderAsk) {
  for (std::vector<std::string> words : {std::vector<std::string>{"3", "0"}, {"x"}, {}, {"1", "2", "3"}}) {
    Session s;
    const FrameRun run = RunFramed(ProgramMain(MainWithLine, kAskFor), words);
    EXPECT_EQ(run.code, 0);
    ASSERT_TRUE(handed.ran);
    EXPECT_FALSE(handed.taken) << words.size();
    EXPECT_EQ(handed.count, static_cast<int>(words.size()));
    EXPECT_EQ(run.err, "");
  }
}

// A program without parameters runs with any words given (they are left alone).
TEST(ProgramFrame, RunsAProgramWithoutParameters) {
  Session s;
  const FrameRun run = RunFramed(ProgramMain(MainWithoutParameters), {"12", "x"});
  EXPECT_EQ(run.code, 0);
  EXPECT_TRUE(handed.ran);
  EXPECT_EQ(s.Backend().Transcript(), "ran\n") << "the backend is finished: the last screen is out";
}

// Under kStop a bad parameter is a usage error before anything starts; so is an
// unknown option, for every program.
TEST(ProgramFrame, AUsageErrorStopsBeforeTheProgramStarts) {
  struct Case {
    bool with_parameters;
    std::vector<std::string> words;
    std::string err;
  } cases[] = {
      {true,
       {"3", "0"},
       "prog: m must be an integer with 0 < m ≤ 10^18 (got \"0\"); run prog without parameters to type "
       "the numbers\n"},
      {true, {"3", "--fast"}, "prog: unknown option \"--fast\"; run prog --help for the usage\n"},
      {false, {"-x"}, "prog: unknown option \"-x\"; run prog --help for the usage\n"},
  };
  for (const Case& c : cases) {
    Session s;
    const FrameRun run = c.with_parameters ? RunFramed(ProgramMain(MainWithLine, kStopOn), c.words)
                                           : RunFramed(ProgramMain(MainWithoutParameters), c.words);
    EXPECT_EQ(run.code, kExitUsage);
    EXPECT_FALSE(run.started) << "the console is left alone";
    EXPECT_FALSE(handed.ran);
    EXPECT_EQ(run.err, c.err);
  }
}

// "--" ends the options: the words after it are parameters, even one that looks
// like an option, and "--" itself is none. A word that starts with "-" and a
// digit, a point or "(" is a number, never an option: a bad one is a bad
// parameter.
TEST(ProgramFrame, DoubleDashEndsTheOptions) {
  Session s;
  FrameRun run = RunFramed(ProgramMain(MainWithLine, kStopOn), {"--", "-5", "7"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "");
  ASSERT_TRUE(handed.taken);
  EXPECT_EQ(handed.values, (std::vector<Whole>{-5, 7}));

  run = RunFramed(ProgramMain(MainWithLine, kAskFor), {"--", "--help"});
  EXPECT_EQ(run.code, 0) << "--help after -- is a parameter";
  EXPECT_TRUE(handed.ran);
  EXPECT_FALSE(handed.taken);
  EXPECT_EQ(handed.count, 1);

  struct Case {
    std::vector<std::string> words;
    std::string err;
  } cases[] = {
      {{"--", "--fast", "7"},
       "prog: a must be an integer with |a| ≤ 10^18 (got \"--fast\"); run prog without parameters to type "
       "the "
       "numbers\n"},
      {{"-.5", "7"},
       "prog: a must be an integer with |a| ≤ 10^18 (got \"-.5\"); run prog without parameters to type the "
       "numbers\n"},
      {{"3", "-(x"},
       "prog: m must be an integer with 0 < m ≤ 10^18 (got \"-(x\"); run prog without parameters to type the "
       "numbers\n"},
      {{"3", "7", "--", "--help"}, ""},
  };
  for (const Case& c : cases) {
    run = RunFramed(ProgramMain(MainWithLine, kStopOn), c.words);
    EXPECT_EQ(run.err, c.err) << c.words[0] << " " << c.words[1];
    EXPECT_EQ(run.code, c.err.empty() ? 0 : kExitUsage);
  }
}

// --help and --version are answered on standard output, before anything starts.
TEST(ProgramFrame, HelpAndVersion) {
  for (const char* option : {"--help", "-h", "--version"}) {
    Session s;
    ::testing::internal::CaptureStdout();
    const FrameRun run = RunFramed(ProgramMain(MainWithLine, kStopOn), {"3", option});
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(run.code, 0);
    EXPECT_FALSE(run.started);
    EXPECT_FALSE(handed.ran);
    EXPECT_EQ(out, std::string(option) == "--version" ? "NT Suite " + std::string(SuiteVersion()) + "\n"
                                                      : "the help\n");
  }
}

// A stop inside Main is the run's exit code; the backend is finished after it,
// and before_finish runs first.
TEST(ProgramFrame, AStopInMainIsTheExitCodeAndTheBackendIsFinished) {
  Session s;
  std::string program = "prog";
  char* argv[] = {program.data()};
  std::optional<std::string> finished_before;
  const int code = RunFrame(
      1, argv, "", ProgramMain([] {
        Write("x");
        Halt(3);
      }),
      [] {}, [&] { finished_before = s.Backend().Transcript(); });
  EXPECT_EQ(code, 3);
  EXPECT_EQ(finished_before, "") << "called, before the last screen went out";
  EXPECT_EQ(s.Backend().Transcript(), "x\n");
}

}  // namespace
}  // namespace nt
