#pragma once
// The steps of a campaign as the screens that run them announce them: the set-up done (the
// manager selection's next control, or in a ranked campaign the service's set-up), a week
// resolved (the week report's entry) and the count entered for the first time (its final
// tally). Whoever must act on a step listens: the campaign's record (--draws, --json) and
// anything else that keeps the campaign.
//
//   context.steps.listen(record);              // an AutoplayObserver, as the simulator's
//   context.steps.weekResolved(campaign, cw);  // from the screen that resolved it
#include <vector>

#include "sim/core/autoplay.h"
#include "sim/core/campaign.h"

namespace tw {

class CampaignSteps {
 public:
  // `listener` hears every later step, after those that listened before it; it must
  // outlive the announcements.
  void listen(AutoplayObserver& listener) { listeners_.push_back(&listener); }

  void setUpDone(const Campaign& c) {
    for (AutoplayObserver* each : listeners_) each->afterSetUp(c);
  }
  void weekResolved(const Campaign& c, int week) {
    for (AutoplayObserver* each : listeners_) each->afterWeek(c, week);
  }
  // The count's final tally, once a campaign: coming back to the count from the debrief
  // announces nothing.
  void countEntered(const Campaign& c, int verdict) {
    for (AutoplayObserver* each : listeners_) each->afterTally(c, verdict);
  }

 private:
  std::vector<AutoplayObserver*> listeners_;
};

}  // namespace tw
