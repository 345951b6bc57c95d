#pragma once
// Loudness as the ear weighs it (ITU-R BS.1770: K-weighted, in LUFS), so
// that every sound can be scaled to a loudness rather than to its peak.
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace tw::synth {

// Gated loudness of a stereo sound of a few seconds or more: 400 ms blocks
// every 100 ms, silent blocks and blocks 10 LU below the rest left out.
double integratedLoudness(std::span<const float> left, std::span<const float> right,
                          int sampleRate);

// One channel through both stages of the K-weighting, a sample at a time.
class KWeighting {
 public:
  explicit KWeighting(int sampleRate);
  double next(double x) {
    for (int s = 0; s < 2; ++s) {
      const Biquad& f = stages_[s];
      double* m = memory_[s];
      const double y = f.b0 * x + f.b1 * m[0] + f.b2 * m[1] - f.a1 * m[2] - f.a2 * m[3];
      m[1] = m[0];
      m[0] = x;
      m[3] = m[2];
      m[2] = y;
      x = y;
    }
    return x;
  }

  struct Biquad {
    double b0, b1, b2, a1, a2;
  };

 private:
  Biquad stages_[2];
  double memory_[2][4] = {};  // x1, x2, y1, y2
};

// The integrated loudness taken a stretch at a time: add() the sound in
// order, then integrated() gives what integratedLoudness() gives for the whole.
class LoudnessMeter {
 public:
  explicit LoudnessMeter(int sampleRate);
  void add(const float* left, const float* right, std::size_t frames);
  double integrated() const;

 private:
  KWeighting left_, right_;
  std::size_t quarter_;  // frames in 100 ms
  double sum_ = 0;       // of the quarter being filled
  std::size_t in_ = 0;   // frames in it so far
  std::vector<double> quarters_;
};

// Loudness over a short sound's whole length (a click, the warning), which
// the gated measure would leave out as too short.
double loudnessOverLength(std::span<const float> left, std::span<const float> right,
                          int sampleRate);

// The gain that takes a sound of `loudness` to `target`.
inline float gainFor(double loudness, double target) {
  return static_cast<float>(std::pow(10.0, (target - loudness) / 20.0));
}

// Sample peaks stay at or below this share of full scale (-1.5 dBFS): the
// peaks between samples of our softened sounds then stay below -1 dBTP.
inline constexpr float kPeakCeiling = 0.8414f;

}  // namespace tw::synth
