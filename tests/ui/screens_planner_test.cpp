// The agenda planner: its rows, pickers and lists, the prices and
// descriptions, the rival logos, manager's choice, reset and closing.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "planner_stage.h"
#include "screens/advisor/advisor_hint.h"
#include "screens/layout/planner_layout.h"
#include "screens/planner/agenda_panel.h"
#include "screens/planner/agenda_rules.h"
#include "screens/planner/managers_choice.h"
#include "sim/actions/actions.h"
#include "sim/core/autoplay.h"

namespace tw {
namespace {

TEST(PlannerRules, PricesInMillionsFromSevenDigitsElseInThousands) {
  struct Case {
    double entry;
    const char* shown;
  };
  const Case cases[] = {{75'000'000, "75 M"},
                        {187'500'000, "187.50 M"},
                        {1'500'000'000, "1,500 M"},
                        {1'000'000, "1 M"},
                        {999'000, "999 K"},
                        {50'000, "50 K"},
                        {5'000, "5 K"},
                        {0, "0 K"}};
  for (const Case& c : cases) EXPECT_EQ(priceText(c.entry), c.shown) << c.entry;
}

// Every level's price as the price column shows it, from the action tables'
// price list: costs with their unit, money raised with "+", the debates free.
TEST(PlannerRules, ThePriceColumnWritesEveryFigureWithItsUnit) {
  Campaign c;
  agendaVar(c);
  scTexttype3(c);
  struct Case {
    int code;
    const char* indonesian;
    const char* english;
    bool raised;
  };
  const Case cases[] = {
      {0, "75 M", "75 M", false},               // print media
      {5, "1,500 M", "1,500 M", false},         // electronic media, level 3
      {12, "gratis", "free", false},            // door to door by volunteers
      {13, "50 K/kader", "50 K/cadre", false},  // door to door, per cadre member
      {27, "gratis", "free", false},            // debates: their entries are levels
      {29, "gratis", "free", false},            //
      {33, "187.50 M", "187.50 M", false},      // black campaign
      {57, "+5 K/kader", "+5 K/cadre", true},   // take from cadres, per member
      {62, "+13,000 M", "+13,000 M", true},     // take from companies
      {63, "+10,000 M", "+10,000 M", true},     // corruption
  };
  TextTable id, en;
  scText(id, kIndonesian);
  scText(en, kEnglish);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    EXPECT_EQ(priceLabel(id, k.code, c.texttype3[k.code]).text, k.indonesian);
    const PriceLabel shown = priceLabel(en, k.code, c.texttype3[k.code]);
    EXPECT_EQ(shown.text, k.english);
    EXPECT_EQ(shown.raised, k.raised);
  }
}

// The arguments are category, type within the category and level, all counted from 1. With three
// codes to a type, category 5, type 3, level 3 is 57 + 2 * 3 + 2 = 65.
TEST(PlannerRules, RowsNarrowDownToTheCodesOfTheirCategory) {
  // The first codes of the five categories, and the hijack's two levels.
  EXPECT_EQ(rowCode(1, 1, 1), 0);
  EXPECT_EQ(rowCode(2, 1, 1), 12);
  EXPECT_EQ(rowCode(3, 1, 1), 30);
  EXPECT_EQ(rowCode(4, 1, 1), 45);
  EXPECT_EQ(rowCode(5, 1, 1), 57);
  EXPECT_EQ(rowCode(5, 3, 3), 65);
  EXPECT_EQ(levelsOfType(agendaTypeOf(3, 4)), 2);
  // The categories must share out all the types between them. A type added to the total but to no
  // category, or to two, breaks this sum.
  int types = 0;
  for (int c = 1; c <= kCategories; ++c) types += typesInCategory(c);
  EXPECT_EQ(types, kAgendaTypes);
}

// Codes 13 and 14 are two levels of one type, so this tells a comparison of codes from a
// comparison of types.
TEST(PlannerRules, OnlyRepeatedCodesOfTheWeekAreMarked) {
  Campaign c;
  scNourut(c);
  c.cw = 2;  // slots 4..7
  const int codes[] = {13, 13, 14, kNotPlanned};
  // Slot 6 gets code 14, the same as slot 3 of week 1. A scan that ran past the start of the week
  // would wrongly mark slot 6.
  for (int i = 0; i < 4; ++i) c.sel3[4 + i] = codes[i];
  c.sel3[3] = 14;  // last week's slot does not count
  EXPECT_TRUE(repeatsInWeek(c, 4));
  EXPECT_TRUE(repeatsInWeek(c, 5));
  EXPECT_FALSE(repeatsInWeek(c, 6)) << "the same type at another level is allowed";
  EXPECT_FALSE(repeatsInWeek(c, 7));
}

class Planner : public ::testing::Test {
 protected:
  void openWeek(int week, int party = 1, int manager = 1, std::uint64_t seed = 1) {
    game = std::make_unique<HeadlessGame>(test::plannerStage(week, party, manager, seed));
    ASSERT_EQ(game->run("0 end\n"), 0);
    panel = dynamic_cast<AgendaPanel*>(&test::stageOf(*game).openAgenda());
    ASSERT_EQ(game->run(std::to_string(Panel::kOpeningFrames + 1) + " end\n"), 0);
  }
  // Taps controls by name, one every other frame.
  void tap(const std::vector<std::string>& names) {
    ASSERT_EQ(game->run(test::tapsByName(names)), 0) << game->error();
  }
  // Fills row r (1-based) with the options picked from each list.
  void pick(int row, int category, int type, int level) {
    const std::string r = std::to_string(row);
    tap({"category-" + r, "option-" + std::to_string(category), "type-" + r,
         "option-" + std::to_string(type), "level-" + r, "option-" + std::to_string(level)});
  }
  Campaign& campaign() { return game->campaign(); }
  Screen& screen() { return *game->app().screen(); }
  int slot(int row) { return panel->slotOfRow(row - 1); }
  bool shown(const std::string& name) { return screen().findVisible(name) != nullptr; }
  int optionsShown() {
    int n = 0;
    while (shown("option-" + std::to_string(n + 1))) ++n;
    return n;
  }
  const Rect& area(const std::string& name) { return screen().findVisible(name)->hitArea; }

  std::unique_ptr<HeadlessGame> game;
  AgendaPanel* panel = nullptr;
};

TEST_F(Planner, WeekOneHasSlotsOneToThree) {
  openWeek(1);
  EXPECT_EQ(panel->rows(), 3);
  EXPECT_EQ(slot(1), 1);
  EXPECT_EQ(slot(3), 3);
  EXPECT_TRUE(shown("level-3"));
  EXPECT_FALSE(shown("category-4"));
  for (const char* control : {"close", "managers-choice", "reset", "rival-1", "rival-2"})
    EXPECT_TRUE(shown(control)) << control;
}

TEST_F(Planner, WeekTenNumbersItsRows48To55AndTheLowerFourOpenUpward) {
  openWeek(10);
  ASSERT_EQ(panel->rows(), 8);
  EXPECT_EQ(slot(1), 48);
  EXPECT_EQ(slot(8), 55);
  for (int row = 1; row <= 8; ++row) {
    const std::string r = std::to_string(row);
    const Rect picker = area("category-" + r);
    // Row 1 sits at the first row's top and row 8 seven pitches below it.
    EXPECT_DOUBLE_EQ(picker.y, layout::kFirstRowTop + layout::kRowPitch * (row - 1));
    tap({"category-" + r});
    ASSERT_EQ(optionsShown(), kCategories) << "row " << row;
    const Rect first = area("option-1"), last = area("option-5");
    if (row <= 4) {
      EXPECT_LT(first.y, picker.y + picker.h) << "row " << row << " opens downward";
      EXPECT_GT(last.y, picker.y + picker.h);
    } else {
      // With y growing downward, these three checks pin the list: it starts above the picker, and
      // its last option begins no lower than the picker's top and ends no higher than the picker's
      // bottom.
      EXPECT_LT(first.y, picker.y) << "row " << row << " opens upward";
      EXPECT_GE(last.y + last.h, picker.y + picker.h) << "and ends on its row";
      EXPECT_LE(last.y, picker.y);
    }
    EXPECT_GE(first.x, picker.x + picker.w) << "the list stands right of its picker";
    // Picking an option closes the list. Left open, it would keep the next row's picker from
    // opening.
    tap({"option-1"});
  }
}

// Every control of the planner lies inside what 16:9 and 4:3 displays show.
TEST(PlannerOnDisplays, EveryControlIsShownWholeAtEveryShape) {
  const std::pair<int, int> sizes[] = {{1920, 1080}, {1024, 768}, {960, 640}};
  for (const auto& [w, h] : sizes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    // Week 10 has eight rows, so level-8 exists and the lowest row is tested too.
    auto o = test::plannerStage(10);
    o.width = w;
    o.height = h;
    HeadlessGame game(o);
    ASSERT_EQ(game.run("0 end\n"), 0);
    test::stageOf(game).openAgenda();
    // The first tap waits until frame 12 for the panel to open. Manager's choice then gives row 8
    // a category, so its type picker has a list to show, and that list supplies the option-1 and
    // option-3 checked below.
    std::string script = "12 tap @managers-choice\n14 tap @type-8\n16 end\n";
    ASSERT_EQ(game.run(script), 0) << game.error();
    script.clear();
    for (const char* name : {"close", "managers-choice", "reset", "rival-1", "rival-2",
                             "category-1", "level-8", "option-1", "option-3"})
      script += std::string("0 expect visible @") + name + "\n";
    ASSERT_EQ(game.run(script + "1 end\n"), 0) << game.error();
  }
}

// At every shape the card (its picture and its controls) stands whole inside
// the window with its margin, drawn smaller where the window is short or
// narrow but never below 0.8 of its size, and the week's lowest row ends
// above the advisor's box (a hint over the planner covers no row); at the
// design's own shape a week of up to six rows keeps the card as laid out,
// and the ring, drawn at the card's scale, keeps bands of 3 px or more.
TEST(PlannerOnDisplays, TheCardStandsWholeInTheWindowAndItsRowsClearOfTheAdvisorsBox) {
  const std::pair<int, int> sizes[] = {{960, 640},   {800, 600},   {1280, 720},  {1920, 1080},
                                       {2400, 1080}, {1080, 1920}, {3840, 2160}, {390, 844}};
  for (const auto& [w, h] : sizes) {
    for (const int week : {1, 8, 10}) {
      SCOPED_TRACE(testing::Message() << w << "x" << h << ", week " << week);
      auto o = test::plannerStage(week);
      o.width = w;
      o.height = h;
      HeadlessGame game(o);
      ASSERT_EQ(game.run("0 end\n"), 0);
      test::stageOf(game).openAgenda();
      ASSERT_EQ(game.run("12 end\n"), 0) << game.error();
      const Object* card = game.app().screen()->findVisible("agenda-panel");
      ASSERT_NE(card, nullptr);
      Canvas& canvas = game.app().canvas();
      const Rect window = windowRect(canvas.window());
      const double m = layout::kAgendaMargin - 0.01;
      const Rect inside{window.x + m, window.y + m, window.w - 2 * m, window.h - 2 * m};
      EXPECT_TRUE(inside.holds(card->shownArea()));
      const Rect drawn = canvas.measure([card](Canvas& c) {
        c.pushPlacement(card->placement);
        card->draw(c);
        c.popTransform();
      });
      EXPECT_TRUE(inside.holds(drawn)) << "the card's picture";
      EXPECT_GE(card->placement.scale, 0.8);
      EXPECT_LE(card->placement.scale, 1);
      const int rows = week == 1 ? 3 : week == 8 ? 7 : 8;
      const std::string last = std::to_string(rows);
      for (const std::string& name :
           std::vector<std::string>{"close", "rival-1", "category-1", "level-" + last}) {
        const Object* control = game.app().screen()->findVisible(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_TRUE(inside.holds(control->shownArea())) << name;
        EXPECT_TRUE(control->placement == card->placement) << name;
      }
      const Rect lowest = card->placement.apply(layout::kDescriptionBoxes.cellRect(rows - 1));
      EXPECT_LE(lowest.y + lowest.h, layout::kAdvisorBox.y - layout::kAgendaAboveAdvisor + 1e-9);
      if (w == 960 && week == 1) {
        EXPECT_TRUE(card->placement.identity());
      }
      // The ring round a placed control is drawn at its placement: each
      // band stays at least 3 px wide at 960 x 640.
      if (w == 960) {
        EXPECT_GE(kFocusRingBand * card->placement.scale, 3.0);
      }
    }
  }
}

// Hijack is the fourth type of category 3, whose codes start at 30. Three types of three codes
// come before it, so its levels are 30 + 9 = 39 and 40.
TEST_F(Planner, HijackOffersTwoLevelsWithCodes39And40) {
  openWeek(2);
  tap({"category-1", "option-3", "type-1", "option-4", "level-1"});
  EXPECT_EQ(optionsShown(), 2);
  tap({"option-2"});
  EXPECT_EQ(campaign().sel3[slot(1)], 40);
  pick(2, 3, 4, 1);
  EXPECT_EQ(campaign().sel3[slot(2)], 39);
  // The panel counts rows from 0, so 1 here is the row that pick called 2. The price list is
  // indexed by code.
  EXPECT_EQ(panel->pickerText(PickerKind::Level, 1), priceText(campaign().texttype3[39]));
}

TEST_F(Planner, ACategoryOrTypePickClearsTheLevelAndThePromptReturns) {
  openWeek(1);
  const std::string prompt = game->context().text.at(0, 73);
  struct Case {
    std::vector<std::string> taps;
    int category, type;
  };
  // Electronic media at level 3, then a type or category picked again.
  const Case cases[] = {
      {{"type-1", "option-2"}, 1, 2},
      {{"type-1", "option-1"}, 1, 1},
      {{"category-1", "option-1"}, 1, 0},
      {{"category-1", "option-2"}, 2, 0},
  };
  for (const Case& c : cases) {
    pick(1, 1, 2, 3);
    ASSERT_EQ(campaign().sel3[slot(1)], 5);
    EXPECT_EQ(panel->pickerText(PickerKind::Level, 0), "1,500 M");
    tap(c.taps);
    EXPECT_EQ(campaign().sel1[slot(1)], c.category);
    EXPECT_EQ(campaign().sel2[slot(1)], c.type);
    EXPECT_EQ(campaign().sel3[slot(1)], kNotPlanned);
    EXPECT_EQ(panel->pickerText(PickerKind::Level, 0), prompt);
  }
  EXPECT_EQ(prompt, "<< select");
}

// A type list needs the row's category, a level list its type too: a level
// list on a row without a type would offer another type's prices.
TEST_F(Planner, AListOpensOnlyOnceItsRowSaysWhatItNarrows) {
  openWeek(1);
  struct Case {
    const char* what;
    std::vector<std::string> before;  // picks on row 1
    const char* picker;
    int options;
  };
  const Case cases[] = {
      {"a type without a category", {}, "type-1", 0},
      {"a level without a category", {}, "level-1", 0},
      {"a level with a category but no type", {"category-1", "option-2"}, "level-1", 0},
      {"a type with a category", {"category-1", "option-2"}, "type-1", typesInCategory(2)},
      {"a level once a category's type is picked again",
       {"category-1", "option-2", "type-1", "option-3", "category-1", "option-4"},
       "level-1",
       0},
      {"a level with its type", {"category-1", "option-2", "type-1", "option-3"}, "level-1", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tap({"reset"});
    if (!c.before.empty()) tap(c.before);
    ASSERT_TRUE(panel->noListOpen());
    tap({c.picker});
    EXPECT_EQ(optionsShown(), c.options);
    EXPECT_EQ(panel->noListOpen(), c.options == 0);
    if (c.options > 0) tap({"option-1"});
  }
}

TEST_F(Planner, WhileAListIsOpenNoOtherPickerOpens) {
  openWeek(10);
  tap({"managers-choice"});  // every row has a category, type and level
  tap({"category-1"});
  ASSERT_EQ(optionsShown(), kCategories);
  const Rect list = area("option-1");
  // Counted after the list has opened, so the click of that opening is not taken for one from the
  // blocked pickers.
  const long clicks = test::starts(*game, synth::Sound::Click8C);
  // Pickers the list does not cover: type and level pickers open on touch-down.
  for (const char* picker : {"type-6", "level-2", "level-7", "type-8", "category-5"}) {
    tap({picker});
    EXPECT_EQ(optionsShown(), kCategories) << picker;
    // The count alone would not do: the list of category-5 has as many options as that of
    // category-1. An unmoved first option shows that the same list is still there.
    EXPECT_DOUBLE_EQ(area("option-1").y, list.y) << picker;
  }
  EXPECT_EQ(test::starts(*game, synth::Sound::Click8C), clicks);
  EXPECT_FALSE(panel->noListOpen());
  // The pick must still go to row 1, whose list was open throughout.
  tap({"option-4"});
  EXPECT_TRUE(panel->noListOpen());
  EXPECT_EQ(campaign().sel1[slot(1)], 4);
}

TEST_F(Planner, AnOptionPicksWhatTheListShowedEvenAfterReset) {
  openWeek(1);
  tap({"category-1", "option-2", "type-1"});
  ASSERT_EQ(optionsShown(), 6);
  tap({"reset"});
  EXPECT_EQ(campaign().sel1[slot(1)], 0);
  EXPECT_EQ(optionsShown(), 6) << "reset leaves an open list alone";
  // The row has no category any more, but the open list still shows the six types of category 2.
  // Its sixth option must therefore bring category 2 back. Counting types from 0 across the
  // categories, the debate is 4 + 5 = 9.
  tap({"option-6", "level-1", "option-2"});
  EXPECT_EQ(campaign().sel3[slot(1)], makeCode(9, 2)) << "debate, level 2";
}

// For party 2 the logos stand for parties 1 and 3, so the control rival-2 means party 3. A target
// of 0 means none. A press on a different logo replaces the target in every slot of the week, and
// a press on the highlighted one clears them all.
TEST_F(Planner, TheSameLogoTwiceLeavesEverySlotWithoutATarget) {
  openWeek(3, 2);  // rivals 1 and 3
  const int p = campaign().selparty;
  auto targets = [&] {
    std::vector<int> t;
    for (int r = 1; r <= panel->rows(); ++r) t.push_back(campaign().targetparty[p][slot(r)]);
    return t;
  };
  const std::vector<int> none(panel->rows(), 0);
  tap({"rival-2"});
  EXPECT_EQ(targets(), std::vector<int>(panel->rows(), 3));
  EXPECT_EQ(panel->highlightedRival(), 3);
  tap({"rival-1"});
  EXPECT_EQ(targets(), std::vector<int>(panel->rows(), 1));
  tap({"rival-1"});
  EXPECT_EQ(targets(), none);
  EXPECT_EQ(panel->highlightedRival(), 0);
  EXPECT_EQ(test::starts(*game, synth::Sound::Click21B), 3);

  // A debate's chance then draws the slot a target of its own.
  pick(1, 2, 6, 1);
  // The pick of level 1 makes the row a debate with code 27 and opens the hint. The target is
  // drawn at random, so either rival is right, but 0 or the player's own party is not.
  const auto* hint = dynamic_cast<AdvisorHint*>(screen().find("advisor"));
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->request().ntext, 1);
  const int drawn = campaign().targetparty[p][slot(1)];
  EXPECT_TRUE(drawn == 1 || drawn == 3) << drawn;
  EXPECT_EQ(campaign().urrut, slot(1));
}

// Row 2 gets a category and nothing more, and row 3 gets nothing. Both count as empty, since a row
// has no code before its level is picked. Closing copies the first row's code 45 into the agenda
// and leaves the other two slots unplanned.
TEST_F(Planner, ClosingWithTwoEmptyRowsGivesTheirSlotsNoCode) {
  openWeek(1);
  pick(1, 4, 1, 1);
  tap({"category-2", "option-5"});
  tap({"close"});
  EXPECT_EQ(screen().find("agenda-panel"), nullptr);
  const int p = campaign().selparty;
  EXPECT_EQ(campaign().agenda[p][1], 45);
  EXPECT_EQ(campaign().agenda[p][2], kNotPlanned);
  EXPECT_EQ(campaign().agenda[p][3], kNotPlanned);
  EXPECT_EQ(test::stageOf(*game).closes, 1);
  EXPECT_FALSE(test::stageOf(*game).lastComplete);
  EXPECT_EQ(scWeekCheck(campaign()), kPlanSlotEmpty) << "the next control refuses the week";
  EXPECT_EQ(test::starts(*game, synth::Sound::Click9A), 1);
}

TEST_F(Planner, ClosingTakesAnOpenListAwayAndReopeningKeepsTheRows) {
  openWeek(1);
  pick(1, 5, 2, 3);
  // The list of row 3 is still open when close is tapped, so an open list must not block that
  // control.
  tap({"category-3", "close"});
  EXPECT_FALSE(shown("option-1"));
  panel = dynamic_cast<AgendaPanel*>(&test::stageOf(*game).openAgenda());
  ASSERT_EQ(game->run(std::to_string(Panel::kOpeningFrames + 1) + " end\n"), 0);
  EXPECT_TRUE(panel->noListOpen());
  // Category 5, type 2, level 3 is 57 + 3 + 2 = 62.
  EXPECT_EQ(campaign().sel3[slot(1)], 62);
  tap({"category-3"});
  EXPECT_EQ(optionsShown(), kCategories);
}

TEST_F(Planner, ResetEmptiesTheRowsButNotTheAgendaOrTheTargets) {
  openWeek(2);
  tap({"managers-choice", "rival-1", "close"});
  // Copied after closing, when the codes and targets of the week are in the campaign. It is a full
  // copy, so the reset below cannot change it.
  const Campaign before = campaign();
  panel = dynamic_cast<AgendaPanel*>(&test::stageOf(*game).openAgenda());
  ASSERT_EQ(game->run(std::to_string(Panel::kOpeningFrames + 1) + " end\n"), 0);
  tap({"reset"});
  const int p = campaign().selparty;
  for (int r = 1; r <= panel->rows(); ++r) {
    EXPECT_EQ(campaign().sel3[slot(r)], kNotPlanned);
    EXPECT_EQ(campaign().sel1[slot(r)], 0);
    EXPECT_EQ(campaign().agenda[p][slot(r)], before.agenda[p][slot(r)]);
    EXPECT_EQ(campaign().targetparty[p][slot(r)], before.targetparty[p][slot(r)]);
  }
  // One sound comes from close and one from reset.
  EXPECT_EQ(test::starts(*game, synth::Sound::Click9A), 2);
}

TEST_F(Planner, WithTheTutorialOnPicksOpenNoHints) {
  openWeek(1);
  // Set after the panel has opened, so the picks must look at the setting when they are made.
  game->settings().tutorial = 1;
  pick(1, 2, 6, 1);  // a debate: a chance hint with the tutorial off
  pick(2, 3, 1, 2);  // a fake survey
  EXPECT_EQ(screen().find("advisor"), nullptr);
  EXPECT_EQ(campaign().sel3[slot(1)], 27);
}

TEST_F(Planner, HintsFollowTypeAndLevelPicks) {
  openWeek(1);
  // Looked up anew at each use, because a hint is closed and another opened between the checks.
  auto hint = [&]() { return dynamic_cast<AdvisorHint*>(screen().find("advisor")); };
  tap({"category-1", "option-3", "type-1", "option-3"});
  ASSERT_NE(hint(), nullptr);
  EXPECT_EQ(hint()->request().showm, 2);
  // The second number is the type counted from 0 across the categories: four types in category 1,
  // six in category 2 and two before this one give 12.
  EXPECT_EQ(hint()->request().ntext, 4 + 12) << "uproar news";
  tap({"level-1", "option-1"});
  ASSERT_NE(hint(), nullptr) << "the touch on the picker closed the explanation";
  EXPECT_EQ(hint()->request().showm, 1);
  EXPECT_EQ(hint()->request().ntext, 3);
  EXPECT_EQ(hint()->request().atext, 3);
  pick(2, 1, 2, 1);  // electronic media states no chance
  // This also shows that the hint of row 1 did not outlast the taps on row 2.
  EXPECT_EQ(hint(), nullptr);
}

// Manager's choice presses again while the week holds a code twice, making
// the draws the simulator's player makes.
TEST(ManagersChoice, LeavesAPlanTheWeekAcceptsWithTheDrawsOfPlayWeek) {
  // A seed whose first press of week 3 repeats a code (manager 7 has only
  // two codes of his own), found by trying.
  const int week = 3, party = 1, manager = 7;
  // The search stops at the first seed that needs at least two presses. Each try presses on copies
  // of the campaign and the generator. If no seed up to 199 will do, presses stays below 2 and the
  // assertion after the loop ends the test.
  std::uint64_t seed = 0;
  int presses = 0;
  for (std::uint64_t s = 1; s < 200 && presses < 2; ++s) {
    HeadlessGame probe(test::plannerStage(week, party, manager, s));
    ASSERT_EQ(probe.run("0 end\n"), 0);
    GameRandom rng = dynamic_cast<GameRandom&>(probe.context().random);
    Campaign copy = probe.campaign();
    presses = pressUntilAccepted(copy, rng);
    seed = s;
  }
  ASSERT_GE(presses, 2) << "no seed repeats a code on the first press";

  Campaign atStart;
  std::unique_ptr<GameRandom> rngAtStart;
  auto o = test::plannerStage(week, party, manager, seed);
  // Kept aside because the next statement replaces it and the new function still has to call it.
  // The snapshot of campaign and generator must follow that call, so that both sides start from
  // the same prepared state.
  const auto prepare = o.prepare;
  o.prepare = [&](GameContext& g) {
    prepare(g);
    atStart = g.campaign;
    rngAtStart = std::make_unique<GameRandom>(dynamic_cast<GameRandom&>(g.random));
  };
  HeadlessGame game(o);
  ASSERT_EQ(game.run("0 end\n"), 0);
  test::stageOf(game).openAgenda();
  ASSERT_EQ(game.run("12 tap @managers-choice\n14 tap @close\n16 end\n"), 0);
  EXPECT_EQ(scWeekCheck(game.campaign()), kPlanAccepted);
  // Closing has stored the plan but not played it. This plays it with the game's own generator, as
  // playWeek does for the copy.
  runAgenda(game.campaign(), game.context().random);

  ASSERT_TRUE(playWeek(atStart, *rngAtStart));
  scTexttype3(atStart);  // the planner's price list, which the simulator never shows
  // Compares every byte of the two campaigns, so a difference in any field fails, not just one in
  // the plan.
  EXPECT_EQ(std::memcmp(&atStart, &game.campaign(), sizeof(Campaign)), 0)
      << "the same week as the simulator's";
  auto& rng = dynamic_cast<GameRandom&>(game.context().random);
  // Equal campaigns could still hide an extra draw whose result went unused. The next number would
  // then differ.
  EXPECT_EQ(rng.next(), rngAtStart->next()) << "and the same number of draws";
}

// The committed scripts that play a week through the planner by name.
std::string committedScript(const std::string& name) {
  std::ifstream in(std::string(TENWEEKS_UI_TEST_DIR) + "/scripts/" + name);
  std::stringstream all;
  // If the file cannot be opened, nothing is read and the result is an empty string, which both
  // callers check for before running it.
  all << in.rdbuf();
  return all.str();
}

TEST(CommittedWeeks, ByHandRunsThePickedRowsAgainstTheChosenRival) {
  HeadlessGame game;
  const std::string script = committedScript("week_by_hand.txt");
  ASSERT_FALSE(script.empty());
  ASSERT_EQ(game.run(script), 0) << game.error();
  EXPECT_EQ(game.screen(), ScreenId::peralihan);
  const Campaign& c = game.campaign();
  EXPECT_EQ(c.cw, 2);
  ASSERT_EQ(c.selparty, 1);
  // The debate is 12 + 5 * 3 = 27, social media at level 2 is 2 * 3 + 1 = 7, and 45 is the first
  // code of category 4.
  const int codes[] = {27, 7, 45};  // debate 1, social media 2, recruit cadres 1
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_EQ(c.agenda[1][slot], codes[slot - 1]) << "slot " << slot;
    EXPECT_EQ(c.targetparty[1][slot], 3) << "slot " << slot;
    EXPECT_NE(c.flagenda[1][slot], kFlagUnresolved) << "slot " << slot;
  }
}

TEST(CommittedWeeks, ByManagersChoiceRunsAPlanTheWeekAccepts) {
  HeadlessGame game;
  const std::string script = committedScript("week_by_managers_choice.txt");
  ASSERT_FALSE(script.empty());
  ASSERT_EQ(game.run(script), 0) << game.error();
  EXPECT_EQ(game.screen(), ScreenId::peralihan);
  const Campaign& c = game.campaign();
  EXPECT_EQ(c.cw, 2);
  // A set keeps equal codes once, so a size of 3 after three slots means that all of them differ.
  std::set<int> codes;
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_TRUE(isActionCode(c.agenda[2][slot])) << "slot " << slot;
    EXPECT_NE(c.flagenda[2][slot], kFlagUnresolved) << "slot " << slot;
    codes.insert(c.agenda[2][slot]);
  }
  EXPECT_EQ(codes.size(), 3u) << "no code twice";
}

}  // namespace
}  // namespace tw
