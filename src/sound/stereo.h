#pragma once
// Stereo float buses, the echo, and the step from float to 16-bit PCM.
#include <vector>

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
  // The highest absolute sample.
  float peak() const;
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

}  // namespace tw::synth
