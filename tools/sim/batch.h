#pragma once
// A run's campaigns spread over threads: each campaign plays from a seed of
// its own, derived from the run's seed and its index, so its results do not
// depend on which thread played it or when; the outcomes reach the summary
// in campaign order.
#include <functional>

#include "sim/core/autoplay.h"

namespace tw::simtool {

// What the summary keeps of one campaign.
struct CampaignOutcome {
  double tallies[kParties + 1]{};
  int kondisi = 0;
  int selparty = 0;
  int verdict = 0;
  int weeksRunWithRepeatedCode = 0;
};
CampaignOutcome outcomeOf(const Campaign& c, const AutoplayResult& result);

// Plays campaign `index` into `c` (a campaign value of the playing thread's
// own) and returns its outcome.
using PlayOne = std::function<CampaignOutcome(Campaign& c, long index)>;
// Receives the outcomes in campaign order; false stops the run.
using TakeOne = std::function<bool(const CampaignOutcome&)>;

// Plays campaigns 0..count-1 over `jobs` threads (1: on this one). False
// when `take` stopped the run.
bool playBatch(long count, int jobs, const PlayOne& play, const TakeOne& take);

}  // namespace tw::simtool
