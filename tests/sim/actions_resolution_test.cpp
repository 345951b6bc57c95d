/*
 * Checks how a whole week is resolved and how the next one is prepared. runAgenda plays the
 * planned codes of the current week and puts the results in the next column, where part of the
 * voters also drift back to row 0. The tests start from a campaign with no plans, set a few slots,
 * and read the outcome from the flags, the two columns and the requested draws. The last tests
 * cover weeks outside the campaign, and resetAgenda and addAgenda, which must touch just the slots
 * of the current week.
 */
#include <gtest/gtest.h>

#include "actions_fixture.h"

namespace tw {
namespace {

// Nothing planned anywhere: every slot at -1.
Campaign quietCampaign(int week) {
  Campaign c = test::neutralCampaign(week);
  for (int p = 1; p <= kParties; ++p) {
    test::giveManager(c, p, 1);
    for (int n = 1; n <= kSlots; ++n) c.agenda[p][n] = kNotPlanned;
  }
  return c;
}

bool sameColumn(const test::Column& a, const test::Column& b) {
  // Compares exactly, without a tolerance. A NaN in either column also counts as a difference,
  // since NaN != 0 is true.
  const test::Column d = test::change(a, b);
  for (int q = 0; q <= kParties; ++q) {
    if (d.fund[q] != 0 || d.rep[q] != 0) return false;
    for (int s = 0; s < 4; ++s)
      if (d.v[q][s] != 0) return false;
  }
  return true;
}

// Week 1's nine actions run slot by slot, parties 1, 2, 3 within a slot;
// each is picked so that its draws show which one ran.
TEST(WeekResolution, NineActionsInSlotMajorOrder) {
  Campaign c = quietCampaign(1);
  // Indexed [party][slot] from 1, so row 0 and column 0 are padding.
  const int plan[4][4] = {
      {},
      {0, makeCode(0, 1), makeCode(3, 1), makeCode(18, 2)},   // print, online, convention
      {0, makeCode(1, 1), makeCode(20, 1), makeCode(18, 3)},  // electronic, companies, conv.
      {0, makeCode(2, 1), makeCode(18, 1), makeCode(9, 1)},   // social, convention, debate
  };
  for (int p = 1; p <= kParties; ++p)
    for (int n = 1; n <= 3; ++n) c.agenda[p][n] = plan[p][n];
  // The debate is aimed at another party, so party 3 needs a target in slot 3.
  c.targetparty[3][3] = 1;
  test::ScriptedRandom rng;
  runAgenda(c, rng);

  const test::Ranges expected = {
      {-10, 10},   {-5, 5},     {-5, 10},           // slot 1
      {-8, 8},     {0, 100},    {0, 100}, {-5, 5},  // slot 2: online, companies
      {5, 10},     {10, 15},    {15, 20},           //   convention L1
      {10, 15},    {15, 20},    {20, 30},           // slot 3: convention L2
      {20, 30},    {30, 40},    {35, 45},           //   convention L3
      {-250, 250}, {-250, 250},                     //   debate L1
  };
  EXPECT_EQ(test::drawRanges(rng), expected);
  for (int p = 1; p <= kParties; ++p)
    for (int n = 1; n <= 3; ++n) {
      // The draws prove the order; the flag and level prove that each slot also got its own
      // result.
      EXPECT_NE(c.flagenda[p][n], kFlagUnresolved) << p << " " << n;
      EXPECT_EQ(c.lv[p][n], codeLevel(plan[p][n])) << p << " " << n;
    }
}

TEST(WeekResolution, ColumnKeptAndNextColumnDrifted) {
  // The first and the last week: after week 10 the result must land in column 11.
  for (int week : {1, 10}) {
    Campaign c = quietCampaign(week);
    // With the starting voters gone, what stands in the next column can be traced to the few cells
    // set below.
    for (int q = 0; q <= kParties; ++q)
      for (int s = 0; s < 4; ++s) voters(c, q)[s][week] = 0;
    c.voterA[2][week] = 1000000;
    c.voterB[0][week] = 70000;                               // cadre members do not drift
    c.agenda[1][firstSlotOfWeek(c, week)] = makeCode(0, 1);  // a print run
    const test::Column start = test::columnOf(c, week);
    test::ScriptedRandom rng;
    runAgenda(c, rng);

    SCOPED_TRACE(week);
    EXPECT_TRUE(sameColumn(start, test::columnOf(c, week)));
    const test::Column next = test::columnOf(c, week + 1);
    // The print run's 9,292.5 swing voters drift with the million.
    EXPECT_NEAR(next.v[1][2], (1000000 + 9292.5) * 0.68574961, 1e-6);
    // Row 0 first gives up the 9,292.5 voters won by the print run, then receives the share that
    // drifts: 1,009,292.5 * 0.31425039 is about 317,170.6, which leaves about 307,878.1.
    EXPECT_NEAR(next.v[0][2], -9292.5 + (1000000 + 9292.5) * (1 - 0.68574961), 1e-6);
    // Segment 1 has its own rate of staying, 0.74805201 against 0.68574961 for segment 2.
    EXPECT_NEAR(next.v[1][1], 9292.5 * 0.74805201, 1e-6);
    EXPECT_EQ(next.v[2][0], 70000);
    EXPECT_EQ(next.fund[1], start.fund[1] - 75e6);
    EXPECT_EQ(next.rep[1], 3);
  }
}

TEST(WeekResolution, DriftOfAMillionSwingVoters) {
  Campaign c = quietCampaign(4);
  for (int q = 0; q <= kParties; ++q)
    for (int s = 0; s < 4; ++s) voters(c, q)[s][4] = 0;
  c.voterC[2][4] = 1000000;
  test::ScriptedRandom rng;
  runAgenda(c, rng);
  EXPECT_NEAR(c.voterC[2][5], 685749.61, 1e-6);
  EXPECT_NEAR(c.voter0[2][5], 314250.39, 1e-6);
  // The drift is a fixed share and asks for no random number.
  EXPECT_TRUE(rng.requests.empty());
}

// Slots that hold no action code run nothing and keep their flag.
TEST(WeekResolution, NonActionCodesRunNothing) {
  // Covers the special codes, the first value past the valid range, and values well outside it on
  // both sides.
  for (int code : {kNotPlanned, kNoCode, kCodes, -7, 100}) {
    Campaign c = quietCampaign(2);
    c.agenda[2][5] = code;
    c.flagenda[2][5] = kFlagUnresolved;
    test::ScriptedRandom rng;
    runAgenda(c, rng);
    EXPECT_EQ(c.flagenda[2][5], kFlagUnresolved) << code;
    EXPECT_EQ(c.agenda[2][5], code) << code;
    EXPECT_TRUE(rng.requests.empty()) << code;
    // Column 3 is written after week 2, so equal funds show that nothing was charged.
    EXPECT_EQ(c.fund[2][3], c.fund[2][2]) << code;
  }
}

TEST(WeekResolution, ManagersChoiceIsReplacedBeforeItRuns) {
  Campaign c = quietCampaign(1);
  test::giveManager(c, 2, 2);  // the secretary picks closed-room codes 15..17
  c.agenda[2][2] = kManagersChoice;
  // The scripted pick of 1 is added to the first closed-room code: 15 + 1 = 16, which is level 2.
  test::ScriptedRandom rng{1};
  runAgenda(c, rng);
  EXPECT_EQ(c.agenda[2][2], 16);
  EXPECT_EQ(c.lv[2][2], 2);
  EXPECT_EQ(c.flagenda[2][2], kFlagSuccess);
}

TEST(WeekResolution, OutsideTheCampaignWeeksNothingHappens) {
  for (int week : {0, 11, -1}) {
    Campaign c = quietCampaign(1);
    // A real action waits in slot 1, so a call that wrongly played week 1 would show in the flag,
    // the draws or the columns.
    c.agenda[1][1] = makeCode(0, 1);
    // The week is changed after the set-up, which needs a valid one.
    c.cw = week;
    const test::Column col1 = test::columnOf(c, 1);
    const test::Column col2 = test::columnOf(c, 2);
    test::ScriptedRandom rng;
    runAgenda(c, rng);
    resetAgenda(c);
    addAgenda(c, rng);
    EXPECT_TRUE(sameColumn(col1, test::columnOf(c, 1))) << week;
    EXPECT_TRUE(sameColumn(col2, test::columnOf(c, 2))) << week;
    EXPECT_EQ(c.flagenda[1][1], kFlagUnresolved) << week;
    EXPECT_TRUE(rng.requests.empty()) << week;
  }
}

TEST(WeekPreparation, ResetAndPlanOnlyTheWeeksSlots) {
  Campaign c = quietCampaign(2);  // slots 4..7
  c.selparty = 2;
  // The 9 marks a slot as untouched, so writes outside slots 4 to 7 are noticed.
  for (int n = 1; n <= kSlots; ++n) c.sel1[n] = c.sel2[n] = c.sel3[n] = 9;
  resetAgenda(c);
  for (int n = 1; n <= kSlots; ++n) {
    const bool inWeek = n >= 4 && n <= 7;
    EXPECT_EQ(c.sel1[n], inWeek ? 0 : 9) << n;
    EXPECT_EQ(c.sel2[n], inWeek ? 0 : 9) << n;
    EXPECT_EQ(c.sel3[n], inWeek ? kNotPlanned : 9) << n;
  }

  GameRandom rng(11);
  addAgenda(c, rng);
  for (int n = 1; n <= kSlots; ++n) {
    const bool inWeek = n >= 4 && n <= 7;
    EXPECT_EQ(c.agenda[2][n], kNotPlanned) << n;  // the player's own slots
    // Compares two booleans: the rivals have a plan exactly in the slots of this week.
    for (int p : {1, 3}) EXPECT_EQ(c.agenda[p][n] != kNotPlanned, inWeek) << p << " " << n;
  }
}

}  // namespace
}  // namespace tw
