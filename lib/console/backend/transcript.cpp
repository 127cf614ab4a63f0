/*
 * Builds the transcript text. A row leaving the top ends with a newline, and a non-blank cleared
 * screen ends with a form-feed line.
 */
#include "console/backend/transcript.h"

namespace nt {

void TranscriptWriter::BeforeScroll(const Screen& screen) {
  text_ += screen.RowText(1);
  text_ += '\n';
}

void TranscriptWriter::BeforeClearScreen(const Screen& screen) {
  std::string text = screen.Text();
  // A blank screen leaves no trace, not even the form feed.
  if (text.empty()) return;
  text_ += text;
  text_ += "\f\n";
}

}  // namespace nt
