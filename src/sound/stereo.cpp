/*
 * Mixes mono sounds into looping stereo buses, applies echo and low-pass filtering, and converts
 * the result to interleaved 16-bit samples. A sound running past a bus's end wraps to its start,
 * so the bus can loop without a cut tail. The echo and the master filter keep their state between
 * calls, so successive stretches must be passed in playing order.
 */
#include "sound/stereo.h"

#include <algorithm>
#include <cmath>

#include "sound/dsp.h"

namespace tw::synth {
namespace {

// Constant-power pan: the two gains' squares always sum to gain^2.
void panGains(float gain, float pan, float& left, float& right) {
  // Maps pan -1..1 to an angle of 0 to 90 degrees: -1 is all left, 0 gives both sides about 0.707
  // of the gain, 1 is all right.
  const double angle = (static_cast<double>(pan) + 1.0) * (kTwoPi / 8.0);
  left = gain * static_cast<float>(std::cos(angle));
  right = gain * static_cast<float>(std::sin(angle));
}

// Calls run(busAt, monoAt, n) for each stretch of a sound of `frames` placed
// at `start` in a looping bus: whatever runs past the end goes on at the start.
template <typename Run>
void forEachStretch(std::size_t busFrames, int frames, std::size_t start, Run run) {
  std::size_t done = 0;
  // The bus must not be empty. With 100 bus frames, a 250-frame sound at 130 starts at 30 and is
  // added as stretches of 70, 100 and 80 frames.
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
  // The cast drops the fraction, so the half is added away from zero first: 2.5 becomes 3.0 and
  // -2.5 becomes -3.0.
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
  // The send is indexed with this bus's positions, so it must be at least as long as this bus.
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
                     // Takes the mono sample before gain and pan, so sendGain must already include
                     // any loudness wanted in the echo.
                     e[i] += sendGain * m[i];
                   }
                 });
}

// Adds from frame 0 without wrapping; both buses must hold at least `frames` frames.
void Bus::addBus(const Bus& other, std::size_t frames) {
  for (std::size_t i = 0; i < frames; ++i) {
    left[i] += other.left[i];
    right[i] += other.right[i];
  }
}

void Bus::clear(std::size_t frames) {
  std::fill_n(left.begin(), frames, 0.0f);
  std::fill_n(right.begin(), frames, 0.0f);
}

// Largest absolute sample of either channel in [from, to); an empty range gives 0.
float Bus::peak(std::size_t from, std::size_t to) const {
  float highest = 0.0f;
  for (const std::vector<float>* channel : {&left, &right}) {
    for (std::size_t i = from; i < to; ++i) highest = std::max(highest, std::fabs((*channel)[i]));
  }
  return highest;
}

EchoLines::EchoLines(const Echo& echo, int delayLeft, int delayRight, int sampleRate)
    : echo_(echo),
      lineLeft_(static_cast<std::size_t>(std::max(1, delayLeft))),
      lineRight_(static_cast<std::size_t>(std::max(1, delayRight))),
      toneA_(lowPassCoefficient(echo.toneHz, sampleRate)) {}

void EchoLines::run(const Bus& send, Bus* out, std::size_t frames) {
  for (std::size_t i = 0; i < frames; ++i) {
    // Each slot is read before it is overwritten, so a line's length is its delay. With lines of 4
    // and 3 frames, a click sent left at frame 0 is heard left at 4, right at 7 and left again at
    // 11.
    const float fromLeft = lineLeft_[posLeft_];
    const float fromRight = lineRight_[posRight_];
    // Each side feeds the other, so the repeats bounce between the speakers;
    // notes enter on alternate sides, so neither side has the first word.
    lineLeft_[posLeft_] = send.left[i] + echo_.feedback * toneRight_.lowPass(fromRight, toneA_);
    lineRight_[posRight_] = send.right[i] + echo_.feedback * toneLeft_.lowPass(fromLeft, toneA_);
    if (++posLeft_ == lineLeft_.size()) posLeft_ = 0;
    if (++posRight_ == lineRight_.size()) posRight_ = 0;
    // Without an output bus the lines and filters still advance, which brings the echo up to a
    // point in the music unheard.
    if (out) {
      out->left[i] += echo_.level * fromLeft;
      out->right[i] += echo_.level * fromRight;
    }
  }
}

MasterLowPass::MasterLowPass(double hz, int sampleRate) : a_(lowPassCoefficient(hz, sampleRate)) {}

void MasterLowPass::run(Bus& bus, std::size_t frames) {
  float* l = bus.left.data();
  float* r = bus.right.data();
  // Both channels in one loop: two independent chains run side by side.
  for (std::size_t i = 0; i < frames; ++i) {
    l[i] = left_.lowPass(l[i], a_);
    r[i] = right_.lowPass(r[i], a_);
  }
}

// Filters the stretch and discards the result: the bus stays as it was, but the filter state is as
// if the stretch had just been played.
void MasterLowPass::warm(const Bus& bus, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    left_.lowPass(bus.left[i], a_);
    right_.lowPass(bus.right[i], a_);
  }
}

Pcm toPcm(const Bus& bus, float gain, int sampleRate) {
  Pcm pcm;
  pcm.sampleRate = sampleRate;
  pcm.channels = 2;
  pcm.samples.reserve(bus.frames() * 2);
  appendPcm(bus, gain, 0, bus.frames(), pcm);
  return pcm;
}

// Appends left then right for each frame in [from, to), leaving the rate and channel count to the
// caller.
void appendPcm(const Bus& bus, float gain, std::size_t from, std::size_t to, Pcm& pcm) {
  // Full scale 1.0 becomes 32767; louder samples are clamped in roundToSample.
  gain *= 32767.0f;
  for (std::size_t i = from; i < to; ++i) {
    pcm.samples.push_back(roundToSample(bus.left[i] * gain));
    pcm.samples.push_back(roundToSample(bus.right[i] * gain));
  }
}

}  // namespace tw::synth
