#include "sim/ledger/story.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

bool isParty(int p) {
  return p >= 1 && p <= kParties;
}

VoterMove moveOf(const LedgerEntry& e, int week, int entry, int party) {
  VoterMove m;
  m.week = week;
  m.entry = entry;
  m.party = party;
  for (int s = 0; s < 4; ++s) {
    m.segments[s] = e.change.voters[party][s];
    m.total += m.segments[s];
  }
  return m;
}

// The `count` moves of the largest size, largest first; an equal size keeps
// the ledger's order.
template <class Size>
void keepLargest(std::vector<VoterMove>& moves, int count, Size size) {
  std::stable_sort(moves.begin(), moves.end(),
                   [&](const VoterMove& a, const VoterMove& b) { return size(a) > size(b); });
  if (static_cast<int>(moves.size()) > count) moves.resize(std::max(count, 0));
}

// A party's share among the three. Losses without a floor can leave a
// party's segment below zero; it counts as none, as at the count, so a share
// stays between 0 and 1 and a rival's fall below zero does not read as a
// jump of fifty points in the player's share.
double shareOf(const double (&segment)[kParties + 1], int party) {
  const double held[kParties + 1] = {0, std::max(segment[1], 0.0), std::max(segment[2], 0.0),
                                     std::max(segment[3], 0.0)};
  const double all = held[1] + held[2] + held[3];
  return all > 0 ? held[party] / all : 0;
}

// The voters of each party in each segment of week column w.
void columnSegments(const Campaign& c, int w, double (&out)[4][kParties + 1]) {
  for (int s = 0; s < 4; ++s)
    for (int q = 0; q <= kParties; ++q) out[s][q] = voters(c, q)[s][w];
}

// Follows the player's share of each segment cause by cause through a
// week, from the column the week started with.
void followShares(const WeekLedger& book, int week, int player, double (&seg)[4][kParties + 1],
                  PlayerStory& story) {
  for (int i = 0; i < book.count; ++i) {
    const LedgerEntry& e = book.entries[i];
    // The drift takes the same part from every party: it moves no share,
    // whatever its rounding says.
    if (e.cause == Cause::drift) {
      for (int s = 0; s < 4; ++s)
        for (int q = 0; q <= kParties; ++q) seg[s][q] += e.change.voters[q][s];
      continue;
    }
    for (int s = 0; s < 4; ++s) {
      const double before = shareOf(seg[s], player);
      for (int q = 0; q <= kParties; ++q) seg[s][q] += e.change.voters[q][s];
      const double moved = shareOf(seg[s], player) - before;
      SegmentStory& told = story.segments[s];
      if (std::abs(moved) > std::abs(told.shareMoved)) {
        told.week = week;
        told.entry = i;
        told.shareMoved = moved;
      }
    }
  }
}

}  // namespace

const LedgerEntry& entryOf(const CampaignLedger& ledger, const VoterMove& move) {
  return ledger.weeks[move.week].entries[move.entry];
}

std::vector<VoterMove> biggestMoves(const CampaignLedger& ledger, int week, int count) {
  std::vector<VoterMove> moves;
  if (week < 0 || week > kWeeks) return moves;
  const WeekLedger& book = ledger.weeks[week];
  for (int i = 0; i < book.count; ++i) {
    if (book.entries[i].cause == Cause::drift) continue;
    for (int p = 1; p <= kParties; ++p) {
      const VoterMove m = moveOf(book.entries[i], week, i, p);
      if (m.total != 0 || m.segments[1] != 0 || m.segments[2] != 0 || m.segments[3] != 0)
        moves.push_back(m);
    }
  }
  keepLargest(moves, count, [](const VoterMove& m) { return std::abs(m.total); });
  return moves;
}

void driftOfWeek(const CampaignLedger& ledger, int week, double (&taken)[kParties + 1]) {
  for (double& t : taken) t = 0;
  if (week < 1 || week > kWeeks) return;
  const WeekLedger& book = ledger.weeks[week];
  for (int i = 0; i < book.count; ++i) {
    if (book.entries[i].cause != Cause::drift) continue;
    for (int p = 1; p <= kParties; ++p)
      for (int s = 0; s < 4; ++s) taken[p] += book.entries[i].change.voters[p][s];
  }
}

double partyShare(const Campaign& c, int party, int w) {
  if (!isParty(party) || w < 1 || w >= kColumns) return 0;
  double t[kParties + 1] = {};
  for (int p = 1; p <= kParties; ++p)
    for (int s = 0; s < 4; ++s) t[p] += voters(c, p)[s][w];
  return shareOf(t, party);
}

PlayerStory playerStory(const Campaign& c, const CampaignLedger& ledger, int count) {
  PlayerStory story;
  const int player = c.selparty;
  story.firstWeek = firstRecordedWeek(ledger);
  if (!isParty(player) || story.firstWeek < 0) return story;

  double seg[4][kParties + 1];
  if (story.firstWeek == 0) {
    // Before the opening step every party stands at the starting table.
    for (int s = 0; s < 4; ++s)
      for (int q = 0; q <= kParties; ++q) seg[s][q] = c.init[q][s];
  } else {
    columnSegments(c, story.firstWeek, seg);
  }
  for (int s = 0; s < 4; ++s) story.segments[s].startShare = shareOf(seg[s], player);

  for (int w = story.firstWeek; w <= kWeeks; ++w) {
    const WeekLedger& book = ledger.weeks[w];
    if (!book.recorded) continue;
    if (w >= 1) story.lastWeek = w;
    // Each week starts again from its own column, which the ledger's causes
    // account for exactly.
    if (w >= 1) columnSegments(c, w, seg);
    followShares(book, w, player, seg, story);
    for (int i = 0; i < book.count; ++i) {
      const LedgerEntry& e = book.entries[i];
      const VoterMove m = moveOf(e, w, i, player);
      if (e.cause == Cause::drift) {
        story.drift += m.total;
      } else if (m.total > 0) {
        story.gains.push_back(m);
      } else if (m.total < 0) {
        story.losses.push_back(m);
      }
    }
  }
  keepLargest(story.gains, count, [](const VoterMove& m) { return m.total; });
  keepLargest(story.losses, count, [](const VoterMove& m) { return -m.total; });

  const int end = story.lastWeek >= 1 ? story.lastWeek + 1 : 1;
  double last[4][kParties + 1];
  columnSegments(c, end, last);
  for (int s = 0; s < 4; ++s) story.segments[s].endShare = shareOf(last[s], player);

  // The count hands out the abstainers by reputation on top of the voters.
  if (story.lastWeek == kWeeks && c.kondisi != 0) {
    const double tallies[kParties + 1] = {0, c.voterAall, c.voterBall, c.voterCall};
    double counted = 0;
    for (int s = 0; s < 4; ++s) counted += voters(c, player)[s][kColumns - 1];
    story.reputationVotes = tallies[player] - counted;
  }
  return story;
}

}  // namespace tw
