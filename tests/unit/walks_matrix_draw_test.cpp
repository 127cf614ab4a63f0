// The bracketed matrix of the determinant programs.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "modkit/detmod.h"
#include "support/session.h"
#include "walks/matrix_draw.h"

namespace nt {
namespace {

using testing::Session;

// Drawn with the range 0, 2 of the four entries, only the first matrix row is filled. The frame
// stops at the left bar of row 4, where the next entry would stand, and row 5 stays empty.
TEST(DrawBracketed, AFewEntriesDrawOnlyThePartOfTheFrameBeforeTheNext) {
  Session s;
  SquareMatrix a{};
  a[0] = {7, -3};
  a[1] = {-12, 5};
  DrawBracketed(a, 2, 3, 0, 2);
  EXPECT_EQ(s.Row(1), "    ┌       ┐");
  EXPECT_EQ(s.Row(2), "    │  7 -3 │");
  EXPECT_EQ(s.Row(3), "A = │       │");
  EXPECT_EQ(s.Row(4), "    │");
  EXPECT_EQ(s.Row(5), "");
  // BracketWidth's last argument takes that many entries in row order: 7 and -3 give 3, adding -12
  // gives 4, and none gives 3.
  EXPECT_EQ(BracketWidth(a, 2, 2), 3);
  EXPECT_EQ(BracketWidth(a, 2, 3), 4);  // -12 counts by its magnitude
  EXPECT_EQ(BracketWidth(a, 2, 0), 3);
}

TEST(DrawBracketed, AWideMatrixStaysWithinTheScreenWithEveryEntryInFull) {
  for (int n = 7; n <= 9; ++n)
    for (int w = 73 / n + 1; w <= 12; ++w) {
      Session s;
      SquareMatrix a{};
      Whole big = 1;
      for (int d = 0; d < w - 3; ++d) big *= 10;
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) a[i][j] = (i + j) % 2 ? -(big + i * 9 + j) : big + i * 9 + j;
      DrawBracketed(a, n, w, 0, n * n);
      const int rows = WhereY() - 1;
      ASSERT_LE(rows, 19) << n << " x " << n << ", w = " << w;
      std::string all;
      for (int y = 1; y <= rows; ++y) {
        const std::string row = s.Row(y);
        int columns = 0;
        // A UTF-8 continuation byte has the form 10xxxxxx, so this counts code points and each
        // box-drawing bar counts once.
        for (unsigned char ch : row) columns += (ch & 0xC0) != 0x80;
        EXPECT_LE(columns, 79) << row;
        all += row + "\n";
      }
      // The entries are all distinct, so finding each one's full text between blanks shows that
      // none was cut or split.
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
          EXPECT_NE(all.find(" " + WholeText(a[i][j]) + " "), std::string::npos) << a[i][j] << "\n" << all;
    }
}

}  // namespace
}  // namespace nt
