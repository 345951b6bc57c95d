/*
 * Checks how a rival's plan for one slot comes about: the slot's test picks one of two code lists,
 * codes are drawn from it until one is accepted, and a slot can also fall to the party's manager.
 * The tests set up a campaign, put c.cw on the week in question and change the few quantities that
 * matter. ScriptedRandom hands out the listed draws in order, then index 0, and records each
 * request, so the number of draws can be checked as well as the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "campaign_fixture.h"
#include "scripted_random.h"
#include "sim/core/flow.h"
#include "sim/core/tables.h"
#include "sim/rivals/rivals.h"
#include "sim/rivals/slot_plans.h"

namespace tw {
namespace {

// A fresh campaign in week `week`; the player leads party 1 and the
// hundred survey shows every party at a third.
Campaign campaignInWeek(int week) {
  Campaign c = test::neutralCampaign(week);
  c.selparty = 1;
  // Every week is filled, not just the current one, because the tests move c.cw to the slot's week
  // afterwards and must still find a third there.
  for (int w = 1; w <= kWeeks; ++w) {
    for (int q = 1; q <= kParties; ++q) c.survey3[q][w] = 1.0 / 3;
  }
  return c;
}

// Finds the week from the slot table itself: nourut[w][0] is the week's first slot and
// nourut[w][1] its number of slots. A slot that no week holds gives 0.
int weekOfSlot(const Campaign& c, int n) {
  for (int w = 1; w <= kWeeks; ++w)
    if (n >= c.nourut[w][0] && n < c.nourut[w][0] + c.nourut[w][1]) return w;
  return 0;
}

// The planning party below is party 2, a rival of the player.
constexpr int kRival = 2;

// One state and the expected answer of slotTestHolds. The setup runs after c.cw has been moved to
// the slot's week, so it may write to the current week; its lambdas capture nothing, which lets
// them be plain function pointers.
struct TestCase {
  const char* what;
  int slot;
  void (*setup)(Campaign&);
  bool holds;
};

// Writes to the week in c.cw, so c.cw must already be the slot's week.
void fundsAt(Campaign& c, double funds) {
  c.fund[kRival][c.cw] = funds;
}
double startFunds(const Campaign& c) {
  return c.init[kRival][4];
}

// The limits are strict: a value exactly at its limit does not hold. For slot 22 the starting
// funds divided by the funds left must exceed 4, so a quarter left fails and 1000 less passes.
// Funds of 0 or below must hold too, although dividing by -1e9 would give a negative ratio.
const TestCase kTests[] = {
    {"no test", 1, [](Campaign&) {}, true},
    {"leader just below", 8, [](Campaign& c) { c.leader[kRival] = 799.5; }, true},
    {"leader at the limit", 8, [](Campaign& c) { c.leader[kRival] = 800; }, false},
    {"cadre at the limit", 10, [](Campaign& c) { c.cadre[kRival] = 750; }, false},
    {"reputation this week below", 11, [](Campaign& c) { c.rep[kRival][3] = 29; }, true},
    {"reputation this week at the limit", 11,
     [](Campaign& c) {
       // Slot 11 lies in week 3 and its limit is 30. The 0 in week 2 would pass, so a test that
       // read the week before would give the wrong answer here.
       c.rep[kRival][3] = 30;
       c.rep[kRival][2] = 0;
     },
     false},
    {"funds ratio exactly 4", 22, [](Campaign& c) { fundsAt(c, startFunds(c) / 4); }, false},
    {"funds ratio above 4", 22, [](Campaign& c) { fundsAt(c, startFunds(c) / 4 - 1000); }, true},
    {"funds at 0", 22, [](Campaign& c) { fundsAt(c, 0); }, true},
    {"funds below 0", 22, [](Campaign& c) { fundsAt(c, -1e9); }, true},
    {"funds ratio exactly 5", 41, [](Campaign& c) { fundsAt(c, startFunds(c) / 5); }, false},
    {"funds ratio exactly 6", 53, [](Campaign& c) { fundsAt(c, startFunds(c) / 6); }, false},
    {"funds ratio above 6", 53, [](Campaign& c) { fundsAt(c, startFunds(c) / 6 - 1000); }, true},
    {"strong leader, player trailing", 36,
     [](Campaign& c) { c.leader[kRival] = 851, c.survey3[1][8] = 0.39; }, true},
    {"strong leader, player at the share limit", 36,
     [](Campaign& c) { c.leader[kRival] = 851, c.survey3[1][8] = 0.4; }, false},
    {"leader at the limit, player trailing", 36,
     [](Campaign& c) { c.leader[kRival] = 850, c.survey3[1][8] = 0.1; }, false},
    {"reads the player's share, not the planner's", 37,
     [](Campaign& c) {
       // The player's 0.34 is below the limit of 0.35 while the planner's own 0.9 is far above it,
       // so the test holds only if it reads party 1's share.
       c.elite[kRival] = 826, c.survey3[1][8] = 0.34;
       c.survey3[kRival][8] = 0.9;
     },
     true},
    {"strong cadre, player trailing", 45,
     [](Campaign& c) { c.cadre[kRival] = 791, c.survey3[1][9] = 0.29; }, true},
    {"no player party: no trailing share", 45,
     [](Campaign& c) { c.cadre[kRival] = 791, c.selparty = 0; }, false},
};

TEST(PlannerSlotTests, StrictTestsPickTheList) {
  for (const TestCase& t : kTests) {
    SCOPED_TRACE(t.what);
    Campaign c = campaignInWeek(1);
    // The week must be set before the setup runs, since fundsAt writes to c.cw.
    c.cw = weekOfSlot(c, t.slot);
    t.setup(c);
    EXPECT_EQ(slotTestHolds(c, kRival, t.slot), t.holds);
  }
}

// Enough money left keeps a party off the fund-raising list in every slot
// that tests the funds ratio.
TEST(PlannerSlotTests, FundsLeftKeepFundRaisingAway) {
  // The second number is a divisor: 4 stands for a quarter of the starting funds left.
  const struct {
    int slot;
    double share;  // of the starting funds
  } cases[] = {{22, 4}, {28, 4}, {29, 4}, {34, 4}, {35, 4}, {48, 4},
               {49, 4}, {41, 5}, {42, 5}, {39, 6}, {46, 6}, {53, 6}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.slot);
    Campaign c = campaignInWeek(1);
    c.cw = weekOfSlot(c, k.slot);
    for (int p = 1; p <= kParties; ++p) {
      // First exactly at the limit, where the test must fail, then 1000 lower, where it must hold.
      // Party 1, the player's own, goes through the same check as the rivals.
      c.fund[p][c.cw] = c.init[p][4] / k.share;
      EXPECT_FALSE(slotTestHolds(c, p, k.slot));
      c.fund[p][c.cw] -= 1000;
      EXPECT_TRUE(slotTestHolds(c, p, k.slot));
      EXPECT_EQ(slotPlan(k.slot).whenHolds.front(), 57);
    }
  }
}

// Cadre 800 is above 790 and the player's 0.2 is below 0.3, so both slots take their first list,
// the three codes 19, 20 and 99. Each of them must stand as drawn.
TEST(Planner, SlotsWithOnlyUnrejectableCodesEndOnTheFirstDraw) {
  for (int slot : {45, 52}) {
    for (int pick = 0; pick < 3; ++pick) {
      SCOPED_TRACE(slot * 10 + pick);
      Campaign c = campaignInWeek(1);
      c.cw = weekOfSlot(c, slot);
      c.cadre[kRival] = 800;
      c.survey3[1][c.cw] = 0.2;
      test::ScriptedRandom rng{static_cast<double>(pick)};
      scAI(c, rng, kRival, slot);
      const int expected[] = {19, 20, 99};
      EXPECT_EQ(c.agenda[kRival][slot], expected[pick]);
      // Only draws among three entries are counted, so that a draw for something else, such as the
      // target, does not disturb the count. A second one would mean that a code had been rejected.
      int picks = 0;
      for (const auto& r : rng.requests)
        if (r.kind == 'P' && r.n == 3) ++picks;
      EXPECT_EQ(picks, 1);
    }
  }
}

TEST(Planner, RejectedDebateDrawsAgainKeepingItsTarget) {
  Campaign c = campaignInWeek(3);
  c.rep[kRival][3] = 0;  // slot 11 takes its first list
  c.elite[kRival] = 500;
  c.elite[1] = 600;
  c.elite[3] = 900;
  // Draw 27 (index 7), target party 1 (100 elite points ahead: 32.08),
  // then door to door (index 0).
  test::ScriptedRandom rng{7, 0, 0};
  scAI(c, rng, kRival, 11);
  EXPECT_EQ(c.agenda[kRival][11], 12);
  EXPECT_EQ(c.targetparty[kRival][11], 1);
  // Three requests show the order: a code out of 11, a target out of the two other parties, and a
  // code again. Drawing the target anew after the rejection would add a fourth.
  ASSERT_EQ(rng.requests.size(), 3u);
  EXPECT_EQ(rng.requests[0].n, 11);
  EXPECT_EQ(rng.requests[1].n, 2);  // the target, drawn once
  EXPECT_EQ(rng.requests[2].n, 11);
}

// Both comparisons are strict or close to their bounds: 1000 x 1000 / 10,000 x 0.75 is exactly 75
// and is rejected, while elite 1001 passes. With elite 1100 the first chance is 82.5, and the
// leniency alone decides between 70.95 and 69.3.
TEST(Planner, AcceptsOnlyAboveBothThresholds) {
  // Uproar news 1 (code 36): chance 1 = cadre x elite / 10,000 x 0.75,
  // chance 2 = monitor leniency x chance 1. After a rejection the next draw
  // is electronic media 1 (code 3), always accepted.
  const struct {
    double elite, kpu;
    bool accepted;
  } cases[] = {{1000, 1, false},      // 75 exactly
               {1001, 1, true},       // 75.075
               {1100, 0.86, true},    // 82.5, escape 70.95
               {1100, 0.84, false}};  // escape 69.3
  for (const auto& k : cases) {
    SCOPED_TRACE(k.elite * k.kpu);
    Campaign c = campaignInWeek(4);
    c.leader[kRival] = 900;  // slot 12 takes its second list; index 9 is 36
    c.cadre[kRival] = 1000;
    c.elite[kRival] = k.elite;
    c.kpu[4] = k.kpu;
    // Index 9 draws code 36 and the next 0 its target. The last 0 is needed only after a
    // rejection, when it draws code 3.
    test::ScriptedRandom rng{9, 0, 0};
    scAI(c, rng, kRival, 12);
    EXPECT_EQ(c.agenda[kRival][12], k.accepted ? 36 : 3);
  }
}

TEST(Planner, BrokenSourceLeavesTheSlotToTheManager) {
  Campaign c = campaignInWeek(8);
  c.leader[kRival] = 900;
  // Both possible targets lead the rival's 900, so the debate fails whichever is drawn. As the
  // source repeats index 0, no other code ever comes up, and the planner has to give up instead of
  // looping for good.
  c.leader[1] = c.leader[3] = 1000;  // debate 29 has no chance
  c.survey3[1][8] = 0.1;             // slot 36: 29, 35, 39, 40, 99
  test::ScriptedRandom rng;          // always index 0
  scAI(c, rng, kRival, 36);
  EXPECT_EQ(c.agenda[kRival][36], kManagersChoice);
}

TEST(ManagersChoice, PicksFromTheManagersCodes) {
  // Indexed by manager number, with an empty entry 0 for no manager. The lists differ in length,
  // from two codes for manager 7 to six for managers 8 and 11.
  const std::vector<int> codes[kManagers + 1] = {
      {},           {12, 13, 14}, {15, 16, 17},
      {30, 31, 32}, {21, 22, 23}, {18, 19, 20},
      {24, 25, 26}, {39, 40},     {6, 7, 8, 9, 10, 11},
      {33, 34, 35}, {3, 4, 5},    {45, 46, 47, 48, 49, 50},
      {60, 61, 62}, {3, 4, 5},    {54, 55, 56},
      {57, 58, 59}, {63, 64, 65}};
  for (int m = 1; m <= kManagers; ++m)
    for (int i = 0; i < static_cast<int>(codes[m].size()); ++i) {
      Campaign c = campaignInWeek(1);
      c.selmanager[3] = m;
      test::ScriptedRandom rng{static_cast<double>(i)};
      EXPECT_EQ(scManagerChoice(c, rng, 3), codes[m][i]) << "manager " << m;
      ASSERT_EQ(rng.requests.size(), 1u);
      // The range asked for must match the list's length: a smaller one would leave codes out of
      // reach, a larger one would run past the end.
      EXPECT_EQ(rng.requests[0].n, static_cast<int>(codes[m].size()));
    }
}

// Numbers outside 1 to 16 must not index the managers' table. They give code 12 without using up a
// draw.
TEST(ManagersChoice, WithoutAManagerTakesTheFreeDoorToDoor) {
  for (int m : {0, 17, -3}) {
    Campaign c = campaignInWeek(1);
    c.selmanager[2] = m;
    test::ScriptedRandom rng;
    EXPECT_EQ(scManagerChoice(c, rng, 2), 12) << m;
    EXPECT_TRUE(rng.requests.empty());
  }
}

TEST(ManagersChoiceButton, FillsTheWeeksSelectionsAndMayRepeatACode) {
  Campaign c = campaignInWeek(1);
  c.selmanager[1] = 10;  // electronic media 3, 4, 5
  // Slot 1: 99 (index 12), its target, then the manager's code 3.
  // Slot 2: 48 (index 6), its target. Slot 3: 99 (index 6), target, code 3.
  test::ScriptedRandom rng{12, 0, 0, 6, 1, 6, 0, 0};
  pressManagersChoice(c, rng);
  // Code 3 is category 1, position 2, and code 48 is category 4, position 2; the selections must
  // agree with the agenda slot by slot.
  const int code[] = {3, 48, 3}, category[] = {1, 4, 1}, position[] = {2, 2, 2};
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(c.agenda[1][n], code[n - 1]);
    EXPECT_EQ(c.sel3[n], code[n - 1]);
    EXPECT_EQ(c.sel1[n], category[n - 1]);
    EXPECT_EQ(c.sel2[n], position[n - 1]);
    EXPECT_NE(c.targetparty[1][n], 0);
  }
  // Slot 4 is beyond the week's three slots and must stay untouched. Code 3 in slots 1 and 3 is
  // then what the week check reports as a duplicate.
  EXPECT_EQ(c.agenda[1][4], kNotPlanned);
  EXPECT_EQ(scWeekCheck(c), kPlanDuplicate);
}

// Several codes can share a position, as 42 and 44 do. Codes in no category, such as 41 in the gap
// between 40 and 42, give 0 for both.
TEST(PlannerCategories, CategoryAndPositionOfCodes) {
  const struct {
    int code, category, position;
  } cases[] = {{0, 1, 1},  {11, 1, 4}, {12, 2, 1}, {29, 2, 6}, {30, 3, 1},
               {40, 3, 4}, {42, 3, 5}, {44, 3, 5}, {45, 4, 1}, {56, 4, 4},
               {57, 5, 1}, {65, 5, 3}, {41, 0, 0}, {-1, 0, 0}, {99, 0, 0}};
  for (const auto& k : cases) {
    EXPECT_EQ(categoryOfCode(k.code), k.category) << k.code;
    EXPECT_EQ(positionOfCode(k.code), k.position) << k.code;
  }
}

}  // namespace
}  // namespace tw
