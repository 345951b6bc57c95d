#pragma once
// Loudness as the ear weighs it (ITU-R BS.1770: K-weighted, in LUFS), so
// that every sound can be scaled to a loudness rather than to its peak.
#include <cmath>
#include <span>

namespace tw::synth {

// Gated loudness of a stereo sound of a few seconds or more: 400 ms blocks
// every 100 ms, silent blocks and blocks 10 LU below the rest left out.
double integratedLoudness(std::span<const float> left, std::span<const float> right,
                          int sampleRate);

// Loudness over a short sound's whole length (a click, the warning), which
// the gated measure would leave out as too short.
double loudnessOverLength(std::span<const float> left, std::span<const float> right,
                          int sampleRate);

// Loudness of a tone of mean square `meanSquare` in each channel, and back.
double loudnessOfMeanSquare(double meanSquare);

// The gain that takes a sound of `loudness` to `target`.
inline float gainFor(double loudness, double target) {
  return static_cast<float>(std::pow(10.0, (target - loudness) / 20.0));
}

// Sample peaks stay at or below this share of full scale (-1.5 dBFS): the
// peaks between samples of our softened sounds then stay below -1 dBTP.
inline constexpr float kPeakCeiling = 0.8414f;

}  // namespace tw::synth
