#pragma once
// Text keys of the news, survey, statistics and data panels.
#include "text/text_key.h"

namespace tw::key {

// Panel titles.
inline constexpr TextKey kNewsTitle{0, 18};
inline constexpr TextKey kSurveyTitle{0, 16};
inline constexpr TextKey kStatisticsTitle{0, 17};

// The three survey institutions (1..3) and the question each asks.
constexpr TextKey surveyInstitution(int survey) {
  return {0, 63 + survey};
}
constexpr TextKey surveyQuestion(int survey) {
  return {2, 66 + survey};
}

// The survey legend's name for the abstainers' white bars ("GOLPUT" / "ABSTENTIONS").
inline constexpr TextKey kAbstainersShort{0, 59};

// Rows of the statistics legend and the data grid.
inline constexpr TextKey kCadreLabel{0, 12};
inline constexpr TextKey kFundLabel{0, 33};
inline constexpr TextKey kReputationLabel{0, 75};
// Voter segment s (1..3): beginners, swing, critical.
constexpr TextKey segmentLabel(int segment) {
  return {0, 55 + segment};
}

// Focus area f (1..20) and manager m (1..16) by name.
constexpr TextKey focusTitle(int focus) {
  return {1, 19 + focus};
}
constexpr TextKey managerTitle(int manager) {
  return {1, 3 + manager};
}

// News fragments, joined with names and figures into the items.
inline constexpr TextKey kNewsChoseFocus{2, 70};
inline constexpr TextKey kNewsChoseManager{2, 71};
inline constexpr TextKey kNewsAsManager{2, 72};
inline constexpr TextKey kNewsOpenSpaceForbidden{2, 73};
inline constexpr TextKey kNewsOpenSpaceAllowed{2, 74};
inline constexpr TextKey kNewsDiscountOn{2, 75};
inline constexpr TextKey kNewsBy{2, 76};
inline constexpr TextKey kNewsDisaster{2, 77};
inline constexpr TextKey kNewsDisasterEffect{2, 78};
inline constexpr TextKey kNewsNetworkTrouble{2, 79};
inline constexpr TextKey kNewsOnly{2, 80};
inline constexpr TextKey kNewsGadgetBoom{2, 81};
inline constexpr TextKey kNewsCaughtInTheAct{2, 82};
inline constexpr TextKey kNewsCaughtManipulating{2, 83};
inline constexpr TextKey kNewsFundsGrew{2, 84};
inline constexpr TextKey kNewsHeldConvention{2, 85};
inline constexpr TextKey kNewsHijacked{2, 86};
// The target of a hijack that is no longer known.
inline constexpr TextKey kNewsRivalParty{2, 87};

}  // namespace tw::key
