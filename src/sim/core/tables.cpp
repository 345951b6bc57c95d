/*
 * Loads the constant tables into a Campaign and sets up a fresh game from them. initVar wipes the
 * whole struct before copying in the starting figures, so it has to run before newgame, which
 * spreads those figures over the weeks and draws the random conditions. In the same way agendaVar
 * has to run before scTexttype3, which reads its prices back out of the action tables.
 * drawConditions can also start at a later week and then leaves the weeks before it untouched.
 */
#include "sim/core/tables.h"

#include <cstring>

namespace tw {

// An entry's share of its list is its weight in drawConditions: here 3 has one chance in six and 1
// has five. Changing a list's length therefore shifts the odds of every value in it.
const double kBencanaList[6] = {1, 1, 1, 1, 1, 3};
const double kGadgetList[10] = {0.5, 0.75, 1.25, 1.5, 1, 1, 1, 1, 1, 1};
const double kKpuList[9] = {0.5, 0.75, 0.75, 0.75, 0.86, 0.93, 0.95, 1.05, 1.25};
const double kKpkList[9] = {0.5, 0.5, 0.75, 0.75, 0.86, 0.93, 0.95, 1.05, 1.25};
const double kAdadiskonList[5] = {1, 1, 0, 0, 0};
const double kDiskonList[8] = {0.1, 0.1, 0.1, 0.2, 0.2, 0.3, 0.4, 0.5};

namespace {

// Row 0 is the abstainers, rows 1 to 3 the parties. newgame reads columns 0 to 3 as the voter
// segments, 4 as the fund, 5 to 7 as leader, elite and cadre, and 8 as the reputation.
constexpr double kInit[4][9] = {
    {0, 31300001, 42400001, 12600001, 0, 0, 0, 0, 600},
    {1100001, 1300001, 800001, 700001, 30000000001.0, 601, 531, 461, 0},
    {1400001, 1400001, 900001, 900001, 22000000001.0, 721, 641, 551, 0},
    {2000001, 1000001, 900001, 1300001, 12500000001.0, 861, 751, 671, 0},
};

constexpr std::uint8_t kPalette[15][3] = {
    {101, 165, 209}, {62, 148, 209}, {10, 100, 164}, {36, 87, 123},  {3, 64, 106},
    {250, 112, 128}, {250, 62, 84},  {245, 0, 29},   {183, 46, 82},  {159, 0, 19},
    {255, 233, 115}, {255, 225, 64}, {255, 215, 0},  {191, 169, 48}, {166, 140, 0},
};

// Perk value of manager k + 1 (the student's depends on the party).
constexpr double kPerk[16] = {1.5, 0.75, 1.7, 0.5, 0, 1.5, 1.7, 1.3,
                              1.7, 0.2,  1.5, 1.5, 3, 2,   0,   2};

// Rows 1 to 20 each share out five steps, a step being 0.777777778 in column 1, 1 in column 2 and
// 0.333333333 in column 3. Row 9, for example, is 1 + 2 + 2 steps: 0.777777778, 2 and 0.666666667.
// Row 0 and column 0 stay zero, so both indexes count from 1.
constexpr double kFocus[21][4] = {
    {0, 0, 0, 0},
    {0, 0.777777778, 1, 1},
    {0, 0.777777778, 3, 0.333333333},
    {0, 0, 1, 1.333333333},
    {0, 0, 2, 1},
    {0, 0, 0, 1.666666667},
    {0, 2.333333333, 1, 0.333333333},
    {0, 0, 3, 0.666666667},
    {0, 1.555555556, 3, 0},
    {0, 0.777777778, 2, 0.666666667},
    {0, 2.333333333, 2, 0},
    {0, 1.555555556, 2, 0.333333333},
    {0, 1.555555556, 1, 0.666666667},
    {0, 3.111111111, 1, 0},
    {0, 0.777777778, 0, 1.333333333},
    {0, 1.555555556, 0, 1},
    {0, 0.777777778, 4, 0},
    {0, 0, 4, 0.333333333},
    {0, 3.111111111, 0, 0.333333333},
    {0, 3.888888889, 0, 0},
    {0, 0, 5, 0},
};

// [type][level 1..3][cost, voter base, reputation]
constexpr double kAg[22][3][3] = {
    {{75e6, 25000, 3}, {225e6, 80000, 2}, {375e6, 170000, 1}},
    {{150e6, 100000, 4}, {600e6, 400000, 3}, {1500e6, 650000, 2}},
    {{75e6, 20000, 5}, {225e6, 70000, 4}, {450e6, 150000, 3}},
    {{75e6, 25000, 6}, {225e6, 80000, 5}, {750e6, 200000, 4}},
    {{0, 0, 7}, {1000, 0, 7}, {2000, 0, 7}},
    {{75e6, 10000, 3}, {300e6, 50000, 1}, {525e6, 100000, -3}},
    {{375e6, 50000, -5}, {1125e6, 150000, 3}, {2250e6, 300000, 6}},
    {{150e6, 20000, 3}, {450e6, 70000, 5}, {975e6, 200000, 7}},
    {{150e6, 70000, 2}, {300e6, 150000, 3}, {750e6, 400000, 4}},
    {{0, 100000, 4}, {0, 200000, 7}, {0, 320000, 10}},
    {{150e6, 100000, 8}, {300e6, 100000, 8}, {600e6, 200000, 12}},
    {{187.5e6, 120000, 15}, {375e6, 240000, 15}, {750e6, 500000, 15}},
    {{75e6, 100000, 6}, {150e6, 200000, 9}, {375e6, 500000, 12}},
    {{300e6, 50000, 10}, {562.5e6, 50000, 10}, {0, 0, 0}},
    {{10e9, 400000, 40}, {20e9, 400000, 50}, {50e9, 1000000, 50}},
    {{150e6, 100000, 3}, {450e6, 200000, 4}, {750e6, 400000, 5}},
    {{187.5e6, 0, 4}, {375e6, 0, 5}, {675e6, 0, 6}},
    {{150e6, 0, 3}, {300e6, 0, 6}, {600e6, 0, 4}},
    {{600e6, 0, 6}, {1500e6, 0, 4}, {2250e6, 0, 2}},
    {{5000, 0, -5}, {10000, 0, -5}, {20000, 0, -5}},
    {{3500e6, 0, -6}, {7000e6, 0, -8}, {13000e6, 0, -13}},
    {{10e9, 100000, -75}, {25e9, 200000, -90}, {50e9, 300000, -170}},
};

// Row w holds week w's first slot and its number of slots. Each first slot is the previous one
// plus its count, as in 12 + 5 = 17, and week 10 ends at 48 + 8 - 1 = 55. A changed count means
// moving all later rows.
constexpr int kCalendar[11][2] = {{0, 0},  {1, 3},  {4, 4},  {8, 4},  {12, 5}, {17, 5},
                                  {22, 6}, {28, 6}, {34, 7}, {41, 7}, {48, 8}};

// The position in this array is the action type, so the order must match the rows of kAg. Both
// agTable overloads index it unchecked; type must be 0 to 21.
ActionTable Campaign::*const kAgMembers[22] = {
    &Campaign::ag00, &Campaign::ag01, &Campaign::ag02, &Campaign::ag03, &Campaign::ag04,
    &Campaign::ag05, &Campaign::ag06, &Campaign::ag07, &Campaign::ag08, &Campaign::ag09,
    &Campaign::ag10, &Campaign::ag11, &Campaign::ag12, &Campaign::ag13, &Campaign::ag14,
    &Campaign::ag15, &Campaign::ag16, &Campaign::ag17, &Campaign::ag18, &Campaign::ag19,
    &Campaign::ag20, &Campaign::ag21,
};

}  // namespace

const ActionTable& agTable(const Campaign& c, int type) {
  return c.*kAgMembers[type];
}
ActionTable& agTable(Campaign& c, int type) {
  return c.*kAgMembers[type];
}

double tutupOfWeek(int week) {
  return week <= 6 ? -2 : 1;
}

void initVar(Campaign& c) {
  c = Campaign{};
  // A raw byte copy: c.init must keep the element type and 4 by 9 shape of kInit, or the figures
  // land in the wrong places. The other memcpy calls here rely on the same match.
  std::memcpy(c.init, kInit, sizeof kInit);
  // The starting voters of all four rows add up to 100000015, so this limit leaves room for
  // 5000000 more.
  c.voterlimit = 105000015;
  std::memcpy(c.c_, kPalette, sizeof kPalette);
}

void newgame(Campaign& c, Random& rng) {
  c.cw = 0;
  c.showm = 0;
  c.mytotalvote = 0;
  for (int p = 1; p <= kParties; ++p) {
    for (int n = 1; n <= kSlots; ++n) {
      c.agenda[p][n] = kNotPlanned;
      c.flagenda[p][n] = kFlagUnresolved;
    }
    c.leader[p] = c.init[p][5];
    c.elite[p] = c.init[p][6];
    c.cadre[p] = c.init[p][7];
  }
  // Starts at 0, unlike the loop above, because the abstainers have voters, a fund and a
  // reputation too, while the qualities are set for parties only.
  for (int q = 0; q <= kParties; ++q) {
    auto& table = voters(c, q);
    for (int s = 0; s < 4; ++s)
      for (int w = 1; w <= kWeeks; ++w) table[s][w] = c.init[q][s];
    for (int w = 1; w <= kWeeks; ++w) {
      c.fund[q][w] = c.init[q][4];
      c.rep[q][w] = c.init[q][8];
    }
  }
  for (int p = 1; p <= kParties; ++p)
    for (int j = 0; j < 4; ++j) {
      c.countad[p][j] = 0;
      c.countman[p][j] = 0;
      c.countfund[p][j] = 0;
      c.countdebat[p][j] = 3;
    }
  drawConditions(c, rng, 1);
  for (int p = 1; p <= kParties; ++p)
    for (int n = 1; n <= kSlots; ++n) c.targetparty[p][n] = 0;
}

void drawConditions(Campaign& c, Random& rng, int fromWeek) {
  // Weekly conditions week by week, then the discounts medium by medium.
  for (int w = fromWeek; w <= kWeeks; ++w) {
    c.bencana[w] = pickFrom(rng, kBencanaList);
    c.gadget[w] = pickFrom(rng, kGadgetList);
    c.kpu[w] = pickFrom(rng, kKpuList);
    c.kpk[w] = pickFrom(rng, kKpkList);
    c.tutup[w] = tutupOfWeek(w);
  }
  // The order of picks decides which random number each condition receives, so merging this loop
  // with the one above would change the campaign a given seed produces.
  for (int m = 0; m < 4; ++m)
    for (int w = fromWeek; w <= kWeeks; ++w) {
      c.adadiskon[m][w] = pickFrom(rng, kAdadiskonList);
      // The exact comparison works because the value is copied unchanged from a list of ones and
      // zeros. The second pick happens only when there is a discount, so the number of picks
      // varies from campaign to campaign.
      c.diskon[m][w] = c.adadiskon[m][w] == 1 ? pickFrom(rng, kDiskonList) : 0;
    }
}

void managerVar(Campaign& c) {
  for (int p = 1; p <= kParties; ++p)
    for (int k = 0; k < kManagers; ++k) {
      const int row = (p - 1) * kManagers + k;
      c.mng[row][0] = 1;
      // The first manager is the one perk that differs by party: 1.5 for party 1 and 3 for the
      // other two.
      c.mng[row][1] = (k == 0 && p != 1) ? 3 : kPerk[k];
    }
}

void focusVar(Campaign& c) {
  std::memcpy(c.focus, kFocus, sizeof kFocus);
}

void agendaVar(Campaign& c) {
  for (int t = 0; t < kAgendaTypes; ++t) {
    ActionTable& table = agTable(c, t);
    // Levels count from 1 in the campaign's tables but from 0 in kAg, hence l - 1; row 0 of each
    // table is not written.
    for (int l = 1; l <= 3; ++l)
      for (int col = 0; col < 3; ++col) table[l][col] = kAg[t][l - 1][col];
  }
}

void scTexttype3(Campaign& c) {
  for (int code = 0; code < kCodes; ++code)
    c.texttype3[code] = agTable(c, codeType(code))[codeLevel(code)][0];
  // The fixed entries come after the loop so that they replace the costs just copied.
  c.texttype3[13] = 50000;
  c.texttype3[14] = 100000;
  c.texttype3[27] = 1;
  c.texttype3[28] = 2;
  c.texttype3[29] = 3;
  c.texttype3[41] = 0;
  c.texttype3[57] = 5000;
  c.texttype3[58] = 10000;
  c.texttype3[59] = 20000;
}

void scNourut(Campaign& c) {
  std::memcpy(c.nourut, kCalendar, sizeof kCalendar);
}

}  // namespace tw
