// Numbers from the command line: the forms a program takes, the checks, and
// what a bad parameter does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/params.h"

namespace nt {
namespace {

// argv for the given parameters (argv[0] is the program, run from a folder).
struct Argv {
  explicit Argv(std::vector<std::string> params) : texts(std::move(params)) {
    pointers.push_back(program.data());
    for (std::string& t : texts) pointers.push_back(t.data());
  }
  int argc() const { return static_cast<int>(pointers.size()); }
  char** argv() { return pointers.data(); }

  std::string program = "/opt/nt/prog";
  std::vector<std::string> texts;
  std::vector<char*> pointers;
};

const Param kA{"a", -kTenTo18, kTenTo18};
const Param kM{"m", 1, kTenTo18};

TEST(CommandLine, TakesTheFormWhoseCountFits) {
  const Parameters one_or_two{OnBadParameter::kStop, {{kM}, {kA, kM}}};
  Argv two({"-7", "1E18"});
  CommandLine line(two.argc(), two.argv(), one_or_two);
  EXPECT_EQ(line.Count(), 2);
  ASSERT_TRUE(line.Taken());
  EXPECT_EQ(line[0], -7);
  EXPECT_EQ(line[1], kTenTo18);

  Argv one({"5"});
  CommandLine first(one.argc(), one.argv(), one_or_two);
  ASSERT_TRUE(first.Taken());
  EXPECT_EQ(first[0], 5);

  // A count that fits no form takes nothing, and is no error.
  for (std::vector<std::string> params : {std::vector<std::string>{}, {"1", "2", "3"}, {"x", "y", "z"}}) {
    Argv args(params);
    CommandLine none(args.argc(), args.argv(), one_or_two);
    EXPECT_FALSE(none.Taken()) << params.size();
  }
}

// Under kStop the first bad parameter is a usage error that names it, its
// bounds and what was given; under kAsk the form is simply not taken.
TEST(CommandLine, ABadParameterIsAUsageErrorOrIsLeftToTheKeyboard) {
  const Parameters stop{OnBadParameter::kStop, {{kA, kM}}};
  const Parameters ask{OnBadParameter::kAsk, {{kA, kM}}};
  const char* const kTail = "; run prog without parameters to type the numbers";
  struct Case {
    const char* a;
    const char* m;
    std::string line;
  } cases[] = {
      {"3", "0", "prog: m must be an integer with 0 < m ≤ 10^18 (got \"0\")"},
      {"3", "1000000000000000001",
       "prog: m must be an integer with 0 < m ≤ 10^18 (got \"1000000000000000001\")"},
      {"3.5", "7", "prog: a must be an integer with |a| ≤ 10^18 (got \"3.5\")"},
      {"x", "0", "prog: a must be an integer with |a| ≤ 10^18 (got \"x\")"},
      {"3", "7x", "prog: m must be an integer with 0 < m ≤ 10^18 (got \"7x\")"},
      {"3", "", "prog: m must be an integer with 0 < m ≤ 10^18 (got \"\")"},
      // An expression out of bounds, inexact, with a fraction or a blank.
      {"3", "2^70", "prog: m must be an integer with 0 < m ≤ 10^18 (got \"2^70\")"},
      {"3", "10^18+1", "prog: m must be an integer with 0 < m ≤ 10^18 (got \"10^18+1\")"},
      {"3", "7/2", "prog: m must be an integer with 0 < m ≤ 10^18 (got \"7/2\")"},
      {"2^40+0.5", "7", "prog: a must be an integer with |a| ≤ 10^18 (got \"2^40+0.5\")"},
      {"3", "2^5 ", "prog: m must be an integer with 0 < m ≤ 10^18 (got \"2^5 \")"},
      // What is given stays on one line, in quotes.
      {"3\n4", "7", "prog: a must be an integer with |a| ≤ 10^18 (got \"3\\x0a4\")"},
      {"\"\\\x1b[2J", "7", "prog: a must be an integer with |a| ≤ 10^18 (got \"\\\"\\\\\\x1b[2J\")"},
  };
  for (const Case& c : cases) {
    Argv args({c.a, c.m});
    try {
      CommandLine(args.argc(), args.argv(), stop);
      ADD_FAILURE() << "no usage error for " << c.a << " " << c.m;
    } catch (const UsageError& error) {
      EXPECT_EQ(error.line, c.line + kTail);
    }
    CommandLine asking(args.argc(), args.argv(), ask);
    EXPECT_FALSE(asking.Taken()) << c.a << " " << c.m;
  }
}

TEST(CommandLine, IntegerExpressions) {
  const Parameters stop{OnBadParameter::kStop, {{kA, kM}}};
  Argv args({"-(10^9-1)", "10^18-11"});
  CommandLine line(args.argc(), args.argv(), stop);
  ASSERT_TRUE(line.Taken());
  EXPECT_EQ(line[0], -999999999);
  EXPECT_EQ(line[1], 999999999999999989);
  Argv more({" 2^59-1", "(10^18-1)/9"});
  CommandLine blanks_before(more.argc(), more.argv(), stop);
  ASSERT_TRUE(blanks_before.Taken()) << "blanks before a parameter are skipped, as before a number";
  EXPECT_EQ(blanks_before[0], 576460752303423487);
  EXPECT_EQ(blanks_before[1], 111111111111111111);
}

TEST(CommandLine, OneNumberOrSeveral) {
  const Parameters one{OnBadParameter::kStop, {{{"x", 0, 999999999999999988, true}}}};
  Argv args({"-1"});
  try {
    CommandLine(args.argc(), args.argv(), one);
    ADD_FAILURE() << "no usage error";
  } catch (const UsageError& error) {
    EXPECT_EQ(error.line,
              "prog: x must be a number with 0 ≤ x ≤ 999999999999999988 (got \"-1\"); run prog without "
              "parameters to type the number");
  }
}

TEST(CommandLine, RangesInWords) {
  EXPECT_EQ(RangeText(kA), "|a| ≤ 10^18");
  EXPECT_EQ(RangeText({"k", 0, kTenTo18}), "0 ≤ k ≤ 10^18");
  EXPECT_EQ(RangeText(kM), "0 < m ≤ 10^18");
  EXPECT_EQ(RangeText({"m", 3, kTenTo18}), "2 < m ≤ 10^18");
  EXPECT_EQ(RangeText({"q", -5, 999999}), "-5 ≤ q ≤ 999999");
  EXPECT_EQ(RangeText({"q", 1, 1000000}), "0 < q ≤ 10^6");
  EXPECT_EQ(RangeText({"q", 1, 100000}), "0 < q ≤ 100000");
}

// A rounded parameter takes a fraction to the nearest integer, ties to even,
// and the rounded value must lie within the bounds.
TEST(CommandLine, RoundedParameters) {
  const Parameters rounded{OnBadParameter::kAsk, {{{"x", -100, 100, true}}}};
  // clang-format off
  struct Case {
    const char* text;
    std::optional<Whole> value;
  } cases[] = {
      {"2.5", 2},         {"3.5", 4},     {"-2.5", -2},           {"7.49", 7},
      {"-0.6", -1},       {"100.5", 100}, {"100.6", std::nullopt}, {"-100.5", -100},
      {"-100.6", std::nullopt},           {"1E300", std::nullopt}, {"-1E300", std::nullopt},
      {"abc", std::nullopt},
      // an expression is an integer: nothing to round
      {"10^2", 100},      {"10^2+1", std::nullopt},   {"-(10^2)", -100},
  };
  // clang-format on
  for (const Case& c : cases) {
    Argv args({c.text});
    CommandLine line(args.argc(), args.argv(), rounded);
    EXPECT_EQ(line.Taken() ? std::optional<Whole>(line[0]) : std::nullopt, c.value) << c.text;
  }
}

TEST(CommandLine, OptionsAreNotNumbers) {
  for (const char* option : {"-h", "--help", "--version", "--", "-x", "-?", "--5", "-e3", "-)"})
    EXPECT_TRUE(IsOption(option)) << option;
  for (const char* word : {"-5", "-1e3", "-.5", "-(10^9-1)", "-(", "5", "-", "", " -h", "+5", "x"})
    EXPECT_FALSE(IsOption(word)) << word;
  EXPECT_EQ(UnknownOptionLine("power-mod", "--verbose"),
            "power-mod: unknown option \"--verbose\"; run power-mod --help for the usage");
}

TEST(CommandLine, TheProgramIsNamedWithoutItsFolder) {
  EXPECT_EQ(ProgramName("/usr/lib/nt-suite/power-mod"), "power-mod");
  EXPECT_EQ(ProgramName("build/bin/certify"), "certify");
  EXPECT_EQ(ProgramName("certify"), "certify");
}

}  // namespace
}  // namespace nt
