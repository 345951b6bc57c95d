// The count after the last week: the abstainers shared out by reputation,
// the ranking and the verdict on the player's result.
#include <algorithm>
#include <cmath>

#include "sim/polls/polls.h"

namespace tw {

namespace {

constexpr int kCount = kWeeks + 1;  // the column the election counts

// Finishing order; only strict comparisons, so a tie ranks the higher party
// number first.
int rankingCode(double t1, double t2, double t3) {
  if (t1 > t2) {
    if (t1 > t3) return t2 > t3 ? 123 : 132;
    return 312;
  }
  if (t2 > t3) return t1 > t3 ? 213 : 231;
  return 321;
}

// A party's own voters as the count takes them: losses without a floor can
// leave a segment below zero, but a party that lost more voters than it had
// has none of its own left, not fewer.
double ownVoters(const Campaign& c, int p) {
  double own = 0;
  for (int s = 0; s < 4; ++s) own += voters(c, p)[s][kCount];
  return std::max(0.0, own);
}

}  // namespace

void finalTally(Campaign& c) {
  const double pool = c.voter0[1][kCount] + c.voter0[2][kCount] + c.voter0[3][kCount];
  const double reputation =
      c.rep[0][kCount] + c.rep[1][kCount] + c.rep[2][kCount] + c.rep[3][kCount];
  double t[4] = {};
  for (int p = 1; p <= kParties; ++p) {
    t[p] = ownVoters(c, p);
    // Without a positive reputation total there are no shares to hand out.
    if (reputation > 0) {
      const double share = std::round(c.rep[p][kCount] / reputation * pool);
      t[p] += std::max(0.0, share);
    }
  }
  c.abstainerPool = pool;
  c.voterAall = t[1];
  c.voterBall = t[2];
  c.voterCall = t[3];
  c.mytotalvote = partyTally(c, c.selparty);
  c.kondisi = rankingCode(t[1], t[2], t[3]);
}

int placeOf(int kondisi, int p) {
  const int order[3] = {kondisi / 100, kondisi / 10 % 10, kondisi % 10};
  // Only a finishing order of the three parties has places.
  if (kondisi < 123 || kondisi > 321 || order[0] + order[1] + order[2] != 6 ||
      order[0] * order[1] * order[2] != 6)
    return 0;
  for (int place = 1; place <= 3; ++place)
    if (order[place - 1] == p) return place;
  return 0;
}

int verdictEntry(const Campaign& c) {
  const double pool = c.abstainerPool;
  const double votes = partyTally(c, c.selparty);
  const int place = placeOf(c.kondisi, c.selparty);
  if (place == 1) {
    const bool majority = votes > 50000000;
    if (pool < 15000000) return majority ? 1 : 2;
    if (pool < 30000000) return majority ? 3 : 4;
    return majority ? 5 : 6;
  }
  if (place == 2) {
    const bool close = partyTally(c, c.kondisi / 100) - votes < 5000000;
    if (pool < 15000000) return close ? 7 : 8;
    return close ? 9 : 10;
  }
  // Third place, and also a count without a player party or a ranking.
  if (votes > 20000000) return 11;
  if (votes > 8000000) return 12;
  return 13;
}

double partyTally(const Campaign& c, int party) {
  switch (party) {
    case 1:
      return c.voterAall;
    case 2:
      return c.voterBall;
    case 3:
      return c.voterCall;
    default:
      return 0;
  }
}

double countShare(const Campaign& c, int party) {
  const double all = c.voterAall + c.voterBall + c.voterCall;
  return all > 0 ? partyTally(c, party) / all : 0;
}

double ownVotesCounted(const Campaign& c, int party) {
  if (party < 1 || party > kParties || c.kondisi == 0) return 0;
  return ownVoters(c, party);
}

}  // namespace tw
