// The party, focus and manager selection screens, their back controls and
// the week opening they lead to.
#include <gtest/gtest.h>

#include <cstdlib>

#include "screens/layout/select_focus_layout.h"
#include "screens/layout/select_party_layout.h"
#include "screens/select_focus_screen.h"
#include "screens/select_party_screen.h"
#include "screens/week_opening_screen.h"
#include "screens_support.h"

namespace tw {
namespace {

using test::sameRgb;
using test::shownAt;
using test::starts;
using test::tapThenWait;
using test::wait;

// Tests run this once the next control should be showing; on a screen without a choice the same
// tap must have no effect.
std::string nextTap() {
  return tapThenWait("next");
}

// ---- Party ----

class PartyScreen : public ::testing::Test {
 protected:
  PartyScreen() : game(test::startingAt(ScreenId::selectparty, 0)) {}
  // Gives null once another screen has taken over, so it is of use only until next is tapped.
  SelectPartyScreen* party() { return dynamic_cast<SelectPartyScreen*>(game.app().screen()); }
  // The palette holds five colours in a row for each party. Party 1 has 0 to 4 and party 3 has 10
  // to 14.
  bool themeIs(int p) {
    for (int i = 0; i < 5; ++i)
      if (!sameRgb(game.context().theme.c_theme[i],
                   paletteColour(game.campaign(), 5 * (p - 1) + i)))
        return false;
    return true;
  }
  HeadlessGame game;
};

TEST_F(PartyScreen, ChoiceCancelAndRechoiceCarryTheTheme) {
  ASSERT_EQ(game.run(wait(1)), 0);
  EXPECT_EQ(game.campaign().selparty, 0);
  EXPECT_FALSE(party()->nextShown());
  // One frame after the tap the choice is already stored, though the logo is still moving and the
  // panel is not open yet.
  ASSERT_EQ(game.run(tapThenWait("party-1", 1)), 0);
  EXPECT_EQ(game.campaign().selparty, 1);
  EXPECT_EQ(starts(game, synth::Sound::Click6A), 1);
  // During the move the other logos are hidden and the chosen one is inert.
  ASSERT_EQ(game.run(tapThenWait(layout::partyLogo(2).centre, 1) + "3 tap @party-1\n5 end\n"), 0);
  // Neither tap made during the move may change the party or sound a second click.
  EXPECT_EQ(game.campaign().selparty, 1);
  EXPECT_EQ(starts(game, synth::Sound::Click6A), 1);
  EXPECT_FALSE(party()->panelOpen());
  // Twenty more frames are enough for the move to end and for the panel to open. The next control
  // appears with it.
  ASSERT_EQ(game.run(wait(20)), 0);
  EXPECT_TRUE(party()->panelOpen());
  EXPECT_TRUE(party()->nextShown());
  EXPECT_TRUE(themeIs(1));

  // A tap on the panel cancels: the theme stays until another party is chosen.
  ASSERT_EQ(game.run(tapThenWait("party-panel")), 0);
  // Cancelling sets the party back to 0 but does not restore the earlier theme, so the theme alone
  // does not tell whether a party is chosen.
  EXPECT_EQ(game.campaign().selparty, 0);
  EXPECT_FALSE(party()->panelOpen());
  EXPECT_FALSE(party()->nextShown());
  EXPECT_EQ(starts(game, synth::Sound::Click9A), 1);
  EXPECT_TRUE(themeIs(1));

  ASSERT_EQ(game.run(tapThenWait("party-3", 30)), 0);
  EXPECT_EQ(game.campaign().selparty, 3);
  EXPECT_TRUE(themeIs(3));
  EXPECT_TRUE(party()->nextShown());
  ASSERT_EQ(game.run(nextTap()), 0);
  EXPECT_EQ(game.screen(), ScreenId::selectfocus);
  EXPECT_EQ(game.campaign().selparty, 3);
}

// Adds up the differences of the three channels, so 10, 10 and 9 still count as near, while 10 in
// each does not.
bool near(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 30;
}

TEST_F(PartyScreen, InfoPanelShowsItsFiguresOnlyOnceGrown) {
  ASSERT_EQ(game.run(tapThenWait("party-1", 1)), 0);
  // Steps one frame at a time to stop at the very frame in which the panel opens, because the
  // growth is timed from there. The limit of 40 keeps a panel that never opens from hanging the
  // test.
  for (int i = 0; i < 40 && !party()->panelOpen(); ++i) ASSERT_EQ(game.run(wait(1)), 0);
  ASSERT_TRUE(party()->panelOpen());
  // The leader bar of party 1 is filled in theme colour 2 up to x = 704; at
  // (600, 224) in the grown panel. One frame before the panel has grown
  // (scale 0.9 about (592, 320)) that point of the bar sits at (599, 234).
  const Rgb filled = game.context().theme.c_theme[2];
  // After eight frames the panel is in its last step of growth. The point (600, 224) is then found
  // at 592 + 0.9 * 8 = 599.2 and 320 - 0.9 * 96 = 233.6. The ninth frame completes it and the
  // figures appear.
  ASSERT_EQ(game.run(wait(8)), 0);
  EXPECT_FALSE(near(shownAt(game, {599.2, 233.6}), filled)) << "no figures while growing";
  ASSERT_EQ(game.run(wait(1)), 0);
  EXPECT_TRUE(near(shownAt(game, {600, 224}), filled)) << "figures once grown";
}

// ---- Focus ----

class FocusScreen : public ::testing::Test {
 protected:
  FocusScreen() : game(test::startingAt(ScreenId::selectfocus, 2)) {}
  int chosen() { return game.campaign().selfocus[2]; }
  // Valid only while the focus screen is showing, as the cast is used unchecked.
  bool nextShown() { return dynamic_cast<SelectFocusScreen*>(game.app().screen())->nextShown(); }
  HeadlessGame game;
};

TEST_F(FocusScreen, HitsCellsAndGapsButNotTheGridEdge) {
  const Grid& grid = layout::kFocusGrid;
  const Rect first = grid.cellRect(0), last = grid.cellRect(grid.count - 1);
  // The middles of the gaps after cell 1, across and down.
  const double gapX = first.x + first.w + (grid.pitch.x - grid.cell.x) / 2;
  // The pitch is the distance from one cell to the next, so pitch less cell is the width of the
  // gap, and half of it leads to its middle.
  const double gapY = first.y + first.h + (grid.pitch.y - grid.cell.y) / 2;
  const double right = last.x + last.w, bottom = last.y + last.h;
  const Point centre1 = first.centre();
  struct Case {
    Point at;
    int focus;  // 0: the choice before stays
  };
  // A gap belongs half to each neighbour, so a point one unit to either side of its middle picks
  // the nearer cell. The grid has five cells in a row, which makes cell 6 the one below cell 1.
  // Points exactly on the outer edges pick nothing.
  const Case cases[] = {
      {centre1, 1},
      {last.centre(), 20},
      {grid.cellCentre(12), 13},
      {{gapX - 1, centre1.y}, 1},  // the gap between cells 1 and 2
      {{gapX + 1, centre1.y}, 2},
      {{centre1.x, gapY - 1}, 1},  // the gap between rows 1 and 2
      {{centre1.x, gapY + 1}, 6},
      {{first.x + 1, first.y + 1}, 1},  // just inside the grid's corners
      {{right - 1, bottom - 1}, 20},
      {{first.x, centre1.y}, 0},  // the grid's left and top edges exactly
      {{centre1.x, first.y}, 0},
      {{right, last.centre().y}, 0},  // the far edges
      {{last.centre().x, bottom}, 0},
      {{60, 300}, 0},  // well outside
      {{480, 560}, 0},
  };
  // None of the cases expects focus 8, so a tap that changes nothing can be told from one that
  // picks a cell. It is set again before each tap.
  const int before = 8;
  for (const Case& c : cases) {
    game.campaign().selfocus[2] = before;
    ASSERT_EQ(game.run(tapThenWait(c.at, 1)), 0);
    EXPECT_EQ(chosen(), c.focus == 0 ? before : c.focus) << c.at.x << ", " << c.at.y;
    EXPECT_EQ(game.screen(), ScreenId::selectfocus);
  }
}

TEST_F(FocusScreen, NextHiddenUntilTheFirstChoiceThenRunsTheOpeningStep) {
  ASSERT_EQ(game.run(wait(1)), 0);
  EXPECT_EQ(chosen(), 0);
  EXPECT_FALSE(nextShown());
  ASSERT_EQ(game.run(tapThenWait(layout::kNext.centre)), 0);  // hidden: nothing there
  EXPECT_EQ(game.screen(), ScreenId::selectfocus);
  // Counted after the tap on the hidden control, so that tap has no part in the single click
  // expected below.
  const long clicks = starts(game, synth::Sound::Click8C);
  // The grid's left edge: still nothing chosen.
  ASSERT_EQ(game.run(tapThenWait(Point{layout::kFocusGrid.origin.x, 300}, 1)), 0);
  EXPECT_FALSE(nextShown());
  EXPECT_EQ(starts(game, synth::Sound::Click8C), clicks + 1) << "every release clicks";
  ASSERT_EQ(game.run(tapThenWait("focus-7", 1)), 0);
  EXPECT_EQ(chosen(), 7);
  EXPECT_TRUE(nextShown());
  // Must be read before next is tapped, because leaving the screen applies the effect.
  const double swingBefore = game.campaign().voterB[2][1];
  ASSERT_EQ(game.run(nextTap()), 0);
  EXPECT_EQ(game.screen(), ScreenId::selectmanager);
  // The opening step: the rivals drew a focus and the player's focus moved voters.
  EXPECT_GE(game.campaign().selfocus[1], 1);
  // The player is party 2, so parties 1 and 3 are the rivals, and both need a focus of at least 1.
  EXPECT_GE(game.campaign().selfocus[3], 1);
  // The value rises by exactly the table entry of focus 7 times 200,000. A step that ran twice, or
  // another party's effect added here, would break the equality.
  EXPECT_DOUBLE_EQ(game.campaign().voterB[2][1],
                   swingBefore + game.campaign().focus[7][2] * 200000);
}

// ---- Manager ----

TEST(ManagerScreen, NextInertUntilAChoiceThenCommitsTheLastOne) {
  HeadlessGame game(test::startingAt(ScreenId::selectmanager, 2));
  // The table has sixteen rows for each party, counted from 0. Party 2 starts at row 16, so
  // manager 5 is row 20 and manager 7 is row 22.
  const auto row = [](int m) { return 16 + m - 1; };  // party 2
  ASSERT_EQ(game.run(wait(2)), 0);
  ASSERT_EQ(game.campaign().selmanager[2], 0);
  const long clicks = starts(game, synth::Sound::Click17C);
  ASSERT_EQ(game.run(nextTap()), 0);
  EXPECT_EQ(game.screen(), ScreenId::selectmanager) << "inert without a manager";
  EXPECT_EQ(starts(game, synth::Sound::Click17C), clicks) << "and silent";

  ASSERT_EQ(game.run(tapThenWait("manager-5", 1)), 0);
  EXPECT_EQ(game.campaign().selmanager[2], 5);
  ASSERT_EQ(game.run(tapThenWait("manager-7", 1)), 0);
  EXPECT_EQ(game.campaign().selmanager[2], 7);
  // Picking a manager sets the choice and leaves the table alone. Otherwise a manager picked and
  // then replaced would keep a changed row.
  EXPECT_EQ(game.campaign().mng[row(7)][0], 1) << "nothing committed before next";
  ASSERT_EQ(game.run(nextTap()), 0);
  EXPECT_EQ(game.screen(), ScreenId::peralihan);
  // Next copies the second column of the chosen manager's row into the first. Manager 5 was picked
  // earlier but replaced, so his row keeps its 1.
  EXPECT_EQ(game.campaign().mng[row(7)][0], game.campaign().mng[row(7)][1]);
  EXPECT_EQ(game.campaign().mng[row(5)][0], 1);
  EXPECT_EQ(game.campaign().cw, 1);
}

// ---- Back controls through the chain ----

TEST(BackControls, LeadThroughTheChainAndEachScreenClearsItsChoice) {
  HeadlessGame game(test::startingAt(ScreenId::selectgame));
  ASSERT_EQ(game.run(tapThenWait("new-game")), 0);
  // The wait lets the logo finish its move, since next cannot be tapped before the panel is open.
  ASSERT_EQ(game.run(tapThenWait("party-2", 30)), 0);
  ASSERT_EQ(game.run(nextTap()), 0);
  ASSERT_EQ(game.run(tapThenWait("focus-1", 1)), 0);
  ASSERT_EQ(game.run(nextTap()), 0);
  ASSERT_EQ(game.run(tapThenWait("manager-1", 1)), 0);
  ASSERT_EQ(game.screen(), ScreenId::selectmanager);
  ASSERT_EQ(game.campaign().selmanager[2], 1);

  struct Step {
    ScreenId after;
  };
  const Step steps[] = {
      {ScreenId::selectfocus}, {ScreenId::selectparty}, {ScreenId::selectgame}, {ScreenId::home}};
  for (const Step& s : steps) {
    // Counted anew for each step, so every back tap must add one click of its own.
    const long clicks = starts(game, synth::Sound::Click17C);
    ASSERT_EQ(game.run(tapThenWait("back", 1)), 0);
    EXPECT_EQ(game.screen(), s.after);
    EXPECT_EQ(starts(game, synth::Sound::Click17C), clicks + 1);
    // The choice cleared is that of the screen returned to: going back to the focus screen empties
    // the focus, and going back to the party screen empties the party.
    if (s.after == ScreenId::selectfocus) {
      EXPECT_EQ(game.campaign().selfocus[2], 0);
    }
    if (s.after == ScreenId::selectparty) {
      EXPECT_EQ(game.campaign().selparty, 0);
    }
  }
}

// ---- Week opening ----

TEST(WeekOpening, CyclesTheThemeFromDarkToLight) {
  HeadlessGame game(test::startingAt(ScreenId::peralihan, 1));
  // Looked up at each use, since a pointer kept from before would not follow a change of screen.
  auto week = [&] { return dynamic_cast<WeekOpeningScreen*>(game.app().screen()); };
  EXPECT_EQ(starts(game, synth::Sound::Snd61), 1);
  // The cycle has 50 frames and the waits add up: after 1 frame 49 are left, after 30 there are
  // 20, after 49 there is 1, and the fiftieth starts the cycle again at the darkest shade.
  ASSERT_EQ(game.run(wait(1)), 0);
  EXPECT_EQ(week()->shade(), 3) << "49 frames left of the cycle";
  ASSERT_EQ(game.run(wait(29)), 0);
  EXPECT_EQ(week()->shade(), 1) << "20 frames left";
  ASSERT_EQ(game.run(wait(19)), 0);
  EXPECT_EQ(week()->shade(), 0) << "1 frame left";
  ASSERT_EQ(game.run(wait(1)), 0);
  EXPECT_EQ(week()->shade(), 4) << "the cycle restarts dark";
  // The prompt is still hidden after one cycle of 50 frames and must be there by frame 300.
  EXPECT_FALSE(week()->promptShown());
  ASSERT_EQ(game.run(wait(250)), 0);
  EXPECT_TRUE(week()->promptShown());
}

// The screen takes a tap at once, without waiting for the prompt to appear.
TEST(WeekOpening, ATapInItsFirstFrameLeadsOn) {
  HeadlessGame quick(test::startingAt(ScreenId::peralihan, 1));
  ASSERT_EQ(quick.run(tapThenWait(test::kAnywhere, 1)), 0);
  EXPECT_EQ(quick.screen(), ScreenId::workroom);
  EXPECT_EQ(starts(quick, synth::Sound::Click6A), 1);
}

}  // namespace
}  // namespace tw
