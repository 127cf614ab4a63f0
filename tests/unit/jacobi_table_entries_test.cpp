// jacobi-table's two entries: Q odd, and P, each taking a negative
// non-integral entry rounded (ties to even) and refusing a positive fraction.
#include <gtest/gtest.h>

#include "jacobi-table/entries.h"
#include "support/session.h"

namespace nt::jacobi_table {
namespace {

using testing::Session;

TEST(JacobiTableEntries, AnOddNumber) {
  {
    Session s("4\r0\r5\r");
    EXPECT_EQ(GetOddNumber(1, 1, "Q = ", "", 1, kTenTo18 - 1), 5) << "4 and 0 are refused";
    EXPECT_EQ(s.Row(1), "Q = 5");
  }
  {
    Session s("-2.5\r");
    EXPECT_EQ(GetOddNumber(1, 1, "P = ", "", -10, 10), -2) << "-2.5 / 2 is not integral; rounded to even";
  }
  {
    Session s("2.5\r3.5\r11\r-11\r7\r");
    EXPECT_EQ(GetOddNumber(1, 1, "Q = ", "", -10, 10), 7) << "a positive fraction, and values out of bounds";
  }
}

TEST(JacobiTableEntries, ARoundedNumber) {
  {
    Session s("2.5\r-3.5\r");
    EXPECT_EQ(GetRoundedNumber(1, 1, "P = ", "", -10, 10), -4) << "2.5 refused; -3.5 rounded to even";
  }
  {
    Session s("-10.5\r-9.5\r");
    EXPECT_EQ(GetRoundedNumber(1, 1, "P = ", "", -10, 10), -10) << "-10.5 is below the bounds; -9.5 is not";
  }
  {
    Session s("x\r8\r");
    EXPECT_EQ(GetRoundedNumber(1, 1, "P = ", "", -10, 10), 8) << "no number";
    EXPECT_EQ(s.Row(1), "P = 8");
  }
}

}  // namespace
}  // namespace nt::jacobi_table
