// Jacobi: symbols by reciprocity and the refusal of an even or small Q.
#include <gtest/gtest.h>

#include <string>

#include "modkit/modkit.h"
#include "support/stops.h"

namespace nt {
namespace {

using testing::StopMessage;

TEST(Jacobi, Values) {
  // clang-format off
  struct Case {
    Whole P, Q;
    int symbol;
  } cases[] = {
      {2, 15, 1},   {7, 15, -1},  {5, 15, 0},
      {-1, 7, -1},  {-1, 5, 1},
      {0, 1, 1},    {3, 1, 1},    {-3, 1, 1},   {0, 9, 0},
      {2, 7, 1},    {3, 7, -1},   {2, 3, -1},   {2, 5, -1},  {2, 17, 1},
      {1001, 9907, -1},            // a textbook example
      {19, 45, 1},  {8, 21, -1},  {5, 21, 1},
      {-2, 15, -1}, {-6, 35, 1},
      {kTenTo18, 999999999999999989, 1},   // 10^18 = 11, a square modulo this prime
      {-kTenTo18, 999999999999999989, 1},  // and so is -1, the prime being 1 (mod 4)
      {std::numeric_limits<Whole>::min(), 3, 1},  // -2^63 = -(-1) = 1 (mod 3)
      {std::numeric_limits<Whole>::max(), 7, 0},  // 2^63 = (2^3)^21 = 1 (mod 7)
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(Jacobi(c.P, c.Q), c.symbol) << "(" << c.P << "/" << c.Q << ")";
}

TEST(Jacobi, RefusesAnEvenOrSmallQ) {
  struct Case {
    Whole P, Q;
    const char* transcript;
  } cases[] = {
      {3, 0, "Cannot compute Jacobi symbol (P/Q) when Q is even.\nHere P = 3, and Q = 0.\n"},
      {3, -4, "Cannot compute Jacobi symbol (P/Q) when Q is even.\nHere P = 3, and Q = -4.\n"},
      {-5, 8, "Cannot compute Jacobi symbol (P/Q) when Q is even.\nHere P = -5, and Q = 8.\n"},
      {3, -3, "The Jacobi symbol (P/Q) is undefined when Q < 1.\nHere P = 3, and Q = -3.\n"},
      {0, -1, "The Jacobi symbol (P/Q) is undefined when Q < 1.\nHere P = 0, and Q = -1.\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StopMessage([&] { Jacobi(c.P, c.Q); }), c.transcript);
  }
}

}  // namespace
}  // namespace nt
