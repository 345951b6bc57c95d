// Party building: recruit cadre, cadre training, recruit elite and the
// national convention raise the party's qualities; practice makes them
// stronger.
#include <algorithm>

#include "sim/actions/action_support.h"
#include "sim/actions/actions.h"

namespace tw {

namespace {

using actions::M;

constexpr int kRecruitCadreCount = 0;
constexpr int kTrainingCount = 1;
constexpr int kEliteCount = 2;  // shared by recruit elite and the convention

// Pays the cost, records the flag and advances the counter, leaving the
// count factor of the new count in `factor`. False when the party cannot pay.
bool payAndCount(Campaign& c, int p, int n, double cost, int counter, double& factor) {
  const int w = c.cw;
  if (c.fund[p][w] < cost) {
    c.flagenda[p][n] = kFlagNoFunds;
    return false;
  }
  c.flagenda[p][n] = kFlagSuccess;
  c.fund[p][w] -= cost;
  actions::bump(c.countman[p][counter]);
  factor = scCountman(c, p, counter);
  return true;
}

double byLevel(int l, double a, double b, double c) {
  return l == 1 ? a : l == 2 ? b : c;
}

}  // namespace

void A15(Campaign& c, Random& rng, int p, int l, int n) {
  if (!actions::validCall(c, p, l, n)) return;
  const int w = c.cw;
  const auto& row = c.ag15[l];
  const double g = byLevel(l, 5, 10, 15) * M(c, p, 10);
  const double share = c.cadre[p] / 10 * M(c, p, 10) + actions::spread(rng, l);
  double factor = 0;
  if (payAndCount(c, p, n, row[0], kRecruitCadreCount, factor)) {
    const double recruits = share / 100 * row[1] * factor;
    voters(c, p)[0][w] += recruits;
    c.voter0[1][w] -= recruits;  // new members come from the first-time voters
    c.cadre[p] += factor * g;
    c.rep[p][w] += row[2];
  }
  actions::capCadre(c);
}

void A16(Campaign& c, Random& rng, int p, int l, int n) {
  if (!actions::validCall(c, p, l, n)) return;
  const int w = c.cw;
  const auto& row = c.ag16[l];
  const double g = byLevel(l, 10, 20, 30) * M(c, p, 10);
  const double s = c.cadre[p] / 10 * M(c, p, 10) + actions::spread(rng, l);
  const double t = c.elite[p] / 10 + actions::spread(rng, l);
  double factor = 0;
  if (payAndCount(c, p, n, row[0], kTrainingCount, factor)) {
    c.cadre[p] += factor * g * (1 + s / 100);
    c.elite[p] += factor * g / 2 * (1 + t / 100);
    c.rep[p][w] += row[2];
  }
  actions::capElite(c);
  actions::capCadre(c);
}

void A17(Campaign& c, Random& rng, int p, int l, int n) {
  if (!actions::validCall(c, p, l, n)) return;
  const int w = c.cw;
  const auto& row = c.ag17[l];
  const double g = byLevel(l, 10, 20, 40);
  const double s = c.leader[p] / 10 + actions::spread(rng, l);
  double factor = 0;
  if (payAndCount(c, p, n, row[0], kEliteCount, factor)) {
    c.elite[p] += factor * g / 2 * (1 + s / 100);
    c.rep[p][w] += row[2];
  }
  actions::capLeader(c);
  actions::capElite(c);
}

// National convention: its gains are drawn only once it is paid for, and
// its count factor stops at 1.5.
void A18(Campaign& c, Random& rng, int p, int l, int n) {
  if (!actions::validCall(c, p, l, n)) return;
  const int w = c.cw;
  const auto& row = c.ag18[l];
  double factor = 0;
  if (payAndCount(c, p, n, row[0], kEliteCount, factor)) {
    static constexpr double kRanges[4][3][2] = {
        {},
        {{5, 10}, {10, 15}, {15, 20}},
        {{10, 15}, {15, 20}, {20, 30}},
        {{20, 30}, {30, 40}, {35, 45}},
    };
    const double scale = std::min(factor, 1.5) * M(c, p, 13);
    double* qualities[3] = {&c.leader[p], &c.elite[p], &c.cadre[p]};
    for (int i = 0; i < 3; ++i)
      *qualities[i] += actions::draw(rng, kRanges[l][i][0], kRanges[l][i][1]) * scale;
    c.rep[p][w] += row[2] * M(c, p, 13);
  }
  actions::capLeader(c);
  actions::capElite(c);
  actions::capCadre(c);
}

}  // namespace tw
