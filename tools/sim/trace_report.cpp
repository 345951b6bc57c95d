/*
 * Prints one campaign as text while it is being played, through the observer calls for set-up,
 * each week and the final tally. The weekly state sits in columns, where column w holds the start
 * of week w, so set-up prints column 1 and each week prints the column after its own. The output
 * stream is borrowed and is not closed here.
 */
#include "trace_report.h"

#include "sim/core/flow.h"

namespace tw::simtool {

namespace {
// Indexed by the same number as the voter rows, with 0 for the abstainers, so the order must stay.
const char* const kPartyNames[4] = {"abstainers", "party 1", "party 2", "party 3"};
}

void TraceReport::state(const Campaign& c, int column) {
  for (int q = 0; q <= kParties; ++q) {
    const auto& v = voters(c, q);
    std::fprintf(out_, "  %-10s voters %.2f / %.2f / %.2f / %.2f  fund %.0f  rep %.2f",
                 kPartyNames[q], v[0][column], v[1][column], v[2][column], v[3][column],
                 c.fund[q][column], c.rep[q][column]);
    // Row 0 is no party and gets no leadership figures. These have no week column, so they show
    // the values at the moment of the call.
    if (q > 0)
      std::fprintf(out_, "  leader %.2f elite %.2f cadre %.2f", c.leader[q], c.elite[q],
                   c.cadre[q]);
    std::fprintf(out_, "\n");
  }
}

void TraceReport::afterSetUp(const Campaign& c) {
  std::fprintf(out_, "set-up: player party %d\n", c.selparty);
  for (int p = 1; p <= kParties; ++p)
    std::fprintf(out_, "  party %d focus %d manager %d\n", p, c.selfocus[p], c.selmanager[p]);
  std::fprintf(out_, "week 1 starts:\n");
  state(c, 1);
}

void TraceReport::afterWeek(const Campaign& c, int week) {
  std::fprintf(out_, "week %d (disaster %g, media trend %g, monitor %g, commission %g):\n", week,
               c.bencana[week], c.gadget[week], c.kpu[week], c.kpk[week]);
  const int first = firstSlotOfWeek(c, week);
  // The last slot is inclusive: a week starting at slot 5 with 4 slots covers 5 to 8.
  const int last = first + slotsInWeek(c, week) - 1;
  for (int p = 1; p <= kParties; ++p) {
    std::fprintf(out_, "  party %d slots:", p);
    for (int n = first; n <= last; ++n)
      std::fprintf(out_, " %d:[code %d lv %d flag %d]", n, c.agenda[p][n], c.lv[p][n],
                   c.flagenda[p][n]);
    std::fprintf(out_, "\n");
  }
  std::fprintf(out_, " after week %d:\n", week);
  // After week 1 this prints column 2, the state week 2 begins with.
  state(c, week + 1);
}

void TraceReport::afterTally(const Campaign& c, int verdict) {
  std::fprintf(out_,
               "final tally: party 1 %.0f, party 2 %.0f, party 3 %.0f; ranking %d; "
               "abstainer pool %.0f; verdict %d\n",
               c.voterAall, c.voterBall, c.voterCall, c.kondisi, c.abstainerPool, verdict);
}

}  // namespace tw::simtool
