// A console session for unit tests: a blank screen, scripted keys and the
// transcript kept in memory.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "console/backend/script.h"
#include "console/console.h"

namespace nt {

// A key as a failed expectation shows it: the code, "ext" before a scan code.
inline void PrintTo(const Key& key, std::ostream* out) { *out << (key.extended ? "ext " : "") << key.code; }

}  // namespace nt

namespace nt::testing {

class Session {
 public:
  // Keys are the bytes a script would send ("7\r", "\x1b[6~", ...).
  explicit Session(std::string keys = "");
  ~Session();

  // Runs body; the exit code of a stop (Halt, run-time error), or nothing when
  // body returned.
  std::optional<int> Run(const std::function<void()>& body);

  // The transcript as the end of the program would leave it: what has left the
  // screen so far, then the rows of the screen now.
  std::string Transcript() const;
  // Row y of the screen without trailing blanks.
  std::string Row(int y) const;

  ScriptBackend& Backend() const { return *backend_; }

 private:
  ScriptBackend* backend_;
};

}  // namespace nt::testing
