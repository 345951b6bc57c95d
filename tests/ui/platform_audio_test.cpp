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

// Renders until `done` holds (or a minute has passed); whether it held.
template <class Done>
bool renderUntil(Audio& audio, Done done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    audio.update();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(Audio, OnlyTheMusicKeptOrPlayedStaysRendered) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio audio(true);
  const Sound opening[] = {Sound::Snd61};
  audio.keepMusic(opening);  // before the device: it renders once opened
  audio.openDevice();
  if (!audio.audible()) GTEST_SKIP() << "no audio device, not even the dummy one";
  ASSERT_TRUE(renderUntil(audio, [&] { return audio.soundsToRender() == 0; }));
  EXPECT_TRUE(audio.rendered(Sound::Snd61));
  EXPECT_TRUE(audio.rendered(Sound::Click6A));  // the effects are always kept
  EXPECT_FALSE(audio.rendered(Sound::Intro));
  EXPECT_FALSE(audio.rendered(Sound::Working));

  // Kept no longer: freed at once, even while it plays on (its voice keeps
  // its own samples until it has faded out).
  audio.playLooping(Sound::Snd61);
  const Sound count[] = {Sound::Loop21};
  audio.keepMusic(count);
  EXPECT_FALSE(audio.rendered(Sound::Snd61));
  EXPECT_TRUE(audio.isPlaying(Sound::Snd61));
  ASSERT_TRUE(renderUntil(audio, [&] { return audio.rendered(Sound::Loop21); }));
  EXPECT_EQ(audio.soundsToRender(), 0);

  // Music played where it was not kept renders all the same, and starts.
  audio.stopAll();
  audio.playLooping(Sound::Intro);
  EXPECT_GT(audio.soundsToRender(), 0);
  ASSERT_TRUE(renderUntil(audio, [&] { return audio.rendered(Sound::Intro); }));
  EXPECT_TRUE(audio.isPlaying(Sound::Intro));
  EXPECT_TRUE(audio.rendered(Sound::Loop21));
}

}  // namespace
}  // namespace tw
