#pragma once
// The random source of one step on the service: the game's generator whose
// whole state is the step's seed.
#include "scores/keyed_hash.h"
#include "sim/core/random.h"

namespace tw::scores {

GameRandom stepRandom(const Digest& seed);

}  // namespace tw::scores
