/*
 * Checks the three fund-raising actions A19, A20 and A21: what they pay, and what they cost in
 * voters, qualities and reputation. A19 draws nothing, while the outcomes of the other two hang on
 * scripted rolls compared with a chance in percent. The order of the scripted values must
 * therefore match the order in which an action draws, and the tests compare the list of requested
 * ranges as well. Each action has its own counter in countfund, at index 0, 1 and 2.
 */
#include <gtest/gtest.h>

#include "actions_fixture.h"

namespace tw {
namespace {

// Party 1 at the start: leader 601, elite 531, cadre 461, 1,100,001 members.
TEST(FundRaising, TakeFromCadres) {
  struct Case {
    // The income doubles with each level, but the number leaving does not: it is 406356502.748 /
    // 50,000 = 8127.13 at level 1 and the same at level 2.
    int level, manager;
    double income, leaving, cadre;
  };
  const Case cases[] = {
      {1, 0, 406356502.748, 8127.13005496, 461},
      {2, 0, 812713005.496, 8127.13005496, 465},
      {1, 15, 406356502.748, 0, 461},  // the angel: nobody leaves
      {2, 15, 812713005.496, 0, 465},
      {3, 15, 1625426010.992, 0, 469},
  };
  for (const Case& k : cases) {
    Campaign c = test::neutralCampaign();
    test::giveManager(c, 1, k.manager);
    test::ScriptedRandom rng;
    const test::Column before = test::columnOf(c, 1);
    A19(c, rng, 1, k.level, 1);
    const test::Column d = test::change(before, test::columnOf(c, 1));
    SCOPED_TRACE(testing::Message() << "level " << k.level << " manager " << k.manager);
    EXPECT_EQ(c.flagenda[1][1], kFlagSuccess);
    EXPECT_NEAR(d.fund[1], k.income, 1e-3);
    EXPECT_NEAR(d.v[1][0], -k.leaving, 1e-6);
    // Those who leave segment 0 of party 1 arrive in segment 1 of row 0, not in its segment 0.
    EXPECT_NEAR(d.v[0][1], k.leaving, 1e-6);
    EXPECT_DOUBLE_EQ(c.cadre[1], k.cadre);
    EXPECT_EQ(d.rep[1], -5);
    EXPECT_EQ(c.countfund[1][0], 1);
    EXPECT_TRUE(rng.requests.empty());
  }
}

// Take from companies: P = 31.9131 plus the level's random term.
TEST(FundRaising, TakeFromCompanies) {
  struct Case {
    const char* name;
    int level, manager;
    // u1 decides success and u2 exposure. The third scripted value is 0, which keeps P at 31.9131,
    // so a u1 of 50 fails and 0 passes.
    double u1, u2;
    int flag;
    // Both outcomes that pay also cost voters in segments 1 to 3. Row 0 gains reputation on
    // exposure alone, at twice the party's loss: 24 against 12.
    double income, lostPerSegment, elite, leader, rep, rep0;
  };
  const Case cases[] = {
      {"failed", 1, 0, 50, 0, kFlagFailed, 0, 0, 531, 601, 0, 0},
      {"succeeded", 1, 0, 0, 99, kFlagSuccess, 3.5e9, 16000, 539, 601, -6, 0},
      {"exposed", 1, 0, 0, 0, kFlagCaught, 3.5e9, 16000, 523, 593, -12, 24},
      {"succeeded L2, businessman", 2, 12, 0, 99, kFlagSuccess, 10.5e9, 32000, 547, 601, -8, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Campaign c = test::neutralCampaign();
    test::giveManager(c, 1, k.manager);
    test::ScriptedRandom rng{k.u1, k.u2, 0};
    const test::Column before = test::columnOf(c, 1);
    A20(c, rng, 1, k.level, 1);
    const test::Column d = test::change(before, test::columnOf(c, 1));
    EXPECT_EQ(c.flagenda[1][1], k.flag);
    // A failed attempt is not counted here, unlike a corruption run, which counts whatever its
    // outcome.
    EXPECT_EQ(c.countfund[1][1], k.flag == kFlagFailed ? 0 : 1);
    EXPECT_EQ(d.fund[1], k.income);
    for (int s = 1; s <= 3; ++s) {
      EXPECT_DOUBLE_EQ(d.v[1][s], -k.lostPerSegment);
      EXPECT_DOUBLE_EQ(d.v[0][s], k.lostPerSegment);
    }
    EXPECT_DOUBLE_EQ(c.elite[1], k.elite);
    EXPECT_DOUBLE_EQ(c.leader[1], k.leader);
    EXPECT_EQ(d.rep[1], k.rep);
    EXPECT_EQ(d.rep[0], k.rep0);
    // All three draws are made in each case, even when the first roll has already failed.
    EXPECT_EQ(test::drawRanges(rng), (test::Ranges{{0, 100}, {0, 100}, {-5.0 * k.level, 5}}));
  }
}

// Corruption's chance P, probed at its edge: the caught roll just above or
// below the escape threshold (commission 1, random term 0), then the success
// roll just below or above P.
TEST(FundRaising, CorruptionChance) {
  struct Case {
    int level, manager, runsBefore;
    // The levels scale the first-run chance of 39.891375 by 1, 0.85 and 0.7. With the devil, level
    // 2 gives 39.891375 * 0.85 * 2 = 67.8153375, while level 3 stays at 39.891375 * 0.7 =
    // 27.9239625.
    double chance;
  };
  const Case cases[] = {
      {1, 0, 0, 39.891375},                            // first run, factor 0.8
      {1, 0, 2, 31.9131},                              // third run, factor 1
      {1, 16, 0, 79.78275},                            // the devil doubles levels 1 and 2
      {2, 16, 0, 67.8153375}, {3, 16, 0, 27.9239625},  // but not level 3
  };
  // The probes lie this far on either side of the expected chance, so together they pin P to
  // within a millionth of a percent point.
  const double eps = 1e-6;
  for (const Case& k : cases) {
    struct Probe {
      double caughtRoll, successRoll;
      int flag;
    };
    const Probe probes[] = {
        {k.chance + eps, 0, kFlagCaught},
        {k.chance - eps, k.chance - eps, kFlagSuccess},
        {k.chance - eps, k.chance + eps, kFlagFailed},
    };
    for (const Probe& pr : probes) {
      Campaign c = test::neutralCampaign();
      test::giveManager(c, 1, k.manager);
      c.countfund[1][2] = k.runsBefore;
      // The first value is the random term; the caught roll and the success roll follow.
      test::ScriptedRandom rng{0, pr.caughtRoll, pr.successRoll};
      A21(c, rng, 1, k.level, 1);
      SCOPED_TRACE(testing::Message() << "level " << k.level << " manager " << k.manager);
      EXPECT_EQ(c.flagenda[1][1], pr.flag);
      EXPECT_EQ(c.countfund[1][2], k.runsBefore + 1);
      test::Ranges draws{{-5, 5}, {0, 100}};
      // Being caught ends the action before the success roll is drawn.
      if (pr.flag != kFlagCaught) draws.push_back({0, 100});
      EXPECT_EQ(test::drawRanges(rng), draws);
    }
  }
}

TEST(FundRaising, CorruptionOutcomes) {
  // Caught at level 3 with fewer members than the 1,000,000 to lose: all of
  // them go, and segments 2 and 3 empty as well.
  {
    Campaign c = test::neutralCampaign();
    c.voterA[0][1] = 500000;
    // With the term at 0, a caught roll of 99 is far above the chance. No success roll is scripted
    // because none is drawn.
    test::ScriptedRandom rng{0, 99};
    const test::Column before = test::columnOf(c, 1);
    A21(c, rng, 1, 3, 1);
    const test::Column d = test::change(before, test::columnOf(c, 1));
    ASSERT_EQ(c.flagenda[1][1], kFlagCaught);
    EXPECT_EQ(c.voterA[0][1], 0);
    EXPECT_EQ(c.voterA[1][1], 1300001 - 900000);
    EXPECT_EQ(c.voterA[2][1], 0);
    EXPECT_EQ(c.voterA[3][1], 0);
    // Segment 1 of row 0 receives both the 500,000 lost members and the 900,000 voters lost from
    // segment 1.
    EXPECT_EQ(d.v[0][1], 500000 + 900000);
    EXPECT_EQ(d.v[0][2], 800001);
    EXPECT_EQ(d.v[0][3], 700001);
    // Leader and elite keep 75 percent and cadre 80: 601 * 0.75 = 450.75, 531 * 0.75 = 398.25 and
    // 461 * 0.8 = 368.8.
    EXPECT_DOUBLE_EQ(c.leader[1], 450.75);
    EXPECT_DOUBLE_EQ(c.elite[1], 398.25);
    EXPECT_DOUBLE_EQ(c.cadre[1], 368.8);
    EXPECT_EQ(d.rep[1], -170);
    // Row 0 gains twice what the party loses.
    EXPECT_EQ(d.rep[0], 340);
    EXPECT_EQ(d.fund[1], 0);
  }
  // A success pays and may lift the qualities past their caps.
  {
    Campaign c = test::neutralCampaign();
    c.leader[1] = c.elite[1] = 900;
    test::ScriptedRandom rng{0, 0, 0};
    const double funds = c.fund[1][1];
    A21(c, rng, 1, 1, 1);
    ASSERT_EQ(c.flagenda[1][1], kFlagSuccess);
    EXPECT_EQ(c.fund[1][1], funds + 10e9);
    // A rise of 5 percent: 900 * 1.05 = 945.
    EXPECT_DOUBLE_EQ(c.leader[1], 945);
    EXPECT_DOUBLE_EQ(c.elite[1], 945);
  }
}

}  // namespace
}  // namespace tw
