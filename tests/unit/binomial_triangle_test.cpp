// binomial-table's stored row (half a row, moved eight entries at a time) and its
// window, against whole rows of Pascal's triangle made one addition at a time.
#include <gtest/gtest.h>

#include <vector>

#include "binomial-table/triangle.h"

namespace {

using nt::binomial_table::StoredRow;

// Row n of the triangle modulo m, each entry from the row above.
class PascalRows {
 public:
  explicit PascalRows(int m) : m_(m), row_{1 % m} {}
  int n() const { return static_cast<int>(row_.size()) - 1; }
  void Down() {
    std::vector<int> next(row_.size() + 1);
    for (std::size_t k = 0; k < next.size(); ++k)
      next[k] = ((k < row_.size() ? row_[k] : 0) + (k > 0 ? row_[k - 1] : 0)) % m_;
    row_ = next;
  }
  int At(int k) const { return k >= 0 && k <= n() ? row_[k] : 0; }

 private:
  int m_;
  std::vector<int> row_;
};

void ExpectSameRow(const StoredRow& row, const PascalRows& pascal) {
  ASSERT_EQ(row.n, pascal.n());
  for (int k = -2; k <= row.n + 2; ++k)
    ASSERT_EQ(row.At(k), pascal.At(k)) << "n = " << row.n << ", k = " << k;
}

// Every row down to 150 and back up, for moduli with and without small
// factors, 1 (every entry 0) and the largest; the short rows at the top test
// the entries moved one by one, the longer ones the eight-at-a-time steps.
TEST(BinomialRow, DownAndBackUpMatchPascalsTriangle) {
  for (int m : {1, 2, 3, 7, 10, 16, 997, 999}) {
    SCOPED_TRACE(m);
    StoredRow row;
    row.Top(m);
    std::vector<PascalRows> rows{PascalRows(m)};
    ExpectSameRow(row, rows.back());
    while (row.n < 150) {
      row.Down();
      rows.push_back(rows.back());
      rows.back().Down();
      ExpectSameRow(row, rows.back());
    }
    while (row.n > 0) {
      row.Up();
      rows.pop_back();
      ExpectSameRow(row, rows.back());
    }
  }
}

// At the bottom of the triangle, after 9980 rows down, 20 up and 20 down again.
TEST(BinomialRow, BottomOfTheTriangle) {
  for (int m : {2, 999}) {
    SCOPED_TRACE(m);
    StoredRow row;
    row.Top(m);
    PascalRows pascal(m), before(m);
    while (row.n < nt::binomial_table::kLastFirstRow) {
      row.Down();
      pascal.Down();
      if (pascal.n() == nt::binomial_table::kLastFirstRow - 20) before = pascal;
    }
    ExpectSameRow(row, pascal);
    for (int i = 0; i < 20; ++i) row.Up();
    ExpectSameRow(row, before);
    for (int i = 0; i < 20; ++i) row.Down();
    ExpectSameRow(row, pascal);
  }
}

// The window: rows n to n+19 and columns k0 to k0+17, for windows that reach
// past both edges of the triangle.
TEST(BinomialWindow, MatchesTheRowsBelow) {
  struct Case {
    int m, n, k0;
  } cases[] = {{2, 0, 0}, {2, 0, 2}, {7, 20, 18}, {10, 37, 0}, {999, 60, 54}, {999, 60, 36}, {1, 20, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "m = " << c.m << ", n = " << c.n << ", k0 = " << c.k0);
    StoredRow row;
    row.Top(c.m);
    PascalRows pascal(c.m);
    while (row.n < c.n) {
      row.Down();
      pascal.Down();
    }
    const nt::binomial_table::Window window = nt::binomial_table::MakeWindow(row, c.k0);
    ASSERT_EQ(window.rows, 20);
    for (int i = 0; i < 20; ++i) {
      for (int j = 0; j < nt::binomial_table::kWindowColumns; ++j)
        ASSERT_EQ(window.value[i][j], pascal.At(c.k0 + j)) << "row " << i << ", column " << j;
      pascal.Down();
    }
  }
}

}  // namespace
