#pragma once
// The target draw itself, for any source of chance: the estimate makes it
// in line, in its hottest loop.
#include "sim/core/campaign.h"
#include "sim/core/random.h"

namespace tw {

// Gives party p's slot n one of its two rivals as target, each half the time.
template <class Source>
void aimAtRival(Campaign& c, Source& rng, int p, int n) {
  int r1 = 0, r2 = 0;
  rivalsOf(p, r1, r2);
  const int rivals[2] = {r1, r2};
  c.targetparty[p][n] = pickFrom(rng, rivals);
}

}  // namespace tw
