// A backend shows the screen model and supplies keys. Two exist: the terminal
// (ncursesw) and the script mode (keys from standard input, transcript on
// standard output).
#pragma once

#include <cstdint>
#include <optional>

#include "console/screen.h"

namespace nt {

// One key as the keyboard gives it: a character code, or an extended key
// (no character) with its scan code.
struct Key {
  bool extended = false;
  std::uint8_t code = 0;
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

inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;

class Backend : public ScreenListener {
 public:
  // Called once the backend is the screen's listener.
  virtual void Attach(Screen& screen) { screen_ = &screen; }
  // Waits for the next key; nothing at the end of the input.
  virtual std::optional<Key> WaitKey() = 0;
  // Whether a key is waiting, without reading it. Called often: a backend may
  // answer from what it already knows and look at the device only now and then.
  virtual bool PollKey() = 0;
  virtual void Delay(int milliseconds) = 0;
  // Forgets the keys typed so far and not yet read. Called where a computation
  // that a key interrupts begins, so that only a key pressed after its start
  // stops it. A terminal drops what it has queued; script mode keeps its input
  // (the keys are the script), as does a backend that does not override this.
  virtual void DropTypedAhead() {}
  // After output: a backend that shows the screen brings it up to date.
  virtual void AfterOutput() {}
  // The program ends normally (or by Halt): leave the device as it should be.
  virtual void Finish() = 0;
  // The program is being killed by a signal: the same, from a signal handler.
  virtual void FinishFromSignal() = 0;
  // Another program is about to use the device (the catalogue runs one): leave
  // it as at the end of a program, and take it back and show the screen again on
  // Resume.
  virtual void Suspend() {}
  virtual void Resume() {}

  void BeforeScroll(const Screen&) override {}
  void BeforeClearScreen(const Screen&) override {}

 protected:
  Screen* screen_ = nullptr;
};

}  // namespace nt
