// The screens' rules that draw nothing: party figures, focus effects, the
// splash fade, the week opening's shades and the leaderboard's dates.
#include <gtest/gtest.h>

#include "screens/leaderboard_overlay.h"
#include "screens/screen_rules.h"
#include "sim/core/tables.h"

namespace tw {
namespace {

// Each row is one party's state straight after initVar, so a change to the starting values or to
// the formatting shows up here.
TEST(PartyFigures, ShowTheStartingTable) {
  struct Row {
    int party;
    const char *leader, *elite, *cadre, *members, *funds;
  };
  const Row rows[] = {{1, "60%", "53%", "46%", "1,100 K", "30,000 M"},
                      {2, "72%", "64%", "55%", "1,400 K", "22,000 M"},
                      {3, "86%", "75%", "67%", "2,000 K", "12,500 M"}};
  Campaign c;
  initVar(c);
  for (const Row& r : rows) {
    const PartyFigures f = partyFigures(c, r.party);
    EXPECT_EQ(f.leaderText, r.leader) << r.party;
    EXPECT_EQ(f.eliteText, r.elite) << r.party;
    EXPECT_EQ(f.cadreText, r.cadre) << r.party;
    EXPECT_EQ(f.members, r.members) << r.party;
    EXPECT_EQ(f.funds, r.funds) << r.party;
  }
}

// The effect is multiplied by 200,000 voters and shown in thousands: 0.777777778 * 200 rounds to
// 155.56, while 5 * 200 is whole and drops its decimals.
TEST(FocusEffect, ThousandsOfVotersWithTwoDecimalsWhenFractional) {
  EXPECT_EQ(focusEffectText(0.777777778), "+155.56 k");
  EXPECT_EQ(focusEffectText(2.333333333), "+466.67 k");
  EXPECT_EQ(focusEffectText(5), "+1,000 k");
  EXPECT_EQ(focusEffectText(0), "+0 k");
}

// At 60 frames a second the fade rises for 60 frames, holds for 120 and falls for 60, which makes
// 240.
TEST(SplashFade, RisesHoldsAndFallsOverFourSeconds) {
  constexpr int f = 60;
  EXPECT_EQ(splashLengthFrames(f), 240);
  EXPECT_DOUBLE_EQ(splashOpacity(0, f), 0);
  EXPECT_DOUBLE_EQ(splashOpacity(30, f), 0.5);
  EXPECT_DOUBLE_EQ(splashOpacity(60, f), 1);
  EXPECT_DOUBLE_EQ(splashOpacity(179, f), 1);
  EXPECT_DOUBLE_EQ(splashOpacity(210, f), 0.5);
  EXPECT_DOUBLE_EQ(splashOpacity(240, f), 0);
}

// The first number is the frames left in the cycle. The shade is a tenth of it, rounded down, less
// one and never below 0: 49 gives 3 and 19 gives 0.
TEST(WeekOpeningShade, RunsFromDarkestToLightestEveryFiftyFrames) {
  const int expected[][2] = {{50, 4}, {49, 3}, {40, 3}, {39, 2}, {30, 2},
                             {29, 1}, {20, 1}, {19, 0}, {0, 0}};
  for (const auto& e : expected) EXPECT_EQ(weekOpeningShade(e[0]), e[1]) << e[0];
}

// Day 1 is 31 December 1899. A fraction is the time of day and is dropped, as with 46379.75.
TEST(LeaderboardDate, DayCountsFromTheLastDayOf1899) {
  EXPECT_EQ(dayCountDate(25569), "1970-01-01");
  EXPECT_EQ(dayCountDate(46379.75), "2026-12-23");
  EXPECT_EQ(dayCountDate(45351), "2024-02-29");
  EXPECT_EQ(dayCountDate(1), "1899-12-31");
}

}  // namespace
}  // namespace tw
