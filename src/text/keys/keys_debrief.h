#pragma once
// Text keys of the debrief after the count.
#include "text/text_key.h"

namespace tw::key {

inline constexpr TextKey kDebriefTitle{9, 0};
// "MENGAPA?" / "WHY?": the count's control that opens the debrief.
inline constexpr TextKey kDebriefCaption{9, 1};
inline constexpr TextKey kRaceHeading{9, 2};
inline constexpr TextKey kSegmentsHeading{9, 3};
inline constexpr TextKey kGainsHeading{9, 4};
inline constexpr TextKey kLossesHeading{9, 5};
inline constexpr TextKey kRaceLinesLegend{9, 6};
inline constexpr TextKey kRaceSurveysLegend{9, 7};
inline constexpr TextKey kShareAtStart{9, 8};
inline constexpr TextKey kShareAtEnd{9, 9};
inline constexpr TextKey kMovedMostBy{9, 10};
inline constexpr TextKey kNothingMovedShare{9, 11};
inline constexpr TextKey kSharePoints{9, 12};
// Who did what: "Week " + n, or the opening; "You" or a party; the target.
inline constexpr TextKey kCauseWeek{9, 13};
inline constexpr TextKey kCauseOpening{9, 14};
inline constexpr TextKey kCauseYou{9, 15};
inline constexpr TextKey kAgainstYou{9, 16};
inline constexpr TextKey kAgainst{9, 17};
inline constexpr TextKey kAgainstBothRivals{9, 18};
inline constexpr TextKey kFocusOn{9, 19};
// The outcome added after a cause: flags 0 (funds short), 2 (failed), 3
// (found out); a success adds nothing.
constexpr TextKey causeOutcome(int flag) {
  return {9, flag == 0 ? 20 : flag == 2 ? 21 : 22};
}
inline constexpr TextKey kNoneRecorded{9, 23};
// The line under the lists, in three parts round the two numbers.
inline constexpr TextKey kDriftTook{9, 24};
inline constexpr TextKey kReputationWon{9, 25};
inline constexpr TextKey kAtTheCount{9, 26};
// A campaign continued from a save, round the first week recorded.
inline constexpr TextKey kContinuedFrom{9, 27};
inline constexpr TextKey kContinuedFromEnd{9, 28};
// Party 1..3 as a sentence names it.
constexpr TextKey partyInSentence(int party) {
  return {9, 28 + party};
}
// Agenda type 0..21 as a sentence names it.
constexpr TextKey typeInSentence(int type) {
  return {9, 32 + type};
}
// The race chart's count column: its legend, and a party's votes from its
// own voters and from reputation round the two numbers.
inline constexpr TextKey kRaceCountLegend{9, 54};
inline constexpr TextKey kOwnVotersPlus{9, 55};
inline constexpr TextKey kFromReputation{9, 56};
// The count's banner after the winner's name: "ARROW PARTY WINS!".
inline constexpr TextKey kWinnerBannerWins{9, 57};
// After an action the week's rules forbid, and before an action's level.
inline constexpr TextKey kNotAllowedThisWeek{9, 58};
inline constexpr TextKey kCauseLevel{9, 59};
// The coach's panel: its heading, the points expected, a slot's change, a
// plan nothing beat, and the changes left out.
inline constexpr TextKey kCoachHeading{9, 60};
inline constexpr TextKey kPointsExpected{9, 61};
inline constexpr TextKey kCoachSlot{9, 62};
inline constexpr TextKey kCoachInsteadOf{9, 63};
inline constexpr TextKey kCoachKeepThePlan{9, 64};
inline constexpr TextKey kCoachMore{9, 65};

}  // namespace tw::key
