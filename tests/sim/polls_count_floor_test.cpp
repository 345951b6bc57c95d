// A party can lose more voters in a segment than it has (open space in a
// banned week, critical voters turning from uproar news), and the week's
// moves leave that segment below zero. At the count such a party has no
// voters of its own left, never fewer than none, and still receives its
// share of the undecided abstainers.
#include <gtest/gtest.h>

#include "sim/polls/polls.h"

namespace tw {
namespace {

constexpr int kCount = 11;

TEST(CountFloor, APartyOwingVotersCountsNoneOfItsOwn) {
  struct Case {
    const char* what;
    double segments[4];  // party 1's cadre members and segments 1..3 at the count
    double rep1;         // party 1's reputation (abstainers 500, parties 2 and 3 none)
    double tally1;
    int kondisi;
  };
  const Case cases[] = {
      {"segments below zero in sum, no share", {0, -70000, 10000, 0}, 0, 0, 231},
      {"segments below zero in sum, a share", {0, -70000, 10000, 0}, 500, 500, 123},
      {"one segment below zero, the rest make up for it", {40000, -30000, 0, 0}, 0, 10000, 123},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Campaign c;
    c.selparty = 1;
    for (int s = 0; s < 4; ++s) c.voterA[s][kCount] = k.segments[s];
    c.voter0[1][kCount] = 1000;  // the pool
    c.rep[0][kCount] = 500;
    c.rep[1][kCount] = k.rep1;
    c.voterB[1][kCount] = 1;
    finalTally(c);
    EXPECT_EQ(c.voterAall, k.tally1);
    EXPECT_EQ(c.mytotalvote, k.tally1);
    EXPECT_EQ(c.voterBall, 1);
    EXPECT_EQ(c.voterCall, 0);
    EXPECT_EQ(c.kondisi, k.kondisi);
  }
}

}  // namespace
}  // namespace tw
