// Keyboard play: the focus ring's order on every screen, the arrows in the
// grids and lists, Enter and Space as taps, Escape's rules, the mouse wheel
// on the report panels, and a committed script that sets a campaign up and
// plays its first week by keys alone.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "screens_support.h"
#include "sim/core/autoplay.h"
#include "storage/settings.h"

namespace tw {
namespace {

// A campaign of the flower party in week `week`, the tutorial off.
HeadlessGameOptions campaignAt(ScreenId screen, int week = 1) {
  // The braces name only the choices and the week, so whatever other options the stage takes keep
  // their defaults. A plain `campaignAt(screen)` is in week 1; the wheel test passes 3 to have
  // earlier weeks to page back to.
  return test::campaignStage(screen, {.choices = {2, 4, 7}, .week = week});
}

// The names are copied out of the screen's objects, so the result is a snapshot that stays valid
// when a later run changes the screen. An empty list means the screen offers nothing to focus, as
// the week opening does.
std::vector<std::string> focusOrder(HeadlessGame& game) {
  std::vector<std::string> names;
  for (const Object* o : game.app().screen()->focusOrder()) names.push_back(o->name);
  return names;
}

// Both ends are included: `numbered("option", 1, 5)` gives option-1 to option-5. A `last` below
// `first` gives an empty list.
std::vector<std::string> numbered(const std::string& stem, int first, int last) {
  std::vector<std::string> names;
  for (int i = first; i <= last; ++i) names.push_back(stem + "-" + std::to_string(i));
  return names;
}

// Joins two expected orders. The left list is taken by value, so it can be extended without
// touching the caller's. A bare braced list cannot be an operand of `+`, which is why the cases
// below spell out `std::vector<std::string>{...}` around theirs.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// With nothing focused this gives an empty string instead of following a null pointer, so a
// comparison fails with a readable message and does not crash the test.
std::string focusedName(HeadlessGame& game) {
  const Object* f = game.app().screen()->focused();
  return f ? f->name : "";
}

TEST(KeyboardFocus, RunsInReadingOrderOverTheControlsATapCouldReach) {
  struct Case {
    const char* label;
    HeadlessGameOptions options;
    // Brings the screen into the state under test. The number before each command is its time,
    // counted from 0 again in every run, while the game keeps its state from one run to the next.
    // The `end` comes late enough for what was tapped to open.
    std::string script;
    std::vector<std::string> order;
  };
  // The planner's controls run row by row, not column by column: a row's category, type and level
  // come before the next row's category.
  const std::vector<std::string> rows = {"category-1", "type-1", "level-1",
                                         "category-2", "type-2", "level-2",
                                         "category-3", "type-3", "level-3"};
  Case cases[] = {
      {"title",
       test::startingAt(ScreenId::home),
       "2 end\n",
       {"play", "settings", "tutorial", "credits", "leaderboard"}},
      {"title, settings open",
       test::startingAt(ScreenId::home),
       "0 tap @settings\n20 end\n",
       {"language", "sound", "play", "settings", "tutorial", "credits", "leaderboard"}},
      // An open panel or view leaves only what a tap still reaches.
      {"title, credits open",
       test::startingAt(ScreenId::home),
       "0 tap @credits\n12 end\n",
       {"credits-panel", "credits"}},
      {"title, leaderboard view",
       test::startingAt(ScreenId::home),
       "0 tap @leaderboard\n3 end\n",
       {"leaderboard-view"}},
      {"game selection",
       test::startingAt(ScreenId::selectgame),
       "2 end\n",
       {"back", "new-game", "continue"}},
      {"party",
       test::startingAt(ScreenId::selectparty, 0),
       "2 end\n",
       {"back", "party-1", "party-2", "party-3"}},
      {"party chosen",
       test::startingAt(ScreenId::selectparty, 0),
       "0 tap @party-2\n32 end\n",
       {"back", "party-panel", "next"}},
      {"focus chosen", test::startingAt(ScreenId::selectfocus), "0 tap @focus-1\n12 end\n",
       numbered("focus", 1, 20) + std::vector<std::string>{"back", "next"}},
      {"manager", test::startingAt(ScreenId::selectmanager), "12 end\n",
       std::vector<std::string>{"back"} + numbered("manager", 1, 16) +
           std::vector<std::string>{"next"}},
      {"week opening", campaignAt(ScreenId::peralihan), "2 end\n", {}},
      {"workroom",
       campaignAt(ScreenId::workroom),
       "2 end\n",
       {"back", "data", "party-info", "agenda", "news", "survey", "statistics", "next"}},
      {"agenda", campaignAt(ScreenId::workroom), "0 tap @agenda\n14 end\n",
       std::vector<std::string>{"rival-1", "rival-2", "managers-choice", "reset", "close"} + rows},
      // An open list keeps the focus among its options.
      {"agenda, a list open", campaignAt(ScreenId::workroom),
       "0 tap @agenda\n14 tap @category-1\n18 end\n", numbered("option", 1, 5)},
      {"news",
       campaignAt(ScreenId::workroom),
       "0 tap @news\n14 end\n",
       {"page-back", "news-panel", "page-next"}},
      {"data",
       campaignAt(ScreenId::workroom),
       "0 tap @data\n14 end\n",
       {"data", "page-back", "page-next"}},
      {"warning", campaignAt(ScreenId::workroom), "0 tap @next\n14 end\n", {"warning"}},
      {"count", campaignAt(ScreenId::count), "400 end\n", {"back", "leaderboard", "debrief"}},
      {"debrief", campaignAt(ScreenId::count), "400 tap @debrief\n404 end\n", {"back"}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A new game for each case, so no focus or open panel is carried over from the one before. A
    // failed ASSERT leaves the whole test and skips the remaining cases, while a failed EXPECT
    // lets them go on.
    HeadlessGame game(c.options);
    ASSERT_EQ(game.run(c.script), 0) << game.error();
    EXPECT_EQ(focusOrder(game), c.order);
    // Tab walks the order and comes round; Shift+Tab walks it back.
    if (c.order.empty()) continue;
    std::string walk;
    // One Tab more than there are controls. Nothing is focused at the start, so the first Tab
    // lands on the first control and the extra one has to wrap round to it. The title has five
    // controls: six Tabs go play, settings, tutorial, credits, leaderboard, play. A setup that
    // left a control focused would shift this count.
    for (std::size_t i = 0; i <= c.order.size(); ++i) walk += "0 key tab\n";
    ASSERT_EQ(game.run(walk + "1 end\n"), 0) << game.error();
    // `front` and `back` need a list with something in it; the skip for empty orders above
    // guarantees that.
    EXPECT_EQ(focusedName(game), c.order.front());
    // The focus is on the first control now, so a single step back must wrap to the last one.
    ASSERT_EQ(game.run("0 key shift-tab\n1 end\n"), 0);
    EXPECT_EQ(focusedName(game), c.order.back());
  }
}

TEST(KeyboardFocus, ArrowsWalkAGridOrAListAndStopAtItsEdge) {
  struct Step {
    const char* key;
    const char* lands;  // where the focus is after the key
  };
  struct Case {
    const char* label;
    HeadlessGameOptions options;
    std::string setup;
    // The steps form a chain: each key starts from where the one before left the focus, so
    // inserting or removing a step changes what the later ones must expect.
    std::vector<Step> steps;
  };
  // Each setup puts the focus on the first cell. The focus grid heads its own order, so one Tab is
  // enough; the managers come after the back control and need two; the planner rows come after
  // five other controls and need six. Down adds a row's width: 5 in the focus grid (2 to 7 to 12),
  // 4 among the managers (2 to 6). Up from the top manager row goes to the back control instead of
  // staying.
  Case cases[] = {
      {"focus grid",
       test::startingAt(ScreenId::selectfocus),
       "12 key tab\n14 end\n",
       {{"left", "focus-1"},
        {"up", "focus-1"},
        {"right", "focus-2"},
        {"down", "focus-7"},
        {"down", "focus-12"},
        {"right", "focus-13"},
        {"up", "focus-8"}}},
      {"managers",
       test::startingAt(ScreenId::selectmanager),
       "12 key tab\n13 key tab\n15 end\n",
       {{"right", "manager-2"},
        {"down", "manager-6"},
        {"left", "manager-5"},
        {"up", "manager-1"},
        {"up", "back"}}},
      {"planner rows",
       campaignAt(ScreenId::workroom),
       "0 tap @agenda\n14 key tab\n15 key tab\n16 key tab\n17 key tab\n18 key tab\n19 key tab\n"
       "21 end\n",
       {{"right", "type-1"},
        {"down", "type-2"},
        {"down", "type-3"},
        {"down", "type-3"},
        {"left", "category-3"}}},
      {"an open list",
       campaignAt(ScreenId::workroom),
       "0 tap @agenda\n14 tap @category-1\n18 key down\n20 end\n",
       {{"down", "option-2"}, {"down", "option-3"}, {"up", "option-2"}, {"left", "option-2"}}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.label);
    HeadlessGame game(c.options);
    ASSERT_EQ(game.run(c.setup), 0) << game.error();
    for (const Step& s : c.steps) {
      // Every key gets a run of its own, so the focus can be read after each step and not just at
      // the end of the walk.
      ASSERT_EQ(game.run(std::string("0 key ") + s.key + "\n1 end\n"), 0) << game.error();
      EXPECT_EQ(focusedName(game), s.lands) << "after " << s.key;
    }
  }
}

TEST(KeyboardKeys, EnterAndSpaceTapTheFocusedControlOrAScreenWithoutControls) {
  // The first Tab shows the ring on the play control; Enter plays.
  HeadlessGame title(test::startingAt(ScreenId::home));
  ASSERT_EQ(title.run("0 key enter\n2 end\n"), 0);
  EXPECT_EQ(title.screen(), ScreenId::home) << "nothing focused: the key shows the ring first";
  EXPECT_EQ(focusedName(title), "play");
  EXPECT_TRUE(title.app().screen()->focusShown());
  // The ring is on the play control after the first key, so this second key counts as the tap. The
  // longer wait leaves time for the change of screen.
  ASSERT_EQ(title.run("0 key space\n40 end\n"), 0);
  EXPECT_EQ(title.screen(), ScreenId::selectgame);

  // A touch puts the ring away; the focus stays for the next key.
  HeadlessGame party(test::startingAt(ScreenId::selectparty, 0));
  // The two Tabs go to back and then party-1, and the right arrow moves on to party-2.
  ASSERT_EQ(party.run("0 key tab\n1 key tab\n2 key right\n4 end\n"), 0);
  EXPECT_EQ(focusedName(party), "party-2");
  ASSERT_EQ(party.run("0 press 900 600\n1 release 900 600\n3 end\n"), 0);
  EXPECT_FALSE(party.app().screen()->focusShown());
  // The focus outlived the touch, so this one Enter chooses party 2 at once. On the title the
  // first Enter only brought up the ring, because nothing was focused there.
  ASSERT_EQ(party.run("0 key enter\n3 end\n"), 0);
  EXPECT_EQ(party.campaign().selparty, 2);

  // The focus screen chooses the focused cell by its own rule.
  HeadlessGame focus(test::startingAt(ScreenId::selectfocus));
  // Tab lands on focus-1, down moves a row of five to focus-6, right goes to focus-7, and Enter
  // chooses it.
  ASSERT_EQ(focus.run("0 key tab\n1 key down\n2 key right\n3 key enter\n6 end\n"), 0);
  EXPECT_EQ(focus.campaign().selfocus[2], 7);

  // The week opening takes a tap anywhere: Enter is one.
  HeadlessGame opening(campaignAt(ScreenId::peralihan));
  // This screen's focus order is empty, so there is no control to show the ring on and the first
  // Enter already acts.
  ASSERT_EQ(opening.run("0 key enter\n3 end\n"), 0);
  EXPECT_EQ(opening.screen(), ScreenId::workroom);
}

TEST(KeyboardKeys, EscapeClosesWhatIsOpenOrActsAsTheBackControl) {
  struct Case {
    const char* label;
    HeadlessGameOptions options;
    std::string setup;
    // Run after one Escape has been pressed on the state the setup left. It is a function because
    // the cases look at different things: the screen, an object, the campaign or a service.
    std::function<void(HeadlessGame&)> check;
  };
  // Builds a check for the screen Escape should lead to. The inner lambda captures the screen by
  // value, since it runs long after this call has returned. The quit flag is tested too, because
  // the same key ends the game on the bare title.
  auto on = [](ScreenId screen) {
    return [screen](HeadlessGame& g) {
      EXPECT_EQ(g.screen(), screen);
      EXPECT_FALSE(g.app().quitRequested());
    };
  };
  // Builds a check that a panel is gone while its screen stays. The screen is compared as well,
  // since the panel would also be missing if Escape had left the screen altogether. Only the
  // pointer to the name is copied, so pass a string literal or something else that outlives the
  // check.
  auto hidden = [](const char* name, ScreenId screen) {
    return [=](HeadlessGame& g) {
      EXPECT_EQ(g.screen(), screen);
      EXPECT_EQ(g.app().screen()->findVisible(name), nullptr) << name;
    };
  };
  Case cases[] = {
      // The back key has a meaning on the title: with nothing open, it ends the game.
      {"title", test::startingAt(ScreenId::home), "2 end\n",
       [](HeadlessGame& g) { EXPECT_TRUE(g.app().quitRequested()); }},
      {"title, credits", test::startingAt(ScreenId::home), "0 tap @credits\n12 end\n",
       [](HeadlessGame& g) {
         // Escape must be used up by the open panel: closing it and quitting on the same key would
         // fail here.
         EXPECT_FALSE(g.app().quitRequested());
         EXPECT_EQ(g.app().screen()->findVisible("credits-panel"), nullptr);
       }},
      {"title, leaderboard view", test::startingAt(ScreenId::home), "0 tap @leaderboard\n3 end\n",
       [](HeadlessGame& g) {
         EXPECT_FALSE(g.app().quitRequested());
         // The leaderboard view is asked of the services, not looked up among the screen's objects
         // as the panels are.
         EXPECT_FALSE(g.context().services.leaderboardsShown());
       }},
      // Where the back key means nothing, Escape is the back control.
      {"game selection", test::startingAt(ScreenId::selectgame), "2 end\n", on(ScreenId::home)},
      {"party", test::startingAt(ScreenId::selectparty, 0), "2 end\n", on(ScreenId::selectgame)},
      {"party chosen", test::startingAt(ScreenId::selectparty, 0), "0 tap @party-2\n32 end\n",
       [](HeadlessGame& g) {
         EXPECT_EQ(g.screen(), ScreenId::selectparty);
         EXPECT_EQ(g.campaign().selparty, 0) << "the panel's own close cancels the choice";
       }},
      {"focus", test::startingAt(ScreenId::selectfocus), "2 end\n", on(ScreenId::selectparty)},
      {"manager", test::startingAt(ScreenId::selectmanager), "2 end\n", on(ScreenId::selectfocus)},
      {"week opening", campaignAt(ScreenId::peralihan), "2 end\n", on(ScreenId::peralihan)},
      {"workroom", campaignAt(ScreenId::workroom), "2 end\n", on(ScreenId::selectgame)},
      {"workroom, party info", campaignAt(ScreenId::workroom), "0 tap @party-info\n14 end\n",
       hidden("party-info-panel", ScreenId::workroom)},
      {"workroom, news", campaignAt(ScreenId::workroom), "0 tap @news\n14 end\n",
       hidden("news-panel", ScreenId::workroom)},
      {"workroom, data", campaignAt(ScreenId::workroom), "0 tap @data\n14 end\n",
       hidden("data-panel", ScreenId::workroom)},
      {"workroom, warning", campaignAt(ScreenId::workroom), "0 tap @next\n14 end\n",
       hidden("warning", ScreenId::workroom)},
      {"planner", campaignAt(ScreenId::workroom), "0 tap @agenda\n14 end\n",
       hidden("agenda-panel", ScreenId::workroom)},
      // A list is left only by picking from it.
      {"planner, a list open", campaignAt(ScreenId::workroom),
       "0 tap @agenda\n14 tap @category-1\n18 end\n",
       [](HeadlessGame& g) {
         // Both must still be there: Escape neither closes the list nor reaches through it to the
         // planner below.
         EXPECT_NE(g.app().screen()->findVisible("option-1"), nullptr);
         EXPECT_NE(g.app().screen()->findVisible("agenda-panel"), nullptr);
       }},
      // A hint closes alone, the planner under it stays.
      {"planner, a hint", campaignAt(ScreenId::workroom),
       "0 tap @agenda\n14 tap @category-1\n16 tap @option-3\n18 press @type-1\n19 release "
       "@type-1\n21 tap @option-3\n30 end\n",
       [](HeadlessGame& g) {
         EXPECT_EQ(g.app().screen()->findVisible("advisor"), nullptr);
         EXPECT_NE(g.app().screen()->findVisible("agenda-panel"), nullptr);
       }},
      // On the count the back key leaves, once the view is closed.
      {"count", campaignAt(ScreenId::count), "400 end\n", on(ScreenId::home)},
      {"count, leaderboard view", campaignAt(ScreenId::count), "400 tap @leaderboard\n404 end\n",
       [](HeadlessGame& g) {
         // With the view open the screen stays; the case before, with nothing open, goes home on
         // the same key.
         EXPECT_EQ(g.screen(), ScreenId::count);
         EXPECT_FALSE(g.context().services.leaderboardsShown());
       }},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.label);
    HeadlessGame game(c.options);
    ASSERT_EQ(game.run(c.setup), 0) << game.error();
    // Escape comes in a second run, after the setup has played to its end, and the check waits a
    // little for the key's effect.
    ASSERT_EQ(game.run("0 key escape\n3 end\n"), 0) << game.error();
    c.check(game);
  }
}

TEST(KeyboardKeys, TheMouseWheelPagesTheReportPanels) {
  for (const char* panel : {"news", "survey", "data"}) {
    SCOPED_TRACE(panel);
    // Week 3 gives two earlier weeks to page through, enough to meet both ends of the range.
    HeadlessGame game(campaignAt(ScreenId::workroom, 3));
    ASSERT_EQ(game.run(std::string("0 tap @") + panel + "\n14 end\n"), 0) << game.error();
    // A reference, not a copy, so `c.tcw` shows the page as it stands after each later run.
    const Campaign& c = game.campaign();
    ASSERT_EQ(c.tcw, 3);
    ASSERT_EQ(game.run("0 wheel down\n1 end\n"), 0);
    EXPECT_EQ(c.tcw, 3) << "the latest week has no later page";
    // Three notches for two earlier weeks: the page goes 3, 2, 1 and the last notch leaves it at
    // 1.
    ASSERT_EQ(game.run("0 wheel up\n1 wheel up\n2 wheel up\n3 end\n"), 0);
    EXPECT_EQ(c.tcw, 1) << "and the first no earlier one";
    // The surplus notch must not have been stored up: a single notch down from 1 has to show 2
    // straight away.
    ASSERT_EQ(game.run("0 wheel down\n1 end\n"), 0);
    EXPECT_EQ(c.tcw, 2);
  }
}

// Reads the whole script into one string. A file that cannot be opened gives an empty string and
// no error of its own, so the caller has to test for that.
std::string committedScript(const std::string& name) {
  std::ifstream in(std::string(TENWEEKS_UI_TEST_DIR) + "/scripts/" + name);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST(KeyboardKeys, TheCommittedScriptSetsUpAndPlaysAWeekByKeysAlone) {
  const std::string script = committedScript("week_by_keys.txt");
  // An empty script would pass both searches below without proving anything, so the test stops
  // here if the file was not read.
  ASSERT_FALSE(script.empty());
  // The spaces on both sides match the command word between its time and its target, not the same
  // letters inside a control's name.
  EXPECT_EQ(script.find(" tap "), std::string::npos) << "keys alone";
  EXPECT_EQ(script.find(" press "), std::string::npos) << "keys alone";
  // No stage is given, unlike in the other tests: the script itself has to make the choices that
  // `campaignAt` would otherwise supply.
  HeadlessGame game;
  ASSERT_EQ(game.run(script), 0) << game.error();
  EXPECT_EQ(game.screen(), ScreenId::peralihan);
  const Campaign& c = game.campaign();
  // The week counter at 2 on the week opening shows that the first week was played through, not
  // merely set up.
  EXPECT_EQ(c.cw, 2);
  // Slots count from 1. The row is picked by the party the script chose, so the check holds
  // whichever party that is.
  for (int slot = 1; slot <= 3; ++slot)
    EXPECT_TRUE(isActionCode(c.agenda[c.selparty][slot])) << "slot " << slot;
}

}  // namespace
}  // namespace tw
