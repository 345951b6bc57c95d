// When each screen's timed parts appear, frame by frame, and the guards that
// keep a second tap on what is already chosen (or already on its way) from
// acting twice.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "planner_stage.h"
#include "screens/advisor/advisor.h"
#include "screens/advisor/advisor_hint.h"
#include "screens/advisor/tutorial.h"
#include "screens/election/count_rules.h"
#include "screens/election/count_screen.h"
#include "screens/election/result_rules.h"
#include "screens/election/result_screen.h"
#include "screens/election/voting_screen.h"
#include "screens/layout/result_layout.h"
#include "screens/layout/select_focus_layout.h"
#include "screens/layout/select_manager_layout.h"
#include "screens/panel.h"
#include "screens/screen_rules.h"
#include "screens/select_party_screen.h"
#include "screens/week_opening_screen.h"
#include "screens_support.h"
#include "sim/core/autoplay.h"
#include "sim/core/flow.h"

namespace tw {
namespace {

using test::starts;
using test::wait;

template <class S>
S& on(HeadlessGame& game) {
  return *dynamic_cast<S*>(game.app().screen());
}

// A final tally the count can run on: the flower party first.
HeadlessGameOptions countStage() {
  HeadlessGameOptions o = test::startingAt(ScreenId::count, 2);
  o.prepare = [](GameContext& g) {
    test::freshCampaign(g, 2);
    Campaign& k = g.campaign;
    k.cw = kWeeks;
    const double tallies[4] = {0, 30000000, 40000000, 20000000};
    for (int p = 0; p <= kParties; ++p) {
      for (int s = 0; s < 4; ++s) voters(k, p)[s][11] = 0;
      voters(k, p)[1][11] = tallies[p];
      k.rep[p][11] = 100;
    }
  };
  return o;
}

HeadlessGameOptions reportStage() {
  HeadlessGameOptions o = test::startingAt(ScreenId::result, 2);
  o.prepare = [](GameContext& g) {
    test::freshCampaign(g, 2);
    g.campaign.cw = 3;
  };
  return o;
}

// ---- Timed appearances ----

// What the week opening's emblem and week name cover now.
Rect weekOpeningArea(HeadlessGame& g) {
  const Screen& screen = *g.app().screen();
  return g.app().canvas().measure([&](Canvas& c) { screen.drawForeground(c); });
}

// The emblem and the week name at their full size: as they stand a second
// in, long after the zoom and before the prompt.
bool weekOpeningZoomedIn(HeadlessGame& g) {
  HeadlessGame settled(test::startingAt(ScreenId::peralihan));
  if (settled.run(wait(kFrameRate)) != 0) return false;
  const Rect now = weekOpeningArea(g), full = weekOpeningArea(settled);
  return now.x == full.x && now.y == full.y && now.w == full.w && now.h == full.h;
}

// The workroom of week 1, the tutorial on or off.
HeadlessGameOptions workroomStage(int tutorial) {
  return test::campaignStage(ScreenId::workroom, {.tutorial = tutorial});
}

bool tutorialStarted(HeadlessGame& g) {
  auto* panel = dynamic_cast<TutorialPanel*>(g.app().screen()->find("advisor"));
  return panel && !panel->tutorial().waiting() && g.app().screen()->findVisible("skip");
}

// Something that appears `frame` frames after the screen is entered: not
// there after frame - 1 frames, there after `frame`.
struct Appearance {
  const char* what;
  std::function<HeadlessGameOptions()> stage;
  int frame;
  std::function<bool(HeadlessGame&)> shown;
};

TEST(TimedAppearances, ComeAtTheirFrameAndNotAFrameEarlier) {
  const Appearance cases[] = {
      {"splash gives way to the title", [] { return HeadlessGameOptions{}; },
       splashLengthFrames(kFrameRate),
       [](HeadlessGame& g) { return g.screen() == ScreenId::home; }},
      {"week opening's zoom", [] { return test::startingAt(ScreenId::peralihan); },
       WeekOpeningScreen::kZoomFrames, weekOpeningZoomedIn},
      {"week opening prompt", [] { return test::startingAt(ScreenId::peralihan); },
       WeekOpeningScreen::kPromptFrames,
       [](HeadlessGame& g) { return on<WeekOpeningScreen>(g).promptShown(); }},
      {"week report title", reportStage, kReportRevealFrames,
       [](HeadlessGame& g) { return on<ResultScreen>(g).titleShown(); }},
      {"week report line 1", reportStage, kReportRevealFrames + 40,
       [](HeadlessGame& g) { return on<ResultScreen>(g).lineShown(1); }},
      {"week report line 3", reportStage, kReportRevealFrames + 40 + 30 * 2,
       [](HeadlessGame& g) { return on<ResultScreen>(g).lineShown(3); }},
      {"tutorial's first page", [] { return workroomStage(1); }, Tutorial::kStartDelayFrames,
       tutorialStarted},
      {"voting prompt", [] { return test::startingAt(ScreenId::voting); },
       VotingScreen::kPromptFrames,
       [](HeadlessGame& g) { return on<VotingScreen>(g).promptShown(); }},
      {"voting's first card", [] { return test::startingAt(ScreenId::voting); },
       VotingScreen::kCardFrames, [](HeadlessGame& g) { return on<VotingScreen>(g).card() != 0; }},
      {"count's shares", countStage, kCountFrames,
       [](HeadlessGame& g) { return on<CountScreen>(g).sharesShown(); }},
      {"count's verdict", countStage, kVerdictFrames,
       [](HeadlessGame& g) { return on<CountScreen>(g).verdictShown(); }},
      {"count's leaderboard control", countStage, kVerdictFrames,
       [](HeadlessGame& g) { return g.app().screen()->findVisible("leaderboard") != nullptr; }},
  };
  for (const Appearance& c : cases) {
    HeadlessGame game(c.stage());
    ASSERT_EQ(game.run(wait(c.frame - 1)), 0) << c.what;
    EXPECT_FALSE(c.shown(game)) << c.what << " already after " << c.frame - 1 << " frames";
    ASSERT_EQ(game.run(wait(1)), 0) << c.what;
    EXPECT_TRUE(c.shown(game)) << c.what << " not yet after " << c.frame << " frames";
  }
  EXPECT_EQ(splashLengthFrames(60), 240);
  EXPECT_EQ(WeekOpeningScreen::kPromptFrames, 300);
  EXPECT_EQ(WeekOpeningScreen::kZoomFrames, 30);
  EXPECT_EQ(Tutorial::kStartDelayFrames, 20);
  EXPECT_EQ(VotingScreen::kPromptFrames, 300);
  EXPECT_EQ(kVerdictFrames, 315);
  EXPECT_EQ(reportLineDelay(1), 40);
  EXPECT_EQ(reportLineDelay(3), 100);
}

TEST(TimedAppearances, VotingCardsChangeEverySixtyFrames) {
  HeadlessGame game(test::startingAt(ScreenId::voting));
  ASSERT_EQ(game.run(wait(VotingScreen::kCardFrames)), 0);
  for (int card = 2; card <= 4; ++card) {
    ASSERT_EQ(game.run(wait(VotingScreen::kCardFrames - 1)), 0);
    EXPECT_EQ(on<VotingScreen>(game).cardDrop(), VotingScreen::kCardFrames - 1) << "card " << card;
    ASSERT_EQ(game.run(wait(1)), 0);
    EXPECT_EQ(on<VotingScreen>(game).cardDrop(), 0) << "card " << card << " starts afresh";
  }
}

// The splash: in over one second, held for two, out over one.
TEST(TimedAppearances, SplashFadesInHoldsAndFadesOut) {
  struct Case {
    int elapsed;
    double opacity;
  };
  for (Case c : {Case{0, 0}, Case{30, 0.5}, Case{59, 59.0 / 60}, Case{60, 1}, Case{179, 1},
                 Case{180, 1}, Case{181, 59.0 / 60}, Case{210, 0.5}, Case{240, 0}})
    EXPECT_DOUBLE_EQ(splashOpacity(c.elapsed, 60), c.opacity) << c.elapsed;
}

TEST(TimedAppearances, AHintWaitsFiveFramesThenTypesACharacterAFrame) {
  HeadlessGame game(test::plannerStage(1, 1, 4));
  ASSERT_EQ(game.run("0 end\n"), 0);
  Screen& screen = *game.app().screen();
  openAdvisorText(screen, game.context(), 14);
  auto hint = [&] { return dynamic_cast<AdvisorHint*>(screen.find("advisor")); };
  ASSERT_EQ(game.run(wait(AdvisorHint::kDelayFrames - 1)), 0);
  ASSERT_NE(hint(), nullptr);
  EXPECT_TRUE(hint()->waiting());
  EXPECT_EQ(hint()->typed(), 0);
  ASSERT_EQ(game.run(wait(1)), 0);
  EXPECT_FALSE(hint()->waiting());
  const int typed = hint()->typed();
  for (int frame = 1; frame <= 3; ++frame) {
    ASSERT_EQ(game.run(wait(1)), 0);
    EXPECT_EQ(hint()->typed(), typed + frame);
  }
}

// ---- Choosing again what is already chosen ----

TEST(ChosenAlready, ASecondTapOnTheChosenPartyMakesNoSecondMoveOrClick) {
  HeadlessGame game(test::startingAt(ScreenId::selectparty, 0));
  ASSERT_EQ(game.run("0 tap @party-1\n2 end\n"), 0);
  const int move = on<SelectPartyScreen>(game).moveLeft();
  ASSERT_GT(move, 0);
  // Mid-move, the same party again and another one.
  ASSERT_EQ(game.run("0 tap @party-1\n1 end\n"), 0);
  EXPECT_EQ(game.campaign().selparty, 1);
  EXPECT_EQ(starts(game, synth::Sound::Click6A), 1);
  EXPECT_EQ(on<SelectPartyScreen>(game).moveLeft(), move - 2) << "the move runs on, not afresh";
}

// Taps on controls by name, one every other frame from `frame`, then two
// quiet frames.
std::string tapsFrom(int frame, const std::vector<std::string>& names) {
  std::string script;
  for (const std::string& name : names) {
    script += std::to_string(frame) + " tap @" + name + "\n";
    frame += 2;
  }
  return script + std::to_string(frame) + " end\n";
}

// A choice made, then made again. The focus and the manager stay chosen; a
// category picked again on a planner row clears the row's type and level,
// and the release that picks it opens nothing beneath (the first category
// option lies over the row's own type picker).
TEST(ChosenAlready, PicksMadeAgainKeepTheChoiceOrClearTheRow) {
  struct Case {
    const char* what;
    HeadlessGameOptions stage;
    std::string script;
    std::function<void(HeadlessGame&)> expectAfter;
  };
  const std::string focus = layout::focusCellName(7), manager = layout::managerCardName(7);
  const Case cases[] = {
      {"focus", test::startingAt(ScreenId::selectfocus), tapsFrom(12, {focus, focus}),
       [](HeadlessGame& g) {
         EXPECT_EQ(g.screen(), ScreenId::selectfocus);
         EXPECT_EQ(g.campaign().selfocus[g.campaign().selparty], 7);
       }},
      {"manager", test::startingAt(ScreenId::selectmanager), tapsFrom(12, {manager, manager}),
       [](HeadlessGame& g) {
         EXPECT_EQ(g.screen(), ScreenId::selectmanager);
         EXPECT_EQ(g.campaign().selmanager[g.campaign().selparty], 7);
       }},
      // Electronic media at level 3 on the first row, then advertisement again.
      {"planner category", workroomStage(0),
       "0 tap @agenda\n" +
           tapsFrom(Panel::kOpeningFrames + 2, {"category-1", "option-1", "type-1", "option-2",
                                                "level-1", "option-3", "category-1", "option-1"}),
       [](HeadlessGame& g) {
         const int slot = firstSlotOfWeek(g.campaign(), 1);
         EXPECT_EQ(g.campaign().sel1[slot], 1);
         EXPECT_EQ(g.campaign().sel2[slot], 0) << "the type is cleared";
         EXPECT_EQ(g.campaign().sel3[slot], kNotPlanned) << "the level is cleared";
         EXPECT_EQ(g.app().screen()->findVisible("option-1"), nullptr) << "a list is open";
         EXPECT_EQ(starts(g, synth::Sound::Click8C), 2 * 4) << "four lists opened and picked";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessGame game(c.stage);
    ASSERT_EQ(game.run(c.script), 0) << game.error();
    c.expectAfter(game);
  }
}

TEST(ChosenAlready, PlayTappedAgainWhileItSpinsStartsNoSecondSpin) {
  HeadlessGame game(test::startingAt(ScreenId::home));
  ASSERT_EQ(game.run("0 press @play\n1 release @play\n6 tap @play\n15 end\n"), 0);
  EXPECT_EQ(starts(game, synth::Sound::Click21B), 1);
  EXPECT_EQ(game.screen(), ScreenId::home);
  ASSERT_EQ(game.run(wait(1)), 0);
  EXPECT_EQ(game.screen(), ScreenId::selectgame) << "15 frames from the first release";
}

// New game pressed twice in one frame deals one campaign: the same as a
// single press would.
TEST(ChosenAlready, NewGameTwiceInOneFrameDealsOneCampaign) {
  double next[2];
  for (int taps = 1; taps <= 2; ++taps) {
    HeadlessGame game(test::startingAt(ScreenId::selectgame));
    std::string script;
    for (int i = 0; i < taps; ++i) script += "0 tap @new-game\n";
    ASSERT_EQ(game.run(script + "2 end\n"), 0) << game.error();
    EXPECT_EQ(game.screen(), ScreenId::selectparty);
    next[taps - 1] = game.context().random.uniform(0, 1);
  }
  EXPECT_EQ(next[0], next[1]) << "a second deal draws again";
}

TEST(ChosenAlready, TheReportIgnoresTapsDuringItsReveal) {
  HeadlessGame game(reportStage());
  ASSERT_EQ(game.run(test::tapLine(kReportRevealFrames - 3, layout::kReportCentre) +
                     std::to_string(kReportRevealFrames + 60) + " end\n"),
            0);
  ASSERT_TRUE(on<ResultScreen>(game).titleShown());
  EXPECT_EQ(on<ResultScreen>(game).linesShown(), 1) << "the lines still come one by one";
  EXPECT_EQ(game.campaign().cw, 3);
}

TEST(ChosenAlready, TheCountsBackControlWaitsForTheVerdict) {
  HeadlessGame game(countStage());
  ASSERT_EQ(game.run(wait(kVerdictFrames - 3)), 0);
  ASSERT_EQ(game.run("0 tap @back\n1 end\n"), 0);
  EXPECT_EQ(game.screen(), ScreenId::count) << "inert just before the verdict";
  ASSERT_EQ(game.run(wait(10)), 0);
  ASSERT_EQ(game.run("0 tap @back\n2 end\n"), 0);
  EXPECT_EQ(game.screen(), ScreenId::home);
}

}  // namespace
}  // namespace tw
