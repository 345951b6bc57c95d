// What every sound must be: stereo at the asked rate, the right length,
// below the peak ceiling, the same every time, and (music) a loop without a
// seam and a first pass that starts from silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "sound/loudness.h"
#include "sound_test_support.h"

namespace tw::synth {
namespace {

using test::framesOf;
using test::peakOf;
using test::rendered;

// The ceiling the sounds are scaled under, as a 16-bit sample.
const int kCeiling = static_cast<int>(kPeakCeiling * 32767.0f) + 1;

TEST(SynthRender, EverySoundIsStereoAtTheAskedRate) {
  for (int rate : {22050, 44100, 48000}) {
    for (Sound sound : test::kAllSounds) {
      const Pcm& pcm = rendered(sound, rate);
      SCOPED_TRACE(std::string(soundName(sound)) + " at " + std::to_string(rate));
      EXPECT_EQ(pcm.sampleRate, rate);
      EXPECT_EQ(pcm.channels, 2);
      ASSERT_FALSE(pcm.samples.empty());
      EXPECT_EQ(pcm.samples.size() % 2, 0u);
      EXPECT_GT(peakOf(pcm), 1000) << "silent";
    }
  }
}

TEST(SynthRender, ARateTheDeviceCannotHaveRendersAt44100) {
  for (int rate : {0, -1, 100, 10'000'000}) {
    const Pcm pcm = render(Sound::Click8C, rate);
    EXPECT_EQ(pcm.sampleRate, 44100) << rate;
    EXPECT_EQ(pcm.samples, rendered(Sound::Click8C).samples) << rate;
  }
}

TEST(SynthRender, MusicRunsHalfAMinuteAndOneShotsAreShort) {
  // The workroom's piece, where a campaign is spent, runs three minutes.
  EXPECT_GE(static_cast<double>(framesOf(rendered(Sound::Working))) / 44100, 180.0);
  for (int rate : {22050, 44100, 48000}) {
    for (Sound sound : test::kAllSounds) {
      SCOPED_TRACE(std::string(soundName(sound)) + " at " + std::to_string(rate));
      const double seconds = static_cast<double>(framesOf(rendered(sound, rate))) / rate;
      if (isMusic(sound)) {
        EXPECT_GE(seconds, 30.0);
      } else if (sound == Sound::Warning) {
        EXPECT_LT(seconds, 1.0);
      } else {
        EXPECT_LT(seconds, 0.120);
      }
    }
  }
}

TEST(SynthRender, PeaksStayUnderTheCeiling) {
  for (int rate : {22050, 44100, 48000}) {
    for (Sound sound : test::kAllSounds) {
      const Pcm& pcm = rendered(sound, rate);
      SCOPED_TRACE(std::string(soundName(sound)) + " at " + std::to_string(rate));
      EXPECT_LE(peakOf(pcm), kCeiling);
      // A clipped render would sit at the peak for several samples running.
      int run = 0, longest = 0;
      const int peak = peakOf(pcm);
      for (std::size_t i = 0; i < pcm.samples.size(); i += 2) {
        run = std::abs(pcm.samples[i]) == peak ? run + 1 : 0;
        longest = std::max(longest, run);
      }
      EXPECT_LE(longest, 2);
    }
  }
}

// The jump from the last frame back to the first must look like any other
// step between neighbouring samples (here: no larger than the 99.5th
// percentile of them), in both channels.
TEST(SynthRender, MusicLoopsWithoutASeam) {
  for (int rate : {22050, 44100, 48000}) {
    for (Sound sound : test::kMusic) {
      const Pcm& pcm = rendered(sound, rate);
      SCOPED_TRACE(std::string(soundName(sound)) + " at " + std::to_string(rate));
      const std::size_t frames = framesOf(pcm);
      for (int channel = 0; channel < 2; ++channel) {
        std::vector<int> steps;
        steps.reserve(frames);
        auto at = [&](std::size_t frame) {
          return static_cast<int>(pcm.samples[2 * frame + channel]);
        };
        for (std::size_t i = 1; i < frames; ++i) steps.push_back(std::abs(at(i) - at(i - 1)));
        // In 64 bits: the workroom's piece has more steps than 32 bits can take 995 times.
        const auto typical =
            steps.begin() + static_cast<std::ptrdiff_t>(std::uint64_t{steps.size()} * 995 / 1000);
        std::nth_element(steps.begin(), typical, steps.end());
        EXPECT_LE(std::abs(at(0) - at(frames - 1)), *typical) << "channel " << channel;
      }
    }
  }
}

// The first pass starts from silence (no tail of a note from before the
// start, which was never struck) and its head ends where the cycle goes on:
// the step from its last frame to the cycle's next is like any other.
TEST(SynthRender, TheFirstPassStartsFromSilenceAndJoinsTheCycle) {
  for (int rate : {22050, 48000}) {
    for (Sound sound : test::kMusic) {
      const Music music = renderMusic(sound, rate);
      SCOPED_TRACE(std::string(soundName(sound)) + " at " + std::to_string(rate));
      const std::size_t head = framesOf(music.head);
      ASSERT_GT(head, 0u);
      ASSERT_LT(head, framesOf(music.cycle));
      for (int channel = 0; channel < 2; ++channel) {
        EXPECT_LE(std::abs(music.head.samples[channel]), 1);
        const int last = music.head.samples[2 * (head - 1) + channel];
        const int next = music.cycle.samples[2 * head + channel];
        const int before = music.cycle.samples[2 * (head - 1) + channel];
        EXPECT_LE(std::abs(next - last), std::abs(next - before) + 4);
      }
    }
  }
}

TEST(SynthRender, TheSameSoundAlwaysGivesTheSameSamples) {
  for (Sound sound : test::kAllSounds) {
    SCOPED_TRACE(soundName(sound));
    EXPECT_EQ(render(sound).samples, rendered(sound).samples);
  }
}

TEST(SynthRender, RendersOnSeveralThreadsAtOnceAgree) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  GTEST_SKIP() << "a build without threads";
#endif
  std::vector<Pcm> results(3);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < results.size(); ++i) {
    threads.emplace_back(
        [&results, i] { results[i] = render(i == 1 ? Sound::Click21B : Sound::Loop21); });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(results[0].samples, rendered(Sound::Loop21).samples);
  EXPECT_EQ(results[1].samples, rendered(Sound::Click21B).samples);
  EXPECT_EQ(results[2].samples, rendered(Sound::Loop21).samples);
}

TEST(SynthRender, MusicUsesBothChannelsDifferently) {
  for (Sound sound : test::kMusic) {
    const Pcm& pcm = rendered(sound);
    std::size_t differ = 0;
    for (std::size_t i = 0; i < pcm.samples.size(); i += 2)
      differ += pcm.samples[i] != pcm.samples[i + 1];
    EXPECT_GT(differ, framesOf(pcm) / 2) << soundName(sound);
  }
}

}  // namespace
}  // namespace tw::synth
