/*
 * Plays a campaign from set-up to verdict on one Campaign value that the steps change in place.
 * After set-up, each week is planned, checked and resolved, and the tally after the last week
 * yields the verdict. One random generator is passed through, so the order of calls matters to the
 * outcome. Ledger, planner and observer may be null.
 */
#include "sim/core/autoplay.h"

#include "sim/actions/actions.h"
#include "sim/core/flow.h"
#include "sim/core/tables.h"
#include "sim/ledger/ledger.h"
#include "sim/players/players.h"
#include "sim/polls/polls.h"
#include "sim/rivals/rivals.h"

namespace tw {

namespace {
int chosenOrDrawn(Random& rng, int chosen, int count) {
  if (chosen >= 1 && chosen <= count) return chosen;
  return 1 + rng.pick(count);
}
}  // namespace

// A choice in range makes no draw, which shifts the random numbers for the steps after it.
void setUpCampaign(Campaign& c, Random& rng, const AutoplayChoices& choices,
                   CampaignLedger* ledger) {
  initVar(c);
  if (ledger) clearLedger(*ledger);
  newgame(c, rng);
  agendaVar(c);
  c.cw = 1;
  c.selparty = chosenOrDrawn(rng, choices.party, kParties);
  managerVar(c);
  focusVar(c);
  c.selfocus[c.selparty] = chosenOrDrawn(rng, choices.focus, kFocuses);
  scAddfocus(c, rng, ledger);
  c.selmanager[c.selparty] = chosenOrDrawn(rng, choices.manager, kManagers);
  commitManager(c, c.selparty);
}

int pressUntilAccepted(Campaign& c, Random& rng) {
  int presses = 0;
  do {
    pressManagersChoice(c, rng);
    copySelectionsToAgenda(c);
    ++presses;
  } while (scWeekCheck(c) != kPlanAccepted && presses < kMaxManagerPresses);
  // After the last allowed press the plan stays in the agenda even if refused.
  return presses;
}

bool playWeek(Campaign& c, Random& rng, CampaignLedger* ledger, PlayerPlanner* planner,
              AutoplayObserver* observer) {
  enterWorkroom(c, rng);
  if (planner)
    planner->planWeek(c, rng);
  else
    pressUntilAccepted(c, rng);
  // The press count cannot tell whether press 50 passed, so the plan is checked again, before
  // runAgenda replaces manager's-choice slots with concrete codes. A refused plan still runs.
  const bool accepted = scWeekCheck(c) == kPlanAccepted;
  if (observer) observer->beforeResolve(c);
  runAgenda(c, rng, ledger);
  return accepted;
}

AutoplayResult autoplayCampaign(Campaign& c, Random& rng, const AutoplayChoices& choices,
                                AutoplayObserver* observer, CampaignLedger* ledger) {
  AutoplayResult result;
  setUpCampaign(c, rng, choices, ledger);
  if (observer) observer->afterSetUp(c);
  for (int week = 1; week <= kWeeks; ++week) {
    // runAgenda starts from column cw and fills cw + 1, so weeks must run in ascending order.
    c.cw = week;
    if (!playWeek(c, rng, ledger, choices.planner, observer)) ++result.weeksRunWithRepeatedCode;
    if (observer) observer->afterWeek(c, week);
  }
  finalTally(c);
  result.verdict = verdictEntry(c);
  if (observer) observer->afterTally(c, result.verdict);
  return result;
}

std::uint64_t campaignSeed(std::uint64_t runSeed, long index) {
  // A negative index also returns the run's seed unmixed.
  if (index <= 0) return runSeed;
  // splitmix64 over the run's seed and the index: neighbouring campaigns and
  // neighbouring runs share nothing.
  std::uint64_t z = runSeed + 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(index);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace tw
