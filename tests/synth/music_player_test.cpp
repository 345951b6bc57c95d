// The music as the game plays it: a first pass, then the cycle round and
// round; fades on every start, stop, pause and resume, continuous wherever
// one fade turns into another.
#include "sound/music_player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace tw::synth {
namespace {

// A slow rate keeps the fixtures small: the fade-in is 240 frames, the
// fade-out 2000.
constexpr int kRate = 8000;
constexpr int kIn = static_cast<int>(kFadeInSeconds * kRate);
constexpr int kOut = static_cast<int>(kFadeOutSeconds * kRate);

// A piece whose every frame says where it is: the head counts -1, -2, ...,
// the cycle 1, 2, ... (both channels alike, in 16-bit steps).
std::shared_ptr<const Music> countingPiece(int headFrames, int cycleFrames) {
  auto music = std::make_shared<Music>();
  for (int i = 0; i < headFrames; ++i)
    music->head.samples.insert(music->head.samples.end(), 2, -(i + 1));
  for (int i = 0; i < cycleFrames; ++i)
    music->cycle.samples.insert(music->cycle.samples.end(), 2, i + 1);
  return music;
}

// A piece that holds one level, so what comes out is the fade's gain.
std::shared_ptr<const Music> steadyPiece(int cycleFrames) {
  auto music = std::make_shared<Music>();
  music->cycle.samples.assign(2 * static_cast<std::size_t>(cycleFrames), 16384);
  return music;
}

// The left channel of the next `frames` frames, in 16-bit steps.
std::vector<double> take(MusicPlayer& player, int frames) {
  std::vector<float> mix(2 * static_cast<std::size_t>(frames), 0.0f);
  player.mix(mix.data(), frames);
  std::vector<double> left(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) left[i] = mix[2 * i] * 32768.0;
  return left;
}

MusicPlayer withPiece(std::shared_ptr<const Music> music, Sound piece = Sound::Intro) {
  MusicPlayer player(kRate);
  player.load(piece, std::move(music));
  return player;
}

TEST(MusicPlayer, TheFirstPassPlaysTheHeadThenTheCycleWhichThenGoesRound) {
  MusicPlayer player = withPiece(countingPiece(300, 1000));
  player.start(Sound::Intro, true);
  take(player, kIn);  // past the fade-in
  const std::vector<double> out = take(player, 2500);
  const auto at = [&](int frame) { return out[frame - kIn]; };
  EXPECT_DOUBLE_EQ(at(kIn), -(kIn + 1));
  EXPECT_DOUBLE_EQ(at(299), -300);  // the head's last frame
  EXPECT_DOUBLE_EQ(at(300), 301);   // the cycle from where the head ends
  EXPECT_DOUBLE_EQ(at(999), 1000);
  EXPECT_DOUBLE_EQ(at(1000), 1);  // round again, the head not again
  EXPECT_DOUBLE_EQ(at(1300), 301);
  EXPECT_DOUBLE_EQ(at(2000), 1);
}

TEST(MusicPlayer, APieceNotLoopingPlaysItsFirstPassOnce) {
  MusicPlayer player = withPiece(countingPiece(10, 1000));
  player.start(Sound::Intro, false);
  EXPECT_TRUE(player.playing(Sound::Intro));
  take(player, 1000);
  EXPECT_FALSE(player.playing(Sound::Intro));
  EXPECT_FALSE(player.sounding());
  for (double v : take(player, 100)) EXPECT_EQ(v, 0.0);
}

TEST(MusicPlayer, APieceNotLoadedDoesNotStart) {
  MusicPlayer player(kRate);
  player.start(Sound::Working, true);
  EXPECT_FALSE(player.playing(Sound::Working));
  EXPECT_FALSE(player.sounding());
}

// Each fade runs smoothly from one end to the other in its own time, and its
// first and last 5 ms stay below -50 dB.
TEST(MusicPlayer, FadesRiseAndFallSmoothlyInTheirTime) {
  struct Case {
    const char* what;
    void (*before)(MusicPlayer&);  // brings the music to full
    void (*fade)(MusicPlayer&);
    int frames;
    bool rising;
  };
  const Case cases[] = {
      {"start", [](MusicPlayer&) {}, [](MusicPlayer& p) { p.start(Sound::Intro, true); }, kIn,
       true},
      {"stop", [](MusicPlayer& p) { p.start(Sound::Intro, true); },
       [](MusicPlayer& p) { p.stop(Sound::Intro); }, kOut, false},
      {"pause", [](MusicPlayer& p) { p.start(Sound::Intro, true); },
       [](MusicPlayer& p) { p.pause(); }, kOut, false},
      {"stop all", [](MusicPlayer& p) { p.start(Sound::Intro, true); },
       [](MusicPlayer& p) { p.stopAll(); }, kOut, false},
  };
  const double full = 16384;
  const int edge = kRate / 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MusicPlayer player = withPiece(steadyPiece(4000));
    c.before(player);
    take(player, kIn);
    c.fade(player);
    const std::vector<double> out = take(player, c.frames + 50);
    for (int i = 1; i < c.frames; ++i) {
      if (c.rising) {
        ASSERT_GE(out[i], out[i - 1]) << i;
      } else {
        ASSERT_LE(out[i], out[i - 1]) << i;
      }
    }
    const auto quiet = [&](int from, int to) {
      double highest = 0;
      for (int i = from; i < to; ++i) highest = std::max(highest, std::fabs(out[i]) / 32768);
      return 20 * std::log10(std::max(highest, 1e-12));
    };
    if (c.rising) {
      EXPECT_LT(quiet(0, edge), -50.0);
      EXPECT_DOUBLE_EQ(out[c.frames + 1], full);
    } else {
      EXPECT_GT(out[0], 0.99 * full);
      EXPECT_LT(quiet(c.frames - edge, c.frames), -50.0);
      EXPECT_EQ(out[c.frames + 1], 0.0);
    }
  }
}

TEST(MusicPlayer, AStoppedPieceIsDoneAtOnceButFadesBeforeItGoes) {
  MusicPlayer player = withPiece(steadyPiece(4000));
  player.start(Sound::Intro, true);
  take(player, kIn);
  player.stop(Sound::Intro);
  EXPECT_FALSE(player.playing(Sound::Intro));
  EXPECT_TRUE(player.sounding());
  take(player, kOut + 1);
  EXPECT_FALSE(player.sounding());
}

// A piece stopped while it fades out goes on fading through a pause and a
// resume, and ends: the resume brings back only what was playing.
TEST(MusicPlayer, APieceStoppedBeforeAPauseStaysStoppedAfterTheResume) {
  struct Case {
    const char* what;
    int beforePause;  // frames of the fade-out before the pause
    int paused;       // frames paused
  };
  const Case cases[] = {
      {"paused at once", 0, 10},
      {"paused midway", kOut / 2, 10},
      {"paused until silent", kOut / 2, kOut},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MusicPlayer player = withPiece(steadyPiece(4000));
    player.start(Sound::Intro, true);
    take(player, kIn);
    player.stop(Sound::Intro);
    take(player, c.beforePause);
    player.pause();
    take(player, c.paused);
    player.resume();
    EXPECT_FALSE(player.playing(Sound::Intro));
    const std::vector<double> out = take(player, kOut + 1);
    for (int i = 1; i < kOut; ++i) ASSERT_LE(out[i], out[i - 1]) << "it never rises again, " << i;
    EXPECT_EQ(out[kOut], 0.0);
    EXPECT_FALSE(player.sounding());
  }
}

// The fades' curves: a raised cosine cubed for the fade-in, squared for the
// fade-out, so halfway through the fade-in the gain is 1/8 and halfway
// through the fade-out 1/4.
TEST(MusicPlayer, EachFadeFollowsItsCurve) {
  struct Case {
    const char* what;
    bool fadeIn;
    int frames;
    double gainHalfway;
  };
  const Case cases[] = {
      {"fade-in", true, kIn, 0.125},
      {"fade-out", false, kOut, 0.25},
  };
  const double full = 16384;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MusicPlayer player = withPiece(steadyPiece(8000));
    player.start(Sound::Intro, true);
    if (!c.fadeIn) {
      take(player, kIn + 10);
      player.stop(Sound::Intro);
    }
    const std::vector<double> out = take(player, c.frames);
    EXPECT_NEAR(out[c.frames / 2] / full, c.gainHalfway, 1e-4);
    // A quarter of the way: the curve's own figure too, (1/2 - sqrt(2)/4)^n
    // of the way in, (1/2 + sqrt(2)/4)^n a quarter of the way out.
    const double quarter =
        c.fadeIn ? std::pow(0.5 - std::sqrt(2.0) / 4, 3) : std::pow(0.5 + std::sqrt(2.0) / 4, 2);
    EXPECT_NEAR(out[c.frames / 4] / full, quarter, 1e-4);
  }
}

TEST(MusicPlayer, APauseHoldsThePlaceAndTheResumeGoesOnFromThere) {
  MusicPlayer player = withPiece(countingPiece(0, 8000));
  player.start(Sound::Intro, true);
  take(player, 1000);
  player.pause();
  take(player, kOut + 1);
  for (double v : take(player, 500)) EXPECT_EQ(v, 0.0);  // silent while paused
  EXPECT_TRUE(player.playing(Sound::Intro));
  player.resume();
  const std::vector<double> out = take(player, kIn + 10);
  // The fade-out used kOut frames from frame 1000 on: the music goes on after them.
  EXPECT_DOUBLE_EQ(out[kIn + 1], 1000 + kOut + kIn + 2);
}

TEST(MusicPlayer, APieceStartedWhilePausedWaitsAtItsStart) {
  MusicPlayer player = withPiece(countingPiece(0, 8000));
  player.pause();
  player.start(Sound::Intro, true);
  EXPECT_TRUE(player.playing(Sound::Intro));
  for (double v : take(player, 500)) EXPECT_EQ(v, 0.0);
  player.resume();
  const std::vector<double> out = take(player, kIn + 10);
  EXPECT_DOUBLE_EQ(out[kIn + 1], kIn + 2);
}

// Turning a fade round midway never jumps: the gain goes on from where it was.
TEST(MusicPlayer, AFadeTurnedMidwayGoesOnFromItsLevel) {
  struct Case {
    const char* what;
    int first;  // frames into the first fade
    void (*turn)(MusicPlayer&);
  };
  const Case cases[] = {
      {"paused while fading in", kIn / 2, [](MusicPlayer& p) { p.pause(); }},
      {"resumed while fading out", kOut / 3, [](MusicPlayer& p) { p.resume(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MusicPlayer player = withPiece(steadyPiece(8000));
    player.start(Sound::Intro, true);
    if (c.first == kOut / 3) {
      take(player, kIn);
      player.pause();
    }
    const std::vector<double> before = take(player, c.first);
    c.turn(player);
    const std::vector<double> after = take(player, 3);
    const double step = std::fabs(before[c.first - 1] - before[c.first - 2]);
    EXPECT_LE(std::fabs(after[0] - before[c.first - 1]), 2 * step + 1);
  }
}

TEST(MusicPlayer, ANewPieceFadesInWhileTheOldOneFadesOut) {
  MusicPlayer player(kRate);
  player.load(Sound::Intro, steadyPiece(8000));
  player.load(Sound::Working, steadyPiece(8000));
  player.start(Sound::Intro, true);
  take(player, kIn);
  player.stopAll();
  player.start(Sound::Working, true);
  EXPECT_FALSE(player.playing(Sound::Intro));
  EXPECT_TRUE(player.playing(Sound::Working));
  const std::vector<double> out = take(player, kOut + 10);
  // Both sound for a while: the sum rises above what the old one alone leaves.
  EXPECT_GT(out[kIn + 1], 16384.0 * 0.5);
  EXPECT_DOUBLE_EQ(out[kOut + 5], 16384.0);
}

}  // namespace
}  // namespace tw::synth
