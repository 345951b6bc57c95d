// The cause ledger over many seeded campaigns: keeping it changes nothing,
// and its causes account for every change of every week column.
#include "sim/ledger/ledger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "sim/actions/actions.h"
#include "sim/core/autoplay.h"
#include "sim/core/flow.h"

namespace tw {
namespace {

// Every draw a campaign makes, in order.
class DrawLog final : public Random {
 public:
  explicit DrawLog(Random& source) : source_(source) {}
  double uniform(double a, double b) override {
    const double v = source_.uniform(a, b);
    draws.push_back(v);
    return v;
  }
  int pick(int n) override {
    const int i = source_.pick(n);
    draws.push_back(-1 - i);
    return i;
  }
  std::vector<double> draws;

 private:
  Random& source_;
};

AutoplayChoices choicesOf(std::uint64_t seed) {
  return {static_cast<int>(seed % 4), static_cast<int>(seed * 7 % 21),
          static_cast<int>(seed * 5 % 17)};
}

TEST(Ledger, KeepingItChangesNoDrawAndNoFigure) {
  auto plain = std::make_unique<Campaign>();
  auto kept = std::make_unique<Campaign>();
  auto ledger = std::make_unique<CampaignLedger>();
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    GameRandom a(seed), b(seed);
    DrawLog drawsA(a), drawsB(b);
    const AutoplayResult ra = autoplayCampaign(*plain, drawsA, choicesOf(seed));
    const AutoplayResult rb =
        autoplayCampaign(*kept, drawsB, choicesOf(seed), nullptr, ledger.get());
    ASSERT_EQ(drawsA.draws, drawsB.draws) << "seed " << seed;
    // Both campaigns went through the same steps from the same cleared
    // value, so even their padding agrees.
    ASSERT_EQ(std::memcmp(plain.get(), kept.get(), sizeof(Campaign)), 0) << "seed " << seed;
    ASSERT_EQ(ra.verdict, rb.verdict);
    ASSERT_EQ(firstRecordedWeek(*ledger), 0);
  }
}

// Checks, after every week, that the ledger's causes add up to what changed.
class LedgerAudit final : public AutoplayObserver {
 public:
  explicit LedgerAudit(const CampaignLedger& ledger) : ledger_(ledger) {}

  void afterSetUp(const Campaign& c) override {
    // The opening step moves voters from the starting table into column 1.
    LedgerFigures start = figuresOf(c, 1);
    for (int q = 0; q <= kParties; ++q)
      for (int s = 1; s <= 3; ++s) start.voters[q][s] = c.init[q][s];
    const WeekLedger& opening = ledger_.weeks[0];
    ASSERT_EQ(opening.count, kParties);
    for (int i = 0; i < opening.count; ++i) {
      ASSERT_EQ(opening.entries[i].cause, Cause::focus);
      ASSERT_EQ(opening.entries[i].party, i + 1);
      ASSERT_EQ(opening.entries[i].code, c.selfocus[i + 1]);
    }
    expectAccounted(difference(figuresOf(c, 1), start), weekChange(opening), "opening");
    qualities_ = figuresOf(c, 1);
  }

  void afterWeek(const Campaign& c, int week) override {
    SCOPED_TRACE("week " + std::to_string(week));
    const WeekLedger& book = ledger_.weeks[week];
    ASSERT_TRUE(book.recorded);
    const int first = c.nourut[week][0], slots = c.nourut[week][1];
    ASSERT_EQ(book.count, slots * kParties + 1);
    // Slot by slot, party 1, 2, 3 within a slot, then the drift.
    for (int i = 0; i + 1 < book.count; ++i) {
      const LedgerEntry& e = book.entries[i];
      const int n = first + i / kParties, p = 1 + i % kParties;
      ASSERT_EQ(e.cause, Cause::action);
      ASSERT_EQ(e.slot, n);
      ASSERT_EQ(e.party, p);
      ASSERT_EQ(e.code, c.agenda[p][n]);
      ASSERT_EQ(e.level, c.lv[p][n]);
      ASSERT_EQ(e.flag, c.flagenda[p][n]);
      ASSERT_EQ(e.target, isAimedCode(e.code) ? c.targetparty[p][n] : 0);
    }
    const LedgerEntry& drift = book.entries[book.count - 1];
    ASSERT_EQ(drift.cause, Cause::drift);
    for (int q = 0; q <= kParties; ++q) {
      // The drift leaves funds, reputations and the cadre members alone.
      EXPECT_EQ(drift.change.fund[q], 0);
      EXPECT_EQ(drift.change.rep[q], 0);
      EXPECT_EQ(drift.change.voters[q][0], 0);
    }

    LedgerFigures change = difference(figuresOf(c, week + 1), figuresOf(c, week));
    // Qualities are kept in place, not per week: their change is since the
    // last check.
    const LedgerFigures now = figuresOf(c, week + 1);
    for (int q = 0; q <= kParties; ++q) {
      change.leader[q] = now.leader[q] - qualities_.leader[q];
      change.elite[q] = now.elite[q] - qualities_.elite[q];
      change.cadre[q] = now.cadre[q] - qualities_.cadre[q];
    }
    qualities_ = now;
    expectAccounted(change, weekChange(book), "week");
  }

 private:
  static void expectAccounted(const LedgerFigures& actual, const LedgerFigures& causes,
                              const char* what) {
    for (int q = 0; q <= kParties; ++q) {
      for (int s = 0; s < 4; ++s)
        ASSERT_NEAR(actual.voters[q][s], causes.voters[q][s], 1e-6)
            << what << ": party " << q << " segment " << s;
      // Funds run to tens of billions: a thousandth of a unit is exact enough.
      ASSERT_NEAR(actual.fund[q], causes.fund[q], 1e-3) << what << ": funds of " << q;
      ASSERT_NEAR(actual.rep[q], causes.rep[q], 1e-9) << what << ": reputation of " << q;
      ASSERT_NEAR(actual.leader[q], causes.leader[q], 1e-9) << what << ": leader of " << q;
      ASSERT_NEAR(actual.elite[q], causes.elite[q], 1e-9) << what << ": elite of " << q;
      ASSERT_NEAR(actual.cadre[q], causes.cadre[q], 1e-9) << what << ": cadre of " << q;
    }
  }

  const CampaignLedger& ledger_;
  LedgerFigures qualities_;
};

TEST(Ledger, ItsCausesAddUpToEveryWeekColumnsChange) {
  auto c = std::make_unique<Campaign>();
  auto ledger = std::make_unique<CampaignLedger>();
  LedgerAudit audit(*ledger);
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    GameRandom rng(seed * 7919);
    autoplayCampaign(*c, rng, choicesOf(seed), &audit, ledger.get());
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(Ledger, ARepeatedOpeningStepReplacesItsFocusMoves) {
  auto c = std::make_unique<Campaign>();
  auto ledger = std::make_unique<CampaignLedger>();
  GameRandom rng(4);
  setUpCampaign(*c, rng, {1, 3, 2}, ledger.get());
  c->selfocus[1] = 19;  // back to the focus screen, another focus
  scAddfocus(*c, rng, ledger.get());
  const WeekLedger& opening = ledger->weeks[0];
  ASSERT_EQ(opening.count, kParties);
  EXPECT_EQ(opening.entries[0].code, 19);
  const LedgerFigures causes = weekChange(opening);
  for (int s = 1; s <= 3; ++s)
    EXPECT_NEAR(c->voterA[s][1] - c->init[1][s], causes.voters[1][s], 1e-6) << s;
}

TEST(Ledger, ClearingForgetsEveryWeek) {
  auto c = std::make_unique<Campaign>();
  auto ledger = std::make_unique<CampaignLedger>();
  GameRandom rng(8);
  autoplayCampaign(*c, rng, {}, nullptr, ledger.get());
  clearLedger(*ledger);
  EXPECT_EQ(firstRecordedWeek(*ledger), -1);
  // A campaign continued in week 4 records from week 4 on.
  c->cw = 4;
  runAgenda(*c, rng, ledger.get());
  EXPECT_EQ(firstRecordedWeek(*ledger), 4);
}

}  // namespace
}  // namespace tw
