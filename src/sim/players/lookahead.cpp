// The look ahead: candidate plans for the week, each played out to the
// election in the same few random futures, the best mean share kept.
#include <vector>

#include "sim/actions/actions.h"
#include "sim/core/autoplay.h"
#include "sim/core/flow.h"
#include "sim/core/random.h"
#include "sim/core/tables.h"
#include "sim/players/players.h"
#include "sim/polls/polls.h"

namespace tw {

std::uint64_t lookaheadSeed(std::uint64_t campaignSeed) {
  return mixedSeed(campaignSeed ^ 0x6C6F6F6B61686561ULL);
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

WeekSearch::WeekSearch(const Campaign& c, GameRandom& own, LookaheadSettings settings,
                       Campaign& scratch)
    : c_(&c), own_(&own), settings_(settings), scratch_(&scratch) {
  if (settings_.plans < 1) settings_.plans = 1;
  if (settings_.forks < 1) settings_.forks = 1;
  // Every candidate meets the same futures, so their shares differ by the
  // plan and not by luck.
  forkSeeds_.resize(static_cast<std::size_t>(settings_.forks));
  // Drawn once up front, so the candidates' later draws from own_ cannot alter the futures.
  for (std::uint64_t& seed : forkSeeds_) seed = own_->next();
}

// Averages the final share over one playout per fork seed. Each playout starts from a fresh copy
// of *c_ and draws from its own generator, so scoring a plan leaves own_ where it was and a plan
// scored twice meets the same luck.
double WeekSearch::shareOf(const WeekPlan& plan) {
  double sum = 0;
  for (const std::uint64_t seed : forkSeeds_) {
    Campaign& future = *scratch_;
    future = *c_;
    applyWeekPlan(future, plan);
    GameRandom fork(seed);
    // What the player cannot know: the rivals' plan of the week and the
    // conditions of the weeks to come.
    addAgenda(future, fork);
    // In week 8 this redraws weeks 9 and 10; in week 10 there is nothing left to redraw.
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

bool WeekSearch::managersPlan(WeekPlan& plan) {
  Campaign& planning = *scratch_;
  planning = *c_;
  pressUntilAccepted(planning, *own_);
  if (scWeekCheck(planning) != kPlanAccepted) return false;
  plan = weekPlanOf(planning);
  return true;
}

void WeekSearch::randomPlan(WeekPlan& plan) {
  const Campaign& c = *c_;
  plan = weekPlanOf(c);
  int r1 = 0, r2 = 0;
  rivalsOf(c.selparty, r1, r2);
  const int target = own_->pick(2) == 0 ? r1 : r2;
  for (int i = 0; i < plan.count; ++i) {
    // Later slots still hold codes copied from the campaign that are about to be replaced, so only
    // earlier slots count as repeats.
    int code;
    do code = kLegalCodes[own_->pick(kLegalCodeCount)];
    while (plan.holdsBefore(code, i));
    plan.codes[i] = code;
    plan.targets[i] = target;
  }
}

void WeekSearch::changedPlan(WeekPlan& plan) {
  plan = best_;
  if (plan.count < 1) return;
  const int i = own_->pick(plan.count);
  // An aimed action may instead turn on the other rival.
  if (isAimedCode(plan.codes[i]) && own_->pick(2) == 0) {
    // Finds the party that is neither the player nor the current target: with player 1 and target
    // 2, t stops at 3.
    for (int t = 1; t <= kParties; ++t)
      if (t != plan.targets[i] && t != c_->selparty) {
        plan.targets[i] = t;
        break;
      }
    return;
  }
  // The slot's present code is refused too, or the candidate would equal best_ and waste its
  // playouts.
  int code;
  do code = kLegalCodes[own_->pick(kLegalCodeCount)];
  while (code == best_.codes[i] || plan.holdsElsewhere(code, i));
  plan.codes[i] = code;
}

bool WeekSearch::next() {
  if (done()) return false;
  const int k = k_++;
  // With 10 plans third is 3: candidates 0 to 2 come from managersPlan, 3 to 5 from randomPlan and
  // later ones from changedPlan. Until some plan has scored, managersPlan is used whatever k is,
  // since changedPlan needs a best_ to start from.
  const int third = settings_.plans / 3 > 0 ? settings_.plans / 3 : 1;
  if (k < third || bestShare_ < 0) {
    // A refused plan has still used up its turn, as k_ has already moved on.
    if (!managersPlan(candidate_)) return !done();
  } else if (k < 2 * third) {
    randomPlan(candidate_);
  } else {
    changedPlan(candidate_);
  }
  const double share = shareOf(candidate_);
  if (share > bestShare_) {
    bestShare_ = share;
    best_ = candidate_;
  }
  return !done();
}

// Draws from own_ and leaves the passed source unused, so looking ahead does not shift the
// caller's draws.
bool LookaheadPlanner::planWeek(Campaign& c, Random&) {
  WeekSearch search(c, own_, settings_, *scratch_);
  while (search.next()) {
  }
  if (!search.found()) {
    pressUntilAccepted(c, own_);
    return scWeekCheck(c) == kPlanAccepted;
  }
  applyWeekPlan(c, search.best());
  return scWeekCheck(c) == kPlanAccepted;
}

}  // namespace tw
