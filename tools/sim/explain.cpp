/*
 * Turns a finished campaign and its ledger into plain text, and a coach's weekly advice into one
 * line per week. printStory walks the recorded weeks in order: each ledger move becomes a line
 * whose wording comes from causeOf, followed by the week's drift and the shares, and the final
 * count closes the story. printCoach works from the coach alone, setting advised slots beside
 * played ones through planned. Both word action codes from the same name table. Nothing here
 * changes the campaign, ledger or coach, and write errors on the stream are left to the caller.
 */
#include "explain.h"

#include <cmath>
#include <string>

#include "sim/ledger/story.h"
#include "sim/players/coach.h"
#include "sim/polls/polls.h"

namespace tw::simtool {

namespace {

// Indexed by codeType, so the order is fixed: inserting or moving a name would mislabel every
// action after it. Entry 9, the debate, is also tested by number in causeOf.
const char* const kActionNames[kAgendaTypes] = {
    "print media",
    "electronic media",
    "social media",
    "online media",
    "door to door",
    "closed room",
    "open space",
    "social campaign",
    "creative campaign",
    "debate",
    "fake survey",
    "black campaign",
    "uproar news",
    "elite hijack",
    "money politics",
    "cadre recruitment",
    "cadre training",
    "elite recruitment",
    "national convention",
    "taking from the cadres",
    "taking from companies",
    "corruption",
};
// Indexed by a ledger entry's flag, 0 to 3; causeOf checks that range before it reads here.
const char* const kOutcomes[4] = {"not enough funds", "success", "failed", "found out"};
const char* const kSegments[4] = {"cadre", "first-time", "swing", "critical"};

// 1234567.8 as "+1,234,568".
std::string signedVotes(double v) {
  const long long whole = std::llround(std::abs(v));
  std::string digits = std::to_string(whole);
  // Commas go in from the right, so the positions still to come are not shifted: 1234568 gets one
  // at 4, then one at 1.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, ",");
  // The sign depends on the rounded value too, so -0.4 gives "+0" and not "-0".
  return (v < 0 && whole != 0 ? "-" : "+") + digits;
}

// Same format without the plus; a minus stays, so callers that want a loss shown as a plain amount
// negate it first.
std::string votes(double v) {
  std::string s = signedVotes(v);
  return s[0] == '+' ? s.substr(1) : s;
}

std::string causeOf(const LedgerEntry& e) {
  const std::string actor = "party " + std::to_string(e.party);
  switch (e.cause) {
    case Cause::focus:
      return actor + "'s focus " + std::to_string(e.code);
    case Cause::drift:
      return "the drift back to abstention";
    case Cause::action:
      break;
  }
  // This check must come before codeType picks a name, since other codes have no entry in the
  // table.
  if (!isActionCode(e.code)) return actor + "'s slot " + std::to_string(e.slot) + ", not planned";
  std::string s = actor + "'s " + kActionNames[codeType(e.code)] + " at level " +
                  std::to_string(e.level) + " in slot " + std::to_string(e.slot);
  // A target of 0 means no single party was aimed at; only for type 9 is that worded as both
  // rivals.
  if (e.target != 0)
    s += " against party " + std::to_string(e.target);
  else if (codeType(e.code) == 9)
    s += " against both rivals";
  // A flag outside 0 to 3 adds no outcome to the sentence.
  if (e.flag >= 0 && e.flag <= 3) s += ", " + std::string(kOutcomes[e.flag]);
  return s;
}

void printMove(std::FILE* out, const CampaignLedger& ledger, const VoterMove& m) {
  std::string parts;
  for (int s = 0; s < 4; ++s) {
    // Segments that round to zero are dropped, so with 0.4 in each of the four the brackets stay
    // empty.
    if (std::llround(m.segments[s]) == 0) continue;
    parts += (parts.empty() ? "" : ", ") + signedVotes(m.segments[s]) + " " + kSegments[s];
  }
  std::fprintf(out, "  party %d %s voters (%s): %s\n", m.party, signedVotes(m.total).c_str(),
               parts.c_str(), causeOf(entryOf(ledger, m)).c_str());
}

void printShares(std::FILE* out, const Campaign& c, int column) {
  std::fprintf(out, "  shares of the parties' voters:");
  for (int p = 1; p <= kParties; ++p)
    std::fprintf(out, " %d: %.1f%%", p, 100 * partyShare(c, p, column));
  std::fprintf(out, "\n");
}

// "cadre recruitment at level 3 against party 2".
std::string planned(int code, int target) {
  if (!isActionCode(code)) return "nothing";
  std::string s =
      std::string(kActionNames[codeType(code)]) + " at level " + std::to_string(codeLevel(code));
  // The target is named only when the code is aimed and the number is a real party, so a leftover
  // target on another action stays out of the text.
  if (isAimedCode(code) && target >= 1 && target <= kParties)
    s += " against party " + std::to_string(target);
  return s;
}

}  // namespace

void printCoach(std::FILE* out, const Coach& coach) {
  for (const WeekAdvice& a : coach.advice()) {
    std::string changes;
    for (int i = 0; i < a.advised.count; ++i) {
      if (!a.changed(i)) continue;
      // Slots are counted from 0 in the plan and from 1 in the text.
      changes += (changes.empty() ? "" : "; ") + std::string("slot ") + std::to_string(i + 1) +
                 " " + planned(a.advised.codes[i], a.advised.targets[i]) + " instead of " +
                 planned(a.played.codes[i], a.played.targets[i]);
    }
    // A week without changed slots still gets its line, with its expected points.
    if (changes.empty()) changes = "keep the plan";
    std::fprintf(out, "coach week %d: %s (%+.1f points expected)\n", a.week, changes.c_str(),
                 a.points());
  }
}

void printStory(std::FILE* out, const Campaign& c, const CampaignLedger& ledger, int verdict,
                std::uint64_t seed) {
  const int player = c.selparty;
  std::fprintf(
      out, "The campaign of seed %llu: the player leads party %d (focus %d, manager %d).\n",
      static_cast<unsigned long long>(seed), player, c.selfocus[player], c.selmanager[player]);
  for (int w = 0; w <= kWeeks; ++w) {
    // An unrecorded week is skipped whole, its shares included.
    if (!ledger.weeks[w].recorded) continue;
    if (w == 0)
      std::fprintf(out, "\nThe opening step, the parties' focus moves:\n");
    else
      std::fprintf(out, "\nWeek %d, its %d biggest moves of voters:\n", w, kMovesPerWeek);
    for (const VoterMove& m : biggestMoves(ledger, w, w == 0 ? kParties : kMovesPerWeek))
      printMove(out, ledger, m);
    if (w >= 1) {
      double taken[kParties + 1];
      // Fills the array, which starts uninitialised, before the loop below reads entries 1 to
      // kParties.
      driftOfWeek(ledger, w, taken);
      std::fprintf(out, "  and the drift back to abstention took");
      for (int p = 1; p <= kParties; ++p)
        std::fprintf(out, "%s party %d %s", p == 1 ? "" : ",", p, votes(-taken[p]).c_str());
      std::fprintf(out, "\n");
    }
    // Column w + 1 belongs to week w, so the opening step reads column 1.
    printShares(out, c, w + 1);
  }
  std::fprintf(out, "\nThe count: party 1 %s, party 2 %s, party 3 %s; the abstainers' pool %s.\n",
               votes(c.voterAall).c_str(), votes(c.voterBall).c_str(), votes(c.voterCall).c_str(),
               votes(c.abstainerPool).c_str());
  // The debrief's count column: each party's tally over the three tallies.
  std::fprintf(out, "count:");
  for (int p = 1; p <= kParties; ++p) std::fprintf(out, " P%d %.1f%%", p, 100 * countShare(c, p));
  std::fprintf(out, "\n");
  const PlayerStory story = playerStory(c, ledger);
  // Indexed by placeOf, so its result must lie in 0 to 3, with 0 for no place.
  const char* const places[4] = {"nowhere", "first", "second", "third"};
  std::fprintf(out,
               "The player's party %d came %s (verdict %d); over the campaign the drift took %s of "
               "its voters, and its reputation won it %s of the abstainers at the count.\n",
               player, places[placeOf(c.kondisi, player)], verdict, votes(-story.drift).c_str(),
               votes(story.reputationVotes).c_str());
}

}  // namespace tw::simtool
