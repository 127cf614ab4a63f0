/*
 * Supplies the script backend's byte sources and its output. Keys come through a KeyDecoder over
 * either an in-memory string or a descriptor read in chunks of up to 4096 bytes after poll. The
 * transcript builds up in a TranscriptWriter and is written out before each key wait, when it
 * passes 64 KiB at a scroll or clear, and at the end. An out_fd below zero keeps it in memory.
 */
#include "console/backend/script.h"

#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace nt {

namespace {

// The device is looked at no more often than this while keys are polled.
constexpr long kPollIntervalNs = 2'000'000;

class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string bytes) : bytes_(std::move(bytes)) {}
  // The timeout is ignored: a string has every byte at once, so it never answers kTimeout.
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
    // The device is read only once the buffer is used up; a failed fill is kEnd once read has
    // reported the end, otherwise kTimeout.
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
    // While nothing is buffered, the device is polled at most every 2 ms, and calls in between
    // answer false. The first call polls, since last_poll_ns_ starts at 0.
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
    // End of file or a read error marks the input ended for good; later calls answer kEnd without
    // touching the descriptor.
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

// Loops because write may take only part of the data; on an error other than EINTR the rest is not
// written.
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

}  // namespace

std::unique_ptr<ByteSource> MakeStringSource(std::string bytes) {
  return std::make_unique<StringSource>(std::move(bytes));
}

std::unique_ptr<ByteSource> MakeFdSource(int fd) { return std::make_unique<FdSource>(fd); }

ScriptBackend::ScriptBackend(std::unique_ptr<ByteSource> input, int out_fd)
    : in_(std::move(input)), decoder_(*in_), out_fd_(out_fd) {}

std::unique_ptr<ScriptBackend> MakeMemoryScriptBackend(std::string keys) {
  return std::make_unique<ScriptBackend>(MakeStringSource(std::move(keys)), -1);
}

std::optional<Key> ScriptBackend::DecodeKey() { return decoder_.Next(); }

std::optional<Key> ScriptBackend::WaitKey() {
  // Whatever the program has shown reaches the output before it blocks for the next key.
  Flush();
  return DecodeKey();
}

bool ScriptBackend::PollKey() { return decoder_.Ready(); }

void ScriptBackend::BeforeScroll(const Screen& screen) {
  transcript_.BeforeScroll(screen);
  // Bounds what is held between key waits on a long run; in memory mode nothing is flushed, so
  // Transcript() keeps it all.
  if (out_fd_ >= 0 && transcript_.Text().size() > 65536) Flush();
}

void ScriptBackend::BeforeClearScreen(const Screen& screen) {
  transcript_.BeforeClearScreen(screen);
  if (out_fd_ >= 0 && transcript_.Text().size() > 65536) Flush();
}

void ScriptBackend::Flush() {
  if (out_fd_ < 0 || transcript_.Text().empty()) return;
  WriteAll(out_fd_, transcript_.Text().data(), transcript_.Text().size());
  transcript_.Clear();
}

void ScriptBackend::Finish() {
  if (screen_) transcript_.End(*screen_);
  Flush();
}

// From a signal handler: what is kept is written as it stands, and the final
// screen is encoded into a buffer of its own, without allocating.
void ScriptBackend::FinishFromSignal() {
  if (out_fd_ < 0) return;
  WriteAll(out_fd_, transcript_.Text().data(), transcript_.Text().size());
  // Sized for kRows rows of kCols characters at up to four bytes each, plus one byte a row.
  static char buffer[Screen::kRows * (Screen::kCols * 4 + 1)];
  if (screen_) WriteAll(out_fd_, buffer, screen_->EncodeText(buffer, sizeof buffer));
}

}  // namespace nt
