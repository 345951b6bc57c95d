#pragma once
// The cause ledger: for every slot of every party, what its action did to
// the electorate, the funds, the reputations and the qualities, read as the
// state before and after the action; the weekly drift and the opening
// step's focus moves are causes of their own. It lives beside the campaign,
// is filled only when a resolution is handed one, and never draws or
// changes a figure of the campaign.
#include <cstdint>

#include "sim/core/campaign.h"

namespace tw {

// The figures a cause can change, for the abstainers (0) and parties 1..3:
// a week column's voters, funds and reputations, and the qualities.
struct LedgerFigures {
  double voters[kParties + 1][4]{};  // [party 0..3][segment 0..3]
  double fund[kParties + 1]{};
  double rep[kParties + 1]{};
  double leader[kParties + 1]{};
  double elite[kParties + 1]{};
  double cadre[kParties + 1]{};
};

enum class Cause : std::uint8_t {
  focus,   // the opening step: a party's focus moves into week column 1
  action,  // one slot of one party
  drift,   // the week's drift back towards abstention
};

struct LedgerEntry {
  Cause cause = Cause::action;
  int party = 0;           // the acting party; focus: whose focus; drift: 0
  int slot = 0;            // action: the slot 1..55
  int code = kNotPlanned;  // action: the agenda code run (-1: none); focus: the focus 1..20
  int level = 0;
  int target = 0;  // the rival an aimed action went at; 0 for none or both rivals
  int flag = kFlagUnresolved;
  LedgerFigures change;  // after minus before
};

// Week 10 has eight slots of three parties, and the drift.
inline constexpr int kMaxWeekEntries = 8 * kParties + 1;

struct WeekLedger {
  bool recorded = false;
  int count = 0;
  LedgerEntry entries[kMaxWeekEntries];
};

// Week 0 holds the opening step, weeks 1..10 their resolutions. A campaign
// continued from a save has only the weeks played since it was loaded.
struct CampaignLedger {
  WeekLedger weeks[kWeeks + 1];
};

// Forgets every week (a new or a loaded campaign).
void clearLedger(CampaignLedger& ledger);
// The first week recorded (0 for the opening step), or -1 when none is.
int firstRecordedWeek(const CampaignLedger& ledger);

// The figures of week column w as they stand now.
LedgerFigures figuresOf(const Campaign& c, int w);
// after - before, figure by figure.
LedgerFigures difference(const LedgerFigures& after, const LedgerFigures& before);
// The sum of every entry's change in a week.
LedgerFigures weekChange(const WeekLedger& week);

// Starts a week afresh and returns it.
WeekLedger& beginWeek(CampaignLedger& ledger, int week);
// Adds an entry (the week keeps at most kMaxWeekEntries).
void addEntry(WeekLedger& week, const LedgerEntry& entry);

}  // namespace tw
