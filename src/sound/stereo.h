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
  // Adds the first `frames` frames of `other`, frame for frame.
  void addBus(const Bus& other, std::size_t frames);
  // Frames [0, frames) silent again.
  void clear(std::size_t frames);
  // The highest absolute sample (of frames [from, to)).
  float peak() const { return peak(0, frames()); }
  float peak(std::size_t from, std::size_t to) const;
};

// The ping-pong echo, a stretch at a time: its delay lines and filters carry
// on from one stretch to the next, so a run in stretches is the run at once.
class EchoLines {
 public:
  EchoLines(const Echo& echo, int delayLeft, int delayRight, int sampleRate);
  // Feeds frames [0, frames) of `send` through the lines and adds what
  // comes out of them to `out`; with no `out` the lines are only filled.
  void run(const Bus& send, Bus* out, std::size_t frames);

 private:
  Echo echo_;
  std::vector<float> lineLeft_, lineRight_;
  std::size_t posLeft_ = 0, posRight_ = 0;
  OnePole toneLeft_, toneRight_;
  float toneA_;
};

// The gentle master low-pass, a stretch at a time.
class MasterLowPass {
 public:
  MasterLowPass(double hz, int sampleRate);
  // Filters frames [0, frames) of `bus` in place.
  void run(Bus& bus, std::size_t frames);
  // Takes frames [from, to) of `bus` in as if filtering them, leaving the bus as it is.
  void warm(const Bus& bus, std::size_t from, std::size_t to);
  bool operator==(const MasterLowPass&) const = default;

 private:
  float a_;
  OnePole left_, right_;
};

// Scales the bus by `gain` and rounds it to interleaved 16-bit samples.
Pcm toPcm(const Bus& bus, float gain, int sampleRate);
// The same for frames [from, to) of the bus, appended to `pcm`.
void appendPcm(const Bus& bus, float gain, std::size_t from, std::size_t to, Pcm& pcm);

}  // namespace tw::synth
