// Sound: the books are kept with or without a device; music asked for early
// starts once its samples are ready; sound off pauses, and music started
// while paused waits paused.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/audio.h"

namespace tw {
namespace {

using synth::Sound;

TEST(Audio, SilentAudioKeepsItsBooks) {
  Audio audio(false);
  EXPECT_FALSE(audio.audible());
  audio.playLooping(Sound::Intro);
  audio.play(Sound::Click17C);
  EXPECT_TRUE(audio.isPlaying(Sound::Intro));
  EXPECT_FALSE(audio.isPlaying(Sound::Click17C));  // a one-shot is over at once
  audio.pauseAll();
  EXPECT_TRUE(audio.paused());
  EXPECT_TRUE(audio.isPlaying(Sound::Intro));  // paused counts as playing
  audio.resumeAll();
  audio.playLooping(Sound::Working);
  audio.stop(Sound::Intro);
  EXPECT_FALSE(audio.isPlaying(Sound::Intro));
  EXPECT_TRUE(audio.isPlaying(Sound::Working));
  audio.stopAll();
  EXPECT_FALSE(audio.isPlaying(Sound::Working));
  ASSERT_EQ(audio.started().size(), 3u);
  EXPECT_EQ(audio.started()[0].sound, Sound::Intro);
  EXPECT_TRUE(audio.started()[0].looping);
  EXPECT_FALSE(audio.started()[1].looping);
}

// With SDL's dummy audio driver the real mixer runs without a sound card.
TEST(Audio, MusicAskedForBeforeTheDeviceStartsWhenReadyAndPausesWithTheRest) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio audio(true);
  audio.playLooping(Sound::Intro);  // before the first frame: no device yet
  EXPECT_TRUE(audio.isPlaying(Sound::Intro));
  audio.openDevice();
  if (!audio.audible()) GTEST_SKIP() << "no audio device, not even the dummy one";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // Wait until every sound is rendered and loaded: the warning is rendered
  // before the music, the count's music last.
  audio.playLooping(Sound::Loop21);
  while (std::chrono::steady_clock::now() < deadline) {
    audio.update();
    audio.play(Sound::Warning);
    if (audio.isPlaying(Sound::Warning)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(audio.isPlaying(Sound::Warning));
  EXPECT_TRUE(audio.isPlaying(Sound::Intro));
  audio.pauseAll();
  audio.playLooping(Sound::Working);
  EXPECT_TRUE(audio.isPlaying(Sound::Working));
  audio.stop(Sound::Working);
  EXPECT_FALSE(audio.isPlaying(Sound::Working));
  audio.resumeAll();
  audio.stopAll();
  EXPECT_FALSE(audio.isPlaying(Sound::Intro));
  EXPECT_FALSE(audio.isPlaying(Sound::Loop21));
}

}  // namespace
}  // namespace tw
