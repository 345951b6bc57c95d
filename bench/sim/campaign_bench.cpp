// How fast the simulation runs: one week of week 10 resolved for three
// parties, and whole campaigns with planning, surveys and the tally.
#include <benchmark/benchmark.h>

#include <memory>

#include "sim/actions/actions.h"
#include "sim/core/autoplay.h"
#include "sim/core/flow.h"

namespace tw {
namespace {

// A campaign at the workroom of week 10 with all three parties planned.
std::unique_ptr<Campaign> campaignAtWeek10(std::uint64_t seed) {
  GameRandom rng(seed);
  auto c = std::make_unique<Campaign>();
  setUpCampaign(*c, rng, {2, 7, 11});
  for (int week = 1; week < kWeeks; ++week) {
    c->cw = week;
    playWeek(*c, rng);
  }
  c->cw = kWeeks;
  enterWorkroom(*c, rng);
  return c;
}

void BM_ResolveWeek10(benchmark::State& state) {
  const auto planned = campaignAtWeek10(17);
  auto working = std::make_unique<Campaign>();
  GameRandom rng(5);
  for (auto _ : state) {
    *working = *planned;
    runAgenda(*working, rng);
    benchmark::DoNotOptimize(working->voterA[1][11]);
  }
}
BENCHMARK(BM_ResolveWeek10);

void BM_WholeCampaign(benchmark::State& state) {
  GameRandom rng(11);
  auto c = std::make_unique<Campaign>();
  for (auto _ : state) {
    const AutoplayResult result = autoplayCampaign(*c, rng, {});
    benchmark::DoNotOptimize(result.verdict);
  }
  state.counters["campaigns/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeCampaign);

}  // namespace
}  // namespace tw
