// How fast the simulation runs: one week of week 10 resolved for three
// parties, whole campaigns with planning, surveys and the tally (on one
// thread and on several, each its own), one campaign whose player looks
// ahead, and the coach's search after the count.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <thread>

#include "sim/actions/actions.h"
#include "sim/core/autoplay.h"
#include "sim/core/flow.h"
#include "sim/players/coach.h"
#include "sim/players/players.h"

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
  GameRandom rng(11 + static_cast<std::uint64_t>(state.thread_index()));
  auto c = std::make_unique<Campaign>();
  for (auto _ : state) {
    const AutoplayResult result = autoplayCampaign(*c, rng, {});
    benchmark::DoNotOptimize(result.verdict);
  }
  state.counters["campaigns/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeCampaign);
// The same on every core at once: campaigns per second over all threads.
BENCHMARK(BM_WholeCampaign)
    ->ThreadRange(2, 8)
    ->Threads(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->UseRealTime();

// A campaign whose player tries 48 plans a week, each in 16 futures.
void BM_LookaheadCampaign(benchmark::State& state) {
  auto c = std::make_unique<Campaign>();
  std::uint64_t seed = 3;
  for (auto _ : state) {
    GameRandom rng(seed);
    LookaheadPlanner lookahead(lookaheadSeed(seed++), {});
    const AutoplayResult result = autoplayCampaign(*c, rng, {1, 0, 0, &lookahead});
    benchmark::DoNotOptimize(result.verdict);
  }
}
BENCHMARK(BM_LookaheadCampaign)->Unit(benchmark::kMillisecond);

// The coach after the count: every week of a campaign searched as the look
// ahead plans it, on one thread, from the count to the advice being ready
// (the goal: well under 2 s).
void BM_CoachAfterTheCount(benchmark::State& state) {
  struct Keep final : AutoplayObserver {
    explicit Keep(Coach& c) : coach(c) {}
    void beforeResolve(const Campaign& c) override { coach.keepWeek(c); }
    Coach& coach;
  };
  auto c = std::make_unique<Campaign>();
  Coach coach;
  Keep keep(coach);
  GameRandom rng(3);
  autoplayCampaign(*c, rng, {2, 4, 12}, &keep);
  for (auto _ : state) {
    coach.begin(3);
    coach.advance(1 << 30);
    benchmark::DoNotOptimize(coach.advice().back().advisedShare);
  }
}
BENCHMARK(BM_CoachAfterTheCount)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw
