#include "sound/stereo.h"

#include <algorithm>
#include <cmath>

#include "sound/dsp.h"

namespace tw::synth {
namespace {

// Constant-power pan: the two gains' squares always sum to gain^2.
void panGains(float gain, float pan, float& left, float& right) {
  const double angle = (static_cast<double>(pan) + 1.0) * (kTwoPi / 8.0);
  left = gain * static_cast<float>(std::cos(angle));
  right = gain * static_cast<float>(std::sin(angle));
}

// Calls run(busAt, monoAt, n) for each stretch of a sound of `frames` placed
// at `start` in a looping bus: whatever runs past the end goes on at the start.
template <typename Run>
void forEachStretch(std::size_t busFrames, int frames, std::size_t start, Run run) {
  std::size_t done = 0;
  std::size_t at = start % busFrames;
  while (done < static_cast<std::size_t>(frames)) {
    const std::size_t n = std::min(static_cast<std::size_t>(frames) - done, busFrames - at);
    run(at, done, n);
    done += n;
    at = 0;
  }
}

// Nearest integer, halves away from zero; the gain keeps it in range.
std::int16_t roundToSample(float x) {
  return static_cast<std::int16_t>(static_cast<int>(x + (x < 0.0f ? -0.5f : 0.5f)));
}

}  // namespace

void Bus::add(const float* mono, int frames, std::size_t start, float gain, float pan) {
  float gl, gr;
  panGains(gain, pan, gl, gr);
  forEachStretch(this->frames(), frames, start,
                 [&](std::size_t at, std::size_t from, std::size_t n) {
                   float* l = left.data() + at;
                   float* r = right.data() + at;
                   const float* m = mono + from;
                   for (std::size_t i = 0; i < n; ++i) {
                     l[i] += gl * m[i];
                     r[i] += gr * m[i];
                   }
                 });
}

void Bus::addWithSend(const float* mono, int frames, std::size_t start, float gain, float pan,
                      std::vector<float>& send, float sendGain) {
  float gl, gr;
  panGains(gain, pan, gl, gr);
  forEachStretch(this->frames(), frames, start,
                 [&](std::size_t at, std::size_t from, std::size_t n) {
                   float* l = left.data() + at;
                   float* r = right.data() + at;
                   float* e = send.data() + at;
                   const float* m = mono + from;
                   for (std::size_t i = 0; i < n; ++i) {
                     l[i] += gl * m[i];
                     r[i] += gr * m[i];
                     e[i] += sendGain * m[i];
                   }
                 });
}

void addLoopedEcho(const std::vector<float>& send, const Echo& echo, int delayLeft, int delayRight,
                   int sampleRate, Bus& out) {
  std::vector<float> lineLeft(static_cast<std::size_t>(std::max(1, delayLeft)));
  std::vector<float> lineRight(static_cast<std::size_t>(std::max(1, delayRight)));
  std::size_t posLeft = 0, posRight = 0;
  OnePole toneLeft, toneRight;
  const float toneA = lowPassCoefficient(echo.toneHz, sampleRate);
  const std::size_t frames = send.size();
  // The lines are filled from the cycle's last stretch first; after a dozen
  // seconds of bouncing anything older is far below one step of 16 bits.
  const std::size_t warm = std::min(frames, static_cast<std::size_t>(12 * sampleRate));
  auto step = [&](std::size_t i, bool write) {
    const float fromLeft = lineLeft[posLeft];
    const float fromRight = lineRight[posRight];
    // The send enters on the left and each side feeds the other: the repeats
    // bounce between the speakers.
    lineLeft[posLeft] = send[i] + echo.feedback * toneRight.lowPass(fromRight, toneA);
    lineRight[posRight] = echo.feedback * toneLeft.lowPass(fromLeft, toneA);
    if (++posLeft == lineLeft.size()) posLeft = 0;
    if (++posRight == lineRight.size()) posRight = 0;
    if (write) {
      out.left[i] += echo.level * fromLeft;
      out.right[i] += echo.level * fromRight;
    }
  };
  for (std::size_t i = frames - warm; i < frames; ++i) step(i, false);
  for (std::size_t i = 0; i < frames; ++i) step(i, true);
}

void loopedLowPass(Bus& bus, double hz, int sampleRate) {
  const float a = lowPassCoefficient(hz, sampleRate);
  const std::size_t frames = bus.frames();
  const std::size_t warm = std::min<std::size_t>(frames, static_cast<std::size_t>(sampleRate));
  float* l = bus.left.data();
  float* r = bus.right.data();
  // Both channels in one loop: two independent chains run side by side.
  OnePole left, right;
  for (std::size_t i = frames - warm; i < frames; ++i) {
    left.lowPass(l[i], a);
    right.lowPass(r[i], a);
  }
  for (std::size_t i = 0; i < frames; ++i) {
    l[i] = left.lowPass(l[i], a);
    r[i] = right.lowPass(r[i], a);
  }
}

Pcm toPcm(const Bus& bus, float peak, int sampleRate) {
  float highest = 0.0f;
  for (const std::vector<float>* channel : {&bus.left, &bus.right}) {
    for (float x : *channel) highest = std::max(highest, std::fabs(x));
  }
  const float gain = highest > 0.0f ? peak * 32767.0f / highest : 0.0f;
  Pcm pcm;
  pcm.sampleRate = sampleRate;
  pcm.channels = 2;
  pcm.samples.resize(bus.frames() * 2);
  for (std::size_t i = 0; i < bus.frames(); ++i) {
    pcm.samples[2 * i] = roundToSample(bus.left[i] * gain);
    pcm.samples[2 * i + 1] = roundToSample(bus.right[i] * gain);
  }
  return pcm;
}

}  // namespace tw::synth
