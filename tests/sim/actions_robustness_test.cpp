/*
 * Stresses the actions with damaged campaigns, extreme or invalid random numbers and arguments
 * outside the tables. batteredCampaign builds a random state from one seeded generator,
 * HostileRandom then feeds the draws of ten weeks, and allFinite looks for NaN and infinity after
 * each week. Both generators are seeded, so a failing run can be repeated. The last test calls the
 * actions directly with one bad argument at a time and expects no effect.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "actions_fixture.h"

namespace tw {
namespace {

// A source that answers with the ends of each range, or with values no
// proper source gives (NaN, infinities), chosen by a seeded generator.
class HostileRandom final : public Random {
 public:
  HostileRandom(std::uint64_t seed, bool faulty) : bits_(seed), faulty_(faulty) {}
  double uniform(double a, double b) override {
    // Cases 3 and 4 can be reached in faulty mode alone; otherwise the answers stay within the
    // range.
    switch (bits_.pick(faulty_ ? 5 : 3)) {
      case 0:
        return a;
      case 1:
        // The upper end is exclusive, so this returns the largest double below b.
        return std::nextafter(b, a);
      case 2:
        return bits_.uniform(a, b);
      case 3:
        return std::numeric_limits<double>::quiet_NaN();
      default:
        return bits_.pick(2) ? INFINITY : -INFINITY;
    }
  }
  // Picks stay in 0..n-1 even in faulty mode.
  int pick(int n) override { return bits_.pick(n); }

 private:
  GameRandom bits_;
  bool faulty_;
};

// A campaign with an arbitrary plan and a battered state: debts, worn or
// inflated qualities, exhausted or huge counters, stray targets, no manager.
Campaign batteredCampaign(GameRandom& g) {
  Campaign c = test::neutralCampaign();
  newgame(c, g);
  scNourut(c);
  const int codes[] = {kNotPlanned, kManagersChoice, kNoCode, 70, -9};
  for (int p = 1; p <= kParties; ++p) {
    test::giveManager(c, p, g.pick(kManagers + 1));  // 0 = none
    // In about a third of the cases the selection is cleared after giveManager has run, so the two
    // can disagree.
    c.selmanager[p] = g.pick(3) == 0 ? 0 : c.selmanager[p];
    for (int n = 1; n <= kSlots; ++n) {
      // About one slot in six gets a code that is not a plain action; the others get a valid one.
      c.agenda[p][n] = g.pick(6) == 0 ? codes[g.pick(5)] : g.pick(kCodes);
      c.targetparty[p][n] = g.pick(7) - 2;  // -2..4, the party itself included
    }
    c.leader[p] = g.uniform(-300, 1200);
    c.elite[p] = g.uniform(-300, 1200);
    c.cadre[p] = g.uniform(-300, 1200);
    for (int k = 0; k < 4; ++k) {
      // INT_MAX tests counters that the actions increment, where a plain + 1 would overflow.
      const int counts[] = {0, 10, 11, INT_MAX, -5};
      c.countad[p][k] = counts[g.pick(5)];
      c.countman[p][k] = counts[g.pick(5)];
      c.countfund[p][k] = counts[g.pick(5)];
      c.countdebat[p][k] = g.pick(5) - 1;
    }
    if (g.pick(3) == 0) c.fund[p][1] = -g.uniform(0, 1e10);
    if (g.pick(3) == 0) voters(c, p)[g.pick(4)][1] = 0;
  }
  return c;
}

bool allFinite(const Campaign& c) {
  // Column 0 is left out; weeks start at 1, and the columns after the current week are included.
  for (int w = 1; w < kColumns; ++w)
    for (int q = 0; q <= kParties; ++q) {
      if (!std::isfinite(c.fund[q][w]) || !std::isfinite(c.rep[q][w])) return false;
      for (int s = 0; s < 4; ++s)
        if (!std::isfinite(voters(c, q)[s][w])) return false;
    }
  for (int p = 1; p <= kParties; ++p)
    if (!std::isfinite(c.leader[p]) || !std::isfinite(c.elite[p]) || !std::isfinite(c.cadre[p]))
      return false;
  return true;
}

TEST(Robustness, WholeCampaignsStayFiniteAndInRange) {
  GameRandom g(2026);
  for (int run = 0; run < 150; ++run) {
    Campaign c = batteredCampaign(g);
    // Odd runs use the faulty source and even runs the one that keeps to its ranges.
    HostileRandom rng(run, run % 2 == 1);
    for (int w = 1; w <= kWeeks; ++w) {
      // The weeks must run in rising order, because each starts from the column that the one
      // before it wrote.
      c.cw = w;
      runAgenda(c, rng);
      ASSERT_TRUE(allFinite(c)) << "run " << run << " week " << w;
      const int first = firstSlotOfWeek(c, w);
      for (int n = first; n < first + slotsInWeek(c, w); ++n)
        for (int p = 1; p <= kParties; ++p) {
          const int flag = c.flagenda[p][n];
          ASSERT_TRUE(flag >= kFlagUnresolved && flag <= kFlagCaught) << run;
          const int type = codeType(c.agenda[p][n]);
          // These types act on another party. The plan may hold a target from -2 to 4, so by the
          // end of the week a stray one must have been replaced by a real rival.
          if (isActionCode(c.agenda[p][n]) && (type == 9 || type == 11 || type == 13)) {
            const int t = c.targetparty[p][n];
            ASSERT_TRUE(t >= 1 && t <= kParties && t != p) << run;
          }
        }
    }
  }
}

TEST(Robustness, CallsOutsideTheTablesDoNothing) {
  struct Call {
    int p, l, n, week;
  };
  // Each row breaks one argument and keeps the others valid: party 0 and 4, level 0 and 4, slot 0
  // and 56 (the last slot is 55), week 0 and 11.
  const Call calls[] = {{0, 1, 1, 1}, {4, 1, 1, 1},  {1, 0, 1, 1}, {1, 4, 1, 1},
                        {1, 1, 0, 1}, {1, 1, 56, 1}, {1, 1, 1, 0}, {1, 1, 1, 11}};
  for (int type = 0; type < kAgendaTypes; ++type)
    for (const Call& k : calls) {
      Campaign c = test::neutralCampaign();
      c.cw = k.week;
      const test::Column before = test::columnOf(c, 1);
      test::ScriptedRandom rng;
      actionOfType(type)(c, rng, k.p, k.l, k.n);
      const test::Column d = test::change(before, test::columnOf(c, 1));
      EXPECT_TRUE(rng.requests.empty()) << type;
      EXPECT_EQ(d.fund[1], 0) << type;
      EXPECT_EQ(c.flagenda[1][1], kFlagUnresolved) << type;
    }
  // The hijack has no level 3.
  Campaign c = test::neutralCampaign();
  test::ScriptedRandom rng;
  A13(c, rng, 1, 3, 1);
  EXPECT_EQ(c.flagenda[1][1], kFlagUnresolved);
  // The lookup returns null outside 0..kAgendaTypes - 1, so callers with an unchecked type must
  // test the result before calling it.
  EXPECT_EQ(actionOfType(-1), nullptr);
  EXPECT_EQ(actionOfType(kAgendaTypes), nullptr);
}

}  // namespace
}  // namespace tw
