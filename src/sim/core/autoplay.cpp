#include "sim/core/autoplay.h"

#include "sim/actions/actions.h"
#include "sim/core/flow.h"
#include "sim/core/tables.h"
#include "sim/ledger/ledger.h"
#include "sim/polls/polls.h"
#include "sim/rivals/rivals.h"

namespace tw {

namespace {
int chosenOrDrawn(Random& rng, int chosen, int count) {
  if (chosen >= 1 && chosen <= count) return chosen;
  return 1 + rng.pick(count);
}
}  // namespace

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
  return presses;
}

bool playWeek(Campaign& c, Random& rng, CampaignLedger* ledger) {
  enterWorkroom(c, rng);
  pressUntilAccepted(c, rng);
  const bool accepted = scWeekCheck(c) == kPlanAccepted;
  runAgenda(c, rng, ledger);
  return accepted;
}

AutoplayResult autoplayCampaign(Campaign& c, Random& rng, const AutoplayChoices& choices,
                                AutoplayObserver* observer, CampaignLedger* ledger) {
  AutoplayResult result;
  setUpCampaign(c, rng, choices, ledger);
  if (observer) observer->afterSetUp(c);
  for (int week = 1; week <= kWeeks; ++week) {
    c.cw = week;
    if (!playWeek(c, rng, ledger)) ++result.weeksRunWithRepeatedCode;
    if (observer) observer->afterWeek(c, week);
  }
  finalTally(c);
  result.verdict = verdictEntry(c);
  if (observer) observer->afterTally(c, result.verdict);
  return result;
}

}  // namespace tw
