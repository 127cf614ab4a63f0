#include "console/halt.h"

#include <string>

#include "console/console.h"
#include "console/screen.h"

namespace nt {

void Halt(int code) { throw ProgramEnd{code}; }

void RunTimeError(int code) {
  // The fault location has no meaning outside the original platform; a fixed
  // one keeps the report's form.
  const std::string report = "Runtime error " + WholeText(code) + " at 0000:0000.";
  // A report that would not fit in the rest of its row starts on the next one.
  if (WhereX() + static_cast<int>(report.size()) - 1 > Screen::kCols) LineEnd();
  Write(report);
  ClrEol();
  LineEnd();
  Halt(code);
}

}  // namespace nt

namespace nt {

std::optional<int> RunUntilStop(const std::function<void()>& body) {
  try {
    try {
      body();
    } catch (const ArithmeticFault& fault) {
      RunTimeError(fault.code);
    } catch (const LibraryStop& stop) {
      for (const std::string& line : stop.lines) WriteLn(line);
      Halt(0);
    }
  } catch (const ProgramEnd& end) {
    return end.code;
  }
  return std::nullopt;
}

}  // namespace nt
