/*
 * Replaces the codes of the week's slots with random distinct ones, keeping the slots' targets.
 */
#include "sim/players/players.h"

#include "sim/core/autoplay.h"
#include "sim/core/flow.h"
#include "sim/players/week_plan.h"
#include "sim/rivals/rivals.h"

namespace tw {

bool RandomPlanner::planWeek(Campaign& c, Random& rng) {
  WeekPlan plan = weekPlanOf(c);
  for (int i = 0; i < plan.count; ++i) {
    int code;
    // The redraw can end because 65 legal codes far outnumber the 8 slots.
    do code = kLegalCodes[rng.pick(kLegalCodeCount)];
    while (plan.holdsBefore(code, i));
    plan.codes[i] = code;
  }
  applyWeekPlan(c, plan);
  return scWeekCheck(c) == kPlanAccepted;
}

}  // namespace tw
