// The keys of a byte stream as a terminal sends them: characters in UTF-8, Enter
// as "\r", "\n" or "\r\n", Backspace as 0x08 or 0x7f, Escape alone, and the usual
// escape sequences for the extended keys. The script mode decodes standard input
// with it, the web backend the keys typed in the page.
#pragma once

#include <optional>

#include "console/backend/backend.h"

namespace nt {

// Where the bytes come from.
class ByteSource {
 public:
  static constexpr int kEnd = -1;
  static constexpr int kTimeout = -2;
  virtual ~ByteSource() = default;
  // The next byte; kEnd at the end of the input; kTimeout when nothing came
  // within timeout_ms (a negative timeout waits for ever).
  virtual int Next(int timeout_ms) = 0;
  // The next byte without taking it, waiting as Next does.
  virtual int Peek(int timeout_ms) = 0;
  // Whether a byte is waiting now. May look at the device only now and then.
  virtual bool Ready() = 0;
};

class KeyDecoder {
 public:
  explicit KeyDecoder(ByteSource& in) : in_(in) {}

  // Decodes one key; nothing at the end of the input.
  std::optional<Key> Next();
  // Whether a key is waiting (the "\n" that ends a "\r\n" already read is none).
  bool Ready();

 private:
  int FollowUp();

  ByteSource& in_;
  bool last_was_cr_ = false;
};

}  // namespace nt
