#pragma once
// The campaign's only source of chance. Every procedure that draws takes one
// of these explicitly, so a test can script every draw and a seed replays a
// whole campaign.
#include <array>
#include <cstddef>
#include <cstdint>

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
template <class T, std::size_t N>
const T& pickFrom(Random& rng, const T (&list)[N]) {
  return list[rng.pick(static_cast<int>(N))];
}
template <class T>
const T& pickFrom(Random& rng, const T* list, int n) {
  return list[rng.pick(n)];
}

// The game's generator: xoshiro256** seeded through splitmix64. Reals and
// picks are derived from its bits with our own arithmetic, so a seed gives
// the same campaign with every compiler and standard library.
class GameRandom final : public Random {
 public:
  explicit GameRandom(std::uint64_t seed);
  // The generator with this whole state (a keyed seed of 256 bits); the
  // all-zero state, which would only ever give zeros, becomes 1, 0, 0, 0.
  explicit GameRandom(const std::array<std::uint64_t, 4>& state);
  double uniform(double a, double b) override;
  int pick(int n) override;
  std::uint64_t next();

 private:
  std::uint64_t s_[4];
};

}  // namespace tw
