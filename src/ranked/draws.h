#pragma once
// A step's draws as text, one draw-log line each ("U a b value", "P n index"):
// written down where the step is resolved, replayed where it is shown.
#include <cstdio>
#include <memory>
#include <string>

#include "sim/core/random.h"
#include "trace/draw_log.h"

namespace tw::ranked {

// Passes the draws of `source` on and writes each one down.
class DrawRecorder final : public Random {
 public:
  explicit DrawRecorder(Random& source);
  ~DrawRecorder() override;
  DrawRecorder(const DrawRecorder&) = delete;
  DrawRecorder& operator=(const DrawRecorder&) = delete;

  double uniform(double a, double b) override;
  int pick(int n) override;
  // Every draw so far, a line each.
  std::string text();

 private:
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* out_ = nullptr;
  std::unique_ptr<trace::RecordingRandom> recorder_;
};

// Takes every draw from the text, refusing (trace::ReplayMismatch) a draw
// the text does not hold.
class DrawReplay final : public Random {
 public:
  explicit DrawReplay(std::string text, std::string name = "draws");
  ~DrawReplay() override;
  DrawReplay(const DrawReplay&) = delete;
  DrawReplay& operator=(const DrawReplay&) = delete;

  double uniform(double a, double b) override;
  int pick(int n) override;
  // Whether every line has been taken.
  bool finished();

 private:
  std::string text_;
  std::string name_;
  std::FILE* in_ = nullptr;
  std::unique_ptr<trace::ReplayRandom> replay_;
};

}  // namespace tw::ranked
