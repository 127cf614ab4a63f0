// Numbers from the command line: the forms a program takes, the checks, and
// what a bad parameter does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/params.h"
#include "support/session.h"

namespace nt {
namespace {

using testing::Session;

// argv for the given parameters (argv[0] is the program).
struct Argv {
  explicit Argv(std::vector<std::string> params) : texts(std::move(params)) {
    pointers.push_back(program.data());
    for (std::string& t : texts) pointers.push_back(t.data());
  }
  int argc() const { return static_cast<int>(pointers.size()); }
  char** argv() { return pointers.data(); }

  std::string program = "prog";
  std::vector<std::string> texts;
  std::vector<char*> pointers;
};

const Param kA{"a", -kTenTo18, kTenTo18};
const Param kM{"m", 1, kTenTo18};

TEST(CommandLine, TakesTheFormWhoseCountFits) {
  Argv args({"-7", "1E18"});
  CommandLine line(args.argc(), args.argv(), OnBadParameter::kStop);
  EXPECT_EQ(line.Count(), 2);
  EXPECT_FALSE(line.Take({kM}));
  EXPECT_FALSE(line.Take({kA, kM, kM}));
  ASSERT_TRUE(line.Take({kA, kM}));
  EXPECT_EQ(line[0], -7);
  EXPECT_EQ(line[1], kTenTo18);
}

// Under kStop the first bad parameter ends the program silently with code 0;
// under kAsk the form is simply not taken.
TEST(CommandLine, ABadParameterStopsOrIsLeftToTheKeyboard) {
  const char* bad[][2] = {{"3", "0"}, {"3", "1000000000000000001"}, {"3.5", "7"}, {"x", "7"}, {"3", "7x"}, {"3", ""}};
  for (auto& pair : bad) {
    Argv args({pair[0], pair[1]});
    Session s;
    EXPECT_EQ(s.Run([&] { CommandLine(args.argc(), args.argv(), OnBadParameter::kStop).Take({kA, kM}); }), 0)
        << pair[0] << " " << pair[1];
    EXPECT_EQ(s.Transcript(), "");
    CommandLine asking(args.argc(), args.argv(), OnBadParameter::kAsk);
    EXPECT_FALSE(asking.Take({kA, kM})) << pair[0] << " " << pair[1];
  }
}

// A rounded parameter takes a fraction to the nearest integer, ties to even,
// and the rounded value must lie within the bounds.
TEST(CommandLine, RoundedParameters) {
  struct Case {
    const char* text;
    std::optional<Whole> value;
  } cases[] = {
      {"2.5", 2},         {"3.5", 4},     {"-2.5", -2},           {"7.49", 7},
      {"-0.6", -1},       {"100.5", 100}, {"100.6", std::nullopt}, {"-100.5", -100},
      {"-100.6", std::nullopt},           {"1E300", std::nullopt}, {"-1E300", std::nullopt},
      {"abc", std::nullopt},
  };
  for (const Case& c : cases) {
    Argv args({c.text});
    CommandLine line(args.argc(), args.argv(), OnBadParameter::kAsk);
    const bool taken = line.Take({{"x", -100, 100, true}});
    EXPECT_EQ(taken ? std::optional<Whole>(line[0]) : std::nullopt, c.value) << c.text;
  }
}

}  // namespace
}  // namespace nt
