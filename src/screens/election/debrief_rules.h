#pragma once
// The debrief's rules that draw nothing: the race week by week, the
// player's biggest gains and losses with their causes in words, each
// segment's share and the cause that moved it most, and the lines under
// them, all from the campaign and its cause ledger.
#include <string>
#include <vector>

#include "sim/core/campaign.h"
#include "sim/ledger/ledger.h"
#include "sim/players/coach.h"
#include "text/text_table.h"

namespace tw {

// Each party's share of the three parties' voters in week columns 1..11,
// and the three surveys' readings of the player's party in weeks 1..10,
// each counted among the three parties so it reads against the same lines.
// After the count a column of its own: each party's share of the final
// tally, the abstainers its reputation won included, so the chart's last
// leader is the count's winner, and what the tally took from its own voters
// and from reputation.
struct RaceChart {
  double share[kParties + 1][kColumns]{};  // [party 1..3][column 1..lastColumn]
  double survey[3][kWeeks + 1]{};          // [survey 0..2][week 1..10]
  bool surveyKnown[kWeeks + 1]{};          // the campaign holds that week's surveys
  int lastColumn = kColumns - 1;
  bool counted = false;  // the count column is in
  double countShare[kParties + 1]{};
  double ownVotes[kParties + 1]{};
  double reputationVotes[kParties + 1]{};
  double top = 0.6;  // the share at the chart's top: the highest reading, rounded up
};
RaceChart raceChart(const Campaign& c, int lastColumn = kColumns - 1);

// One of the player's gains or losses: who did what, and the voters it
// moved (negative for a loss).
struct DebriefMove {
  std::string words;
  double votes = 0;
};

// A voter segment of the player's party: its name, its share at the start
// and at the end ("31% → 28%"), and the cause that moved it most.
struct DebriefSegment {
  std::string name;
  double startShare = 0, endShare = 0;
  std::string cause;  // "Moved most by: Week 6 · ... (−4.1 points)"
};

// The gains and the losses listed, at most.
inline constexpr std::size_t kDebriefMoves = 5;

struct Debrief {
  std::vector<DebriefMove> gains, losses;
  DebriefSegment segments[4];
  std::string closing;    // the drift and the reputation share
  std::string continued;  // empty unless the campaign was continued from a save
};
Debrief debriefOf(const Campaign& c, const CampaignLedger& ledger, const TextTable& text);

// The party leading the chart's last column: the count's when it is in.
int lastLeader(const RaceChart& chart);
// "Arrow Party 41.3%: 26.45 M own voters + 11.40 M from reputation".
std::string countLine(const RaceChart& chart, int party, const TextTable& text);

// Whether the rules of week `week` forbid the action of `code` (an
// open-air rally before the news allows them).
bool notAllowedInWeek(const Campaign& c, int code, int week);
// "Week 6 · Arrow Party: black campaign, level 2, against you (found out)";
// an action the week forbids reads "(not allowed this week)".
std::string causeWords(const Campaign& c, const LedgerEntry& e, int week, const TextTable& text);
// A page of the coach's advice: "Coach · Week 3 · +4.1 points expected",
// then a line per slot it would have planned otherwise: "slot 1: cadre
// recruitment, level 3, instead of door-to-door campaign, level 2"; a
// plan nothing beat says so.
struct CoachPage {
  std::string heading;
  std::vector<std::string> changes;
};
CoachPage coachPage(const Campaign& c, const WeekAdvice& advice, const TextTable& text);
// " (+3 more)": the changes a page has no room for.
std::string coachMore(int more, const TextTable& text);

// Voters in thousands with a sign: "+1,234 K", "−87 K".
std::string signedThousands(double votes);

}  // namespace tw
