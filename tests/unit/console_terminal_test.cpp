// The terminal backend's notice for a terminal too small for the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/backend/terminal.h"

namespace nt {
namespace {

// At every size from 20 x 5 up to the full width the notice fits: no line is
// wider than the terminal, there are no more lines than rows, and the words
// come in order with both sizes whole on one line.
TEST(SmallTerminalNotice, FitsEverySizeDownTo20By5) {
  for (int columns = 20; columns < 80; ++columns) {
    for (int rows : {5, 24}) {
      const std::vector<std::wstring> lines = SmallTerminalNotice(columns, rows);
      ASSERT_LE(static_cast<int>(lines.size()), rows) << columns << " x " << rows;
      std::wstring joined;
      for (const std::wstring& line : lines) {
        EXPECT_LE(static_cast<int>(line.size()), columns) << columns << " x " << rows;
        EXPECT_FALSE(line.empty());
        joined += (joined.empty() ? L"" : L" ") + line;
      }
      const std::wstring size = std::to_wstring(columns) + L" \u00D7 " + std::to_wstring(rows);
      EXPECT_EQ(joined, L"NT Suite needs a terminal of at least 80 \u00D7 25; this one is " + size);
      bool whole = false;
      for (const std::wstring& line : lines) whole = whole || line.find(size) != std::wstring::npos;
      EXPECT_TRUE(whole) << columns << " x " << rows << ": the size is split";
      for (const std::wstring& line : lines)
        EXPECT_TRUE(line.find(L"80 \u00D7 25;") != std::wstring::npos ||
                    line.find(L"80") == std::wstring::npos)
            << columns << ": 80 x 25 is split";
    }
  }
}

}  // namespace
}  // namespace nt
