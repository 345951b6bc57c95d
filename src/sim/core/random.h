#pragma once
// The campaign's only source of chance. Every procedure that draws takes one
// of these explicitly, so a test can script every draw and a seed replays a
// whole campaign.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace tw {

class Random {
 public:
  virtual ~Random() = default;
  // A uniform real in [a, b).
  virtual double uniform(double a, double b) = 0;
  // A uniform pick of one of n listed entries: its 0-based index.
  virtual int pick(int n) = 0;
};

// A uniform pick from a list, each listed entry equally likely (so a value
// listed twice is twice as likely).
template <class Source, class T, std::size_t N>
const T& pickFrom(Source& rng, const T (&list)[N]) {
  return list[rng.pick(static_cast<int>(N))];
}
template <class Source, class T>
const T& pickFrom(Source& rng, const T* list, int n) {
  return list[rng.pick(n)];
}

// One step of splitmix64 from x: unrelated seeds from related ones (a
// campaign's seed and a week, say).
std::uint64_t mixedSeed(std::uint64_t x);

// The game's generator: xoshiro256** seeded through splitmix64. Reals and
// picks are derived from its bits with our own arithmetic, so a seed gives
// the same campaign with every compiler and standard library.
class GameRandom final : public Random {
 public:
  explicit GameRandom(std::uint64_t seed);
  // The generator with this whole state (a keyed seed of 256 bits); the
  // all-zero state, which would only ever give zeros, becomes 1, 0, 0, 0.
  explicit GameRandom(const std::array<std::uint64_t, 4>& state);
  // Defined here so that code holding a GameRandom& makes its draws without
  // a call.
  double uniform(double a, double b) override;
  int pick(int n) override;
  std::uint64_t next();

 private:
  static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t s_[4];
};

inline std::uint64_t GameRandom::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

inline double GameRandom::uniform(double a, double b) {
  if (!(b > a)) return a;
  // 53 random bits as a fraction in [0, 1); rounding may still land on b.
  const double unit = static_cast<double>(next() >> 11) * 0x1.0p-53;
  const double value = a + (b - a) * unit;
  return value < b ? value : std::nextafter(b, a);
}

inline int GameRandom::pick(int n) {
  if (n <= 1) return 0;
  // Lemire's unbiased multiply-and-reject on 32 random bits.
  const auto range = static_cast<std::uint32_t>(n);
  std::uint64_t m = (next() >> 32) * range;
  auto low = static_cast<std::uint32_t>(m);
  if (low < range) {
    const std::uint32_t threshold = (0u - range) % range;
    while (low < threshold) {
      m = (next() >> 32) * range;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<int>(m >> 32);
}

// The source as the game's own generator when it is exactly that (not a
// scripted source), so a hot loop can take the direct path; else null.
inline GameRandom* asGameRandom(Random& rng) {
  return typeid(rng) == typeid(GameRandom) ? static_cast<GameRandom*>(&rng) : nullptr;
}

}  // namespace tw
