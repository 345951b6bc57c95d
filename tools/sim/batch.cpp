#include "batch.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace tw::simtool {

CampaignOutcome outcomeOf(const Campaign& c, const AutoplayResult& result) {
  CampaignOutcome o;
  o.tallies[1] = c.voterAall;
  o.tallies[2] = c.voterBall;
  o.tallies[3] = c.voterCall;
  o.kondisi = c.kondisi;
  o.selparty = c.selparty;
  o.verdict = result.verdict;
  o.weeksRunWithRepeatedCode = result.weeksRunWithRepeatedCode;
  return o;
}

bool playBatch(long count, int jobs, const PlayOne& play, const TakeOne& take) {
  if (jobs <= 1) {
    auto c = std::make_unique<Campaign>();
    for (long i = 0; i < count; ++i)
      if (!take(play(*c, i))) return false;
    return true;
  }
  // Campaigns go out in blocks; within a block each thread takes the next
  // campaign not yet taken, and the block's outcomes are handed on in order
  // once all of them are in.
  const long block = std::max<long>(65536, 256L * jobs);
  std::vector<CampaignOutcome> outcomes(static_cast<std::size_t>(std::min(block, count)));
  for (long begin = 0; begin < count; begin += block) {
    const long end = std::min(count, begin + block);
    std::atomic<long> next{begin};
    auto work = [&] {
      auto c = std::make_unique<Campaign>();
      for (long i; (i = next.fetch_add(1)) < end;)
        outcomes[static_cast<std::size_t>(i - begin)] = play(*c, i);
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < jobs; ++t) threads.emplace_back(work);
    for (std::thread& t : threads) t.join();
    for (long i = begin; i < end; ++i)
      if (!take(outcomes[static_cast<std::size_t>(i - begin)])) return false;
  }
  return true;
}

}  // namespace tw::simtool
