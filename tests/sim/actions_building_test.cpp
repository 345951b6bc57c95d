/*
 * Runs the party building actions, types 15 to 18, and checks the qualities, members, cost and
 * counter they leave behind. The table test scripts the draws and compares a snapshot of the
 * campaign with its state after one action. Two further tests hold the caps: over a long series of
 * actions, and when the acting party can't pay. Types 17 and 18 share a repetition counter, so a
 * run of one raises the gains of the other.
 */
#include <gtest/gtest.h>

#include "actions_fixture.h"

namespace tw {
namespace {

// Party 1 at the start: leader 601, elite 531, cadre 461.
struct BuildCase {
  const char* name;
  int type, level, manager, countBefore;
  // Draws left out are 0. Three are scripted for each row, and an action that asks for fewer
  // leaves the rest unused.
  double draws[3];
  double recruits;  // cadre members gained from the first-time voters
  // Levels after the action, not gains.
  double leader, elite, cadre;
  double rep, paid;
  test::Ranges ranges;
};

// With draws 5, 10 and 15, a first convention adds just these. After one run the count is 2 and
// the factor 1.2, so it adds 6, 12 and 18: 607, 543 and 479. After four runs the counter's factor
// would be 1.8, but the convention stops at 1.5: 7.5, 15 and 22.5. The sultan doubles the gains,
// so a drawn 20 lifts the leader from 601 to 641.
const BuildCase kBuildCases[] = {
    {"first recruit cadre", 15, 1, 0, 0, {}, 46100, 601, 531, 466, 3, 150e6, {{-15, 15}}},
    {"recruit cadre, former army", 15, 1, 11, 0, {}, 69150, 601, 531, 468.5, 3, 150e6, {{-15, 15}}},
    {"second recruit cadre L2", 15, 2, 0, 1, {}, 110640, 601, 531, 473, 4, 450e6, {{-10, 10}}},
    {"cadre training L1",
     16,
     1,
     0,
     0,
     {},
     0,
     601,
     538.655,
     475.61,
     4,
     187.5e6,
     {{-15, 15}, {-15, 15}}},
    {"recruit elite L1", 17, 1, 0, 0, {}, 0, 601, 539.005, 461, 3, 150e6, {{-15, 15}}},
    {"convention, first",
     18,
     1,
     0,
     0,
     {5, 10, 15},
     0,
     606,
     541,
     476,
     6,
     600e6,
     {{5, 10}, {10, 15}, {15, 20}}},
    {"convention after a recruit elite",
     18,
     1,
     0,
     1,
     {5, 10, 15},
     0,
     607,
     543,
     479,
     6,
     600e6,
     {{5, 10}, {10, 15}, {15, 20}}},
    {"convention after four runs, capped",
     18,
     1,
     0,
     4,
     {5, 10, 15},
     0,
     608.5,
     546,
     483.5,
     6,
     600e6,
     {{5, 10}, {10, 15}, {15, 20}}},
    {"convention, sultan",
     18,
     3,
     14,
     0,
     {20, 30, 35},
     0,
     641,
     591,
     531,
     4,
     2250e6,
     {{20, 30}, {30, 40}, {35, 45}}},
};

int counterSlot(int type) {
  // Types 15, 16, 17 and 18 give slots 0, 1, 2 and 2.
  return type == 18 ? 2 : type - 15;
}

TEST(PartyBuilding, GainsCostAndCounter) {
  for (const BuildCase& k : kBuildCases) {
    SCOPED_TRACE(k.name);
    Campaign c = test::neutralCampaign();
    test::giveManager(c, 1, k.manager);
    c.countman[1][counterSlot(k.type)] = k.countBefore;
    test::ScriptedRandom rng;
    for (double d : k.draws) rng.then(d);
    const test::Column before = test::columnOf(c, 1);

    actionOfType(k.type)(c, rng, 1, k.level, 1);

    const test::Column d = test::change(before, test::columnOf(c, 1));
    EXPECT_EQ(c.flagenda[1][1], kFlagSuccess);
    EXPECT_EQ(c.countman[1][counterSlot(k.type)], k.countBefore + 1);
    EXPECT_NEAR(d.v[1][0], k.recruits, 1e-6);
    // New cadre members enter the party's segment 0 but leave the abstainers' segment 1, the
    // first-time voters.
    EXPECT_NEAR(d.v[0][1], -k.recruits, 1e-6);
    EXPECT_NEAR(c.leader[1], k.leader, 1e-9);
    EXPECT_NEAR(c.elite[1], k.elite, 1e-9);
    EXPECT_NEAR(c.cadre[1], k.cadre, 1e-9);
    EXPECT_DOUBLE_EQ(d.rep[1], k.rep);
    // Unlike advertising, this reputation isn't taken from the abstainers.
    EXPECT_EQ(d.rep[0], 0);
    EXPECT_EQ(d.fund[1], -k.paid);
    EXPECT_EQ(test::drawRanges(rng), k.ranges);
  }
}

TEST(PartyBuilding, CadreStaysAtItsCap) {
  Campaign c = test::neutralCampaign();
  c.cadre[1] = 890;
  test::ScriptedRandom rng;
  for (int n = 1; n <= 20; ++n) {
    // Odd slots recruit cadre and even ones train it, so both actions meet the cap in turn.
    actionOfType(n % 2 ? 15 : 16)(c, rng, 1, 3, n);
    EXPECT_EQ(c.cadre[1], kCadreCap);
  }
  EXPECT_LE(c.elite[1], kEliteCap);
}

// Short of funds: the counter stays, the shares are still drawn (except the
// convention's gains) and the action's caps still apply to every party.
TEST(PartyBuilding, ShortOfFundsStillCaps) {
  struct Case {
    int type;
    std::size_t draws;
    bool leaderCapped, eliteCapped, cadreCapped;
  };
  const Case cases[] = {
      {15, 1, false, false, true},
      {16, 2, false, true, true},
      {17, 1, true, true, false},
      {18, 0, true, true, true},
  };
  for (const Case& k : cases) {
    Campaign c = test::neutralCampaign();
    c.fund[1][1] = 1000;
    // Party 2 doesn't act, so a change in its qualities can only come from the caps.
    c.leader[2] = c.elite[2] = c.cadre[2] = 950;
    test::ScriptedRandom rng;
    actionOfType(k.type)(c, rng, 1, 1, 1);
    EXPECT_EQ(c.flagenda[1][1], kFlagNoFunds) << k.type;
    EXPECT_EQ(c.countman[1][counterSlot(k.type)], 0) << k.type;
    EXPECT_EQ(c.fund[1][1], 1000) << k.type;
    EXPECT_EQ(rng.requests.size(), k.draws) << k.type;
    // A quality the action doesn't cap must keep its 950.
    EXPECT_EQ(c.leader[2], k.leaderCapped ? kLeaderCap : 950) << k.type;
    EXPECT_EQ(c.elite[2], k.eliteCapped ? kEliteCap : 950) << k.type;
    EXPECT_EQ(c.cadre[2], k.cadreCapped ? kCadreCap : 950) << k.type;
  }
}

}  // namespace
}  // namespace tw
