#pragma once
// Small building blocks of the synthesiser: phase, a sine table, noise, a
// one-pole filter and an ADSR envelope. Everything here is plain values, so
// each render owns its own state and renders never share anything mutable.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tw::synth {

inline constexpr double kTwoPi = 6.283185307179586;

// Phase as a 32-bit fraction of a cycle: wraps by itself and never drifts.
using Phase = std::uint32_t;

inline Phase phaseStep(double hz, int sampleRate) {
  return static_cast<Phase>(static_cast<std::int64_t>(hz / sampleRate * 4294967296.0));
}

// A phase offset of `cycles` (any sign), for phase modulation.
inline Phase phaseOffset(double cycles) {
  return static_cast<Phase>(static_cast<std::int64_t>(cycles * 4294967296.0));
}

// Position in the cycle as 0..1.
inline float phaseFraction(Phase p) {
  return static_cast<float>(p) * (1.0f / 4294967296.0f);
}

// One cycle of sine, read with linear interpolation (far cheaper than std::sin).
class SineTable {
 public:
  static constexpr int kBits = 11;
  static constexpr int kSize = 1 << kBits;

  SineTable();
  float operator()(Phase p) const {
    constexpr int kFracBits = 32 - kBits;
    const std::uint32_t i = p >> kFracBits;
    const float frac = static_cast<float>(p & ((1u << kFracBits) - 1)) *
                       (1.0f / static_cast<float>(1u << kFracBits));
    return values_[i] + (values_[i + 1] - values_[i]) * frac;
  }

 private:
  float values_[kSize + 1];
};

// The one table, built once (thread-safe static initialisation) and read-only after.
const SineTable& sineTable();

// Naive triangle: its harmonics fall fast enough for the low notes we use it on.
inline float triangle(Phase p) {
  const float x = phaseFraction(p);
  return 4.0f * std::fabs(x - 0.5f) - 1.0f;
}

// PolyBLEP correction that rounds off a step so the pulse does not alias.
inline float polyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

// Band-limited pulse wave, -1..1, duty 0..1.
inline float pulse(Phase p, Phase step, float duty) {
  const float t = phaseFraction(p);
  const float dt = phaseFraction(step);
  float v = t < duty ? 1.0f : -1.0f;
  v += polyBlep(t, dt);
  float t2 = t - duty;
  if (t2 < 0.0f) t2 += 1.0f;
  v -= polyBlep(t2, dt);
  return v;
}

// Band-limited sawtooth, -1..1.
inline float saw(Phase p, Phase step) {
  const float t = phaseFraction(p);
  return 2.0f * t - 1.0f - polyBlep(t, phaseFraction(step));
}

// Deterministic white noise (xorshift32), -1..1.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(static_cast<std::int32_t>(state_)) * (1.0f / 2147483648.0f);
  }

 private:
  std::uint32_t state_;
};

// Coefficient of a one-pole low-pass at `hz`; cheap enough to recompute per sample.
inline float lowPassCoefficient(double hz, int sampleRate) {
  const double w = kTwoPi * hz / sampleRate;
  return static_cast<float>(w / (1.0 + w));
}

class OnePole {
 public:
  float lowPass(float x, float a) { return y_ += a * (x - y_); }
  float highPass(float x, float a) { return x - lowPass(x, a); }

 private:
  float y_ = 0.0f;
};

// Hash of a few integers, for per-note seeds and small humanising offsets.
inline std::uint32_t mixHash(std::uint32_t a, std::uint32_t b) {
  std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u + (a << 6) + (a >> 2));
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  return h;
}

// Attack ramp, exponential decay towards the sustain level, exponential
// release once the gate closes. Times in seconds (decay and release are time
// constants); the envelope is stepped one sample at a time.
struct Adsr {
  double attack = 0.005;
  double decay = 0.3;
  double sustain = 0.0;
  double release = 0.1;

  // Time constants a note rings for before it is cut (about -43 dB; the cut
  // itself is faded, see renderNote).
  static constexpr double kRingTimes = 5.0;

  // How long the note sounds with the gate open `gate` seconds.
  double length(double gate) const {
    if (sustain <= 0.0 && gate >= attack + kRingTimes * decay) return attack + kRingTimes * decay;
    return std::fmax(gate, attack) + kRingTimes * release;
  }
};

class AdsrRun {
 public:
  AdsrRun(const Adsr& shape, double gate, int sampleRate)
      : attackFrames_(std::max(1, static_cast<int>(shape.attack * sampleRate))),
        gateFrames_(static_cast<int>(gate * sampleRate)),
        sustain_(static_cast<float>(shape.sustain)),
        decayFactor_(static_cast<float>(std::exp(-1.0 / (shape.decay * sampleRate)))),
        releaseFactor_(static_cast<float>(std::exp(-1.0 / (shape.release * sampleRate)))) {}

  float next() {
    float level;
    if (frame_ < attackFrames_) {
      level = static_cast<float>(frame_) / static_cast<float>(attackFrames_);
      // The decay starts from wherever the attack would have ended.
    } else {
      level = sustain_ + (1.0f - sustain_) * decay_;
      decay_ *= decayFactor_;
    }
    if (frame_ >= gateFrames_) {
      level *= release_;
      release_ *= releaseFactor_;
    }
    ++frame_;
    return level;
  }

 private:
  int attackFrames_;
  int gateFrames_;
  float sustain_;
  float decayFactor_;
  float releaseFactor_;
  float decay_ = 1.0f;
  float release_ = 1.0f;
  int frame_ = 0;
};

}  // namespace tw::synth
