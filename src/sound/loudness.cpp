#include "sound/loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tw::synth {
namespace {

constexpr double kPi = 3.141592653589793;

using Biquad = KWeighting::Biquad;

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

double loudnessOf(double sumOfMeanSquares) {
  return sumOfMeanSquares > 0 ? -0.691 + 10.0 * std::log10(sumOfMeanSquares)
                              : -std::numeric_limits<double>::infinity();
}

}  // namespace

double loudnessOverLength(std::span<const float> left, std::span<const float> right,
                          int sampleRate) {
  const std::size_t frames = std::min(left.size(), right.size());
  if (frames == 0) return loudnessOf(0);
  // Both channels' weighted squares (both channels weigh 1).
  KWeighting l(sampleRate), r(sampleRate);
  double sum = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double a = l.next(left[i]), b = r.next(right[i]);
    sum += a * a + b * b;
  }
  return loudnessOf(sum / static_cast<double>(frames));
}

KWeighting::KWeighting(int sampleRate) : stages_{headShelf(sampleRate), lowCut(sampleRate)} {}

LoudnessMeter::LoudnessMeter(int sampleRate)
    : left_(sampleRate), right_(sampleRate), quarter_(static_cast<std::size_t>(sampleRate / 10)) {}

void LoudnessMeter::add(const float* left, const float* right, std::size_t frames) {
  // Sums of both channels' weighted squares (both channels weigh 1) over
  // 100 ms quarters; a last, partial quarter never counts.
  for (std::size_t i = 0; i < frames; ++i) {
    const double a = left_.next(left[i]), b = right_.next(right[i]);
    sum_ += a * a + b * b;
    if (++in_ == quarter_) {
      quarters_.push_back(sum_);
      sum_ = 0;
      in_ = 0;
    }
  }
}

double integratedLoudness(std::span<const float> left, std::span<const float> right,
                          int sampleRate) {
  LoudnessMeter meter(sampleRate);
  meter.add(left.data(), right.data(), std::min(left.size(), right.size()));
  return meter.integrated();
}

double LoudnessMeter::integrated() const {
  // Mean squares of 400 ms blocks every 100 ms, from sums of 100 ms quarters.
  const std::vector<double>& quarters = quarters_;
  const std::size_t quarter = quarter_;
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
