#include "sound/packed_pcm.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace tw::synth {
namespace {

// A residual's quotient this long or longer is written whole instead: a
// jump (a square wave's edge, a block's first sample) costs 48 bits, not
// thousands.
constexpr int kEscapeOnes = 24;
constexpr int kEscapeBits = 24;
constexpr int kMaxOrder = 3;
constexpr int kMaxRice = 22;

// Which two signals a block keeps: left, right or side (left minus right).
enum Pair : int { LeftRight = 0, LeftSide = 1, RightSide = 2 };

std::uint32_t zigzag(std::int32_t v) {
  return (static_cast<std::uint32_t>(v) << 1) ^ static_cast<std::uint32_t>(v >> 31);
}
std::int32_t unzigzag(std::uint32_t u) {
  return static_cast<std::int32_t>(u >> 1) ^ -static_cast<std::int32_t>(u & 1);
}

// The fixed predictors: a sample told from the `order` before it (fewer at
// a block's start, where there are fewer before it). What an order leaves
// is the difference of that order: the first, the difference of those, ...
struct Differences {
  std::array<std::int32_t, kMaxOrder + 1> at{};  // 0: the sample itself
  std::array<std::int32_t, kMaxOrder> last{};    // the previous sample's
  void next(std::int32_t x, std::size_t i) {
    at[0] = x;
    for (int o = 1; o <= kMaxOrder; ++o) {
      at[o] = i >= static_cast<std::size_t>(o) ? at[o - 1] - last[o - 1] : at[o - 1];
      last[o - 1] = at[o - 1];
    }
  }
};

struct Coding {
  int order = 0;
  int rice = 0;
  std::uint64_t bits = 0;
};

std::uint64_t riceBits(const std::uint32_t* u, std::size_t n, int k) {
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t q = u[i] >> k;
    bits += q < kEscapeOnes ? q + 1 + static_cast<std::uint32_t>(k) : kEscapeOnes + kEscapeBits;
  }
  return bits;
}

// The predictor whose residuals are smallest (left in `u`, zigzagged), and
// the Rice code that writes them in the fewest bits.
Coding bestCoding(const std::int32_t* x, std::size_t n, std::uint32_t* u) {
  std::array<std::uint64_t, kMaxOrder + 1> sums{};
  Differences d;
  for (std::size_t i = 0; i < n; ++i) {
    d.next(x[i], i);
    for (int o = 0; o <= kMaxOrder; ++o) sums[o] += zigzag(d.at[o]);
  }
  const int order = static_cast<int>(std::min_element(sums.begin(), sums.end()) - sums.begin());
  d = {};
  for (std::size_t i = 0; i < n; ++i) {
    d.next(x[i], i);
    u[i] = zigzag(d.at[order]);
  }
  const std::uint64_t mean = sums[order] / n;
  const int guess = mean == 0 ? 0 : std::bit_width(mean) - 1;
  Coding best{order, 0, UINT64_MAX};
  for (int k = std::max(0, guess - 1); k <= std::min(kMaxRice, guess + 1); ++k) {
    const std::uint64_t bits = riceBits(u, n, k);
    if (bits < best.bits) best = {order, k, bits};
  }
  return best;
}

class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  // Up to 32 bits.
  void put(std::uint32_t value, int bits) {
    if (bits == 0) return;
    acc_ = acc_ << bits | (value & (0xffffffffu >> (32 - bits)));
    used_ += bits;
    while (used_ >= 8) {
      used_ -= 8;
      out_.push_back(static_cast<std::uint8_t>(acc_ >> used_));
    }
  }
  void ones(std::uint32_t count) {
    for (; count >= 16; count -= 16) put(0xffff, 16);
    put(0xffffu >> (16 - count), static_cast<int>(count));
  }
  void align() {
    if (used_ > 0) put(0, 8 - used_);
  }

 private:
  std::vector<std::uint8_t>& out_;
  std::uint64_t acc_ = 0;
  int used_ = 0;
};

// Reads MSB first; past the end it reads zeros (never the case for a block
// it wrote).
class BitReader {
 public:
  BitReader(const std::uint8_t* at, const std::uint8_t* end) : at_(at), end_(end) {}
  std::uint32_t get(int bits) {
    if (bits == 0) return 0;
    refill();
    const auto v = static_cast<std::uint32_t>(cache_ >> (64 - bits));
    cache_ <<= bits;
    have_ -= bits;
    return v;
  }
  std::uint32_t rice(int k) {
    refill();
    const int q = std::min(std::countl_one(cache_), kEscapeOnes);
    if (q == kEscapeOnes) {
      cache_ <<= kEscapeOnes;
      have_ -= kEscapeOnes;
      return get(kEscapeBits);
    }
    cache_ <<= q + 1;
    have_ -= q + 1;
    return static_cast<std::uint32_t>(q) << k | get(k);
  }

 private:
  void refill() {
    while (have_ <= 56) {
      const std::uint64_t byte = at_ < end_ ? *at_++ : 0;
      cache_ |= byte << (56 - have_);
      have_ += 8;
    }
  }
  const std::uint8_t* at_;
  const std::uint8_t* end_;
  std::uint64_t cache_ = 0;
  int have_ = 0;
};

void writeSignal(BitWriter& w, const std::uint32_t* u, std::size_t n, int rice) {
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t q = u[i] >> rice;
    if (q < kEscapeOnes) {
      // q ones, a zero, the low bits: together when they fit.
      if (q + 1 + static_cast<std::uint32_t>(rice) <= 32) {
        const std::uint32_t low = u[i] & ((1u << rice) - 1);
        const std::uint64_t code = ((std::uint64_t{1} << q) - 1) << (rice + 1) | low;
        w.put(static_cast<std::uint32_t>(code), static_cast<int>(q) + 1 + rice);
      } else {
        w.ones(q);
        w.put(0, 1);
        w.put(u[i] & ((1u << rice) - 1), rice);
      }
    } else {
      w.ones(kEscapeOnes);
      w.put(u[i], kEscapeBits);
    }
  }
}

// A signal told sample by sample from the ones before: the differences undone.
class Unpredictor {
 public:
  explicit Unpredictor(int order) : order_(order) {}
  std::int32_t next(std::int32_t residual) {
    std::int32_t guess = 0;
    switch (std::min(seen_, order_)) {
      case 1:
        guess = a_;
        break;
      case 2:
        guess = 2 * a_ - b_;
        break;
      case 3:
        guess = 3 * a_ - 3 * b_ + c_;
        break;
      default:
        break;
    }
    c_ = b_;
    b_ = a_;
    a_ = guess + residual;
    ++seen_;
    return a_;
  }

 private:
  int order_;
  int seen_ = 0;
  std::int32_t a_ = 0, b_ = 0, c_ = 0;  // the last three samples
};

}  // namespace

std::size_t PackedPcm::byteSize() const {
  std::size_t size = blocks.capacity() * sizeof(blocks[0]);
  for (const auto& block : blocks) size += block.capacity();
  return size;
}

void PackedPcm::truncate(std::size_t keep) {
  if (keep >= frames) return;
  frames = keep;
  blocks.resize((keep + kPackedBlockFrames - 1) / kPackedBlockFrames);
  blocks.shrink_to_fit();
}

PcmPacker::PcmPacker(int sampleRate) {
  out_.sampleRate = sampleRate;
  pending_.reserve(2 * kPackedBlockFrames);
  signals_.resize(3 * kPackedBlockFrames);
  residuals_.resize(3 * kPackedBlockFrames);
  bits_.reserve(8 * kPackedBlockFrames);
}

void PcmPacker::add(const std::int16_t* samples, std::size_t frames) {
  while (frames > 0) {
    const std::size_t room = kPackedBlockFrames - pending_.size() / 2;
    const std::size_t n = std::min(room, frames);
    pending_.insert(pending_.end(), samples, samples + 2 * n);
    samples += 2 * n;
    frames -= n;
    if (pending_.size() == 2 * kPackedBlockFrames) packBlock();
  }
}

void PcmPacker::packBlock() {
  const std::size_t n = pending_.size() / 2;
  if (n == 0) return;
  // Left, right and side, one after another.
  std::int32_t* signal[3] = {signals_.data(), signals_.data() + kPackedBlockFrames,
                             signals_.data() + 2 * kPackedBlockFrames};
  for (std::size_t i = 0; i < n; ++i) {
    signal[0][i] = pending_[2 * i];
    signal[1][i] = pending_[2 * i + 1];
    signal[2][i] = signal[0][i] - signal[1][i];
  }
  std::array<Coding, 3> coding;
  for (int s = 0; s < 3; ++s)
    coding[s] = bestCoding(signal[s], n, residuals_.data() + s * kPackedBlockFrames);
  constexpr std::array<std::array<int, 2>, 3> kPairs{{{0, 1}, {0, 2}, {1, 2}}};
  int pair = LeftRight;
  for (int p = 1; p < 3; ++p) {
    const auto bits = [&](int q) { return coding[kPairs[q][0]].bits + coding[kPairs[q][1]].bits; };
    if (bits(p) < bits(pair)) pair = p;
  }

  bits_.clear();
  BitWriter w(bits_);
  w.put(static_cast<std::uint32_t>(n - 1), 12);
  w.put(static_cast<std::uint32_t>(pair), 2);
  for (int s : kPairs[pair]) {
    w.put(static_cast<std::uint32_t>(coding[s].order), 2);
    w.put(static_cast<std::uint32_t>(coding[s].rice), 5);
  }
  for (int s : kPairs[pair])
    writeSignal(w, residuals_.data() + s * kPackedBlockFrames, n, coding[s].rice);
  w.align();
  out_.blocks.emplace_back(bits_.begin(), bits_.end());
  out_.frames += n;
  pending_.clear();
}

PackedPcm PcmPacker::finish() {
  packBlock();
  PackedPcm done = std::move(out_);
  out_ = PackedPcm{done.sampleRate, 0, {}};
  return done;
}

PackedPcm pack(const Pcm& pcm) {
  PcmPacker packer(pcm.sampleRate);
  packer.add(pcm.samples.data(), pcm.samples.size() / 2);
  return packer.finish();
}

std::size_t unpackBlock(const PackedPcm& packed, std::size_t block, std::int16_t* out) {
  const std::vector<std::uint8_t>& bytes = packed.blocks[block];
  BitReader r(bytes.data(), bytes.data() + bytes.size());
  const std::size_t n = r.get(12) + 1;
  const int pair = static_cast<int>(r.get(2));
  int order[2], rice[2];
  for (int c = 0; c < 2; ++c) {
    order[c] = static_cast<int>(r.get(2));
    rice[c] = static_cast<int>(r.get(5));
  }
  // The first signal is left or right, a sample in itself; the second is
  // right or the side, which gives the other channel. Nothing but `out` is
  // written: the audio thread unpacks on a small stack.
  Unpredictor first(order[0]);
  for (std::size_t i = 0; i < n; ++i)
    out[2 * i] = static_cast<std::int16_t>(first.next(unzigzag(r.rice(rice[0]))));
  Unpredictor second(order[1]);
  for (std::size_t i = 0; i < n; ++i) {
    const std::int32_t x = second.next(unzigzag(r.rice(rice[1])));
    std::int16_t* frame = out + 2 * i;
    if (pair == LeftRight) {
      frame[1] = static_cast<std::int16_t>(x);
    } else if (pair == LeftSide) {
      frame[1] = static_cast<std::int16_t>(frame[0] - x);
    } else {
      frame[1] = frame[0];
      frame[0] = static_cast<std::int16_t>(frame[0] + x);
    }
  }
  return std::min(n, packed.frames - block * kPackedBlockFrames);
}

Pcm unpack(const PackedPcm& packed) {
  Pcm pcm{packed.sampleRate, 2, {}};
  pcm.samples.resize(2 * packed.frames);
  std::vector<std::int16_t> block(2 * kPackedBlockFrames);
  for (std::size_t b = 0; b < packed.blocks.size(); ++b) {
    const std::size_t n = unpackBlock(packed, b, block.data());
    std::copy_n(block.begin(), 2 * n, pcm.samples.begin() + 2 * b * kPackedBlockFrames);
  }
  return pcm;
}

PackedMusic pack(const Music& music) {
  return {pack(music.head), pack(music.cycle)};
}

Music unpack(const PackedMusic& packed) {
  return {unpack(packed.head), unpack(packed.cycle)};
}

}  // namespace tw::synth
