#pragma once
// The coach: for each week the campaign played, what the look ahead would
// have planned from that week's state, and how much it would have changed
// the expected final share against the plan the player made. The states
// are kept as the weeks are played (just before each resolution); the
// search runs afterwards, a candidate at a time, from a source of its own
// seeded from the campaign's seed, so the campaign's own draws are never
// touched.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "sim/core/campaign.h"
#include "sim/core/random.h"
#include "sim/players/players.h"
#include "sim/players/week_plan.h"

namespace tw {

struct WeekAdvice {
  int week = 0;
  WeekPlan played;   // the player's plan
  WeekPlan advised;  // the look ahead's plan (the played one when nothing beat it)
  double playedShare = 0, advisedShare = 0;  // mean final shares over the same futures
  // The expected change of the final share, in points.
  double points() const { return 100 * (advisedShare - playedShare); }
  // Whether slot i of the advised plan differs from the played one.
  bool changed(int i) const;
};

class Coach {
 public:
  explicit Coach(LookaheadSettings settings = {});
  ~Coach();

  // Forgets every kept week and any advice (a new or a loaded campaign).
  void clear();
  // Keeps the state of week c.cw as it is just before it resolves, the
  // player's plan in its slots.
  void keepWeek(const Campaign& c);
  bool kept(int week) const;

  // Sets the search of every kept week up, from the campaign's seed.
  void begin(std::uint64_t campaignSeed);
  bool begun() const { return begun_; }
  // Plays out up to `candidates` more candidates; true once every kept
  // week is advised.
  bool advance(int candidates);
  bool ready() const { return begun_ && next_ >= searches_.size(); }
  // The advice, week by week, once ready.
  const std::vector<WeekAdvice>& advice() const { return advice_; }

 private:
  struct Search;
  LookaheadSettings settings_;
  std::array<std::unique_ptr<Campaign>, kWeeks + 1> states_;
  std::vector<std::unique_ptr<Search>> searches_;
  std::vector<WeekAdvice> advice_;
  std::size_t next_ = 0;
  bool begun_ = false;
};

// The coach's own seed for week `week` of a campaign of seed `campaignSeed`.
std::uint64_t coachSeed(std::uint64_t campaignSeed, int week);

}  // namespace tw
