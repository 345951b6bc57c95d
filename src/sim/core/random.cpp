/*
 * Spreads one 64-bit seed over a generator's four state words: the seeding constructor walks a
 * counter and mixes each point it reaches.
 */
#include "sim/core/random.h"

namespace tw {

std::uint64_t mixedSeed(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

namespace {
std::uint64_t splitmix64(std::uint64_t& x) {
  const std::uint64_t out = mixedSeed(x);
  // The same increment mixedSeed adds first, so successive calls mix evenly spaced points.
  x += 0x9E3779B97F4A7C15ULL;
  return out;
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

}  // namespace tw
