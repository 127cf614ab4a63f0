// The extended Euclidean algorithm of euclid-table and euclid-table-alt: the run
// and the closing lines as the screen lays them out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/screen.h"
#include "walks/euclid_table.h"

namespace nt {
namespace {

TEST(EuclidRun, WorkedExample) {
  const EuclidRun run = MakeEuclidRun(240, 46, EuclidRemainders::kLeast);
  EXPECT_EQ(run.n, 5);
  EXPECT_EQ(run.G(), 2);
  EXPECT_EQ(EuclidGcdLine(run), "(240, 46) = 2");
  EXPECT_EQ(EuclidBezoutLine(run), "(-9)∙240 + (47)∙46 = 2");
}

// The second closing line on the screen: one row up to 80 columns, otherwise
// broken between its terms, the continuation starting at its sign.
TEST(EuclidBezoutRows, ALongLineBreaksBetweenTermsNeverInsideANumber) {
  struct Case {
    Whole b, c;
    std::vector<std::string> rows;
  } cases[] = {
      {240, 46, {"(-9)∙240 + (47)∙46 = 2"}},
      // 77 columns: one row.
      {999999999999999999,
       999999999999999999,
       {"(0)∙999999999999999999 + (1)∙999999999999999999 = 999999999999999999"}},
      // 84 columns, "(x)∙b + (y)∙c" exactly 80 of them: " = g" on a row of its own.
      {528674650870940990,
       823974276504394150,
       {"(-27846804400207701)∙528674650870940990 + (17866940769810160)∙823974276504394150", "= 10"}},
      // 86 columns: "(x)∙b" and "+ (y)∙c = g".
      {679891637638612258,
       420196140727489673,
       {"(-160500643816367088)∙679891637638612258", "+ (259695496911122585)∙420196140727489673 = 1"}},
  };
  for (const Case& c : cases) {
    const EuclidRun run = MakeEuclidRun(c.b, c.c, EuclidRemainders::kLeast);
    const std::vector<std::string> rows = EuclidBezoutRows(run);
    EXPECT_EQ(rows, c.rows) << c.b << ", " << c.c;
    std::string joined;
    for (const std::string& row : rows) {
      EXPECT_LE(TextWidth(row), Screen::kCols) << row;
      joined += (joined.empty() ? "" : " ") + row;
    }
    EXPECT_EQ(joined, EuclidBezoutLine(run)) << "nothing lost or cut";
  }
}

}  // namespace
}  // namespace nt
