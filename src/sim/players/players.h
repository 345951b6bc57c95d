#pragma once
// How the player's party plans a week when nobody sits at the screen: the
// manager's-choice button (the default), a random legal plan, or a look
// ahead that plays candidate plans out to the election on copies of the
// campaign and keeps the best.
#include <cstdint>
#include <memory>
#include <vector>

#include "sim/core/campaign.h"
#include "sim/core/random.h"
#include "sim/players/week_plan.h"

namespace tw {

class PlayerPlanner {
 public:
  virtual ~PlayerPlanner() = default;
  // Plans the player's slots of week `cw`, once the workroom has been
  // entered, into the agenda and the planner's selections, as closing the
  // planner leaves them. Returns whether the next control accepts the plan.
  virtual bool planWeek(Campaign& c, Random& rng) = 0;
};

// A uniform legal code per slot from the campaign's own source, drawn again
// while it repeats a code of the week.
class RandomPlanner final : public PlayerPlanner {
 public:
  bool planWeek(Campaign& c, Random& rng) override;
};

struct LookaheadSettings {
  int plans = 48;  // candidate plans a week
  int forks = 16;  // random futures each candidate is played out in
};

// Each week tries `plans` candidates (manager's-choice presses, random legal
// plans, and changes to the best so far), each played out to the election
// `forks` times with manager's choice for the later weeks, and keeps the one
// with the best mean final share of the three parties' votes. Candidates and
// forks draw from a source of its own, so the campaign draws nothing more.
// In its forks the rivals plan the week afresh and the later weeks'
// conditions are drawn anew: the look ahead knows what the player knows.
class LookaheadPlanner final : public PlayerPlanner {
 public:
  LookaheadPlanner(std::uint64_t seed, LookaheadSettings settings);
  ~LookaheadPlanner() override;
  bool planWeek(Campaign& c, Random& rng) override;

 private:
  GameRandom own_;
  LookaheadSettings settings_;
  std::unique_ptr<Campaign> scratch_;
};

// The look ahead's search of one week, a candidate at a time, so it can be
// spread over frames: the futures' seeds are drawn from `own` at once, each
// candidate's choices as it comes. `c` (the campaign at the week's
// workroom, its plan in the player's slots or not), `own` and `scratch`
// must outlive the search.
class WeekSearch {
 public:
  WeekSearch(const Campaign& c, GameRandom& own, LookaheadSettings settings, Campaign& scratch);
  // Plays out the next candidate in every future; false once all are done.
  bool next();
  bool done() const { return k_ >= settings_.plans; }
  // A plan's mean final share over the same futures.
  double shareOf(const WeekPlan& plan);
  bool found() const { return bestShare_ >= 0; }
  const WeekPlan& best() const { return best_; }
  double bestShare() const { return bestShare_; }

 private:
  bool managersPlan(WeekPlan& plan);
  void randomPlan(WeekPlan& plan);
  void changedPlan(WeekPlan& plan);

  const Campaign* c_;
  GameRandom* own_;
  LookaheadSettings settings_;
  Campaign* scratch_;
  std::vector<std::uint64_t> forkSeeds_;
  int k_ = 0;
  WeekPlan best_, candidate_;
  double bestShare_ = -1;
};

// The look ahead's own seed for a campaign of seed `campaignSeed`.
std::uint64_t lookaheadSeed(std::uint64_t campaignSeed);

// The player's share of the three parties' final tallies.
double finalShare(const Campaign& c);

}  // namespace tw
