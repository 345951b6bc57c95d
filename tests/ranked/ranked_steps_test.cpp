// Ranked steps: what the service resolves, the game replays to the same
// campaign; what the service keeps rebuilds it.
#include <gtest/gtest.h>

#include <cstring>

#include "ranked/draws.h"
#include "ranked/steps.h"
#include "sim/actions/actions.h"
#include "sim/core/autoplay.h"
#include "sim/core/flow.h"
#include "sim/polls/polls.h"

namespace tw::ranked {
namespace {

// The service's side of one campaign, without the database: every step
// rebuilds from the kept steps and draws from a generator of its own.
class Service {
 public:
  // Resolves one step: rebuilds the campaign from the kept steps, runs the new one while the
  // recorder writes down its draws, then keeps the step together with them. Later rebuilds replay
  // that text, so it has to be the very draws the step ran on.
  std::string take(StepKind kind, int week, const SetupChoices& setup = {},
                   const WeekPlan& plan = {}) {
    Campaign c;
    rebuild(c, kept_);
    // The seed follows the number of kept steps, 1000 for the set-up and 1001 for the first
    // workroom, so steps do not repeat each other's random sequence.
    GameRandom rng(1000 + kept_.size());
    DrawRecorder recorder(rng);
    if (kind == StepKind::setup) runSetup(c, recorder, setup);
    if (kind == StepKind::workroom) runWorkroom(c, recorder, week);
    if (kind == StepKind::week) runWeek(c, recorder, week, plan);
    kept_.push_back({kind, week, setup, plan, recorder.text()});
    // Taken after each step, so score() is the final one once the last week has been resolved.
    score_ = scoreOf(c);
    return kept_.back().draws;
  }
  // Runs the manager's choice on a rebuilt copy and hands out its draws without keeping a step.
  // What it did to the copy is dropped; the choice reaches the service later, inside the week's
  // plan.
  std::string press(const std::vector<int>& targets) {
    Campaign c;
    rebuild(c, kept_);
    // Counted apart from the kept steps, which a press does not add to; seeded from those, two
    // presses in one week would draw the same numbers.
    GameRandom rng(7 + presses_++);
    DrawRecorder recorder(rng);
    runPress(c, recorder, targets);
    return recorder.text();
  }
  const std::vector<StepRecord>& kept() const { return kept_; }
  long long score() const { return score_; }

 private:
  std::vector<StepRecord> kept_;
  long long score_ = 0;
  int presses_ = 0;
};

// The game's side: the screens' own procedures, each drawing from a replay.
struct Game {
  Campaign c;
  // Runs one of the screens' procedures on the draws the service recorded. Draws left over fail
  // the test, so the game has to use up exactly what the service drew. A failed ASSERT here ends
  // this helper and not the test that called it.
  void replay(const std::string& draws, const std::function<void(Random&)>& step) {
    DrawReplay source(draws);
    step(source);
    ASSERT_TRUE(source.finished());
  }
};

TEST(RankedSteps, TheGameReplaysTheServicesCampaignToTheSameTally) {
  Service service;
  Game game;
  // Party, focus and manager; the game's set-up below must name the same three numbers.
  const SetupChoices choices{2, 4, 12};
  game.replay(service.take(StepKind::setup, 0, choices), [&](Random& r) {
    setUpCampaign(game.c, r, {.party = 2, .focus = 4, .manager = 12});
  });
  for (int week = 1; week <= kWeeks; ++week) {
    // The service's steps are passed the week, while the game's procedures take it from the
    // campaign, so it has to be set before the workroom is entered.
    game.c.cw = week;
    game.replay(service.take(StepKind::workroom, week),
                [&](Random& r) { enterWorkroom(game.c, r); });
    // The manager's choice, pressed twice as a player might.
    for (int press = 0; press < 2; ++press)
      game.replay(service.press(targetsOfWeek(game.c)),
                  [&](Random& r) { pressUntilAccepted(game.c, r); });
    // Read from the game's agenda after both presses and before runAgenda, so the service resolves
    // the same slots the game is about to play.
    const WeekPlan plan = planOfWeek(game.c);
    ASSERT_EQ(checkPlan(game.c, plan), "");
    game.replay(service.take(StepKind::week, week, {}, plan),
                [&](Random& r) { runAgenda(game.c, r); });
    if (week < kWeeks) game.c.cw = week + 1;
  }
  finalTally(game.c);
  EXPECT_EQ(scoreOf(game.c), service.score());
  // Two campaigns without votes would agree as well, at 0, so the equal scores must also be above
  // it.
  EXPECT_GT(service.score(), 0);

  // The kept steps alone give the same electorate and tally.
  Campaign rebuilt;
  rebuild(rebuilt, service.kept());
  // Compared byte by byte: a difference in the last bit of one value already fails.
  EXPECT_EQ(std::memcmp(rebuilt.voterA, game.c.voterA, sizeof rebuilt.voterA), 0);
  EXPECT_EQ(std::memcmp(rebuilt.voterC, game.c.voterC, sizeof rebuilt.voterC), 0);
  EXPECT_EQ(std::memcmp(rebuilt.fund, game.c.fund, sizeof rebuilt.fund), 0);
  EXPECT_EQ(rebuilt.mytotalvote, game.c.mytotalvote);
  EXPECT_TRUE(progressOf(service.kept()).finished);
}

TEST(RankedSteps, RebuildRefusesDrawsThatDoNotFitTheirStep) {
  Service service;
  service.take(StepKind::setup, 0, {1, 1, 1});
  service.take(StepKind::workroom, 1);
  struct Case {
    const char* what;
    std::function<void(std::string&)> spoil;
  };
  // For the missing draw, d.size() - 2 steps over the newline that ends the text, so rfind finds
  // the one before the last line and the erase takes that line alone: "A\nB\n" becomes "A\n". A
  // text of one line finds none, npos + 1 is 0, and everything goes.
  const Case cases[] = {
      {"a draw short", [](std::string& d) { d.erase(d.rfind('\n', d.size() - 2) + 1); }},
      {"a draw left over", [](std::string& d) { d += "P 2 1\n"; }},
      {"a pick of another list", [](std::string& d) { d.replace(0, d.find('\n'), "P 99 0"); }},
  };
  for (const Case& c : cases) {
    std::vector<StepRecord> kept = service.kept();
    // Step 1 is the workroom. The set-up before it stays whole, so the mismatch has to come from
    // the spoiled text.
    c.spoil(kept[1].draws);
    Campaign campaign;
    EXPECT_THROW(rebuild(campaign, kept), trace::ReplayMismatch) << c.what;
  }
}

TEST(RankedSteps, RebuildCanLeaveTheOpenWorkroomToItsScreen) {
  Service service;
  service.take(StepKind::setup, 0, {3, 20, 16});
  service.take(StepKind::workroom, 1);
  Campaign open, closed;
  rebuild(open, service.kept());
  // With true, the entry of a workroom whose week is not yet resolved is left out. The game enters
  // it below on the kept draws; replayed in both places, the entry would be played twice.
  rebuild(closed, service.kept(), true);
  // The workroom's entry plans the rivals' week; left out, the slots wait.
  EXPECT_NE(open.agenda[1][1], closed.agenda[1][1]);
  Game game;
  game.c = closed;
  game.c.cw = 1;
  game.replay(service.kept()[1].draws, [&](Random& r) { enterWorkroom(game.c, r); });
  // Entering through the screen's procedure on the kept draws has to fill the same slots as the
  // full rebuild.
  EXPECT_EQ(std::memcmp(game.c.agenda, open.agenda, sizeof open.agenda), 0);
}

TEST(RankedSteps, ProgressFollowsTheKeptSteps) {
  std::vector<StepRecord> steps;
  EXPECT_FALSE(progressOf(steps).setUp);
  steps.push_back({StepKind::setup, 0, {}, {}, ""});
  // The set-up alone makes week 1 current with its workroom still closed. A workroom step opens
  // it, and the week step closes it and moves on to the next week.
  EXPECT_EQ(progressOf(steps).week, 1);
  EXPECT_FALSE(progressOf(steps).workroomOpen);
  steps.push_back({StepKind::workroom, 1, {}, {}, ""});
  EXPECT_TRUE(progressOf(steps).workroomOpen);
  steps.push_back({StepKind::week, 1, {}, {}, ""});
  EXPECT_EQ(progressOf(steps).week, 2);
  EXPECT_FALSE(progressOf(steps).workroomOpen);
  for (int w = 2; w <= kWeeks; ++w) {
    steps.push_back({StepKind::workroom, w, {}, {}, ""});
    steps.push_back({StepKind::week, w, {}, {}, ""});
  }
  EXPECT_TRUE(progressOf(steps).finished);
  // Steps are numbered from 0: the set-up, then a workroom and a week for each week. The last
  // week's number is therefore 2 * kWeeks, one less than the count of steps; with ten weeks, 20 of
  // 21.
  EXPECT_EQ(stepNumber(StepKind::week, kWeeks), static_cast<int>(steps.size()) - 1);
}

// Party 1's campaign, standing in the workroom of week 2, as the ground on which plans, hints and
// targets are checked.
class PlanCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    GameRandom rng(3);
    setUpCampaign(c, rng, {.party = 1, .focus = 2, .manager = 3});
    c.cw = 2;
    enterWorkroom(c, rng);  // week 2: four slots; the rivals are 2 and 3
  }
  Campaign c;
};

TEST_F(PlanCheck, RefusesWhatTheWorkroomWouldRefuse) {
  struct Case {
    const char* what;
    WeekPlan plan;
    const char* reason;  // empty: accepted
  };
  // Reasons count slots from 1, and a repeat is reported at the later slot: code 3 in the second
  // and fourth places gives slot 4 repeating slot 2. Target 0 and the rivals 2 and 3 pass, while 1
  // is the player's own party. The texts are compared whole, so a new wording in checkPlan has to
  // be made here too.
  const Case cases[] = {
      {"a whole week", {{0, 0}, {3, 2}, {6, 3}, {12, 0}}, ""},
      {"a slot short", {{0, 0}, {3, 0}, {6, 0}}, "week 2 has 4 slots, the plan 3"},
      {"a slot too many",
       {{0, 0}, {3, 0}, {6, 0}, {9, 0}, {12, 0}},
       "week 2 has 4 slots, the plan 5"},
      {"an empty slot", {{0, 0}, {-1, 0}, {6, 0}, {12, 0}}, "slot 2 holds no action"},
      {"the hijack's missing level", {{0, 0}, {41, 0}, {6, 0}, {12, 0}}, "slot 2 holds no action"},
      {"the manager's choice left in",
       {{0, 0}, {99, 0}, {6, 0}, {12, 0}},
       "slot 2 holds no action"},
      {"a code past the last", {{0, 0}, {66, 0}, {6, 0}, {12, 0}}, "slot 2 holds no action"},
      {"a code twice", {{0, 0}, {3, 0}, {6, 0}, {3, 0}}, "slot 4 repeats the code of slot 2"},
      {"aiming at itself", {{0, 0}, {3, 1}, {6, 0}, {12, 0}}, "slot 2 aims at no rival"},
      {"aiming at no party", {{0, 0}, {3, 4}, {6, 0}, {12, 0}}, "slot 2 aims at no rival"},
  };
  for (const Case& k : cases) EXPECT_EQ(checkPlan(c, k.plan), k.reason) << k.what;
}

TEST_F(PlanCheck, HintsAndPressesKeepToTheWeek) {
  // A hint names its slot by the place in the whole agenda and not within the week. Week 2 owns
  // `first` to `first + 3`, and the neighbours on both sides are refused.
  const int first = firstSlotOfWeek(c, 2);
  EXPECT_EQ(checkHint(c, first, 30, 0), "");
  EXPECT_EQ(checkHint(c, first + 3, 30, 3), "");
  EXPECT_EQ(checkHint(c, first - 1, 30, 0), "the slot is not this week's");
  EXPECT_EQ(checkHint(c, first + 4, 30, 0), "the slot is not this week's");
  EXPECT_EQ(checkHint(c, first, 41, 0), "the code is no action");
  EXPECT_EQ(checkHint(c, first, 30, 1), "the target is not a rival");
  // One entry for each of the four slots, 0 or a rival; three entries or the player's own party
  // are refused.
  EXPECT_EQ(checkTargets(c, {0, 2, 3, 0}), "");
  EXPECT_EQ(checkTargets(c, {0, 2, 3}), "one target is needed for each slot of the week");
  EXPECT_EQ(checkTargets(c, {0, 2, 3, 1}), "a target is not a rival");
}

// Tries the edges of the ranges: parties 1 to 3, focuses up to 20, managers 1 to 16. For a refusal
// it is enough that some reason is given; its wording is not compared.
TEST(RankedSteps, SetupChoicesMustNameAPartyAFocusAndAManager) {
  EXPECT_EQ(checkSetup({1, 1, 1}), "");
  EXPECT_EQ(checkSetup({3, 20, 16}), "");
  EXPECT_NE(checkSetup({0, 1, 1}), "");
  EXPECT_NE(checkSetup({4, 1, 1}), "");
  EXPECT_NE(checkSetup({1, 21, 1}), "");
  EXPECT_NE(checkSetup({1, 1, 0}), "");
  EXPECT_NE(checkSetup({1, 1, 17}), "");
}

}  // namespace
}  // namespace tw::ranked
