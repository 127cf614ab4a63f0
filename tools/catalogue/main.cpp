// nt-catalogue: what the launcher nt shows when it is called without a program.
// In a terminal a full screen lists the programs by kind, drawn like the tables:
// the arrows, PgUp, PgDn, Home and End move, Enter runs the chosen program, H or F1
// shows its help, Esc leaves. With --text the catalogue is written as plain text.
//
//   nt-catalogue --data DIR --run COMMAND [--command NAME] [--text]
//
// DIR holds the catalogue and each program's about and help (programs/ in the
// clone, share/nt-suite when installed). "COMMAND PROGRAM" runs a program: the
// launcher, which in the clone also builds it first. NAME is how the user calls
// the launcher ("nt", "./nt"), for the plain text.
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "console/console.h"
#include "console/program.h"
#include "console/table.h"

#ifndef NT_SUITE_VERSION
#define NT_SUITE_VERSION "0"
#endif

namespace nt::catalogue {

namespace {

constexpr std::string_view kVersion = NT_SUITE_VERSION;

// The screen: the title on row 1, the list on rows 3 to 20, a rule on row 21, the
// chosen program's about line in full on rows 22 to 24, the key bar on row 25.
constexpr int kListTop = 3;
constexpr int kListRows = 18;
constexpr int kRuleRow = 21;
constexpr int kAboutTop = 22;
constexpr int kAboutRows = 3;
// The help page: its lines on rows 3 to 24.
constexpr int kHelpTop = 3;
constexpr int kHelpRows = 22;
// PgUp and PgDn move the choice by this many programs.
constexpr int kPageStep = 10;

struct Options {
  std::string data;
  std::string run;
  std::string command = "nt";
  bool text = false;
};

Options options;
std::vector<Group> groups;

// One row of the list: a kind's heading, a program, or the blank between groups.
struct Row {
  enum class Kind { kHeading, kProgram, kBlank } kind;
  std::string text;    // the heading
  const Entry* entry;  // the program
};

class Catalogue {
 public:
  Catalogue() {
    for (const Group& group : groups) {
      if (!rows_.empty()) rows_.push_back({Row::Kind::kBlank, "", nullptr});
      rows_.push_back({Row::Kind::kHeading, group.kind, nullptr});
      for (const Entry& entry : group.entries) {
        program_rows_.push_back(static_cast<int>(rows_.size()));
        rows_.push_back({Row::Kind::kProgram, "", &entry});
      }
    }
  }

  void Act(Key key) {
    const int last = static_cast<int>(program_rows_.size()) - 1;
    if (IsScan(key, kScanUp)) chosen_ = std::max(chosen_ - 1, 0);
    if (IsScan(key, kScanDown)) chosen_ = std::min(chosen_ + 1, last);
    if (IsScan(key, kScanPgUp)) chosen_ = std::max(chosen_ - kPageStep, 0);
    if (IsScan(key, kScanPgDn)) chosen_ = std::min(chosen_ + kPageStep, last);
    if (IsScan(key, kScanHome)) chosen_ = 0;
    if (IsScan(key, kScanEnd)) chosen_ = last;
    if (IsLetter(key, 'H') || IsScan(key, kScanF1)) {
      if (ShowHelp(Chosen())) Run(Chosen());
    }
    if (!key.extended && key.code == kKeyEnter) Run(Chosen());
    KeepChosenInView();
  }

  static bool Accepts(Key key) {
    if (key.extended) {
      for (int scan : {kScanUp, kScanDown, kScanPgUp, kScanPgDn, kScanHome, kScanEnd, kScanF1})
        if (key.code == scan) return true;
      return false;
    }
    return key.code == kKeyEnter || IsLetter(key, 'H');
  }

  void Draw() const {
    StartPage();
    const std::string title = "NT SUITE " + std::string(kVersion) + ": THE PROGRAMS";
    GotoXY(CentredColumn(TextWidth(title)), 1);
    Write(title);
    const int total = static_cast<int>(rows_.size());
    for (int i = top_; i < std::min(total, top_ + kListRows); ++i) DrawRow(rows_[i], kListTop + i - top_);
    TextColor(kYellow);
    TextBackground(kBlue);
    if (top_ > 0) {
      GotoXY(Screen::kCols, kListTop);
      Write("↑");
    }
    if (top_ + kListRows < total) {
      GotoXY(Screen::kCols, kListTop + kListRows - 1);
      Write("↓");
    }
    GotoXY(1, kRuleRow);
    for (int x = 1; x <= Screen::kCols; ++x) Write("─");
    TextColor(kWhite);
    std::vector<std::string> about = Wrap(Chosen().about, Screen::kCols - 2);
    if (static_cast<int>(about.size()) > kAboutRows) {
      about.resize(kAboutRows);
      about.back() = Shorten(about.back() + " ...", Screen::kCols - 2);
    }
    for (std::size_t i = 0; i < about.size(); ++i) {
      GotoXY(2, kAboutTop + static_cast<int>(i));
      Write(about[i]);
    }
    DrawKeyBar({BarKey(" ↑ ↓ PgUp PgDn"), BarWords(" choose    "), BarKey("Enter"), BarWords(" run    "),
                BarKey("H"), BarWords(" or "), BarKey("F1"), BarWords(" help    "), BarKey("Esc"),
                BarWords(" leave")});
  }

 private:
  const Entry& Chosen() const { return *rows_[program_rows_[chosen_]].entry; }

  void DrawRow(const Row& row, int y) const {
    GotoXY(1, y);
    if (row.kind == Row::Kind::kHeading) {
      TextColor(kWhite);
      TextBackground(kBlue);
      GotoXY(2, y);
      Write(row.text);
      return;
    }
    if (row.kind == Row::Kind::kBlank) return;
    const bool chosen = row.entry == &Chosen();
    TextColor(chosen ? kBlue : kYellow);
    TextBackground(chosen ? kLightGray : kBlue);
    ClrEol();
    std::string name = "  " + row.entry->name;
    name.resize(std::max<std::size_t>(name.size() + 1, kAboutColumn - 1), ' ');
    // Column 80 stays free for the marks that show the list goes on.
    Write(name, Shorten(row.entry->about, Screen::kCols - 1 - TextWidth(name)));
    if (chosen) {
      GotoXY(Screen::kCols, y);
      TextBackground(kBlue);
      ClrEol();
    }
  }

  // Scrolls the list so that the chosen program shows, with its kind's heading
  // when it is the first of its group.
  void KeepChosenInView() {
    const int row = program_rows_[chosen_];
    const bool first_of_group = rows_[row - 1].kind == Row::Kind::kHeading;
    const int want_top = first_of_group ? row - 1 : row;
    if (want_top < top_) top_ = want_top;
    if (row >= top_ + kListRows) top_ = row - kListRows + 1;
    top_ = std::clamp(top_, 0, std::max(0, static_cast<int>(rows_.size()) - kListRows));
  }

  // The help page of a program: its help text, paged when it is longer than the
  // page. Returns whether the user asked to run the program (Enter); Esc, H or
  // F1 return to the list.
  static bool ShowHelp(const Entry& entry) {
    const std::vector<std::string> lines = SplitLines(ReadHelp(options.data, entry));
    const int last_first = std::max(0, static_cast<int>(lines.size()) - kHelpRows);
    int first = 0;
    for (;;) {
      StartPage();
      const std::string title = "HELP: " + entry.name;
      GotoXY(CentredColumn(TextWidth(title)), 1);
      TextColor(kWhite);
      Write(title);
      TextColor(kYellow);
      for (int i = 0; i < kHelpRows && first + i < static_cast<int>(lines.size()); ++i) {
        GotoXY(1, kHelpTop + i);
        Write(Shorten(lines[first + i], Screen::kCols));
      }
      if (last_first > 0)
        DrawKeyBar({BarKey(" PgUp PgDn"), BarWords(" page    "), BarKey("Enter"), BarWords(" run    "),
                    BarKey("Esc"), BarWords(" back to the catalogue")});
      else
        DrawKeyBar(
            {BarKey(" Enter"), BarWords(" run    "), BarKey("Esc"), BarWords(" back to the catalogue")});
      const Key key = ReadCommandKey([](Key k) {
        if (k.extended)
          return k.code == kScanPgUp || k.code == kScanPgDn || k.code == kScanUp || k.code == kScanDown ||
                 k.code == kScanHome || k.code == kScanEnd || k.code == kScanF1;
        return k.code == kKeyEnter || IsLetter(k, 'H');
      });
      if (IsEscape(key) || IsLetter(key, 'H') || IsScan(key, kScanF1)) return false;
      if (!key.extended && key.code == kKeyEnter) return true;
      if (IsScan(key, kScanPgUp)) first -= kHelpRows - 2;
      if (IsScan(key, kScanPgDn)) first += kHelpRows - 2;
      if (IsScan(key, kScanUp)) --first;
      if (IsScan(key, kScanDown)) ++first;
      if (IsScan(key, kScanHome)) first = 0;
      if (IsScan(key, kScanEnd)) first = last_first;
      first = std::clamp(first, 0, last_first);
    }
  }

  // Runs the program through the launcher with the terminal handed over. Its last
  // screen stays on the terminal under one line that waits for a key; then the
  // catalogue comes back.
  static void Run(const Entry& entry) {
    RunOutsideConsole([&] {
      RunAndWait(entry.name);
      WaitForAnyKey("Press any key to return to the catalogue");
    });
  }

  static void RunAndWait(const std::string& name) {
    // As system() does: Ctrl-C and Ctrl-\ are the program's while it runs.
    struct sigaction ignore, old_int, old_quit;
    std::memset(&ignore, 0, sizeof ignore);
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &old_int);
    sigaction(SIGQUIT, &ignore, &old_quit);
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
      signal(SIGINT, SIG_DFL);
      signal(SIGQUIT, SIG_DFL);
      signal(SIGPIPE, SIG_DFL);  // ignored by the catalogue, as by every program
      execl(options.run.c_str(), options.run.c_str(), name.c_str(), static_cast<char*>(nullptr));
      std::fprintf(stderr, "nt: cannot run %s: %s\n", options.run.c_str(), std::strerror(errno));
      _exit(127);
    }
    if (child > 0) {
      int status;
      while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    } else {
      std::fprintf(stderr, "nt: cannot start %s: %s\n", name.c_str(), std::strerror(errno));
    }
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
  }

  // Writes the line on the normal terminal and waits for one key (Ctrl-C counts
  // as one); the line is erased again.
  static void WaitForAnyKey(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
    termios saved;
    if (tcgetattr(STDIN_FILENO, &saved) == 0) {
      termios raw = saved;
      raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
      raw.c_cc[VMIN] = 1;
      raw.c_cc[VTIME] = 0;
      tcsetattr(STDIN_FILENO, TCSANOW, &raw);
      char byte;
      while (read(STDIN_FILENO, &byte, 1) < 0 && errno == EINTR) {}
      // The rest of a key that sends several bytes (an arrow, PgDn) goes with it.
      usleep(30'000);
      tcflush(STDIN_FILENO, TCIFLUSH);
      tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    }
    std::string erase = "\r" + std::string(static_cast<std::size_t>(TextWidth(line)), ' ') + "\r";
    std::fwrite(erase.data(), 1, erase.size(), stdout);
    std::fflush(stdout);
  }

  std::vector<Row> rows_;
  std::vector<int> program_rows_;  // the row of each program, in the catalogue's order
  int chosen_ = 0;                 // the index of the chosen program
  int top_ = 0;                    // the first row shown
};

Catalogue* catalogue = nullptr;

void Main() {
  Catalogue screen;
  catalogue = &screen;
  BeginTable();
  RunCommandLoop({
      .act = [](Key key) { catalogue->Act(key); },
      .draw = [] { catalogue->Draw(); },
      .accepts = Catalogue::Accepts,
  });
}

int Usage(const std::string& problem) {
  std::cerr << "nt-catalogue: " << problem << "\n"
            << "usage: nt-catalogue --data DIR --run COMMAND [--command NAME] [--text]\n";
  return 2;
}

}  // namespace

}  // namespace nt::catalogue

int main(int argc, char** argv) {
  using namespace nt::catalogue;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--text") {
      options.text = true;
    } else if (arg == "--data" && has_value) {
      options.data = argv[++i];
    } else if (arg == "--run" && has_value) {
      options.run = argv[++i];
    } else if (arg == "--command" && has_value) {
      options.command = argv[++i];
    } else {
      return Usage("unknown parameter " + arg);
    }
  }
  if (options.data.empty()) return Usage("--data is missing");
  if (options.run.empty() && !options.text) return Usage("--run is missing");
  try {
    groups = ReadCatalogue(options.data);
  } catch (const std::exception& e) {
    std::cerr << "nt: " << e.what() << "\n";
    return 1;
  }
  if (options.text) {
    std::cout << PlainText(groups, options.command, kVersion);
    if (std::cout.flush()) return 0;
    std::cerr << "nt: cannot write to standard output\n";
    return 1;
  }
  return nt::RunProgram(1, argv, Main);
}
