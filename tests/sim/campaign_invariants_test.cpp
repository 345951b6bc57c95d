// Properties that hold in every campaign, whatever the draws: checked over
// many seeded campaigns played in the game's own order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "sim/core/autoplay.h"

namespace tw {
namespace {

// Follows a campaign through the hooks of autoplayCampaign. afterSetUp stores a copy, afterWeek
// compares the columns already written with that copy and then replaces it, and afterTally checks
// the final result. The set-up hook must come first, since it provides the state that the first
// week is compared with; it also lets one checker serve many campaigns in turn.
class InvariantChecker final : public AutoplayObserver {
 public:
  void afterSetUp(const Campaign& c) override {
    checkFinite(c, "set-up");
    previous_ = c;
  }

  void afterWeek(const Campaign& c, int week) override {
    SCOPED_TRACE("week " + std::to_string(week));
    // A resolution writes the next column and leaves the ones before it alone.
    for (int w = 1; w <= week; ++w) {
      // Exact equality is meant here: a finished column must not be rewritten, not even with a
      // rounding difference.
      for (int q = 0; q <= kParties; ++q) {
        for (int s = 0; s < 4; ++s)
          ASSERT_EQ(voters(c, q)[s][w], voters(previous_, q)[s][w]) << "column " << w;
        ASSERT_EQ(c.fund[q][w], previous_.fund[q][w]) << "column " << w;
        ASSERT_EQ(c.rep[q][w], previous_.rep[q][w]) << "column " << w;
      }
    }
    // Row 0 has no cadre members, so segment 0 must stay empty there; members who leave a party
    // have to land in another segment.
    for (int w = 1; w <= kColumns - 1; ++w) ASSERT_EQ(c.voter0[0][w], 0);
    for (int p = 1; p <= kParties; ++p) {
      // Looks at all slots, including those of later weeks, so an open manager's choice is still
      // allowed here. The loop over the week's own slots below is stricter.
      for (int n = 1; n <= kSlots; ++n) {
        const int code = c.agenda[p][n];
        ASSERT_NE(code, kNoCode);
        ASSERT_TRUE(code == kNotPlanned || code == kManagersChoice || (code >= 0 && code < kCodes));
        ASSERT_GE(c.flagenda[p][n], kFlagUnresolved);
        ASSERT_LE(c.flagenda[p][n], kFlagCaught);
        // 0 means that no target was chosen; otherwise it must be one of the other two parties.
        ASSERT_TRUE(c.targetparty[p][n] == 0 ||
                    (c.targetparty[p][n] != p && c.targetparty[p][n] >= 1 &&
                     c.targetparty[p][n] <= kParties));
      }
    }
    // Every slot of the week that was played has its outcome, none a 99.
    const int first = c.nourut[week][0];
    for (int n = first; n < first + c.nourut[week][1]; ++n) {
      for (int p = 1; p <= kParties; ++p) {
        ASSERT_NE(c.agenda[p][n], kManagersChoice);
        ASSERT_NE(c.flagenda[p][n], kFlagUnresolved);
        ASSERT_GE(c.lv[p][n], 1);
        ASSERT_LE(c.lv[p][n], 3);
      }
    }
    checkFinite(c, "after the week");
    // Done last, so that the comparisons above still see the state from before this week.
    previous_ = c;
  }

  void afterTally(const Campaign& c, int verdict) override {
    checkFinite(c, "tally");
    ASSERT_GE(verdict, 1);
    ASSERT_LE(verdict, 13);
    const int k = c.kondisi;
    // The digits are a permutation of the party numbers 1, 2 and 3, so no party is missing or
    // named twice.
    ASSERT_TRUE(k == 123 || k == 132 || k == 213 || k == 231 || k == 312 || k == 321) << k;
    for (double t : {c.voterAall, c.voterBall, c.voterCall}) ASSERT_GE(t, 0);
  }

 private:
  static void checkFinite(const Campaign& c, const char* when) {
    // Walks a whole row, column 0 included, and stops at the first NaN or infinity.
    auto finite = [](const auto& table) {
      for (double v : table)
        if (!std::isfinite(v)) return false;
      return true;
    };
    // The checks are chained with &&, so once one fails the later tables are skipped and the
    // message names the moment, not the table.
    bool ok = finite(c.leader) && finite(c.elite) && finite(c.cadre);
    for (int q = 0; q <= kParties; ++q) {
      ok = ok && finite(c.fund[q]) && finite(c.rep[q]) && finite(c.survey1[q]) &&
           finite(c.survey2[q]) && finite(c.survey3[q]);
      for (int s = 0; s < 4; ++s) ok = ok && finite(voters(c, q)[s]);
    }
    for (int w = 0; w <= kWeeks; ++w) ok = ok && finite(c.stat[w]);
    for (int k = 0; k < 3; ++k) ok = ok && finite(c.chance[k]);
    ok = ok && std::isfinite(c.voterAall) && std::isfinite(c.voterBall) &&
         std::isfinite(c.voterCall) && std::isfinite(c.abstainerPool);
    ASSERT_TRUE(ok) << "a value is not finite at " << when;
  }

  Campaign previous_;
};

TEST(CampaignInvariants, HoldOverManySeededCampaigns) {
  auto c = std::make_unique<Campaign>();
  auto checker = std::make_unique<InvariantChecker>();
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    GameRandom rng(seed);
    // Yields 0..3, 0..20 and 0..16. These moduli share no factor, so a combination would repeat
    // after 4 * 21 * 17 = 1,428 seeds, and the 300 runs all differ.
    const AutoplayChoices choices{static_cast<int>(seed % 4), static_cast<int>(seed % 21),
                                  static_cast<int>(seed % 17)};
    autoplayCampaign(*c, rng, choices, checker.get());
    // A failed ASSERT leaves just the function it stands in, so the campaign would play on and the
    // loop would go to the next seed without this check.
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(CampaignInvariants, SameSeedSameCampaign) {
  auto a = std::make_unique<Campaign>();
  auto b = std::make_unique<Campaign>();
  // Two separate generators are needed; a shared one would give the second campaign later draws.
  GameRandom ra(99), rb(99);
  autoplayCampaign(*a, ra, {});
  autoplayCampaign(*b, rb, {});
  for (int q = 0; q <= kParties; ++q) {
    // Compares the bytes of the full tables, so even a difference in the last bit of a double
    // fails.
    EXPECT_EQ(std::memcmp(voters(*a, q), voters(*b, q), sizeof a->voter0), 0);
    EXPECT_EQ(std::memcmp(a->fund[q], b->fund[q], sizeof a->fund[q]), 0);
    EXPECT_EQ(std::memcmp(a->agenda[q], b->agenda[q], sizeof a->agenda[q]), 0);
    EXPECT_EQ(std::memcmp(a->flagenda[q], b->flagenda[q], sizeof a->flagenda[q]), 0);
  }
  EXPECT_EQ(a->mytotalvote, b->mytotalvote);
}

}  // namespace
}  // namespace tw
