// Dirty strategies: fake survey, black campaign, uproar news, hijack of a
// rival's elite and money politics. Each is a gamble on a chance from the
// party's qualities; four of them can be found out by the election monitor.
#include <initializer_list>

#include "sim/actions/action_support.h"
#include "sim/actions/actions.h"

namespace tw {

namespace {

using actions::M;

// The two rolls of a dirty action, drawn before the funds test.
struct Gamble {
  bool succeeded;
  bool escaped;
};

Gamble roll(Campaign& c, Random& rng, double chance) {
  const double escape = chance * c.kpu[c.cw];
  const bool succeeded = actions::draw(rng, 0, 100) < chance;
  const bool escaped = actions::draw(rng, 0, 100) < escape;
  return {succeeded, escaped};
}

// Pays the cost and records the outcome of the rolls: 0 short of funds,
// 3 caught (whatever the success roll said), 2 failed, 1 success.
int settle(Campaign& c, int p, int n, double cost, Gamble g) {
  const int w = c.cw;
  int flag = kFlagNoFunds;
  if (c.fund[p][w] >= cost) {
    c.fund[p][w] -= cost;
    flag = !g.escaped ? kFlagCaught : !g.succeeded ? kFlagFailed : kFlagSuccess;
  }
  c.flagenda[p][n] = flag;
  return flag;
}

double byLevel(int l, double a, double b, double c) {
  return l == 1 ? a : l == 2 ? b : c;
}

}  // namespace

void A10(Campaign& c, Random& rng, int p, int l, int n) {
  if (!actions::validCall(c, p, l, n)) return;
  const int w = c.cw;
  const auto& row = c.ag10[l];
  const double v = row[1];
  const double r = row[2];
  const double chance =
      (c.elite[p] / 10 + actions::spread(rng, l)) * byLevel(l, 0.75, 1, 1.5) * M(c, p, 2);
  const int flag = settle(c, p, n, row[0], roll(c, rng, chance));
  if (flag == kFlagCaught) {
    c.rep[p][w] -= 2 * r;
    c.rep[0][w] += 4 * r;
    actions::flooredLoss(c, p, 1, 1, 1 * v);
    actions::flooredLoss(c, p, 2, 2, 2 * v);
    actions::flooredLoss(c, p, 3, 3, 2 * v);
  } else if (flag == kFlagSuccess) {
    c.rep[p][w] += r;
    const double won = v * chance / 100;
    actions::gainFromAbstainers(c, p, 1, 1 * won);
    actions::gainFromAbstainers(c, p, 2, 2 * won);
    actions::gainFromAbstainers(c, p, 3, 2 * won);
  }
}

// Black campaign: aimed at a rival. Found out, the attacker's losses go half
// to the abstainers and half to the target.
void A11(Campaign& c, Random& rng, int p, int l, int n) {
  if (!actions::validCall(c, p, l, n)) return;
  const int w = c.cw;
  const int tp = actions::settleTarget(c, rng, p, n);
  const auto& row = c.ag11[l];
  const double v = row[1];
  const double r = row[2];
  const double lead = c.leader[p], elite = c.elite[p], cadre = c.cadre[p];
  double base = 0;
  if (l == 1) base = (cadre / 10 + actions::spread(rng, l)) * 0.75;
  if (l == 2) base = cadre * elite / 10000 + actions::spread(rng, l);
  if (l == 3) base = (cadre * elite * lead / 10000000 + actions::spread(rng, l)) * 1.5;
  const double chance = base * M(c, p, 8);
  const int flag = settle(c, p, n, row[0], roll(c, rng, chance));
  if (flag == kFlagCaught) {
    c.rep[p][w] -= 2 * r;
    c.rep[tp][w] += r;
    c.rep[0][w] += 4 * r;
    static constexpr double kLoss[4] = {0, 2, 3, 2};  // times V, segments 1..3
    for (int s = 1; s <= 3; ++s) {
      const double half = kLoss[s] * v / 2;
      double& seg = voters(c, p)[s][w];
      if (seg < 2 * half) {
        c.voter0[s][w] += seg;
        seg = 0;
      } else {
        seg -= 2 * half;
        c.voter0[s][w] += half;
      }
      voters(c, tp)[s][w] += half;  // the target gains its half in any case
    }
  } else if (flag == kFlagSuccess) {
    c.rep[tp][w] -= r;
    const double wc = c.ag21[l][1];  // the corruption table's voter base
    actions::flooredLoss(c, tp, 1, 1, 2 * wc);
    actions::flooredLoss(c, tp, 2, 2, 3 * wc);
    actions::flooredLoss(c, tp, 3, 3, 2 * wc);
  }
}

// Uproar news: first-time and swing voters come, critical voters turn away.
void A12(Campaign& c, Random& rng, int p, int l, int n) {
  if (!actions::validCall(c, p, l, n)) return;
  const int w = c.cw;
  const auto& row = c.ag12[l];
  const double v = row[1];
  const double r = row[2];
  const double chance = c.cadre[p] * c.elite[p] / 10000 * byLevel(l, 0.75, 1, 1.25);
  const int flag = settle(c, p, n, row[0], roll(c, rng, chance));
  if (flag == kFlagCaught) {
    c.rep[p][w] -= 2 * r;
    c.rep[0][w] += 4 * r;
    actions::flooredLoss(c, p, 1, 1, 3 * v);
    actions::flooredLoss(c, p, 2, 2, 2 * v);
    actions::flooredLoss(c, p, 3, 3, 2 * v);
  } else if (flag == kFlagSuccess) {
    c.rep[p][w] += r;
    const double moved = v * chance / 100;
    actions::gainFromAbstainers(c, p, 1, 3 * moved);
    actions::gainFromAbstainers(c, p, 2, 2 * moved);
    actions::gainFromAbstainers(c, p, 3, -1 * moved);
  }
}

// Hijack of a rival's elite: no monitor roll, but a failure hands the
// target quality, reputation and voters.
void A13(Campaign& c, Random& rng, int p, int l, int n) {
  if (!actions::validCall(c, p, l, n) || l > 2) return;  // no level 3
  const int w = c.cw;
  const int tp = actions::settleTarget(c, rng, p, n);
  const auto& row = c.ag13[l];
  const double r = row[2];
  const double chance = c.leader[p] * c.elite[p] / 10000 * (l == 1 ? 1 : 1.25) * M(c, p, 6);
  const double h = row[1] * chance / 100;
  const bool succeeded = actions::draw(rng, 0, 100) < chance;
  if (c.fund[p][w] < row[0]) {
    c.flagenda[p][n] = kFlagNoFunds;
  } else {
    c.fund[p][w] -= row[0];
    // Winner and loser of the contest for the elite.
    const int gainer = succeeded ? p : tp;
    const int loser = succeeded ? tp : p;
    c.flagenda[p][n] = succeeded ? kFlagSuccess : kFlagFailed;
    c.rep[gainer][w] += r;
    c.rep[loser][w] -= r;
    if (succeeded) c.rep[0][w] += r;
    c.elite[gainer] += 30;
    c.elite[loser] -= 30;
    c.leader[gainer] += 50;
    c.leader[loser] -= 50;
    for (int s : {0, 2, 3}) {
      voters(c, gainer)[s][w] += h;
      voters(c, loser)[s][w] -= h;
    }
  }
  actions::capLeader(c);
  actions::capElite(c);
  actions::floorVoters(c);
}

// Money politics: bought members join the cadre, the cadre's quality suffers.
void A14(Campaign& c, Random& rng, int p, int l, int n) {
  if (!actions::validCall(c, p, l, n)) return;
  const int w = c.cw;
  const auto& row = c.ag14[l];
  const double v = row[1];
  const double r = row[2];
  const double chance = c.cadre[p] * c.elite[p] / 10000 * byLevel(l, 0.75, 1.15, 1.25);
  const int flag = settle(c, p, n, row[0], roll(c, rng, chance));
  if (flag == kFlagCaught) {
    c.rep[p][w] -= r;
    c.rep[0][w] += 2 * r;
    c.cadre[p] -= 50;
    actions::flooredLoss(c, p, 0, 1, 0.5 * v);
    actions::flooredLoss(c, p, 1, 1, 0.5 * v);
    actions::flooredLoss(c, p, 2, 2, 0.5 * v);
    actions::flooredLoss(c, p, 3, 3, 1 * v);
  } else if (flag == kFlagSuccess) {
    c.cadre[p] -= 25;
    voters(c, p)[0][w] += v;
    c.voter0[1][w] -= v;
  }
}

}  // namespace tw
