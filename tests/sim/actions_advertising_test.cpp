/*
 * Runs advertising actions of party 1 on a neutral campaign and compares its state before and
 * after. A table drives the main test: each row sets up manager, discount, trend and earlier runs,
 * scripts the one random term and lists the expected changes. The scripted source also records the
 * ranges it was asked for, so the draws are checked along with the results. The other tests cover
 * a party that can't pay and the factors read from the repetition counters.
 */
#include <gtest/gtest.h>

#include "actions_fixture.h"

namespace tw {
namespace {

using test::Ranges;

// Party 1 at the start (leader 601, elite 531), level 1, one run.
struct AdCase {
  const char* name;
  // Also the index into the discount and run counter arrays.
  int type;
  int manager;  // 1..16, 0 = none
  double discount;
  double trend;
  int runsBefore;
  double term;  // the run's random draw
  double price;
  // Voters party 1 gains in segments 1 to 3; the abstainers, party 0, lose the same numbers.
  double seg1, seg2, seg3;
  double rep;
  Ranges draws;
};

// The run is counted before its factor is read. The first print run uses the factor for count 1,
// 0.7, and gives 9292.5; the tenth uses 1.25, and 9292.5 / 0.7 x 1.25 = 16593.75. The eleventh
// reads 0: no voters, but full price and reputation. For the TV owner, 30% off 150e6 leaves 105e6,
// and the row expects a fifth of that, 21e6.
const AdCase kAdCases[] = {
    {"print, first run", 0, 0, 0, 1, 0, 0, 75e6, 9292.5, 9292.5, 0, 3, {{-10, 10}}},
    {"print, 30% off", 0, 0, 0.3, 1, 0, 0, 52.5e6, 9292.5, 9292.5, 0, 3, {{-10, 10}}},
    {"print ignores the trend", 0, 0, 0, 1.5, 0, 0, 75e6, 9292.5, 9292.5, 0, 3, {{-10, 10}}},
    {"print, random term +5", 0, 0, 0, 1, 0, 5, 75e6, 10167.5, 10167.5, 0, 3, {{-10, 10}}},
    {"print, tenth run", 0, 0, 0, 1, 9, 0, 75e6, 16593.75, 16593.75, 0, 3, {{-10, 10}}},
    {"print, eleventh run", 0, 0, 0, 1, 10, 0, 75e6, 0, 0, 0, 3, {{-10, 10}}},
    {"electronic, TV owner, 30% off",
     1,
     10,
     0.3,
     1,
     0,
     0,
     21e6,
     44678.34,
     44678.34,
     22339.17,
     4,
     {{-5, 5}}},
    {"electronic, celebrity",
     1,
     13,
     0,
     1,
     0,
     0,
     150e6,
     44678.34,
     44678.34,
     22339.17,
     12,
     {{-5, 5}}},
    {"social, gadget boom", 2, 0, 0, 1.5, 0, 0, 75e6, 33453, 11151, 11151, 5, {{-5, 10}}},
    {"social, engineer", 2, 8, 0, 1, 0, 0, 75e6, 28992.6, 9664.2, 9664.2, 5, {{-5, 10}}},
    {"online, gadget boom", 3, 0, 0, 1.5, 0, 0, 75e6, 27877.5, 41816.25, 13938.75, 6, {{-8, 8}}},
    {"online ignores the engineer", 3, 8, 0, 1, 0, 0, 75e6, 18585, 27877.5, 9292.5, 6, {{-8, 8}}},
};

TEST(Advertising, PriceVotersAndReputation) {
  for (const AdCase& k : kAdCases) {
    SCOPED_TRACE(k.name);
    Campaign c = test::neutralCampaign();
    test::giveManager(c, 1, k.manager);
    c.diskon[k.type][1] = k.discount;
    c.gadget[1] = k.trend;
    c.countad[1][k.type] = k.runsBefore;
    test::ScriptedRandom rng{k.term};
    const test::Column before = test::columnOf(c, 1);

    actionOfType(k.type)(c, rng, 1, 1, 1);

    const test::Column d = test::change(before, test::columnOf(c, 1));
    EXPECT_EQ(c.flagenda[1][1], kFlagSuccess);
    EXPECT_EQ(c.countad[1][k.type], k.runsBefore + 1);
    EXPECT_NEAR(d.fund[1], -k.price, 1e-6);
    // Segment 0, the cadre members, must stay as it was.
    const double seg[4] = {0, k.seg1, k.seg2, k.seg3};
    for (int s = 0; s < 4; ++s) {
      EXPECT_NEAR(d.v[1][s], seg[s], 1e-6) << "segment " << s;
      EXPECT_NEAR(d.v[0][s], -seg[s], 1e-6) << "segment " << s;
    }
    EXPECT_DOUBLE_EQ(d.rep[1], k.rep);
    EXPECT_DOUBLE_EQ(d.rep[0], -k.rep);
    EXPECT_EQ(test::drawRanges(rng), k.draws);
  }
}

TEST(Advertising, ShortOfFundsChangesNothingAndDrawsNothing) {
  Campaign c = test::neutralCampaign();
  c.countad[1][0] = 4;
  // One unit below the price of a print run.
  c.fund[1][1] = 75e6 - 1;
  test::ScriptedRandom rng;
  const test::Column before = test::columnOf(c, 1);
  A00(c, rng, 1, 1, 1);
  EXPECT_EQ(c.flagenda[1][1], kFlagNoFunds);
  EXPECT_EQ(c.countad[1][0], 4);
  // The funds are checked before the random term is drawn, so a refused run doesn't shift later
  // draws.
  EXPECT_TRUE(rng.requests.empty());
  const test::Column d = test::change(before, test::columnOf(c, 1));
  for (int q = 0; q <= kParties; ++q) {
    EXPECT_EQ(d.fund[q], 0);
    EXPECT_EQ(d.rep[q], 0);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(d.v[q][s], 0);
  }

  // Exactly the price is enough, and the run counts as the fifth.
  c.fund[1][1] = 75e6;
  // Slot 2 keeps this result apart from the refusal flagged in slot 1.
  A00(c, rng, 1, 1, 2);
  EXPECT_EQ(c.flagenda[1][2], kFlagSuccess);
  EXPECT_EQ(c.fund[1][1], 0);
  EXPECT_EQ(c.countad[1][0], 5);
}

TEST(CountFactors, StepsOfTheRepetitionCounters) {
  struct Step {
    int count;
    double ad, man, fund;
  };
  // The advertising factor climbs to 1.25 and drops to 0 at count 11, while the other two go up to
  // 2. The count of 1000 shows that the last step has no upper end.
  const Step steps[] = {{0, 0.7, 1, 0.8},     {1, 0.7, 1, 0.8}, {2, 0.8, 1.2, 0.9},
                        {3, 0.9, 1.4, 1},     {4, 1, 1.6, 1.2}, {5, 1.25, 1.8, 1.4},
                        {10, 1.25, 1.8, 1.4}, {11, 0, 2, 2},    {1000, 0, 2, 2}};
  Campaign c = test::neutralCampaign();
  for (const Step& s : steps) {
    // One value goes into three separate counters, and each function is checked against its own
    // column.
    c.countad[2][3] = c.countman[2][3] = c.countfund[2][3] = s.count;
    EXPECT_EQ(scCountadcheck(c, 2, 3), s.ad) << s.count;
    EXPECT_EQ(scCountman(c, 2, 3), s.man) << s.count;
    EXPECT_EQ(scCountfund(c, 2, 3), s.fund) << s.count;
  }
}

}  // namespace
}  // namespace tw
