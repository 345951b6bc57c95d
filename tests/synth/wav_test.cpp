// The WAV image the audio layer loads from memory.
#include <gtest/gtest.h>

#include <cstring>

#include "sound/synth.h"

namespace tw::synth {
namespace {

std::uint32_t u32At(const std::vector<std::uint8_t>& b, std::size_t at) {
  // Little-endian: the lowest byte comes first. The top byte is made unsigned before its shift,
  // because a byte of 0x80 or more moved up 24 bits would not fit a signed int.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t u16At(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
bool tagAt(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
  return std::memcmp(b.data() + at, tag, 4) == 0;
}

TEST(SynthWav, HeaderDescribesTheSamples) {
  struct Case {
    int rate;
    int channels;
    std::vector<std::int16_t> samples;
  };
  // 258 is 0x0102, so swapped bytes would show. The last case has a header and no samples.
  const Case cases[] = {
      {44100, 2, {0, 1, -1, 32767, -32768, 258}},
      {22050, 1, {7, -7, 1000}},
      {48000, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    Pcm pcm;
    pcm.sampleRate = c.rate;
    pcm.channels = c.channels;
    pcm.samples = c.samples;
    const std::vector<std::uint8_t> wav = toWav(pcm);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(c.samples.size() * 2);
    // An ASSERT, since the reads below index the bytes without a bounds check.
    ASSERT_EQ(wav.size(), 44 + dataBytes);
    EXPECT_TRUE(tagAt(wav, 0, "RIFF"));
    // Leaves out the tag and this field itself: the first case has 44 + 12 = 56 bytes and stores
    // 48.
    EXPECT_EQ(u32At(wav, 4), wav.size() - 8);
    EXPECT_TRUE(tagAt(wav, 8, "WAVE"));
    EXPECT_TRUE(tagAt(wav, 12, "fmt "));
    EXPECT_EQ(u32At(wav, 16), 16u);
    EXPECT_EQ(u16At(wav, 20), 1);  // integer PCM
    EXPECT_EQ(u16At(wav, 22), c.channels);
    EXPECT_EQ(u32At(wav, 24), static_cast<std::uint32_t>(c.rate));
    // Bytes per second: 44100 * 2 * 2 = 176400 in the first case.
    EXPECT_EQ(u32At(wav, 28), static_cast<std::uint32_t>(c.rate * c.channels * 2));
    EXPECT_EQ(u16At(wav, 32), c.channels * 2);
    EXPECT_EQ(u16At(wav, 34), 16);
    EXPECT_TRUE(tagAt(wav, 36, "data"));
    EXPECT_EQ(u32At(wav, 40), dataBytes);
    for (std::size_t i = 0; i < c.samples.size(); ++i) {
      // The cast brings back the sign: 0xFFFF reads as -1.
      EXPECT_EQ(static_cast<std::int16_t>(u16At(wav, 44 + 2 * i)), c.samples[i]);
    }
  }
}

TEST(SynthWav, ARenderedPieceFitsItsHeader) {
  const Pcm pcm = render(Sound::Click8C);
  const std::vector<std::uint8_t> wav = toWav(pcm);
  EXPECT_EQ(u32At(wav, 40), pcm.samples.size() * 2);
  // render was called without a rate, so this also pins its default.
  EXPECT_EQ(u32At(wav, 24), 44100u);
}

}  // namespace
}  // namespace tw::synth
