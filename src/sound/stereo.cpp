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

// Nearest integer, halves away from zero, held inside the 16-bit range.
std::int16_t roundToSample(float x) {
  const float rounded = x + (x < 0.0f ? -0.5f : 0.5f);
  return static_cast<std::int16_t>(std::clamp(static_cast<int>(rounded), -32768, 32767));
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
                      Bus& send, float sendGain, bool sendLeft) {
  float gl, gr;
  panGains(gain, pan, gl, gr);
  std::vector<float>& line = sendLeft ? send.left : send.right;
  forEachStretch(this->frames(), frames, start,
                 [&](std::size_t at, std::size_t from, std::size_t n) {
                   float* l = left.data() + at;
                   float* r = right.data() + at;
                   float* e = line.data() + at;
                   const float* m = mono + from;
                   for (std::size_t i = 0; i < n; ++i) {
                     l[i] += gl * m[i];
                     r[i] += gr * m[i];
                     e[i] += sendGain * m[i];
                   }
                 });
}

void Bus::fold(std::size_t frames) {
  for (std::size_t i = frames; i < this->frames(); ++i) {
    left[i % frames] += left[i];
    right[i % frames] += right[i];
  }
  left.resize(std::min(frames, left.size()));
  right.resize(std::min(frames, right.size()));
}

Bus Bus::head(std::size_t frames) const {
  frames = std::min(frames, this->frames());
  Bus out;
  out.left.assign(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(frames));
  out.right.assign(right.begin(), right.begin() + static_cast<std::ptrdiff_t>(frames));
  return out;
}

float Bus::peak() const {
  float highest = 0.0f;
  for (const std::vector<float>* channel : {&left, &right}) {
    for (float x : *channel) highest = std::max(highest, std::fabs(x));
  }
  return highest;
}

void addEcho(const Bus& send, const Echo& echo, int delayLeft, int delayRight, int sampleRate,
             bool looped, Bus& out) {
  std::vector<float> lineLeft(static_cast<std::size_t>(std::max(1, delayLeft)));
  std::vector<float> lineRight(static_cast<std::size_t>(std::max(1, delayRight)));
  std::size_t posLeft = 0, posRight = 0;
  OnePole toneLeft, toneRight;
  const float toneA = lowPassCoefficient(echo.toneHz, sampleRate);
  const std::size_t frames = std::min(send.frames(), out.frames());
  // Looped, the lines are filled from the cycle's last stretch first; after
  // a dozen seconds of bouncing anything older is far below one step of 16 bits.
  const std::size_t warm = looped ? std::min(frames, static_cast<std::size_t>(12 * sampleRate)) : 0;
  auto step = [&](std::size_t i, bool write) {
    const float fromLeft = lineLeft[posLeft];
    const float fromRight = lineRight[posRight];
    // Each side feeds the other, so the repeats bounce between the speakers;
    // notes enter on alternate sides, so neither side has the first word.
    lineLeft[posLeft] = send.left[i] + echo.feedback * toneRight.lowPass(fromRight, toneA);
    lineRight[posRight] = send.right[i] + echo.feedback * toneLeft.lowPass(fromLeft, toneA);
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

void lowPass(Bus& bus, double hz, int sampleRate, bool looped) {
  const float a = lowPassCoefficient(hz, sampleRate);
  const std::size_t frames = bus.frames();
  const std::size_t warm =
      looped ? std::min<std::size_t>(frames, static_cast<std::size_t>(sampleRate)) : 0;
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

Pcm toPcm(const Bus& bus, float gain, int sampleRate) {
  gain *= 32767.0f;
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
