#pragma once
// What the ledger tells: the biggest moves of voters and their causes, the
// player's gains and losses, and who moved each segment's share. Read by the
// simulator's plain-text story and by the debrief after the count.
#include <vector>

#include "sim/core/campaign.h"
#include "sim/ledger/ledger.h"

namespace tw {

// One party's voters as one cause moved them.
struct VoterMove {
  int week = 0;   // 0 the opening step, 1..10 a week
  int entry = 0;  // its place in the week's ledger
  int party = 0;  // whose voters, 1..3
  double segments[4]{};
  double total = 0;  // all four segments
};

// The ledger entry a move came from.
const LedgerEntry& entryOf(const CampaignLedger& ledger, const VoterMove& move);

// The moves of a week (every cause but the drift, every party it changed),
// the largest first whichever way they went, at most `count`.
std::vector<VoterMove> biggestMoves(const CampaignLedger& ledger, int week, int count);
// What the week's drift took back from each party (negative), 0 for the
// abstainers' slot and for a week not recorded.
void driftOfWeek(const CampaignLedger& ledger, int week, double (&taken)[kParties + 1]);

// A voter segment of the player's party over the weeks recorded.
struct SegmentStory {
  double startShare = 0;  // of the three parties' voters in the segment
  double endShare = 0;
  // The cause that moved the share most, and by how much (a fraction);
  // week -1 when nothing moved it.
  int week = -1;
  int entry = 0;
  double shareMoved = 0;
};

struct PlayerStory {
  int firstWeek = -1;             // the first week recorded (0: the whole campaign)
  int lastWeek = -1;              // the last week resolved
  std::vector<VoterMove> gains;   // the biggest gains of the player's voters, largest first
  std::vector<VoterMove> losses;  // the biggest losses, largest first
  double drift = 0;               // the player's voters the weekly drift took back (negative)
  // Abstainers shared to the player by reputation at the count; 0 before it.
  double reputationVotes = 0;
  SegmentStory segments[4];  // cadre members, first-time, swing, critical
};

// The player's story of the campaign: `count` gains and losses at most,
// leaving out the drift, which takes the same part from every party.
PlayerStory playerStory(const Campaign& c, const CampaignLedger& ledger, int count = 5);

// Each party's share of the three parties' voters in week column w (1..11).
double partyShare(const Campaign& c, int party, int w);

}  // namespace tw
