// Keyboard play: the focus ring's order on every screen, the arrows in the
// grids and lists, Enter and Space as taps, Escape's rules, the mouse wheel
// on the report panels, and a committed script that sets a campaign up and
// plays its first week by keys alone.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "screens/advisor/tutorial.h"
#include "screens_support.h"
#include "sim/core/autoplay.h"
#include "storage/settings.h"

namespace tw {
namespace {

// A campaign of the flower party in week `week`, the tutorial off.
HeadlessGameOptions campaignAt(ScreenId screen, int week = 1) {
  return test::campaignStage(screen, {.choices = {2, 4, 7}, .week = week});
}

// The order comes from the screen itself and is turned into names, so a mismatch prints as two
// readable lists.
std::vector<std::string> focusOrder(HeadlessGame& game) {
  std::vector<std::string> names;
  for (const Object* o : game.app().screen()->focusOrder()) names.push_back(o->name);
  return names;
}

// Both ends are included: numbered("focus", 1, 20) gives focus-1 up to focus-20.
std::vector<std::string> numbered(const std::string& stem, int first, int last) {
  std::vector<std::string> names;
  for (int i = first; i <= last; ++i) names.push_back(stem + "-" + std::to_string(i));
  return names;
}

// A braced list cannot stand beside a + in C++, which is why the callers write out
// std::vector<std::string> before one. The left side is taken by value and extended, so neither
// argument changes for the caller.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// An empty name means that nothing has the focus, so no test has to handle the null pointer.
std::string focusedName(HeadlessGame& game) {
  const Object* f = game.app().screen()->focused();
  return f ? f->name : "";
}

TEST(KeyboardFocus, RunsInReadingOrderOverTheControlsATapCouldReach) {
  struct Case {
    const char* label;
    HeadlessGameOptions options;
    std::string script;
    // An empty order means that the screen has no control to focus. The week opening is such a
    // screen.
    std::vector<std::string> order;
  };
  // The planner reads row by row, not column by column: the three lists of row 1 come before the
  // first list of row 2.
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
    HeadlessGame game(c.options);
    ASSERT_EQ(game.run(c.script), 0) << game.error();
    EXPECT_EQ(focusOrder(game), c.order);
    // Tab walks the order and comes round; Shift+Tab walks it back.
    if (c.order.empty()) continue;
    // One Tab more than there are controls: the first lands on the first control and the last
    // wraps round to it. With back, new-game and continue, four Tabs end on back.
    std::string walk;
    for (std::size_t i = 0; i <= c.order.size(); ++i) walk += "0 key tab\n";
    ASSERT_EQ(game.run(walk + "1 end\n"), 0) << game.error();
    EXPECT_EQ(focusedName(game), c.order.front());
    // From the first control one step back has to wrap to the last, which shows that the order is
    // a ring in both directions.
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
    std::vector<Step> steps;
  };
  // The setups Tab to the first cell. The focus grid is first in its order, the managers have back
  // before them, and the planner has five controls before category-1, hence six Tabs. The focus
  // grid is five wide, so down goes from 2 to 7, and the managers are four wide, so down goes from
  // 2 to 6. Up from the top row stays put in the focus grid but leaves the managers for back.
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
      // Each key gets a run of its own so that the focus can be read after every step and not just
      // at the end.
      ASSERT_EQ(game.run(std::string("0 key ") + s.key + "\n1 end\n"), 0) << game.error();
      EXPECT_EQ(focusedName(game), s.lands) << "after " << s.key;
    }
  }
}

TEST(KeyboardKeys, EnterAndSpaceTapTheFocusedControlOrAScreenWithoutControls) {
  // The first Tab shows the ring on the play control; Enter plays.
  HeadlessGame title(test::startingAt(ScreenId::home));
  ASSERT_EQ(title.run("0 key enter\n2 end\n"), 0);
  // The first key must not act at once, or a player could start something before seeing where the
  // ring is.
  EXPECT_EQ(title.screen(), ScreenId::home) << "nothing focused: the key shows the ring first";
  EXPECT_EQ(focusedName(title), "play");
  EXPECT_TRUE(title.app().screen()->focusShown());
  // The long wait lets the change of screen finish before the screen is asked for.
  ASSERT_EQ(title.run("0 key space\n40 end\n"), 0);
  EXPECT_EQ(title.screen(), ScreenId::selectgame);

  // A touch puts the ring away; the focus stays for the next key.
  HeadlessGame party(test::startingAt(ScreenId::selectparty, 0));
  // The two Tabs pass back and reach party-1, and the right arrow goes on to party-2.
  ASSERT_EQ(party.run("0 key tab\n1 key tab\n2 key right\n4 end\n"), 0);
  EXPECT_EQ(focusedName(party), "party-2");
  ASSERT_EQ(party.run("0 press 900 600\n1 release 900 600\n3 end\n"), 0);
  // The touch takes away the ring but not the focus, so the Enter that follows acts at once on
  // party-2 and is not spent on showing the ring again.
  EXPECT_FALSE(party.app().screen()->focusShown());
  ASSERT_EQ(party.run("0 key enter\n3 end\n"), 0);
  EXPECT_EQ(party.campaign().selparty, 2);

  // The focus screen chooses the focused cell by its own rule.
  HeadlessGame focus(test::startingAt(ScreenId::selectfocus));
  // Tab lands on focus-1, down goes one row of five to focus-6 and right to focus-7, which is the
  // number the campaign must hold for party 2.
  ASSERT_EQ(focus.run("0 key tab\n1 key down\n2 key right\n3 key enter\n6 end\n"), 0);
  EXPECT_EQ(focus.campaign().selfocus[2], 7);

  // The week opening takes a tap anywhere: Enter is one.
  HeadlessGame opening(campaignAt(ScreenId::peralihan));
  ASSERT_EQ(opening.run("0 key enter\n3 end\n"), 0);
  EXPECT_EQ(opening.screen(), ScreenId::workroom);
}

TEST(KeyboardKeys, EscapeClosesWhatIsOpenOrActsAsTheBackControl) {
  struct Case {
    const char* label;
    HeadlessGameOptions options;
    std::string setup;
    // The check runs after Escape and gets the game itself, so it can play further frames, as the
    // settings case does.
    std::function<void(HeadlessGame&)> check;
  };
  auto on = [](ScreenId screen) {
    // The screen is captured by value because the parameter is gone by the time the check is
    // called.
    return [screen](HeadlessGame& g) {
      EXPECT_EQ(g.screen(), screen);
      EXPECT_FALSE(g.app().quitRequested());
    };
  };
  auto hidden = [](const char* name, ScreenId screen) {
    // Both values are copied into the check. The name is a pointer to a string literal, which
    // lasts as long as the program.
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
         EXPECT_FALSE(g.app().quitRequested());
         EXPECT_EQ(g.app().screen()->findVisible("credits-panel"), nullptr);
       }},
      {"title, leaderboard view", test::startingAt(ScreenId::home), "0 tap @leaderboard\n3 end\n",
       [](HeadlessGame& g) {
         EXPECT_FALSE(g.app().quitRequested());
         EXPECT_FALSE(g.context().services.leaderboardsShown());
       }},
      // The settings cluster closes first, as a second tap on settings does.
      {"title, settings open", test::startingAt(ScreenId::home), "0 tap @settings\n20 end\n",
       [](HeadlessGame& g) {
         EXPECT_FALSE(g.app().quitRequested());
         // The settings slide away over several frames, and until they are gone Escape still has
         // something to close. Waiting them out makes the next Escape one with nothing open.
         ASSERT_EQ(g.run("20 end\n"), 0);
         EXPECT_EQ(g.app().screen()->findVisible("sound"), nullptr);
         ASSERT_EQ(g.run("0 key escape\n3 end\n"), 0);
         EXPECT_TRUE(g.app().quitRequested()) << "then nothing is open";
       }},
      {"title, settings sliding away", test::startingAt(ScreenId::home),
       "0 tap @settings\n20 tap @settings\n24 end\n",
       [](HeadlessGame& g) { EXPECT_FALSE(g.app().quitRequested()); }},
      // Where the back key means nothing, Escape is the back control.
      {"game selection", test::startingAt(ScreenId::selectgame), "2 end\n", on(ScreenId::home)},
      {"party", test::startingAt(ScreenId::selectparty, 0), "2 end\n", on(ScreenId::selectgame)},
      {"party chosen", test::startingAt(ScreenId::selectparty, 0), "0 tap @party-2\n32 end\n",
       [](HeadlessGame& g) {
         EXPECT_EQ(g.screen(), ScreenId::selectparty);
         // Choosing a party opened its panel and stored the choice, so closing the panel has to
         // put the choice back to 0, no party.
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
      // An open list closes with nothing picked; the planner stays.
      {"planner, a list open", campaignAt(ScreenId::workroom),
       "0 tap @agenda\n14 tap @category-1\n18 end\n",
       [](HeadlessGame& g) {
         EXPECT_EQ(g.app().screen()->findVisible("option-1"), nullptr);
         EXPECT_NE(g.app().screen()->findVisible("agenda-panel"), nullptr);
         // Row 1 still has no category, which shows that Escape did not take the focused option.
         EXPECT_EQ(g.campaign().sel1[1], 0);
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
         // The count stays on screen because the first Escape goes to the view. With the view
         // closed, as in the case before, the same key leaves for the title.
         EXPECT_EQ(g.screen(), ScreenId::count);
         EXPECT_FALSE(g.context().services.leaderboardsShown());
       }},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.label);
    HeadlessGame game(c.options);
    ASSERT_EQ(game.run(c.setup), 0) << game.error();
    // One Escape and three frames are given to every case, so each check describes the effect of a
    // single press.
    ASSERT_EQ(game.run("0 key escape\n3 end\n"), 0) << game.error();
    c.check(game);
  }
}

// Key lines two frames apart from `frame` on: "tab", "enter", ...
std::string keys(long frame, const std::vector<std::string>& names) {
  // keys(4, {"tab", "enter"}) gives "4 key tab" and "6 key enter". A caller that joins two of
  // these must start the second late enough for the frames to keep rising.
  std::string lines;
  for (const std::string& k : names) {
    lines += std::to_string(frame) + " key " + k + "\n";
    frame += 2;
  }
  return lines;
}

std::vector<std::string> times(int n, const std::string& key) {
  return std::vector<std::string>(static_cast<std::size_t>(n), key);
}

TEST(KeyboardFocus, ComesBackToTheControlThatOpenedWhatClosed) {
  struct Case {
    const char* label;
    HeadlessGameOptions options;
    std::string open;   // by keys: focus a control, open something, move within it
    std::string close;  // a key or a touch
    const char* opener;
    // Most cases are ready after one frame. The count needs 400 before its controls can be
    // reached, so its case sets a longer wait.
    const char* before = "1 end\n";  // frames to wait first
  };
  // Play, settings, tutorial and credits come first on the title, so the fourth Tab, at frame 6,
  // reaches credits and Enter at 8 opens it.
  const std::string title = keys(0, times(4, "tab")) + keys(8, {"enter"});
  Case cases[] = {
      {"credits, Escape", test::startingAt(ScreenId::home), title + keys(30, {"tab"}),
       "0 key escape\n", "credits"},
      {"credits, a tap on the panel", test::startingAt(ScreenId::home), title + keys(30, {"tab"}),
       "0 tap @credits-panel\n", "credits"},
      {"leaderboard view", test::startingAt(ScreenId::home),
       keys(0, times(5, "tab")) + keys(10, {"enter"}), "0 key escape\n", "leaderboard"},
      {"news panel", campaignAt(ScreenId::workroom, 2),
       keys(0, times(5, "tab")) + keys(10, {"enter"}) + keys(30, {"tab", "tab"}), "0 key escape\n",
       "news"},
      {"data overlay", campaignAt(ScreenId::workroom, 2),
       keys(0, times(2, "tab")) + keys(4, {"enter"}) + keys(30, {"tab"}), "0 key escape\n", "data"},
      {"party info, a tap", campaignAt(ScreenId::workroom),
       keys(0, times(3, "tab")) + keys(6, {"enter"}), "0 tap @party-info-panel\n", "party-info"},
      {"planner", campaignAt(ScreenId::workroom),
       keys(0, times(4, "tab")) + keys(8, {"enter"}) + keys(30, {"tab", "tab"}), "0 key escape\n",
       "agenda"},
      {"a planner list", campaignAt(ScreenId::workroom),
       keys(0, times(4, "tab")) + keys(8, {"enter"}) + keys(30, {"enter", "down"}),
       "0 key escape\n", "category-1"},
      {"warning box", campaignAt(ScreenId::workroom), keys(0, {"shift-tab", "enter"}),
       "0 key escape\n", "next"},
      {"count's leaderboard view", campaignAt(ScreenId::count), keys(0, {"tab", "tab", "enter"}),
       "0 key escape\n", "leaderboard", "400 end\n"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.label);
    HeadlessGame game(c.options);
    ASSERT_EQ(game.run(c.before), 0);
    ASSERT_EQ(game.run(c.open + "60 end\n"), 0) << game.error();
    const std::string opened = focusedName(game);
    // If the ring were still on the opener, the check after closing would pass without anything
    // having been restored.
    ASSERT_NE(opened, c.opener) << "the ring moved into what opened";
    ASSERT_EQ(game.run(c.close + "20 end\n"), 0) << game.error();
    EXPECT_EQ(focusedName(game), c.opener);
    // And the next key goes on from there, not from the first control.
    const std::vector<Object*> order = game.app().screen()->focusOrder();
    const auto at = std::find_if(order.begin(), order.end(),
                                 [&](const Object* o) { return o->name == c.opener; });
    // The opener has to be found before the iterator is used below, since the end of the list
    // cannot be read.
    ASSERT_NE(at, order.end());
    // The order is a ring, so an opener in last place is followed by the first control. In the
    // workroom next is last and back follows it.
    const std::string after = at + 1 == order.end() ? order.front()->name : (*(at + 1))->name;
    ASSERT_EQ(game.run("0 key tab\n2 end\n"), 0);
    EXPECT_EQ(focusedName(game), after);
  }
}

TEST(KeyboardFocus, APickMovesTheRingOnAlongTheRowSoARowTakesSixKeys) {
  HeadlessGame game(campaignAt(ScreenId::workroom));
  // Agenda is the fourth control of the workroom, after back, data and party-info, so four Tabs
  // and Enter open the planner.
  ASSERT_EQ(game.run(keys(0, times(4, "tab")) + keys(8, {"enter"}) + "30 end\n"), 0);
  EXPECT_EQ(focusedName(game), "category-1") << "the planner opens on the first row";
  const Campaign& c = game.campaign();
  struct Step {
    const char* key;
    const char* lands;
  };
  // Row 1 with every first option, row 2 with its second level, row 3's
  // category with its second option; the last row's level leads to close.
  const Step steps[] = {
      {"enter", "option-1"},   {"enter", "type-1"},     {"enter", "option-1"}, {"enter", "level-1"},
      {"enter", "option-1"},   {"enter", "category-2"}, {"enter", "option-1"}, {"enter", "type-2"},
      {"enter", "option-1"},   {"enter", "level-2"},    {"enter", "option-1"}, {"down", "option-2"},
      {"enter", "category-3"}, {"enter", "option-1"},   {"down", "option-2"},  {"enter", "type-3"},
      {"enter", "option-1"},   {"enter", "level-3"},    {"enter", "option-1"}, {"enter", "close"},
  };
  for (const Step& s : steps) {
    ASSERT_EQ(game.run(std::string("0 key ") + s.key + "\n4 end\n"), 0) << game.error();
    EXPECT_EQ(focusedName(game), s.lands) << "after " << s.key;
  }
  EXPECT_TRUE(isActionCode(c.sel3[1]));
  // sel3 holds a whole action code once a row is complete. The second option was picked in
  // level-2, so the level read out of row 2's code is 2.
  EXPECT_EQ(codeLevel(c.sel3[2]), 2);
  EXPECT_EQ(c.sel1[3], 2);
  // A list opened again takes the ring on the row's choice.
  ASSERT_EQ(game.run(keys(0, times(6, "tab")) + "14 end\n"), 0);
  ASSERT_EQ(focusedName(game), "level-2");
  ASSERT_EQ(game.run("0 key enter\n4 end\n"), 0);
  // The second level was picked above, so the list opens with the ring on option-2 and not on the
  // first option.
  EXPECT_EQ(focusedName(game), "option-2");
}

TEST(KeyboardFocus, TheTutorialKeepsTheRingOnItsOwnNextStep) {
  HeadlessGame game(test::campaignStage(ScreenId::workroom, {.tutorial = 1}));
  // Past the start delay: the advisor, at the window's top over the desk,
  // comes first in reading order.
  ASSERT_EQ(game.run(keys(30, {"tab"}) + "40 end\n"), 0);
  ASSERT_EQ(focusedName(game), "advisor");
  // Pages 0 and 1 shown whole and turned; page 2 opens the planner.
  ASSERT_EQ(game.run(keys(0, times(4, "enter")) + "30 end\n"), 0);
  ASSERT_NE(game.app().screen()->findVisible("agenda-panel"), nullptr);
  EXPECT_EQ(focusedName(game), "advisor") << "not the planner's first control";
  const auto* panel =
      dynamic_cast<const TutorialPanel*>(game.app().screen()->findVisible("advisor"));
  ASSERT_NE(panel, nullptr);
  // The page is kept as a number before more keys are sent, because the panel is looked up again
  // afterwards and the check compares the two.
  const int page = panel->tutorial().page();
  ASSERT_EQ(game.run(keys(0, {"enter", "enter"}) + "6 end\n"), 0);
  panel = dynamic_cast<const TutorialPanel*>(game.app().screen()->findVisible("advisor"));
  ASSERT_NE(panel, nullptr);
  // Two Enters move on by exactly one page, so both keys reached the tutorial and neither went to
  // the planner under it.
  EXPECT_EQ(panel->tutorial().page(), page + 1) << "Enter moved the tutorial on";
  // The planner's first control is a rival's logo. Had the ring jumped there, an Enter would have
  // set a target for party 2 in slot 1.
  EXPECT_EQ(game.context().campaign.targetparty[2][1], 0) << "and pressed no rival logo";
}

TEST(KeyboardFocus, TheRingStaysInsideTheWindowAndShowsOnAnyColour) {
  // Round every control of the workroom's order and round a layer over the
  // whole display, at the shapes a window can take.
  for (auto [w, h] : {std::pair{960, 640}, {800, 600}, {1920, 1080}, {1080, 1920}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    HeadlessGameOptions options = campaignAt(ScreenId::workroom);
    options.width = w;
    options.height = h;
    HeadlessGame game(options);
    ASSERT_EQ(game.run("2 end\n"), 0);
    // The limit is the window and not the game's own picture, so a ring may reach into the margins
    // but not past the glass.
    const Rect shown = windowRect(game.app().canvas().window());
    for (const Object* o : game.app().screen()->focusOrder()) {
      const Rect ring = focusRingBounds(o->focusBox(), shown);
      EXPECT_TRUE(shown.holds(ring)) << o->name;
      // A ring squeezed to nothing would also count as inside the window, so its width is checked
      // too.
      EXPECT_GT(ring.w, 0) << o->name;
    }
    // A control as large as the display leaves no room for a ring around it, so the ring has to be
    // drawn inwards to stay in view.
    const Rect whole = focusRingBounds(displayRect(game.app().canvas().window()), shown);
    EXPECT_TRUE(shown.holds(whole));
  }
  // Each band at least 3 px at 960 x 640; one of ink and white stands out
  // at 3:1 from any colour at all.
  EXPECT_GE(kFocusRingBand, 3.0);
  // The greys run from black to white in single steps. The middle ones are the hard ones, as
  // neither ink nor white is far from them.
  for (int grey = 0; grey < 256; ++grey) {
    const auto g = static_cast<std::uint8_t>(grey);
    const Rgb c{g, g, g};
    // The larger of the two ratios counts, since the ring has a band of each and one that stands
    // out is enough to see it.
    EXPECT_GE(
        std::max(contrastRatio(c, {kInk.r, kInk.g, kInk.b}), contrastRatio(c, {255, 255, 255})),
        3.0)
        << grey;
  }
}

TEST(KeyboardKeys, TheMouseWheelPagesTheReportPanels) {
  for (const char* panel : {"news", "survey", "data"}) {
    SCOPED_TRACE(panel);
    HeadlessGame game(campaignAt(ScreenId::workroom, 3));
    ASSERT_EQ(game.run(std::string("0 tap @") + panel + "\n14 end\n"), 0) << game.error();
    const Campaign& c = game.campaign();
    // The panel opens on the current week, so the steps below start from 3, the upper end.
    ASSERT_EQ(c.tcw, 3);
    ASSERT_EQ(game.run("0 wheel down\n1 end\n"), 0);
    EXPECT_EQ(c.tcw, 3) << "the latest week has no later page";
    // Three turns up from week 3 go to 2, then 1, and the third changes nothing. The wheel follows
    // the same limits as the paging buttons, with up for earlier and down for later.
    ASSERT_EQ(game.run("0 wheel up\n1 wheel up\n2 wheel up\n3 end\n"), 0);
    EXPECT_EQ(c.tcw, 1) << "and the first no earlier one";
    ASSERT_EQ(game.run("0 wheel down\n1 end\n"), 0);
    EXPECT_EQ(c.tcw, 2);
  }
}

// A file that cannot be opened gives an empty string and no error here, so the caller has to check
// for that.
std::string committedScript(const std::string& name) {
  std::ifstream in(std::string(TENWEEKS_UI_TEST_DIR) + "/scripts/" + name);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST(KeyboardKeys, TheCommittedScriptSetsUpAndPlaysAWeekByKeysAlone) {
  const std::string script = committedScript("week_by_keys.txt");
  ASSERT_FALSE(script.empty());
  // The spaces on both sides match the command between its frame number and its target, and not a
  // word that merely contains it.
  EXPECT_EQ(script.find(" tap "), std::string::npos) << "keys alone";
  EXPECT_EQ(script.find(" press "), std::string::npos) << "keys alone";
  // The game starts without options, so the script has to go through the title, party, focus and
  // manager screens before it can play the week.
  HeadlessGame game;
  ASSERT_EQ(game.run(script), 0) << game.error();
  // This screen opens a week, so reaching it in week 2 means that the first week was played to its
  // end.
  EXPECT_EQ(game.screen(), ScreenId::peralihan);
  const Campaign& c = game.campaign();
  EXPECT_EQ(c.cw, 2);
  // The first week's actions stay in the agenda after the week has turned, so the three rows that
  // the keys filled in can still be read here.
  for (int slot = 1; slot <= 3; ++slot)
    EXPECT_TRUE(isActionCode(c.agenda[c.selparty][slot])) << "slot " << slot;
}

}  // namespace
}  // namespace tw
