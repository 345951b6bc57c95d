// Fund raising: taking from the cadre, from companies, and corruption. None
// has a funds test; each brings money at a price in members, voters,
// reputation or quality.
#include "sim/actions/action_support.h"
#include "sim/actions/actions.h"

namespace tw {

namespace {

using actions::M;

constexpr int kCadreCount = 0;
constexpr int kCompanyCount = 1;
constexpr int kCorruptionCount = 2;

double byLevel(int l, double a, double b, double c) {
  return l == 1 ? a : l == 2 ? b : c;
}

}  // namespace

// Take from cadres: always pays, and drives members away unless the angel
// manages the party.
void A19(Campaign& c, Random&, int p, int l, int n) {
  if (!actions::validCall(c, p, l, n)) return;
  const int w = c.cw;
  const auto& row = c.ag19[l];
  actions::bump(c.countfund[p][kCadreCount]);
  const double factor = scCountfund(c, p, kCadreCount);
  const double f = factor / 3 * c.cadre[p] / 1000 * c.leader[p] / 1000;
  const double s0 = voters(c, p)[0][w];
  c.fund[p][w] += s0 * f * row[0];
  const double leaving = s0 * f / 10 * M(c, p, 14);
  voters(c, p)[0][w] -= leaving;
  c.voter0[1][w] += leaving;
  c.cadre[p] += byLevel(l, 0, 5, 10) * factor;
  c.rep[p][w] += row[2];
  c.flagenda[p][n] = kFlagSuccess;
}

// Take from companies: the money may come out, and the more capable the
// party the likelier that is.
void A20(Campaign& c, Random& rng, int p, int l, int n) {
  if (!actions::validCall(c, p, l, n)) return;
  const int w = c.cw;
  const auto& row = c.ag20[l];
  const double r = row[2];
  const double u1 = actions::draw(rng, 0, 100);
  const double u2 = actions::draw(rng, 0, 100);
  const double chance = (c.leader[p] / 1000 * c.elite[p] / 1000 * M(c, p, 11) +
                         actions::draw(rng, -5.0 * l, 5) / 100) *
                        100;
  if (u1 < chance) {
    actions::bump(c.countfund[p][kCompanyCount]);
    const double factor = scCountfund(c, p, kCompanyCount);
    const bool exposed = u2 < chance;
    const double lost = byLevel(l, 20000, 40000, 100000) * factor;
    const double q = byLevel(l, 10, 20, 40) * factor;
    c.flagenda[p][n] = exposed ? kFlagCaught : kFlagSuccess;
    c.fund[p][w] += row[0] * M(c, p, 11);
    for (int s = 1; s <= 3; ++s) actions::gainFromAbstainers(c, p, s, -lost);
    if (exposed) {
      c.elite[p] -= q;
      c.leader[p] -= q;
      c.rep[p][w] += 2 * r;
      c.rep[0][w] -= 4 * r;
    } else {
      c.elite[p] += q;
      c.rep[p][w] += r;
    }
  } else {
    c.flagenda[p][n] = kFlagFailed;
  }
  actions::capLeader(c);
  actions::capElite(c);
  actions::floorVoters(c);
}

// Corruption: the biggest money, harder with every repetition, watched by
// the anti-corruption commission.
void A21(Campaign& c, Random& rng, int p, int l, int n) {
  if (!actions::validCall(c, p, l, n)) return;
  const int w = c.cw;
  const auto& row = c.ag21[l];
  const double r = row[2];
  actions::bump(c.countfund[p][kCorruptionCount]);
  const double factor = scCountfund(c, p, kCorruptionCount);
  const double h = l == 3 ? 0.7 : byLevel(l, 1, 0.85, 0.7) * M(c, p, 15);
  const double chance = c.leader[p] / 1000 * c.elite[p] / 1000 * h / factor * 100;
  const double escape = chance * c.kpk[w] + actions::draw(rng, -5, 5);
  if (actions::draw(rng, 0, 100) > escape) {
    c.flagenda[p][n] = kFlagCaught;
    actions::flooredLoss(c, p, 0, 1, c.ag14[l][1]);
    for (int s = 1; s <= 3; ++s) actions::flooredLoss(c, p, s, s, 3 * row[1]);
    c.leader[p] *= 0.75;
    c.elite[p] *= 0.75;
    c.cadre[p] *= 0.8;
    c.rep[p][w] += r;
    c.rep[0][w] -= 2 * r;
  } else if (actions::draw(rng, 0, 100) < chance) {
    c.flagenda[p][n] = kFlagSuccess;
    c.fund[p][w] += row[0];
    c.leader[p] *= 1.05;
    c.elite[p] *= 1.05;
  } else {
    c.flagenda[p][n] = kFlagFailed;
    c.leader[p] *= 0.95;
    c.elite[p] *= 0.95;
  }
}

}  // namespace tw
