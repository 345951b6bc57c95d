// How long each sound takes to render (one core). The audio layer renders
// every sound on a worker thread once the first frame is shown, the music
// with the head of its first pass; no frame waits for it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "sound/synth.h"

namespace tw::synth {
namespace {

void BM_Render(benchmark::State& state, Sound sound) {
  std::size_t frames = 0;
  for (auto _ : state) {
    Music music = renderMusic(sound);
    frames = music.cycle.samples.size() / 2;
    benchmark::DoNotOptimize(music.cycle.samples.data());
  }
  state.counters["seconds_of_audio"] = static_cast<double>(frames) / 44100.0;
}

BENCHMARK_CAPTURE(BM_Render, sndIntro, Sound::Intro)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Render, snd61, Sound::Snd61)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Render, sndWorking, Sound::Working)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Render, sndLoop21, Sound::Loop21)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Render, sndClick17C, Sound::Click17C)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Render, sndWarning, Sound::Warning)->Unit(benchmark::kMicrosecond);

// In the browser the game has one thread: the music renders a slice at a
// time between frames. The longest slice is what a frame may have to carry.
void BM_RenderSlices(benchmark::State& state, Sound sound) {
  double longest = 0;
  double steps = 0;
  for (auto _ : state) {
    RenderJob job(sound, 48000);
    steps = 0;
    bool more = true;
    while (more) {
      const auto start = std::chrono::steady_clock::now();
      more = job.step();
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      longest = std::max(longest, took.count());
      ++steps;
    }
    benchmark::DoNotOptimize(job.take().cycle.samples.data());
  }
  state.counters["longest_slice_ms"] = longest;
  state.counters["slices"] = steps;
}

BENCHMARK_CAPTURE(BM_RenderSlices, sndIntro, Sound::Intro)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderSlices, sndWorking, Sound::Working)->Unit(benchmark::kMillisecond);

void BM_ToWav(benchmark::State& state) {
  const Pcm pcm = render(Sound::Intro);
  for (auto _ : state) benchmark::DoNotOptimize(toWav(pcm).data());
}
BENCHMARK(BM_ToWav)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::synth
