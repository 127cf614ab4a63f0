#include "console/backend/script.h"

#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

#include "console/cp437.h"

namespace nt {

namespace {

// How long to wait for the rest of an escape sequence on a slow input.
constexpr int kSequenceWaitMs = 50;
// The device is looked at no more often than this while keys are polled.
constexpr long kPollIntervalNs = 2'000'000;

class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string bytes) : bytes_(std::move(bytes)) {}
  int Next(int) override { return pos_ < bytes_.size() ? static_cast<unsigned char>(bytes_[pos_++]) : kEnd; }
  int Peek(int) override { return pos_ < bytes_.size() ? static_cast<unsigned char>(bytes_[pos_]) : kEnd; }
  bool Ready() override { return pos_ < bytes_.size(); }

 private:
  std::string bytes_;
  std::size_t pos_ = 0;
};

long NowNs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1'000'000'000L + ts.tv_nsec;
}

class FdSource : public ByteSource {
 public:
  explicit FdSource(int fd) : fd_(fd) {}

  int Next(int timeout_ms) override {
    if (pos_ == len_ && !Fill(timeout_ms)) return at_end_ ? kEnd : kTimeout;
    return buffer_[pos_++];
  }

  int Peek(int timeout_ms) override {
    if (pos_ == len_ && !Fill(timeout_ms)) return at_end_ ? kEnd : kTimeout;
    return buffer_[pos_];
  }

  bool Ready() override {
    if (pos_ < len_) return true;
    if (at_end_) return false;
    long now = NowNs();
    if (last_poll_ns_ != 0 && now - last_poll_ns_ < kPollIntervalNs) return false;
    last_poll_ns_ = now;
    return Fill(0);
  }

 private:
  // Reads what is there into the empty buffer; false when nothing came.
  bool Fill(int timeout_ms) {
    if (at_end_) return false;
    pollfd p{fd_, POLLIN, 0};
    int ready;
    do {
      ready = poll(&p, 1, timeout_ms);
    } while (ready < 0 && errno == EINTR);
    if (ready == 0) return false;
    ssize_t n;
    do {
      n = read(fd_, buffer_, sizeof buffer_);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
      at_end_ = true;
      return false;
    }
    pos_ = 0;
    len_ = static_cast<std::size_t>(n);
    return true;
  }

  int fd_;
  unsigned char buffer_[4096];
  std::size_t pos_ = 0;
  std::size_t len_ = 0;
  bool at_end_ = false;
  long last_poll_ns_ = 0;
};

void WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

Key Extended(int scan) { return Key{true, static_cast<std::uint8_t>(scan)}; }

// The key of "ESC [ n ~".
std::optional<Key> TildeKey(int n) {
  switch (n) {
    case 1: case 7: return Extended(kScanHome);
    case 2: return Extended(kScanIns);
    case 3: return Extended(kScanDel);
    case 4: case 8: return Extended(kScanEnd);
    case 5: return Extended(kScanPgUp);
    case 6: return Extended(kScanPgDn);
    case 11: case 12: case 13: case 14: case 15: return Extended(kScanF1 + n - 11);
    case 17: case 18: case 19: case 20: case 21: return Extended(kScanF1 + 5 + n - 17);
    default: return std::nullopt;
  }
}

// The key of a final letter after "ESC [" or "ESC O".
std::optional<Key> LetterKey(int c) {
  switch (c) {
    case 'A': return Extended(kScanUp);
    case 'B': return Extended(kScanDown);
    case 'C': return Extended(kScanRight);
    case 'D': return Extended(kScanLeft);
    case 'H': return Extended(kScanHome);
    case 'F': return Extended(kScanEnd);
    case 'P': case 'Q': case 'R': case 'S': return Extended(kScanF1 + c - 'P');
    default: return std::nullopt;
  }
}

}  // namespace

std::unique_ptr<ByteSource> MakeStringSource(std::string bytes) {
  return std::make_unique<StringSource>(std::move(bytes));
}

std::unique_ptr<ByteSource> MakeFdSource(int fd) { return std::make_unique<FdSource>(fd); }

ScriptBackend::ScriptBackend(std::unique_ptr<ByteSource> input, int out_fd)
    : in_(std::move(input)), out_fd_(out_fd) {}

std::unique_ptr<ScriptBackend> MakeMemoryScriptBackend(std::string keys) {
  return std::make_unique<ScriptBackend>(MakeStringSource(std::move(keys)), -1);
}

int ScriptBackend::FollowUp() { return in_->Next(kSequenceWaitMs); }

std::optional<Key> ScriptBackend::DecodeKey() {
  for (;;) {
    int b = in_->Next(-1);
    if (b == ByteSource::kEnd || b == ByteSource::kTimeout) return std::nullopt;
    bool after_cr = last_was_cr_;
    last_was_cr_ = (b == '\r');
    if (b == '\n' && after_cr) continue;  // "\r\n" is one Enter
    if (b == '\r' || b == '\n') return Key{false, kKeyEnter};
    if (b == 0x7F || b == 0x08) return Key{false, kKeyBackspace};
    if (b == 0) continue;  // a NUL is no key: its code 0 would announce an extended key
    if (b == 0x1B) {
      // Escape alone, or the start of "ESC [" or "ESC O" (waiting a moment for
      // the rest of a sequence on a slow input).
      int next = in_->Peek(kSequenceWaitMs);
      if (next != '[' && next != 'O') return Key{false, kKeyEscape};
      in_->Next(0);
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
        int c = in_->Next(kSequenceWaitMs);
        if (c < 0) break;
        bytes += static_cast<char>(c);
      }
      std::size_t i = 0;
      int code = UnicodeToCp437(NextCodePoint(bytes, i));
      if (code > 0) return Key{false, static_cast<std::uint8_t>(code)};  // never a NUL
      continue;
    }
    return Key{false, static_cast<std::uint8_t>(b)};
  }
}

std::optional<Key> ScriptBackend::WaitKey() {
  Flush();
  return DecodeKey();
}

bool ScriptBackend::PollKey() {
  for (;;) {
    if (!in_->Ready()) return false;
    if (last_was_cr_ && in_->Peek(0) == '\n') {  // the rest of a "\r\n" is no key
      in_->Next(0);
      last_was_cr_ = false;
      continue;
    }
    return true;
  }
}

void ScriptBackend::BeforeScroll(const Screen& screen) {
  out_ += screen.RowText(1);
  out_ += '\n';
  if (out_fd_ >= 0 && out_.size() > 65536) Flush();
}

void ScriptBackend::BeforeClearScreen(const Screen& screen) {
  std::string text = screen.Text();
  if (text.empty()) return;
  out_ += text;
  out_ += "\f\n";
  if (out_fd_ >= 0 && out_.size() > 65536) Flush();
}

void ScriptBackend::Flush() {
  if (out_fd_ < 0 || out_.empty()) return;
  WriteAll(out_fd_, out_.data(), out_.size());
  out_.clear();
}

void ScriptBackend::Finish() {
  if (screen_) out_ += screen_->Text();
  Flush();
}

void ScriptBackend::FinishFromSignal() {
  if (out_fd_ < 0) return;
  WriteAll(out_fd_, out_.data(), out_.size());
  static char buffer[Screen::kRows * (Screen::kCols * 4 + 1)];
  if (screen_) WriteAll(out_fd_, buffer, screen_->EncodeText(buffer, sizeof buffer));
}

}  // namespace nt
