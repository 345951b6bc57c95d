#pragma once
// Stereo 16-bit PCM packed without loss, in blocks that unpack one at a time,
// so music can be kept in far fewer bytes and unpacked as it plays. Each
// block holds two of left, right and side (left minus right), each sample
// told from the ones before it by a fixed predictor, the residuals in Rice
// codes: the samples that come back are the samples that went in, bit for bit.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "sound/synth.h"

namespace tw::synth {

inline constexpr std::size_t kPackedBlockFrames = 4096;

struct PackedPcm {
  int sampleRate = 44100;
  std::size_t frames = 0;
  // Each block in bytes of its own: a piece packed as it renders never
  // copies what it has packed to make room.
  std::vector<std::vector<std::uint8_t>> blocks;

  std::size_t byteSize() const;
  // Keeps the first `frames` frames (no more than it has), dropping the
  // blocks after them.
  void truncate(std::size_t frames);
};

// Packs interleaved stereo samples as they come, a block at a time.
class PcmPacker {
 public:
  explicit PcmPacker(int sampleRate);
  void add(const std::int16_t* samples, std::size_t frames);
  PackedPcm finish();

 private:
  void packBlock();
  std::vector<std::int16_t> pending_;
  std::vector<std::int32_t> signals_;     // a block's left, right and side
  std::vector<std::uint32_t> residuals_;  // theirs, as they are written
  std::vector<std::uint8_t> bits_;        // a block being written
  PackedPcm out_;
};

PackedPcm pack(const Pcm& pcm);
// Unpacks block `block` into `out` (room for kPackedBlockFrames frames);
// returns its frames. Allocates nothing.
std::size_t unpackBlock(const PackedPcm& packed, std::size_t block, std::int16_t* out);
Pcm unpack(const PackedPcm& packed);

// Music as the player keeps it: `Music`'s head and cycle, packed.
struct PackedMusic {
  PackedPcm head;
  PackedPcm cycle;
  std::size_t byteSize() const { return head.byteSize() + cycle.byteSize(); }
};
PackedMusic pack(const Music& music);
Music unpack(const PackedMusic& packed);

}  // namespace tw::synth
