// The transcript of a run as script mode writes it, kept as the screen changes:
// every row that scrolls off the top, as it goes; at every clear of the whole
// screen the rows down to the last non-blank one, then a line holding only a
// form feed (nothing for a blank screen); at the end the rows of the final
// screen. Rows are UTF-8 without trailing blanks, each ended by "\n". The
// script backend writes it to standard output; the web backend sends it to the
// page, which offers it as a file.
#pragma once

#include <string>

#include "console/screen.h"

namespace nt {

class TranscriptWriter {
 public:
  // The screen is about to scroll up one row: its row 1 leaves.
  void BeforeScroll(const Screen& screen);
  // The whole screen is about to be cleared.
  void BeforeClearScreen(const Screen& screen);
  // The program has ended: the final screen.
  void End(const Screen& screen) { text_ += screen.Text(); }

  // What has been written and not yet taken.
  const std::string& Text() const { return text_; }
  // Forgets what has been written (once it has gone out).
  void Clear() { text_.clear(); }

 private:
  std::string text_;
};

}  // namespace nt
