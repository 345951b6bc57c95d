#include "summary.h"

#include <algorithm>

#include "sim/polls/polls.h"

namespace tw::simtool {

void Summary::add(const Campaign& c, const AutoplayResult& result) {
  const double tallies[4] = {0, c.voterAall, c.voterBall, c.voterCall};
  for (int p = 1; p <= kParties; ++p) {
    PartyFigures& f = parties_[p];
    if (campaigns_ == 0) f.tallyMin = f.tallyMax = tallies[p];
    f.tallyMin = std::min(f.tallyMin, tallies[p]);
    f.tallyMax = std::max(f.tallyMax, tallies[p]);
    f.tallySum += tallies[p];
    if (placeOf(c.kondisi, p) == 1) ++f.wins;
  }
  if (c.selparty >= 1 && c.selparty <= kParties) {
    ++parties_[c.selparty].asPlayer;
    if (result.verdict >= 1 && result.verdict <= 13)
      ++parties_[c.selparty].verdicts[result.verdict];
  }
  refusedWeeks_ += result.weeksRunWithRepeatedCode;
  ++campaigns_;
}

void Summary::print(std::FILE* out) const {
  std::fprintf(out, "%ld campaigns\n\n", campaigns_);
  std::fprintf(out,
               "party  win rate  wins    tally mean     tally min      tally max      as player\n");
  for (int p = 1; p <= kParties; ++p) {
    const PartyFigures& f = parties_[p];
    const double n = campaigns_ > 0 ? static_cast<double>(campaigns_) : 1;
    std::fprintf(out, "%-5d  %6.2f%%  %-6ld  %-13.0f  %-13.0f  %-13.0f  %ld\n", p,
                 100.0 * static_cast<double>(f.wins) / n, f.wins, f.tallySum / n, f.tallyMin,
                 f.tallyMax, f.asPlayer);
  }
  std::fprintf(out, "\nverdict entries when the party was the player's (entry:count)\n");
  for (int p = 1; p <= kParties; ++p) {
    std::fprintf(out, "party %d:", p);
    for (int v = 1; v <= 13; ++v) std::fprintf(out, " %d:%ld", v, parties_[p].verdicts[v]);
    std::fprintf(out, "\n");
  }
  std::fprintf(out, "\nweeks run with one code twice after %d presses: %ld\n", kMaxManagerPresses,
               refusedWeeks_);
}

}  // namespace tw::simtool
