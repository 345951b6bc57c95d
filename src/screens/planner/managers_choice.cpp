/*
 * Compares a slot's code with the other slots of the current week, stopping at the first match.
 */
#include "screens/planner/managers_choice.h"

#include "sim/core/flow.h"

namespace tw {

bool repeatsInWeek(const Campaign& c, int slot) {
  if (c.cw < 1 || c.cw > kWeeks) return false;
  const int code = c.sel3[slot];
  // Rows without a code never count as repeats.
  if (code == kNotPlanned) return false;
  const int first = firstSlotOfWeek(c, c.cw);
  const int last = first + slotsInWeek(c, c.cw) - 1;
  for (int n = first; n <= last; ++n)
    if (n != slot && c.sel3[n] == code) return true;
  return false;
}

}  // namespace tw
