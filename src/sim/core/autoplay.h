#pragma once
// A whole campaign played without a screen, in the game's own order: the
// player's manager plans every week through the manager's-choice button.
// The command-line simulator, the benchmarks and the long-run tests use it.
#include <cstdint>

#include "sim/core/campaign.h"
#include "sim/core/random.h"

namespace tw {

struct CampaignLedger;
class PlayerPlanner;

// The player's choices; 0 means "draw it".
struct AutoplayChoices {
  int party = 0;
  int focus = 0;
  int manager = 0;
  // How the player plans each week; none: the manager's-choice button.
  PlayerPlanner* planner = nullptr;
};

// Hooks for the simulator's reports; every one does nothing unless overridden.
class AutoplayObserver {
 public:
  virtual ~AutoplayObserver() = default;
  virtual void afterSetUp(const Campaign&) {}
  // The week planned, just before it resolves.
  virtual void beforeResolve(const Campaign&) {}
  virtual void afterWeek(const Campaign&, int /*week*/) {}
  virtual void afterTally(const Campaign&, int /*verdict*/) {}
};

// The manager's-choice button is pressed again while the week's plan holds
// one code twice, as a player would, up to this many presses in all.
inline constexpr int kMaxManagerPresses = 50;

struct AutoplayResult {
  int verdict = 0;
  int weeksRunWithRepeatedCode = 0;  // weeks still refused after every press
};

// The manager's-choice button pressed, and the rows copied into the agenda,
// until the week's plan passes the week check or kMaxManagerPresses presses
// are made. Returns the presses made.
int pressUntilAccepted(Campaign& c, Random& rng);

// Set-up: initVar, newgame, agendaVar, cw := 1, the party, managerVar and
// focusVar, the focus, scAddfocus, the player's manager committed. A ledger
// given is cleared and gets the opening step.
void setUpCampaign(Campaign& c, Random& rng, const AutoplayChoices& choices,
                   CampaignLedger* ledger = nullptr);
// One week: the workroom's entry, the player's plan (the manager's-choice
// presses unless a planner is given), runAgenda (writing the week into the
// ledger, if one is given). Returns false when the week ran with a plan the
// next control would refuse.
bool playWeek(Campaign& c, Random& rng, CampaignLedger* ledger = nullptr,
              PlayerPlanner* planner = nullptr, AutoplayObserver* observer = nullptr);
// Set-up, ten weeks, the final tally and the verdict; with a ledger, every
// week's causes. The seed of the run's campaign i (from 0) is
// campaignSeed(seed, i).
AutoplayResult autoplayCampaign(Campaign& c, Random& rng, const AutoplayChoices& choices,
                                AutoplayObserver* observer = nullptr,
                                CampaignLedger* ledger = nullptr);

// The seed of campaign `index` (from 0) of a run of seed `runSeed`: the
// first campaign keeps the run's seed, so a run of one campaign is the first
// campaign of every longer run of that seed.
std::uint64_t campaignSeed(std::uint64_t runSeed, long index);

}  // namespace tw
