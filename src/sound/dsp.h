#pragma once
// Small building blocks of the synthesiser: phase, oscillators, noise, a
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
inline Phase phaseOffset(float cycles) {
  return static_cast<Phase>(static_cast<std::int64_t>(cycles * 4294967296.0f));
}

// Position in the cycle as 0..1.
inline float phaseFraction(Phase p) {
  return static_cast<float>(p) * (1.0f / 4294967296.0f);
}

// Voices render in blocks of this many samples: the inner loops then have no
// sample-to-sample dependency and the compiler can run them four or eight
// samples at a time.
inline constexpr int kBlock = 64;

// sin(2 pi x) for x in [0, 1): folded to a quarter cycle and an odd
// polynomial there (error about 4e-6). No table and no branch, so it vectorises.
inline float sinCycle(float x) {
  const float t = x - 0.5f;                                 // sin(2 pi x) = -sin(2 pi t)
  const float u = 0.25f - std::fabs(0.25f - std::fabs(t));  // 0..0.25, same |sine|
  const float u2 = u * u;
  const float s =
      u *
      (6.2831853f + u2 * (-41.341702f + u2 * (81.605249f + u2 * (-76.705860f + u2 * 42.058694f))));
  return std::copysign(s, -t);
}

// The fractional part of a non-negative x.
inline float wrapCycle(float x) {
  return x - static_cast<float>(static_cast<int>(x));
}

// An oscillator's phase, handed out a block at a time as positions 0..1 in
// the cycle. The running phase is an exact 32-bit count, so it never drifts.
class Osc {
 public:
  Osc(double hz, int sampleRate) { setHz(hz, sampleRate); }
  void setHz(double hz, int sampleRate) {
    step_ = phaseStep(hz, sampleRate);
    stepFraction_ = phaseFraction(step_);
  }
  void fill(float* x, int n) {
    const float base = phaseFraction(phase_);
    for (int k = 0; k < n; ++k) x[k] = wrapCycle(base + static_cast<float>(k) * stepFraction_);
    phase_ += step_ * static_cast<Phase>(n);
  }

 private:
  Phase phase_ = 0;
  Phase step_ = 0;
  float stepFraction_ = 0.0f;
};

// level * e^(-t / seconds), handed out a block at a time.
class ExpFall {
 public:
  ExpFall(double seconds, int sampleRate, float start = 1.0f) : level_(start) {
    const double factor = std::exp(-1.0 / (seconds * sampleRate));
    double power = 1.0;
    for (int k = 0; k <= kBlock; ++k, power *= factor) powers_[k] = static_cast<float>(power);
  }
  void fill(float* out, int n) {
    for (int k = 0; k < n; ++k) out[k] = level_ * powers_[k];
    level_ *= powers_[n];
  }

 private:
  float level_;
  float powers_[kBlock + 1];
};

// Triangle at position x (0..1) in the cycle: its harmonics fall fast enough
// for the low notes it plays, so it needs no band-limiting.
inline float triangleCycle(float x) {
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
  // Written as y*(1-a) + a*x: the chain from one sample to the next is a
  // multiply and an add, which keeps long renders quick.
  float lowPass(float x, float a) { return y_ = y_ * (1.0f - a) + a * x; }
  float highPass(float x, float a) { return x - lowPass(x, a); }
  bool operator==(const OnePole&) const = default;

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

// The envelope as attack ramp x decay x release, filled a block at a time.
class AdsrRun {
 public:
  AdsrRun(const Adsr& shape, double gate, int sampleRate)
      : attackFrames_(std::max(1, static_cast<int>(shape.attack * sampleRate))),
        gateFrames_(static_cast<int>(gate * sampleRate)),
        sustain_(static_cast<float>(shape.sustain)),
        decay_(shape.decay, sampleRate),
        release_(shape.release, sampleRate) {}

  void fill(float* out, int n) {
    const float perFrame = 1.0f / static_cast<float>(attackFrames_);
    for (int k = 0; k < n; ++k) {
      const float f = static_cast<float>(frame_ + k) * perFrame;
      out[k] = f < 1.0f ? f : 1.0f;
    }
    float fall[kBlock];
    // The decay starts where the attack ends, the release where the gate closes.
    const int decayFrom = std::clamp(attackFrames_ - frame_, 0, n);
    if (decayFrom < n) {
      decay_.fill(fall + decayFrom, n - decayFrom);
      for (int k = decayFrom; k < n; ++k) out[k] *= sustain_ + (1.0f - sustain_) * fall[k];
    }
    const int releaseFrom = std::clamp(gateFrames_ - frame_, 0, n);
    if (releaseFrom < n) {
      release_.fill(fall + releaseFrom, n - releaseFrom);
      for (int k = releaseFrom; k < n; ++k) out[k] *= fall[k];
    }
    frame_ += n;
  }

 private:
  int attackFrames_;
  int gateFrames_;
  float sustain_;
  ExpFall decay_;
  ExpFall release_;
  int frame_ = 0;
};

}  // namespace tw::synth
