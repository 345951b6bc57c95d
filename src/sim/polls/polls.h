#pragma once
// Surveys, statistics, the final tally and the verdict.
#include "sim/core/campaign.h"
#include "sim/core/random.h"

namespace tw {

// The three surveys of week w from voter column w.
void scSurvey(Campaign& c, Random& rng, int w);
// The player's share of each segment among the three parties in week w;
// also sets the viewed week `tcw` to w.
void scStats(Campaign& c, int w);

// Final tally from column 11: the tallies, `mytotalvote`, `kondisi` and the
// abstainer pool.
void finalTally(Campaign& c);
// Verdict on the player's result: entry 1..13 of text group 6.
int verdictEntry(const Campaign& c);
// Place 1..3 of party p read from `kondisi`.
int placeOf(int kondisi, int p);
// The final tally of party 1..3 (0 for anything else).
double partyTally(const Campaign& c, int party);
// Party 1..3's tally over the three parties' tallies (0 before the count).
double countShare(const Campaign& c, int party);
// What the count took from party 1..3's own voters at column 11; the rest of
// its tally is the abstainers its reputation won.
double ownVotesCounted(const Campaign& c, int party);

}  // namespace tw
