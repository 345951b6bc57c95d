// Debate: won or lost on qualities plus luck; voters, reputation and quality
// pass from the loser to the winner. The weaker side sets the stake.
#include <algorithm>

#include "sim/actions/action_support.h"
#include "sim/actions/actions.h"

namespace tw {

namespace {

// Party q gains k x E voters in segment s.
void gain(Campaign& c, int q, int s, double k, double e) {
  voters(c, q)[s][c.cw] += k * e;
}

// Party q loses k x E voters in segment s. What it lacks is taken from the
// abstainers' segment as k x (E - v), v being what the party had.
void lose(Campaign& c, int q, int s, double k, double e) {
  const int w = c.cw;
  double& v = voters(c, q)[s][w];
  if (v >= k * e) {
    v -= k * e;
  } else {
    c.voter0[s][w] -= k * (e - v);
    v = 0;
  }
}

// The winner gains 1E, 2E, 3E; each loser loses `share` of that.
void transfer(Campaign& c, int winner, const int* losers, int count, double share, double e) {
  for (int s = 1; s <= 3; ++s) {
    gain(c, winner, s, s, e);
    for (int i = 0; i < count; ++i) lose(c, losers[i], s, share * s, e);
  }
}

// The acting party loses 1E, 2E, 3E; each opponent gains `share` of that.
void transferBack(Campaign& c, int loser, const int* winners, int count, double share, double e) {
  for (int s = 1; s <= 3; ++s) {
    lose(c, loser, s, s, e);
    for (int i = 0; i < count; ++i) gain(c, winners[i], s, share * s, e);
  }
}

// One-against-one contest of elites (level 1) or leaders (level 3).
void duel(Campaign& c, Random& rng, int p, int l, int n, int t) {
  const int w = c.cw;
  double(&quality)[4] = l == 1 ? c.elite : c.leader;
  const double v = c.ag09[l][1];
  const double r = c.ag09[l][2];
  const double bonus = l == 1 ? 10 : 20;
  const double range = l == 1 ? 250 : 200;

  const double d1 = actions::draw(rng, -range, range);
  const double d2 = actions::draw(rng, -range, range);
  const double e = std::min(v * (quality[p] + bonus) / 1000, v * (quality[t] + bonus) / 1000);
  // A leader may debate the same opponent only while wins are left.
  if (l == 3 && c.countdebat[p][t] <= 0) {
    c.flagenda[p][n] = kFlagFailed;
    return;
  }
  const int opponent[1] = {t};
  if (quality[p] + d1 > quality[t] + d2) {
    c.flagenda[p][n] = kFlagSuccess;
    if (l == 3) --c.countdebat[p][t];
    transfer(c, p, opponent, 1, 1, e);
    c.rep[p][w] += r;
    c.rep[t][w] -= r;
    quality[p] += bonus;
    quality[t] -= bonus;
  } else {
    c.flagenda[p][n] = kFlagFailed;
    transferBack(c, p, opponent, 1, 1, e);
    c.rep[p][w] -= r;
    c.rep[t][w] += r;
    quality[p] -= bonus;
    quality[t] += bonus;
  }
}

// Elite against both rivals' elites; the stake comes from the weakest leader.
void panel(Campaign& c, Random& rng, int p, int n) {
  const int w = c.cw;
  int r1 = 0, r2 = 0;
  rivalsOf(p, r1, r2);
  const double v = c.ag09[2][1];
  const double r = c.ag09[2][2];
  constexpr double kBonus = 20;

  const double d1 = actions::draw(rng, -200, 200);
  const double d2 = actions::draw(rng, -200, 200);
  const double d3 = actions::draw(rng, -200, 200);
  const double e = std::min({v * (c.leader[p] + kBonus) / 1000, v * (c.leader[r1] + kBonus) / 1000,
                             v * (c.leader[r2] + kBonus) / 1000});
  const double mine = c.elite[p] + d1;
  const int rivals[2] = {r1, r2};
  if (mine > c.elite[r1] + d2 && mine > c.elite[r2] + d3) {
    c.flagenda[p][n] = kFlagSuccess;
    transfer(c, p, rivals, 2, 0.5, e);
    c.rep[p][w] += r;
    c.elite[p] += kBonus;
    for (int q : rivals) {
      c.rep[q][w] -= r;
      c.elite[q] -= kBonus;
    }
  } else {
    c.flagenda[p][n] = kFlagFailed;
    transferBack(c, p, rivals, 2, 0.5, e);
    c.rep[p][w] -= r;
    c.elite[p] -= kBonus;
    for (int q : rivals) {
      c.rep[q][w] += r;
      c.elite[q] += kBonus;
    }
  }
}

}  // namespace

void A09(Campaign& c, Random& rng, int p, int l, int n) {
  if (!actions::validCall(c, p, l, n)) return;
  // Every format settles a target, even the panel that ignores it.
  const int t = actions::settleTarget(c, rng, p, n);
  if (l == 2) {
    panel(c, rng, p, n);
  } else {
    duel(c, rng, p, l, n, t);
  }
  actions::capLeader(c);
  actions::capElite(c);
}

}  // namespace tw
