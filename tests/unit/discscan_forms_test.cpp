// discscan's list of reduced forms: the fast listing (square roots of d modulo
// the prime powers of a) against the direct loop over every b, and both against
// the definition of a reduced form.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "discscan/forms.h"

namespace nt::discscan {
namespace {

std::vector<Form> Forms(std::initializer_list<Form> forms) { return forms; }

TEST(Discriminant, TakesNonSquaresCongruentToZeroOrOneModFour) {
  struct Case {
    std::int64_t d;
    bool taken;
  } cases[] = {
      {0, false},         {1, false},          {2, false},         {3, false},  {4, false},
      {5, true},          {8, true},           {9, false},         {-1, false}, {-2, false},
      {-3, true},         {-4, true},          {-5, false},        {-6, false}, {-7, true},
      {1000000000, true}, {-1000000000, true}, {999950884, false},  // 31622²
      {999950885, true},  {999950886, false},  {-999950884, true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsFormDiscriminant(c.d), c.taken) << c.d;
}

TEST(Forms, SmallDiscriminantsInTheirOrder) {
  struct Case {
    std::int32_t d;
    std::vector<Form> forms;
    std::int32_t primitive;
  } cases[] = {
      {-3, Forms({{1, 1, 1, 1}}), 1},
      {-4, Forms({{1, 0, 1, 1}}), 1},
      {-12, Forms({{1, 0, 3, 1}, {2, 2, 2, 2}}), 1},
      {-23, Forms({{1, 1, 6, 1}, {2, 1, 3, 1}, {2, -1, 3, 1}}), 3},
      // -36: (2, 2, 5) has b = a, so no mirror; (3, 0, 3) content 3.
      {-36, Forms({{1, 0, 9, 1}, {2, 2, 5, 1}, {3, 0, 3, 3}}), 2},
      {5, Forms({{1, 1, -1, 1}, {-1, 1, 1, 1}}), 2},
      {17, Forms({{1, 1, -4, 1}, {-1, 1, 4, 1}, {2, 1, -2, 1}, {-2, 1, 2, 1}}), 4},
      {20, Forms({{1, 0, -5, 1}, {-1, 0, 5, 1}, {2, 2, -2, 2}, {-2, 2, 2, 2}}), 2},
      // 40: (3, 2, -3) has a = │c│, so its mirror is not listed.
      {40,
       Forms({{1, 0, -10, 1}, {-1, 0, 10, 1}, {2, 0, -5, 1}, {-2, 0, 5, 1}, {3, 2, -3, 1}, {-3, 2, 3, 1}}),
       6},
      // 85: (3, 1, -7) and its mirror (3, -1, -7), each with its twin.
      {85,
       Forms({{1, 1, -21, 1}, {-1, 1, 21, 1}, {3, 1, -7, 1}, {-3, 1, 7, 1}, {3, -1, -7, 1}, {-3, -1, 7, 1}}),
       6},
  };
  for (const Case& c : cases) {
    const FormList list = ListForms(c.d);
    EXPECT_EQ(list.forms, c.forms) << c.d;
    EXPECT_EQ(list.primitive, c.primitive) << c.d;
  }
}

// Every form is reduced and of discriminant d with its content, none twice, in
// the order of a, │b│, then b before -b (and for d > 0 each form before its twin).
void ExpectReducedInOrder(std::int32_t d, const FormList& list) {
  std::set<std::tuple<int, int, int>> seen;
  std::int32_t primitive = 0;
  for (std::size_t i = 0; i < list.forms.size(); ++i) {
    const Form& f = list.forms[i];
    ASSERT_EQ(static_cast<std::int64_t>(f.b) * f.b - 4 * static_cast<std::int64_t>(f.a) * f.c, d) << i;
    const int abs_a = std::abs(f.a), abs_c = std::abs(f.c);
    ASSERT_TRUE((-abs_a < f.b && f.b <= abs_a && abs_a < abs_c) ||
                (0 <= f.b && f.b <= abs_a && abs_a == abs_c))
        << d << ": " << f.a << " " << f.b << " " << f.c;
    if (d < 0) {
      ASSERT_GT(f.a, 0);
    }
    ASSERT_EQ(f.content, std::gcd(std::gcd(abs_a, std::abs(f.b)), abs_c));
    ASSERT_TRUE(seen.insert({f.a, f.b, f.c}).second);
    if (f.content == 1) ++primitive;
    if (i > 0) {
      const Form& e = list.forms[i - 1];
      const auto key = [](const Form& x) {
        return std::tuple(std::abs(x.a), std::abs(x.b), x.b < 0, x.a < 0);
      };
      ASSERT_LT(key(e), key(f)) << d << " at " << i;
    }
  }
  EXPECT_EQ(primitive, list.primitive);
}

TEST(Forms, FastListingIsTheDirectLoopsForEverySmallDiscriminant) {
  for (std::int32_t d = -20000; d <= 20000; ++d) {
    if (!IsFormDiscriminant(d)) continue;
    const FormList fast = ListForms(d);
    ASSERT_EQ(fast, ListFormsByTrial(d)) << d;
    ExpectReducedInOrder(d, fast);
  }
}

TEST(Forms, FastListingIsTheDirectLoopsForLargeDiscriminants) {
  std::mt19937_64 rng(14);
  std::vector<std::int32_t> ds = {-1000000000, 1000000000, -999967799, 999999997, -999999999, 999999993};
  while (ds.size() < 200) {
    // Sizes spread from 10^4 to 10^7 on a log scale, both signs.
    const double size = std::pow(10.0, 4 + 3 * std::uniform_real_distribution<double>(0, 1)(rng));
    const std::int32_t d = static_cast<std::int32_t>(size) * (rng() & 1 ? -1 : 1);
    if (IsFormDiscriminant(d)) ds.push_back(d);
  }
  for (const std::int32_t d : ds) {
    const FormList fast = ListForms(d);
    ASSERT_EQ(fast, ListFormsByTrial(d)) << d;
    ExpectReducedInOrder(d, fast);
  }
}

TEST(Forms, AllFormsAreKeptBeyondFiveThousand) {
  // h(-999967799) = 67393: far beyond the 16-bit range of a page number.
  const FormList list = ListForms(-999967799);
  EXPECT_EQ(list.forms.size(), 67393u);
  EXPECT_EQ(list.primitive, 67393);
}

}  // namespace
}  // namespace nt::discscan
