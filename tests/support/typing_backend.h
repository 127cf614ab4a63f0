// A backend that behaves like a terminal towards keys typed ahead: the test types
// keys into it at any moment, and DropTypedAhead forgets those not yet read. The
// screen is not shown anywhere.
#pragma once

#include <deque>
#include <optional>

#include "console/backend/backend.h"

namespace nt::testing {

class TypingBackend : public Backend {
 public:
  void Type(int code) { keys_.push_back(Key::Char(code)); }
  int dropped = 0;  // how many keys DropTypedAhead forgot

  std::optional<Key> WaitKey() override {
    if (keys_.empty()) return std::nullopt;
    Key k = keys_.front();
    keys_.pop_front();
    return k;
  }
  bool PollKey() override { return !keys_.empty(); }
  void Delay(int) override {}
  void DropTypedAhead() override {
    dropped += static_cast<int>(keys_.size());
    keys_.clear();
  }
  void Finish() override {}
  void FinishFromSignal() override {}

 private:
  std::deque<Key> keys_;
};

}  // namespace nt::testing
