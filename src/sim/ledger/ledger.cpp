/*
 * Measures what a cause did to the campaign by comparing two snapshots, and keeps the results week
 * by week. figuresOf takes a snapshot, difference turns two into a change, and beginWeek and
 * addEntry file it for weekChange to sum.
 */
#include "sim/ledger/ledger.h"

namespace tw {

// Old entries stay in the arrays; readers stop at count, so resetting it is enough.
void clearLedger(CampaignLedger& ledger) {
  for (WeekLedger& week : ledger.weeks) {
    week.recorded = false;
    week.count = 0;
  }
}

int firstRecordedWeek(const CampaignLedger& ledger) {
  for (int w = 0; w <= kWeeks; ++w)
    if (ledger.weeks[w].recorded) return w;
  return -1;
}

LedgerFigures figuresOf(const Campaign& c, int w) {
  LedgerFigures f;
  for (int q = 0; q <= kParties; ++q) {
    for (int s = 0; s < 4; ++s) f.voters[q][s] = voters(c, q)[s][w];
    f.fund[q] = c.fund[q][w];
    // The qualities below have no week index: they are read as they are now, so a before snapshot
    // must be taken before the action runs.
    f.rep[q] = c.rep[q][w];
    f.leader[q] = c.leader[q];
    f.elite[q] = c.elite[q];
    f.cadre[q] = c.cadre[q];
  }
  return f;
}

namespace {

// A figure added to LedgerFigures must be added here and in figuresOf too, or it stays 0 in each
// result.
template <class Op>
LedgerFigures combine(const LedgerFigures& a, const LedgerFigures& b, Op op) {
  LedgerFigures f;
  for (int q = 0; q <= kParties; ++q) {
    for (int s = 0; s < 4; ++s) f.voters[q][s] = op(a.voters[q][s], b.voters[q][s]);
    f.fund[q] = op(a.fund[q], b.fund[q]);
    f.rep[q] = op(a.rep[q], b.rep[q]);
    f.leader[q] = op(a.leader[q], b.leader[q]);
    f.elite[q] = op(a.elite[q], b.elite[q]);
    f.cadre[q] = op(a.cadre[q], b.cadre[q]);
  }
  return f;
}

}  // namespace

LedgerFigures difference(const LedgerFigures& after, const LedgerFigures& before) {
  return combine(after, before, [](double a, double b) { return a - b; });
}

LedgerFigures weekChange(const WeekLedger& week) {
  LedgerFigures sum;
  for (int i = 0; i < week.count; ++i)
    sum = combine(sum, week.entries[i].change, [](double a, double b) { return a + b; });
  return sum;
}

WeekLedger& beginWeek(CampaignLedger& ledger, int week) {
  WeekLedger& w = ledger.weeks[week];
  w.recorded = true;
  w.count = 0;
  return w;
}

void addEntry(WeekLedger& week, const LedgerEntry& entry) {
  // With three parties the limit is 8 * 3 + 1 = 25; a further entry is dropped and missing from
  // weekChange.
  if (week.count < kMaxWeekEntries) week.entries[week.count++] = entry;
}

}  // namespace tw
