/*
 * Calls scChance for one action code, party and agenda slot at a time and checks the two
 * percentages it writes to chance[1] and chance[2] of that slot. When the slot's target is no
 * rival, one is picked before the formula draws its random term, so a test either presets the
 * target or scripts the pick first. neutralCampaign supplies the base figures, and each estimate
 * changes only those it is about.
 */
#include <gtest/gtest.h>

#include "campaign_fixture.h"
#include "scripted_random.h"
#include "sim/core/flow.h"
#include "sim/core/tables.h"
#include "sim/rivals/rivals.h"

namespace tw {
namespace {

struct EstimateCase {
  const char* what;
  int code;
  int party;
  void (*setup)(Campaign&);
  // The list does not own its values. They live as long as the static table below, so a row must
  // not be built in a function and returned.
  std::initializer_list<double> draws;  // after the target, which is preset to the first rival
  // Cut at 100. The debate 1 rows fit x(x + 1) / 5000, with x the elite lead + 500: level gives
  // 500 x 501 / 5000 = 50.1, 100 behind gives 400 x 401 / 5000 = 32.08. At 600 behind both factors
  // are negative, and -100 x -99 / 5000 rises again to 1.98.
  double chance1;
  // Where kpu or kpk applies, it multiplies the first chance before the cut, and the result is cut
  // at 100 itself: 0.4 x 229.5 = 91.8, not 40. Corruption adds its draw here only and has no
  // floor; the draw of black campaign 2 is part of the first chance and is scaled with it.
  double chance2;
};

// Debate 2 multiplies the chances against both rivals, so a 0 against one makes the whole 0. For
// code 63, manager 16 doubles 39.891375 to 79.78275, and a count of 3 leaves 0.8 of it, 31.9131.
// The rows for parties 2 and 3 set kpu[1] too: its index is not the acting party.
const EstimateCase kEstimates[] = {
    {"debate 1, equal elites",
     27,
     1,
     [](Campaign& c) { c.elite[1] = c.elite[2] = 600; },
     {},
     50.1,
     100},
    {"debate 1, deficit at the offset",
     27,
     1,
     [](Campaign& c) { c.elite[1] = 100, c.elite[2] = 600; },
     {},
     0,
     100},
    {"debate 1, deficit beyond the offset",
     27,
     1,
     [](Campaign& c) { c.elite[1] = 100, c.elite[2] = 700; },
     {},
     1.98,
     100},
    {"debate 1, 100 behind",
     27,
     1,
     [](Campaign& c) { c.elite[1] = 500, c.elite[2] = 600; },
     {},
     32.08,
     100},
    {"debate 1, far ahead is cut",
     27,
     1,
     [](Campaign& c) { c.elite[1] = 900, c.elite[2] = 300; },
     {},
     100,
     100},
    {"debate 3, leader deficit at the offset",
     29,
     1,
     [](Campaign& c) { c.leader[1] = 400, c.leader[2] = 800; },
     {},
     0,
     100},
    {"debate 2, level with both rivals",
     28,
     1,
     [](Campaign& c) { c.elite[1] = c.elite[2] = c.elite[3] = 600; },
     {},
     50.125 * 50.125 / 100,
     100},
    {"debate 2, at the offset behind one rival",
     28,
     1,
     [](Campaign& c) { c.elite[1] = c.elite[2] = 600, c.elite[3] = 1000; },
     {},
     0,
     100},
    {"uproar news of the first party at the start",
     36,
     1,
     [](Campaign& c) { c.kpu[1] = 0.8; },
     {},
     18.359325,
     18.359325 * 0.8},
    {"corruption at count 0", 63, 1, [](Campaign&) {}, {2}, 39.891375, 41.891375},
    {"corruption at count 1",
     63,
     1,
     [](Campaign& c) { c.countfund[1][2] = 1; },
     {0},
     39.891375,
     39.891375},
    {"corruption at count 3",
     63,
     1,
     [](Campaign& c) { c.countfund[1][2] = 3; },
     {0},
     31.9131,
     31.9131},
    {"corruption 1 with the devil",
     63,
     1,
     [](Campaign& c) { test::giveManager(c, 1, 16); },
     {0},
     79.78275,
     79.78275},
    {"corruption 2 with the devil",
     64,
     1,
     [](Campaign& c) { test::giveManager(c, 1, 16); },
     {0},
     67.8153375,
     67.8153375},
    {"corruption 3 ignores the devil",
     65,
     1,
     [](Campaign& c) { test::giveManager(c, 1, 16); },
     {0},
     27.9239625,
     27.9239625},
    {"corruption escape may go negative",
     63,
     1,
     [](Campaign& c) { c.leader[1] = 10, c.kpk[1] = 0.5; },
     {-5},
     0.66375,
     0.331875 - 5},
    {"fake survey 3 cut, escape from the uncut chance",
     32,
     1,
     [](Campaign& c) { c.elite[1] = 900, c.kpu[1] = 0.75, test::giveManager(c, 1, 3); },
     {0},
     100,
     100},
    {"fake survey 3 escape taken before the cut",
     32,
     1,
     [](Campaign& c) { c.elite[1] = 900, c.kpu[1] = 0.4, test::giveManager(c, 1, 3); },
     {0},
     100,
     0.4 * 229.5},
    {"black campaign 2",
     34,
     2,
     [](Campaign& c) { c.kpu[1] = 0.5; },
     {3},
     551 * 641 / 10000.0 + 3,
     (551 * 641 / 10000.0 + 3) * 0.5},
    {"hijack 2 with the religious leader",
     40,
     3,
     [](Campaign& c) { test::giveManager(c, 3, 7); },
     {},
     100,
     100},
    {"take from companies 1", 60, 1, [](Campaign&) {}, {-5}, 26.9131, 100},
    {"take from companies 3 with the businessman",
     62,
     1,
     [](Campaign& c) { test::giveManager(c, 1, 12); },
     {-15},
     0.319131 * 1.5 * 100 - 15,
     100},
    {"door to door has no formula", 12, 1, [](Campaign&) {}, {}, 100, 100},
    {"manager's choice has no formula", 99, 2, [](Campaign&) {}, {}, 100, 100},
    {"money politics 3",
     44,
     3,
     [](Campaign& c) { c.kpu[1] = 0.5; },
     {},
     671 * 751 / 10000.0 * 1.25,
     671 * 751 / 10000.0 * 1.25 * 0.5},
};

TEST(SuccessChance, WorkedEstimates) {
  for (const EstimateCase& e : kEstimates) {
    SCOPED_TRACE(e.what);
    Campaign c = test::neutralCampaign();
    e.setup(c);
    int r1 = 0, r2 = 0;
    rivalsOf(e.party, r1, r2);
    // With a rival already in the slot no target is picked, so the script holds only the formula's
    // own draws.
    c.targetparty[e.party][9] = r1;
    test::ScriptedRandom rng(e.draws);
    scChance(c, rng, e.code, 9, e.party);
    EXPECT_NEAR(c.chance[1][9], e.chance1, 1e-9);
    EXPECT_NEAR(c.chance[2][9], e.chance2, 1e-9);
    EXPECT_EQ(c.urrut, 9);
    EXPECT_EQ(c.targetparty[e.party][9], r1);
    EXPECT_EQ(rng.remaining(), 0u);
  }
}

TEST(SuccessChance, RandomTermsDrawnFromTheirRanges) {
  const struct {
    int code;
    double low, high;
  } cases[] = {{30, -15, 15}, {31, -10, 10}, {32, -5, 5},  {33, -15, 15}, {34, -10, 10},
               {35, -5, 5},   {60, -5, 5},   {61, -10, 5}, {62, -15, 5},  {65, -5, 5}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.code);
    Campaign c = test::neutralCampaign();
    c.targetparty[1][4] = 2;
    // An empty script still records the requests, which are all this test reads.
    test::ScriptedRandom rng;
    scChance(c, rng, k.code, 4, 1);
    ASSERT_EQ(rng.requests.size(), 1u);
    EXPECT_EQ(rng.requests[0].kind, 'U');
    EXPECT_EQ(rng.requests[0].a, k.low);
    EXPECT_EQ(rng.requests[0].b, k.high);
  }
}

// Pick 0 takes the lower-numbered rival and 1 the higher: party 1 or 3 for party 2. Codes 12 and
// 99 have no formula, yet the pick is made for them too.
TEST(SuccessChance, SlotWithoutTargetDrawsOneFirstForEveryCode) {
  const struct {
    int party, code, pick, target;
  } cases[] = {{1, 12, 0, 2}, {1, 99, 1, 3}, {2, 30, 0, 1}, {2, 27, 1, 3}, {3, 57, 1, 2}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.code);
    Campaign c = test::neutralCampaign();
    test::ScriptedRandom rng{static_cast<double>(k.pick)};
    scChance(c, rng, k.code, 20, k.party);
    EXPECT_EQ(c.targetparty[k.party][20], k.target);
    ASSERT_FALSE(rng.requests.empty());
    EXPECT_EQ(rng.requests[0].kind, 'P');
    EXPECT_EQ(rng.requests[0].n, 2);
  }
}

TEST(SuccessChance, TargetThatIsNoRivalIsDrawnAgain) {
  // The party itself, a number above the last party and a negative one.
  for (int stale : {1, 4, -1}) {
    SCOPED_TRACE(stale);
    Campaign c = test::neutralCampaign();
    c.targetparty[1][6] = stale;
    test::ScriptedRandom rng{1};
    scChance(c, rng, 27, 6, 1);
    EXPECT_EQ(c.targetparty[1][6], 3);
  }
}

TEST(SuccessChance, LatestEstimateReplacesTheSlotsOldOne) {
  Campaign c = test::neutralCampaign();
  c.targetparty[1][5] = 3;
  test::ScriptedRandom rng;
  scChance(c, rng, 36, 5, 1);
  // Code 12 has no formula, so it must write 100 over what code 36 left rather than skip the slot.
  // Neither code draws once the target is set.
  scChance(c, rng, 12, 5, 1);
  EXPECT_EQ(c.chance[1][5], 100);
  EXPECT_EQ(c.chance[2][5], 100);
  EXPECT_EQ(c.targetparty[1][5], 3);
  EXPECT_TRUE(rng.requests.empty());
}

}  // namespace
}  // namespace tw
