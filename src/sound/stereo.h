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
  // The bus is one cycle of a loop: a sound running past its end goes on at
  // its start, so the tails of the cycle's last notes sound over its first.
  void add(const float* mono, int frames, std::size_t start, float gain, float pan);
  // The same, and `sendGain` of it into the mono `send` line of the echo.
  void addWithSend(const float* mono, int frames, std::size_t start, float gain, float pan,
                   std::vector<float>& send, float sendGain);
};

// Adds the ping-pong echo of the mono `send` to `out`, as it sounds once the cycle has been
// playing for a while: a first pass fills the delay lines, the second writes.
void addLoopedEcho(const std::vector<float>& send, const Echo& echo, int delayLeft, int delayRight,
                   int sampleRate, Bus& out);

// A gentle master low-pass, run over the cycle's end first so its start
// continues from there.
void loopedLowPass(Bus& bus, double hz, int sampleRate);

// Scales the bus so its highest peak is `peak` of full scale and rounds it to
// interleaved 16-bit samples.
Pcm toPcm(const Bus& bus, float peak, int sampleRate);

}  // namespace tw::synth
