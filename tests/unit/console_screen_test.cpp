// The screen model and what it sends to the script transcript.
#include <gtest/gtest.h>

#include "console/console.h"
#include "support/session.h"

namespace nt {
namespace {

using testing::Session;

// Write leaves the cursor at column 80 after 79 characters, so "b" fills column 80 and the wrap
// puts "c" in column 1 of row 2, with the cursor then at column 2.
TEST(Screen, WritingInColumn80WrapsToTheNextRow) {
  Session s;
  Write(std::string(79, 'a'));
  EXPECT_EQ(WhereX(), 80);
  Write("bc");
  EXPECT_EQ(s.Row(1), std::string(79, 'a') + "b");
  EXPECT_EQ(s.Row(2), "c");
  EXPECT_EQ(WhereX(), 2);
  EXPECT_EQ(WhereY(), 2);
}

TEST(Screen, ATableRowOfEightyColumnsTakesOneRow) {
  Session s;
  // WriteRow counts cells, not bytes: the bar is one cell, so the row fills exactly column 80,
  // ends its line without an extra blank row, and "short" lands on row 2.
  WriteRow(std::string(79, 'a') + "│");  // 80 cells, 82 bytes
  WriteRow("short");
  GotoXY(11, 3);
  // Starting at column 11, 70 cells reach column 80 exactly, so row 3 reads as 10 blanks then the
  // c's, and the next row still starts on row 4.
  WriteRow(std::string(70, 'c'));  // columns 11 to 80
  WriteRow("");
  WriteRow("e");
  EXPECT_EQ(s.Row(1), std::string(79, 'a') + "│");
  EXPECT_EQ(s.Row(2), "short");
  EXPECT_EQ(s.Row(3), std::string(10, ' ') + std::string(70, 'c'));
  EXPECT_EQ(s.Row(4), "") << "an empty row still ends its line";
  EXPECT_EQ(s.Row(5), "e");
  // Five rows were written and each ended its line, so the cursor stands on row 6.
  EXPECT_EQ(WhereY(), 6);
}

TEST(Screen, OneCellPerCodePoint) {
  Session s;
  // The text is 9 code points, each taking one cell, so the cursor ends at column 10 although the
  // text has more bytes than that.
  Write("x² ≡ 1∙│φ");
  EXPECT_EQ(WhereX(), 10);
  EXPECT_EQ(TheScreen().At(2, 1).glyph, U'²');
  EXPECT_EQ(TheScreen().At(4, 1).glyph, U'≡');
}

TEST(Screen, ALineEndOrWrapOnRow25ScrollsAndTheTopRowGoesToTheTranscript) {
  Session s;
  for (int i = 1; i <= 25; ++i) {
    GotoXY(1, i);
    Write("row ", i);
  }
  TextBackground(kBlue);
  // All 25 rows are full, so the line end scrolls: "row 1" leaves the screen for the transcript
  // and every other row moves up one.
  LineEnd();  // on row 25: scroll
  EXPECT_EQ(s.Backend().Transcript(), "row 1\n");
  EXPECT_EQ(s.Row(1), "row 2");
  EXPECT_EQ(s.Row(24), "row 25");
  EXPECT_EQ(s.Row(25), "");
  EXPECT_EQ(WhereY(), 25);
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(TheScreen().At(40, 25).bg, kBlue) << "the new row is cleared in the current background";
  EXPECT_EQ(TheScreen().At(40, 24).bg, 0);

  GotoXY(80, 25);
  // "z" fills column 80 of row 25, and the wrap scrolls the screen, so "row 2" is sent and "z"
  // ends up at the end of row 24.
  Write("z");  // a wrap on row 25 scrolls too
  EXPECT_EQ(s.Backend().Transcript(), "row 1\nrow 2\n");
  EXPECT_EQ(s.Row(24).back(), 'z');
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 25);
}

TEST(Screen, ClearsUseTheCurrentColours) {
  Session s;
  Write("hello world");
  GotoXY(6, 1);
  TextColor(kYellow);
  TextBackground(kBlue);
  // Only columns 6 to 80 are cleared, in yellow on blue, and column 5 keeps background 0.
  ClrEol();
  EXPECT_EQ(s.Row(1), "hello");
  EXPECT_EQ(TheScreen().At(5, 1).bg, 0);
  EXPECT_EQ(TheScreen().At(6, 1).bg, kBlue);
  EXPECT_EQ(TheScreen().At(80, 1).fg, kYellow);
  ClrScr();
  EXPECT_EQ(TheScreen().At(1, 25).bg, kBlue);
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 1);
}

TEST(Screen, ClearScreenWritesTheRowsAndAFormFeedLine) {
  Session s;
  ClrScr();  // blank: nothing
  EXPECT_EQ(s.Backend().Transcript(), "");
  GotoXY(1, 3);
  Write("third   ");
  GotoXY(5, 1);
  Write("first");
  ClrScr();
  // Rows are sent without trailing blanks. Blank row 2 becomes an empty line, rows after the last
  // non-blank row are left out, and a form-feed line closes the page.
  EXPECT_EQ(s.Backend().Transcript(), "    first\n\nthird\n\f\n");
  Write("after");
  // Session's Transcript also ends with the rows still on the screen, unlike
  // Backend().Transcript().
  EXPECT_EQ(s.Transcript(), "    first\n\nthird\n\f\nafter\n");
}

TEST(Screen, RestoringTheDisplayModeClearsWithTheStartColours) {
  Session s;
  SaveDisplayMode();
  TextColor(kYellow);
  TextBackground(kBlue);
  ClrScr();
  Write("page");
  // Restoring clears the screen, sending "page" and a form feed, and sets foreground 7 on
  // background 0.
  RestoreDisplayMode();
  EXPECT_EQ(s.Transcript(), "page\n\f\n");
  EXPECT_EQ(TheScreen().At(1, 1).bg, 0);
  EXPECT_EQ(TheScreen().At(1, 1).fg, 7);
  EXPECT_EQ(TheScreen().Foreground(), 7);
}

TEST(Screen, PlacingTheCursorOutsideTheScreenIsIgnored) {
  Session s;
  GotoXY(10, 5);
  // Column 0 or 81, row 0 or 26 and negatives are all outside the 80 by 25 screen, so each call
  // leaves the cursor at (10, 5).
  for (auto [x, y] : {std::pair{0, 5}, {81, 5}, {10, 0}, {10, 26}, {-3, -3}}) {
    GotoXY(x, y);
    EXPECT_EQ(WhereX(), 10);
    EXPECT_EQ(WhereY(), 5);
  }
}

TEST(Screen, DeleteRowMovesTheRowsBelowUp) {
  Session s;
  for (int i = 1; i <= 3; ++i) {
    GotoXY(1, i);
    Write("r", i);
  }
  GotoXY(1, 2);
  DelLine();
  EXPECT_EQ(s.Row(1), "r1");
  EXPECT_EQ(s.Row(2), "r3");
  EXPECT_EQ(s.Row(3), "");
}

TEST(Screen, RaisedExponentStandsOneRowUp) {
  Session s;
  GotoXY(1, 25);
  Write("2");
  WriteRaised(10);
  Write(" = 1024");
  // The exponent stands in columns 2 and 3 of the row above. Blanks under it keep the cursor's
  // place, so " = 1024" starts at column 4 of row 25.
  EXPECT_EQ(s.Row(24), " 10");
  EXPECT_EQ(s.Row(25), "2   = 1024");
  EXPECT_EQ(WhereY(), 25);
}

TEST(Screen, RaisedExponentOnRow1StaysOnRow1AndTheLineGoesOnBelow) {
  // There is no row above row 1: the cursor cannot move up, so the exponent is
  // written on row 1 itself and the cursor then moves down to row 2.
  Session s;
  Write("2");
  WriteRaised(10);
  Write("x");
  EXPECT_EQ(s.Row(1), "210");
  EXPECT_EQ(s.Row(2), "   x");
}

TEST(Screen, TheTranscriptEndsWithTheFinalScreenWithoutTrailingBlanks) {
  Session s;
  Write("a   ");
  GotoXY(1, 4);
  Write("  b  ");
  TheBackend().Finish();
  // Finish sends the final screen without a form feed. Empty rows 2 and 3 stay as blank lines, and
  // trailing blanks are dropped.
  EXPECT_EQ(s.Backend().Transcript(), "a\n\n\n  b\n");
}

TEST(Screen, ClearRowsAboveErasesUpwardsFromTheCursor) {
  Session s;
  for (int i = 1; i <= 4; ++i) {
    GotoXY(1, i);
    Write("row ", i);
  }
  GotoXY(7, 4);
  // From row 4, rows 3 and 2 are cleared while row 4 is kept, and the cursor goes to column 1 of
  // the highest cleared row.
  ClearRowsAbove(2);
  EXPECT_EQ(s.Row(1), "row 1");
  EXPECT_EQ(s.Row(2), "");
  EXPECT_EQ(s.Row(3), "");
  EXPECT_EQ(s.Row(4), "row 4");
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 2);
}

TEST(WholeText, PlainOrRightAligned) {
  EXPECT_EQ(WholeText(-42), "-42");
  EXPECT_EQ(WholeText(kTenTo18), "1000000000000000000");
  // With a width, the text is padded on the left. A width smaller than the text, as in the last
  // case, gives the full text.
  EXPECT_EQ(WholeText(7, 6), "     7");
  EXPECT_EQ(WholeText(-1234567, 3), "-1234567");
}

}  // namespace
}  // namespace nt
