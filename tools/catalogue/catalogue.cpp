/*
 * Turns a catalogue folder into groups of programs and lays them out as text. ParseCatalogue reads
 * the catalogue's lines into groups and asks a callback for each program's about line.
 * ReadCatalogue supplies a callback that reads each program's about file, and ReadHelp falls back
 * to a text built from the entry. Wrap, Shorten and PlainText measure text in cells through
 * TextWidth and NextCodePoint, and PlainText uses Wrap to set each about line beside its program
 * name.
 */
#include "catalogue/catalogue.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "console/screen.h"

namespace nt::catalogue {

namespace {

// Blanks, tabs and carriage returns go from both ends, and a text of only these gives "".
std::string Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return "";
  const auto last = s.find_last_not_of(" \t\r");
  return std::string(s.substr(first, last - first + 1));
}

// The file is read whole in binary, so carriage returns reach SplitLines, which drops them. false
// means only that the file could not be opened.
bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  text = all.str();
  return true;
}

// The first width cells of s (whole code points).
std::string FirstCells(std::string_view s, int width) {
  // i stops after width calls to NextCodePoint or at the end, so a text narrower than width comes
  // back whole.
  std::size_t i = 0;
  for (int cells = 0; cells < width && i < s.size(); ++cells) NextCodePoint(s, i);
  return std::string(s.substr(0, i));
}

}  // namespace

std::vector<Group> ParseCatalogue(std::string_view text,
                                  const std::function<std::string(const std::string&)>& about) {
  std::vector<Group> groups;
  for (const std::string& raw : SplitLines(text)) {
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    // A bracketed line opens a group named by what lies between the brackets, and later program
    // lines join the last group opened.
    if (line.front() == '[' && line.back() == ']') {
      groups.push_back(Group{line.substr(1, line.size() - 2), {}});
      continue;
    }
    if (groups.empty()) throw std::runtime_error("the catalogue names " + line + " before any [Kind]");
    groups.back().entries.push_back(Entry{line, about(line)});
  }
  if (groups.empty()) throw std::runtime_error("the catalogue names no programs");
  return groups;
}

std::vector<Group> ReadCatalogue(const std::string& dir) {
  std::string text;
  if (!ReadFile(dir + "/catalogue", text)) throw std::runtime_error("cannot read " + dir + "/catalogue");
  return ParseCatalogue(text, [&](const std::string& name) {
    std::string about;
    const std::string path = dir + "/" + name + "/about";
    if (!ReadFile(path, about)) throw std::runtime_error("cannot read " + path);
    const std::vector<std::string> lines = SplitLines(about);
    return lines.empty() ? std::string() : Trim(lines.front());
  });
}

std::string ReadHelp(const std::string& dir, const Entry& entry) {
  std::string help;
  if (ReadFile(dir + "/" + entry.name + "/help", help)) return help;
  return "Usage: nt " + entry.name + "\n\n" + entry.about + "\n";
}

// A final line end adds no empty line because the loop stops once start reaches the end, and empty
// text gives no lines.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

std::vector<std::string> Wrap(std::string_view text, int width) {
  std::vector<std::string> lines;
  std::string line;
  int used = 0;
  std::istringstream words{std::string(text)};
  std::string word;
  while (words >> word) {
    int cells = TextWidth(word);
    // After closing any partial line, the word is cut into width-cell pieces on lines of their
    // own. With width 5, a 12-cell word gives two 5-cell lines and a 2-cell rest that is placed
    // like any word.
    while (cells > width) {  // a word that fits on no line is cut
      if (used > 0) {
        lines.push_back(line);
        line.clear();
        used = 0;
      }
      const std::string head = FirstCells(word, width);
      lines.push_back(head);
      word.erase(0, head.size());
      cells -= width;
    }
    if (cells == 0) continue;
    // A word needs one blank before it unless it starts the line.
    if (used > 0 && used + 1 + cells > width) {
      lines.push_back(line);
      line.clear();
      used = 0;
    }
    if (used > 0) {
      line += ' ';
      ++used;
    }
    line += word;
    used += cells;
  }
  if (used > 0) lines.push_back(line);
  return lines;
}

// The three dots fill the last three cells, so the result is width cells wide, e.g. width 10 keeps
// 7 cells of text.
std::string Shorten(std::string_view text, int width) {
  if (TextWidth(text) <= width) return std::string(text);
  return FirstCells(text, width - 3) + "...";
}

std::string PlainText(const std::vector<Group>& groups, std::string_view command, std::string_view version) {
  constexpr int kWidth = 80;
  // About lines start in column 23, leaving 80 - 22 = 58 cells for them.
  constexpr int kAboutWidth = kWidth - (kAboutColumn - 1);
  const std::string indent(kAboutColumn - 1, ' ');
  int count = 0;
  for (const Group& group : groups) count += static_cast<int>(group.entries.size());

  std::string out;
  out += "NT Suite " + std::string(version) + ": " + std::to_string(count) +
         " programs for elementary number theory.\n";
  out += "Run one with \"" + std::string(command) + " PROGRAM [ARGS]\"; \"" + std::string(command) +
         " help PROGRAM\" tells what it takes.\n";
  for (const Group& group : groups) {
    out += "\n" + group.kind + "\n";
    for (const Entry& entry : group.entries) {
      const std::string name = "  " + entry.name;
      const std::vector<std::string> about = Wrap(entry.about, kAboutWidth);
      if (about.empty()) {
        out += name + "\n";
        continue;
      }
      std::string head = indent;
      // The name with its two-blank indent is padded to 22 cells. A name of 22 or more cells
      // stands alone, and every about line then starts under the indent.
      if (TextWidth(name) < kAboutColumn - 1)
        head = name + std::string(static_cast<std::size_t>(kAboutColumn - 1 - TextWidth(name)), ' ');
      else
        out += name + "\n";  // a name too long for its column stands on a line of its own
      for (std::size_t i = 0; i < about.size(); ++i) out += (i == 0 ? head : indent) + about[i] + "\n";
    }
  }
  return out;
}

}  // namespace nt::catalogue
