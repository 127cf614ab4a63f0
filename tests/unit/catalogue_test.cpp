// The catalogue: reading the groups, breaking about lines, and the plain text
// that nt writes when it is not in a terminal.
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "console/screen.h"

namespace nt::catalogue {
namespace {

// Gives every program the about line "about NAME", so the tests can see that ParseCatalogue calls
// its second argument with each entry's name and keeps the result as that entry's about.
std::string AboutOf(const std::string& name) { return "about " + name; }

TEST(Catalogue, GroupsInTheFileOrder) {
  // The text holds a comment line, a blank line and a name padded with blanks. The asserts show
  // that neither the comment nor the blank line adds an entry, and that "  gcd-steps  " is kept as
  // "gcd-steps".
  const std::vector<Group> groups = ParseCatalogue(
      "# comment\n[Calculators]\npower-mod\n\n  gcd-steps  \n[Quadratic forms]\ndiscscan\n", AboutOf);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].kind, "Calculators");
  ASSERT_EQ(groups[0].entries.size(), 2u);
  EXPECT_EQ(groups[0].entries[0].name, "power-mod");
  EXPECT_EQ(groups[0].entries[0].about, "about power-mod");
  EXPECT_EQ(groups[0].entries[1].name, "gcd-steps");
  EXPECT_EQ(groups[1].kind, "Quadratic forms");
  EXPECT_EQ(groups[1].entries[0].name, "discscan");
}

TEST(Catalogue, RefusesAProgramBeforeAnyKindAndAnEmptyFile) {
  // A program named before any [kind] line throws std::runtime_error. So does a file whose only
  // line is a comment, which gives no group.
  EXPECT_THROW(ParseCatalogue("power-mod\n[Calculators]\n", AboutOf), std::runtime_error);
  EXPECT_THROW(ParseCatalogue("# nothing\n", AboutOf), std::runtime_error);
}

TEST(Catalogue, ReadsTheFolderAndItsAboutLines) {
  // ReadCatalogue reads the groups from the folder NT_FIXTURE_DIR and fills in each entry's about
  // line there. A folder that does not exist throws std::runtime_error.
  const std::vector<Group> groups = ReadCatalogue(NT_FIXTURE_DIR);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].entries[1].name, "least-root");
  EXPECT_EQ(groups[0].entries[1].about, "the least primitive root of a prime p above a given a");
  EXPECT_EQ(groups[1].entries[0].name, "factorial-table");
  EXPECT_THROW(ReadCatalogue(std::string(NT_FIXTURE_DIR) + "/nowhere"), std::runtime_error);
}

TEST(Catalogue, HelpTextOrTheAboutLine) {
  const std::vector<Group> groups = ReadCatalogue(NT_FIXTURE_DIR);
  // ReadHelp returns the whole text as one string. SplitLines breaks it into rows, so the usage
  // line (row 0) and the start of the description (row 2) can be checked apart.
  const std::vector<std::string> help = SplitLines(ReadHelp(NT_FIXTURE_DIR, groups[0].entries[0]));
  ASSERT_GE(help.size(), 3u);
  EXPECT_EQ(help[0], "Usage: nt power-mod [a k m]");
  EXPECT_EQ(help[2], "Finds a^k (mod m) by right-to-left binary powering and shows the chain of");
  // A program without a help text: its usage line and about line.
  EXPECT_EQ(ReadHelp(NT_FIXTURE_DIR, Entry{"no-help", "what it does"}),
            "Usage: nt no-help\n\nwhat it does\n");
}

TEST(Catalogue, WrapBreaksAtBlanksAndCountsCells) {
  // Widths count screen cells, not bytes. Runs of blanks collapse to one, and empty text gives no
  // lines at all.
  struct Case {
    std::string text;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {"one two three", 7, {"one two", "three"}},
      {"one two three", 13, {"one two three"}},
      {"  one   two  ", 20, {"one two"}},
      {"", 10, {}},
      // ≡ and ≤ are one cell each, though three bytes.
      {"ax ≡ b ≤ m mod", 8, {"ax ≡ b ≤", "m mod"}},
      // A word longer than the line is cut.
      {"abcdefghij xy", 4, {"abcd", "efgh", "ij", "xy"}},
      {"x abcdefgh", 4, {"x", "abcd", "efgh"}},
  };
  // The streamed text and width name the case that failed.
  for (const Case& c : cases) EXPECT_EQ(Wrap(c.text, c.width), c.lines) << c.text << " / " << c.width;
}

TEST(Catalogue, ShortenKeepsWhatFitsAndMarksTheCut) {
  // A text that fits is kept whole. Otherwise Shorten keeps width - 3 cells and adds "...": at
  // width 8, "power" is 5 cells plus 3 dots. Since ≡ is one cell, "x ≡ y" is also 5.
  EXPECT_EQ(Shorten("power-mod", 9), "power-mod");
  EXPECT_EQ(Shorten("power-mod", 8), "power...");
  EXPECT_EQ(Shorten("x ≡ y (mod m)", 8), "x ≡ y...");
}

TEST(Catalogue, PlainTextHasTheGroupsWithinEightyColumns) {
  // Long enough to wrap onto three rows of the about column.
  const std::string long_about =
      "the complete integral solution of a system Ax = b of up to 10 linear equations in up to 10 "
      "unknowns, by row and column operations, shown on request";
  const std::vector<Group> groups = {
      {"Calculators", {{"power-mod", "a^k (mod m) as a chain of squarings, one step at a time"}}},
      {"Matrices", {{"diophantine-system", long_about}, {"a-name-far-too-long-for-its-column", "short"}}},
  };
  // The first line counts the programs in all the groups: 1 + 2 = 3.
  const std::vector<std::string> lines = SplitLines(PlainText(groups, "nt", "1.2.3"));
  // Names are indented two columns, and about lines start in column 23 (2 + 18 + 2). A name too
  // long for its column takes a row of its own, and its about line goes on the next row in column
  // 23.
  const std::vector<std::string> expected = {
      "NT Suite 1.2.3: 3 programs for elementary number theory.",
      "Run one with \"nt PROGRAM [ARGS]\"; \"nt help PROGRAM\" tells what it takes.",
      "",
      "Calculators",
      "  power-mod           a^k (mod m) as a chain of squarings, one step at a time",
      "",
      "Matrices",
      "  diophantine-system  the complete integral solution of a system Ax = b of up to",
      "                      10 linear equations in up to 10 unknowns, by row and",
      "                      column operations, shown on request",
      "  a-name-far-too-long-for-its-column",
      "                      short",
  };
  EXPECT_EQ(lines, expected);
  // TextWidth counts cells, so a row with characters of several bytes is held to 80 by what it
  // shows on screen.
  for (const std::string& line : lines) EXPECT_LE(TextWidth(line), 80) << line;
}

}  // namespace
}  // namespace nt::catalogue
