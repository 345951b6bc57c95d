/*
 * Checks what a player asks of a ranked campaign and carries it out on a Campaign. The check
 * functions leave the campaign alone and answer with a reason, or with empty text when the request
 * fits; the run functions do not call them, so a caller checks first. Plans, targets and hints
 * land in the slots given by `c.cw` and `c.selparty`, which must be set before. rebuild sends kept
 * steps through the same run functions, with a DrawReplay as the source of draws.
 */
#include "ranked/steps.h"

#include <cmath>

#include "ranked/draws.h"
#include "sim/actions/actions.h"
#include "sim/core/autoplay.h"
#include "sim/core/flow.h"
#include "sim/polls/polls.h"
#include "sim/rivals/rivals.h"

namespace tw::ranked {

namespace {

bool isTargetFor(int party, int target) {
  int r1 = 0, r2 = 0;
  rivalsOf(party, r1, r2);
  return target == 0 || target == r1 || target == r2;
}

bool weekInPlay(const Campaign& c) {
  return c.cw >= 1 && c.cw <= kWeeks && c.selparty >= 1 && c.selparty <= kParties;
}

}  // namespace

// Folds the list in order and takes that order on trust. Set-up, workroom 1 and week 1 give week 2
// with the workroom closed; adding workroom 2 opens it.
Progress progressOf(const std::vector<StepRecord>& steps) {
  Progress p;
  for (const StepRecord& s : steps) {
    switch (s.kind) {
      case StepKind::setup:
        p.setUp = true;
        p.week = 1;
        break;
      case StepKind::workroom:
        p.week = s.week;
        p.workroomOpen = true;
        break;
      case StepKind::week:
        p.workroomOpen = false;
        if (s.week >= kWeeks)
          p.finished = true;
        else
          p.week = s.week + 1;
        break;
    }
  }
  return p;
}

std::string checkSetup(const SetupChoices& s) {
  if (s.party < 1 || s.party > kParties) return "party must be 1..3";
  if (s.focus < 1 || s.focus > kFocuses) return "focus must be 1..20";
  if (s.manager < 1 || s.manager > kManagers) return "manager must be 1..16";
  return {};
}

std::string checkPlan(const Campaign& c, const WeekPlan& plan) {
  if (!weekInPlay(c)) return "no week is being planned";
  const int count = slotsInWeek(c, c.cw);
  if (static_cast<int>(plan.size()) != count)
    return "week " + std::to_string(c.cw) + " has " + std::to_string(count) + " slots, the plan " +
           std::to_string(plan.size());
  for (std::size_t i = 0; i < plan.size(); ++i) {
    const std::string slot = "slot " + std::to_string(i + 1);
    if (!isActionCode(plan[i].code)) return slot + " holds no action";
    if (!isTargetFor(c.selparty, plan[i].target)) return slot + " aims at no rival";
    // Looks back only, so the later slot is the one blamed: codes A, B, A report that slot 3
    // repeats slot 1. These numbers count from 1 within the week.
    for (std::size_t j = 0; j < i; ++j)
      if (plan[j].code == plan[i].code)
        return slot + " repeats the code of slot " + std::to_string(j + 1);
  }
  return {};
}

std::string checkTargets(const Campaign& c, const std::vector<int>& targets) {
  if (!weekInPlay(c)) return "no week is being planned";
  if (static_cast<int>(targets.size()) != slotsInWeek(c, c.cw))
    return "one target is needed for each slot of the week";
  for (int t : targets)
    if (!isTargetFor(c.selparty, t)) return "a target is not a rival";
  return {};
}

std::string checkHint(const Campaign& c, int slot, int code, int target) {
  if (!weekInPlay(c)) return "no week is being planned";
  // `slot` is numbered across the campaign, unlike a position in a plan: a week that starts at 5
  // and has 3 slots accepts 5, 6 and 7.
  const int first = firstSlotOfWeek(c, c.cw);
  if (slot < first || slot >= first + slotsInWeek(c, c.cw)) return "the slot is not this week's";
  if (!isActionCode(code)) return "the code is no action";
  if (!isTargetFor(c.selparty, target)) return "the target is not a rival";
  return {};
}

void runSetup(Campaign& c, Random& rng, const SetupChoices& s, CampaignLedger* ledger) {
  setUpCampaign(c, rng, {.party = s.party, .focus = s.focus, .manager = s.manager}, ledger);
}

void runWorkroom(Campaign& c, Random& rng, int week) {
  // enterWorkroom is given no week, so `cw` has to be set first.
  c.cw = week;
  enterWorkroom(c, rng);
}

void placePlan(Campaign& c, const WeekPlan& plan) {
  const int p = c.selparty;
  const int first = firstSlotOfWeek(c, c.cw);
  for (std::size_t i = 0; i < plan.size(); ++i) {
    const int n = first + static_cast<int>(i);
    if (n < 1 || n > kSlots) continue;
    c.agenda[p][n] = plan[i].code;
    c.targetparty[p][n] = plan[i].target;
    // sel1 and sel2 are derived from the code kept in sel3, so the three are written together with
    // the agenda to stay in agreement.
    c.sel3[n] = plan[i].code;
    c.sel1[n] = categoryOfCode(plan[i].code);
    c.sel2[n] = positionOfCode(plan[i].code);
  }
}

// The order matters: placePlan finds the slots from `cw`, runAgenda is handed the plan only
// through `c`, and the tally needs the last agenda to have run. Moving `cw` on to the next week is
// left to the caller, as rebuild does.
void runWeek(Campaign& c, Random& rng, int week, const WeekPlan& plan) {
  c.cw = week;
  placePlan(c, plan);
  runAgenda(c, rng);
  if (week == kWeeks) finalTally(c);
}

// Expects targets that checkTargets accepts, one for each slot, since they are written one after
// another from the week's first slot.
void runPress(Campaign& c, Random& rng, const std::vector<int>& targets) {
  const int first = firstSlotOfWeek(c, c.cw);
  for (std::size_t i = 0; i < targets.size(); ++i)
    c.targetparty[c.selparty][first + static_cast<int>(i)] = targets[i];
  pressUntilAccepted(c, rng);
}

// The target is written into the campaign and not put back after the estimate.
void runHint(Campaign& c, Random& rng, int slot, int code, int target) {
  c.targetparty[c.selparty][slot] = target;
  scChance(c, rng, code, slot, c.selparty);
}

WeekPlan planOfWeek(const Campaign& c) {
  WeekPlan plan;
  if (!weekInPlay(c)) return plan;
  const int first = firstSlotOfWeek(c, c.cw);
  for (int n = first; n < first + slotsInWeek(c, c.cw); ++n)
    plan.push_back({c.agenda[c.selparty][n], c.targetparty[c.selparty][n]});
  return plan;
}

std::vector<int> targetsOfWeek(const Campaign& c) {
  std::vector<int> targets;
  for (const PlanSlot& s : planOfWeek(c)) targets.push_back(s.target);
  return targets;
}

void rebuild(Campaign& c, const std::vector<StepRecord>& steps, bool leaveOpenWorkroom) {
  const Progress progress = progressOf(steps);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const StepRecord& s = steps[i];
    // Only a workroom in last place is still open; an earlier one has its week after it and must
    // be replayed.
    if (leaveOpenWorkroom && progress.workroomOpen && i + 1 == steps.size() &&
        s.kind == StepKind::workroom)
      break;
    DrawReplay replay(s.draws, "step " + std::to_string(stepNumber(s.kind, s.week)));
    switch (s.kind) {
      case StepKind::setup:
        runSetup(c, replay, s.setup);
        break;
      case StepKind::workroom:
        runWorkroom(c, replay, s.week);
        break;
      case StepKind::week:
        runWeek(c, replay, s.week, s.plan);
        // The report's closing tap moves on to the next week.
        if (s.week < kWeeks) c.cw = s.week + 1;
        break;
    }
    // A step must use up its draws exactly, or the replay has taken another course than the
    // record. By then `c` already holds the steps run so far, so after a throw it is only partly
    // rebuilt.
    if (!replay.finished())
      throw trace::ReplayMismatch("step " + std::to_string(stepNumber(s.kind, s.week)) +
                                  ": draws are left over");
  }
}

long long scoreOf(const Campaign& c) {
  // llround has no defined result for NaN or infinity, so those score 0. Halves round away from
  // zero: 1234.5 gives 1235.
  return std::isfinite(c.mytotalvote) ? std::llround(c.mytotalvote) : 0;
}

}  // namespace tw::ranked
