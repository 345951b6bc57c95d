// What the planner tells about a week before it runs, played through the
// screens: the week's cost and the funds left against the action tables' costs and
// against what the week's resolution spends, the rows that fail for certain
// against their outcome, the repeated codes and the dirty rows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "screens/advisor/advisor_hint.h"
#include "screens/planner/agenda_controls.h"
#include "screens/planner/agenda_panel.h"
#include "screens_support.h"
#include "sim/core/flow.h"
#include "text/presentation.h"
#include "text/text_table.h"

namespace tw {
namespace {

// A row picked by its list positions: category, type within it, level.
struct Pick {
  int category, type, level;
};

constexpr Pick kPrint1{1, 1, 1}, kElectronic2{1, 2, 2}, kSocialMedia3{1, 3, 3}, kOnline1{1, 4, 1};
constexpr Pick kDoor1{2, 1, 1}, kDoor2{2, 1, 2}, kClosed2{2, 2, 2}, kOpen1{2, 3, 1},
    kOpen2{2, 3, 2}, kSocial2{2, 4, 2}, kCreative2{2, 5, 2}, kDebate1{2, 6, 1},
    kLeaderDebate{2, 6, 3};
constexpr Pick kFakeSurvey1{3, 1, 1}, kBlack1{3, 2, 1}, kUproar1{3, 3, 1}, kHijack1{3, 4, 1},
    kMoneyPolitics3{3, 5, 3};
constexpr Pick kRecruitCadres1{4, 1, 1}, kRegeneration1{4, 2, 1}, kRecruitElite1{4, 3, 1},
    kConvention1{4, 4, 1};
constexpr Pick kFromCadres1{5, 1, 1}, kFromCompanies1{5, 2, 1}, kCorruption1{5, 3, 1};

double million(double m) {
  return m * 1'000'000;
}

class WeekCheckThroughTheScreens : public ::testing::Test {
 protected:
  // Party 1's workroom in `week` with `manager`, the agenda panel open.
  void openWeek(int week, int manager, const std::function<void(Campaign&)>& adjust = {}) {
    test::CampaignStage stage;
    stage.choices = {.party = 1, .focus = 3, .manager = manager};
    stage.week = week;
    auto o = test::campaignStage(ScreenId::workroom, stage);
    if (adjust) {
      const auto prepare = o.prepare;
      o.prepare = [prepare, adjust](GameContext& g) {
        prepare(g);
        adjust(g.campaign);
      };
    }
    game = std::make_unique<HeadlessGame>(o);
    ASSERT_EQ(game->run("2 tap @agenda\n16 end\n"), 0) << game->error();
    panel = dynamic_cast<AgendaPanel*>(game->app().screen()->find("agenda-panel"));
    ASSERT_NE(panel, nullptr);
  }
  void tap(const std::vector<std::string>& names) {
    ASSERT_EQ(game->run(test::tapsByName(names)), 0) << game->error();
  }
  void pick(int row, Pick p) {
    const std::string r = std::to_string(row);
    tap({"category-" + r, "option-" + std::to_string(p.category), "type-" + r,
         "option-" + std::to_string(p.type), "level-" + r, "option-" + std::to_string(p.level)});
  }
  void plan(const std::vector<Pick>& rows) {
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) pick(r + 1, rows[r]);
  }
  std::string shownText(const char* name) {
    auto* figure = dynamic_cast<HeaderFigure*>(game->app().screen()->findVisible(name));
    return figure ? figure->text() : "(not shown)";
  }
  // Closes the panel and runs the week through the workroom's next control.
  void runTheWeek() {
    tap({"close", "next"});
    ASSERT_EQ(game->screen(), ScreenId::result);
  }
  Campaign& campaign() { return game->campaign(); }
  int slot(int row) { return panel->slotOfRow(row - 1); }

  std::unique_ptr<HeadlessGame> game;
  AgendaPanel* panel = nullptr;
};

TEST_F(WeekCheckThroughTheScreens, TheHeaderShowsNothingSpentBeforeAnyPick) {
  openWeek(1, 1);
  const double funds = campaign().fund[1][1];
  EXPECT_EQ(shownText("week-cost"), "WEEK'S COST: 0 M");
  EXPECT_EQ(shownText("funds-left"), "FUNDS LEFT: " + scAddcomma(funds / 1'000'000) + " M");
}

// Each plan's cost from the action tables, the week's discounts and
// the manager's perks; a plan the funds cover spends exactly that when the
// week runs.
TEST_F(WeekCheckThroughTheScreens, TheWeeksCostIsWhatTheWeekSpends) {
  struct Case {
    const char* what;
    int week, manager;
    std::vector<Pick> rows;
    // The plan's cost by the tables, in the campaign as the workroom has it.
    std::function<double(const Campaign&)> cost;
  };
  const auto off = [](const Campaign& c, int medium) { return 1 - c.diskon[medium][c.cw]; };
  const auto members = [](const Campaign& c) { return c.voterA[0][c.cw]; };
  const Case cases[] = {
      {"door to door per member first, the TV owner's electronic media, a free debate",
       1,
       10,
       {kDoor2, kElectronic2, kDebate1},
       [&](const Campaign& c) { return 1'000 * members(c) + million(600) * off(c, 1) * 0.2; }},
      {"the secretary's closed room, print media, an elite hijack, recruiting elite",
       2,
       2,
       {kClosed2, kPrint1, kHijack1, kRecruitElite1},
       [&](const Campaign& c) {
         return million(300) * 0.75 + million(75) * off(c, 0) + million(300) + million(150);
       }},
      {"open space forbidden: the lawyer pays no fine",
       3,
       5,
       {kOpen1, kCreative2, kSocialMedia3, kRecruitCadres1},
       [&](const Campaign& c) {
         return million(375) + million(300) + million(450) * off(c, 2) + million(150);
       }},
      {"open space forbidden: anyone else pays the fine",
       4,
       1,
       {kOpen2, kUproar1, kBlack1, kOnline1, kConvention1},
       [&](const Campaign& c) {
         return million(1'125) + million(200) + million(75) + million(187.5) +
                million(75) * off(c, 3) + million(600);
       }},
      {"open space allowed, the doctor's social campaign",
       7,
       4,
       {kOpen1, kSocial2, kDoor1, kPrint1, kFakeSurvey1, kConvention1},
       [&](const Campaign& c) {
         return million(375) + million(450) * 0.5 + 0 + million(75) * off(c, 0) + million(150) +
                million(600);
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    openWeek(k.week, k.manager);
    plan(k.rows);
    const Campaign& c = campaign();
    const double cost = k.cost(c), funds = c.fund[1][c.cw];
    ASSERT_LT(cost, funds) << "the funds cover the plan";
    EXPECT_EQ(shownText("week-cost"), "WEEK'S COST: " + scAddcomma(cost / 1'000'000) + " M");
    EXPECT_EQ(shownText("funds-left"),
              "FUNDS LEFT: " + scAddcomma((funds - cost) / 1'000'000) + " M");
    EXPECT_NEAR(panel->week().cost, cost, 1e-3);

    const int week = c.cw;
    runTheWeek();
    EXPECT_NEAR(campaign().fund[1][week] - campaign().fund[1][week + 1], cost, 1e-3)
        << "what the week spent";
  }
}

// Money raised is not counted before it comes in; a plan that costs more than
// the funds says so, and the rows the funds above them leave short fail for
// want of money.
TEST_F(WeekCheckThroughTheScreens, APlanOverBudgetIsShownInTheWarningAndItsShortRowsFail) {
  openWeek(1, 12);
  const std::vector<Pick> rows = {kFromCompanies1, kMoneyPolitics3, kPrint1};
  plan(rows);
  const Campaign& c = campaign();
  const double funds = c.fund[1][1];
  ASSERT_LT(funds, million(50'000));
  const double cost = million(50'000) + million(75) * (1 - c.diskon[0][1]);
  EXPECT_EQ(shownText("week-cost"), "WEEK'S COST: " + scAddcomma(cost / 1'000'000) + " M");
  EXPECT_EQ(shownText("funds-left"),
            "FUNDS LEFT: " + scAddcomma((funds - cost) / 1'000'000) + " M - NOT ENOUGH FUNDS");
  auto* left = dynamic_cast<HeaderFigure*>(game->app().screen()->findVisible("funds-left"));
  ASSERT_NE(left, nullptr);
  EXPECT_TRUE(left->warning());
  EXPECT_EQ(panel->levelLabel(0).text, "+3,500 M");
  EXPECT_TRUE(panel->levelLabel(0).raised);
  EXPECT_FALSE(panel->rowCheck(0).unpaid);
  EXPECT_TRUE(panel->rowCheck(1).unpaid) << "money politics at 50,000 M";
  EXPECT_FALSE(panel->rowCheck(2).unpaid) << "a cheaper row below still runs";
  EXPECT_EQ(panel->rowWarning(1), "Not enough funds for this row. Funds left before it: " +
                                      scAddcomma(funds / 1e6) + " M.");
}

// A row marked "not this week" fails whatever the dice say, for every rule
// that makes one fail for certain; the same action in a week that allows it
// carries no mark.
TEST_F(WeekCheckThroughTheScreens, EveryRowMarkedNotThisWeekFailsWhenRun) {
  struct Case {
    const char* what;
    int week, manager;
    std::vector<Pick> rows;
    std::function<void(Campaign&)> adjust;
    std::vector<bool> marked;
  };
  const auto noLeaderDebatesLeft = [](Campaign& c) {
    c.countdebat[1][2] = 0;
    c.countdebat[1][3] = 0;
  };
  const auto noneLeftAgainstParty2 = [](Campaign& c) { c.countdebat[1][2] = 0; };
  const Case cases[] = {
      {"open space in weeks 1 to 6",
       2,
       1,
       {kOpen1, kPrint1, kOpen2, kRecruitElite1},
       {},
       {true, false, true, false}},
      {"open space from week 7",
       7,
       1,
       {kOpen1, kPrint1, kOpen2, kRecruitElite1, kRegeneration1, kOnline1},
       {},
       {false, false, false, false, false, false}},
      {"no leader debate left against either rival",
       3,
       1,
       {kLeaderDebate, kDebate1, kPrint1, kRecruitElite1},
       noLeaderDebatesLeft,
       {true, false, false, false}},
      {"one rival used up: no target yet may draw the other",
       3,
       1,
       {kLeaderDebate, kDebate1, kPrint1, kRecruitElite1},
       noneLeftAgainstParty2,
       {false, false, false, false}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    openWeek(k.week, k.manager, k.adjust);
    plan(k.rows);
    const std::string mark = "NOT THIS WEEK";
    for (int r = 0; r < static_cast<int>(k.rows.size()); ++r) {
      const auto marks = panel->rowMarks(r);
      const bool shown = !marks.empty() && marks.front().text == mark;
      EXPECT_EQ(shown, k.marked[r]) << "row " << r + 1;
      EXPECT_EQ(panel->rowWarned(r), k.marked[r]) << "row " << r + 1;
    }
    std::vector<int> slots;
    for (int r = 1; r <= static_cast<int>(k.rows.size()); ++r) slots.push_back(slot(r));
    runTheWeek();
    for (int r = 0; r < static_cast<int>(k.rows.size()); ++r) {
      if (!k.marked[r]) continue;
      EXPECT_EQ(campaign().flagenda[1][slots[r]], kFlagFailed) << "row " << r + 1;
    }
  }
}

TEST_F(WeekCheckThroughTheScreens, AimingAtTheUsedUpRivalMarksTheLeaderDebate) {
  openWeek(3, 1, [](Campaign& c) { c.countdebat[1][2] = 0; });
  plan({kLeaderDebate, kBlack1, kPrint1, kRecruitElite1});
  EXPECT_FALSE(panel->rowWarned(0));
  tap({"rival-1"});  // party 2
  EXPECT_TRUE(panel->rowWarned(0));
  EXPECT_EQ(panel->rowWarning(0),
            "Our leader has no debates left against this rival: this one will fail for certain.");
  EXPECT_EQ(panel->rowTarget(0), 2);
  tap({"target-1"});  // the row alone turns to party 3
  EXPECT_EQ(panel->rowTarget(0), 3);
  EXPECT_EQ(panel->rowTarget(1), 2);
  EXPECT_EQ(panel->highlightedRival(), 0) << "the week no longer aims at one rival";
  EXPECT_FALSE(panel->rowWarned(0));
  tap({"target-1"});  // back to party 2, with the rest of the week
  EXPECT_EQ(panel->highlightedRival(), 2) << "the whole week aims at party 2 again";
}

// The type list marks what this week forbids at every level; the level list
// marks the one level that fails.
TEST_F(WeekCheckThroughTheScreens, TheListsMarkWhatFailsThisWeek) {
  auto markedOptions = [&] {
    std::vector<int> marked;
    for (int i = 1; i <= 6; ++i) {
      auto* option = game->app().screen()->findVisible("option-" + std::to_string(i));
      if (option && dynamic_cast<OptionBox*>(option)->marked()) marked.push_back(i);
    }
    return marked;
  };
  openWeek(1, 1, [](Campaign& c) {
    c.countdebat[1][2] = 0;
    c.countdebat[1][3] = 0;
  });
  tap({"category-1", "option-2", "type-1"});
  EXPECT_EQ(markedOptions(), std::vector<int>{3}) << "open space";
  tap({"option-6", "level-1"});
  EXPECT_EQ(markedOptions(), std::vector<int>{3}) << "the leaders' debate";
  tap({"option-1"});
}

// A code in two rows marks both at once, with the week check's reason.
TEST_F(WeekCheckThroughTheScreens, ACodeInTwoRowsMarksBoth) {
  openWeek(2, 1);
  plan({kPrint1, kOnline1, kPrint1, kDebate1});
  for (int r : {0, 2}) {
    EXPECT_TRUE(panel->rowCheck(r).repeated) << r;
    ASSERT_FALSE(panel->rowMarks(r).empty());
    EXPECT_EQ(panel->rowMarks(r).front().text, "TWICE");
    EXPECT_EQ(panel->rowWarning(r), game->context().text.at(3, 6));
  }
  EXPECT_FALSE(panel->rowWarned(1));
  EXPECT_FALSE(panel->rowWarned(3));
  pick(3, kOnline1);
  EXPECT_TRUE(panel->rowWarned(1)) << "the mark moves with the code";
  EXPECT_FALSE(panel->rowWarned(0));
}

// The manager's choice of the businessman takes from companies and plays
// dirty: every such row is marked and the advisor counts them with their odds.
TEST_F(WeekCheckThroughTheScreens, TheManagersDirtyRowsAreMarkedAndCounted) {
  openWeek(6, 12);
  tap({"managers-choice"});
  ASSERT_EQ(game->run("8 end\n"), 0);
  int dirty = 0;
  for (int r = 0; r < panel->rows(); ++r) {
    const int code = campaign().sel3[slot(r + 1)];
    const int type = codeType(code);
    const bool isDirty = (type >= 10 && type <= 14) || type == 20 || type == 21;
    dirty += isDirty;
    bool marked = false;
    for (const RowMark& m : panel->rowMarks(r)) marked |= m.text == "DIRTY";
    EXPECT_EQ(marked, isDirty) << "row " << r + 1 << " code " << code;
  }
  ASSERT_GT(dirty, 0) << "the businessman takes from companies";
  auto* hint = dynamic_cast<AdvisorHint*>(game->app().screen()->find("advisor"));
  ASSERT_NE(hint, nullptr);
  const std::string& line = hint->request().note;
  EXPECT_NE(line.find("Dirty rows in this plan: " + std::to_string(dirty) + "."), std::string::npos)
      << line;
  EXPECT_NE(line.find("Chance of being found out: "), std::string::npos) << line;
}

// A manager's plan the funds do not cover says so first.
TEST_F(WeekCheckThroughTheScreens, TheManagerSaysHowManyRowsTheFundsDoNotCover) {
  openWeek(4, 1, [](Campaign& c) { c.fund[1][c.cw] = million(100); });
  tap({"managers-choice"});
  ASSERT_EQ(game->run("8 end\n"), 0);
  int unpaid = 0;
  for (int r = 0; r < panel->rows(); ++r) unpaid += panel->rowCheck(r).unpaid;
  ASSERT_GT(unpaid, 0) << "100 M pays for little";
  auto* hint = dynamic_cast<AdvisorHint*>(game->app().screen()->find("advisor"));
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(
      hint->request().note.rfind("Rows the funds do not cover: " + std::to_string(unpaid) + ".", 0),
      0u)
      << hint->request().note;
}

// The tutorial's planner page tells the rule the week check holds at next.
TEST(TutorialPlannerPage, SaysOneActionOnlyOnceAWeekInBothLanguages) {
  constexpr int kFillTheWeek = 5;
  EXPECT_NE(textIn(kEnglish, 4, kFillTheWeek).find("One action may appear only once a week."),
            std::string::npos);
  EXPECT_NE(textIn(kIndonesian, 4, kFillTheWeek)
                .find("Satu kegiatan hanya boleh muncul sekali dalam seminggu."),
            std::string::npos);
}

}  // namespace
}  // namespace tw
