// The rival at which a slot's debate, black campaign or elite hijack is aimed.
#include "sim/rivals/target.h"

#include "sim/rivals/rivals.h"

namespace tw {

void scTarget(Campaign& c, Random& rng, int p, int n) {
  aimAtRival(c, rng, p, n);
}
void scTarget(Campaign& c, GameRandom& rng, int p, int n) {
  aimAtRival(c, rng, p, n);
}

}  // namespace tw
