// The coach: the look ahead's plan for each week a campaign played, from the
// state the week was planned in, against the player's own plan.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "counting_random.h"
#include "sim/core/autoplay.h"
#include "sim/players/coach.h"

namespace tw {
namespace {

struct KeepWeeks final : AutoplayObserver {
  explicit KeepWeeks(Coach& c) : coach(c) {}
  void beforeResolve(const Campaign& c) override { coach.keepWeek(c); }
  Coach& coach;
};

// Plays the campaign of `seed` for `party` by manager's choice, its weeks
// kept with the coach; returns the draws the campaign made.
long playAndKeep(Campaign& c, Coach& coach, std::uint64_t seed, int party) {
  GameRandom generator(seed);
  test::CountingRandom counted(generator);
  KeepWeeks keep(coach);
  autoplayCampaign(c, counted, {.party = party, .focus = 4, .manager = 12}, &keep);
  return counted.draws;
}

TEST(Coach, AdvisesEveryWeekOfAPinnedCampaign) {
  auto c = std::make_unique<Campaign>();
  Coach coach({.plans = 12, .forks = 4});
  playAndKeep(*c, coach, 5, 1);
  coach.begin(5);
  EXPECT_FALSE(coach.ready());
  EXPECT_TRUE(coach.advance(1 << 30));
  ASSERT_EQ(coach.advice().size(), static_cast<std::size_t>(kWeeks));
  int improved = 0;
  for (const WeekAdvice& a : coach.advice()) {
    SCOPED_TRACE(a.week);
    // The player's own plan is among what it weighs: it never advises worse.
    EXPECT_GE(a.advisedShare, a.playedShare);
    EXPECT_GE(a.points(), 0);
    EXPECT_EQ(a.played.count, a.advised.count);
    bool anyChange = false;
    for (int i = 0; i < a.advised.count; ++i) anyChange = anyChange || a.changed(i);
    EXPECT_EQ(anyChange, a.points() > 0);
    improved += a.points() > 0;
  }
  EXPECT_GT(improved, 0);
  // Pinned: week 1's plan and what it expects; week 5's plan nothing beat.
  const WeekAdvice& first = coach.advice()[0];
  const int played[] = {11, 50, 45}, advised[] = {54, 48, 53};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(first.played.codes[i], played[i]);
    EXPECT_EQ(first.advised.codes[i], advised[i]);
  }
  EXPECT_NEAR(first.points(), 2.3247, 1e-3);
  EXPECT_EQ(coach.advice()[4].points(), 0);
  // The same seed gives the same advice.
  Coach again({.plans = 12, .forks = 4});
  auto d = std::make_unique<Campaign>();
  playAndKeep(*d, again, 5, 1);
  again.begin(5);
  // In slices of one candidate, as a browser's frames run it.
  while (!again.advance(1)) {
  }
  for (int w = 0; w < kWeeks; ++w) {
    EXPECT_EQ(again.advice()[w].points(), coach.advice()[w].points()) << w + 1;
    for (int i = 0; i < coach.advice()[w].advised.count; ++i)
      EXPECT_EQ(again.advice()[w].advised.codes[i], coach.advice()[w].advised.codes[i]);
  }
}

// The search draws from sources of its own: the campaign draws what it
// draws without a coach, and its state is left as it was.
TEST(Coach, LeavesTheCampaignsDrawsAndStateAlone) {
  auto plain = std::make_unique<Campaign>();
  Coach unused;
  GameRandom generator(9);
  test::CountingRandom counted(generator);
  autoplayCampaign(*plain, counted, {.party = 2, .focus = 4, .manager = 12});

  auto coached = std::make_unique<Campaign>();
  Coach coach({.plans = 6, .forks = 2});
  EXPECT_EQ(playAndKeep(*coached, coach, 9, 2), counted.draws);
  const auto before = std::make_unique<Campaign>(*coached);
  coach.begin(9);
  coach.advance(1 << 30);
  EXPECT_EQ(std::memcmp(before.get(), coached.get(), sizeof(Campaign)), 0);
  EXPECT_EQ(coached->voterAall, plain->voterAall);
  EXPECT_EQ(coached->voterBall, plain->voterBall);
  EXPECT_EQ(coached->voterCall, plain->voterCall);
}

// A campaign continued from a save is coached in the weeks it knows; a
// new campaign forgets the old one's.
TEST(Coach, CoachesTheWeeksKeptAndForgetsThemOnClear) {
  struct FromWeek4 final : AutoplayObserver {
    explicit FromWeek4(Coach& c) : coach(c) {}
    void beforeResolve(const Campaign& c) override {
      if (c.cw >= 4) coach.keepWeek(c);
    }
    Coach& coach;
  };
  auto c = std::make_unique<Campaign>();
  Coach coach({.plans = 3, .forks = 1});
  GameRandom generator(3);
  FromWeek4 keep(coach);
  autoplayCampaign(*c, generator, {.party = 3}, &keep);
  for (int w = 0; w <= kWeeks; ++w) EXPECT_EQ(coach.kept(w), w >= 4) << w;
  coach.begin(3);
  coach.advance(1 << 30);
  ASSERT_EQ(coach.advice().size(), 7u);
  EXPECT_EQ(coach.advice().front().week, 4);
  EXPECT_EQ(coach.advice().back().week, kWeeks);
  coach.clear();
  EXPECT_FALSE(coach.kept(4));
  coach.begin(3);
  EXPECT_TRUE(coach.ready());
  EXPECT_TRUE(coach.advice().empty());
}

}  // namespace
}  // namespace tw
