// The program frame: how the stops of the layers below the console end a program.
#include <gtest/gtest.h>

#include "console/console.h"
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

}  // namespace
}  // namespace nt
