// The suite's catalogue: the programs grouped by kind, each with its one-line
// about and its help text. They are read from a folder laid out as programs/ is:
// a file "catalogue" ("[Kind]" opens a group, then one program name a line) and a
// folder per program holding "about" and "help". The installed suite keeps a copy
// of them in share/nt-suite.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nt::catalogue {

struct Entry {
  std::string name;
  std::string about;
};

struct Group {
  std::string kind;
  std::vector<Entry> entries;
};

// The groups of a catalogue file's text; about(name) gives each program's about
// line. Comment lines ("#") and blank lines are skipped; a program named before
// any "[Kind]" line is an error (std::runtime_error), as is an empty catalogue.
std::vector<Group> ParseCatalogue(std::string_view text,
                                  const std::function<std::string(const std::string&)>& about);

// DIR/catalogue and DIR/NAME/about. A file that cannot be read is an error
// (std::runtime_error naming it).
std::vector<Group> ReadCatalogue(const std::string& dir);

// The help text of a program, DIR/NAME/help; a program without one gets a short
// text from its about line.
std::string ReadHelp(const std::string& dir, const Entry& entry);

// The text cut into lines (without line ends).
std::vector<std::string> SplitLines(std::string_view text);

// The text broken at blanks into lines of at most width cells (one cell a code
// point); a word longer than width is cut at width.
std::vector<std::string> Wrap(std::string_view text, int width);

// The first cells of a text: the text itself when it fits in width cells, else
// its first width - 3 cells and "...".
std::string Shorten(std::string_view text, int width);

// The catalogue as plain text for a terminal of 80 columns: two lines that say
// how to run a program (command is how the user calls the launcher, "nt" or
// "./nt"), then each group: its kind, and one entry a program, the name in a
// column of its own and the about line wrapped beside it. No line is longer
// than 80 cells.
std::string PlainText(const std::vector<Group>& groups, std::string_view command, std::string_view version);

// The column where the about lines start in the plain text and on the screen.
inline constexpr int kAboutColumn = 23;

}  // namespace nt::catalogue
