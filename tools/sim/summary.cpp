/*
 * Adds up campaign outcomes per party and prints them as a table, player win rates and verdict
 * counts. Each add updates running sums and extremes, so no outcome is stored, and print can be
 * called at any point without changing the totals. Party numbers index the array directly from 1,
 * leaving element 0 unused.
 */
#include "summary.h"

#include <algorithm>
#include <cmath>

#include "sim/polls/polls.h"

namespace tw::simtool {

// With 0 wins in 10, centre and half are both about 0.139, giving roughly [0, 0.278] where a plain
// normal interval would shrink to a point. The clamps remove rounding spill beyond 0 and 1.
Interval wilsonInterval(long wins, long n) {
  if (n <= 0) return {};
  constexpr double z = 1.959963984540054;  // the normal quantile of 97.5%
  const double trials = static_cast<double>(n);
  const double p = static_cast<double>(wins) / trials;
  const double z2n = z * z / trials;
  const double centre = (p + z2n / 2) / (1 + z2n);
  const double half = z * std::sqrt(p * (1 - p) / trials + z2n / (4 * trials)) / (1 + z2n);
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

void Summary::add(const CampaignOutcome& o) {
  for (int p = 1; p <= kParties; ++p) {
    PartyFigures& f = parties_[p];
    const double tally = o.tallies[p];
    // The first campaign seeds both extremes; otherwise the initial 0 would remain the minimum of
    // positive tallies. This relies on campaigns_ being raised after the loop.
    if (campaigns_ == 0) f.tallyMin = f.tallyMax = tally;
    f.tallyMin = std::min(f.tallyMin, tally);
    f.tallyMax = std::max(f.tallyMax, tally);
    f.tallySum += tally;
    if (placeOf(o.kondisi, p) == 1) ++f.wins;
  }
  if (o.selparty >= 1 && o.selparty <= kParties) {
    PartyFigures& f = parties_[o.selparty];
    ++f.asPlayer;
    if (placeOf(o.kondisi, o.selparty) == 1) ++f.winsAsPlayer;
    // Verdicts outside 1 to 13 are left out, so a row can add up to less than asPlayer.
    if (o.verdict >= 1 && o.verdict <= 13) ++f.verdicts[o.verdict];
  }
  refusedWeeks_ += o.weeksRunWithRepeatedCode;
  ++campaigns_;
}

void Summary::print(std::FILE* out) const {
  std::fprintf(out, "%ld campaigns\n\n", campaigns_);
  std::fprintf(out,
               "party  win rate  wins    tally mean     tally min      tally max      as player\n");
  for (int p = 1; p <= kParties; ++p) {
    const PartyFigures& f = parties_[p];
    // Dividing by 1 when nothing was played prints zeros instead of NaN.
    const double n = campaigns_ > 0 ? static_cast<double>(campaigns_) : 1;
    std::fprintf(out, "%-5d  %6.2f%%  %-6ld  %-13.0f  %-13.0f  %-13.0f  %ld\n", p,
                 100.0 * static_cast<double>(f.wins) / n, f.wins, f.tallySum / n, f.tallyMin,
                 f.tallyMax, f.asPlayer);
  }
  std::fprintf(out, "\n");
  for (int p = 1; p <= kParties; ++p) {
    const PartyFigures& f = parties_[p];
    const Interval i = wilsonInterval(f.winsAsPlayer, f.asPlayer);
    // The base is the campaigns where the player led this party, unlike the table's win rate,
    // which divides by all campaigns.
    const double rate = f.asPlayer > 0 ? static_cast<double>(f.winsAsPlayer) / f.asPlayer : 0;
    std::fprintf(out, "player win rate %d: %.2f%% [%.2f%%, %.2f%%] of %ld\n", p, 100 * rate,
                 100 * i.low, 100 * i.high, f.asPlayer);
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
