// The paged table screens: command keys, the loop, the key bar, titles, the
// ten-column grid, command prompts and the print-out frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/entry.h"
#include "console/printer.h"
#include "console/table.h"
#include "support/session.h"

namespace nt {
namespace {

using testing::Session;
namespace fs = std::filesystem;

constexpr Key kPgUp{kScanPgUp, true};
constexpr Key kPgDn{kScanPgDn, true};
constexpr Key kEscape{kKeyEscape, false};

std::string Show(Key key) { return (key.extended ? "ext " : "") + std::to_string(key.code); }

// Every key ReadCommandKey returns with the given keys accepted, until Escape.
std::vector<Key> Accepted(const std::string& bytes, std::string_view letters,
                          std::initializer_list<int> scans) {
  Session s(bytes);
  std::vector<Key> keys;
  for (;;) {
    Key key = ReadCommandKey(letters, scans);
    keys.push_back(key);
    if (IsEscape(key)) return keys;
  }
}

TEST(CommandKey, OnlyTheTablesKeysAreTakenAndEscapeAlways) {
  struct Case {
    const char* bytes;
    std::vector<Key> keys;
  } cases[] = {
      // Letters in either case; others ("F", "x", digits, Enter) ignored.
      {"Fx7\rjJmM", {{'j'}, {'J'}, {'m'}, {'M'}, kEscape}},
      // Down is 0 and 80, the code of "P"; Right is 0 and 77, the code of "M".
      {"\x1b[B\x1b[Cp", {{'p'}, kEscape}},
      // The other way round: "I" (73) and "Q" (81) are not PgUp and PgDn.
      {"IQiq\x1b[5~\x1b[6~", {kPgUp, kPgDn, kEscape}},
      // Escape ends the reading at once, whatever follows.
      {"\x1bj", {kEscape}},
      // Other extended keys: Home, F1, Up.
      {"\x1b[H\x1bOP\x1b[A", {kEscape}},
  };
  for (const Case& c : cases) {
    std::vector<Key> got = Accepted(c.bytes, "JMP", {kScanPgUp, kScanPgDn});
    std::vector<std::string> shown, expected;
    for (Key k : got) shown.push_back(Show(k));
    for (Key k : c.keys) expected.push_back(Show(k));
    EXPECT_EQ(shown, expected) << ::testing::PrintToString(std::string(c.bytes));
  }
}

TEST(CommandKey, ThePredicateDecidesAndTheEndOfTheInputIsEscape) {
  Session s("\x1b[6~abc");
  bool pgdn_offered = false;  // a table that takes PgDn only while it can move
  auto accepts = [&](Key key) { return (pgdn_offered && IsScan(key, kScanPgDn)) || IsLetter(key, 'b'); };
  EXPECT_EQ(Show(ReadCommandKey(accepts)), Show({'b'}));
  EXPECT_EQ(Show(ReadCommandKey(accepts)), Show(kEscape)) << "the end of the input";
  EXPECT_EQ(Show(ReadCommandKey(accepts)), Show(kEscape)) << "and again";
}

TEST(CommandKey, LettersAndScanCodes) {
  EXPECT_TRUE(IsLetter({'p'}, 'P'));
  EXPECT_TRUE(IsLetter({'P'}, 'p'));
  EXPECT_FALSE(IsLetter({'P', true}, 'P'));
  EXPECT_FALSE(IsLetter({'O'}, 'P'));
  EXPECT_TRUE(IsScan(kPgDn, kScanPgDn));
  EXPECT_FALSE(IsScan({kScanPgDn, false}, kScanPgDn));  // "Q"
  EXPECT_FALSE(IsEscape({kKeyEscape, true}));
  EXPECT_EQ(Show(kStartKey), Show({'F'}));
}

TEST(CommandLoop, ActsDrawsReadsPrintsAndEndsOnEscape) {
  Session s("x\x1b[6~\x1b[Bp\x1b[5~J\x1bj");
  BeginTable();
  std::vector<std::string> log;
  std::optional<int> code = s.Run([&] {
    RunCommandLoop({
        .act = [&](Key key) { log.push_back("act " + Show(key)); },
        .draw =
            [&] {
              log.push_back("draw");
              StartPage();
              Write("page ", log.size());
            },
        .accepts =
            [](Key key) { return IsScan(key, kScanPgUp) || IsScan(key, kScanPgDn) || IsLetter(key, 'P'); },
        .print = [&] { log.push_back("print"); },
    });
  });
  EXPECT_EQ(code, 0);
  std::vector<std::string> expected = {
      "act 70",     "draw",             // the start key "F" only draws
      "act ext 81", "draw",             // "x" ignored, PgDn taken
      "print",      "act 112", "draw",  // Down ignored; "p" prints, then the page again
      "act ext 73", "draw",             // PgUp; "J" is not this table's key
  };
  EXPECT_EQ(log, expected);
  // The display mode is back and the screen cleared: the last page went to the transcript.
  EXPECT_EQ(TheScreen().Foreground(), kLightGray);
  EXPECT_EQ(TheScreen().Background(), kBlack);
  EXPECT_EQ(TheScreen().LastNonBlankRow(), 0);
  EXPECT_EQ(s.Transcript(), "page 2\n\f\npage 4\n\f\npage 7\n\f\npage 9\n\f\n");
}

TEST(CommandLoop, AfterKeyMayChangeTheNextKeyAndTheEndOfTheInputEnds) {
  Session s("q");
  std::vector<std::string> log;
  std::optional<int> code = s.Run([&] {
    RunCommandLoop({
                       .act = [&](Key key) { log.push_back(Show(key)); },
                       .draw = [] {},
                       .accepts = [](Key key) { return IsLetter(key, 'Q'); },
                       .after_key = [](Key& key) { key = Key{'R'}; },
                   },
                   Key{'D'});
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"68", "82"}));
}

// The colours of row 25, one letter a cell: g light grey, r red, k black.
std::string ForegroundsOfRow25(int columns) {
  std::string out;
  for (int x = 1; x <= columns; ++x) {
    int fg = TheScreen().At(x, 25).fg;
    out += fg == kLightGray ? 'g' : fg == kRed ? 'r' : fg == kBlack ? 'k' : '?';
  }
  return out;
}

TEST(KeyBar, RedKeysBlackWordsOnAGreyRowAndTheColoursItLeaves) {
  Session s;
  BeginTable();
  GotoXY(1, 24);
  Write("row 24 stays");
  GotoXY(58, 25);
  Write("old text past the bar");  // to column 78
  DrawKeyBar({BarKey("    PgUp         PgDn         J"), BarWords("ump         "), BarKey("M"),
              BarWords("odulus         "), BarKey("P"), BarWords("rint         "), BarKey("Esc")});
  EXPECT_EQ(s.Row(25), "    PgUp         PgDn         Jump         Modulus         Print         Esc");
  EXPECT_EQ(ForegroundsOfRow25(76),
            "grrrrrrrrrrrrrrrrrrrrrrrrrrrrrrkkkkkkkkkkkkrkkkkkkkkkkkkkkkrkkkkkkkkkkkkkrrr");
  for (int x = 1; x <= 80; ++x) ASSERT_EQ(TheScreen().At(x, 25).bg, kLightGray) << "column " << x;
  EXPECT_EQ(s.Row(24), "row 24 stays");
  EXPECT_EQ(TheScreen().At(1, 24).bg, kBlue);
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 25);
  EXPECT_EQ(TheScreen().Foreground(), kBlack);
  EXPECT_EQ(TheScreen().Background(), kLightGray);
  EXPECT_EQ(s.Backend().Transcript(), "") << "nothing scrolled";
}

TEST(KeyBar, ACommandPromptStandsOnALightGreyBandOnRow24) {
  Session s("2000\r1000\r");
  BeginTable();
  DrawKeyBar({BarKey("    J"), BarWords("ump")});
  std::optional<Whole> row = AskNumber("Jump to row j = ", "0 ≤ j ≤ 1000", 0, 1000);
  EXPECT_EQ(row, 1000);
  EXPECT_EQ(s.Row(24), "Jump to row j = 1000");
  EXPECT_EQ(s.Row(25), "") << "the hint is cleared (and the bar with it)";
  for (int x : {1, 17, 80}) {
    EXPECT_EQ(TheScreen().At(x, 24).bg, kLightGray) << x;
    EXPECT_EQ(TheScreen().At(x, 25).bg, kLightGray) << x;
  }
  EXPECT_EQ(TheScreen().At(1, 24).fg, kBlack);
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 25);
}

TEST(AskNumber, EscapeAbandonsThePromptButTheEndOfTheInputIsNoEscape) {
  for (const char* keys : {"\x1b", "12\x1b", "2000\r\x1b", "x\r \r\x1b"}) {
    Session s(keys);
    std::optional<Whole> row = 5;
    EXPECT_EQ(s.Run([&] { row = AskNumber("Jump to row j = ", "0 ≤ j ≤ 1000", 0, 1000); }), std::nullopt)
        << keys;
    EXPECT_EQ(row, std::nullopt) << keys;
  }
  Session s("12");
  EXPECT_EQ(s.Run([] { AskNumber("Jump to row j = ", "0 ≤ j ≤ 1000", 0, 1000); }), std::nullopt)
      << "a line cut off by the end of the input counts as ended";
  Session t("");
  EXPECT_EQ(t.Run([] { AskNumber("Jump to row j = ", "0 ≤ j ≤ 1000", 0, 1000); }), kErrEndOfInput);
}

TEST(AbandonOnEscape, ReachesEveryReadOfTheAskAndNoOther) {
  {
    // Outside it Escape at a line ends the program.
    Session s(
        "1\x1b"
        "2\r");
    EXPECT_EQ(s.Run([] { GetNumber(1, 1, "n = ", "", 0, 100); }), 0);
    EXPECT_EQ(s.Row(1), "n = 1");
  }
  {
    // A choice among keys, two reads into the ask: abandoned, nothing returned.
    Session s("x1\x1b");
    int reads = 0;
    const std::optional<char> got = AbandonOnEscape([&] {
      ReadChoice("123");
      ++reads;
      return ReadChoice("123");
    });
    EXPECT_EQ(got, std::nullopt);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(ReadKeyOrEnd(), std::nullopt) << "Escape was taken";
  }
  {
    // An ask without a value: whether it completed.
    Session s("7\r\x1b");
    Whole n = 0;
    EXPECT_TRUE(AbandonOnEscape([&] { n = GetNumber(1, 1, "n = ", "", 0, 100); }));
    EXPECT_EQ(n, 7);
    EXPECT_FALSE(AbandonOnEscape([&] { n = GetNumber(1, 2, "n = ", "", 0, 100); }));
    EXPECT_EQ(n, 7);
  }
  {
    // Outside it Escape at a choice ends the program, or is the choice that
    // ends it where there is one.
    Session s(
        "\x1b"
        "e");
    EXPECT_EQ(s.Run([] { ReadChoice("E"); }), 0);
    EXPECT_EQ(ReadKey(), Key::Char('e')) << "nothing more was read";
    Session t("\x1b");
    EXPECT_EQ(ReadChoice("ABE", 'E'), 'E');
  }
  {
    // Inside it Escape abandons even a choice that the end of the input answers.
    Session s("\x1b");
    EXPECT_EQ(AbandonOnEscape([] { return ReadChoice("ABE", 'E'); }), std::nullopt);
  }
}

TEST(Titles, CentredAsAWholeIsTheTablesOwnFormula) {
  // "FACTORIALS (MOD m)" starts at (63 - L) div 2, L the digits of m.
  for (Whole m : {1, 7, 10, 99, 100, 999, 1000, 65536, 999999}) {
    std::string title = Concat("FACTORIALS (MOD ", m, ")");
    EXPECT_EQ(CentredColumn(TextWidth(title)), (63 - DigitCount(m)) / 2) << title;
  }
  EXPECT_EQ(CentredColumn(80), 0);
  EXPECT_EQ(CentredColumn(79), 0);
  EXPECT_EQ(CentredColumn(1), 39);
}

TEST(Titles, WidthDigitsAndPlace) {
  EXPECT_EQ(TextWidth("0 ≤ j ≤ 1000"), 12);
  EXPECT_EQ(TextWidth(""), 0);
  Session s;
  StartPage();
  WriteTitle(31, "FACTORIALS (MOD 7)");
  WriteTitle(0, "X");  // a column below 1 is column 1
  LineEnd();
  WriteTitle(-4, "Y");
  EXPECT_EQ(s.Row(1), "X" + std::string(29, ' ') + "FACTORIALS (MOD 7)");
  EXPECT_EQ(s.Row(2), "Y");
  EXPECT_EQ(TheScreen().At(31, 1).fg, kYellow);
  EXPECT_EQ(TheScreen().At(31, 1).bg, kBlue);
}

TEST(Grid, EveryEntryEndsUnderTheEndOfItsHeading) {
  ASSERT_EQ(TextWidth(kGridHeading), 78);
  std::string row = GridLabel(1009) + std::string(kGridGap);
  for (int k = 0; k < 10; ++k) row += k == 3 ? std::string(kGridNoEntry) : GridEntry(999990 + k);
  ASSERT_EQ(row.size(), 78u);
  EXPECT_EQ(row.substr(0, 6), "  1009");
  EXPECT_EQ(kGridHeading.substr(0, 6), "    j ");
  // Each field of 7 columns ends at the same column in heading and row.
  const std::string heading(kGridHeading);
  for (int k = 0; k < 10; ++k) {
    std::string name = k == 0 ? "10j" : "10j+" + std::to_string(k);
    std::size_t end = 8 + 7 * (k + 1);
    EXPECT_EQ(heading.substr(end - name.size(), name.size()), name) << k;
    EXPECT_EQ(heading[end - name.size() - 1], ' ') << k;
    if (k != 3) {
      EXPECT_EQ(row.substr(end - 6, 6), std::to_string(999990 + k)) << k;
    }
  }
  EXPECT_EQ(GridEntry(0), "      0");
  EXPECT_EQ(GridLabel(-1), "    -1");
}

class PrintOutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("nt-table-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    file_ = dir_ / "printer.txt";
    setenv("NT_PRINTER", file_.c_str(), 1);
  }
  void TearDown() override {
    ClosePrinter();
    unsetenv("NT_PRINTER");
    fs::remove_all(dir_);
  }
  std::string Printed() {
    ClosePrinter();
    std::ifstream in(file_);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // A page whose rows 23 to 25 hold text, the bar on row 25.
  void Page() {
    BeginTable();
    GotoXY(1, 23);
    Write("row 23");
    GotoXY(1, 24);
    Write("row 24");
    DrawKeyBar({BarKey("    P"), BarWords("rint")});
  }
  fs::path dir_, file_;
};

TEST_F(PrintOutTest, MessagePrintedFormDoneAndTheRowsCleared) {
  Session s;
  Page();
  std::string row25_while_printing;
  SendToPrinter({.clear = PrintOut::Clear::kRows25And24, .message = "Sending ... "}, [&] {
    row25_while_printing = s.Row(25);
    PrintTitle(3, "TITLE");
    PrintLn("row");
  });
  EXPECT_EQ(row25_while_printing, "Sending ...");
  EXPECT_EQ(s.Row(23), "row 23");
  EXPECT_EQ(s.Row(24), "");
  EXPECT_EQ(s.Row(25), "Sending ... done.");
  EXPECT_EQ(Printed(), "   TITLE\nrow\n");
}

TEST_F(PrintOutTest, TheFormsOfTheFrame) {
  struct Case {
    PrintOut how;
    std::vector<std::string> rows;  // rows 23, 24 and 25 afterwards
  } cases[] = {
      {{.message = "   Sending table ... "}, {"row 23", "row 24", "   Sending table ... done."}},
      {{.clear = PrintOut::Clear::kRows25And24, .message = "Sending U(n) ... ", .message_row = 24},
       {"row 23", "Sending U(n) ... done.", ""}},
      {{.message = "                         Printing ... ", .done = " done.", .wait_ms = 0},
       {"row 23", "row 24", "                         Printing ...  done."}},
      {{.clear = PrintOut::Clear::kNone, .message = ""}, {"row 23", "row 24", "    Print"}},
  };
  for (const Case& c : cases) {
    Session s;
    Page();
    SendToPrinter(c.how, [] { PrintLn("x"); });
    EXPECT_EQ((std::vector<std::string>{s.Row(23), s.Row(24), s.Row(25)}), c.rows) << c.how.message;
  }
  EXPECT_EQ(Printed(), "x\nx\nx\nx\n");

  Session s;
  Page();
  SendToPrinter({.clear = PrintOut::Clear::kScreen,
                 .message = "Sending the entire table ... ",
                 .message_column = 10,
                 .message_row = 12,
                 .wait_ms = 1000},
                [] {});
  EXPECT_EQ(TheScreen().LastNonBlankRow(), 12);
  EXPECT_EQ(s.Row(12), std::string(9, ' ') + "Sending the entire table ... done.");
}

TEST_F(PrintOutTest, APrinterThatCannotBeWrittenEndsWithTheReport) {
  setenv("NT_PRINTER", (dir_ / "no-such-dir" / "p.txt").c_str(), 1);
  Session s;
  Page();
  std::optional<int> code = s.Run([] { SendToPrinter({.message = "Sending ... "}, [] { PrintLn("x"); }); });
  EXPECT_EQ(code, 160);
  // The report's line end on row 25 moves the screen up a row.
  EXPECT_EQ(s.Row(24), "Sending ... Runtime error 160 at 0000:0000.");
}

}  // namespace
}  // namespace nt
