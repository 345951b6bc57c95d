/*
 * Turns a campaign, its cause ledger and the coach's advice into the figures and sentences of the
 * debrief; nothing is drawn here and no state is kept between calls. raceChart gathers the curves
 * and, after the count, the split of each tally, which lastLeader and countLine then read.
 * debriefOf words the player's story through causeWords, and coachPage words the advice; both end
 * in deedWords, so one action reads the same in either place.
 */
#include "screens/election/debrief_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "sim/ledger/story.h"
#include "sim/polls/polls.h"
#include "text/keys/keys_common.h"
#include "text/keys/keys_debrief.h"
#include "text/keys/keys_history.h"
#include "text/marks.h"
#include "text/presentation.h"

namespace tw {

namespace {

const std::string kMinus(marks::kMinus);
const std::string kDot = " " + std::string(marks::kMiddleDot) + " ";

bool isParty(int p) {
  return p >= 1 && p <= kParties;
}

std::string actorName(const Campaign& c, int party, const TextTable& text) {
  return party == c.selparty ? text.at(key::kCauseYou) : text.at(key::partyInSentence(party));
}

// The player's own party is tested first, so it reads as "you" and not by its name. A target that
// is no party adds nothing, except for the debate.
std::string targetWords(const Campaign& c, int code, int target, const TextTable& text) {
  if (target == c.selparty) return text.at(key::kAgainstYou);
  if (isParty(target)) return text.at(key::kAgainst) + text.at(key::partyInSentence(target));
  // The debate of level 2 takes on both rivals at once.
  if (isCodeOf(code, agenda::kDebate)) return text.at(key::kAgainstBothRivals);
  return "";
}

// "black campaign, level 2 against Flower Party".
std::string deedWords(const Campaign& c, int code, int target, const TextTable& text) {
  return text.at(key::typeInSentence(codeType(code))) + text.at(key::kCauseLevel) +
         std::to_string(codeLevel(code)) + targetWords(c, code, target, text);
}

// Points of a share moved, with its sign: "+4.1", "−0.3".
std::string signedPoints(double shareMoved) {
  // Rounded to a tenth before the sign is chosen: 0.0412 gives 41, then 4.1 and "+4.1", while
  // -0.0003 rounds to 0 and reads "+0.0", never "−0.0".
  const double points = std::round(std::abs(shareMoved) * 1000) / 10;
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.1f", points);
  return std::string(shareMoved < 0 && points > 0 ? kMinus : "+") + digits;
}

}  // namespace

// As in signedPoints, the sign follows the rounded figure: -1,499 votes read "−1 K", but -400 read
// "+0 K".
std::string signedThousands(double votes) {
  const double thousands = std::round(std::abs(votes) / 1000);
  return std::string(votes < 0 && thousands > 0 ? kMinus : "+") + scAddcomma(thousands) + " K";
}

RaceChart raceChart(const Campaign& c, int lastColumn) {
  RaceChart chart;
  // Kept within 1 and the last column, since it bounds the loop below and lastLeader uses it as an
  // index.
  chart.lastColumn = std::clamp(lastColumn, 1, kColumns - 1);
  double highest = 0;
  for (int w = 1; w <= chart.lastColumn; ++w)
    for (int p = 1; p <= kParties; ++p) {
      chart.share[p][w] = partyShare(c, p, w);
      highest = std::max(highest, chart.share[p][w]);
    }
  const double(*surveys[3])[kWeeks + 1] = {c.survey1, c.survey2, c.survey3};
  const int player = c.selparty;
  // With no valid player party the loop doesn't run at all, because the party number indexes the
  // surveys.
  for (int w = 1; w <= kWeeks && isParty(player); ++w) {
    for (int s = 0; s < 3; ++s) {
      const double parties = surveys[s][1][w] + surveys[s][2][w] + surveys[s][3][w];
      // A week before the campaign was loaded keeps no surveys.
      if (!(parties > 0)) continue;
      chart.surveyKnown[w] = true;
      chart.survey[s][w] = surveys[s][player][w] / parties;
      highest = std::max(highest, chart.survey[s][w]);
    }
  }
  // The count's column, once the count has run and every week is in.
  if (c.kondisi != 0 && chart.lastColumn == kColumns - 1) {
    chart.counted = true;
    for (int p = 1; p <= kParties; ++p) {
      chart.countShare[p] = countShare(c, p);
      chart.ownVotes[p] = ownVotesCounted(c, p);
      // The remainder of the tally, so the two amounts countLine shows add up to the party's votes
      // before rounding.
      chart.reputationVotes[p] = partyTally(c, p) - chart.ownVotes[p];
      highest = std::max(highest, chart.countShare[p]);
    }
  }
  // The highest share seen, rounded up to the next tenth and held between 0.5 and 1: a peak of
  // 0.62 gives a top of 0.7, one of 0.31 still gives 0.5.
  chart.top = std::clamp(std::ceil(highest * 10) / 10, 0.5, 1.0);
  return chart;
}

int lastLeader(const RaceChart& chart) {
  // Equal shares rank the higher party number first, as the count does.
  int leader = 1;
  for (int p = 2; p <= kParties; ++p) {
    // Both sides of the comparison come from the same column: the count's when there is one, else
    // the last week drawn.
    const double mine = chart.counted ? chart.countShare[p] : chart.share[p][chart.lastColumn];
    const double best =
        chart.counted ? chart.countShare[leader] : chart.share[leader][chart.lastColumn];
    if (mine >= best) leader = p;
  }
  return leader;
}

// Reads fields that raceChart fills only when it sets `counted`, so it has a meaning only for such
// a chart. A share of 0.4512 reads "45.1%", and 31,250,000 votes read "31.25 M".
std::string countLine(const RaceChart& chart, int party, const TextTable& text) {
  if (!isParty(party)) return "";
  char share[32];
  std::snprintf(share, sizeof share, " %.1f%%: ", chart.countShare[party] * 100);
  const auto millions = [](double votes) {
    char millions[32];
    std::snprintf(millions, sizeof millions, "%.2f M", votes / 1e6);
    return std::string(millions);
  };
  return text.at(key::partyInSentence(party)) + share + millions(chart.ownVotes[party]) +
         text.at(key::kOwnVotersPlus) + millions(chart.reputationVotes[party]) +
         text.at(key::kFromReputation);
}

// The range of `week` is checked before it indexes `tutup`; a negative entry there means the rally
// is still forbidden.
bool notAllowedInWeek(const Campaign& c, int code, int week) {
  // Open-air rallies are forbidden until the news allows them (week 7).
  return isCodeOf(code, agenda::kOpenSpace) && week >= 1 && week <= kWeeks && c.tutup[week] < 0;
}

std::string causeWords(const Campaign& c, const LedgerEntry& e, int week, const TextTable& text) {
  const std::string when =
      week == 0 ? text.at(key::kCauseOpening) : text.at(key::kCauseWeek) + std::to_string(week);
  std::string deed;
  switch (e.cause) {
    case Cause::focus:
      deed = text.at(key::kFocusOn) + text.at(key::focusName(e.code));
      break;
    case Cause::drift:  // told in the closing line, never as a move
      return when;
    case Cause::action:
      // Without a valid action code there is no deed to name, so only the time is told.
      if (!isActionCode(e.code)) return when;
      deed = deedWords(c, e.code, e.target, text);
      // A rule of the week reads as one, not as bad luck.
      if (e.flag == kFlagFailed && notAllowedInWeek(c, e.code, week))
        deed += text.at(key::kNotAllowedThisWeek);
      else if (e.flag == kFlagNoFunds || e.flag == kFlagFailed || e.flag == kFlagCaught)
        deed += text.at(key::causeOutcome(e.flag));
      break;
  }
  return when + kDot + actorName(c, e.party, text) + ": " + deed;
}

Debrief debriefOf(const Campaign& c, const CampaignLedger& ledger, const TextTable& text) {
  Debrief d;
  const PlayerStory story = playerStory(c, ledger);
  // Every move of the player's voters, the slots of one action in one week
  // (the same words) summed into one, then the largest each way.
  const PlayerStory every = playerStory(c, ledger, std::numeric_limits<int>::max());
  std::vector<DebriefMove> moves;
  for (const auto* list : {&every.gains, &every.losses})
    for (const VoterMove& m : *list) {
      // The words themselves are the key for merging. Gains and losses share one list, so equal
      // words with +300 and -100 votes end as a single gain of 200.
      std::string words = causeWords(c, entryOf(ledger, m), m.week, text);
      const auto same = std::find_if(moves.begin(), moves.end(),
                                     [&](const DebriefMove& k) { return k.words == words; });
      if (same != moves.end())
        same->votes += m.total;
      else
        moves.push_back({std::move(words), m.total});
    }
  std::stable_sort(moves.begin(), moves.end(),
                   [](const DebriefMove& a, const DebriefMove& b) { return a.votes > b.votes; });
  // The list runs from the largest gain to the largest loss, so gains are taken from the front and
  // losses from the back. Votes of 500, 200, 0, -100 and -400 give gains 500, 200 and losses -400,
  // -100; a sum of zero appears in neither.
  for (const DebriefMove& m : moves)
    if (m.votes > 0 && d.gains.size() < kDebriefMoves) d.gains.push_back(m);
  for (auto m = moves.rbegin(); m != moves.rend(); ++m)
    if (m->votes < 0 && d.losses.size() < kDebriefMoves) d.losses.push_back(*m);

  // In the order of the story's segments: the cadre is 0, the three others follow by number.
  const TextKey names[4] = {key::kCadreLabel, key::segmentLabel(1), key::segmentLabel(2),
                            key::segmentLabel(3)};
  for (int s = 0; s < 4; ++s) {
    const SegmentStory& told = story.segments[s];
    DebriefSegment& row = d.segments[s];
    row.name = text.at(names[s]);
    row.startShare = told.startShare;
    row.endShare = told.endShare;
    // A negative week means no entry stands behind the segment; it must be caught here, before the
    // week indexes the ledger.
    if (told.week < 0) {
      row.cause = text.at(key::kNothingMovedShare);
      continue;
    }
    const LedgerEntry& e = ledger.weeks[told.week].entries[told.entry];
    row.cause = text.at(key::kMovedMostBy) + causeWords(c, e, told.week, text) + " (" +
                signedPoints(told.shareMoved) + text.at(key::kSharePoints) + ")";
  }

  if (story.firstWeek >= 0) {
    // Drift is a loss held as a negative number and the sentence already says it was taken, so the
    // sign is turned: -2,400,000 reads "2,400 K".
    d.closing = text.at(key::kDriftTook) + scAddcomma(std::round(-story.drift / 1000)) + " K" +
                text.at(key::kReputationWon) +
                scAddcomma(std::round(story.reputationVotes / 1000)) + " K" +
                text.at(key::kAtTheCount);
  }
  // Week 0 is the opening, so a story that starts there is complete and needs no such note.
  if (story.firstWeek >= 1)
    d.continued = text.at(key::kContinuedFrom) + std::to_string(story.firstWeek) +
                  text.at(key::kContinuedFromEnd);
  return d;
}

CoachPage coachPage(const Campaign& c, const WeekAdvice& a, const TextTable& text) {
  CoachPage page;
  // The gain is the advised share less the played one: 0.412 against 0.400 reads "+1.2".
  page.heading = text.at(key::kCoachHeading) + kDot + text.at(key::kCauseWeek) +
                 std::to_string(a.week) + kDot + signedPoints(a.advisedShare - a.playedShare) +
                 text.at(key::kPointsExpected);
  for (int i = 0; i < a.advised.count; ++i) {
    if (!a.changed(i)) continue;
    const auto deed = [&](const WeekPlan& plan) {
      // An empty slot gives empty words, leaving that side of the sentence blank.
      if (!isActionCode(plan.codes[i])) return std::string();
      // The target of a code that isn't aimed is replaced by 0, which is no party, so a number
      // left in the plan is never named as a rival.
      return deedWords(c, plan.codes[i], isAimedCode(plan.codes[i]) ? plan.targets[i] : 0, text);
    };
    page.changes.push_back(text.at(key::kCoachSlot) + std::to_string(i + 1) + ": " +
                           deed(a.advised) + text.at(key::kCoachInsteadOf) + deed(a.played));
  }
  // The page thus has at least one line, even when the advice matches what was played.
  if (page.changes.empty()) page.changes.push_back(text.at(key::kCoachKeepThePlan));
  return page;
}

std::string coachMore(int more, const TextTable& text) {
  return " (+" + std::to_string(more) + text.at(key::kCoachMore) + ")";
}

}  // namespace tw
