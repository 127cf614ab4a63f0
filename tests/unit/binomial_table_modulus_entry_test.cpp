// binomial-table's entry of the modulus: a 16-bit integer with the integer reader.
#include <gtest/gtest.h>

#include "binomial-table/modulus_entry.h"
#include "support/session.h"

namespace nt::binomial_table {
namespace {

using testing::Session;

TEST(BinomialTableModulusEntry, SixteenBitsWithinTheBounds) {
  {
    Session s("x\r");
    EXPECT_EQ(s.Run([] { GetInteger(1, 1, "m = ", "", 0, 1000); }), 100) << "refused, then the input ends";
  }
  {
    Session s("70000\r5\r");
    EXPECT_EQ(GetInteger(1, 1, "m = ", "", 0, 1000), 5) << "70000 does not fit in 16 bits: refused";
    EXPECT_EQ(s.Row(1), "m = 5");
  }
  {
    Session s("0\r1000\r$3E7\r");
    EXPECT_EQ(GetInteger(1, 1, "m = ", "", 1, 999), 999) << "0 and 1000 out of bounds; hexadecimal taken";
  }
}

}  // namespace
}  // namespace nt::binomial_table
