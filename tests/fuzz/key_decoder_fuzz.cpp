// The script-mode key decoder.
//
// Raw bytes: decoding reads only the bytes given (the source aborts on any read
// past them), every key takes at least one byte, an extended key is one the
// keyboard has, and a key with a character never has the code 0 (no key of the
// keyboard has that character).
// Round trip: a list of keys drawn from the input, written as a terminal sends
// them (characters in UTF-8, Enter as "\r", "\n" or "\r\n", Escape alone, the
// usual sequences for the other keys), decodes to the same list.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "console/backend/script.h"
#include "console/cp437.h"
#include "console/screen.h"

namespace {

using nt::ByteSource;
using nt::Key;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "property failed: %s\n", what);
  std::abort();
}

// The fuzzer's own buffer, read in place, so that AddressSanitizer sees any read
// beyond it.
class BufferSource : public ByteSource {
 public:
  BufferSource(const std::uint8_t* data, std::size_t size, std::size_t& pos)
      : data_(data), size_(size), pos_(pos) {}
  int Next(int) override {
    if (pos_ > size_) Fail("read past the end of the input");
    return pos_ < size_ ? data_[pos_++] : kEnd;
  }
  int Peek(int) override { return pos_ < size_ ? data_[pos_] : kEnd; }
  bool Ready() override { return pos_ < size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t& pos_;
};

bool KnownScan(int code) {
  return (code >= 59 && code <= 68) || code == 71 || code == 72 || code == 73 || code == 75 || code == 77 ||
         code == 79 || code == 80 || code == 81 || code == 82 || code == 83;
}

void CheckRawBytes(const std::uint8_t* data, std::size_t size) {
  std::size_t pos = 0;
  nt::ScriptBackend backend(std::make_unique<BufferSource>(data, size, pos), -1);
  std::size_t keys = 0;
  for (;;) {
    const std::size_t before = pos;
    std::optional<Key> key = backend.DecodeKey();
    if (!key) {
      if (pos != size) Fail("the decoder stopped before the end of the input");
      break;
    }
    if (pos == before) Fail("a key that took no byte");
    if (++keys > size) Fail("more keys than bytes");
    if (key->extended && !KnownScan(key->code)) Fail("an extended key the keyboard does not have");
    if (!key->extended && key->code == 0) Fail("a character key with the code 0");
  }
}

// The canonical sequence of an extended key.
std::string Sequence(int scan) {
  switch (scan) {
    case nt::kScanUp: return "\x1b[A";
    case nt::kScanDown: return "\x1b[B";
    case nt::kScanRight: return "\x1b[C";
    case nt::kScanLeft: return "\x1b[D";
    case nt::kScanHome: return "\x1b[H";
    case nt::kScanEnd: return "\x1b[F";
    case nt::kScanPgUp: return "\x1b[5~";
    case nt::kScanPgDn: return "\x1b[6~";
    case nt::kScanIns: return "\x1b[2~";
    case nt::kScanDel: return "\x1b[3~";
    default: break;
  }
  if (scan >= nt::kScanF1 && scan < nt::kScanF1 + 4)
    return std::string("\x1bO") + char('P' + scan - nt::kScanF1);
  static const char* kFunction[] = {"15", "17", "18", "19", "20", "21"};
  return std::string("\x1b[") + kFunction[scan - nt::kScanF1 - 4] + "~";
}

void CheckRoundTrip(const std::uint8_t* data, std::size_t size) {
  static const int kScans[] = {72, 80, 77, 75, 71, 79, 73, 81, 82, 83,
                               59, 60, 61, 62, 63, 64, 65, 66, 67, 68};
  std::vector<Key> keys;
  std::string bytes;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    const int kind = data[i] % 6, v = data[i + 1];
    std::string text;
    Key key;
    if (kind == 0 || kind == 1) {  // a character of code page 437, as UTF-8
      if (v < 32 || v == 127) continue;
      key = Key::Char(v);
      nt::AppendUtf8(text, nt::Cp437ToUnicode(v));
    } else if (kind == 2) {
      key = Key::Char(nt::kKeyEnter);
      text = v % 3 == 0 ? "\r" : v % 3 == 1 ? "\r\n" : "\n";
      if (text == "\n" && !bytes.empty() && bytes.back() == '\r') text = "\r";
    } else if (kind == 3) {
      key = Key::Char(nt::kKeyBackspace);
      text = v % 2 ? "\x7f" : "\x08";
    } else if (kind == 4) {
      key = Key::Char(nt::kKeyEscape);
      text = "\x1b";
    } else {
      key = Key::Extended(kScans[v % 20]);
      text = Sequence(key.code);
    }
    // A lone Escape followed by "[" or "O" would start a sequence: not a key
    // list a terminal can send.
    if (!keys.empty() && keys.back() == Key::Char(nt::kKeyEscape) && (text[0] == '[' || text[0] == 'O'))
      continue;
    // "\n" right after an Enter sent as "\r" would join it.
    if (text[0] == '\n' && !bytes.empty() && bytes.back() == '\r') continue;
    keys.push_back(key);
    bytes += text;
  }
  nt::ScriptBackend backend(nt::MakeStringSource(bytes), -1);
  for (const Key& want : keys) {
    std::optional<Key> got = backend.DecodeKey();
    if (!got) Fail("round trip: the keys ended early");
    if (!(*got == want)) Fail("round trip: another key came back");
  }
  if (backend.DecodeKey()) Fail("round trip: more keys than were sent");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckRawBytes(data, size);
  CheckRoundTrip(data, size);
  return 0;
}
