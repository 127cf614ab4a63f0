#include "console/printer.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace nt {

namespace {

struct Printer {
  std::FILE* file = nullptr;
  bool is_pipe = false;
};

Printer& ThePrinter() {
  static Printer printer;
  return printer;
}

std::FILE* Open() {
  Printer& p = ThePrinter();
  if (p.file) return p.file;
  const char* setting = std::getenv("NT_PRINTER");
  std::string target = setting && *setting ? setting : "lpt1.txt";
  if (target[0] == '|') {
    std::fflush(nullptr);
    p.file = popen(target.c_str() + 1, "w");
    p.is_pipe = true;
  } else {
    p.file = std::fopen(target.c_str(), "a");
    p.is_pipe = false;
  }
  if (!p.file) RunTimeError(kErrDeviceWrite);
  return p.file;
}

void Check(std::FILE* f) {
  if (std::ferror(f)) RunTimeError(kErrDeviceWrite);
}

}  // namespace

void PrinterWriteText(std::string_view utf8) {
  std::FILE* f = Open();
  std::fwrite(utf8.data(), 1, utf8.size(), f);
  Check(f);
}

void PrinterLineEnd() {
  std::FILE* f = Open();
  std::fputc('\n', f);
  // Lines are printed as they come.
  if (std::fflush(f) != 0) RunTimeError(kErrDeviceWrite);
  Check(f);
}

void ClosePrinter() {
  Printer& p = ThePrinter();
  if (!p.file) return;
  if (p.is_pipe) pclose(p.file); else std::fclose(p.file);
  p.file = nullptr;
}

}  // namespace nt
