#include "app/bench.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/app.h"
#include "sim/core/flow.h"
#include "sim/core/tables.h"

namespace tw {
namespace {

constexpr int kFramesPerScreen = 300;
constexpr double kFirstFrameGoalMs = 300;
constexpr double kFrameGoalMs = 8;

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// A campaign under way, as the player would have it after choosing party 1,
// focus 1 and manager 1.
void prepareCampaign(GameContext& g) {
  Campaign& c = g.campaign;
  initVar(c);
  newgame(c, g.random);
  agendaVar(c);
  c.cw = 1;
  c.selparty = 1;
  scColor(g.theme, c);
  c.selfocus[1] = 1;
  scAddfocus(c, g.random);
  c.selmanager[1] = 1;
  commitManager(c, 1);
}

struct Figures {
  double min = 0, median = 0, p99 = 0;
};

Figures summarise(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  if (ms.empty()) return {};
  auto at = [&](double q) {
    return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * (ms.size() - 1) + 0.5))];
  };
  return {ms.front(), at(0.5), at(0.99)};
}

}  // namespace

int runBenchFrames(const AppOptions& given) {
  AppOptions o = given;
  o.headless = true;
  o.width = 960;
  o.height = 640;
  o.seed = o.seed ? o.seed : 1;
  std::error_code ec;
  std::string tempDir;
  if (o.dataDir.empty()) {
    std::string pattern =
        (std::filesystem::temp_directory_path(ec) / "tenweeks-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) tempDir = o.dataDir = pattern;
  }
  {
    App app(o);
    if (!app.ok()) {
      std::fprintf(stderr, "tenweeks: %s\n", app.error().c_str());
      return 1;
    }
    app.start(ScreenId::splash);
    app.tick();
    app.render();
    app.present();
    const double first = app.firstFrameMs();

    std::printf("%-14s %8s %9s %8s\n", "screen", "min ms", "median ms", "p99 ms");
    double worst = 0;
    const char* worstName = "";
    for (int i = 0; i < kScreenCount; ++i) {
      const auto id = static_cast<ScreenId>(i);
      if (id == ScreenId::peralihan) prepareCampaign(app.context());
      app.start(id);
      std::vector<double> samples;
      for (int f = 0;
           f < kFramesPerScreen * 2 && static_cast<int>(samples.size()) < kFramesPerScreen; ++f) {
        const double t0 = threadCpuMs();
        app.tick();
        app.render();
        app.present();
        const double t = threadCpuMs() - t0;
        // A screen that moved on is entered again; that frame is not counted.
        if (app.currentScreen() != id) {
          if (id >= ScreenId::peralihan) prepareCampaign(app.context());
          app.start(id);
        } else {
          samples.push_back(t);
        }
      }
      const Figures fig = summarise(samples);
      std::printf("%-14s %8.2f %9.2f %8.2f\n", kScreenNames[i], fig.min, fig.median, fig.p99);
      if (fig.p99 > worst) {
        worst = fig.p99;
        worstName = kScreenNames[i];
      }
    }
    const bool met = first <= kFirstFrameGoalMs && worst < kFrameGoalMs;
    std::printf(
        "summary: first frame %.1f ms (goal %.0f), worst p99 frame %.2f ms on %s (goal %.0f): %s\n",
        first, kFirstFrameGoalMs, worst, worstName, kFrameGoalMs,
        met ? "goals met" : "goals missed");
  }
  if (!tempDir.empty()) std::filesystem::remove_all(tempDir, ec);
  return 0;
}

}  // namespace tw
