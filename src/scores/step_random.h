#pragma once
// The random source of one step on the service: xoshiro256** whose whole
// state is the step's seed, with the game's arithmetic for reals and picks.
#include <cstdint>

#include "scores/keyed_hash.h"
#include "sim/core/random.h"

namespace tw::scores {

class StepRandom final : public Random {
 public:
  explicit StepRandom(const Digest& seed);
  double uniform(double a, double b) override;
  int pick(int n) override;

 private:
  std::uint64_t next();
  std::uint64_t s_[4];
};

}  // namespace tw::scores
