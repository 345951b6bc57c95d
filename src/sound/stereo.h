#pragma once
// Stereo float buses, the echo, and the step from float to 16-bit PCM.
#include <cstddef>
#include <vector>

#include "sound/dsp.h"
#include "sound/score.h"
#include "sound/synth.h"

namespace tw::synth {

struct Bus {
  std::vector<float> left, right;
  explicit Bus(std::size_t frames = 0) : left(frames), right(frames) {}
  std::size_t frames() const { return left.size(); }
  // Adds `mono` from `start` with constant-power panning (-1 left .. 1 right).
  // A sound running past the bus's end goes on at its start.
  void add(const float* mono, int frames, std::size_t start, float gain, float pan);
  // The same, and `sendGain` of it into the echo's `send`, entering its left
  // line or its right one.
  void addWithSend(const float* mono, int frames, std::size_t start, float gain, float pan,
                   Bus& send, float sendGain, bool sendLeft);
  // Keeps the first `frames` frames with everything after them laid over
  // the start again, as it sounds once a loop of that length has come round.
  void fold(std::size_t frames);
  // The first `frames` frames alone.
  Bus head(std::size_t frames) const;
  // The highest absolute sample (of frames [from, to)).
  float peak() const { return peak(0, frames()); }
  float peak(std::size_t from, std::size_t to) const;
  // fold() and head() a stretch at a time: fold frames [from, to) of the
  // part past `frames` over the start (then cut the bus to `frames`);
  // append frames [from, to) to `into`.
  void foldRange(std::size_t frames, std::size_t from, std::size_t to);
  void appendRange(std::size_t from, std::size_t to, Bus& into) const;
  // Room for `frames` frames without filling it.
  void reserve(std::size_t frames);
};

// The ping-pong echo of `send` added to `out` a stretch at a time (both
// buses stay where they are until it is done); the whole run is addEcho().
class EchoRun {
 public:
  EchoRun(const Bus& send, const Echo& echo, int delayLeft, int delayRight, int sampleRate,
          bool looped, Bus& out);
  // Works through at most `frames` more frames; true once the echo is all in.
  bool run(std::size_t frames);

 private:
  const Bus& send_;
  Bus& out_;
  Echo echo_;
  std::vector<float> lineLeft_, lineRight_;
  std::size_t posLeft_ = 0, posRight_ = 0;
  OnePole toneLeft_, toneRight_;
  float toneA_;
  std::size_t frames_;
  std::size_t warm_;  // frames run through before the first one written
  std::size_t done_ = 0;
};

// The master low-pass over a bus a stretch at a time; the whole run is lowPass().
class LowPassRun {
 public:
  LowPassRun(Bus& bus, double hz, int sampleRate, bool looped);
  bool run(std::size_t frames);

 private:
  Bus& bus_;
  float a_;
  std::size_t warm_;
  std::size_t done_ = 0;
  OnePole left_, right_;
};

// Adds the ping-pong echo of `send` to `out`. `looped`: as it sounds once
// the cycle has been playing a while (the delay lines are first filled from
// the cycle's end); otherwise from silence, as at the very start.
void addEcho(const Bus& send, const Echo& echo, int delayLeft, int delayRight, int sampleRate,
             bool looped, Bus& out);

// A gentle master low-pass; `looped` as above.
void lowPass(Bus& bus, double hz, int sampleRate, bool looped);

// Scales the bus by `gain` and rounds it to interleaved 16-bit samples.
Pcm toPcm(const Bus& bus, float gain, int sampleRate);
// The same for frames [from, to) of the bus, appended to `pcm`.
void appendPcm(const Bus& bus, float gain, std::size_t from, std::size_t to, Pcm& pcm);

}  // namespace tw::synth
