// The workroom: its entry, the panel buttons, the next control's week check
// and its warning box, the settings and the campaign kept on next, on back
// and when the window closes, and continuing into the saved week.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "screens/layout/workroom_layout.h"
#include "screens/panel.h"
#include "screens/workroom/party_info_figures.h"
#include "screens/workroom/warning_box.h"
#include "screens/workroom/workroom_screen.h"
#include "screens_support.h"
#include "sim/core/autoplay.h"
#include "sim/core/flow.h"
#include "storage/settings.h"

namespace tw {
namespace {

using test::starts;
using test::wait;

// The player's party in the campaigns below. Loops over 1 to kParties skip it to reach the rivals,
// and it indexes the party dimension of agenda, flagenda, fund and selmanager.
constexpr int kParty = 2;

// A campaign of the flower party set up as the simulator sets one up, the
// tutorial off, entering `screen`.
HeadlessGameOptions campaignAt(ScreenId screen, int language = kEnglish) {
  // The choices are party, focus and manager in that order. The last test reads the 12 back from
  // the saved file as selmanager[kParty].
  return test::campaignStage(screen, {.choices = {kParty, 4, 12}, .language = language});
}

// Gives null when the current screen is of another type, so call it while the workroom is up.
WorkroomScreen* workroom(HeadlessGame& game) {
  return dynamic_cast<WorkroomScreen*>(game.app().screen());
}

// The player's week as the agenda panel leaves it on closing: `codes` in
// the planner's rows and in the agenda, slot by slot (-1 an empty row).
void plan(Campaign& c, std::vector<int> codes) {
  // Slots are campaign indices. Week 1 starts at slot 1, so the codes {0, kNotPlanned, 3} land in
  // slots 1, 2 and 3.
  const int first = firstSlotOfWeek(c, c.cw);
  // One code is needed for each slot of the week. A wrong count returns from this helper before
  // anything is written, but a fatal assertion here does not end the calling test, which goes on
  // with the failure recorded.
  ASSERT_EQ(static_cast<int>(codes.size()), slotsInWeek(c, c.cw));
  for (std::size_t i = 0; i < codes.size(); ++i) {
    c.sel3[first + i] = codes[i];
    c.agenda[c.selparty][first + i] = codes[i];
  }
}

// Builds a script that taps a point at frame 0 and ends the run at frame `then`: tapAt({480, 320})
// gives "0 tap 480 320" and "2 end". Frames count from the start of each run, so scripts can
// follow one another on the same game. Pass a larger `then` when the tap opens a panel that needs
// its opening frames.
std::string tapAt(Point p, int then = 2) {
  std::ostringstream script;
  script << "0 tap " << p.x << " " << p.y << "\n" << then << " end\n";
  return script.str();
}
std::string tap(const std::string& name, int then = 2) {
  return "0 tap @" + name + "\n" + std::to_string(then) + " end\n";
}

// Takes its own copy to sort, so that comparisons of visible names do not depend on the order in
// which the screen holds its objects.
std::vector<std::string> sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}
// What the workroom shows with no panel, warning box or advisor up. Compared as a whole list, it
// catches a leftover object as well as a missing control.
const std::vector<std::string> kStandardControls =
    sorted({"party-info", "agenda", "news", "survey", "statistics", "back", "next", "data"});

// Reads the settings file itself, not the game's settings in memory. The language starts at -1 so
// that a default cannot pass for a value that came from the file. The check is an EXPECT because a
// fatal assertion cannot be used in a function that returns a value.
Settings storedSettings(const std::string& dir) {
  Settings s;
  s.language = -1;
  EXPECT_TRUE(scOpensetting(s, dir, 0));
  return s;
}

TEST(WorkroomEntry, PlansTheRivalsClearsThePlannerAndStartsItsMusic) {
  HeadlessGame game(campaignAt(ScreenId::workroom));
  ASSERT_EQ(game.run(wait(2)), 0);
  const Campaign& c = game.campaign();
  ASSERT_EQ(slotsInWeek(c, 1), 3);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(c.sel3[n], kNotPlanned);
    for (int p = 1; p <= kParties; ++p) {
      if (p == kParty) continue;
      // Code 0 is a real action, so a planned slot is one at 0 or above; an empty one holds -1.
      EXPECT_GE(c.agenda[p][n], 0) << "rival " << p << " slot " << n;
    }
  }
  EXPECT_TRUE(game.context().audio.isPlaying(synth::Sound::Working));
  EXPECT_EQ(sorted(game.app().screen()->visibleNames()), kStandardControls)
      << "with the tutorial off the advisor leaves at once";
}

TEST(WorkroomEntry, StartsNoMusicWithSoundOff) {
  HeadlessGameOptions o = campaignAt(ScreenId::workroom);
  // The original step is copied out before o.prepare is replaced, since the new one has to call
  // it. It runs first, so that the sound setting made after it stands when the workroom is
  // entered.
  auto prepare = o.prepare;
  o.prepare = [prepare](GameContext& g) {
    prepare(g);
    g.settings.sound = 0;
  };
  HeadlessGame game(o);
  ASSERT_EQ(game.run(wait(2)), 0);
  EXPECT_EQ(starts(game, synth::Sound::Working), 0);
}

TEST(WorkroomPanels, AButtonHidesEverythingAndATapOnItsPanelBringsTheControlsBack) {
  const char* panels[][2] = {{"party-info", "party-info-panel"},
                             {"news", "news-panel"},
                             {"survey", "survey-panel"},
                             {"statistics", "statistics-panel"}};
  HeadlessGame game(campaignAt(ScreenId::workroom));
  ASSERT_EQ(game.run(wait(2)), 0);
  for (const auto& [button, panel] : panels) {
    // One game serves all four panels, so the sound counts keep growing. Each round measures its
    // own starting counts and expects exactly one more of each.
    const long opens = starts(game, synth::Sound::Click6A);
    const long closes = starts(game, synth::Sound::Click9A);
    // The extra frames let the panel finish opening before it is looked at and before the next run
    // taps it to close.
    ASSERT_EQ(game.run(tap(button, Panel::kOpeningFrames + 2)), 0) << game.error();
    Screen& screen = *game.app().screen();
    EXPECT_NE(screen.findVisible(panel), nullptr) << panel;
    for (const std::string& control : kStandardControls)
      EXPECT_EQ(screen.findVisible(control), nullptr) << control << " behind " << panel;
    EXPECT_EQ(starts(game, synth::Sound::Click6A), opens + 1);

    ASSERT_EQ(game.run(tap(panel)), 0) << game.error();
    // This looks the panel up with find and not findVisible: closing must take it off the screen,
    // not just hide it.
    EXPECT_EQ(screen.find(panel), nullptr) << panel << " closed";
    EXPECT_EQ(sorted(screen.visibleNames()), kStandardControls) << "after " << panel;
    EXPECT_EQ(starts(game, synth::Sound::Click9A), closes + 1) << panel;
  }
}

// What the tutorial relies on: one panel of a kind at a time, a panel left
// hidden replaced by a fresh one, the controls by name.
TEST(WorkroomHost, OpensEachPanelOnceAndReplacesOneLeftHidden) {
  HeadlessGame game(campaignAt(ScreenId::workroom));
  ASSERT_EQ(game.run(wait(2)), 0);
  WorkroomScreen& host = *workroom(game);
  // Counts objects by name whether visible or not, so a hidden panel left behind beside its
  // replacement would make the count 2.
  const auto count = [&host](const char* name) {
    int n = 0;
    for (const Object* o : host.objects()) n += o->name == name ? 1 : 0;
    return n;
  };
  host.openPanel(WorkroomPanel::PartyInfo);
  Panel* first = host.openedPanel(WorkroomPanel::PartyInfo);
  ASSERT_NE(first, nullptr);
  host.openPanel(WorkroomPanel::PartyInfo);
  EXPECT_EQ(host.openedPanel(WorkroomPanel::PartyInfo), first) << "already open";
  EXPECT_EQ(count("party-info-panel"), 1);

  // Hides the panel without closing it. From here on `first` is not used again, because opening
  // the panel anew replaces the object it points to.
  first->visible = false;
  host.openPanel(WorkroomPanel::PartyInfo);
  ASSERT_NE(host.openedPanel(WorkroomPanel::PartyInfo), nullptr);
  EXPECT_TRUE(host.openedPanel(WorkroomPanel::PartyInfo)->visible);
  EXPECT_EQ(count("party-info-panel"), 1) << "the hidden one went";

  host.closePanel(WorkroomPanel::PartyInfo);
  EXPECT_EQ(host.openedPanel(WorkroomPanel::PartyInfo), nullptr);

  const std::pair<WorkroomControl, const char*> controls[] = {
      {WorkroomControl::PartyInfo, "party-info"},
      {WorkroomControl::Agenda, "agenda"},
      {WorkroomControl::News, "news"},
      {WorkroomControl::Survey, "survey"},
      {WorkroomControl::Statistics, "statistics"},
      {WorkroomControl::Back, "back"},
      {WorkroomControl::Next, "next"},
      {WorkroomControl::Data, "data"}};
  for (const auto& [which, name] : controls) EXPECT_EQ(host.control(which).name, name);
}

// ---- The week check ----

TEST(WeekCheck, NextWithoutOpeningThePlannerWarnsOfAnEmptySlotEvenIfAnEarlierVisitPlanned) {
  // The week planned on an earlier visit: entering again clears the planner.
  HeadlessGameOptions o = campaignAt(ScreenId::workroom);
  auto prepare = o.prepare;
  o.prepare = [prepare](GameContext& g) {
    prepare(g);
    // The entry step runs by hand before the plan is written, as it clears the planner's rows. The
    // real entry, when the game starts, must then clear them a second time, and that is what makes
    // next find an empty slot despite the full plan {0, 3, 6}.
    enterWorkroom(g.campaign, g.random);
    plan(g.campaign, {0, 3, 6});
  };
  for (const HeadlessGameOptions& options : {campaignAt(ScreenId::workroom), o}) {
    HeadlessGame game(options);
    ASSERT_EQ(game.run(tap("next")), 0) << game.error();
    EXPECT_EQ(game.screen(), ScreenId::workroom);
    EXPECT_EQ(workroom(game)->warningShown(), kPlanSlotEmpty);
    EXPECT_EQ(game.context().text.at(key::kWarningSlotEmpty),
              "An agenda item still needs to be filled in");
    EXPECT_EQ(starts(game, synth::Sound::Warning), 1);
    EXPECT_EQ(starts(game, synth::Sound::Click17C), 0) << "a refused plan plays no click";
  }
}

TEST(WeekCheck, EmptySlotComesBeforeARepeatedAgendaAndLevelsTellCodesApart) {
  struct Case {
    const char* what;
    std::vector<int> codes;
    int warning;
  };
  // The first case holds both faults, an empty slot and the code 4 twice, and must report the
  // empty slot. In the last case 3 and 4 are levels 1 and 2 of one type: each type takes three
  // codes in a row, as 0, 1 and 2 do for print media, and the check compares whole codes, not
  // types.
  const Case cases[] = {
      {"one empty, two equal", {kNotPlanned, 4, 4}, kPlanSlotEmpty},
      {"the same code twice", {4, 4, 9}, kPlanDuplicate},
      {"the same type at levels 1 and 2", {3, 4, 9}, kPlanAccepted},
  };
  for (const Case& k : cases) {
    HeadlessGame game(campaignAt(ScreenId::workroom));
    ASSERT_EQ(game.run(wait(2)), 0);
    // The plan goes in after the first frames have run, because entering the workroom would wipe
    // it.
    plan(game.campaign(), k.codes);
    ASSERT_EQ(game.run(tap("next")), 0) << game.error();
    if (k.warning == kPlanAccepted) {
      EXPECT_EQ(game.screen(), ScreenId::result) << k.what;
      EXPECT_EQ(starts(game, synth::Sound::Click17C), 1) << k.what;
      EXPECT_NE(game.campaign().flagenda[kParty][1], kFlagUnresolved) << "the week ran";
    } else {
      EXPECT_EQ(game.screen(), ScreenId::workroom) << k.what;
      EXPECT_EQ(workroom(game)->warningShown(), k.warning) << k.what;
      // The box says which fault it is, in the player's words.
      auto* box = dynamic_cast<WarningBox*>(game.app().screen()->findVisible("warning"));
      ASSERT_NE(box, nullptr) << k.what;
      EXPECT_EQ(box->message(), k.warning == kPlanSlotEmpty
                                    ? "An agenda item still needs to be filled in"
                                    : "One action may not appear twice in the same week")
          << k.what;
    }
  }
}

TEST(WeekCheck, TheWarningBoxBlocksEveryControlAndItsDismissalRestoresExactlyTheStandardOnes) {
  HeadlessGame game(campaignAt(ScreenId::workroom));
  ASSERT_EQ(game.run(wait(2)), 0);
  ASSERT_EQ(game.run(tap("next")), 0);
  Screen& screen = *game.app().screen();
  ASSERT_EQ(screen.visibleNames(), std::vector<std::string>{"warning"});

  // Each control's area, where the box does not cover it (a tap on the box
  // would dismiss it).
  const Rect areas[] = {layout::kDeskPartyInfo.control.touchArea(),
                        layout::kDeskAgenda.control.touchArea(),
                        layout::kDeskNews.control.touchArea(),
                        layout::kDeskSurvey.control.touchArea(),
                        layout::kDeskStatistics.control.touchArea(),
                        layout::kBack.touchArea(),
                        layout::kNext.touchArea(),
                        layout::kDataControl.touchArea()};
  const Rect box = layout::kWarningBox.touchArea();
  // Finds a point of a control that lies outside the warning box: the centre first, then one unit
  // inside the top left corner, then one inside the bottom right. If the box covers all three, the
  // test is marked as failed and the centre is returned so that the loop can go on.
  auto uncovered = [&box](const Rect& r) {
    const Point candidates[] = {r.centre(), {r.x + 1, r.y + 1}, {r.x + r.w - 1, r.y + r.h - 1}};
    for (Point p : candidates)
      if (!box.contains(p)) return p;
    ADD_FAILURE() << "the warning box covers a whole control";
    return r.centre();
  };
  // Counted after the refused next has played its warning sound, so any later growth comes from
  // the taps on the blocked controls.
  const std::size_t sounds = game.context().audio.started().size();
  for (const Rect& area : areas) {
    const Point p = uncovered(area);
    // Runs past a panel's opening time, so a panel opened by the tap would have had time to show
    // among the visible names.
    ASSERT_EQ(game.run(tapAt(p, Panel::kOpeningFrames + 1)), 0);
    EXPECT_EQ(game.screen(), ScreenId::workroom);
    EXPECT_EQ(screen.visibleNames(), std::vector<std::string>{"warning"})
        << "a tap at " << p.x << ", " << p.y;
  }
  EXPECT_EQ(game.context().audio.started().size(), sounds) << "no control made a sound";

  ASSERT_EQ(game.run(tap("warning")), 0);
  EXPECT_EQ(workroom(game)->warningShown(), 0);
  EXPECT_EQ(sorted(screen.visibleNames()), kStandardControls);
  EXPECT_EQ(game.campaign().sel3[1], kNotPlanned) << "the plan is left as it was";
}

TEST(WeekCheck, SettingsAreWrittenOnEveryNextAndEveryBack) {
  struct Case {
    const char* what;
    std::vector<int> codes;
    const char* control;
    ScreenId after;
  };
  const Case cases[] = {
      {"next refused", {kNotPlanned, 0, 3}, "next", ScreenId::workroom},
      {"next accepted", {0, 3, 6}, "next", ScreenId::result},
      {"back", {kNotPlanned, 0, 3}, "back", ScreenId::selectgame},
  };
  for (const Case& k : cases) {
    HeadlessGame game(campaignAt(ScreenId::workroom));
    ASSERT_EQ(game.run(wait(2)), 0);
    plan(game.campaign(), k.codes);
    // The advisor's skip switches the tutorial off without writing the file.
    game.settings().tutorial = 1;
    game.settings().language = kIndonesian;
    // The file still holds English while the settings in memory say Indonesian, so finding
    // Indonesian there after the tap proves that this tap wrote it.
    ASSERT_EQ(storedSettings(game.dataDir()).language, kEnglish);
    ASSERT_EQ(game.run(tap(k.control)), 0) << game.error();
    EXPECT_EQ(game.screen(), k.after) << k.what;
    const Settings stored = storedSettings(game.dataDir());
    EXPECT_EQ(stored.language, kIndonesian) << k.what;
    EXPECT_EQ(stored.tutorial, 1) << k.what;
  }
}

// ---- The party info panel ----

TEST(PartyInfoFigures, BarsAndPercentages) {
  struct Case {
    double value;
    bool reputation;
    double length;
    bool leftward;
    const char* text;
  };
  // A bar is a fifth of the value's size and the text a tenth of it, rounded: 723 gives 144.6 and
  // 72%. Halves round away from zero, so -125 reads -13%, and -3 reads 0% without a minus sign.
  // The length stops at 200 to the right and at kInfoBarReachLeft to the left, while the text does
  // not: 1500 would need 300, is drawn at 200 and still reads 150%. A reputation of exactly 0
  // counts as leftward.
  const Case cases[] = {
      {723, false, 144.6, false, "72%"},
      {1000, false, 200, false, "100%"},
      {150, true, 30, false, "15%"},
      {0, true, 0, true, "0%"},
      {-120, true, 24, true, "-12%"},
      {-3, true, 0.6, true, "0%"},
      {-125, true, 25, true, "-13%"},
      {1500, true, 200, false, "150%"},
      {-2000, true, kInfoBarReachLeft, true, "-200%"},
  };
  for (const Case& k : cases) {
    const InfoBar bar = k.reputation ? reputationBar(k.value) : qualityBar(k.value);
    EXPECT_DOUBLE_EQ(bar.length, k.length) << k.value;
    EXPECT_EQ(bar.leftward, k.leftward) << k.value;
    EXPECT_EQ(bar.text, k.text) << k.value;
  }
}

TEST(PartyInfoFigures, ShowTheWeekStartAfterAWeekThatSpentFunds) {
  HeadlessGame game(campaignAt(ScreenId::workroom));
  ASSERT_EQ(game.run(wait(2)), 0);
  // A reference to the game's own campaign, so the later checks see it after the week has run. The
  // figures in `before` are finished text and keep the values of week 1.
  Campaign& c = game.campaign();
  const PartyInfoFigures before = partyInfoFigures(c, kParty, 1);
  EXPECT_EQ(before.funds, "22,000 M");
  EXPECT_EQ(before.members, "1,400 K");
  plan(c, {0, 1, 2});  // print media at every level: about 400 M
  ASSERT_EQ(game.run(tap("next")), 0);
  ASSERT_EQ(game.screen(), ScreenId::result);
  // The report: one tap shows every line, the next one leads on; then the
  // week opening's tap.
  ASSERT_EQ(game.run("12 tap 480 320\n16 tap 480 320\n20 tap 480 320\n24 end\n"), 0);
  ASSERT_EQ(game.screen(), ScreenId::workroom);
  ASSERT_EQ(c.cw, 2);
  // Makes sure the week did spend money; otherwise figures still stuck at week 1 could match the
  // new ones.
  ASSERT_LT(c.fund[kParty][2], c.fund[kParty][1]);
  const PartyInfoFigures after = partyInfoFigures(c, kParty, c.cw);
  // Worked out here from the campaign's raw numbers: funds are shown in millions and members in
  // thousands, so 22,000 M stands for 22,000,000,000.
  EXPECT_EQ(after.funds, scAddcomma(std::round(c.fund[kParty][2] / 1e6)) + " M");
  EXPECT_NE(after.funds, before.funds);
  EXPECT_EQ(after.members, scAddcomma(std::round(c.voterB[0][2] / 1000)) + " K");
  ASSERT_EQ(game.run(tap("party-info", Panel::kOpeningFrames + 2)), 0);
  EXPECT_NE(game.app().screen()->findVisible("party-info-panel"), nullptr);
}

// ---- Leaving and coming back ----

TEST(WorkroomBack, SavesAndContinueReopensTheSameWeekPlannedAfresh) {
  HeadlessGame game(campaignAt(ScreenId::workroom));
  ASSERT_EQ(game.run(wait(2)), 0);
  Campaign& c = game.campaign();
  // The middle slot is empty on purpose: next would refuse this plan, while back saves and leaves
  // with it.
  plan(c, {0, kNotPlanned, 3});
  // Rivals' slots left unplanned on purpose: continuing must plan them again.
  for (int p = 1; p <= kParties; ++p)
    if (p != kParty)
      for (int n = 1; n <= 3; ++n) c.agenda[p][n] = kNotPlanned;
  const double funds = c.fund[kParty][1];

  ASSERT_EQ(game.run(tap("back")), 0);
  ASSERT_EQ(game.screen(), ScreenId::selectgame);
  EXPECT_EQ(starts(game, synth::Sound::Click17C), 1);
  ASSERT_TRUE(savedCampaignExists(game.dataDir()));

  ASSERT_EQ(game.run(tap("continue")), 0) << game.error();
  ASSERT_EQ(game.screen(), ScreenId::peralihan);
  EXPECT_EQ(c.cw, 1);
  // Checked at the week opening, before the workroom is entered and its planner cleared. The 0 is
  // the first code of the plan made before back was tapped.
  EXPECT_EQ(c.agenda[kParty][1], 0) << "the saved plan came back";
  ASSERT_EQ(game.run(tapAt({480, 320})), 0);
  ASSERT_EQ(game.screen(), ScreenId::workroom);
  EXPECT_EQ(c.selparty, kParty);
  EXPECT_DOUBLE_EQ(c.fund[kParty][1], funds);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(c.sel3[n], kNotPlanned) << "the planner starts empty";
    for (int p = 1; p <= kParties; ++p)
      if (p != kParty) {
        EXPECT_GE(c.agenda[p][n], 0) << "rival " << p << " planned anew";
      }
  }
}

TEST(WindowClosed, KeepsTheCampaignInTheWorkroomAndTheWeekOpeningOnly) {
  struct Case {
    ScreenId screen;
    bool saves;
  };
  // The two screens inside a running week save on quit; the home and manager screens must leave no
  // saved campaign and the settings file as it was.
  const Case cases[] = {{ScreenId::workroom, true},
                        {ScreenId::peralihan, true},
                        {ScreenId::home, false},
                        {ScreenId::selectmanager, false}};
  for (const Case& k : cases) {
    HeadlessGame game(campaignAt(k.screen));
    ASSERT_EQ(game.run(wait(2)), 0);
    game.settings().language = kIndonesian;  // in memory only: the file must follow
    ASSERT_EQ(game.run("0 key quit\n1 end\n"), 0);
    EXPECT_TRUE(game.app().quitRequested());
    const char* name = screenName(k.screen);
    EXPECT_EQ(savedCampaignExists(game.dataDir()), k.saves) << name;
    EXPECT_EQ(storedSettings(game.dataDir()).language, k.saves ? kIndonesian : kEnglish) << name;
    if (!k.saves) continue;
    // Loads into a fresh campaign, so that the week, party and manager checked below can come from
    // nowhere but the saved file.
    Campaign loaded;
    GameRandom rng(3);
    ASSERT_EQ(scOpengame(loaded, rng, game.dataDir()), LoadResult::Accepted) << name;
    EXPECT_EQ(loaded.cw, 1);
    EXPECT_EQ(loaded.selparty, kParty);
    EXPECT_EQ(loaded.selmanager[kParty], 12);
  }
}

}  // namespace
}  // namespace tw
