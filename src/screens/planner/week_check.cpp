#include "screens/planner/week_check.h"

#include <algorithm>

#include "screens/planner/managers_choice.h"
#include "sim/core/agenda_types.h"
#include "sim/core/flow.h"
#include "sim/rivals/rivals.h"

namespace tw {

namespace {
using namespace agenda;

// The chance, in percent, that a dirty row's deed comes out.
void detectionOdds(const Campaign& c, RowCheck& row) {
  const int type = codeType(row.code);
  if (type == kHijackPartyElite) return;  // the hijack has no one watching
  const Chances odds = expectedChances(c, row.code, row.slot, c.selparty);
  double out = 0;
  if (type == kTakeFromCompanies) {
    // Exposed when both of its rolls fall under the chance of getting the money.
    const double p = std::clamp(odds.success, 0.0, 100.0) / 100;
    out = 100 * p * p;
  } else {
    out = 100 - std::clamp(odds.unnoticed, 0.0, 100.0);
  }
  row.detectable = true;
  row.foundOut = out;
}
}  // namespace

bool isDirtyCode(int code) {
  if (!isActionCode(code)) return false;
  const int type = codeType(code);
  return categoryOfType(type) == category::kStrategy || type == kTakeFromCompanies ||
         type == kCorruption;
}

int WeekCheck::dirtyRows() const {
  return static_cast<int>(
      std::count_if(rows.begin(), rows.end(), [](const RowCheck& r) { return r.dirty; }));
}

WeekCheck checkWeek(const Campaign& c) {
  WeekCheck week;
  if (c.cw < 1 || c.cw > kWeeks) return week;
  const int p = c.selparty;
  week.funds = c.fund[p][c.cw];
  // Funds are spent row by row: a row that finds too little money does not
  // run and spends nothing, while a cheaper row below it may still run.
  double balance = week.funds;
  const int first = firstSlotOfWeek(c, c.cw);
  const int slots = slotsInWeek(c, c.cw);
  for (int n = first; n < first + slots && n <= kSlots; ++n) {
    RowCheck row;
    row.slot = n;
    row.code = c.sel3[n];
    if (isActionCode(row.code)) {
      const double price = actionPrice(c, p, row.code);
      row.cost = price + actionFine(c, p, row.code);
      row.unpaid = balance < price;
      if (!row.unpaid) balance -= row.cost;
      row.sure = sureFailure(c, p, row.code, n);
      row.repeated = repeatsInWeek(c, n);
      row.dirty = isDirtyCode(row.code);
      if (row.dirty) detectionOdds(c, row);
      week.cost += row.cost;
    }
    week.rows.push_back(row);
  }
  return week;
}

}  // namespace tw
