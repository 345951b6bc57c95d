// What the ledger tells, on a small hand-made campaign whose answers are
// known: the player's gains and losses, the drift apart, and the cause that
// moved each segment's share most.
#include <gtest/gtest.h>

#include <memory>

#include "campaign_fixture.h"
#include "sim/ledger/story.h"

namespace tw {
namespace {

// A cause of week 1 moving `amount` voters of segment s into party p's
// table from the abstainers' (or out of it, when negative).
LedgerEntry action(int party, int slot, int p, int s, double amount) {
  LedgerEntry e;
  e.cause = Cause::action;
  e.party = party;
  e.slot = slot;
  e.code = makeCode(0, 1);
  e.level = 1;
  e.flag = kFlagSuccess;
  e.change.voters[p][s] = amount;
  e.change.voters[0][s] = -amount;
  return e;
}

struct StoryFixture : ::testing::Test {
  void SetUp() override {
    *c = test::neutralCampaign(1);
    c->selparty = 2;
    // Week 1 starts with every party at 1,000,000 swing voters and nothing else.
    for (int q = 0; q <= kParties; ++q)
      for (int s = 0; s < 4; ++s) voters(*c, q)[s][1] = voters(*c, q)[s][2] = 0;
    for (int p = 1; p <= kParties; ++p) voters(*c, p)[2][1] = 1000000;
    clearLedger(*ledger);
    WeekLedger& week = beginWeek(*ledger, 1);
    addEntry(week, action(2, 1, 2, 2, 300000));   // the player's own gain
    addEntry(week, action(1, 1, 2, 2, -500000));  // a rival's attack on the player
    addEntry(week, action(3, 1, 3, 2, 900000));   // a rival's gain elsewhere
    addEntry(week, action(2, 2, 2, 2, 100000));
    LedgerEntry drift;
    drift.cause = Cause::drift;
    drift.change.voters[2][2] = -200000;
    drift.change.voters[0][2] = 200000;
    addEntry(week, drift);
    // Column 2 is what those causes leave.
    const LedgerFigures sum = weekChange(week);
    for (int q = 0; q <= kParties; ++q)
      for (int s = 0; s < 4; ++s) voters(*c, q)[s][2] = voters(*c, q)[s][1] + sum.voters[q][s];
  }
  std::unique_ptr<Campaign> c = std::make_unique<Campaign>();
  std::unique_ptr<CampaignLedger> ledger = std::make_unique<CampaignLedger>();
};

TEST_F(StoryFixture, ThePlayersGainsAndLossesLeaveTheDriftApart) {
  const PlayerStory story = playerStory(*c, *ledger, 5);
  EXPECT_EQ(story.firstWeek, 1);
  EXPECT_EQ(story.lastWeek, 1);
  ASSERT_EQ(story.gains.size(), 2u);
  EXPECT_EQ(story.gains[0].total, 300000);  // largest first
  EXPECT_EQ(story.gains[1].total, 100000);
  ASSERT_EQ(story.losses.size(), 1u);
  EXPECT_EQ(story.losses[0].total, -500000);
  EXPECT_EQ(entryOf(*ledger, story.losses[0]).party, 1);
  EXPECT_EQ(story.drift, -200000);
  EXPECT_EQ(story.reputationVotes, 0);  // no count yet
}

TEST_F(StoryFixture, EachSegmentNamesTheCauseThatMovedItsShareMost) {
  const PlayerStory story = playerStory(*c, *ledger, 5);
  const SegmentStory& swing = story.segments[2];
  EXPECT_DOUBLE_EQ(swing.startShare, 1.0 / 3);
  EXPECT_DOUBLE_EQ(swing.endShare, 700000.0 / (1000000 + 700000 + 1900000));
  // The attack took the player from 1.3 M of 3.3 M to 0.8 M of 2.8 M: more
  // than the rival's bigger gain elsewhere did, and the drift moved no share.
  EXPECT_EQ(swing.week, 1);
  EXPECT_EQ(swing.entry, 1);
  EXPECT_NEAR(swing.shareMoved, 0.8 / 2.8 - 1.3 / 3.3, 1e-12);
  EXPECT_EQ(story.segments[1].week, -1);  // nothing moved the first-time voters
}

TEST_F(StoryFixture, ARivalBelowNoVotersCountsAsNoneInTheShares) {
  // A rival's open-air rally in a banned week takes more swing voters than
  // it has: its segment ends below zero. The player's share still reads as
  // a share of the voters the parties hold.
  clearLedger(*ledger);
  WeekLedger& week = beginWeek(*ledger, 1);
  addEntry(week, action(3, 1, 3, 2, -1600000));
  for (int q = 0; q <= kParties; ++q) voters(*c, q)[2][2] = voters(*c, q)[2][1];
  voters(*c, 3)[2][2] -= 1600000;
  voters(*c, 0)[2][2] += 1600000;
  const SegmentStory& swing = playerStory(*c, *ledger, 5).segments[2];
  EXPECT_DOUBLE_EQ(swing.endShare, 0.5);
  EXPECT_NEAR(swing.shareMoved, 0.5 - 1.0 / 3, 1e-12);  // not 1 / 0.4 - 1 / 3
  EXPECT_DOUBLE_EQ(partyShare(*c, 2, 2), 0.5);
}

TEST_F(StoryFixture, TheWeeksBiggestMovesGoByTheirSizeWhicheverWay) {
  const auto moves = biggestMoves(*ledger, 1, 2);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].party, 3);
  EXPECT_EQ(moves[0].total, 900000);
  EXPECT_EQ(moves[1].party, 2);
  EXPECT_EQ(moves[1].total, -500000);
  double taken[kParties + 1];
  driftOfWeek(*ledger, 1, taken);
  EXPECT_EQ(taken[2], -200000);
  EXPECT_EQ(taken[1], 0);
}

TEST(LedgerStory, ACampaignWithoutALedgerHasNoStory) {
  auto c = std::make_unique<Campaign>(test::neutralCampaign(4));
  c->selparty = 1;
  auto ledger = std::make_unique<CampaignLedger>();
  const PlayerStory story = playerStory(*c, *ledger);
  EXPECT_EQ(story.firstWeek, -1);
  EXPECT_TRUE(story.gains.empty());
  EXPECT_TRUE(story.losses.empty());
}

}  // namespace
}  // namespace tw
