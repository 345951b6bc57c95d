// The loudness meter the sounds are scaled by, against tones whose loudness
// BS.1770 fixes: a 997 Hz sine at full scale in both channels is 0 LUFS.
#include "sound/loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tw::synth {
namespace {

// Stretches of a 997 Hz sine, each at its own level in dBFS (-inf: silence).
std::vector<float> tone(int rate, std::initializer_list<std::pair<double, double>> stretches) {
  std::vector<float> out;
  for (const auto& [seconds, db] : stretches) {
    const double amplitude = std::isinf(db) ? 0.0 : std::pow(10.0, db / 20.0);
    const std::size_t frames = static_cast<std::size_t>(seconds * rate);
    for (std::size_t i = 0; i < frames; ++i) {
      const double t = static_cast<double>(out.size()) / rate;
      out.push_back(static_cast<float>(amplitude * std::sin(2 * M_PI * 997.0 * t)));
    }
  }
  return out;
}

TEST(SynthLoudness, MeasuresTonesAsTheStandardDoes) {
  const double silence = -INFINITY;
  struct Case {
    const char* what;
    std::initializer_list<std::pair<double, double>> stretches;
    double integrated;
    double overLength;
  };
  const Case cases[] = {
      {"full scale", {{10, 0.0}}, 0.0, 0.0},
      {"20 dB down", {{10, -20.0}}, -20.0, -20.0},
      // Silence is gated out of the integrated loudness, not of the mean.
      {"half silent", {{10, -20.0}, {10, silence}}, -20.0, -23.01},
      // So is anything 10 LU below the rest.
      {"half far below", {{10, -20.0}, {10, -40.0}}, -20.0, -22.97},
      // Within 10 LU both halves count.
      {"half a little below", {{10, -20.0}, {10, -26.0}}, -22.03, -22.03},
  };
  for (int rate : {22050, 44100, 48000}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(rate));
      const std::vector<float> x = tone(rate, c.stretches);
      EXPECT_NEAR(integratedLoudness(x, x, rate), c.integrated, 0.1);
      EXPECT_NEAR(loudnessOverLength(x, x, rate), c.overLength, 0.1);
    }
  }
}

// A tone burst in silence tells the meter's blocks apart, where a steady
// tone cannot. BS.1770 gates over 400 ms blocks every 100 ms: a burst of
// n x 100 ms (starting on a block's step) lies wholly or partly in n + 3
// blocks, which hold n blocks' worth of its energy between them, so it
// reads 10 log10(n / (n + 3)) below its steady loudness.
TEST(SynthLoudness, ABurstReadsAsTheStandardsBlocksWeighIt) {
  const double silence = -INFINITY;
  struct Case {
    double seconds;  // of the burst at -20 LUFS
    double integrated;
  };
  const Case cases[] = {
      {0.1, -20 + 10 * std::log10(1.0 / 4)},    // -26.02
      {0.2, -20 + 10 * std::log10(2.0 / 5)},    // -23.98
      {0.4, -20 + 10 * std::log10(4.0 / 7)},    // -22.43
      {1.0, -20 + 10 * std::log10(10.0 / 13)},  // -21.14
  };
  for (int rate : {44100, 48000}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.seconds) + " s at " + std::to_string(rate));
      const std::vector<float> x = tone(rate, {{1.0, silence}, {c.seconds, -20.0}, {1.0, silence}});
      EXPECT_NEAR(integratedLoudness(x, x, rate), c.integrated, 0.05);
    }
  }
}

TEST(SynthLoudness, SilenceHasNoLoudnessAndAShortSoundOnlyALengthLoudness) {
  const std::vector<float> silent(48000, 0.0f);
  EXPECT_TRUE(std::isinf(integratedLoudness(silent, silent, 48000)));
  EXPECT_TRUE(std::isinf(loudnessOverLength(silent, silent, 48000)));
  // A 100 ms click is shorter than one 400 ms block.
  const std::vector<float> click = tone(48000, {{0.1, -10.0}});
  EXPECT_TRUE(std::isinf(integratedLoudness(click, click, 48000)));
  EXPECT_NEAR(loudnessOverLength(click, click, 48000), -10.0, 0.2);
}

}  // namespace
}  // namespace tw::synth
