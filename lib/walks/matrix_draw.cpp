#include "walks/matrix_draw.h"

#include <algorithm>
#include <string>

#include "console/console.h"

namespace nt {

int BracketWidth(const SquareMatrix& a, int n, int count) {
  Whole largest = 0;
  for (int t = 0; t < count && t < n * n; ++t) {
    Whole x = a[t / n][t % n];
    largest = std::max(largest, x < 0 ? -x : x);
  }
  return 2 + DigitCount(largest);
}

namespace {

// Writes the entries first..last-1 of matrix row i in fields of w, while fewer
// than count entries have been written; false when drawing must stop.
bool WriteEntries(const SquareMatrix& a, int n, int i, int first, int last, int w, int count) {
  for (int j = first; j < last; ++j) {
    if (i * n + j >= count) return false;
    Write(WholeText(a[i][j], w));
  }
  return true;
}

}  // namespace

void DrawBracketed(const SquareMatrix& a, int n, int w, int pad, int count) {
  const std::string indent(pad, ' ');
  if (n * w <= 72) {
    const std::string inside(n * w, ' ');
    WriteLn(indent, "    ┌", inside, " ┐");
    for (int r = 1; r <= 2 * n - 1; ++r) {
      Write(indent, r == n ? "A = │" : "    │");
      if (r % 2 == 1) {
        if (!WriteEntries(a, n, (r - 1) / 2, 0, n, w, count)) return;
      } else {
        Write(inside);
      }
      WriteLn(" │");
    }
    WriteLn(indent, "    └", inside, " ┘");
    return;
  }
  // Too wide for one screen row per matrix row: each matrix row on as many screen
  // rows as it needs, the continuation rows indented by half a field.
  const int hang = w / 2;
  const int per = std::max(1, (72 - hang) / w);
  const int inner = hang + per * w;
  const int parts = (n + per - 1) / per;
  const int rows = n * parts;
  for (int t = 0; t < rows; ++t) {
    const int i = t / parts, first = (t % parts) * per, last = std::min(n, first + per);
    const bool top = t == 0, bottom = t == rows - 1;
    const int lead = first == 0 ? 0 : hang;
    Write(indent, t == (rows - 1) / 2 ? "A = " : "    ", top ? "┌" : bottom ? "└" : "│");
    Write(std::string(lead, ' '));
    if (!WriteEntries(a, n, i, first, last, w, count)) return;
    Write(std::string(inner - lead - (last - first) * w, ' '));
    WriteLn(top ? " ┐" : bottom ? " ┘" : " │");
  }
}

}  // namespace nt
