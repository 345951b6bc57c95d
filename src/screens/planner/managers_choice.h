#pragma once
// The manager's-choice button: the manager plans the whole week afresh and,
// as a player would, presses again while the week holds one agenda code
// twice, up to kMaxManagerPresses presses. The rows then become the agenda.
#include "sim/core/campaign.h"
#include "sim/core/random.h"

namespace tw {

// Returns the presses made.
int planWeekByManager(Campaign& c, Random& rng);

// Whether the row of `slot` holds a code that another slot of the week holds too.
bool repeatsInWeek(const Campaign& c, int slot);

}  // namespace tw
