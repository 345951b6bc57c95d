/*
 * Packs the seed's first 32 bytes into four 64-bit words, big-endian, as the generator's state.
 */
#include "scores/step_random.h"

namespace tw::scores {

GameRandom stepRandom(const Digest& seed) {
  std::array<std::uint64_t, 4> state{};
  for (std::size_t w = 0; w < 4; ++w)
    for (std::size_t b = 0; b < 8; ++b) state[w] = (state[w] << 8) | seed[8 * w + b];
  return GameRandom(state);
}

}  // namespace tw::scores
