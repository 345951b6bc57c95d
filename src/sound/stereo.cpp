/*
 * Mixes mono notes into looping stereo buses, adds an echo, filters a bus in place and turns
 * floats into 16-bit samples. Notes wrap round the bus end as they are added, and a copy can go to
 * a send bus that EchoRun later reads. EchoRun and LowPassRun keep references to the buses and
 * their progress in done_, so work cut into slices gives the same samples as one call; addEcho and
 * lowPass are that one call.
 */
#include "sound/stereo.h"

#include <algorithm>
#include <cmath>

#include "sound/dsp.h"

namespace tw::synth {
namespace {

// Constant-power pan: the two gains' squares always sum to gain^2.
void panGains(float gain, float pan, float& left, float& right) {
  // Maps pan -1..1 to an angle of 0..pi/2, so pan 0 gives pi/4 and about 0.707 of the gain on both
  // sides. A pan outside that range would turn one gain negative.
  const double angle = (static_cast<double>(pan) + 1.0) * (kTwoPi / 8.0);
  left = gain * static_cast<float>(std::cos(angle));
  right = gain * static_cast<float>(std::sin(angle));
}

// Calls run(busAt, monoAt, n) for each stretch of a sound of `frames` placed
// at `start` in a looping bus: whatever runs past the end goes on at the start.
template <typename Run>
void forEachStretch(std::size_t busFrames, int frames, std::size_t start, Run run) {
  std::size_t done = 0;
  // The bus must not be empty, even for a sound of no frames. With 100 bus frames, start 90 and
  // 130 sound frames, the stretches are 10 at 90, 100 at 0 and 20 at 0.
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
  // The clamp comes before the narrowing, so 40000 becomes 32767 instead of wrapping to a negative
  // sample.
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
  // The send takes the raw mono times sendGain, untouched by gain and pan. It shares this bus's
  // positions and wrap point, so it must be at least as long.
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
  // The overhang has to be laid over the start before the resize discards it. A bus already
  // shorter than `frames` is left as it is.
  foldRange(frames, frames, this->frames());
  left.resize(std::min(frames, left.size()));
  right.resize(std::min(frames, right.size()));
}

void Bus::foldRange(std::size_t frames, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    // The modulo lets an overhang longer than the loop wrap repeatedly: with 100 frames, frame 250
    // lands on 50. `from` must not be below `frames`, or a sample would be added to itself.
    left[i % frames] += left[i];
    right[i % frames] += right[i];
  }
}

Bus Bus::head(std::size_t frames) const {
  Bus out;
  appendRange(0, std::min(frames, this->frames()), out);
  return out;
}

void Bus::appendRange(std::size_t from, std::size_t to, Bus& into) const {
  // The range is not clamped here, and `into` must be another bus, since growing a vector
  // invalidates iterators into it.
  into.left.insert(into.left.end(), left.begin() + static_cast<std::ptrdiff_t>(from),
                   left.begin() + static_cast<std::ptrdiff_t>(to));
  into.right.insert(into.right.end(), right.begin() + static_cast<std::ptrdiff_t>(from),
                    right.begin() + static_cast<std::ptrdiff_t>(to));
}

void Bus::reserve(std::size_t frames) {
  left.reserve(frames);
  right.reserve(frames);
}

float Bus::peak(std::size_t from, std::size_t to) const {
  float highest = 0.0f;
  for (const std::vector<float>* channel : {&left, &right}) {
    for (std::size_t i = from; i < to; ++i) highest = std::max(highest, std::fabs((*channel)[i]));
  }
  return highest;
}

EchoRun::EchoRun(const Bus& send, const Echo& echo, int delayLeft, int delayRight, int sampleRate,
                 bool looped, Bus& out)
    : send_(send),
      out_(out),
      echo_(echo),
      lineLeft_(static_cast<std::size_t>(std::max(1, delayLeft))),
      lineRight_(static_cast<std::size_t>(std::max(1, delayRight))),
      toneA_(lowPassCoefficient(echo.toneHz, sampleRate)),
      frames_(std::min(send.frames(), out.frames())),
      // Looped, the lines are filled from the cycle's last stretch first;
      // after a dozen seconds of bouncing anything older is far below one
      // step of 16 bits.
      warm_(looped ? std::min(frames_, static_cast<std::size_t>(12 * sampleRate)) : 0) {}

bool EchoRun::run(std::size_t frames) {
  // Capping `frames` first keeps the sum from overflowing when the caller passes SIZE_MAX.
  const std::size_t end = std::min(warm_ + frames_, done_ + std::min(frames, warm_ + frames_));
  for (; done_ < end; ++done_) {
    const bool write = done_ >= warm_;
    // With 1000 frames and 200 of warm-up, steps 0..199 read frames 800..999 without output, then
    // step 200 reads and writes frame 0.
    const std::size_t i = write ? done_ - warm_ : frames_ - warm_ + done_;
    // Both delayed samples are taken before either slot is overwritten, because each side's new
    // input needs the other side's old output. A slot comes round again after the line's full
    // length, which is the delay.
    const float fromLeft = lineLeft_[posLeft_];
    const float fromRight = lineRight_[posRight_];
    // Each side feeds the other, so the repeats bounce between the speakers;
    // notes enter on alternate sides, so neither side has the first word.
    lineLeft_[posLeft_] = send_.left[i] + echo_.feedback * toneRight_.lowPass(fromRight, toneA_);
    lineRight_[posRight_] = send_.right[i] + echo_.feedback * toneLeft_.lowPass(fromLeft, toneA_);
    if (++posLeft_ == lineLeft_.size()) posLeft_ = 0;
    if (++posRight_ == lineRight_.size()) posRight_ = 0;
    if (write) {
      out_.left[i] += echo_.level * fromLeft;
      out_.right[i] += echo_.level * fromRight;
    }
  }
  return done_ == warm_ + frames_;
}

LowPassRun::LowPassRun(Bus& bus, double hz, int sampleRate, bool looped)
    : bus_(bus),
      a_(lowPassCoefficient(hz, sampleRate)),
      warm_(looped ? std::min<std::size_t>(bus.frames(), static_cast<std::size_t>(sampleRate))
                   : 0) {}

bool LowPassRun::run(std::size_t frames) {
  const std::size_t total = warm_ + bus_.frames();
  // The same cap against overflow as in the echo.
  const std::size_t end = std::min(total, done_ + std::min(frames, total));
  float* l = bus_.left.data();
  float* r = bus_.right.data();
  // Both channels in one loop: two independent chains run side by side.
  for (; done_ < end && done_ < warm_; ++done_) {
    const std::size_t i = bus_.frames() - warm_ + done_;
    // The results are dropped: this pass only settles the filter state on the cycle's end, which
    // must still be unfiltered, so it finishes before the first write.
    left_.lowPass(l[i], a_);
    right_.lowPass(r[i], a_);
  }
  for (; done_ < end; ++done_) {
    const std::size_t i = done_ - warm_;
    l[i] = left_.lowPass(l[i], a_);
    r[i] = right_.lowPass(r[i], a_);
  }
  return done_ == total;
}

void addEcho(const Bus& send, const Echo& echo, int delayLeft, int delayRight, int sampleRate,
             bool looped, Bus& out) {
  EchoRun(send, echo, delayLeft, delayRight, sampleRate, looped, out).run(SIZE_MAX);
}

void lowPass(Bus& bus, double hz, int sampleRate, bool looped) {
  LowPassRun(bus, hz, sampleRate, looped).run(SIZE_MAX);
}

Pcm toPcm(const Bus& bus, float gain, int sampleRate) {
  Pcm pcm;
  pcm.sampleRate = sampleRate;
  pcm.channels = 2;
  pcm.samples.reserve(bus.frames() * 2);
  appendPcm(bus, gain, 0, bus.frames(), pcm);
  return pcm;
}

void appendPcm(const Bus& bus, float gain, std::size_t from, std::size_t to, Pcm& pcm) {
  // Full scale 1.0 becomes 32767; folding this into the gain leaves one multiplication per sample.
  gain *= 32767.0f;
  for (std::size_t i = from; i < to; ++i) {
    pcm.samples.push_back(roundToSample(bus.left[i] * gain));
    pcm.samples.push_back(roundToSample(bus.right[i] * gain));
  }
}

}  // namespace tw::synth
