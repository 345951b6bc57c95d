// Resolving one campaign week: every slot of every party against a shared
// working copy of the week, the result carried into the next week's column,
// then the drift back towards abstention.
#include "sim/actions/actions.h"
#include "sim/core/flow.h"
#include "sim/core/tables.h"
#include "sim/ledger/ledger.h"
#include "sim/rivals/rivals.h"

namespace tw {

namespace {

// The start-of-week values of one week column, put back after the week.
struct ColumnSnapshot {
  double voterTables[4][4];  // [party 0..3][segment 0..3]
  double fund[4];
  double rep[4];
};

ColumnSnapshot takeSnapshot(const Campaign& c, int w) {
  ColumnSnapshot s{};
  for (int q = 0; q <= kParties; ++q) {
    for (int seg = 0; seg < 4; ++seg) s.voterTables[q][seg] = voters(c, q)[seg][w];
    s.fund[q] = c.fund[q][w];
    s.rep[q] = c.rep[q][w];
  }
  return s;
}

void restoreSnapshot(Campaign& c, int w, const ColumnSnapshot& s) {
  for (int q = 0; q <= kParties; ++q) {
    for (int seg = 0; seg < 4; ++seg) voters(c, q)[seg][w] = s.voterTables[q][seg];
    c.fund[q][w] = s.fund[q];
    c.rep[q][w] = s.rep[q];
  }
}

void copyColumn(Campaign& c, int from, int to) {
  for (int q = 0; q <= kParties; ++q) {
    for (int seg = 0; seg < 4; ++seg) voters(c, q)[seg][to] = voters(c, q)[seg][from];
    c.fund[q][to] = c.fund[q][from];
    c.rep[q][to] = c.rep[q][from];
  }
}

bool isCampaignWeek(int w) {
  return w >= 1 && w <= kWeeks;
}

// Party p's slot n: a manager's choice becomes a concrete code first, then
// the code's action runs at its level.
void runSlot(Campaign& c, Random& rng, int p, int n) {
  if (c.agenda[p][n] == kManagersChoice) c.agenda[p][n] = scManagerChoice(c, rng, p);
  const int code = c.agenda[p][n];
  if (!isActionCode(code)) return;
  c.lv[p][n] = codeLevel(code);
  actionOfType(codeType(code))(c, rng, p, c.lv[p][n], n);
}

// The slot as runSlot leaves it, with what it changed since `before`.
LedgerEntry slotEntry(const Campaign& c, int w, int p, int n, const LedgerFigures& before) {
  LedgerEntry e;
  e.cause = Cause::action;
  e.party = p;
  e.slot = n;
  e.code = isActionCode(c.agenda[p][n]) ? c.agenda[p][n] : kNotPlanned;
  e.level = e.code == kNotPlanned ? 0 : codeLevel(e.code);
  e.target = isAimedCode(e.code) ? c.targetparty[p][n] : 0;
  e.flag = c.flagenda[p][n];
  e.change = difference(figuresOf(c, w), before);
  return e;
}

}  // namespace

ActionProc actionOfType(int type) {
  static constexpr ActionProc kActions[kAgendaTypes] = {
      A00, A01, A02, A03, A04, A05, A06, A07, A08, A09, A10,
      A11, A12, A13, A14, A15, A16, A17, A18, A19, A20, A21,
  };
  if (type < 0 || type >= kAgendaTypes) return nullptr;
  return kActions[type];
}

void driftOnce(Campaign& c, int w) {
  if (w < 1 || w >= kColumns) return;
  // Share of each segment that returns to the abstainers, and the share a
  // party keeps (segment 0, the cadre members, never drifts).
  static constexpr double kReturned[4] = {0, 0.07, 0.09, 0.03};
  static constexpr double kKept[4] = {1, 0.93, 0.91, 0.97};
  for (int s = 1; s <= 3; ++s) {
    double& a = c.voterA[s][w];
    double& b = c.voterB[s][w];
    double& d = c.voterC[s][w];
    c.voter0[s][w] += kReturned[s] * (a + b + d);
    a *= kKept[s];
    b *= kKept[s];
    d *= kKept[s];
  }
}

void runAgenda(Campaign& c, Random& rng, CampaignLedger* ledger) {
  const int w = c.cw;
  if (!isCampaignWeek(w)) return;
  scNourut(c);
  const ColumnSnapshot start = takeSnapshot(c, w);
  WeekLedger* book = ledger ? &beginWeek(*ledger, w) : nullptr;

  // Slot by slot, and within a slot party 1, 2, 3: the parties act in turn
  // on the same working column.
  const int first = firstSlotOfWeek(c, w);
  const int last = first + slotsInWeek(c, w) - 1;
  for (int n = first; n <= last; ++n) {
    if (n < 1 || n > kSlots) continue;
    for (int p = 1; p <= kParties; ++p) {
      if (!book) {
        runSlot(c, rng, p, n);
        continue;
      }
      const LedgerFigures before = figuresOf(c, w);
      runSlot(c, rng, p, n);
      addEntry(*book, slotEntry(c, w, p, n, before));
    }
  }

  copyColumn(c, w, w + 1);
  restoreSnapshot(c, w, start);
  const LedgerFigures beforeDrift = book ? figuresOf(c, w + 1) : LedgerFigures{};
  for (int i = 0; i < 4; ++i) driftOnce(c, w + 1);
  if (book) {
    LedgerEntry drift;
    drift.cause = Cause::drift;
    drift.change = difference(figuresOf(c, w + 1), beforeDrift);
    addEntry(*book, drift);
  }
}

void addAgenda(Campaign& c, Random& rng) {
  const int w = c.cw;
  if (!isCampaignWeek(w)) return;
  scNourut(c);
  const int first = firstSlotOfWeek(c, w);
  const int last = first + slotsInWeek(c, w) - 1;
  for (int n = first; n <= last; ++n)
    for (int p = 1; p <= kParties; ++p)
      if (p != c.selparty) scAI(c, rng, p, n);
}

void resetAgenda(Campaign& c) {
  const int w = c.cw;
  if (!isCampaignWeek(w)) return;
  scNourut(c);
  const int first = firstSlotOfWeek(c, w);
  const int last = first + slotsInWeek(c, w) - 1;
  for (int n = first; n <= last; ++n) {
    c.sel1[n] = 0;
    c.sel2[n] = 0;
    c.sel3[n] = kNotPlanned;
  }
}

}  // namespace tw
