#pragma once
// What the week planned so far will do before it runs: what each row costs
// and whether the funds left before it cover it, the rows that fail for
// certain this week, the rows that repeat a code, and the dirty rows with
// their odds of being found out. Reads the planner's selections; draws nothing.
#include <vector>

#include "sim/actions/prices.h"
#include "sim/core/campaign.h"

namespace tw {

struct RowCheck {
  int slot = 0;
  int code = kNotPlanned;
  // Price plus fine: what the row takes from the funds when it is paid for.
  double cost = 0;
  // The funds left by the rows above it (money raised not counted, as it may
  // not come in) are short of its price: it will not run.
  bool unpaid = false;
  SureFailure sure = SureFailure::none;
  bool repeated = false;
  // A dirty strategy, a take from companies or corruption.
  bool dirty = false;
  // Chance of being found out, in percent; only for a dirty row that can be.
  bool detectable = false;
  double foundOut = 0;
};

struct WeekCheck {
  double funds = 0;  // the player's funds at the start of the week
  double cost = 0;   // every planned row's cost
  std::vector<RowCheck> rows;
  double left() const { return funds - cost; }
  bool overBudget() const { return cost > funds; }
  int dirtyRows() const;
};

// Dirty rows: the strategy category, take from companies and corruption.
bool isDirtyCode(int code);

// The check of week `cw` for the player's party.
WeekCheck checkWeek(const Campaign& c);

}  // namespace tw
