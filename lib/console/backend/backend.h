// A backend shows the screen model and supplies keys, each one whole (Key).
// Three exist: the terminal (ncursesw), the script mode (keys from standard
// input, transcript on standard output) and the web build's page (web.h).
#pragma once

#include <optional>

#include "console/key.h"
#include "console/screen.h"

namespace nt {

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
  // The screen is to be seen now, even in the middle of drawing a page: the
  // program is about to wait for something other than a key (the printer).
  virtual void Show() { AfterOutput(); }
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
