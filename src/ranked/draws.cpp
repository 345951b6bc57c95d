/*
 * Keeps a step's draws in memory by giving the file-based recorder and replayer of the draw log a
 * stream over a string or buffer. Recording and replay thus use the same line format as a log on
 * disk.
 */
#include "ranked/draws.h"

namespace tw::ranked {

DrawRecorder::DrawRecorder(Random& source) {
  out_ = open_memstream(&buffer_, &size_);
  if (out_) recorder_ = std::make_unique<trace::RecordingRandom>(source, out_);
}

DrawRecorder::~DrawRecorder() {
  // The recorder writes to the stream, so it goes first. Closing the stream comes before freeing
  // the buffer it still uses.
  recorder_.reset();
  if (out_) std::fclose(out_);
  std::free(buffer_);
}

double DrawRecorder::uniform(double a, double b) {
  if (!recorder_) throw std::bad_alloc();
  return recorder_->uniform(a, b);
}

int DrawRecorder::pick(int n) {
  if (!recorder_) throw std::bad_alloc();
  return recorder_->pick(n);
}

std::string DrawRecorder::text() {
  if (!out_) return {};
  // buffer_ and size_ are only up to date after a flush.
  std::fflush(out_);
  return std::string(buffer_, size_);
}

DrawReplay::DrawReplay(std::string text, std::string name)
    : text_(std::move(text)), name_(std::move(name)) {
  // An empty step holds no draw; fmemopen wants at least one byte.
  if (!text_.empty()) in_ = fmemopen(text_.data(), text_.size(), "r");
  if (in_) replay_ = std::make_unique<trace::ReplayRandom>(in_, name_);
}

DrawReplay::~DrawReplay() {
  replay_.reset();
  if (in_) std::fclose(in_);
}

double DrawReplay::uniform(double a, double b) {
  if (!replay_)
    throw trace::ReplayMismatch(name_ + ": the step holds no draw, asked for U " +
                                trace::exactNumber(a) + " " + trace::exactNumber(b));
  return replay_->uniform(a, b);
}

int DrawReplay::pick(int n) {
  if (!replay_)
    throw trace::ReplayMismatch(name_ + ": the step holds no draw, asked for P " +
                                std::to_string(n));
  return replay_->pick(n);
}

// Skips line ends left by the last draw, then puts back the first other character so that the next
// draw still reads its line whole.
bool DrawReplay::finished() {
  if (!in_) return true;
  int ch;
  while ((ch = std::fgetc(in_)) == '\n' || ch == '\r') {
  }
  if (ch == EOF) return true;
  std::ungetc(ch, in_);
  return false;
}

}  // namespace tw::ranked
