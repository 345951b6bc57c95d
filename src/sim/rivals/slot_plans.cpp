// The planner's slot table. Lists are written entry by entry: a code listed
// twice is twice as likely to be drawn.
#include "sim/rivals/slot_plans.h"

#include <array>

#include "sim/core/campaign.h"

namespace tw {

namespace {

using T = SlotTest;

// Compares the party's starting figure init[p][4] with what it holds in the current week, so a
// higher ratio means more of it is gone. The comparison is strict, and the limit comes from the
// slot's row, which lets later slots ask for a different degree of depletion.
bool fundsExhausted(const Campaign& c, int p, double ratioLimit) {
  // Reads the column of week cw without a range check, so cw must already be a valid column when a
  // funds test is evaluated.
  const double funds = c.fund[p][c.cw];
  // Funds at 0 or below are as exhausted as funds can be.
  if (funds <= 0) return true;
  // The early return above keeps this division away from zero, and also from negative funds, whose
  // negative ratio would otherwise pass as not exhausted. With a limit of 4 and a start of 1000,
  // funds of 200 give 5 and the test holds; funds of 250 give exactly 4 and it does not.
  return c.init[p][4] / funds > ratioLimit;
}

// The player's share in this week's hundred survey is low only when there
// is a player party and a week to read it from.
bool playerShareBelow(const Campaign& c, double limit) {
  // This is the human player's party, not the party being planned. The two coincide only when the
  // manager's-choice button plans the player's own slots.
  const int player = c.selparty;
  // Both values index survey3 below, so they are checked first. Returning false makes a combined
  // quality and share test fail, and the slot then draws from its second list.
  if (player < 1 || player > kParties || c.cw < 1 || c.cw > kWeeks) return false;
  // hundredSurvey stores its points divided by 100, so limits are fractions: 38 points are stored
  // as 0.38, which is below 0.4. The result is only meaningful once scSurvey has filled week cw.
  return c.survey3[player][c.cw] < limit;
}

// clang-format off
constexpr std::array<SlotPlan, kSlots + 1> kSlotTable = {{
      {},  // slots count from 1
      // Week 1.
      {T::kNone, 0, 0, {3, 4, 5, 9, 10, 11, 54, 54, 55, 55, 56, 56, 99}, {}},
      {T::kNone, 0, 0, {0, 1, 2, 6, 7, 8, 48, 48, 49, 49, 50, 50, 99}, {}},
      {T::kNone, 0, 0, {45, 46, 47, 51, 52, 53, 99}, {}},
      // Week 2.
      {T::kNone, 0, 0, {3, 4, 5, 9, 10, 11, 54, 54, 55, 55, 56, 56, 99}, {}},
      {T::kNone, 0, 0, {0, 1, 2, 6, 7, 8, 48, 48, 49, 49, 50, 50, 99}, {}},
      {T::kNone, 0, 0, {45, 46, 47, 51, 52, 53, 99}, {}},
      {T::kNone, 0, 0, {0, 1, 2, 6, 7, 8, 48, 49, 50, 99}, {}},
      // Week 3.
      {T::kLeaderBelow, 800, 0, {45, 46, 47, 48, 49, 50, 54, 55, 56, 99},
       {3, 4, 5, 6, 7, 8, 30, 31, 32, 99}},
      {T::kEliteBelow, 775, 0, {45, 46, 47, 48, 49, 50, 54, 55, 56, 99},
       {0, 1, 2, 6, 7, 8, 48, 49, 50, 99}},
      {T::kCadreBelow, 750, 0, {45, 46, 47, 48, 49, 50, 54, 55, 56, 99},
       {12, 12, 13, 14, 21, 22, 23, 45, 46, 47, 99}},
      {T::kReputationBelow, 30, 0, {12, 12, 13, 14, 21, 22, 23, 27, 28, 29, 99},
       {15, 16, 17, 27, 28, 29, 51, 52, 53, 99}},
      // Week 4.
      {T::kLeaderBelow, 850, 0, {12, 12, 13, 14, 21, 22, 23, 45, 46, 47, 99},
       {3, 4, 5, 24, 25, 26, 27, 28, 29, 36, 37, 38, 99}},
      {T::kEliteBelow, 825, 0, {45, 46, 47, 48, 49, 50, 54, 55, 56, 99},
       {3, 4, 5, 24, 25, 26, 27, 28, 29, 36, 37, 38, 99}},
      {T::kCadreBelow, 775, 0, {45, 46, 47, 48, 49, 50, 54, 55, 56, 99},
       {0, 1, 2, 12, 13, 14, 33, 34, 35, 45, 46, 47, 99}},
      {T::kReputationBelow, 50, 0, {12, 12, 13, 14, 21, 22, 23, 27, 28, 29, 99},
       {6, 7, 8, 15, 16, 17, 39, 40, 51, 52, 53, 99}},
      {T::kReputationBelow, 50, 0, {12, 12, 13, 14, 21, 22, 23, 27, 28, 29, 99},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 99}},
      // Week 5.
      {T::kLeaderBelow, 850, 0, {12, 12, 13, 14, 21, 22, 23, 45, 46, 47, 99},
       {9, 10, 11, 24, 25, 26, 27, 28, 29, 30, 31, 32, 99}},
      {T::kEliteBelow, 825, 0, {45, 46, 47, 48, 49, 50, 54, 55, 56, 99},
       {0, 1, 2, 21, 22, 23, 36, 37, 38, 54, 55, 56, 99}},
      {T::kCadreBelow, 775, 0, {45, 46, 47, 48, 49, 50, 54, 55, 56, 99},
       {6, 7, 8, 12, 13, 14, 39, 40, 48, 49, 50, 99}},
      {T::kReputationBelow, 50, 0, {12, 12, 13, 14, 21, 22, 23, 27, 28, 29, 99},
       {3, 4, 5, 15, 16, 17, 33, 34, 35, 45, 46, 47, 99}},
      {T::kReputationBelow, 50, 0, {12, 12, 13, 14, 21, 22, 23, 27, 28, 29, 99},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 99}},
      // Week 6.
      {T::kFundsRatioAbove, 4, 0, {57, 58, 59, 60, 61, 62, 63, 64, 65, 99},
       {15, 16, 17, 21, 22, 23, 24, 25, 26, 99}},
      {T::kLeaderBelow, 850, 0, {12, 12, 13, 14, 21, 22, 23, 45, 46, 47, 99},
       {0, 1, 2, 27, 28, 29, 36, 37, 38, 99}},
      {T::kEliteBelow, 825, 0, {45, 46, 47, 48, 49, 50, 54, 55, 56, 99},
       {6, 7, 8, 21, 22, 23, 30, 31, 32, 99}},
      {T::kCadreBelow, 790, 0, {45, 46, 47, 48, 49, 50, 54, 55, 56, 99},
       {3, 4, 5, 12, 13, 14, 39, 40, 99}},
      {T::kReputationBelow, 80, 0, {12, 12, 13, 14, 21, 22, 23, 27, 28, 29, 99},
       {9, 10, 11, 15, 16, 17, 33, 34, 35, 99}},
      {T::kReputationBelow, 110, 0, {12, 12, 13, 14, 21, 22, 23, 27, 28, 29, 99},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 99}},
      // Week 7.
      {T::kFundsRatioAbove, 4, 0, {57, 58, 59, 60, 61, 62, 63, 64, 65, 99},
       {0, 1, 2, 12, 13, 14, 18, 19, 20, 36, 37, 38, 99}},
      {T::kFundsRatioAbove, 4, 0, {57, 58, 59, 60, 61, 62, 63, 64, 65, 99},
       {9, 10, 11, 18, 19, 20, 21, 22, 23, 39, 40, 99}},
      {T::kLeaderBelow, 850, 0, {12, 12, 13, 14, 21, 22, 23, 45, 46, 47, 99},
       {3, 4, 5, 15, 16, 17, 27, 28, 29, 33, 34, 35, 99}},
      {T::kEliteBelow, 825, 0, {45, 46, 47, 48, 49, 50, 54, 55, 56, 99},
       {6, 7, 8, 15, 16, 17, 18, 19, 20, 99}},
      {T::kCadreBelow, 790, 0, {45, 46, 47, 48, 49, 50, 54, 55, 56, 99},
       {3, 4, 5, 18, 19, 20, 24, 25, 26, 99}},
      {T::kReputationBelow, 130, 0, {12, 12, 13, 14, 21, 22, 23, 27, 28, 29, 99},
       {0, 1, 2, 18, 19, 20, 30, 31, 32, 99}},
      // Week 8.
      {T::kFundsRatioAbove, 4, 0, {57, 58, 59, 60, 61, 62, 63, 64, 65, 99},
       {0, 1, 2, 12, 13, 14, 18, 19, 20, 36, 37, 38, 99}},
      {T::kFundsRatioAbove, 4, 0, {57, 58, 59, 60, 61, 62, 63, 64, 65, 99},
       {9, 10, 11, 18, 19, 20, 21, 22, 23, 39, 40, 99}},
      {T::kLeaderAboveShareBelow, 850, 0.4, {29, 35, 39, 40, 99},
       {3, 4, 5, 15, 16, 17, 27, 28, 29, 33, 34, 35, 99}},
      {T::kEliteAboveShareBelow, 825, 0.35, {19, 20, 27, 28, 34, 99},
       {6, 7, 8, 15, 16, 17, 18, 19, 20, 99}},
      {T::kCadreAboveShareBelow, 790, 0.3, {19, 20, 27, 28, 34, 99},
       {3, 4, 5, 18, 19, 20, 24, 25, 26, 99}},
      {T::kFundsRatioAbove, 6, 0, {57, 58, 59, 60, 61, 62, 63, 64, 65, 99},
       {0, 1, 2, 18, 19, 20, 30, 31, 32, 99}},
      {T::kReputationBelow, 180, 0, {12, 12, 13, 14, 21, 22, 23, 27, 28, 29, 99},
       {0, 1, 2, 18, 19, 20, 30, 31, 32, 99}},
      // Week 9.
      {T::kFundsRatioAbove, 5, 0, {57, 58, 59, 60, 61, 62, 63, 64, 65, 99},
       {0, 1, 2, 12, 13, 14, 18, 19, 20, 36, 37, 38, 99}},
      {T::kFundsRatioAbove, 5, 0, {57, 58, 59, 60, 61, 62, 63, 64, 65, 99},
       {9, 10, 11, 18, 19, 20, 21, 22, 23, 39, 40, 99}},
      {T::kLeaderAboveShareBelow, 850, 0.4, {29, 35, 39, 40, 99},
       {3, 4, 5, 15, 16, 17, 27, 28, 29, 33, 34, 35, 99}},
      {T::kEliteAboveShareBelow, 825, 0.35, {27, 28, 34, 99},
       {6, 7, 8, 15, 16, 17, 18, 19, 20, 99}},
      {T::kCadreAboveShareBelow, 790, 0.3, {19, 20, 99}, {3, 4, 5, 18, 19, 20, 24, 25, 26, 99}},
      {T::kFundsRatioAbove, 6, 0, {57, 58, 59, 60, 61, 62, 63, 64, 65, 99},
       {0, 1, 2, 18, 19, 20, 30, 31, 32, 99}},
      {T::kReputationBelow, 230, 0, {12, 12, 13, 14, 21, 22, 23, 27, 28, 29, 99},
       {0, 1, 2, 18, 19, 20, 30, 31, 32, 99}},
      // Week 10.
      {T::kFundsRatioAbove, 4, 0, {57, 58, 59, 60, 61, 62, 63, 64, 65, 99},
       {0, 1, 2, 12, 13, 14, 18, 19, 20, 36, 37, 38, 99}},
      {T::kFundsRatioAbove, 4, 0, {57, 58, 59, 60, 61, 62, 63, 64, 65, 99},
       {9, 10, 11, 18, 19, 20, 21, 22, 23, 39, 40, 99}},
      {T::kLeaderAboveShareBelow, 850, 0.4, {29, 35, 39, 40, 99},
       {3, 4, 5, 15, 16, 17, 27, 28, 29, 33, 34, 35, 99}},
      {T::kEliteAboveShareBelow, 825, 0.35, {27, 28, 34, 99},
       {6, 7, 8, 15, 16, 17, 18, 19, 20, 99}},
      {T::kCadreAboveShareBelow, 790, 0.3, {19, 20, 99}, {3, 4, 5, 18, 19, 20, 24, 25, 26, 99}},
      {T::kFundsRatioAbove, 6, 0, {57, 58, 59, 60, 61, 62, 63, 64, 65, 99},
       {0, 1, 2, 18, 19, 20, 30, 31, 32, 99}},
      {T::kReputationBelow, 300, 0, {12, 12, 13, 14, 21, 22, 23, 27, 28, 29, 99},
       {0, 1, 2, 18, 19, 20, 30, 31, 32, 99}},
      {T::kReputationBelow, 350, 0, {12, 12, 13, 14, 21, 22, 23, 27, 28, 29, 99},
       {3, 4, 5, 18, 19, 20, 99}},
}};
// clang-format on

constexpr bool everyListFits() {
  // Both lists of every row are checked, because CodeList stores at most kLongest codes but
  // records the full count. A list of 14 codes would have size 14 with 13 stored, and end() would
  // point past the array. The empty row 0 passes with size 0.
  for (const SlotPlan& plan : kSlotTable)
    if (plan.whenHolds.size > CodeList::kLongest || plan.otherwise.size > CodeList::kLongest)
      return false;
  return true;
}
// Evaluated at compile time, so an overlong row stops the build and costs nothing at run time.
// Several rows already use all 13 places; adding a code to one of them means raising kLongest too.
static_assert(everyListFits(), "a slot's list is longer than CodeList holds");

// Every numeric comparison here is strict, so a value equal to its limit fails in both directions:
// a leader of exactly 850 is neither below nor above 850. Weekly values are read for cw, not for
// the week the slot belongs to, so a slot should be planned during its own week.
bool testHolds(const Campaign& c, int p, const SlotPlan& plan) {
  switch (plan.test) {
    case SlotTest::kNone:
      // Untested rows fill only whenHolds. Answering false here would send the planner to their
      // empty second list.
      return true;
    case SlotTest::kLeaderBelow:
      return c.leader[p] < plan.limit;
    case SlotTest::kEliteBelow:
      return c.elite[p] < plan.limit;
    case SlotTest::kCadreBelow:
      return c.cadre[p] < plan.limit;
    case SlotTest::kReputationBelow:
      return c.rep[p][c.cw] < plan.limit;
    case SlotTest::kFundsRatioAbove:
      // For this test the row's limit is a ratio, not a score: 4 means less than a quarter of the
      // starting figure is left.
      return fundsExhausted(c, p, plan.limit);
    case SlotTest::kLeaderAboveShareBelow:
      // Two parties can be involved: the quality belongs to p, the share to the player. In a row
      // with 850 and 0.4, a leader of 900 and a share of 0.35 hold, while the same leader with a
      // share of 0.45 does not.
      return c.leader[p] > plan.limit && playerShareBelow(c, plan.shareLimit);
    case SlotTest::kEliteAboveShareBelow:
      return c.elite[p] > plan.limit && playerShareBelow(c, plan.shareLimit);
    case SlotTest::kCadreAboveShareBelow:
      return c.cadre[p] > plan.limit && playerShareBelow(c, plan.shareLimit);
  }
  // Reached only by a value outside the enumerators, since each of them returns above. Leaving out
  // a default case lets compilers warn when a new test is not handled.
  return true;
}

}  // namespace

// The index is not checked: n must lie in 0..kSlots, and row 0 is an empty plan. Rows are found by
// position alone, so inserting or moving one renumbers the slots after it.
const SlotPlan& slotPlan(int n) {
  return kSlotTable[n];
}

bool slotTestHolds(const Campaign& c, int p, int n) {
  return testHolds(c, p, kSlotTable[n]);
}

// The reference points into the constant table, so planSlot can keep it through all its draws. The
// choice reflects the state at the time of the call and must be asked for again once that state
// changes.
const CodeList& slotList(const Campaign& c, int p, int n) {
  const SlotPlan& plan = kSlotTable[n];
  // Slot 8, the first of week 3, has a leader limit of 800: a leader of 780 selects whenHolds, one
  // of 800 selects otherwise.
  return testHolds(c, p, plan) ? plan.whenHolds : plan.otherwise;
}

}  // namespace tw
