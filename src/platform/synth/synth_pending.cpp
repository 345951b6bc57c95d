// Placeholder until the synthesiser lands: short blips and quiet music beds.
#include <cmath>

#include "platform/synth/synth.h"

namespace tw::synth {

const char* soundName(Sound sound) {
  static const char* const names[kSoundCount] = {
      "sndIntro",   "snd61",      "sndWorking", "sndLoop21",   "sndClick6A",
      "sndClick8C", "sndClick9A", "sndClick17C", "sndClick21B", "sndWarning"};
  return names[static_cast<int>(sound)];
}

// Depends on the order of the enumerators: Loop21 and everything numbered below it is music, so a
// new effect must come after it.
bool isMusic(Sound sound) { return static_cast<int>(sound) <= static_cast<int>(Sound::Loop21); }

Pcm render(Sound sound, int sampleRate) {
  Pcm pcm;
  pcm.sampleRate = sampleRate;
  // Music gets 30 seconds and an effect a tenth of one: at 44100 Hz that is 1,323,000 or 4,410
  // frames, each holding a left and a right sample.
  const int frames = isMusic(sound) ? sampleRate * 30 : sampleRate / 10;
  pcm.samples.resize(static_cast<std::size_t>(frames) * 2);
  // Sounds whose numbers differ by five share a pitch: 1 and 6 both give 440 Hz.
  const double pitch = 220.0 * (1 + static_cast<int>(sound) % 5);
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    // Music holds a flat peak of 400, while an effect starts at up to 8000 and has decayed to
    // about 2% of that at 0.1 s, so its end is barely heard.
    const double env = isMusic(sound) ? 0.05 : std::exp(-t * 40);
    const auto v = static_cast<std::int16_t>(8000 * env * std::sin(2 * M_PI * pitch * t));
    pcm.samples[2 * i] = v;
    pcm.samples[2 * i + 1] = v;
  }
  return pcm;
}

std::vector<std::uint8_t> toWav(const Pcm& pcm) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
  std::vector<std::uint8_t> out;
  auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&](std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
  tag("RIFF");
  // The RIFF size leaves out its own eight-byte header: 4 for WAVE, 24 for the format chunk and 8
  // for the data header make 36.
  put32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  put32(16);
  put16(1);
  put16(static_cast<std::uint16_t>(pcm.channels));
  put32(static_cast<std::uint32_t>(pcm.sampleRate));
  put32(static_cast<std::uint32_t>(pcm.sampleRate * pcm.channels * 2));
  put16(static_cast<std::uint16_t>(pcm.channels * 2));
  put16(16);
  tag("data");
  put32(dataBytes);
  for (std::int16_t s : pcm.samples) put16(static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace tw::synth
