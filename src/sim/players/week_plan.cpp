/*
 * Copies the selected party's week out of the campaign and writes it back, so a planner can alter
 * a plan without touching the campaign.
 */
#include "sim/players/week_plan.h"

#include "sim/core/flow.h"
#include "sim/rivals/rivals.h"

namespace tw {

WeekPlan weekPlanOf(const Campaign& c) {
  WeekPlan plan;
  // Outside the campaign's weeks the plan stays empty, and applying it changes nothing.
  if (c.cw < 1 || c.cw > kWeeks) return plan;
  const int p = c.selparty;
  plan.first = firstSlotOfWeek(c, c.cw);
  plan.count = slotsInWeek(c, c.cw);
  if (plan.count > WeekPlan::kMostSlots) plan.count = WeekPlan::kMostSlots;
  for (int i = 0; i < plan.count; ++i) {
    plan.codes[i] = c.agenda[p][plan.first + i];
    plan.targets[i] = c.targetparty[p][plan.first + i];
  }
  return plan;
}

void applyWeekPlan(Campaign& c, const WeekPlan& plan) {
  const int p = c.selparty;
  if (p < 1 || p > kParties) return;
  for (int i = 0; i < plan.count; ++i) {
    const int n = plan.first + i;
    if (n < 1 || n > kSlots) continue;
    const int code = plan.codes[i];
    c.agenda[p][n] = code;
    c.sel3[n] = code;
    c.sel1[n] = categoryOfCode(code);
    c.sel2[n] = positionOfCode(code);
    const int t = plan.targets[i];
    // A target of 0 or the party itself is skipped, leaving the slot's earlier target in place.
    if (t >= 1 && t <= kParties && t != p) c.targetparty[p][n] = t;
  }
}

}  // namespace tw
