// The tutorial in the workroom: its 26 pages, every way it moves on, the
// planning page that waits for the agenda, the pages read over the survey
// and statistics panels, and the skip control.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "screens/advisor/tutorial.h"
#include "screens/layout/planner_layout.h"
#include "screens/panel.h"
#include "screens/workroom/workroom_panels.h"
#include "screens/workroom/workroom_screen.h"
#include "screens_support.h"
#include "sim/core/autoplay.h"
#include "sim/core/flow.h"

namespace tw {
namespace {

using test::starts;

class TutorialRun : public ::testing::Test {
 public:
  TutorialRun() { begin(1); }
  // A fresh visit to the workroom of week 1.
  // `drawn`: every frame drawn, as a window would (else only the steps run).
  void begin(int tutorial, int width = 960, int height = 640, bool drawn = true) {
    HeadlessGameOptions options = test::campaignStage(ScreenId::workroom, {.tutorial = tutorial});
    options.width = width;
    options.height = height;
    options.onlyShotFrames = !drawn;
    game = std::make_unique<HeadlessGame>(std::move(options));
    run("0 end\n");
  }

  // A failure here returns from run() but not from the test, which is why walkTo() also looks at
  // HasFailure().
  void run(const std::string& script) { ASSERT_EQ(game->run(script), 0) << game->error(); }
  // The end frame is run too, so the default of 2 gives three frames: the tap's own and two more.
  void tap(const std::string& name, int then = 2) {
    run("0 tap @" + name + "\n" + std::to_string(then) + " end\n");
  }
  Screen& screen() { return *game->app().screen(); }
  // Uses find(), which also returns hidden objects, so the page can be read while the advisor is
  // set aside. The result is null once the advisor has left the screen.
  const Tutorial* tutorial() {
    auto* panel = dynamic_cast<TutorialPanel*>(screen().find("advisor"));
    return panel ? &panel->tutorial() : nullptr;
  }
  // Needs the advisor to exist, hidden or not: after the tutorial has ended there is no pointer to
  // follow.
  int page() { return tutorial()->page(); }
  bool shown(const std::string& name) { return screen().findVisible(name) != nullptr; }
  // Counts by name without regard to visibility, so a second panel hidden behind the first would
  // be noticed too.
  int onScreen(const std::string& name) {
    const auto all = screen().objects();
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [&](Object* o) { return o->name == name; }));
  }
  std::vector<std::string> visible() {
    auto names = screen().visibleNames();
    // Sorted, so that the expected lists don't depend on the order of the objects on the screen.
    std::sort(names.begin(), names.end());
    return names;
  }
  // Lets the page type itself out.
  void typeOut() { run(std::to_string(tutorial()->pageLength() + 2) + " end\n"); }
  // Taps the advisor twice: the page shows whole, then the next one comes
  // with its action.
  void readOn() {
    tap("advisor");
    tap("advisor");
  }
  void startTutorial() { run(std::to_string(Tutorial::kStartDelayFrames + 1) + " end\n"); }
  // Follows the tutorial by tapping the advisor, planning the week by the
  // manager's choice, until `target`.
  void walkTo(int target) {
    // The limit of 120 taps and the check for failures keep a stuck tutorial from looping for
    // ever. The assertion at the end then reports the page it stuck on.
    for (int taps = 0; page() < target && taps < 120 && !HasFailure(); ++taps) {
      if (page() == Tutorial::kPlanningPage) {
        // Tapping the advisor can't pass this page: the agenda has to be closed with every slot
        // chosen. The first tap waits 12 frames to let the panel finish opening.
        run("12 tap @managers-choice\n14 tap @close\n16 end\n");
      } else if (page() == 18 && !shown("advisor")) {
        // After page 17 the advisor is out of sight while the survey is read, and it takes a tap
        // on the panel to bring it back.
        tap("survey-panel");
      } else {
        tap("advisor");
      }
    }
    // Also fails on a jump past the target. On success the page may have just begun and still be
    // typing, which some tests depend on.
    ASSERT_EQ(page(), target);
  }

  std::unique_ptr<HeadlessGame> game;
};

class TutorialOff : public TutorialRun {
 protected:
  // The base constructor has already started a game with the tutorial on, and this one replaces
  // it.
  TutorialOff() { begin(0); }
};

TEST_F(TutorialOff, TheAdvisorVanishesAtOnceAndTheDeskIsReady) {
  EXPECT_EQ(screen().find("advisor"), nullptr);
  for (const char* control : {"next", "back", "agenda", "party-info", "data"})
    EXPECT_TRUE(shown(control)) << control;
}

TEST_F(TutorialRun, StartsAfterItsDelayWithEverythingElseHidden) {
  ASSERT_NE(tutorial(), nullptr);
  EXPECT_TRUE(tutorial()->waiting());
  EXPECT_EQ(visible(), std::vector<std::string>{"advisor"});
  startTutorial();
  EXPECT_EQ(page(), 0);
  EXPECT_EQ(visible(), (std::vector<std::string>{"advisor", "skip"}));
  // Over the desk the box stands at the window's top, the skip control
  // just under it at the left.
  const Rect box = screen().findVisible("advisor")->shownArea();
  const Rect skip = screen().findVisible("skip")->shownArea();
  EXPECT_DOUBLE_EQ(box.y, 0);
  EXPECT_DOUBLE_EQ(skip.centre().x, 148);
  EXPECT_DOUBLE_EQ(skip.centre().y, layout::kAdvisorBox.h + 24);
  EXPECT_LT(tutorial()->typed(), tutorial()->pageLength()) << "typed letter by letter";
}

TEST_F(TutorialRun, WalksThroughEveryPageToTheNextControl) {
  startTutorial();
  readOn();
  EXPECT_EQ(page(), 1);
  EXPECT_TRUE(shown("agenda"));
  // Here the button does what the advisor's tap would do. The 12 frames let the panel open before
  // it is checked.
  tap("agenda", 12);  // the agenda button opens the panel and turns the page
  EXPECT_EQ(page(), 2);
  EXPECT_TRUE(shown("agenda-panel"));
  EXPECT_TRUE(shown("advisor"));
  // Passes the planning page on the way, where walkTo() fills the week by the manager's choice.
  // The step to the result screen at the end needs that plan.
  walkTo(6);
  EXPECT_FALSE(shown("agenda-panel"));
  EXPECT_TRUE(shown("party-info"));
  tap("party-info", 12);
  EXPECT_EQ(page(), 7);
  for (int p = 8; p <= 13; ++p) {
    tap("party-info-panel");  // the info panel turns the page whether typed out or not
    EXPECT_EQ(page(), p);
  }
  // The seventh tap on the panel, counted from page 7, turns the page and closes the panel as
  // well.
  tap("party-info-panel");
  EXPECT_EQ(page(), 14);
  EXPECT_FALSE(shown("party-info-panel"));
  EXPECT_FALSE(shown("party-info"));
  tap("news", 12);
  EXPECT_EQ(page(), 15);
  tap("news-panel");
  EXPECT_EQ(page(), 16);
  EXPECT_FALSE(shown("news-panel"));
  EXPECT_EQ(visible(), (std::vector<std::string>{"advisor", "skip", "survey"}));
  walkTo(17);
  EXPECT_TRUE(shown("survey-panel"));
  tap("survey-panel");
  EXPECT_EQ(page(), 18);
  EXPECT_TRUE(shown("statistics"));
  walkTo(19);
  EXPECT_TRUE(shown("statistics-panel"));
  // Six taps lead from page 19 to page 25, and the last of them also closes the panel.
  for (int p = 20; p <= 25; ++p) {
    tap("statistics-panel");
    EXPECT_EQ(page(), p);
  }
  EXPECT_FALSE(shown("statistics-panel"));
  // With the last page typed out, a single tap on the advisor ends the tutorial. Without this the
  // tap would merely complete the typing.
  typeOut();
  tap("advisor");
  EXPECT_EQ(game->settings().tutorial, 0);
  EXPECT_EQ(screen().find("advisor"), nullptr);
  EXPECT_FALSE(shown("skip"));
  EXPECT_TRUE(shown("next"));
  EXPECT_TRUE(shown("back"));
  tap("next");
  EXPECT_EQ(game->screen(), ScreenId::result) << "the plan made on page 5 runs";
}

// The controls each page talks about, shown while it is read, and the one
// of them that moves the page on when the player follows it (none: only the
// advisor's tap does).
struct PageControls {
  int first, last;  // pages
  std::vector<std::string> shown;
  const char* turnedBy = nullptr;
};
const PageControls kPageControls[] = {
    {0, 0, {"advisor", "skip"}},
    {1, 1, {"advisor", "agenda"}, "agenda"},
    {2, 2, {"advisor", "agenda-panel", "managers-choice"}},
    {3, 3, {"advisor", "agenda-panel", "category-1", "type-1", "level-1"}},
    {4, 4, {"advisor", "agenda-panel", "rival-1", "rival-2", "managers-choice", "reset"}},
    {5, 5, {"advisor", "agenda-panel", "category-1", "close"}},
    {6, 6, {"advisor", "party-info"}, "party-info"},
    {7, 13, {"advisor", "party-info-panel"}, "party-info-panel"},
    {14, 14, {"advisor", "news"}, "news"},
    {15, 15, {"advisor", "news-panel"}, "news-panel"},
    {16, 16, {"advisor", "survey"}, "survey"},
    {17, 17, {"advisor", "survey-panel", "question-1", "question-2", "question-3"}, "survey-panel"},
    {18, 18, {"advisor", "statistics"}, "statistics"},
    {19, 24, {"advisor", "statistics-panel"}, "statistics-panel"},
    {25, 25, {"advisor"}},
};

const PageControls& controlsOf(int page) {
  for (const PageControls& each : kPageControls)
    if (page >= each.first && page <= each.last) return each;
  return kPageControls[0];
}

// Reads the tutorial from its start to its last page, on the advisor's taps
// wherever a page lets it or on the controls each page points at, and calls
// `atEachPage` once on every page, its panel opened; returns the pages read.
std::vector<int> readToTheEnd(TutorialRun& t, bool followControls,
                              const std::function<void()>& atEachPage) {
  t.startTutorial();
  std::vector<int> read;
  for (int taps = 0; taps < 120 && !::testing::Test::HasFatalFailure(); ++taps) {
    // Page 18 reached from the survey page waits for the survey panel's
    // tap: the advisor has stepped aside until then.
    const bool aside = t.page() == 18 && !t.shown("advisor");
    if ((read.empty() || read.back() != t.page()) && !aside) {
      read.push_back(t.page());
      t.run(std::to_string(Panel::kOpeningFrames + 2) + " end\n");
      atEachPage();
    }
    if (t.page() == Tutorial::kLastPage) break;
    if (t.page() == Tutorial::kPlanningPage) {
      t.run("0 tap @managers-choice\n2 tap @close\n4 end\n");
      continue;
    }
    const char* control = followControls ? controlsOf(t.page()).turnedBy : nullptr;
    if (aside) control = "survey-panel";
    t.tap(control ? control : "advisor", 12);
  }
  return read;
}

// Read to its end twice: once on the advisor's taps wherever a page lets
// it, once on the controls each page points at; every page shows what it
// talks about whichever way it was reached.
TEST_F(TutorialRun, EveryPageShowsTheControlsItTalksAbout) {
  for (bool followControls : {false, true}) {
    SCOPED_TRACE(followControls ? "by the controls" : "by the advisor");
    begin(1);
    const std::vector<int> read = readToTheEnd(*this, followControls, [&] {
      for (const std::string& name : controlsOf(page()).shown)
        EXPECT_TRUE(shown(name)) << "page " << page() << " without @" << name;
    });
    std::vector<int> everyPage(Tutorial::kLastPage + 1);
    std::iota(everyPage.begin(), everyPage.end(), 0);
    EXPECT_EQ(read, everyPage);
  }
}

bool meet(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// On every page, at 3:2, 4:3, 16:9, wider and portrait shapes: the speech
// box and the manager lie inside the window and clear of what the page
// points at (the desk control, or the panel it is read over and its
// controls) and, over the desk, of every desk label; the skip control
// clear of the control pointed at and of the panel's controls.
TEST_F(TutorialRun, TheBoxStandsClearOfWhatEachPagePointsAtAtEveryShape) {
  const std::pair<int, int> shapes[] = {
      {960, 640}, {800, 600}, {1280, 720}, {2400, 1080}, {1080, 1920}};
  for (const auto& [width, height] : shapes) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    begin(1, width, height, /*drawn=*/false);  // the places are chosen as the frames step
    readToTheEnd(*this, false, [&] {
      SCOPED_TRACE(testing::Message() << "page " << page());
      const Rect window = windowRect(game->app().canvas().window());
      const AdvisorPlace& place = tutorial()->place();
      const Rect box = screen().findVisible("advisor")->shownArea();
      EXPECT_TRUE(window.holds(box));
      EXPECT_TRUE(window.holds(place.portrait));
      EXPECT_GE(box.w, std::min(window.w, 960.0)) << "across the window";
      const Object* skip = screen().findVisible("skip");
      if (skip) {
        EXPECT_TRUE(window.holds(skip->shownArea()));
      }
      const Object* pointed = tutorial()->pointedAt();
      std::vector<Rect> clear;     // what the box and the manager keep off
      std::vector<Rect> controls;  // what the skip control keeps off too
      const auto* panel = dynamic_cast<const Panel*>(pointed);
      if (panel) {
        // The planner keeps the box's own place, under its rows.
        if (panel->name != "agenda-panel") clear.push_back(panel->placement.apply(panel->area()));
        for (const Object* child : panel->children())
          if (child->visible) controls.push_back(child->shownArea());
      } else {
        if (pointed) controls.push_back(pointed->shownArea());
        for (const WorkroomPanelRow& row : kWorkroomPanels)
          clear.push_back(Rect::centredOn(row.desk.label, row.desk.wrap, 56));
      }
      clear.insert(clear.end(), controls.begin(), controls.end());
      for (const Rect& r : clear) {
        EXPECT_FALSE(meet(box, r)) << r.x << ", " << r.y << " " << r.w << " x " << r.h;
        EXPECT_FALSE(meet(place.portrait, r)) << r.x << ", " << r.y << " " << r.w << " x " << r.h;
      }
      for (const Rect& r : controls) {
        const bool covered = skip && meet(skip->shownArea(), r);
        EXPECT_FALSE(covered) << r.x << ", " << r.y << " " << r.w << " x " << r.h;
      }
    });
  }
}

TEST_F(TutorialRun, ThePlanningPageWaitsForTheAgendaClosedWithEverySlotChosen) {
  startTutorial();
  walkTo(5);
  tap("advisor");
  EXPECT_TRUE(tutorial()->shownWhole());
  // The page is already whole, so on other pages these taps would move on. Two of them show that
  // the page holds.
  tap("advisor");
  tap("advisor");
  EXPECT_EQ(page(), 5) << "tapping the advisor only completes the typing";
  // Goes through category, type and level for one slot, which gives code 45 in party 2's first
  // slot. The others stay empty, so closing is refused.
  run("0 tap @category-1\n2 tap @option-4\n4 tap @type-1\n6 tap @option-1\n8 tap @level-1\n"
      "10 tap @option-1\n12 tap @close\n14 end\n");
  EXPECT_EQ(page(), 5);
  EXPECT_TRUE(shown("agenda-panel")) << "a slot is still empty";
  EXPECT_EQ(game->campaign().agenda[2][1], 45);
  run("0 tap @managers-choice\n2 tap @close\n4 end\n");
  EXPECT_EQ(page(), 6);
  // The panel closes at frame 2 and the script ends at frame 4, so the new page has had time for
  // just a few letters.
  EXPECT_LE(tutorial()->typed(), 4) << "typed from its start";
  EXPECT_FALSE(shown("agenda-panel"));
  EXPECT_EQ(visible(), (std::vector<std::string>{"advisor", "party-info", "skip"}));
}

TEST_F(TutorialRun, ClosingTheAgendaCompleteJumpsToPageSixFromPagesTwoToFive) {
  for (int from = 2; from <= 5; ++from) {
    // A new game for each starting page, since the plan made in one round would still be there in
    // the next.
    begin(1);
    startTutorial();
    walkTo(from);
    run("12 tap @managers-choice\n14 tap @close\n16 end\n");
    EXPECT_EQ(page(), 6) << "from page " << from;
  }
}

TEST_F(TutorialRun, ATapWhilePagesTwoSeventeenOrNineteenTypeOpensNoSecondPanel) {
  startTutorial();
  const std::pair<int, const char*> pages[] = {
      {2, "agenda-panel"}, {17, "survey-panel"}, {19, "statistics-panel"}};
  // The pages have to be in rising order, because walkTo() can't go back.
  for (const auto& [target, panel] : pages) {
    walkTo(target);
    // If the page were already whole, the tap would turn it instead of completing it, and the case
    // would go untested.
    ASSERT_FALSE(tutorial()->shownWhole());
    tap("advisor");
    EXPECT_EQ(page(), target);
    EXPECT_TRUE(tutorial()->shownWhole());
    EXPECT_EQ(onScreen(panel), 1) << panel;
    EXPECT_TRUE(shown("advisor")) << "above the panel";
  }
}

TEST_F(TutorialRun, AQuestionButtonPutsTheAdvisorAsideOverTheSurvey) {
  startTutorial();
  walkTo(17);
  run("12 tap @question-2\n14 end\n");
  EXPECT_FALSE(shown("advisor"));
  EXPECT_EQ(page(), 17);
  // Closing the panel does both things at once: it turns the page and brings back the advisor set
  // aside by the question button.
  tap("survey-panel");
  EXPECT_EQ(page(), 18);
  EXPECT_TRUE(shown("advisor"));
}

TEST_F(TutorialRun, PageEighteenComesOnlyOnceTheSurveyPanelIsClosed) {
  startTutorial();
  walkTo(17);
  readOn();
  EXPECT_FALSE(shown("advisor")) << "the advisor steps aside over the survey";
  EXPECT_FALSE(shown("skip"));
  EXPECT_TRUE(shown("survey-panel"));
  tap("survey-panel");
  EXPECT_EQ(page(), 18);
  EXPECT_TRUE(shown("advisor"));
  EXPECT_FALSE(shown("survey-panel"));
  // This tap completes the typing of page 18. It must not repeat the step of page 17 that put the
  // advisor aside.
  tap("advisor");
  EXPECT_TRUE(shown("advisor")) << "completing page 18 keeps it shown";
  EXPECT_TRUE(shown("statistics"));
}

TEST_F(TutorialRun, SkipEndsItAtOnceAndKeepsTheRowsPlannedSoFar) {
  startTutorial();
  walkTo(3);
  run("12 tap @managers-choice\n14 end\n");
  // A copy, so the planner rows can be compared with the agenda after the skip has changed the
  // campaign.
  const Campaign planned = game->campaign();
  tap("skip");
  EXPECT_EQ(game->settings().tutorial, 0);
  EXPECT_EQ(starts(*game, synth::Sound::Click21B), 2);
  EXPECT_EQ(screen().find("advisor"), nullptr);
  EXPECT_EQ(screen().find("skip"), nullptr);
  EXPECT_EQ(screen().find("agenda-panel"), nullptr);
  EXPECT_EQ(visible(), (std::vector<std::string>{"agenda", "back", "data", "news", "next",
                                                 "party-info", "statistics", "survey"}));
  const int p = game->campaign().selparty;
  // The rows were chosen in the planner but the panel was not closed, so the skip itself has to
  // carry them into the party's agenda.
  for (int slot = 1; slot <= 3; ++slot)
    EXPECT_EQ(game->campaign().agenda[p][slot], planned.sel3[slot]) << "slot " << slot;
  tap("next");
  EXPECT_EQ(game->screen(), ScreenId::result);
}

TEST_F(TutorialRun, EnteringTheWorkroomWithTheFlagOnStartsAgainFromPageZero) {
  startTutorial();
  walkTo(7);
  tap("skip");
  // The skip has set the flag to 0, and with that the advisor would vanish on entry, so it is
  // raised again by hand.
  game->settings().tutorial = 1;
  tap("back", 4);
  ASSERT_EQ(game->screen(), ScreenId::selectgame);
  game->app().start(ScreenId::workroom);
  startTutorial();
  EXPECT_EQ(page(), 0);
}

}  // namespace
}  // namespace tw
