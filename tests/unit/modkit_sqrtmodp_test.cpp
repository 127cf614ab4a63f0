// SqrtModP: the smaller root modulo a prime, and every refusal and report of a
// composite modulus.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <regex>
#include <string>

#include "modkit/modkit.h"
#include "support/stops.h"

namespace nt {
namespace {

using testing::StopMessage;

TEST(SqrtModP, Roots) {
  // clang-format off
  struct Case {
    Whole a, p, root;
  } cases[] = {
      {2, 7, 3},     // not 4
      {-5, 7, 3},    // a is reduced to 2 first
      {10, 13, 6},   // t = 12: the reduction loop runs once, with z = 10002
      {0, 13, 0},
      {26, 13, 0},
      {1, 2, 1},     {4, 2, 0},   {-1, 2, 1},
      {4, 4, 0},     // a = 0 before p is looked at
      {1, 3, 1},     {4, 5, 2},   {16, 17, 4},  {13, 17, 8},
      {121, 999999999999999989, 11},
      {kTenTo18 + 110, 999999999999999989, 11},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(SqrtModP(c.a, c.p), c.root) << "sqrt(" << c.a << ") mod " << c.p;
}

// Roots modulo primes with long 2-parts: the smaller root, whose square is a.
TEST(SqrtModP, RootsModuloLargePrimes) {
  // p - 1 = 2^18 q, 2^4 q, 2^2 q, 2^55 * 5 and 2^30 * 3.
  for (Whole p : {Whole{999999999924502529}, Whole{999999999999999601}, Whole{999999999999999989},
                  Whole{180143985094819841}, Whole{3221225473}}) {
    for (Whole x : {Whole{2}, Whole{123456789}, Whole{987654321987}, p / 2, p - 3}) {
      const Whole a = Mult(x, x, p);
      const Whole r = SqrtModP(a, p);
      EXPECT_LE(2 * r, p);
      EXPECT_EQ(Mult(r, r, p), a) << "sqrt(" << a << ") mod " << p;
      EXPECT_TRUE(r == ModReduce(x, p) || r == p - ModReduce(x, p));
    }
  }
}

// The message SqrtModP stops with.
std::string Transcript(Whole a, Whole p) {
  std::optional<std::string> message = StopMessage([&] { SqrtModP(a, p); });
  EXPECT_TRUE(message) << a << " mod " << p << " returned";
  return message.value_or("");
}

TEST(SqrtModP, Refusals) {
  struct Case {
    Whole a, p;
    const char* transcript;
  } cases[] = {
      {3, 1,
       "SqrtModP can be applied only with a positive prime modulus--\n"
       "p = 1 is unacceptable.\n"},
      {3, -7,
       "SqrtModP can be applied only with a positive prime modulus--\n"
       "p = -7 is unacceptable.\n"},
      {1, 4, "4 is composite because 4 is even.\n"},
      {3, 7,
       "3 is a quadratic nonresidue of 7\n"
       "(assuming that 7 really is prime).\n"},
      {-4, 7,  // reduced to 3
       "3 is a quadratic nonresidue of 7\n"
       "(assuming that 7 really is prime).\n"},
      {10, 91,  // a composite p that passes every check: the verdict stands
       "10 is a quadratic nonresidue of 91\n"
       "(assuming that 91 really is prime).\n"},
      {5, 9,  // E1: 10001^4 = 7 (mod 9)
       "Error in SqrtModP: p = 9 is composite\n"
       "because 10001^((p-1)/2) ≡ 7 (mod p),\n"
       "not ±1 (mod p) as it should be.\n"},
      {2, 91,  // E2: p - 1 = 2 * 45, t = 2^45, and 2^90 = 64 (= 1 mod 7, 12 mod 13)
       "Error in SqrtModP: p = 91 is composite\n"
       "because 2^(p-1) ≡ 64 (mod p),\n"
       "not 1 as it should be.\n"},
      {3, 91,  // E3: t = 3^45 = 27, and 27^2 = 729 = 8 * 91 + 1
       "Error in SqrtModP: p = 91 is composite\n"
       "because 27² ≡ 1 (mod p)\n"
       "but 27 is not ≡ ±1 (mod p) as it should be.\n"},
      {5, 25,  // E4: t = 5^3 = 0 and R = 5^2 = 0
       "Error in SqrtModP: In seeking a solution of x² ≡ 5 (mod 25),\n"
       "the value x = 0 was returned, which is incorrect.\n"
       "Are you SURE that 25 is prime?\n"},
      {3, kTenTo18 + 1,
       "Cannot multiply residue classes\n"
       "because the modulus 1000000000000000001 is too big.\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Transcript(c.a, c.p), c.transcript) << c.a << " mod " << c.p;
}

// A composite p reported by the bounds on the search: the congruence given
// must hold, and prove p composite.
void ExpectOddRootOfOne(const std::string& transcript, Whole p) {
  std::smatch match;
  const std::regex form("Error in SqrtModP: p = " + std::to_string(p) +
                        " is composite\n"
                        "because (\\d+)² ≡ 1 \\(mod p\\)\n"
                        "but (\\d+) is not ≡ ±1 \\(mod p\\) as it should be.\n");
  ASSERT_TRUE(std::regex_match(transcript, match, form)) << transcript;
  const Whole u = std::stoll(match[1]);
  EXPECT_EQ(match[2], match[1]);
  EXPECT_EQ(Mult(u, u, p), 1);
  EXPECT_NE(u, 1);
  EXPECT_NE(u, p - 1);
}

// The Carmichael number 10831 * 21661 * 32491: every z from 10001 on is prime
// to it and z^((p-1)/2) = 1, so no nonresidue is ever found. After the bound,
// the strong test finds the square root of 1 that proves p composite.
TEST(SqrtModP, NonresidueSearchIsBounded) { ExpectOddRootOfOne(Transcript(2, 7622722964881), 7622722964881); }

// 148417 = 193 * 769: a nonresidue is found and t has order 2^i with
// t^(2^(i-1)) = -1, but the unit group is not cyclic and the reduction loop
// stops making progress. It is cut off after S - 1 passes, as many as any
// prime needs, and the square root of 1 met on the way is reported.
TEST(SqrtModP, ReductionPassesAreBounded) { ExpectOddRootOfOne(Transcript(3, 148417), 148417); }

}  // namespace
}  // namespace nt
