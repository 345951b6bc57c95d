/*
 * Plays debates of party 1 through A09 with scripted draws and checks the winner, the voters, the
 * reputation and the qualities. Level 1 sets elite against elite, level 2 is a panel against both
 * other parties, and level 3 sets leader against leader and uses up a limited count when won. The
 * target is read from the slot the debate runs in, and a slot without a usable one gets it before
 * the contest is drawn. The later tests cover a loser short of voters, the caps and the missing
 * target.
 */
#include <gtest/gtest.h>

#include "actions_fixture.h"

namespace tw {
namespace {

// Party 1 debates at the start: leader 601 / 721 / 861 and elite 531 / 641
// / 751 for parties 1 / 2 / 3.
struct DebateCase {
  const char* name;
  int level;
  int target;
  double draws[3];
  double targetElite;  // 0 keeps the starting value
  int debatesLeft;     // countdebat[1][target] before
  bool won;
  // The same whether party 1 wins or loses; 0 means that nothing moves.
  double stake;  // E
  double leader1, elite1;
  int debatesLeftAfter;
};

// Each side adds its draw to its quality, and party 1 must come out strictly ahead. In the first
// row 531 + 200 = 731 beats 641; in the tie both reach 541 and party 1 loses. In the lost panel
// 731 beats party 3's 551 but not party 2's 841, and one such opponent is enough. Only a won
// leader duel lowers the count; with none left, good draws still end as a failure.
const DebateCase kDebateCases[] = {
    {"elite duel won", 1, 2, {200, 0}, 0, 3, true, 54100, 601, 541, 3},
    {"elite duel lost", 1, 2, {0, 0}, 0, 3, false, 54100, 601, 521, 3},
    {"a tie loses", 1, 2, {10, 10}, 531, 3, false, 54100, 601, 521, 3},
    {"leader duel won", 3, 3, {200, -200}, 0, 3, true, 198720, 621, 531, 2},
    {"leader duel lost keeps the count", 3, 3, {0, 0}, 0, 3, false, 198720, 581, 531, 3},
    {"no leader debate left", 3, 3, {200, -200}, 0, 0, false, 0, 601, 531, 0},
    {"panel won", 2, 2, {200, -200, -200}, 0, 3, true, 124200, 601, 551, 3},
    {"panel lost", 2, 3, {200, 200, -200}, 0, 3, false, 124200, 601, 511, 3},
};

TEST(Debate, OutcomeStakeAndQualities) {
  for (const DebateCase& k : kDebateCases) {
    SCOPED_TRACE(k.name);
    Campaign c = test::neutralCampaign();
    c.targetparty[1][2] = k.target;
    if (k.targetElite != 0) c.elite[k.target] = k.targetElite;
    c.countdebat[1][k.target] = k.debatesLeft;
    const double leaderBefore[4] = {0, c.leader[1], c.leader[2], c.leader[3]};
    const double eliteBefore[4] = {0, c.elite[1], c.elite[2], c.elite[3]};
    test::ScriptedRandom rng{k.draws[0], k.draws[1], k.draws[2]};
    const test::Column before = test::columnOf(c, 1);

    A09(c, rng, 1, k.level, 2);

    const test::Column d = test::change(before, test::columnOf(c, 1));
    EXPECT_EQ(c.flagenda[1][2], k.won ? kFlagSuccess : kFlagFailed);
    EXPECT_DOUBLE_EQ(c.leader[1], k.leader1);
    EXPECT_DOUBLE_EQ(c.elite[1], k.elite1);
    EXPECT_EQ(c.countdebat[1][k.target], k.debatesLeftAfter);
    const double range = k.level == 1 ? 250 : 200;
    // One draw for each debater: three in a panel, two in a duel, even when no leader debate is
    // left.
    EXPECT_EQ(test::drawRanges(rng),
              test::Ranges(k.level == 2 ? 3 : 2, std::make_pair(-range, range)));

    // Voters pass between the debaters only (everyone holds plenty here).
    const double sign = k.won ? 1 : -1;
    const double r = c.ag09[k.level][2];
    // In a panel each opponent carries half. With E = 124,200, party 1 wins 3 x E = 372,600 in
    // segment 3 and the other two lose 186,300 each.
    const double share = k.level == 2 ? 0.5 : 1;
    for (int q = 0; q <= kParties; ++q) EXPECT_EQ(d.fund[q], 0);
    EXPECT_EQ(d.rep[0], 0);
    EXPECT_DOUBLE_EQ(d.rep[1], k.stake > 0 ? sign * r : 0);
    for (int s = 1; s <= 3; ++s) {
      EXPECT_NEAR(d.v[1][s], sign * s * k.stake, 1e-6);
      EXPECT_EQ(d.v[0][s], 0);
      for (int q = 2; q <= kParties; ++q) {
        const bool opponent = k.level == 2 || q == k.target;
        EXPECT_NEAR(d.v[q][s], opponent ? -sign * share * s * k.stake : 0, 1e-6);
      }
    }
    // The opponents' qualities move by the bonus the other way.
    for (int q = 2; q <= kParties; ++q) {
      // The panel takes on both other parties, whatever the stored target.
      const bool opponent = k.level == 2 ? true : q == k.target;
      // The bonus is 10 at level 1 and 20 at levels 2 and 3; it moves the leader at level 3 and
      // the elite otherwise.
      const double moved = k.stake > 0 && opponent ? -sign * (k.level == 1 ? 10 : 20) : 0;
      EXPECT_DOUBLE_EQ(c.leader[q], leaderBefore[q] + (k.level == 3 ? moved : 0)) << q;
      EXPECT_DOUBLE_EQ(c.elite[q], eliteBefore[q] + (k.level == 3 ? 0 : moved)) << q;
    }
  }
}

// A loser short of voters: its segment goes to 0 and the abstainers pay
// k x (E - v), so the electorate grows by v in the swing segment.
TEST(Debate, ShortfallOfTheLoser) {
  Campaign c = test::neutralCampaign();
  c.targetparty[1][1] = 2;
  c.voterA[1][1] = 500;
  c.voterA[2][1] = 1000;
  test::ScriptedRandom rng{0, 0};
  const test::Column before = test::columnOf(c, 1);
  A09(c, rng, 1, 1, 1);  // 531 against 641: lost, E = 54,100
  const test::Column d = test::change(before, test::columnOf(c, 1));
  ASSERT_EQ(c.flagenda[1][1], kFlagFailed);
  EXPECT_EQ(c.voterA[1][1], 0);
  EXPECT_EQ(c.voterA[2][1], 0);
  EXPECT_NEAR(d.v[0][1], -(54100 - 500), 1e-6);
  EXPECT_NEAR(d.v[0][2], -2 * (54100 - 1000), 1e-6);
  EXPECT_NEAR(d.v[2][1], 54100, 1e-6);
  EXPECT_NEAR(d.v[2][2], 108200, 1e-6);
  EXPECT_NEAR(d.v[0][1] + d.v[1][1] + d.v[2][1], 0, 1e-6);
  // The swing segment has k = 2. Party 1 loses its 1,000, the abstainers lose 2 x 53,100 = 106,200
  // and party 2 gains 108,200, which leaves 1,000 more than before. In segment 1, where k = 1, the
  // sum is 0.
  EXPECT_NEAR(d.v[0][2] + d.v[1][2] + d.v[2][2], 1000, 1e-6);
}

TEST(Debate, WinnerStopsAtTheCapLoserFallsInFull) {
  Campaign c = test::neutralCampaign();
  c.targetparty[1][1] = 2;
  c.targetparty[1][2] = 2;
  c.elite[1] = 900;
  c.leader[1] = 905;
  // Two draws for each of the two debates, at 0 so that the qualities alone decide.
  test::ScriptedRandom rng{0, 0, 0, 0};
  A09(c, rng, 1, 1, 1);
  A09(c, rng, 1, 3, 2);
  EXPECT_EQ(c.elite[1], kEliteCap);
  EXPECT_EQ(c.leader[1], kLeaderCap);
  // The loser pays the full bonus, 641 - 10 and 721 - 20, even though the cap cuts the winner's
  // gain.
  EXPECT_EQ(c.elite[2], 631);
  EXPECT_EQ(c.leader[2], 701);
}

// A slot without a usable target gets one first, at every level, before the
// contest's draws.
TEST(Debate, MissingTargetIsSettledFirst) {
  for (int level = 1; level <= 3; ++level)
    for (int stored : {0, 1, 4, -1}) {
      Campaign c = test::neutralCampaign();
      c.targetparty[1][3] = stored;
      // The pick is among the two other parties, and the scripted 1 takes the second, party 3.
      test::ScriptedRandom rng{1};
      A09(c, rng, 1, level, 3);
      EXPECT_EQ(c.targetparty[1][3], 3) << level << " " << stored;
      // Stops here if nothing was drawn, since the next lines read the first request.
      ASSERT_FALSE(rng.requests.empty());
      EXPECT_EQ(rng.requests[0].kind, 'P');
      EXPECT_EQ(rng.requests[0].n, 2);
    }
}

}  // namespace
}  // namespace tw
