#include "console/backend/key_decoder.h"

#include <string>

#include "console/cp437.h"
#include "console/screen.h"

namespace nt {

namespace {

// How long to wait for the rest of an escape sequence on a slow input.
constexpr int kSequenceWaitMs = 50;

// The key of "ESC [ n ~".
std::optional<Key> TildeKey(int n) {
  switch (n) {
    case 1:
    case 7: return Key::Extended(kScanHome);
    case 2: return Key::Extended(kScanIns);
    case 3: return Key::Extended(kScanDel);
    case 4:
    case 8: return Key::Extended(kScanEnd);
    case 5: return Key::Extended(kScanPgUp);
    case 6: return Key::Extended(kScanPgDn);
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: return Key::Extended(kScanF1 + n - 11);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: return Key::Extended(kScanF1 + 5 + n - 17);
    default: return std::nullopt;
  }
}

// The key of a final letter after "ESC [" or "ESC O".
std::optional<Key> LetterKey(int c) {
  switch (c) {
    case 'A': return Key::Extended(kScanUp);
    case 'B': return Key::Extended(kScanDown);
    case 'C': return Key::Extended(kScanRight);
    case 'D': return Key::Extended(kScanLeft);
    case 'H': return Key::Extended(kScanHome);
    case 'F': return Key::Extended(kScanEnd);
    case 'P':
    case 'Q':
    case 'R':
    case 'S': return Key::Extended(kScanF1 + c - 'P');
    default: return std::nullopt;
  }
}

}  // namespace

int KeyDecoder::FollowUp() { return in_.Next(kSequenceWaitMs); }

std::optional<Key> KeyDecoder::Next() {
  for (;;) {
    int b = in_.Next(-1);
    if (b == ByteSource::kEnd || b == ByteSource::kTimeout) return std::nullopt;
    bool after_cr = last_was_cr_;
    last_was_cr_ = (b == '\r');
    if (b == '\n' && after_cr) continue;  // "\r\n" is one Enter
    if (b == '\r' || b == '\n') return Key::Char(kKeyEnter);
    if (b == 0x7F || b == 0x08) return Key::Char(kKeyBackspace);
    if (b == 0) continue;  // a NUL is no key: no key of the keyboard has the character 0
    if (b == 0x1B) {
      // Escape alone, or the start of "ESC [" or "ESC O" (waiting a moment for
      // the rest of a sequence on a slow input).
      int next = in_.Peek(kSequenceWaitMs);
      if (next != '[' && next != 'O') return Key::Char(kKeyEscape);
      in_.Next(0);
      if (next == 'O') {
        int c = FollowUp();
        if (auto key = LetterKey(c)) return key;
        continue;  // an unknown sequence is no key
      }
      // "ESC [", parameters (digits and ';'), a final byte. Only the first
      // parameter matters; modifiers after ';' do not change the key.
      int first = 0;
      bool in_first = true;
      int c;
      for (;;) {
        c = FollowUp();
        if (c >= '0' && c <= '9') {
          if (in_first && first < 1000) first = first * 10 + (c - '0');
        } else if (c == ';') {
          in_first = false;
        } else {
          break;
        }
      }
      if (c == '~') {
        if (auto key = TildeKey(first)) return key;
      } else if (c == 'A' || c == 'B' || c == 'C' || c == 'D' || c == 'H' || c == 'F') {
        return LetterKey(c);
      }
      continue;  // an unknown or cut-off sequence is no key
    }
    if (b >= 0x80) {
      // A UTF-8 character: its code page 437 code, if it has one.
      std::string bytes(1, static_cast<char>(b));
      int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
      for (int k = 0; k < extra; ++k) {
        int c = in_.Next(kSequenceWaitMs);
        if (c < 0) break;
        bytes += static_cast<char>(c);
      }
      std::size_t i = 0;
      const int code = UnicodeToCp437(NextCodePoint(bytes, i));
      return Key::Char(code > 0 ? code : kKeyUnshowable);  // never a NUL
    }
    return Key::Char(b);
  }
}

bool KeyDecoder::Ready() {
  for (;;) {
    if (!in_.Ready()) return false;
    if (last_was_cr_ && in_.Peek(0) == '\n') {  // the rest of a "\r\n" is no key
      in_.Next(0);
      last_was_cr_ = false;
      continue;
    }
    return true;
  }
}

}  // namespace nt
