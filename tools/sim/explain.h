#pragma once
// One campaign's story in plain text, from its cause ledger: week by week,
// the biggest moves of voters and what made them.
#include <cstdio>

#include "sim/core/campaign.h"
#include "sim/ledger/ledger.h"
#include "sim/players/coach.h"

namespace tw::simtool {

// The moves told per week.
inline constexpr int kMovesPerWeek = 5;

// A line per week the coach advised: "coach week 3: slot 1 cadre recruitment
// at level 3 against party 2 instead of door to door at level 2 (+4.1 points
// expected)".
void printCoach(std::FILE* out, const Coach& coach);

void printStory(std::FILE* out, const Campaign& c, const CampaignLedger& ledger, int verdict,
                std::uint64_t seed);

}  // namespace tw::simtool
