#pragma once
// The manager's-choice button presses through pressUntilAccepted (the
// simulator's player presses the same way); the planner marks the rows that
// still repeat a code.
#include "sim/core/autoplay.h"
#include "sim/core/campaign.h"

namespace tw {

// Whether the row of `slot` holds a code that another slot of the week holds too.
bool repeatsInWeek(const Campaign& c, int slot);

}  // namespace tw
