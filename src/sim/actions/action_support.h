#pragma once
// Small pieces every campaign action shares: argument checks, draws kept in
// their range, voter moves, caps and floors. Internal to the actions.
#include <climits>

#include "sim/core/campaign.h"
#include "sim/core/random.h"

namespace tw::actions {

// An action runs only for a party 1..3, a level 1..3 and a slot 1..55 in a
// campaign week 1..10; anything else would index outside the tables.
inline bool validCall(const Campaign& c, int p, int l, int n) {
  return p >= 1 && p <= kParties && l >= 1 && l <= 3 && n >= 1 && n <= kSlots && c.cw >= 1 &&
         c.cw <= kWeeks;
}

// A uniform draw in [a, b), kept inside [a, b] whatever the source returns so
// that a faulty source cannot carry NaN or infinity into the campaign.
inline double draw(Random& rng, double a, double b) {
  const double v = rng.uniform(a, b);
  if (!(v >= a)) return a;
  if (!(v <= b)) return b;
  return v;
}

// The random spread that narrows with the level: U(-15, 15), U(-10, 10) or
// U(-5, 5), on the percent scale.
inline double spread(Random& rng, int level) {
  const double half = level == 1 ? 15 : level == 2 ? 10 : 5;
  return draw(rng, -half, half);
}

// Manager multiplier M(k) of party p.
inline double M(const Campaign& c, int p, int k) {
  return managerMultiplier(c, p, k);
}

// A repetition counter goes up by one and stays representable.
inline void bump(int& counter) {
  if (counter < INT_MAX) ++counter;
}

// Party p's segment s gains `amount` voters from the abstainers' segment s
// (a negative amount goes the other way). No floor.
inline void gainFromAbstainers(Campaign& c, int p, int s, double amount) {
  const int w = c.cw;
  voters(c, p)[s][w] += amount;
  c.voter0[s][w] -= amount;
}

// Party p loses up to x voters of segment `from` to the abstainers' segment
// `to`: never more than the segment holds, which then becomes 0.
inline void flooredLoss(Campaign& c, int p, int from, int to, double x) {
  const int w = c.cw;
  double& seg = voters(c, p)[from][w];
  const double moved = seg < x ? seg : x;
  seg -= moved;
  c.voter0[to][w] += moved;
}

// Reputation moves from the abstainers to party p (R may be negative).
inline void repFromAbstainers(Campaign& c, int p, double r) {
  c.rep[p][c.cw] += r;
  c.rep[0][c.cw] -= r;
}

inline void capLeader(Campaign& c) {
  for (int q = 1; q <= kParties; ++q)
    if (c.leader[q] > kLeaderCap) c.leader[q] = kLeaderCap;
}
inline void capElite(Campaign& c) {
  for (int q = 1; q <= kParties; ++q)
    if (c.elite[q] > kEliteCap) c.elite[q] = kEliteCap;
}
inline void capCadre(Campaign& c) {
  for (int q = 1; q <= kParties; ++q)
    if (c.cadre[q] > kCadreCap) c.cadre[q] = kCadreCap;
}

// Every negative cell of the week's column, in all four voter tables and all
// four segments, becomes 0.
inline void floorVoters(Campaign& c) {
  const int w = c.cw;
  for (int q = 0; q <= kParties; ++q)
    for (int s = 0; s < 4; ++s)
      if (voters(c, q)[s][w] < 0) voters(c, q)[s][w] = 0;
}

// The rival a slot's action is aimed at. A slot with no usable target (0, the
// party itself or no party at all) gets one from the target choice first.
int settleTarget(Campaign& c, Random& rng, int p, int n);

}  // namespace tw::actions
