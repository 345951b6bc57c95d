// Frames prepared off the frame: once the window's loop has prepared what a
// frame draws (pictures at the window's scale, lines of text, kept layers,
// backdrop tiles), drawing it makes nothing on the spot: not a screen's
// first frame, not a panel's opening, not the first frame after a resize.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/panel.h"
#include "screens_support.h"

namespace tw {
namespace {

// Draws frames as the window's loop shows them: a step, its preparation,
// then the drawing; the count of what the drawings made on the spot.
long madeOnTheSpot(App& app, int frames) {
  long made = 0;
  for (int f = 0; f < frames; ++f) {
    app.tick();
    app.prepareFully();
    const long before = app.canvas().madeWhileDrawing();
    app.render();
    app.present();
    made += app.canvas().madeWhileDrawing() - before;
  }
  return made;
}

struct State {
  const char* name;
  HeadlessGameOptions options;
  std::vector<const char*> taps;  // tapped in turn, each opening what it opens
};

std::vector<State> states() {
  const test::CampaignStage week10{.week = 10};
  return {
      {"splash", test::startingAt(ScreenId::splash), {}},
      {"title", test::startingAt(ScreenId::home), {}},
      {"credits", test::startingAt(ScreenId::home), {"credits"}},
      {"game selection", test::startingAt(ScreenId::selectgame), {}},
      {"party selection", test::startingAt(ScreenId::selectparty), {}},
      {"party info panel", test::startingAt(ScreenId::selectparty), {"party-1"}},
      {"focus selection", test::startingAt(ScreenId::selectfocus), {"focus-3"}},
      {"manager selection", test::startingAt(ScreenId::selectmanager), {"manager-5"}},
      {"week opening", test::campaignStage(ScreenId::peralihan), {}},
      {"workroom", test::campaignStage(ScreenId::workroom), {}},
      {"workroom's party info", test::campaignStage(ScreenId::workroom), {"party-info"}},
      {"news of week 10", test::campaignStage(ScreenId::workroom, week10), {"news"}},
      {"survey of week 10", test::campaignStage(ScreenId::workroom, week10), {"survey"}},
      {"statistics of week 10", test::campaignStage(ScreenId::workroom, week10), {"statistics"}},
      {"data of week 10", test::campaignStage(ScreenId::workroom, week10), {"data"}},
      {"planner of week 10",
       test::campaignStage(ScreenId::workroom, week10),
       {"agenda", "managers-choice", "type-3"}},
      {"week report", test::campaignStage(ScreenId::result, {.planned = true}), {}},
      {"voting", test::finishedCampaign(ScreenId::voting), {}},
      {"count", test::finishedCampaign(ScreenId::count), {}},
      {"debrief", test::finishedCampaign(ScreenId::debrief), {}},
  };
}

// Enough frames for a panel's opening and a moment after it.
constexpr int kFramesWatched = Panel::kOpeningFrames + 5;

TEST(PreparedFrames, NoFrameMakesWhatItsPreparationDidNot) {
  for (const auto& [w, h] : {std::pair{960, 640}, std::pair{1366, 768}}) {
    for (State& state : states()) {
      SCOPED_TRACE(std::string(state.name) + " at " + std::to_string(w) + "x" + std::to_string(h));
      state.options.width = w;
      state.options.height = h;
      HeadlessGame game(state.options);
      App& app = game.app();
      EXPECT_EQ(madeOnTheSpot(app, 1), 0) << "the first frame";
      for (const char* name : state.taps) {
        Object* control = app.screen()->findVisible(name);
        ASSERT_NE(control, nullptr) << name;
        app.screen()->tap(*control);
        EXPECT_EQ(madeOnTheSpot(app, kFramesWatched), 0) << "after a tap on " << name;
      }
    }
  }
}

TEST(PreparedFrames, AResizePreparesTheNewSizeBeforeItsFirstFrame) {
  HeadlessGame game(test::campaignStage(ScreenId::workroom));
  App& app = game.app();
  ASSERT_EQ(madeOnTheSpot(app, 2), 0);
  for (const auto& [w, h] :
       {std::pair{1280, 720}, std::pair{390 * 3, 844 * 3}, std::pair{844 * 3, 390 * 3}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    app.canvas().fit(w, h);
    EXPECT_EQ(madeOnTheSpot(app, 1), 0);
  }
}

// Without the preparation, a first frame does make its pictures and lines
// on the spot: the count above has something to catch.
TEST(PreparedFrames, AFrameDrawnUnpreparedMakesItsPicturesOnTheSpot) {
  HeadlessGame game(test::campaignStage(ScreenId::workroom));
  App& app = game.app();
  const long before = app.canvas().madeWhileDrawing();
  app.tick();
  app.render();
  EXPECT_GT(app.canvas().madeWhileDrawing(), before);
}

}  // namespace
}  // namespace tw
