#include "app/bench.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/app.h"
#include "sim/core/autoplay.h"
#include "sim/core/flow.h"
#include "sim/core/tables.h"

namespace tw {
namespace {

constexpr int kFramesPerScreen = 300;
constexpr double kFirstFrameGoalMs = 300;
constexpr double kFrameGoalMs = 8;

double threadCpuMs() {
  timespec t{};
#ifdef __EMSCRIPTEN__
  // A page has one thread and no CPU clock (it reads zero): its own clock.
  clock_gettime(CLOCK_MONOTONIC, &t);
#else
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
#endif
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

// A campaign played to its end by manager's choice, for the count and the
// debrief (its causes kept).
void prepareFinishedCampaign(GameContext& g) {
  autoplayCampaign(g.campaign, g.random, {.party = 2, .focus = 4, .manager = 12}, nullptr,
                   &g.ledger);
  scColor(g.theme, g.campaign);
}

// The campaign under way in week 10, the weeks before it played by the
// player's manager: the report panels at their fullest.
void prepareWeekTen(GameContext& g) {
  Campaign& c = g.campaign;
  setUpCampaign(c, g.random, {.party = 1, .focus = 1, .manager = 1});
  scColor(g.theme, c);
  for (int w = 1; w < kWeeks; ++w) {
    c.cw = w;
    playWeek(c, g.random);
  }
  c.cw = kWeeks;
}

// The campaign under way with the tutorial typing its first page.
void prepareTutorial(GameContext& g) {
  prepareCampaign(g);
  g.settings.tutorial = 1;
}

// A screen measured in a prepared state: entered, then its controls tapped
// by script name in turn, each tap followed by enough frames for what it
// opens to settle.
struct BenchState {
  const char* name;
  ScreenId screen;
  std::vector<const char*> taps;
  int waitFrames = 0;                       // frames run before the taps
  void (*prepare)(GameContext&) = nullptr;  // instead of the campaign under way
};
constexpr int kSettleFrames = 20;

const std::vector<BenchState>& benchStates() {
  static const std::vector<BenchState> states = {
      {"settings-open", ScreenId::home, {"settings"}},
      {"credits-panel", ScreenId::home, {"credits"}},
      {"party-panel", ScreenId::selectparty, {"party-1"}},
      {"focus-chosen", ScreenId::selectfocus, {"focus-1"}},
      {"manager-chosen", ScreenId::selectmanager, {"manager-1"}},
      {"party-info", ScreenId::workroom, {"party-info"}},
      {"warning", ScreenId::workroom, {"next"}},
      {"count-counting", ScreenId::count, {}, 0, prepareFinishedCampaign},
      {"count-verdict", ScreenId::count, {}, 320, prepareFinishedCampaign},
      {"count-board", ScreenId::count, {"leaderboard"}, 320, prepareFinishedCampaign},
      {"debrief", ScreenId::count, {"debrief"}, 320, prepareFinishedCampaign},
      {"news", ScreenId::workroom, {"news"}},
      {"news-week10", ScreenId::workroom, {"news"}, 0, prepareWeekTen},
      {"survey-week10", ScreenId::workroom, {"survey", "question-1"}, 0, prepareWeekTen},
      {"stats-week10", ScreenId::workroom, {"statistics"}, 0, prepareWeekTen},
      {"data-week10", ScreenId::workroom, {"data"}, 0, prepareWeekTen},
      {"agenda-week10", ScreenId::workroom, {"agenda", "managers-choice"}, 0, prepareWeekTen},
      {"agenda-list",
       ScreenId::workroom,
       {"agenda", "managers-choice", "type-7"},
       0,
       prepareWeekTen},
      {"agenda-hint",
       ScreenId::workroom,
       {"agenda", "category-1", "option-2", "type-1", "option-6"}},
      {"tutorial-page", ScreenId::workroom, {}, 0, prepareTutorial},
  };
  return states;
}

struct Figures {
  double min = 0, median = 0, p99 = 0, max = 0;
};

Figures summarise(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  if (ms.empty()) return {};
  auto at = [&](double q) {
    return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * (ms.size() - 1) + 0.5))];
  };
  return {ms.front(), at(0.5), at(0.99), ms.back()};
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
  bool met = false;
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

    std::printf("%-14s %8s %8s %9s %8s %8s\n", "screen", "first ms", "min ms", "median ms",
                "p99 ms", "max ms");
    struct Worst {
      double ms = 0;
      std::string name;
      void take(double t, const char* n) {
        if (t > ms) ms = t, name = n;
      }
    } worstFirst, worstFrame;
    // Enters the state afresh: the screen, then its taps.
    auto enter = [&app](const BenchState& state) {
      if (state.prepare)
        state.prepare(app.context());
      else if (state.screen >= ScreenId::peralihan)
        prepareCampaign(app.context());
      // The tutorial would take the taps that reach the state.
      if (!state.taps.empty()) app.context().settings.tutorial = 0;
      app.start(state.screen);
      for (int f = 0; f < state.waitFrames; ++f) app.tick();
      for (const char* name : state.taps) {
        app.tick();
        const Object* control = app.screen() ? app.screen()->findVisible(name) : nullptr;
        if (control) {
          app.press(control->shownArea().centre());
          app.release(control->shownArea().centre());
        }
        for (int f = 0; f < kSettleFrames; ++f) app.tick();
      }
      return app.currentScreen();
    };
    std::vector<BenchState> rows;
    for (int i = 0; i < kScreenCount; ++i)
      rows.push_back({kScreenNames[i], static_cast<ScreenId>(i), {}});
    rows.insert(rows.end(), benchStates().begin(), benchStates().end());
    for (const BenchState& row : rows) {
      const ScreenId id = enter(row);
      std::vector<double> samples;
      double firstMs = -1;
      for (int f = 0;
           f < kFramesPerScreen * 2 && static_cast<int>(samples.size()) < kFramesPerScreen; ++f) {
        // A frame is its step and its drawing; what it draws is prepared
        // between the two, off the frame, as the window's loop prepares it
        // (on the worker and in the time the frames leave).
        const double t0 = threadCpuMs();
        app.tick();
        const double stepped = threadCpuMs() - t0;
        app.prepareFully();
        const double t1 = threadCpuMs();
        app.render();
        app.present();
        const double t = stepped + threadCpuMs() - t1;
        if (firstMs < 0) firstMs = t;
        // A screen that moved on is entered again; that frame is not counted.
        if (app.currentScreen() != id) {
          enter(row);
        } else {
          samples.push_back(t);
        }
      }
      const Figures fig = summarise(samples);
      std::printf("%-14s %8.2f %8.2f %9.2f %8.2f %8.2f\n", row.name, firstMs, fig.min, fig.median,
                  fig.p99, fig.max);
      worstFirst.take(firstMs, row.name);
      worstFrame.take(std::max(firstMs, fig.max), row.name);
    }
    met =
        first <= kFirstFrameGoalMs && worstFirst.ms < kFrameGoalMs && worstFrame.ms < kFrameGoalMs;
    std::printf(
        "summary: worst first frame %.2f ms, worst frame %.2f ms (goal under %.0f; on %s and %s); "
        "start to first frame %.1f ms (goal %.0f): %s\n",
        worstFirst.ms, worstFrame.ms, kFrameGoalMs, worstFirst.name.c_str(),
        worstFrame.name.c_str(), first, kFirstFrameGoalMs, met ? "goals met" : "GOALS MISSED");
  }
  if (!tempDir.empty()) std::filesystem::remove_all(tempDir, ec);
  return met ? 0 : 1;
}

}  // namespace tw
