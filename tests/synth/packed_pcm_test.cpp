// Music packed without loss: what unpacks is what was packed, sample for
// sample, and the player sounds the same from packed music as from its
// samples.
#include "sound/packed_pcm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "sound/music_player.h"
#include "sound/synth.h"

namespace tw::synth {
namespace {

// A float's bits, to compare sample for sample.
std::uint32_t bitsOf(float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

struct Case {
  std::string name;
  Pcm pcm;
};

Pcm stereo(std::size_t frames, auto sample) {
  Pcm pcm{8000, 2, {}};
  for (std::size_t i = 0; i < frames; ++i) {
    pcm.samples.push_back(static_cast<std::int16_t>(sample(i, 0)));
    pcm.samples.push_back(static_cast<std::int16_t>(sample(i, 1)));
  }
  return pcm;
}

const Music& fanfare() {
  static const Music music = renderMusic(Sound::Snd61, 8000);
  return music;
}

std::vector<Case> cases() {
  std::mt19937 random(25);
  std::uniform_int_distribution<int> any(-32768, 32767);
  const Pcm& piece = fanfare().cycle;
  Pcm window{8000, 2, {}};
  window.samples.assign(piece.samples.begin() + 2 * 20000,
                        piece.samples.begin() + 2 * (20000 + 3 * kPackedBlockFrames + 17));
  return {
      {"nothing", Pcm{8000, 2, {}}},
      {"one frame", stereo(1, [](std::size_t, int c) { return c ? -32768 : 32767; })},
      {"silence", stereo(5000, [](std::size_t, int) { return 0; })},
      // Full scale, the channels opposite: the side swings over 17 bits.
      {"full-scale square",
       stereo(2 * kPackedBlockFrames + 1,
              [](std::size_t i, int c) { return (i / 37 % 2 == 0) == (c == 0) ? 32767 : -32768; })},
      {"a jump every sample",
       stereo(kPackedBlockFrames,
              [](std::size_t i, int c) { return (i + c) % 2 ? 32767 : -32768; })},
      {"noise", stereo(kPackedBlockFrames + 100, [&](std::size_t, int) { return any(random); })},
      {"a real piece's window", window},
      {"a whole piece", piece},
      {"a piece's head", fanfare().head},
  };
}

TEST(PackedPcm, EverySampleUnpacksAsItWasPacked) {
  for (const Case& c : cases()) {
    const PackedPcm packed = pack(c.pcm);
    EXPECT_EQ(packed.frames, c.pcm.samples.size() / 2) << c.name;
    const Pcm back = unpack(packed);
    EXPECT_EQ(back.sampleRate, c.pcm.sampleRate) << c.name;
    EXPECT_TRUE(back.samples == c.pcm.samples) << c.name;
  }
}

TEST(PackedPcm, SamplesPackedAFewAtATimePackAsAllAtOnce) {
  const Pcm pcm = cases()[6].pcm;  // a real piece's window
  PcmPacker packer(pcm.sampleRate);
  for (std::size_t at = 0, n = 1; at < pcm.samples.size() / 2; at += n, n = n * 3 % 5000 + 1)
    packer.add(pcm.samples.data() + 2 * at, std::min(n, pcm.samples.size() / 2 - at));
  const PackedPcm pieces = packer.finish();
  EXPECT_EQ(pieces.blocks, pack(pcm).blocks);
}

TEST(PackedPcm, ACutKeepsTheFramesBeforeItAndNoBlockAfter) {
  const Pcm pcm = cases()[6].pcm;
  for (std::size_t keep :
       {std::size_t{0}, std::size_t{1}, kPackedBlockFrames - 1, kPackedBlockFrames,
        kPackedBlockFrames + 1, 2 * kPackedBlockFrames + 5}) {
    PackedPcm packed = pack(pcm);
    packed.truncate(keep);
    EXPECT_EQ(packed.blocks.size(), (keep + kPackedBlockFrames - 1) / kPackedBlockFrames) << keep;
    EXPECT_TRUE(unpack(packed).samples ==
                std::vector<std::int16_t>(pcm.samples.begin(), pcm.samples.begin() + 2 * keep))
        << keep;
  }
}

TEST(PackedPcm, MusicKeptPackedTakesFarFewerBytes) {
  const Music music = renderMusic(Sound::Working, 8000);
  const PackedMusic packed = pack(music);
  EXPECT_LT(packed.byteSize(),
            (music.head.samples.size() + music.cycle.samples.size()) * 2 * 3 / 4);
}

// What the player mixes from packed music is what its samples give: each
// frame the fade's gain times the sample where the voice is. The gains and
// the places are read from pieces of the same lengths that hold a level
// and count their frames; the music's own samples come from `Music`.
TEST(PackedPcm, ThePlayerSoundsPackedMusicAsItsSamples) {
  constexpr int kRate = 8000;
  const auto music = std::make_shared<const Music>(fanfare());
  const std::size_t head = music->head.samples.size() / 2;
  const std::size_t cycle = music->cycle.samples.size() / 2;
  ASSERT_NE(head % kPackedBlockFrames, 0u);   // the head ends inside a block
  ASSERT_NE(cycle % kPackedBlockFrames, 0u);  // and the cycle's loop point too
  const auto like = [&](auto sample) {
    auto m = std::make_shared<Music>();
    for (std::size_t i = 0; i < head; ++i)
      for (int c = 0; c < 2; ++c) m->head.samples.push_back(sample(true, i, c));
    for (std::size_t i = 0; i < cycle; ++i)
      for (int c = 0; c < 2; ++c) m->cycle.samples.push_back(sample(false, i, c));
    return std::shared_ptr<const Music>(std::move(m));
  };
  // A place is the head's frame, or the cycle's after all the head's.
  const auto place = [&](bool inHead, std::size_t i) { return inHead ? i : head + i; };
  const auto level = like([](bool, std::size_t, int) { return std::int16_t{16384}; });
  const auto counting = like([&](bool inHead, std::size_t i, int c) {
    const std::size_t p = place(inHead, i);
    return static_cast<std::int16_t>(c == 0 ? (p & 0x3fff) + 1 : (p >> 14) + 1);
  });

  // Across the head's end and the loop point twice, paused and resumed on the way.
  const auto play = [&](const std::shared_ptr<const Music>& m) {
    MusicPlayer player(kRate);
    player.load(Sound::Snd61, m);
    player.start(Sound::Snd61, true);
    std::vector<float> out;
    std::size_t n = 700;
    const auto mix = [&](std::size_t frames) {
      const std::size_t from = out.size();
      out.resize(from + 2 * frames, 0.0f);
      player.mix(out.data() + from, static_cast<int>(frames));
    };
    while (out.size() / 2 < cycle + cycle / 3) mix(n = n * 7 % 4999 + 1);
    player.pause();
    for (int i = 0; i < 10; ++i) mix(1000);
    player.resume();
    while (out.size() / 2 < 2 * cycle + cycle / 2) mix(n = n * 7 % 4999 + 1);
    return out;
  };
  const std::vector<float> heard = play(music);
  const std::vector<float> gains = play(level);
  const std::vector<float> places = play(counting);
  ASSERT_EQ(heard.size(), gains.size());
  std::size_t mixed = 0;
  for (std::size_t f = 0; f < gains.size() / 2; ++f) {
    const float g = gains[2 * f] / 16384.0f;  // exact: a power of two
    float want[2] = {0.0f, 0.0f};
    if (g != 0.0f) {
      const std::size_t p = static_cast<std::size_t>(std::lround(places[2 * f] / g) - 1) |
                            static_cast<std::size_t>(std::lround(places[2 * f + 1] / g) - 1) << 14;
      const std::int16_t* frame =
          p < head ? &music->head.samples[2 * p] : &music->cycle.samples[2 * (p - head)];
      want[0] += g * frame[0];
      want[1] += g * frame[1];
      ++mixed;
    }
    ASSERT_EQ(bitsOf(heard[2 * f]), bitsOf(want[0])) << "frame " << f;
    ASSERT_EQ(bitsOf(heard[2 * f + 1]), bitsOf(want[1])) << "frame " << f;
  }
  EXPECT_GT(mixed, 2 * cycle);
}

}  // namespace
}  // namespace tw::synth
