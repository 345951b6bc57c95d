#pragma once
// The steps of a ranked campaign that draw, as the service resolves them and
// the game replays them: the set-up, entering each week's workroom, the
// manager's-choice button, a hint, and the week's resolution. The same
// procedures run on both sides, so the same draws give the same campaign.
#include <string>
#include <vector>

#include "sim/core/campaign.h"
#include "sim/core/random.h"
#include "sim/ledger/ledger.h"

namespace tw::ranked {

struct SetupChoices {
  int party = 0;    // 1..3
  int focus = 0;    // 1..20
  int manager = 0;  // 1..16
};

// One slot of the player's week: its agenda code and the rival it aims at
// (0 while none is chosen).
struct PlanSlot {
  int code = kNotPlanned;
  int target = 0;
};
using WeekPlan = std::vector<PlanSlot>;

enum class StepKind { setup, workroom, week };

// A step the campaign keeps: what was asked and the draws it made.
struct StepRecord {
  StepKind kind = StepKind::setup;
  int week = 0;        // 1..10 for a workroom or a week
  SetupChoices setup;  // kind setup
  WeekPlan plan;       // kind week
  std::string draws;   // the draw-log lines of the step
};

// Kept steps are numbered: the set-up 0, then per week its workroom and its
// resolution. A campaign's next step is the count of steps it keeps.
inline int stepNumber(StepKind kind, int week) {
  return kind == StepKind::setup ? 0 : kind == StepKind::workroom ? 2 * week - 1 : 2 * week;
}

// Where a campaign stands after its kept steps.
struct Progress {
  bool setUp = false;
  int week = 0;               // the week being played (1..10); 0 before the set-up
  bool workroomOpen = false;  // the week's workroom has been entered
  bool finished = false;      // week 10 is resolved and the tally counted
};
Progress progressOf(const std::vector<StepRecord>& steps);

// Empty when the choices are a party, a focus and a manager; else the reason.
std::string checkSetup(const SetupChoices& choices);
// Empty when the plan is one the workroom's next control accepts for week
// `cw` of `c`: every slot of the week holds an action, no code twice, each
// target one of the player's rivals or none; else the reason.
std::string checkPlan(const Campaign& c, const WeekPlan& plan);
// Empty when `targets` gives each slot of week `cw` a rival or none.
std::string checkTargets(const Campaign& c, const std::vector<int>& targets);
// Empty when the hint asks about an action of a slot of week `cw`.
std::string checkHint(const Campaign& c, int slot, int code, int target);

// The steps, as the game's screens take them. The game's cause ledger, when
// given, gets the set-up's opening step.
void runSetup(Campaign& c, Random& rng, const SetupChoices& choices,
              CampaignLedger* ledger = nullptr);
void runWorkroom(Campaign& c, Random& rng, int week);
// Puts the plan in the player's slots of week `cw` (codes and targets).
void placePlan(Campaign& c, const WeekPlan& plan);
// Resolves week `week` with `plan`; after week 10 the final tally follows.
void runWeek(Campaign& c, Random& rng, int week, const WeekPlan& plan);
// The manager's-choice button with the week's targets as the player left them.
void runPress(Campaign& c, Random& rng, const std::vector<int>& targets);
// The advisor's estimate of `code` in `slot`, aimed at `target`.
void runHint(Campaign& c, Random& rng, int slot, int code, int target);

// The player's week as the workroom leaves it: codes and targets of week `cw`.
WeekPlan planOfWeek(const Campaign& c);
std::vector<int> targetsOfWeek(const Campaign& c);

// Rebuilds the campaign from its kept steps, each replaying its own draws;
// the workroom of the week being played is left out when `leaveOpenWorkroom`
// is set, so the screen that enters it replays it. Throws
// trace::ReplayMismatch when a step's draws do not fit it.
void rebuild(Campaign& c, const std::vector<StepRecord>& steps, bool leaveOpenWorkroom = false);

// The leaderboard score of a counted campaign.
long long scoreOf(const Campaign& c);

}  // namespace tw::ranked
