#include "sim/actions/action_support.h"

#include "sim/rivals/rivals.h"

namespace tw::actions {

namespace {
bool isRivalOf(int p, int t) {
  return t >= 1 && t <= kParties && t != p;
}
}  // namespace

int settleTarget(Campaign& c, Random& rng, int p, int n) {
  if (!isRivalOf(p, c.targetparty[p][n])) scTarget(c, rng, p, n);
  // The target choice always names a rival; should it not, the first rival
  // stands in rather than an index outside the party tables.
  if (!isRivalOf(p, c.targetparty[p][n])) {
    int r1 = 0, r2 = 0;
    rivalsOf(p, r1, r2);
    c.targetparty[p][n] = r1;
  }
  return c.targetparty[p][n];
}

}  // namespace tw::actions
