// The player strategies of the simulator: every plan they leave is one the
// workroom accepts, and the look ahead plans from a source of its own.
#include "sim/players/players.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "counting_random.h"
#include "sim/actions/actions.h"
#include "sim/core/autoplay.h"
#include "sim/core/flow.h"

namespace tw {
namespace {

using test::CountingRandom;

// Checks each week's plan as the next control would, then lets it run.
class PlanChecker final : public AutoplayObserver {
 public:
  // An ASSERT only returns from this method and the campaign plays on, so the test has to look at
  // HasFatalFailure afterwards. sel3 has no party index: it mirrors the player's row of agenda,
  // slot by slot.
  void afterWeek(const Campaign& c, int week) override {
    const int first = firstSlotOfWeek(c, week);
    for (int n = first; n < first + slotsInWeek(c, week); ++n) {
      const int code = c.agenda[c.selparty][n];
      ASSERT_TRUE(isActionCode(code)) << "week " << week << " slot " << n << ": " << code;
      ASSERT_EQ(c.sel3[n], code);
      // Only later slots are compared, so each pair is checked once; a code may come back in
      // another week.
      for (int m = n + 1; m < first + slotsInWeek(c, week); ++m)
        ASSERT_NE(c.agenda[c.selparty][m], code) << "week " << week;
    }
  }
};

TEST(Players, EveryStrategyLeavesPlansTheWorkroomAccepts) {
  auto c = std::make_unique<Campaign>();
  PlanChecker checker;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomPlanner random;
    LookaheadPlanner lookahead(lookaheadSeed(seed), {.plans = 6, .forks = 2});
    PlayerPlanner* const planners[] = {&random, &lookahead};
    for (PlayerPlanner* planner : planners) {
      GameRandom rng(seed);
      // The seed also picks the party, so six seeds give each party two turns per planner: seed 1
      // plays party 2, seed 3 party 1.
      const AutoplayResult result =
          autoplayCampaign(*c, rng, {static_cast<int>(seed % 3) + 1, 0, 0, planner}, &checker);
      if (::testing::Test::HasFatalFailure()) return;
      EXPECT_EQ(result.weeksRunWithRepeatedCode, 0);
    }
  }
}

TEST(Players, TheLookAheadDrawsNothingFromTheCampaignsSource) {
  auto c = std::make_unique<Campaign>();
  GameRandom generator(17);
  setUpCampaign(*c, generator, {2, 5, 9});
  LookaheadPlanner lookahead(lookaheadSeed(17), {.plans = 6, .forks = 2});
  for (int week = 1; week <= kWeeks; ++week) {
    c->cw = week;
    enterWorkroom(*c, generator);
    // Wrapped around planWeek alone: enterWorkroom and runAgenda draw from generator directly, so
    // their draws stay out of this count.
    CountingRandom counted(generator);
    EXPECT_TRUE(lookahead.planWeek(*c, counted));
    EXPECT_EQ(counted.draws, 0) << "week " << week;
    runAgenda(*c, generator);
  }
}

TEST(Players, TheSameSeedsGiveTheSameLookAheadCampaign) {
  auto a = std::make_unique<Campaign>(), b = std::make_unique<Campaign>();
  for (Campaign* c : {a.get(), b.get()}) {
    GameRandom rng(23);
    // Built afresh for each campaign, like rng: a shared planner would start the second campaign
    // wherever its own source had got to.
    LookaheadPlanner lookahead(lookaheadSeed(23), {.plans = 6, .forks = 2});
    autoplayCampaign(*c, rng, {3, 0, 0, &lookahead});
  }
  EXPECT_EQ(std::memcmp(a.get(), b.get(), sizeof(Campaign)), 0);
}

}  // namespace
}  // namespace tw
