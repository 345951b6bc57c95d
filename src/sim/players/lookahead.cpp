// The look ahead: candidate plans for the week, each played out to the
// election in the same few random futures, the best mean share kept.
#include <vector>

#include "sim/actions/actions.h"
#include "sim/core/autoplay.h"
#include "sim/core/flow.h"
#include "sim/core/tables.h"
#include "sim/players/players.h"
#include "sim/polls/polls.h"

namespace tw {

namespace {

// splitmix64's finaliser: unrelated seeds from related ones.
std::uint64_t mixed(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

}  // namespace

std::uint64_t lookaheadSeed(std::uint64_t campaignSeed) {
  return mixed(campaignSeed ^ 0x6C6F6F6B61686561ULL);
}

double finalShare(const Campaign& c) {
  return countShare(c, c.selparty);
}

LookaheadPlanner::LookaheadPlanner(std::uint64_t seed, LookaheadSettings settings)
    : own_(seed), settings_(settings), scratch_(std::make_unique<Campaign>()) {
  if (settings_.plans < 1) settings_.plans = 1;
  if (settings_.forks < 1) settings_.forks = 1;
}

LookaheadPlanner::~LookaheadPlanner() = default;

double LookaheadPlanner::meanShare(const Campaign& c, const WeekPlan& plan,
                                   const std::uint64_t* forkSeeds) {
  double sum = 0;
  for (int r = 0; r < settings_.forks; ++r) {
    Campaign& future = *scratch_;
    future = c;
    applyWeekPlan(future, plan);
    GameRandom fork(forkSeeds[r]);
    // What the player cannot know: the rivals' plan of the week and the
    // conditions of the weeks to come.
    addAgenda(future, fork);
    if (future.cw < kWeeks) drawConditions(future, fork, future.cw + 1);
    runAgenda(future, fork);
    for (int week = future.cw + 1; week <= kWeeks; ++week) {
      future.cw = week;
      playWeek(future, fork);
    }
    finalTally(future);
    sum += finalShare(future);
  }
  return sum / settings_.forks;
}

bool LookaheadPlanner::managersPlan(const Campaign& c, WeekPlan& plan) {
  Campaign& planning = *scratch_;
  planning = c;
  pressUntilAccepted(planning, own_);
  if (scWeekCheck(planning) != kPlanAccepted) return false;
  plan = weekPlanOf(planning);
  return true;
}

void LookaheadPlanner::randomPlan(const Campaign& c, WeekPlan& plan) {
  plan = weekPlanOf(c);
  int r1 = 0, r2 = 0;
  rivalsOf(c.selparty, r1, r2);
  const int target = own_.pick(2) == 0 ? r1 : r2;
  for (int i = 0; i < plan.count; ++i) {
    int code;
    do code = kLegalCodes[own_.pick(kLegalCodeCount)];
    while (plan.holdsBefore(code, i));
    plan.codes[i] = code;
    plan.targets[i] = target;
  }
}

void LookaheadPlanner::changedPlan(const Campaign& c, const WeekPlan& best, WeekPlan& plan) {
  plan = best;
  if (plan.count < 1) return;
  const int i = own_.pick(plan.count);
  // An aimed action may instead turn on the other rival.
  if (isAimedCode(plan.codes[i]) && own_.pick(2) == 0) {
    for (int t = 1; t <= kParties; ++t)
      if (t != plan.targets[i] && t != c.selparty) {
        plan.targets[i] = t;
        break;
      }
    return;
  }
  int code;
  do code = kLegalCodes[own_.pick(kLegalCodeCount)];
  while (code == best.codes[i] || plan.holdsElsewhere(code, i));
  plan.codes[i] = code;
}

bool LookaheadPlanner::planWeek(Campaign& c, Random&) {
  // Every candidate meets the same futures, so their shares differ by the
  // plan and not by luck.
  std::vector<std::uint64_t> forkSeeds(settings_.forks);
  for (std::uint64_t& seed : forkSeeds) seed = own_.next();

  const int third = settings_.plans / 3 > 0 ? settings_.plans / 3 : 1;
  WeekPlan best, candidate;
  double bestShare = -1;
  for (int k = 0; k < settings_.plans; ++k) {
    if (k < third || bestShare < 0) {
      if (!managersPlan(c, candidate)) continue;
    } else if (k < 2 * third) {
      randomPlan(c, candidate);
    } else {
      changedPlan(c, best, candidate);
    }
    const double share = meanShare(c, candidate, forkSeeds.data());
    if (share > bestShare) {
      bestShare = share;
      best = candidate;
    }
  }
  if (bestShare < 0) {
    pressUntilAccepted(c, own_);
    return scWeekCheck(c) == kPlanAccepted;
  }
  applyWeekPlan(c, best);
  return scWeekCheck(c) == kPlanAccepted;
}

}  // namespace tw
