// The sounds as RIFF/WAVE images: 16-bit PCM, little-endian.
#include <cstring>

#include "sound/synth.h"

namespace tw::synth {
namespace {

// Fills a buffer that must already have its final size: writes go in at pos_ and never grow the
// vector.
class Writer {
 public:
  explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}
  void u16(std::uint16_t v) {
    // Shifts put the low byte first whatever the host's byte order: 0x1234 is stored as 34 12.
    out_[pos_++] = static_cast<std::uint8_t>(v);
    out_[pos_++] = static_cast<std::uint8_t>(v >> 8);
  }
  void u32(std::uint32_t v) {
    u16(static_cast<std::uint16_t>(v));
    u16(static_cast<std::uint16_t>(v >> 16));
  }
  void tag(const char* t) {
    std::memcpy(out_.data() + pos_, t, 4);
    pos_ += 4;
  }

 private:
  std::vector<std::uint8_t>& out_;
  std::size_t pos_ = 0;
};

}  // namespace

std::vector<std::uint8_t> toWav(const Pcm& pcm) {
  constexpr std::uint32_t kHeaderBytes = 44;
  const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
  const auto blockAlign = static_cast<std::uint16_t>(pcm.channels * 2);
  std::vector<std::uint8_t> out(kHeaderBytes + dataBytes);
  Writer w(out);
  w.tag("RIFF");
  // The RIFF size counts only what follows it, so the tag and the size field itself, 8 bytes, are
  // left out: three samples give 36 + 6 = 42.
  w.u32(kHeaderBytes - 8 + dataBytes);
  w.tag("WAVE");
  w.tag("fmt ");
  w.u32(16);  // size of the format chunk
  w.u16(1);   // integer PCM
  w.u16(static_cast<std::uint16_t>(pcm.channels));
  w.u32(static_cast<std::uint32_t>(pcm.sampleRate));
  w.u32(static_cast<std::uint32_t>(pcm.sampleRate) * blockAlign);
  w.u16(blockAlign);
  w.u16(16);  // bits per sample
  w.tag("data");
  w.u32(dataBytes);
  for (std::int16_t s : pcm.samples) w.u16(static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace tw::synth
