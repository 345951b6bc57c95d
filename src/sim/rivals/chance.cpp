// The success chance estimator: chance 1 is the estimated chance of success,
// chance 2 the chance of not being found out, both in percent.
#include <algorithm>

#include "sim/actions/actions.h"
#include "sim/rivals/rivals.h"
#include "sim/rivals/target.h"

namespace tw {

namespace {

// The chance of winning a contest of two sides each given a uniform swing,
// in its discrete form: x is the quality difference plus the offset.
double debateOdds(double x, double d) {
  return x * (x + 1) / 2 / d;
}

constexpr int kCorruptionCounter = 2;

// The corruption count factor as it stands; the estimate never advances it.
double corruptionFactor(const Campaign& c, int p) {
  const double f = scCountfund(c, p, kCorruptionCounter);
  // The factor table never gives 0; keep a broken one from dividing by zero.
  return f > 0 ? f : 1;
}

// The estimate for any source of chance; the game's own generator gets an
// instance of its own whose draws need no virtual call.
template <class Source>
void estimate(Campaign& c, Source& rng, int code, int n, int p) {
  c.urrut = n;
  int r1 = 0, r2 = 0;
  rivalsOf(p, r1, r2);
  // Only a rival is a target; anything else (0 included) has none chosen yet.
  if (c.targetparty[p][n] != r1 && c.targetparty[p][n] != r2) aimAtRival(c, rng, p, n);
  // Debates, the dirty strategies and the two risky fund raisers carry a risk worth
  // estimating; every other code is sure to work and stay unnoticed.
  if (!isEstimatedCode(code)) {
    c.chance[1][n] = c.chance[2][n] = 100;
    return;
  }
  double chance1 = 100;
  double chance2 = 100;
  const int t = c.targetparty[p][n];

  const double l = c.leader[p], e = c.elite[p], k = c.cadre[p];
  const double w1 = c.kpu[c.cw];
  const double w2 = c.kpk[c.cw];
  const auto m = [&](int perk) { return managerMultiplier(c, p, perk); };

  // By type, then by level (index 0..2).
  const int level = codeLevel(code) - 1;
  switch (codeType(code)) {
    case agenda::kDebate:
      if (level == 0) {
        chance1 = debateOdds(e - c.elite[t] + 500, 2500);
      } else if (level == 1) {
        chance1 =
            debateOdds(e - c.elite[r1] + 400, 1600) * debateOdds(e - c.elite[r2] + 400, 1600) / 100;
      } else {
        chance1 = debateOdds(l - c.leader[t] + 400, 1600);
      }
      break;
    case agenda::kFakeSurvey: {
      const double swing[] = {15, 10, 5}, weight[] = {0.75, 1, 1.5};
      chance1 = (e / 10 + rng.uniform(-swing[level], swing[level])) * weight[level] * m(2);
      chance2 = w1 * chance1;
      break;
    }
    case agenda::kBlackCampaign:
      if (level == 0)
        chance1 = (k / 10 + rng.uniform(-15, 15)) * 0.75 * m(8);
      else if (level == 1)
        chance1 = (k * e / 10000 + rng.uniform(-10, 10)) * 1 * m(8);
      else
        chance1 = (k * e * l / 10000000 + rng.uniform(-5, 5)) * 1.5 * m(8);
      chance2 = w1 * chance1;
      break;
    case agenda::kUproarNews: {
      const double weight[] = {0.75, 1, 1.25};
      chance1 = k * e / 10000 * weight[level];
      chance2 = w1 * chance1;
      break;
    }
    case agenda::kHijackPartyElite:
      chance1 = l * e / 10000 * (level == 0 ? 1 : 1.25) * m(6);
      break;
    case agenda::kMoneyPolitics: {
      const double weight[] = {0.75, 1.15, 1.25};
      chance1 = k * e / 10000 * weight[level];
      chance2 = w1 * chance1;
      break;
    }
    case agenda::kTakeFromCompanies: {  // higher levels risk more
      const double low = -5.0 * (level + 1);
      chance1 = (l / 1000 * e / 1000 * m(11) + rng.uniform(low, 5) / 100) * 100;
      break;
    }
    case agenda::kCorruption: {  // the devil helps only levels 1, 2
      const double weight[] = {1, 0.85, 0.7};
      const double perk = level == 2 ? 1 : m(15);
      chance1 = l / 1000 * e / 1000 * weight[level] / corruptionFactor(c, p) * 100 * perk;
      chance2 = chance1 * w2 + rng.uniform(-5, 5);
      break;
    }
    default:  // no risk worth estimating
      break;
  }

  // Chance 2 was taken from the uncut chance 1; only the upper bound applies.
  c.chance[1][n] = std::min(chance1, 100.0);
  c.chance[2][n] = std::min(chance2, 100.0);
}

// Stands in for the dice with the middle of every range and the first entry
// of every pick: the estimate as its formulas expect it, with no draw made.
struct MiddleOfTheRange {
  double uniform(double a, double b) { return (a + b) / 2; }
  int pick(int) { return 0; }
};

}  // namespace

Chances expectedChances(const Campaign& c, int code, int n, int p) {
  Campaign copy = c;
  MiddleOfTheRange middle;
  estimate(copy, middle, code, n, p);
  return {copy.chance[1][n], copy.chance[2][n]};
}

void scChance(Campaign& c, Random& rng, int code, int n, int p) {
  estimate(c, rng, code, n, p);
}
void scChance(Campaign& c, GameRandom& rng, int code, int n, int p) {
  estimate(c, rng, code, n, p);
}

}  // namespace tw
