// One key as the kit passes it on, whole, from the backend that decodes it to
// the routine that acts on it: a character, or a key without one (PgUp, the
// arrows, F1 ...) known by its scan code.
#pragma once

#include <cctype>

namespace nt {

struct Key {
  // The character's code (code page 437, never 0; kKeyUnshowable for a
  // character it lacks), or the scan code of an extended key.
  int code = 0;
  // A key without a character.
  bool extended = false;

  static constexpr Key Char(int code) { return {code, false}; }
  static constexpr Key Extended(int scan) { return {scan, true}; }
  bool operator==(const Key&) const = default;
};

// Scan codes of the extended keys.
inline constexpr int kScanHome = 71;
inline constexpr int kScanUp = 72;
inline constexpr int kScanPgUp = 73;
inline constexpr int kScanLeft = 75;
inline constexpr int kScanRight = 77;
inline constexpr int kScanEnd = 79;
inline constexpr int kScanDown = 80;
inline constexpr int kScanPgDn = 81;
inline constexpr int kScanIns = 82;
inline constexpr int kScanDel = 83;
inline constexpr int kScanF1 = 59;  // F1..F10 are 59..68

// Codes of the keys with a character that commands and entries act on.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
// A character that code page 437 does not have (× typed in UTF-8): a key of its
// own, so that a line can refuse it instead of reading on without it.
inline constexpr int kKeyUnshowable = 256;

// A letter command: the key is not extended and is the letter in either case.
// An extended key is never a letter, so Down (scan code 80) is not "P".
inline bool IsLetter(Key key, char letter) {
  if (key.extended) return false;
  const unsigned char c = static_cast<unsigned char>(letter);
  return key.code == std::toupper(c) || key.code == std::tolower(c);
}

// An extended key with the given scan code (kScanPgUp, kScanPgDn, kScanUp ...).
inline bool IsScan(Key key, int scan) { return key.extended && key.code == scan; }

// Escape (27, not extended).
inline bool IsEscape(Key key) { return !key.extended && key.code == kKeyEscape; }

}  // namespace nt
