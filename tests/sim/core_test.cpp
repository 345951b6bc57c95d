/*
 * Checks the base the actions build on: the starting table, the slot calendar, the manager and
 * price tables, the opening step and the random source. Most tests fill a campaign with the set-up
 * functions they need and compare single cells with known values. The opening step also relies on
 * the manager and focus tables being filled first, and its voter moves must keep the size of the
 * electorate.
 */
#include <gtest/gtest.h>

#include "campaign_fixture.h"
#include "scripted_random.h"
#include "sim/core/flow.h"
#include "sim/core/tables.h"

namespace tw {
namespace {

// Sums the 16 cells of one column. Moving voters between rows or segments keeps this total, so a
// change reveals voters lost or counted twice.
double electorate(const Campaign& c, int w) {
  double total = 0;
  for (int q = 0; q <= kParties; ++q)
    for (int s = 0; s < 4; ++s) total += voters(c, q)[s][w];
  return total;
}

TEST(NewCampaign, StartsWithTheStartingTableInEveryWeek) {
  const Campaign c = test::neutralCampaign();
  for (int w = 1; w <= kWeeks; ++w) {
    EXPECT_DOUBLE_EQ(electorate(c, w), 100000015) << "week " << w;
    EXPECT_EQ(c.fund[1][w], 30000000001.0);
    EXPECT_EQ(c.fund[2][w], 22000000001.0);
    EXPECT_EQ(c.fund[3][w], 12500000001.0);
    EXPECT_EQ(c.rep[0][w], 600);
    for (int p = 1; p <= kParties; ++p) EXPECT_EQ(c.rep[p][w], 0);
    EXPECT_EQ(c.voter0[0][w], 0);
  }
  for (int p = 1; p <= kParties; ++p)
    for (int n = 1; n <= kSlots; ++n) {
      EXPECT_EQ(c.agenda[p][n], kNotPlanned);
      EXPECT_EQ(c.flagenda[p][n], kFlagUnresolved);
      EXPECT_EQ(c.targetparty[p][n], 0);
    }
}

TEST(NewCampaign, OutdoorBanAndUndiscountedMedia) {
  GameRandom rng(7);
  // newgame draws at random, so the rules are checked over many new games.
  for (int run = 0; run < 50; ++run) {
    Campaign c;
    initVar(c);
    newgame(c, rng);
    for (int w = 1; w <= kWeeks; ++w) {
      EXPECT_EQ(c.tutup[w], w <= 6 ? -2 : 1);
      for (int m = 0; m < 4; ++m) {
        if (c.adadiskon[m][w] == 0) {
          EXPECT_EQ(c.diskon[m][w], 0);
        }
      }
    }
  }
}

TEST(Calendar, TenWeeksCoverEverySlotOnce) {
  Campaign c;
  scNourut(c);
  int next = 1;
  for (int w = 1; w <= kWeeks; ++w) {
    // Each week must begin right after the last slot of the week before, which rules out gaps and
    // overlaps.
    EXPECT_EQ(c.nourut[w][0], next);
    next += c.nourut[w][1];
  }
  EXPECT_EQ(next, kSlots + 1);
  EXPECT_EQ(c.nourut[10][0], 48);
  EXPECT_EQ(c.nourut[10][1], 8);
}

TEST(ReferenceTables, ManagersNeutralUntilCommitted) {
  Campaign c;
  managerVar(c);
  for (auto& row : c.mng) EXPECT_EQ(row[0], 1);
  // The rows come in blocks of 16 per party, and the column is the manager's number.
  EXPECT_EQ(c.mng[0][1], 1.5);  // student, party 1
  EXPECT_EQ(c.mng[16][1], 3);   // student, party 2
  EXPECT_EQ(c.mng[32][1], 3);   // student, party 3
  c.selmanager[2] = 10;
  commitManager(c, 2);
  EXPECT_EQ(managerMultiplier(c, 2, 9), 0.2);
  // Party 1 has committed no manager, so its multiplier stays neutral.
  EXPECT_EQ(managerMultiplier(c, 1, 9), 1);
}

TEST(ReferenceTables, PriceList) {
  Campaign c;
  agendaVar(c);
  scTexttype3(c);
  EXPECT_EQ(c.texttype3[5], 1500000000.0);
  // Index 12 is type 4 at level 1, the door to door action that is free.
  EXPECT_EQ(c.texttype3[12], 0);
  EXPECT_EQ(c.texttype3[13], 50000);
  EXPECT_EQ(c.texttype3[29], 3);
  EXPECT_EQ(c.texttype3[41], 0);
  EXPECT_EQ(c.texttype3[59], 20000);
  EXPECT_EQ(c.texttype3[65], 50e9);
}

TEST(OpeningStep, DrawsRivalsAndMovesFocusVoters) {
  Campaign c = test::neutralCampaign();
  managerVar(c);
  focusVar(c);
  c.selparty = 2;
  c.selfocus[2] = 20;
  // Focus of parties 1 and 3, then their managers.
  test::ScriptedRandom rng{5.7, 19.2, 16.99, 1.0};
  scAddfocus(c, rng);
  EXPECT_EQ(c.selfocus[1], 5);
  EXPECT_EQ(c.selfocus[3], 19);
  EXPECT_EQ(c.selmanager[1], 16);
  EXPECT_EQ(c.selmanager[3], 1);
  EXPECT_EQ(managerMultiplier(c, 1, 15), 2);
  EXPECT_EQ(managerMultiplier(c, 3, 0), 3);
  EXPECT_DOUBLE_EQ(c.voterB[2][1], 900001 + 1000000);
  // A focus can move a fraction of a voter: 3.888888889 * 200,000 is about 777,777.8.
  EXPECT_DOUBLE_EQ(c.voterC[1][1], 1000001 + 3.888888889 * 200000);
  EXPECT_DOUBLE_EQ(electorate(c, 1), 100000015);
  EXPECT_EQ(c.voterB[2][2], 900001);  // other weeks untouched
}

TEST(OpeningStep, RepeatedStepReplacesEarlierMoves) {
  Campaign c = test::neutralCampaign();
  managerVar(c);
  focusVar(c);
  c.selparty = 1;
  c.selfocus[1] = 20;
  test::ScriptedRandom first{20, 20, 1, 1};
  scAddfocus(c, first);
  // Refills the manager table before the step is repeated with new choices.
  managerVar(c);
  c.selfocus[1] = 5;
  test::ScriptedRandom second{5, 5, 2, 2};
  scAddfocus(c, second);
  // Back at the starting value, so the moves made for focus 20 were undone and not added to.
  EXPECT_DOUBLE_EQ(c.voterA[2][1], 800001);
  EXPECT_DOUBLE_EQ(c.voterA[3][1], 700001 + 1.666666667 * 200000);
  EXPECT_DOUBLE_EQ(c.voterB[2][1], 900001);
  EXPECT_DOUBLE_EQ(electorate(c, 1), 100000015);
}

TEST(GameRandom, SameSeedSameDrawsAndRangesHeld) {
  GameRandom a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    const double u = a.uniform(-5, 5);
    // Both sources are drawn from in step; an extra draw on one side would shift all later values.
    EXPECT_EQ(u, b.uniform(-5, 5));
    EXPECT_GE(u, -5);
    EXPECT_LT(u, 5);
    const int k = a.pick(13);
    EXPECT_EQ(k, b.pick(13));
    EXPECT_GE(k, 0);
    EXPECT_LT(k, 13);
  }
}

}  // namespace
}  // namespace tw
