#include <gtest/gtest.h>

#include <cmath>

#include "actions_fixture.h"

namespace tw {
namespace {

constexpr double kTop = 99.999999;  // the highest roll

// Uproar news of party 1 at level 1 (cadre 461, elite 531): P = 18.359325,
// and with a monitor of 0.75 it escapes below 13.76949375.
TEST(DirtyStrategies, RollsDecideCaughtFailedOrWon) {
  struct Case {
    double success, escape;
    int flag;
  };
  const Case cases[] = {
      {18.35, 13.76, kFlagSuccess},
      {18.36, 13.76, kFlagFailed},
      {0, 13.77, kFlagCaught},
      {kTop, 13.77, kFlagCaught},
  };
  for (const Case& k : cases) {
    Campaign c = test::neutralCampaign();
    c.kpu[1] = 0.75;
    test::ScriptedRandom rng{k.success, k.escape};
    A12(c, rng, 1, 1, 1);
    EXPECT_EQ(c.flagenda[1][1], k.flag) << k.success << " " << k.escape;
    EXPECT_EQ(c.fund[1][1], 30000000001.0 - 75e6);
    EXPECT_EQ(test::drawRanges(rng), (test::Ranges{{0, 100}, {0, 100}}));
  }
}

// With no quality at all the chance is 0: every dirty action paid for is
// found out, and the hijack always fails. With the chance and the escape
// chance at 100 or more, nothing is found out and everything succeeds, even
// on the highest rolls.
TEST(DirtyStrategies, ChanceAtTheExtremes) {
  for (int type = 10; type <= 14; ++type)
    for (int level = 1; level <= (type == 13 ? 2 : 3); ++level)
      for (bool capable : {false, true}) {
        Campaign c = test::neutralCampaign();
        c.targetparty[1][1] = 2;
        c.leader[1] = c.elite[1] = c.cadre[1] = capable ? 2000 : 0;
        c.fund[1][1] = 1e11;  // money politics at level 3 costs 50,000 M
        test::ScriptedRandom rng;
        if (type <= 11) rng.then(0);  // the spread of P
        const double roll = capable ? kTop : 0;
        rng.then(roll).then(roll);
        actionOfType(type)(c, rng, 1, level, 1);
        const int expected = capable ? kFlagSuccess : type == 13 ? kFlagFailed : kFlagCaught;
        EXPECT_EQ(c.flagenda[1][1], expected) << type << " level " << level << " " << capable;
      }
}

// A caught black campaign at level 1 with plenty of voters, then with too
// few swing voters.
TEST(DirtyStrategies, CaughtBlackCampaign) {
  for (double swing : {800001.0, 100000.0}) {
    Campaign c = test::neutralCampaign();
    c.targetparty[1][1] = 2;
    c.voterA[2][1] = swing;
    test::ScriptedRandom rng{0, 0, kTop};  // spread, success, escape
    const test::Column before = test::columnOf(c, 1);
    A11(c, rng, 1, 1, 1);
    const test::Column d = test::change(before, test::columnOf(c, 1));
    ASSERT_EQ(c.flagenda[1][1], kFlagCaught);
    const double lost[4] = {0, 240000, std::min(swing, 360000.0), 240000};
    const double toAbstainers[4] = {0, 120000, swing < 360000 ? swing : 180000, 120000};
    const double toTarget[4] = {0, 120000, 180000, 120000};
    for (int s = 1; s <= 3; ++s) {
      EXPECT_DOUBLE_EQ(d.v[1][s], -lost[s]) << s;
      EXPECT_DOUBLE_EQ(d.v[0][s], toAbstainers[s]) << s;
      EXPECT_DOUBLE_EQ(d.v[2][s], toTarget[s]) << s;
    }
    EXPECT_EQ(d.rep[1], -30);
    EXPECT_EQ(d.rep[2], 15);
    EXPECT_EQ(d.rep[0], 60);
    EXPECT_EQ(d.fund[1], -187.5e6);
  }
}

// The effects of a success or of being found out, party by party and
// segment by segment (segment 0 = cadre members).
struct EffectCase {
  const char* name;
  int type, level, party, target;
  double rolls[3];
  double seg1Of;  // first-time voters of the acting party, 0 = as at the start
  int flag;
  int moved;  // party whose voters are checked against the abstainers
  double seg[4];
  double rep;  // of the moved party
  double cadreAfter;
};

const EffectCase kEffects[] = {
    {"black campaign L3 hits the target",
     11,
     3,
     1,
     3,
     {0, 0, 0},
     0,
     kFlagSuccess,
     3,
     {0, -600000, -900000, -600000},
     -15,
     461},
    {"fake survey caught with 50,000 first-time voters",
     10,
     1,
     1,
     0,
     {0, 0, kTop},
     50000,
     kFlagCaught,
     1,
     {0, -50000, -200000, -200000},
     -16,
     461},
    {"fake survey L1 wins",
     10,
     1,
     1,
     0,
     {0, 0, 0},
     0,
     kFlagSuccess,
     1,
     {0, 39825, 79650, 79650},
     8,
     461},
    {"uproar news L1 wins",
     12,
     1,
     1,
     0,
     {0, 0},
     0,
     kFlagSuccess,
     1,
     {0, 55077.975, 36718.65, -18359.325},
     6,
     461},
    {"money politics wins for party 3",
     14,
     1,
     3,
     0,
     {0, 0},
     0,
     kFlagSuccess,
     3,
     {400000, 0, 0, 0},
     0,
     646},
    {"money politics caught",
     14,
     1,
     1,
     0,
     {0, kTop},
     0,
     kFlagCaught,
     1,
     {-200000, -200000, -200000, -400000},
     -40,
     411},
};

TEST(DirtyStrategies, EffectsOnVotersAndReputation) {
  for (const EffectCase& k : kEffects) {
    SCOPED_TRACE(k.name);
    Campaign c = test::neutralCampaign();
    c.targetparty[k.party][1] = k.target;
    if (k.seg1Of != 0) voters(c, k.party)[1][1] = k.seg1Of;
    test::ScriptedRandom rng{k.rolls[0], k.rolls[1], k.rolls[2]};
    const test::Column before = test::columnOf(c, 1);
    actionOfType(k.type)(c, rng, k.party, k.level, 1);
    const test::Column d = test::change(before, test::columnOf(c, 1));
    ASSERT_EQ(c.flagenda[k.party][1], k.flag);
    for (int s = 0; s < 4; ++s) {
      EXPECT_NEAR(d.v[k.moved][s], k.seg[s], 1e-6) << s;
      // Segment 0 moves to or from the abstainers' first-time voters.
      const double abstainers = s == 1 ? -k.seg[0] - k.seg[1] : s == 0 ? 0 : -k.seg[s];
      EXPECT_NEAR(d.v[0][s], abstainers, 1e-6) << s;
    }
    EXPECT_DOUBLE_EQ(d.rep[k.moved], k.rep);
    EXPECT_DOUBLE_EQ(c.cadre[k.party], k.cadreAfter);
  }
}

// Hijack of party 2's elite by party 1 (P = 31.9131, H = 15,956.55).
TEST(DirtyStrategies, HijackMovesQualityAndMembersAndFloors) {
  for (bool won : {true, false}) {
    Campaign c = test::neutralCampaign();
    c.targetparty[1][1] = 2;
    c.voterB[0][1] = 10000;  // fewer members than H
    test::ScriptedRandom rng{won ? 0.0 : 50.0};
    const test::Column before = test::columnOf(c, 1);
    A13(c, rng, 1, 1, 1);
    const test::Column d = test::change(before, test::columnOf(c, 1));
    const double h = 15956.55;
    const double sign = won ? 1 : -1;
    EXPECT_EQ(c.flagenda[1][1], won ? kFlagSuccess : kFlagFailed);
    EXPECT_NEAR(d.v[1][0], sign * h, 1e-6);
    EXPECT_NEAR(c.voterB[0][1], won ? 0 : 10000 + h, 1e-6);
    EXPECT_NEAR(d.v[1][2], sign * h, 1e-6);
    EXPECT_NEAR(d.v[2][3], -sign * h, 1e-6);
    EXPECT_EQ(d.v[1][1], 0);
    EXPECT_EQ(c.elite[1], 531 + sign * 30);
    EXPECT_EQ(c.leader[2], 721 - sign * 50);
    EXPECT_EQ(d.rep[1], sign * 10);
    EXPECT_EQ(d.rep[2], -sign * 10);
    EXPECT_EQ(d.rep[0], won ? 10 : 0);
  }
}

// Short of funds: the rolls are still drawn, then nothing but the hijack's
// caps and floors happens.
TEST(DirtyStrategies, ShortOfFundsDrawsFirstAndChangesNothing) {
  struct Case {
    int type, level;
    test::Ranges draws;
  };
  const Case cases[] = {
      {10, 2, {{-10, 10}, {0, 100}, {0, 100}}},
      {11, 1, {{-1, 2}, {-15, 15}, {0, 100}, {0, 100}}},
      {12, 3, {{0, 100}, {0, 100}}},
      {13, 2, {{-1, 2}, {0, 100}}},
      {14, 1, {{0, 100}, {0, 100}}},
  };
  for (const Case& k : cases) {
    Campaign c = test::neutralCampaign();
    c.fund[1][1] = 1000;
    c.elite[2] = 950;     // above the cap, as corruption can leave it
    c.voterC[1][1] = -5;  // a negative cell
    test::ScriptedRandom rng;
    const test::Column before = test::columnOf(c, 1);
    actionOfType(k.type)(c, rng, 1, k.level, 1);
    const test::Column d = test::change(before, test::columnOf(c, 1));
    EXPECT_EQ(c.flagenda[1][1], kFlagNoFunds) << k.type;
    EXPECT_EQ(test::drawRanges(rng), k.draws) << k.type;
    EXPECT_EQ(d.fund[1], 0) << k.type;
    EXPECT_EQ(d.rep[1], 0) << k.type;
    const bool hijack = k.type == 13;
    EXPECT_EQ(c.elite[2], hijack ? kEliteCap : 950) << k.type;
    EXPECT_EQ(c.voterC[1][1], hijack ? 0 : -5) << k.type;
  }
}

}  // namespace
}  // namespace tw
