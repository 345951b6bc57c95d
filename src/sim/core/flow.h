#pragma once
// Campaign flow: the opening step, committing a manager and what happens to
// the state around each week.
#include "sim/core/campaign.h"
#include "sim/core/random.h"

namespace tw {

struct CampaignLedger;

// The opening step: draws the rivals' focus and manager, commits the rivals'
// managers and adds every party's focus moves to week column 1. A repeated
// opening step (the player went back and chose again) replaces the earlier
// focus moves rather than stacking a second set on top of them. With a
// ledger, the moves in force are its week 0.
void scAddfocus(Campaign& c, Random& rng, CampaignLedger* ledger = nullptr);

// Puts party p's chosen manager (`selmanager`[p]) in force.
void commitManager(Campaign& c, int party);

// Workroom entry: surveys and statistics of week `cw`, the calendar, the
// rivals' plan and the planner's selections cleared.
void enterWorkroom(Campaign& c, Random& rng);

// Result of checking the player's week plan.
enum WeekWarning { kPlanAccepted = 0, kPlanSlotEmpty = 1, kPlanDuplicate = 2 };
// The next control's check: every slot chosen in the planner, no agenda code
// twice in the player's week.
int scWeekCheck(const Campaign& c);

// Closing the agenda panel: the planner's rows become the player's agenda.
void copySelectionsToAgenda(Campaign& c);

// The week's slots: first slot and count, from the calendar.
inline int firstSlotOfWeek(const Campaign& c, int week) {
  return c.nourut[week][0];
}
inline int slotsInWeek(const Campaign& c, int week) {
  return c.nourut[week][1];
}

}  // namespace tw
