// Clicks and the warning: they start and end softly, and each kind has its own pitch.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sound/score.h"
#include "sound_test_support.h"

namespace tw::synth {
namespace {

using test::framesOf;
using test::peakOf;
using test::rendered;

// The strongest frequency (200..3000 Hz, on a grid of `stepHz`) of the left
// channel's frames [from, to), by a Goertzel scan.
double dominantHz(const Pcm& pcm, std::size_t from, std::size_t to, double stepHz = 10) {
  double bestHz = 0, bestPower = -1;
  for (double hz = 200; hz <= 3000; hz += stepHz) {
    const double w = 2 * M_PI * hz / pcm.sampleRate;
    const double coefficient = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (std::size_t i = from; i < to; ++i) {
      const double s0 = pcm.samples[2 * i] + coefficient * s1 - s2;
      s2 = s1;
      s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    if (power > bestPower) {
      bestPower = power;
      bestHz = hz;
    }
  }
  return bestHz;
}

TEST(SynthOneShots, StartAndEndWithoutAClick) {
  for (Sound sound : {Sound::Click6A, Sound::Click8C, Sound::Click9A, Sound::Click17C,
                      Sound::Click21B, Sound::Warning}) {
    const Pcm& pcm = rendered(sound);
    SCOPED_TRACE(soundName(sound));
    const int peak = peakOf(pcm);
    const std::size_t frames = framesOf(pcm);
    EXPECT_LE(std::abs(pcm.samples[0]), peak / 100);
    EXPECT_LE(std::abs(pcm.samples[2 * frames - 2]), peak / 100);
    // Soft attack: the first half millisecond stays well below the peak.
    int early = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(pcm.sampleRate / 2000); ++i) {
      early = std::max(early, std::abs(static_cast<int>(pcm.samples[2 * i])));
    }
    EXPECT_LT(early, peak / 2);
  }
}

TEST(SynthOneShots, EachClickHasItsOwnPitch) {
  std::vector<double> pitches;
  for (Sound sound : test::kClicks) {
    const Pcm& pcm = rendered(sound);
    pitches.push_back(dominantHz(pcm, 0, framesOf(pcm)));
  }
  for (std::size_t a = 0; a < pitches.size(); ++a) {
    for (std::size_t b = a + 1; b < pitches.size(); ++b) {
      EXPECT_GT(std::abs(pitches[a] - pitches[b]) / std::min(pitches[a], pitches[b]), 0.06)
          << soundName(test::kClicks[a]) << " " << pitches[a] << " Hz, "
          << soundName(test::kClicks[b]) << " " << pitches[b] << " Hz";
    }
  }
}

// Close and next/back are told apart by ear: where they come to rest (their
// second halves), at least four semitones apart.
TEST(SynthOneShots, CloseAndNextBackRestFourSemitonesApart) {
  const Pcm& close = rendered(Sound::Click9A);
  const Pcm& next = rendered(Sound::Click17C);
  const double a = dominantHz(close, framesOf(close) / 2, framesOf(close), 2);
  const double b = dominantHz(next, framesOf(next) / 2, framesOf(next), 2);
  EXPECT_GE(std::fabs(12 * std::log2(a / b)), 4.0) << a << " Hz and " << b << " Hz";
}

// Where a click comes to rest (its second half), it is on a note of the
// music's slendro scale (degree 1 = 262 Hz), not between two.
TEST(SynthOneShots, EachClickRestsOnANoteOfTheMusicsScale) {
  for (Sound sound : test::kClicks) {
    const Pcm& pcm = rendered(sound);
    const std::size_t frames = framesOf(pcm);
    const double hz = dominantHz(pcm, frames / 2, frames, 1);
    double nearest = 1200;
    for (int octave = -1; octave <= 4; ++octave) {
      for (double cents : kSlendro.cents) {
        if (cents < 0) continue;
        const double degree = 262.0 * std::exp2((cents + 1200.0 * octave) / 1200.0);
        nearest = std::min(nearest, std::fabs(1200 * std::log2(hz / degree)));
      }
    }
    EXPECT_LT(nearest, 25.0) << soundName(sound) << " rests at " << hz << " Hz";
  }
}

TEST(SynthOneShots, TheWarningFallsFromOneToneToAnother) {
  const Pcm& pcm = rendered(Sound::Warning);
  const std::size_t half = framesOf(pcm) / 2;
  const double first = dominantHz(pcm, 0, half - half / 4);
  const double second = dominantHz(pcm, half + half / 8, framesOf(pcm));
  EXPECT_GT(first, second * 1.15) << first << " Hz then " << second << " Hz";
}

}  // namespace
}  // namespace tw::synth
