// class-number-table's entry of |d| after the prompt's own minus sign: a minus
// typed in front of the number is dropped, the rest read by the integer reader,
// integer expressions included.
#include <gtest/gtest.h>

#include "class-number-table/jump_entry.h"
#include "support/session.h"

namespace nt::class_number_table {
namespace {

using testing::Session;

TEST(ClassNumberTableJumpEntry, ATypedMinusIsDropped) {
  // clang-format off
  const struct {
    const char* keys;
    std::int32_t value;
    const char* why;
  } cases[] = {
      {"-500\r",          500,   "the minus the prompt shows already, typed again"},
      {"500\r",           500,   "|d| as the prompt asks"},
      {"-$1F4\r",         500,   "the integer reader's hexadecimal after the minus"},
      {"--500\r-0\r7\r",  7,     "one minus only is dropped; -0 is 0, below the bounds"},
      {"-10001\r-10000\r", 10000, "the bounds apply to what is left"},
      {"-\rx\r- 5\r3\r",   3,     "a minus alone, text, and a minus apart from the number are refused"},
      {"-2^9\r",          512,   "an expression after the minus"},
      {"(10^4)\r",        10000, "an expression at the upper bound"},
      {"10^4+1\r2*3+1\r", 7,    "an expression beyond the bounds is refused like a number"},
  };
  // clang-format on
  for (const auto& c : cases) {
    Session s(c.keys);
    EXPECT_EQ(GetMagnitude(1, 1, "d = -", "", 1, 10000), c.value) << c.why;
    EXPECT_EQ(s.Row(2), "") << c.why << ": the row under the entry is cleared";
  }
}

TEST(ClassNumberTableJumpEntry, RefusedEntriesAreAskedAgainInPlace) {
  Session s("-20000\r-42\r");
  EXPECT_EQ(GetMagnitude(1, 1, "d = -", "(-10000 ≤ d < 0)", 1, 10000), 42);
  EXPECT_EQ(s.Row(1), "d = --42") << "the typed text stands after the prompt";
  EXPECT_EQ(s.Row(2), "");
}

}  // namespace
}  // namespace nt::class_number_table
