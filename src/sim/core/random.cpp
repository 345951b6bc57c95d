#include "sim/core/random.h"

#include <cmath>

namespace tw {

namespace {
std::uint64_t splitmix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

GameRandom::GameRandom(std::uint64_t seed) {
  for (auto& word : s_) word = splitmix64(seed);
}

GameRandom::GameRandom(const std::array<std::uint64_t, 4>& state) {
  bool allZero = true;
  for (int w = 0; w < 4; ++w) {
    s_[w] = state[static_cast<std::size_t>(w)];
    allZero = allZero && s_[w] == 0;
  }
  if (allZero) s_[0] = 1;
}

std::uint64_t GameRandom::next() {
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

double GameRandom::uniform(double a, double b) {
  if (!(b > a)) return a;
  // 53 random bits as a fraction in [0, 1); rounding may still land on b.
  const double unit = static_cast<double>(next() >> 11) * 0x1.0p-53;
  const double value = a + (b - a) * unit;
  return value < b ? value : std::nextafter(b, a);
}

int GameRandom::pick(int n) {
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

}  // namespace tw
