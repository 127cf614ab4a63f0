// Number entry, pauses, command-line parameters and the run-time error report.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/entry.h"
#include "console/numtext.h"
#include "console/table.h"
#include "support/session.h"

namespace nt {
namespace {

using testing::Session;

constexpr const char* kHint = "where 1 <= n <= 10^18";

TEST(GetNumber, WhatIsAcceptedOrRefused) {
  // Text that is not a number is refused like a value out of bounds.
  struct Case {
    const char* typed;
    std::optional<Whole> value;  // nothing: refused (the next entry, 99, is taken)
  } cases[] = {
      {"1", 1},
      {"0", std::nullopt},
      {"-5", std::nullopt},
      {"1E18", kTenTo18},
      {"1e18", kTenTo18},
      {"1000000000000000000", kTenTo18},
      {"1000000000000000001", std::nullopt},
      {"1E400", std::nullopt},
      {"7.0", 7},
      {"7.5", std::nullopt},
      {"0.5", std::nullopt},
      {"+42", 42},
      {"4.2e1", 42},
      {"420E-1", 42},
      {"   42   and more", 42},
      {"12abc", std::nullopt},
      {"x", std::nullopt},
      {".5", std::nullopt},
      {"5.", std::nullopt},
      {"1e", std::nullopt},
      // integer expressions, evaluated exactly
      {"2^59-1", 576460752303423487},
      {"10^18", kTenTo18},
      {"(10^18-1)/9", 111111111111111111},
      {"--5", 5},
      {"2^70", std::nullopt},           // beyond the bounds
      {"2^70/2^20", 1125899906842624},  // an intermediate beyond the bounds is no fault
      {"10^18+1", std::nullopt},
      {"7/2", std::nullopt},       // not exact
      {"2^40+0.5", std::nullopt},  // a fraction in an expression
      {"3 + 4", 3},                // the entry ends at the first blank
      {"3\xc3\x97"
       "7",
       std::nullopt},  // 3×7: × has no glyph on the screen
  };
  for (const Case& c : cases) {
    Session s(std::string(c.typed) + "\r99\r");
    Whole got = -1;
    std::optional<int> code = s.Run([&] { got = GetNumber(1, 1, "n = ", kHint, 1, kTenTo18); });
    EXPECT_EQ(code, std::nullopt) << c.typed;
    EXPECT_EQ(got, c.value.value_or(99)) << c.typed;
    if (!c.value) {
      EXPECT_EQ(s.Row(1), "n = 99") << c.typed << ": the refused text is erased";
    }
  }
}

TEST(GetNumber, TextThatIsNotANumberIsErasedAndAskedAgainWithTheHintKept) {
  // The input ends after the refusal: the report stands where the cursor waited.
  Session s("12abc\r");
  EXPECT_EQ(s.Run([] { GetNumber(3, 5, "n = ", kHint, 1, 100); }), 100);
  EXPECT_EQ(s.Row(5), "  n = Runtime error 100 at 0000:0000.");
  EXPECT_EQ(s.Row(6), kHint);
}

TEST(GetNumber, AfterAnAcceptedEntryTheHintRowIsBlankAndTheCursorAtItsStart) {
  Session s("42\r");
  GotoXY(1, 6);
  Write("old text on the hint row");
  Whole n = GetNumber(3, 5, "n = ", kHint, 1, 100);
  EXPECT_EQ(n, 42);
  EXPECT_EQ(s.Row(5), "  n = 42");
  EXPECT_EQ(s.Row(6), "");
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 6);
}

TEST(GetNumber, ARefusalErasesTheTypedTextAndKeepsPromptAndHint) {
  // The input ends after the refusal, so the report shows where the cursor was:
  // just after the prompt, on the row of the entry.
  Session s("500\r");
  EXPECT_EQ(s.Run([] { GetNumber(3, 5, "n = ", kHint, 1, 100); }), 100);
  EXPECT_EQ(s.Row(5), "  n = Runtime error 100 at 0000:0000.");
  EXPECT_EQ(s.Row(6), kHint);
}

TEST(GetNumber, TheLineStopsBeforeTheEndOfItsRowAndTheHintStays) {
  // 90 characters typed after a prompt of 4: the field ends in column 79, so
  // that neither the echo nor the cursor reaches the hint row.
  Session s(std::string(90, 'x') + "\r");
  GotoXY(1, 4);
  Write("below");
  EXPECT_EQ(s.Run([] { GetNumber(1, 1, "n = ", kHint, 1, 100); }), 100);
  EXPECT_EQ(s.Row(1), "n = Runtime error 100 at 0000:0000.");
  EXPECT_EQ(s.Row(2), kHint);
  EXPECT_EQ(s.Row(3), "");
  EXPECT_EQ(s.Row(4), "below");
  Session t(std::string(74, '0') + "7" + "123\r");
  EXPECT_EQ(GetNumber(1, 1, "n = ", kHint, 1, 100), 7) << "the characters past column 79 are ignored";
  EXPECT_EQ(t.Row(1), "n = " + std::string(74, '0') + "7");
}

TEST(GetNumber, EnterAloneLeavesTheCursorAfterThePromptAndTheHintIntact) {
  // Enter alone, blanks and Enter, then the number: typed just after the prompt.
  struct Case {
    const char* keys;
    const char* row;
  } cases[] = {{"\r42\r", "n = 42"}, {"   \r\r42\r", "n = 42"}, {"\r  42\r", "n =   42"}};
  for (const Case& c : cases) {
    Session s(c.keys);
    Whole n = GetNumber(1, 1, "n = ", kHint, 1, 100);
    EXPECT_EQ(n, 42) << c.keys;
    EXPECT_EQ(s.Row(1), c.row) << c.keys;
    EXPECT_EQ(s.Row(2), "") << c.keys << ": the hint row is cleared once 42 is taken";
    EXPECT_EQ(WhereY(), 2) << c.keys;
  }
  // Before the value the hint is still there, the cursor just after the prompt.
  Session s("\r\r");
  EXPECT_EQ(s.Run([] { GetNumber(3, 5, "n = ", kHint, 1, 100); }), 100);
  EXPECT_EQ(s.Row(5), "  n = Runtime error 100 at 0000:0000.");
  EXPECT_EQ(s.Row(6), kHint);
}

TEST(ReadWord, EnterOnBlanksErasesThemInPlaceAndTheWordEndsTheLine) {
  Session s("  \r\b x1 y\r");
  GotoXY(5, 3);
  EXPECT_EQ(ReadWord(), "x1");
  EXPECT_EQ(s.Row(3), "     x1 y");
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 4);
}

TEST(GetNumber, WithoutAHintNothingIsWrittenBelowButTheRowBelowIsCleared) {
  Session s("42\r");
  GotoXY(1, 2);
  Write("old");
  Whole n = GetNumber(1, 1, "n = ", "", 1, 100);
  EXPECT_EQ(n, 42);
  EXPECT_EQ(s.Row(2), "");
  EXPECT_EQ(WhereY(), 2);
}

TEST(GetNumber, ARefusalBringsTheRangeUnderAPromptWithoutOne) {
  struct Case {
    const char* keys;
    const char* hint;
    const char* row_below;  // when the input ends at the next entry
  } cases[] = {
      {"", kHint, kHint},               // no refusal: the hint
      {"0\r", "", "1 ≤ n ≤ 100"},       // the line named for refusals
      {"0\r", kHint, "1 ≤ n ≤ 100"},    // in place of a hint without the range
      {"x\r500\r", "", "1 ≤ n ≤ 100"},  // text that is no number too
  };
  for (const Case& c : cases) {
    Session s(c.keys);
    EXPECT_EQ(s.Run([&] { GetNumber(1, 1, "n = ", c.hint, 1, 100, "1 ≤ n ≤ 100"); }), 100) << c.keys;
    EXPECT_EQ(s.Row(1), "n = Runtime error 100 at 0000:0000.") << c.keys;
    EXPECT_EQ(s.Row(2), c.row_below) << c.keys;
  }
  Session s("0\r7\r");
  EXPECT_EQ(GetNumber(1, 1, "n = ", "", 1, 100, "1 ≤ n ≤ 100"), 7);
  EXPECT_EQ(s.Row(1), "n = 7");
  EXPECT_EQ(s.Row(2), "") << "cleared once a value is taken";
  Session t("2147483648\r");
  EXPECT_EQ(t.Run([] { GetLongInt(1, 1, "b = ", "", INT32_MIN, INT32_MAX, "range"); }), 100);
  EXPECT_EQ(t.Row(2), "range") << "beyond 32 bits";
}

TEST(GetNumber, APromptOnRow25ScrollsForItsHint) {
  Session s("7\r");
  Whole n = GetNumber(1, 25, "n = ", kHint, 1, 100);
  EXPECT_EQ(n, 7);
  EXPECT_EQ(s.Row(24), "n = 7");
  EXPECT_EQ(s.Row(25), "");
  EXPECT_EQ(WhereY(), 25);
}

TEST(GetNumber, BackspaceEditsTheLine) {
  Session s(
      "\b4x\b\x7f"
      "12\r");
  EXPECT_EQ(GetNumber(1, 1, "n = ", "", 1, 100), 12);
  EXPECT_EQ(s.Row(1), "n = 12");
}

TEST(GetNumber, ExtendedKeysOtherThanTheEditingKeysHaveNoPlaceInTheLine) {
  // PgUp, PgDn, Ins, F1; Up with no entry kept before.
  Session s("1\x1b[5~\x1b[6~\x1b[2~\x1bOP\x1b[A2\r");
  EXPECT_EQ(GetNumber(1, 1, "n = ", "", 1, 100), 12);
  EXPECT_EQ(s.Row(1), "n = 12");
}

// The editing keys as a terminal sends them.
constexpr const char* kLeft = "\x1b[D";
constexpr const char* kRight = "\x1b[C";
constexpr const char* kHome = "\x1b[H";
constexpr const char* kEnd = "\x1b[F";
constexpr const char* kDelete = "\x1b[3~";
constexpr const char* kUp = "\x1b[A";
constexpr const char* kDown = "\x1b[B";

std::string Keys(std::initializer_list<const char*> pieces) {
  std::string keys;
  for (const char* piece : pieces) keys += piece;
  return keys;
}

TEST(ReadLine, TheLineIsEditedAtTheCursor) {
  struct Case {
    std::string keys;
    const char* line;
  } cases[] = {
      {Keys({"123", kLeft, "4"}), "1243"},                  // typing inserts at the cursor
      {Keys({"123", kLeft, kLeft, "\b"}), "23"},            // Backspace: the one before it
      {Keys({"123", kLeft, kLeft, kDelete}), "13"},         // Delete: the one under it
      {Keys({"123", kHome, "9"}), "9123"},                  // Home
      {Keys({"123", kHome, kEnd, "9"}), "1239"},            // End
      {Keys({"123", kHome, kDelete, kRight, "x"}), "2x3"},  // Right
      {Keys({"12", kLeft, kLeft, kLeft, "0", kRight, kRight, kRight, "3"}), "0123"},  // the ends hold
      {Keys({"12", kHome, "\b", kEnd, kDelete}), "12"},  // nothing to remove there
  };
  for (const Case& c : cases) {
    Session s(c.keys + "\r");
    GotoXY(5, 3);
    EXPECT_EQ(ReadLine(), c.line) << c.line;
    EXPECT_EQ(s.Row(3), std::string(4, ' ') + c.line) << "the echo is the line: " << c.line;
    EXPECT_EQ(WhereX(), 1) << "Enter ends the line wherever the cursor is";
    EXPECT_EQ(WhereY(), 4);
  }
}

TEST(ReadLine, AMaximumLengthHoldsWhileEditing) {
  Session s(Keys({"1234", kHome, "9", kDelete, "9\r"}));
  GotoXY(5, 3);
  EXPECT_EQ(ReadLine(4), "9234") << "a full field takes nothing more until a character goes";
}

TEST(GetNumber, UpAndDownRecallTheEntriesAcceptedBefore) {
  // Entries 1, 2, 9 (refused), 2, 3, 3 at bounds 1..3, then Up and Down at a
  // later prompt: the most recent first, a refused entry never, an entry equal
  // to the one before it once (the entries kept are 1, 2, 3).
  struct Case {
    std::string keys;
    Whole value;
  } cases[] = {
      {Keys({kUp, "\r"}), 3},
      {Keys({kUp, kUp, "\r"}), 2},
      {Keys({kUp, kUp, kUp, "\r"}), 1},
      {Keys({kUp, kUp, kUp, kUp, "\r"}), 1},  // no further back than the first
      {Keys({kUp, kUp, kDown, "\r"}), 3},
      {Keys({"4", kUp, kDown, "\r"}), 4},   // Down past the newest: the line typed
      {Keys({kUp, kUp, "0", "\r"}), 20},    // the cursor at the end of the recalled text
      {Keys({kUp, kHome, "1", "\r"}), 13},  // and the recalled text edited
  };
  for (const Case& c : cases) {
    Session s("1\r2\r9\r2\r3\r3\r" + c.keys);
    for (int i = 0; i < 5; ++i) GetNumber(1, i + 1, "n = ", "", 1, 3);
    EXPECT_EQ(GetNumber(1, 10, "n = ", "", 1, 100), c.value) << c.value;
  }
}

TEST(GetNumber, UpRecallsTheEntryAsTyped) {
  Session s(Keys({"2^5\r", kUp, "-1\r"}));
  EXPECT_EQ(GetNumber(1, 1, "a = ", "", 1, 100), 32);
  EXPECT_EQ(GetNumber(1, 2, "b = ", "", 1, 100), 31);
  EXPECT_EQ(s.Row(2), "b = 2^5-1");
}

TEST(GetNumber, EscapeEndsTheProgramWithItsScreenKept) {
  Session s("7\r12\x1b");
  Whole first = 0;
  EXPECT_EQ(s.Run([&] {
    first = GetNumber(1, 1, "a = ", kHint, 1, 100);
    GetNumber(1, 2, "b = ", kHint, 1, 100);
  }),
            0);
  EXPECT_EQ(first, 7);
  EXPECT_EQ(s.Row(1), "a = 7");
  EXPECT_EQ(s.Row(2), "b = 12") << "what was typed stays";
  EXPECT_EQ(s.Row(3), kHint);
  Session t("\x1b");
  EXPECT_EQ(t.Run([] { ReadLine(); }), 0);
}

TEST(GetNumber, EscapeAtATablesFirstPromptEndsItAsItsEscapeDoes) {
  Session s("\x1b");
  EXPECT_EQ(s.Run([] {
    BeginTable();
    WriteLn("Display j! (mod m)");
    GetNumber(WhereX(), WhereY(), "m = ", kHint, 1, 100);
  }),
            0);
  EXPECT_EQ(s.Transcript(), "Display j! (mod m)\nm =\n" + std::string(kHint) + "\n\f\n")
      << "the screen as it stood, then cleared";
}

TEST(ReadLine, AMaximumLengthIgnoresFurtherCharactersButNotEditing) {
  // Four characters at most: "56" is ignored, Backspace makes room for "9".
  Session s("123456\b9\r");
  GotoXY(5, 3);
  EXPECT_EQ(ReadLine(4), "1239");
  EXPECT_EQ(s.Row(3), "    1239");
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 4);
}

TEST(ReadLine, EnterAloneEndsAnEmptyLine) {
  // Where an empty line means something (order-walk's multiple c), it still ends.
  Session s("\r");
  GotoXY(5, 3);
  EXPECT_EQ(ReadLine(20), "");
  EXPECT_EQ(WhereY(), 4);
}

// AskInPlace with a reader that takes an integer from 1 to 10 and gives reasons:
// text that is not a number is refused without one.
std::optional<int> AskSize(int column, int row) {
  std::int32_t v = 0;
  AskInPlace(column, row, "m = ", "", [&](std::string& reason) {
    const std::optional<std::int32_t> typed = ReadLongInt();
    if (!typed) return false;
    v = *typed;
    if (v > 10) reason = "Too large.";
    if (v < 1) reason = "Too small.";
    return reason.empty();
  });
  return v;
}

TEST(AskInPlace, ARefusalIsErasedInPlaceWithItsReasonBelowUntilAValueIsTaken) {
  struct Case {
    const char* keys;
    const char* row_below;  // while the input ends at the next entry
  } cases[] = {
      {"11\r", "Too large."},
      {"11\r0\r", "Too small."},
      {"11\rx\r", "Too large."},  // no reason: the last one stays
      {"x\r", ""},
  };
  for (const Case& c : cases) {
    Session s(c.keys);
    EXPECT_EQ(s.Run([] { AskSize(3, 5); }), 100) << c.keys;
    EXPECT_EQ(s.Row(5), "  m = Runtime error 100 at 0000:0000.") << c.keys;
    EXPECT_EQ(s.Row(6), c.row_below) << c.keys;
  }
  Session s("11\r0\r7\r");
  GotoXY(1, 7);
  Write("kept");
  EXPECT_EQ(AskSize(3, 5), 7);
  EXPECT_EQ(s.Row(5), "  m = 7");
  EXPECT_EQ(s.Row(6), "") << "the reason is cleared with the value taken";
  EXPECT_EQ(s.Row(7), "kept");
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 6);
}

TEST(AskInPlace, ALongRefusedLineNeverRunsOverTheReason) {
  Session s("0\r" + std::string(85, '9') + "\r");
  EXPECT_EQ(s.Run([] { AskSize(1, 1); }), 100);
  EXPECT_EQ(s.Row(1), "m = Runtime error 100 at 0000:0000.");
  EXPECT_EQ(s.Row(2), "Too small.");
  EXPECT_EQ(s.Row(3), "");
}

TEST(EntryVariants, LongInt) {
  {
    Session s("200000\r$FF\r");
    EXPECT_EQ(GetLongInt(1, 1, "n = ", "", -100, 100000), 255);
  }
  for (const char* bad : {"1.5", "3000000000", "1E3", "$", "12a"}) {
    Session s(std::string(bad) + "\r-7\r");
    EXPECT_EQ(GetLongInt(1, 1, "n = ", "", -100, 100000), -7) << bad << " is refused";
    EXPECT_EQ(s.Row(1), "n = -7") << bad;
  }
}

// A script backend that remembers what row 25 showed while a key was awaited.
class WatchingBackend : public ScriptBackend {
 public:
  explicit WatchingBackend(std::string keys) : ScriptBackend(MakeStringSource(std::move(keys)), -1) {}
  std::optional<Key> WaitKey() override {
    seen.push_back(screen_->RowText(25));
    return ScriptBackend::WaitKey();
  }
  std::vector<std::string> seen;
};

TEST(PressAnyKey, ShowsItsMessageOnRow25AndPutsEverythingBack) {
  Session s;
  auto owned = std::make_unique<WatchingBackend>("x");
  WatchingBackend* backend = owned.get();
  InstallBackend(std::move(owned));
  GotoXY(1, 25);
  Write("bottom");
  GotoXY(1, 10);
  Write("text");
  PressAnyKey();
  ASSERT_EQ(backend->seen.size(), 1u);
  EXPECT_EQ(backend->seen[0], "                         Press any key to continue ...");
  EXPECT_EQ(TheScreen().RowText(25), "") << "row 25 is cleared after the key";
  EXPECT_EQ(TheScreen().RowText(10), "text");
  EXPECT_EQ(WhereX(), 5);
  EXPECT_EQ(WhereY(), 10);
}

TEST(PressAnyKey, OnRow25TheScreenScrollsFirst) {
  Session s("x");
  GotoXY(1, 1);
  Write("top");
  GotoXY(1, 25);
  Write("abc");
  PressAnyKey();
  EXPECT_EQ(s.Backend().Transcript(), "top\n");
  EXPECT_EQ(s.Row(24), "abc");
  EXPECT_EQ(s.Row(25), "");
  EXPECT_EQ(WhereX(), 4);
  EXPECT_EQ(WhereY(), 24);
}

TEST(PressAnyKey, AnExtendedKeyIsReadWhole) {
  Session s("\x1b[6~q");
  PressAnyKey();
  EXPECT_EQ(ReadKey(), Key::Char('q'));
}

TEST(PressAnyKey, TheEndOfTheInputAnswersIt) {
  Session s("");
  EXPECT_EQ(s.Run([] { PressAnyKey(); }), std::nullopt);
}

TEST(PressAnyKeyOrEsc, EscapeEndsTheProgramInEitherForm) {
  struct Case {
    EscPause form;
    const char* keys;
    int text_row;
    int message_row;
    const char* message;
  } cases[] = {
      {EscPause::kScrollOnEsc, "\x1b", 9, 24, "         Press any key to continue ... (or Esc to terminate)"},
      {EscPause::kScrollOnEsc, "", 9, 24, "         Press any key to continue ... (or Esc to terminate)"},
      {EscPause::kStayOnEsc, "\x1b", 10, 25,
       "           Press any key to continue ... (or Esc to terminate)"},
      {EscPause::kStayOnEsc, "", 10, 25, "           Press any key to continue ... (or Esc to terminate)"},
  };
  for (const Case& c : cases) {
    Session s(c.keys);
    GotoXY(1, 10);
    Write("text");
    EXPECT_EQ(s.Run([&] { PressAnyKeyOrEsc(c.form); }), 0);
    EXPECT_EQ(s.Row(c.text_row), "text");
    EXPECT_EQ(s.Row(c.message_row), c.message);
  }
}

TEST(PressAnyKeyOrEsc, AnyOtherKeyGoesOn) {
  Session s("\x1b[Bx");
  GotoXY(3, 10);
  EXPECT_EQ(s.Run([] { PressAnyKeyOrEsc(EscPause::kStayOnEsc); }), std::nullopt);
  EXPECT_EQ(s.Row(25), "");
  EXPECT_EQ(WhereX(), 3);
  EXPECT_EQ(ReadKey(), Key::Char('x')) << "the arrow was read whole";
}

TEST(Parameters, CommandLineConversion) {
  // clang-format off
  struct Case {
    const char* text;
    std::optional<Whole> value;
  } cases[] = {
      {"1e3", 1000}, {"1000", 1000}, {" 5", 5},       {"+5", 5},           {"-0", 0},
      {"0.5e1", 5},  {"12x", {}},    {"1.5", {}},     {"5 ", {}},          {"", {}},
      {"-1", {}},    {"e5", {}},     {"1000000000000000001", {}}, {"1E18", kTenTo18},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(ParamWhole(c.text, 0, kTenTo18), c.value) << '"' << c.text << '"';
}

TEST(Parameters, RoundingToNearestEven) {
  struct Case {
    const char* text;
    Whole rounded;
  } cases[] = {{"7.5", 8}, {"8.5", 8}, {"8.51", 9}, {"-2.5", -2}, {"-3.5", -4}, {"0.49", 0}, {"1E-5", 0}};
  for (const Case& c : cases) EXPECT_EQ(ParseParameter(c.text)->Rounded(), c.rounded) << c.text;
}

TEST(RunTimeError, ReportsAtTheCursorAndClearsTheRestOfTheRow) {
  Session s;
  GotoXY(1, 3);
  Write("       where 0 <= x <= 1000000000000000000");
  GotoXY(1, 3);
  EXPECT_EQ(s.Run([] { RunTimeError(106); }), 106);
  EXPECT_EQ(s.Row(3), "Runtime error 106 at 0000:0000.");
  EXPECT_EQ(WhereY(), 4);
}

TEST(RunTimeError, StartsOnTheNextRowWhereItWouldNotFitInTheRestOfItsRow) {
  // The report takes 31 columns: from column 50 it still fits, ending in column 80.
  const std::string report = "Runtime error 160 at 0000:0000.";
  {
    Session s;
    GotoXY(1, 3);
    Write(std::string(49, 'a'));
    EXPECT_EQ(s.Run([] { RunTimeError(160); }), 160);
    EXPECT_EQ(s.Row(3), std::string(49, 'a') + report);
  }
  {
    Session s;
    GotoXY(1, 3);
    Write(std::string(50, 'a'));
    EXPECT_EQ(s.Run([] { RunTimeError(160); }), 160);
    EXPECT_EQ(s.Row(3), std::string(50, 'a'));
    EXPECT_EQ(s.Row(4), report);
    EXPECT_EQ(WhereY(), 5);
  }
  {
    // On row 25 after a print-out's message: the screen scrolls, the report
    // stands whole below the message.
    Session s;
    const std::string message = "              Calculating values ... done.  Printing ... ";
    GotoXY(1, 25);
    Write(message);
    EXPECT_EQ(s.Run([] { RunTimeError(160); }), 160);
    EXPECT_EQ(s.Row(23), "              Calculating values ... done.  Printing ...");
    EXPECT_EQ(s.Row(24), report);
    EXPECT_EQ(s.Row(25), "");
  }
}

TEST(WaitForReturn, IgnoresOtherKeysWithoutEchoAndEndsWithALineEnd) {
  Session s("ok \x1b[B\x1b\b\rz");
  Write("Type <Return> to continue ... ");
  EXPECT_EQ(s.Run(WaitForReturn), std::nullopt);
  EXPECT_EQ(s.Row(1), "Type <Return> to continue ...");
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 2);
  EXPECT_EQ(ReadKey(), Key::Char('z')) << "only the keys up to Return are taken";
}

TEST(WaitForReturn, TheEndOfTheInputCountsAsEnter) {
  // ReadLine would end the program with run-time error 100 here.
  Session s("");
  EXPECT_EQ(s.Run(WaitForReturn), std::nullopt);
  EXPECT_EQ(WhereY(), 2);
  Session t("");
  EXPECT_EQ(t.Run([] { ReadLine(); }), kErrEndOfInput);
}

}  // namespace
}  // namespace nt
