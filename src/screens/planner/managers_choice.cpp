#include "screens/planner/managers_choice.h"

#include "sim/core/autoplay.h"
#include "sim/core/flow.h"
#include "sim/rivals/rivals.h"

namespace tw {

int planWeekByManager(Campaign& c, Random& rng) {
  // The same presses, in the same order, as the simulator's player makes,
  // so a campaign planned this way on screen draws what the simulator draws.
  int presses = 0;
  do {
    pressManagersChoice(c, rng);
    copySelectionsToAgenda(c);
    ++presses;
  } while (scWeekCheck(c) != kPlanAccepted && presses < kMaxManagerPresses);
  return presses;
}

bool repeatsInWeek(const Campaign& c, int slot) {
  if (c.cw < 1 || c.cw > kWeeks) return false;
  const int code = c.sel3[slot];
  if (code == kNotPlanned) return false;
  const int first = firstSlotOfWeek(c, c.cw);
  const int last = first + slotsInWeek(c, c.cw) - 1;
  for (int n = first; n <= last; ++n)
    if (n != slot && c.sel3[n] == code) return true;
  return false;
}

}  // namespace tw
