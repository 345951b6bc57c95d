/*
 * Sets the figures by hand and checks how finalTally turns column 11 into votes, a ranking and the
 * player's score, and how verdictEntry turns those into an entry number. verdictEntry works from
 * what finalTally leaves in the campaign, so its boundary cases set those fields directly. kondisi
 * holds the ranking as three digits, the winner's party number first: 312 means party 3, then 1,
 * then 2.
 */
#include <gtest/gtest.h>

#include "sim/polls/polls.h"

namespace tw {
namespace {

constexpr int kCount = 11;

// Column 11 with each party's tally in segment 2, the abstainers' pool in
// segment 1 and the given reputations (abstainers first).
Campaign countWith(double t1, double t2, double t3, double pool, double r0, double r1, double r2,
                   double r3) {
  Campaign c;
  c.selparty = 1;
  c.voterA[2][kCount] = t1;
  c.voterB[2][kCount] = t2;
  c.voterC[2][kCount] = t3;
  c.voter0[1][kCount] = pool;
  c.rep[0][kCount] = r0;
  c.rep[1][kCount] = r1;
  c.rep[2][kCount] = r2;
  c.rep[3][kCount] = r3;
  return c;
}

// In a tie the party with the higher number is placed ahead: 5, 5, 1 gives 213 and 5, 1, 1 gives
// 132. The pool is 0, so the tallies are ranked as given.
TEST(FinalTally, RankingOnlyByStrictComparisons) {
  const struct {
    double t1, t2, t3;
    int kondisi;
  } cases[] = {
      {3, 2, 1, 123}, {3, 1, 2, 132}, {2, 1, 3, 312}, {2, 3, 1, 213},
      {1, 3, 2, 231}, {1, 2, 3, 321}, {5, 5, 5, 321}, {5, 5, 1, 213},
      {5, 1, 5, 312}, {1, 5, 5, 321}, {5, 1, 1, 132},
  };
  for (const auto& k : cases) {
    Campaign c = countWith(k.t1, k.t2, k.t3, 0, 600, 0, 0, 0);
    finalTally(c);
    EXPECT_EQ(c.kondisi, k.kondisi) << k.t1 << " " << k.t2 << " " << k.t3;
  }
}

// A share is pool x reputation / sum of all four reputations, rounded to a whole vote. In the
// second row the sum is 500 + 300 + 200 - 100 = 900, so party 1 gets 1000 x 300 / 900 = 333. In
// the third, 5 x 1 / 2 = 2.5 becomes 3.
TEST(FinalTally, PoolSharedByReputation) {
  const struct {
    const char* what;
    double pool, r0, r1, r2, r3;
    double share1, share2, share3;
  } cases[] = {
      {"shares of the whole total", 900, 300, 300, 200, 100, 300, 200, 100},
      {"negative reputation gets nothing, the others still share against it", 1000, 500, 300, 200,
       -100, 333, 222, 0},
      {"half a vote goes to the next whole vote", 5, 1, 1, 0, 0, 3, 0, 0},
      {"reputation total of zero hands out nothing", 1000, 0, 0, 0, 0, 0, 0, 0},
      {"negative reputation total hands out nothing", 1000, -200, 50, 100, 0, 0, 0, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Campaign c = countWith(1000, 2000, 3000, k.pool, k.r0, k.r1, k.r2, k.r3);
    c.voterA[0][kCount] = 10;  // cadre members count too
    c.selparty = 2;
    finalTally(c);
    EXPECT_EQ(c.voterAall, 1010 + k.share1);
    EXPECT_EQ(c.voterBall, 2000 + k.share2);
    EXPECT_EQ(c.voterCall, 3000 + k.share3);
    EXPECT_EQ(c.mytotalvote, c.voterBall);
    // The pool is kept at its full size, not reduced by the shares handed out, because
    // verdictEntry compares it with its limits.
    EXPECT_EQ(c.abstainerPool, k.pool);
  }
}

TEST(FinalTally, NoPlayerPartyScoresNothing) {
  Campaign c = countWith(1, 2, 3, 0, 1, 0, 0, 0);
  c.selparty = 0;
  finalTally(c);
  EXPECT_EQ(c.mytotalvote, 0);
  EXPECT_EQ(verdictEntry(c), 13);
}

// A majority needs more than 50,000,000 votes. A second place 4,999,999 behind the winner gives 7,
// one 5,000,000 behind gives 8. A pool of exactly 15,000,000 or 30,000,000 already belongs to the
// larger band.
TEST(Verdict, BandsAtTheirBoundaries) {
  const struct {
    int player, kondisi;
    double v1, v2, v3, pool;
    int entry;
  } cases[] = {
      // Winner: majority and the size of the pool.
      {1, 123, 50000001, 2e7, 1e7, 14999999, 1},
      {1, 123, 50000000, 2e7, 1e7, 14999999, 2},
      {1, 123, 50000001, 2e7, 1e7, 15000000, 3},
      {1, 123, 50000000, 2e7, 1e7, 29999999, 4},
      {1, 123, 50000001, 2e7, 1e7, 30000000, 5},
      {1, 123, 50000000, 2e7, 1e7, 30000000, 6},
      // Second: how far behind the winner (party 3 here).
      {2, 321, 1e7, 25000001, 30000000, 14999999, 7},
      {2, 321, 1e7, 25000000, 30000000, 14999999, 8},
      {2, 321, 1e7, 25000001, 30000000, 15000000, 9},
      {2, 321, 1e7, 25000000, 30000000, 15000000, 10},
      // Third: the size of the tally.
      {3, 123, 5e7, 3e7, 20000001, 0, 11},
      {3, 123, 5e7, 3e7, 20000000, 0, 12},
      {3, 123, 5e7, 3e7, 8000001, 0, 12},
      {3, 123, 5e7, 3e7, 8000000, 0, 13},
  };
  for (const auto& k : cases) {
    Campaign c;
    c.selparty = k.player;
    c.kondisi = k.kondisi;
    c.voterAall = k.v1;
    c.voterBall = k.v2;
    c.voterCall = k.v3;
    c.abstainerPool = k.pool;
    EXPECT_EQ(verdictEntry(c), k.entry) << "expected entry " << k.entry;
  }
}

// A party outside 1 to 3, or a kondisi that is not an order of all three parties, gives place 0.
TEST(Verdict, PlaceReadFromTheRanking) {
  const struct {
    int kondisi, party, place;
  } cases[] = {{123, 1, 1}, {123, 3, 3}, {312, 1, 2}, {231, 1, 3}, {213, 3, 3},
               {123, 0, 0}, {123, 4, 0}, {0, 1, 0},   {111, 1, 0}, {124, 1, 0}};
  for (const auto& k : cases)
    EXPECT_EQ(placeOf(k.kondisi, k.party), k.place) << k.kondisi << " " << k.party;
}

}  // namespace
}  // namespace tw
