#pragma once
// One campaign's story in plain text, from its cause ledger: week by week,
// the biggest moves of voters and what made them.
#include <cstdio>

#include "sim/core/campaign.h"
#include "sim/ledger/ledger.h"

namespace tw::simtool {

// The moves told per week.
inline constexpr int kMovesPerWeek = 5;

void printStory(std::FILE* out, const Campaign& c, const CampaignLedger& ledger, int verdict,
                std::uint64_t seed);

}  // namespace tw::simtool
