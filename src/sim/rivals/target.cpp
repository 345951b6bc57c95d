// The rival at which a slot's debate, black campaign or elite hijack is aimed.
#include "sim/rivals/rivals.h"

namespace tw {

namespace {
template <class Source>
void aim(Campaign& c, Source& rng, int p, int n) {
  int r1 = 0, r2 = 0;
  rivalsOf(p, r1, r2);
  const int rivals[2] = {r1, r2};
  c.targetparty[p][n] = pickFrom(rng, rivals);
}
}  // namespace

void scTarget(Campaign& c, Random& rng, int p, int n) {
  aim(c, rng, p, n);
}
void scTarget(Campaign& c, GameRandom& rng, int p, int n) {
  aim(c, rng, p, n);
}

}  // namespace tw
