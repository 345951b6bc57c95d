#pragma once
// How the player's party plans a week when nobody sits at the screen: the
// manager's-choice button (the default), a random legal plan, or a look
// ahead that plays candidate plans out to the election on copies of the
// campaign and keeps the best.
#include <cstdint>
#include <memory>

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
  double meanShare(const Campaign& c, const WeekPlan& plan, const std::uint64_t* forkSeeds);
  bool managersPlan(const Campaign& c, WeekPlan& plan);
  void randomPlan(const Campaign& c, WeekPlan& plan);
  void changedPlan(const Campaign& c, const WeekPlan& best, WeekPlan& plan);

  GameRandom own_;
  LookaheadSettings settings_;
  std::unique_ptr<Campaign> scratch_;
};

// The look ahead's own seed for a campaign of seed `campaignSeed`.
std::uint64_t lookaheadSeed(std::uint64_t campaignSeed);

// The player's share of the three parties' final tallies.
double finalShare(const Campaign& c);

}  // namespace tw
