// The simulator's summary: the player's win rate with its Wilson interval,
// and the same summary however many threads played the campaigns.
#include "summary.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "batch.h"
#include "sim/core/autoplay.h"

namespace tw::simtool {
namespace {

// The expected bounds are those of a 95% interval, z = 1.96. For no wins in 10 the upper bound is
// z² / (n + z²) = 3.8415 / 13.8415 = 0.277533.
TEST(Summary, WilsonIntervalsOfKnownCases) {
  struct Case {
    long wins, n;
    double low, high;
  } cases[] = {
      {5, 10, 0.236593, 0.763407},      {0, 10, 0, 0.277533}, {10, 10, 0.722467, 1},
      {1820, 2000, 0.896659, 0.921769}, {0, 0, 0, 1},  // no campaigns: nothing known
  };
  for (const Case& k : cases) {
    const Interval i = wilsonInterval(k.wins, k.n);
    EXPECT_NEAR(i.low, k.low, 1e-6) << k.wins << " of " << k.n;
    EXPECT_NEAR(i.high, k.high, 1e-6) << k.wins << " of " << k.n;
  }
}

std::string summaryOf(long campaigns, int jobs) {
  Summary summary;
  playBatch(
      campaigns, jobs,
      [](Campaign& c, long i) {
        // The seed depends on the campaign's index, not on the thread, so campaign i gets the same
        // draws whichever thread plays it.
        GameRandom rng(campaignSeed(77, i));
        return outcomeOf(c, autoplayCampaign(c, rng, {}));
      },
      [&](const CampaignOutcome& o) {
        summary.add(o);
        return true;
      });
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::tmpfile(), std::fclose);
  summary.print(out.get());
  std::rewind(out.get());
  // Room for 16384 bytes, then cut to the number really read; a longer summary would lose its end.
  std::string text(1 << 14, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), out.get()));
  return text;
}

TEST(Summary, ThreadsDoNotChangeIt) {
  const std::string one = summaryOf(300, 1);
  // Shows that the text has content, as two empty summaries would also compare equal.
  EXPECT_NE(one.find("player win rate 3: "), std::string::npos);
  for (int jobs : {2, 5}) EXPECT_EQ(summaryOf(300, jobs), one) << jobs << " threads";
}

TEST(Summary, AStoppedBatchHandsOnNoMore) {
  long taken = 0;
  // The seventh outcome makes ++taken < 7 false, which stops the batch. The count must stay at 7,
  // however many campaigns the three threads have played by then.
  const bool finished = playBatch(
      50, 3, [](Campaign&, long) { return CampaignOutcome{}; },
      [&](const CampaignOutcome&) { return ++taken < 7; });
  EXPECT_FALSE(finished);
  EXPECT_EQ(taken, 7);
}

}  // namespace
}  // namespace tw::simtool
