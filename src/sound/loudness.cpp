#include "sound/loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tw::synth {
namespace {

constexpr double kPi = 3.141592653589793;

struct Biquad {
  double b0, b1, b2, a1, a2;
};

// The two stages of the K-weighting at any rate: a high shelf of about +4 dB
// above 1.5 kHz (the head), then a high-pass near 38 Hz.
Biquad headShelf(int sampleRate) {
  const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
  const double k = std::tan(kPi * f0 / sampleRate);
  const double vh = std::pow(10.0, gainDb / 20.0);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad lowCut(int sampleRate) {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(kPi * f0 / sampleRate);
  const double a0 = 1.0 + k / q + k * k;
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// One channel through both stages of the K-weighting, a sample at a time.
class KWeighting {
 public:
  explicit KWeighting(int sampleRate) : stages_{headShelf(sampleRate), lowCut(sampleRate)} {}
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

 private:
  Biquad stages_[2];
  double memory_[2][4] = {};  // x1, x2, y1, y2
};

// Sums of both channels' weighted squares (both channels weigh 1) over
// consecutive stretches of `stretch` frames; a last, partial stretch is
// dropped unless `keepPartial`.
std::vector<double> weightedSums(std::span<const float> left, std::span<const float> right,
                                 int sampleRate, std::size_t stretch, bool keepPartial) {
  KWeighting l(sampleRate), r(sampleRate);
  std::vector<double> sums;
  const std::size_t frames = std::min(left.size(), right.size());
  double sum = 0;
  std::size_t in = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double a = l.next(left[i]), b = r.next(right[i]);
    sum += a * a + b * b;
    if (++in == stretch) {
      sums.push_back(sum);
      sum = 0;
      in = 0;
    }
  }
  if (keepPartial && in > 0) sums.push_back(sum);
  return sums;
}

double loudnessOf(double sumOfMeanSquares) {
  return sumOfMeanSquares > 0 ? -0.691 + 10.0 * std::log10(sumOfMeanSquares)
                              : -std::numeric_limits<double>::infinity();
}

}  // namespace

double loudnessOfMeanSquare(double meanSquare) {
  return loudnessOf(2.0 * meanSquare);
}

double loudnessOverLength(std::span<const float> left, std::span<const float> right,
                          int sampleRate) {
  const std::size_t frames = std::min(left.size(), right.size());
  if (frames == 0) return loudnessOf(0);
  const std::vector<double> sums = weightedSums(left, right, sampleRate, frames, true);
  return loudnessOf(sums[0] / static_cast<double>(frames));
}

double integratedLoudness(std::span<const float> left, std::span<const float> right,
                          int sampleRate) {
  // Mean squares of 400 ms blocks every 100 ms, from sums of 100 ms quarters.
  const std::size_t quarter = static_cast<std::size_t>(sampleRate / 10);
  const std::vector<double> quarters = weightedSums(left, right, sampleRate, quarter, false);
  std::vector<double> blocks;
  for (std::size_t q = 3; q < quarters.size(); ++q) {
    blocks.push_back((quarters[q - 3] + quarters[q - 2] + quarters[q - 1] + quarters[q]) /
                     static_cast<double>(4 * quarter));
  }
  // Silence (below -70 LUFS) never counts; then neither do the blocks more
  // than 10 LU below the mean of the rest.
  auto meanAbove = [&](double gate) {
    double sum = 0;
    int n = 0;
    for (double b : blocks) {
      if (loudnessOf(b) > gate) {
        sum += b;
        ++n;
      }
    }
    return n ? sum / n : 0.0;
  };
  const double ungated = meanAbove(-70.0);
  if (ungated <= 0) return loudnessOf(0);
  return loudnessOf(meanAbove(std::max(-70.0, loudnessOf(ungated) - 10.0)));
}

}  // namespace tw::synth
