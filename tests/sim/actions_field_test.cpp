/*
 * Runs the campaign actions of types 4 to 8 directly, without the weekly agenda, and compares one
 * week column before and after the call. A table row sets the week, level, manager, disaster value
 * and scripted draw, and states the flag, price, voter gains and reputation to expect. The voters
 * and reputation that party 1 gains must leave row 0, so their totals stay the same. Two further
 * tests cover the funds check, at its edge for door to door and far below the price for all five
 * types.
 */
#include <gtest/gtest.h>

#include "actions_fixture.h"

namespace tw {
namespace {

// Party 1 at the start: leader 601, elite 531, cadre 461, 1,100,001 members.
struct FieldCase {
  const char* name;
  int type;
  int level;
  int week;
  int manager;
  double disaster;  // `bencana` of the week
  double term;      // the random draw, percent scale
  int flag;
  // Positive when money is spent; the check negates it. The first row's 2,200,002,000 is 1,100,001
  // members at 2,000 each.
  double paid;
  // Gains of party 1, negative for losses. Segment 0 has no field because it must not move.
  double seg1, seg2, seg3;
  double rep;
};

// Some rows differ in one input to isolate its effect. Going from disaster 1 to 3, social L3 wins
// 110,000.1 more voters in segment 1 and twice that in segment 2, at the same price and
// reputation.
const FieldCase kFieldCases[] = {
    {"door to door L3 pays per member", 4, 3, 1, 0, 1, 0, kFlagSuccess, 2200002000, 101420.0922,
     101420.0922, 202840.1844, 7},
    {"door to door L1, student", 4, 1, 1, 1, 1, 0, kFlagSuccess, 0, 760.6506915, 760.6506915,
     1521.301383, 7},
    {"closed room L2, secretary", 5, 2, 1, 2, 1, 0, kFlagSuccess, 225e6, 0, 37956.57, 75913.14, 1},
    {"open space L1 in week 3", 6, 1, 3, 0, 1, 0, kFlagFailed, 575e6, -307932.39135, -205288.2609,
     -102644.13045, -5},
    {"open space L1 in week 3, lawyer", 6, 1, 3, 5, 1, 0, kFlagFailed, 375e6, -307932.39135,
     -205288.2609, -102644.13045, -5},
    {"open space L3 in week 6", 6, 3, 6, 0, 1, 0, kFlagFailed, 2450e6, -857593.4481, -571728.9654,
     -285864.4827, -27},
    {"open space L1 in week 7", 6, 1, 7, 0, 1, 0, kFlagSuccess, 375e6, 187068.05865, 124712.0391,
     62356.01955, -5},
    {"social L3 in a disaster week", 7, 3, 1, 0, 3, 0, kFlagSuccess, 975e6, 257200.15, 514400.3,
     257200.15, 7},
    {"social L3 in a calm week", 7, 3, 1, 0, 1, 0, kFlagSuccess, 975e6, 147200.05, 294400.1,
     147200.05, 7},
    {"social L1, doctor", 7, 1, 1, 4, 1, 0, kFlagSuccess, 75e6, 20220.01, 40440.02, 20220.01, 3},
    {"creative L1, designer, term +10", 8, 1, 1, 6, 1, 10, kFlagSuccess, 150e6, 132510, 198765,
     66255, 2},
};

TEST(FieldCampaigns, PriceVotersReputationAndFlag) {
  for (const FieldCase& k : kFieldCases) {
    SCOPED_TRACE(k.name);
    Campaign c = test::neutralCampaign(k.week);
    test::giveManager(c, 1, k.manager);
    c.bencana[k.week] = k.disaster;
    test::ScriptedRandom rng{k.term};
    const test::Column before = test::columnOf(c, k.week);

    // Slot 5 decides where the flag is written, while the changes are looked for in column k.week,
    // whatever week that slot belongs to.
    actionOfType(k.type)(c, rng, 1, k.level, 5);

    const test::Column d = test::change(before, test::columnOf(c, k.week));
    EXPECT_EQ(c.flagenda[1][5], k.flag);
    EXPECT_NEAR(d.fund[1], -k.paid, 1e-3);
    const double seg[4] = {0, k.seg1, k.seg2, k.seg3};
    for (int s = 0; s < 4; ++s) {
      EXPECT_NEAR(d.v[1][s], seg[s], 1e-4) << "segment " << s;
      EXPECT_NEAR(d.v[0][s], -seg[s], 1e-4) << "segment " << s;
    }
    EXPECT_NEAR(d.rep[1], k.rep, 1e-9);
    EXPECT_NEAR(d.rep[0], -k.rep, 1e-9);
    // One draw, its spread narrowing with the level.
    const double half = k.level == 1 ? 15 : k.level == 2 ? 10 : 5;
    EXPECT_EQ(test::drawRanges(rng), (test::Ranges{{-half, half}}));
  }
}

// Door to door is free at level 1, but not for a party in debt; the factor
// is drawn before the funds test either way.
TEST(FieldCampaigns, FreeDoorToDoorNeedsFundsOfZeroOrMore) {
  for (double funds : {-1.0, 0.0}) {
    Campaign c = test::neutralCampaign();
    c.fund[1][1] = funds;
    test::ScriptedRandom rng;
    const double members = c.voterA[1][1];
    A04(c, rng, 1, 1, 1);
    EXPECT_EQ(c.flagenda[1][1], funds < 0 ? kFlagNoFunds : kFlagSuccess) << funds;
    // Compares two booleans: the members must change exactly when the funds allow the action.
    EXPECT_EQ(c.voterA[1][1] != members, funds >= 0) << funds;
    EXPECT_EQ(c.fund[1][1], funds);
    EXPECT_EQ(rng.requests.size(), 1u);
  }
}

TEST(FieldCampaigns, ShortOfFundsChangesNothing) {
  for (int type = 4; type <= 8; ++type) {
    Campaign c = test::neutralCampaign(3);
    // The funds test reads the column of the week being played, so the shortage is set in column
    // 3.
    c.fund[1][3] = 1000;
    test::ScriptedRandom rng;
    const test::Column before = test::columnOf(c, 3);
    actionOfType(type)(c, rng, 1, 3, 9);
    const test::Column d = test::change(before, test::columnOf(c, 3));
    EXPECT_EQ(c.flagenda[1][9], kFlagNoFunds) << type;
    EXPECT_EQ(d.fund[1], 0) << type;
    EXPECT_EQ(d.rep[1], 0) << type;
    for (int s = 0; s < 4; ++s) EXPECT_EQ(d.v[1][s], 0) << type;
  }
}

}  // namespace
}  // namespace tw
