// Whole seeded campaigns with their results pinned: the tallies, the
// finishing order, the verdict and how many draws the campaign made. Every
// number of the world's tables, the actions, the planner and the count feeds
// into these, so a slip anywhere that the unit cases do not reach still
// moves a result here.
//
// When a change moves these results on purpose (a rebalanced table, a
// reordered draw), the same commit updates the figures below and its message
// says why they moved.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "counting_random.h"
#include "sim/core/autoplay.h"
#include "sim/players/players.h"
#include "sim/polls/polls.h"

namespace tw {
namespace {

using test::CountingRandom;

struct PinnedCampaign {
  std::uint64_t seed;
  AutoplayChoices choices;
  long long tally[4];  // parties 1..3, counted votes as the count shows them
  int kondisi;
  int verdict;
  long draws;
};

// Each party led three times, each time with another focus and manager, and one
// campaign that runs a party's voters out.
const PinnedCampaign kPinned[] = {
    {3, {1, 4, 12}, {0, 22209359, 28534743, 29555929}, 321, 11, 803},
    {8, {1, 17, 5}, {0, 11194435, 27954949, 9931377}, 213, 10, 905},
    {13, {1, 11, 1}, {0, 9197507, 29829143, 31454560}, 321, 12, 1074},
    {21, {2, 9, 16}, {0, 18579742, 32563860, 25575172}, 231, 6, 798},
    {34, {2, 1, 3}, {0, 24214758, 27490871, 29719270}, 321, 9, 902},
    {55, {2, 19, 10}, {0, 29735579, 31364907, 15909832}, 213, 6, 854},
    {89, {3, 13, 7}, {0, 12882729, 19845200, 23910553}, 321, 6, 941},
    {144, {3, 20, 14}, {0, 9693, 21233071, 15571858}, 231, 10, 859},
    {233, {3, 6, 9}, {0, 23382172, 14724883, 24632385}, 312, 6, 976},
    // Party 1 loses more voters than it has and ends with none at the count.
    {1350, {2, 6, 7}, {0, 0, 23476134, 24803515}, 321, 9, 1003},
};

// Plays a pinned campaign, the player's party planned by `planner` (none:
// the manager's-choice button), and holds it to its figures.
void expectEndsAsPinned(const PinnedCampaign& k, PlayerPlanner* planner) {
  SCOPED_TRACE("seed " + std::to_string(k.seed));
  auto c = std::make_unique<Campaign>();
  GameRandom generator(k.seed);
  CountingRandom rng(generator);
  AutoplayChoices choices = k.choices;
  choices.planner = planner;
  const AutoplayResult result = autoplayCampaign(*c, rng, choices);
  EXPECT_EQ(std::llround(c->voterAall), k.tally[1]);
  EXPECT_EQ(std::llround(c->voterBall), k.tally[2]);
  EXPECT_EQ(std::llround(c->voterCall), k.tally[3]);
  EXPECT_EQ(c->kondisi, k.kondisi);
  EXPECT_EQ(result.verdict, k.verdict);
  EXPECT_EQ(rng.draws, k.draws);
  EXPECT_EQ(result.weeksRunWithRepeatedCode, 0);
}

TEST(PinnedCampaigns, SeededCampaignsEndAsBefore) {
  for (const PinnedCampaign& k : kPinned) expectEndsAsPinned(k, nullptr);
}

// Campaigns of the look-ahead player with its default plans and forks, as
// `tenweeks-sim --player lookahead` plays them: its candidates, its changes
// of target and its pick among equal shares all move these.
const PinnedCampaign kLookaheadPinned[] = {
    {3, {1, 4, 12}, {0, 34270868, 23386936, 22709974}, 123, 6, 659},
    {21, {2, 9, 16}, {0, 22783870, 38129200, 24217176}, 231, 6, 646},
    {55, {2, 19, 10}, {0, 3278239, 35760518, 12773150}, 231, 6, 697},
    {89, {3, 13, 7}, {0, 11914048, 15301290, 31720366}, 321, 6, 720},
    {144, {3, 20, 14}, {0, 10295, 23119485, 32279306}, 321, 6, 657},
    {233, {3, 6, 9}, {0, 26109798, 12357429, 27087383}, 312, 6, 665},
    // Two campaigns in which candidates of different plans tie on their
    // share: the first of them stays the best.
    {144, {2, 5, 1}, {0, 0, 36347146, 23466840}, 231, 6, 647},
    {1350, {3, 11, 7}, {0, 145679, 28641695, 32808229}, 321, 6, 680},
};

TEST(PinnedCampaigns, LookAheadCampaignsEndAsBefore) {
  for (const PinnedCampaign& k : kLookaheadPinned) {
    LookaheadPlanner lookahead(lookaheadSeed(k.seed), {});
    expectEndsAsPinned(k, &lookahead);
  }
}

// The balance of the game over many campaigns: 500 campaigns of a run of
// seed 1, each from its own seed, every choice drawn, as
// `tenweeks-sim --campaigns 500` plays them. A slip that favours or handicaps one party shows here
// even when no single campaign above happens to reach it.
TEST(PinnedCampaigns, WinsPerPartyOverABatch) {
  auto c = std::make_unique<Campaign>();
  long wins[kParties + 1] = {};
  long asPlayer[kParties + 1] = {};
  long long votes[kParties + 1] = {};
  long draws = 0;
  for (int i = 0; i < 500; ++i) {
    GameRandom generator(campaignSeed(1, i));
    CountingRandom rng(generator);
    autoplayCampaign(*c, rng, {});
    draws += rng.draws;
    const double tally[kParties + 1] = {0, c->voterAall, c->voterBall, c->voterCall};
    for (int p = 1; p <= kParties; ++p) {
      if (placeOf(c->kondisi, p) == 1) ++wins[p];
      votes[p] += std::llround(tally[p]);
    }
    ++asPlayer[c->selparty];
  }
  EXPECT_EQ(wins[1], 102);
  EXPECT_EQ(wins[2], 173);
  EXPECT_EQ(wins[3], 225);
  EXPECT_EQ(asPlayer[1], 169);
  EXPECT_EQ(asPlayer[2], 164);
  EXPECT_EQ(asPlayer[3], 167);
  // All the votes each party won over the batch: a slip too small to turn
  // an election still moves these.
  EXPECT_EQ(votes[1], 10429739573);
  EXPECT_EQ(votes[2], 11596319094);
  EXPECT_EQ(votes[3], 12231727137);
  EXPECT_EQ(draws, 464275);
}

}  // namespace
}  // namespace tw
