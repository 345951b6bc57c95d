#include "sim/core/flow.h"

#include <algorithm>
#include <cstdint>

#include "sim/actions/actions.h"
#include "sim/core/tables.h"
#include "sim/ledger/ledger.h"
#include "sim/polls/polls.h"

namespace tw {

namespace {
// Integer part of a draw in [1, limit + 1), kept inside 1..limit whatever the
// source returns.
int drawWhole(Random& rng, int limit) {
  const double value = rng.uniform(1, limit + 1);
  const int whole = static_cast<int>(value >= 1 ? value : 1);
  return std::clamp(whole, 1, limit);
}
}  // namespace

void scAddfocus(Campaign& c, Random& rng, CampaignLedger* ledger) {
  int r1 = 0, r2 = 0;
  rivalsOf(c.selparty, r1, r2);
  c.selfocus[r1] = drawWhole(rng, kFocuses);
  c.selfocus[r2] = drawWhole(rng, kFocuses);
  c.selmanager[r1] = drawWhole(rng, kManagers);
  c.selmanager[r2] = drawWhole(rng, kManagers);
  commitManager(c, r1);
  commitManager(c, r2);

  // Nothing but the opening step changes week column 1 before the first
  // week, so starting again from the starting table undoes earlier moves.
  for (int q = 0; q <= kParties; ++q)
    for (int s = 1; s <= 3; ++s) voters(c, q)[s][1] = c.init[q][s];
  double moved[kParties + 1][4] = {};
  for (int s = 1; s <= 3; ++s)
    for (int p = 1; p <= kParties; ++p) {
      const int f = c.selfocus[p];
      if (f < 1 || f > kFocuses) continue;
      moved[p][s] = c.focus[f][s] * 200000;
      voters(c, p)[s][1] += moved[p][s];
      c.voter0[s][1] -= moved[p][s];
    }
  if (!ledger) return;
  // Each party's focus is a cause of its own in the ledger's week 0.
  WeekLedger& opening = beginWeek(*ledger, 0);
  for (int p = 1; p <= kParties; ++p) {
    LedgerEntry e;
    e.cause = Cause::focus;
    e.party = p;
    e.code = c.selfocus[p];
    for (int s = 1; s <= 3; ++s) {
      e.change.voters[p][s] = moved[p][s];
      e.change.voters[0][s] = -moved[p][s];
    }
    addEntry(opening, e);
  }
}

void commitManager(Campaign& c, int party) {
  const int m = c.selmanager[party];
  if (party < 1 || party > kParties || m < 1 || m > kManagers) return;
  const int row = (party - 1) * kManagers + m - 1;
  c.mng[row][0] = c.mng[row][1];
}

void enterWorkroom(Campaign& c, Random& rng) {
  c.showm = 0;
  scSurvey(c, rng, c.cw);
  scStats(c, c.cw);
  scNourut(c);
  addAgenda(c, rng);
  resetAgenda(c);
}

int scWeekCheck(const Campaign& c) {
  const int first = firstSlotOfWeek(c, c.cw);
  const int last = first + slotsInWeek(c, c.cw) - 1;
  for (int n = first; n <= last; ++n)
    if (c.sel3[n] == kNotPlanned) return kPlanSlotEmpty;
  const int p = c.selparty;
  // Codes seen so far this week, one bit each (a code off the table stands
  // for itself by value).
  std::uint64_t seen[2] = {};
  for (int n = first; n <= last; ++n) {
    const int code = c.agenda[p][n];
    if (code < 0 || code >= 128) {
      for (int m = n + 1; m <= last; ++m)
        if (c.agenda[p][m] == code) return kPlanDuplicate;
      continue;
    }
    const std::uint64_t bit = std::uint64_t{1} << (code % 64);
    if (seen[code / 64] & bit) return kPlanDuplicate;
    seen[code / 64] |= bit;
  }
  return kPlanAccepted;
}

void copySelectionsToAgenda(Campaign& c) {
  const int first = firstSlotOfWeek(c, c.cw);
  const int last = first + slotsInWeek(c, c.cw) - 1;
  for (int n = first; n <= last; ++n) c.agenda[c.selparty][n] = c.sel3[n];
}

}  // namespace tw
