/*
 * Fills week columns, runs scSurvey or scStats on them and checks the shares these store back in
 * the campaign. One scSurvey call writes all three surveys of a week, with the undecided in row 0
 * and the parties in rows 1 to 3. It draws three values for survey1, then four for survey2, then
 * those survey3 may need, so a scripted source has to list its numbers in that order. scStats
 * draws nothing and stores the player's share of each segment.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "campaign_fixture.h"
#include "scripted_random.h"
#include "sim/core/tables.h"
#include "sim/polls/polls.h"

namespace tw {
namespace {

// A fresh campaign in week 1 led by party 1.
Campaign freshCampaign() {
  Campaign c = test::neutralCampaign();
  c.selparty = 1;
  return c;
}

// Week column w with the given party totals (all in segment 1) and
// abstainers (all in segment 1).
Campaign columnWith(int w, double t1, double t2, double t3, double abstainers) {
  Campaign c;
  c.selparty = 1;
  c.voterA[1][w] = t1;
  c.voterB[1][w] = t2;
  c.voterC[1][w] = t3;
  c.voter0[1][w] = abstainers;
  return c;
}

double sumOf(const double (&survey)[4][kWeeks + 1], int w) {
  return survey[0][w] + survey[1][w] + survey[2][w] + survey[3][w];
}

TEST(Surveys, SharesAddUpToOneInEveryWeek) {
  GameRandom rng(11);
  Campaign c = freshCampaign();
  for (int w = 1; w <= kWeeks; ++w) {
    SCOPED_TRACE(w);
    scSurvey(c, rng, w);
    // survey1 is spread over the parties alone, so nothing goes to row 0.
    EXPECT_EQ(c.survey1[0][w], 0);
    EXPECT_NEAR(sumOf(c.survey1, w), 1, 1e-12);
    EXPECT_NEAR(sumOf(c.survey2, w), 1, 1e-12);
    EXPECT_NEAR(sumOf(c.survey3, w), 1, 1e-12);
  }
}

TEST(Surveys, NoiseDrawnPartiesFirstThenTheUndecided) {
  // Week 2: undecided block 3 x 60 / 3 = 60, so the accurate survey sees
  // 10, 20, 20 and 50 percent before its noise.
  Campaign c = columnWith(2, 12, 24, 24, 40);
  // Three zeros leave survey1 at 12/60, 24/60 and 24/60. The other four go to survey2 as points:
  // 10 + 1, 20 + 2, 20 + 3 and 50 - 4 for the undecided. That makes 102, so each is divided by
  // 102.
  test::ScriptedRandom rng{0, 0, 0, 1, 2, 3, -4};
  scSurvey(c, rng, 2);
  ASSERT_EQ(rng.requests.size(), 7u);  // the hundred survey adds no noise here
  for (int i = 0; i < 3; ++i) EXPECT_EQ(rng.requests[i].b, 2);
  for (int i = 3; i < 7; ++i) EXPECT_EQ(rng.requests[i].b, 4);
  const double raw[] = {46, 11, 22, 23};
  for (int q = 0; q <= kParties; ++q) EXPECT_NEAR(c.survey2[q][2], raw[q] / 102, 1e-12) << q;
  EXPECT_NEAR(c.survey1[1][2], 0.2, 1e-12);
  EXPECT_NEAR(c.survey1[3][2], 0.4, 1e-12);
}

TEST(Surveys, HundredSurveyInWeekTenIsExact) {
  GameRandom rng(3);
  Campaign c = freshCampaign();
  const double all = 100000015;
  scSurvey(c, rng, 10);
  double parties = 0;
  for (int p = 1; p <= kParties; ++p) {
    double t = 0;
    for (int s = 0; s < 4; ++s) t += voters(c, p)[s][10];
    parties += t;
    EXPECT_NEAR(c.survey3[p][10], t / all, 1e-15) << p;
  }
  EXPECT_NEAR(c.survey3[0][10], 1 - parties / all, 1e-12);
}

TEST(Surveys, HundredSurveyDrawnAgainWhenTheBiasLeavesNoAbstainers) {
  // Week 1: the parties already hold everyone, so the 9-point overstatement
  // would give the abstainers -27.
  Campaign c = columnWith(1, 20, 30, 50, 0);
  // Seven zeros serve the first two surveys; the last three are the new draws, one per party: (20
  // + 0.5) / 100, (30 - 0.5) / 100 and (50 + 1) / 100. They add up to 1.01, which leaves the
  // abstainers -0.01, and no further draw follows.
  test::ScriptedRandom rng{0, 0, 0, 0, 0, 0, 0, 0.5, -0.5, 1};
  scSurvey(c, rng, 1);
  ASSERT_EQ(rng.requests.size(), 10u);
  for (int i = 7; i < 10; ++i) EXPECT_EQ(rng.requests[i].a, -2);
  EXPECT_NEAR(c.survey3[1][1], 0.205, 1e-12);
  EXPECT_NEAR(c.survey3[2][1], 0.295, 1e-12);
  EXPECT_NEAR(c.survey3[3][1], 0.51, 1e-12);
  EXPECT_NEAR(c.survey3[0][1], -0.01, 1e-12);  // stored as it comes out
}

TEST(Surveys, NoVotersAtAllGiveFiniteShares) {
  for (bool noisy : {false, true}) {
    Campaign c;
    test::ScriptedRandom quiet;
    GameRandom loud(5);
    // The cast gives both branches the type Random&; the two generator classes do not convert to
    // each other.
    Random& rng = noisy ? static_cast<Random&>(loud) : quiet;
    scSurvey(c, rng, 4);
    for (int q = 0; q <= kParties; ++q) {
      EXPECT_TRUE(std::isfinite(c.survey1[q][4]));
      EXPECT_TRUE(std::isfinite(c.survey2[q][4]));
      EXPECT_TRUE(std::isfinite(c.survey3[q][4]));
    }
  }
}

TEST(Statistics, PlayersShareOfEachSegment) {
  Campaign c = freshCampaign();
  c.selparty = 2;
  // An empty segment must give a share of 0, not 0 / 0.
  c.voterA[2][3] = c.voterB[2][3] = c.voterC[2][3] = 0;  // nobody in swing
  scStats(c, 3);
  EXPECT_EQ(c.tcw, 3);
  EXPECT_DOUBLE_EQ(c.stat[3][0], 1400001.0 / (1100001.0 + 1400001 + 2000001));
  EXPECT_DOUBLE_EQ(c.stat[3][1], 1400001.0 / (1300001.0 + 1400001 + 1000001));
  EXPECT_EQ(c.stat[3][2], 0);
  EXPECT_DOUBLE_EQ(c.stat[3][3], 900001.0 / (700001.0 + 900001 + 1300001));
}

TEST(Statistics, NoPlayerPartyOrNoWeekTouchesNothingOutside) {
  Campaign c = freshCampaign();
  for (int player : {0, 4, -1}) {
    c.selparty = player;
    scStats(c, 2);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(c.stat[2][s], 0);
  }
  // A marker: a valid call sets tcw to its week, a week outside the table must leave it alone.
  c.tcw = 5;
  scStats(c, 0);
  scStats(c, 11);
  EXPECT_EQ(c.tcw, 5);
}

}  // namespace
}  // namespace tw
