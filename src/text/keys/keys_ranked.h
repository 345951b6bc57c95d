/*
 * Names the group 8 entries of the text table as compile-time pairs of group and index, holding no
 * words themselves. TextTable::at and textIn look the pair up, so an index must match its entry.
 */
#pragma once
// Text keys of ranked play against the scores service.
#include "text/text_key.h"

namespace tw::key {

inline constexpr TextKey kRankedGame{8, 0};
inline constexpr TextKey kRankedResume{8, 1};
inline constexpr TextKey kScoresUnreachable{8, 2};
inline constexpr TextKey kScoresLost{8, 3};
inline constexpr TextKey kScoresWaiting{8, 4};
inline constexpr TextKey kGlobalLeaderboard{8, 5};
inline constexpr TextKey kYourRank{8, 6};
inline constexpr TextKey kRankOf{8, 7};
inline constexpr TextKey kBoardLoading{8, 8};
inline constexpr TextKey kScoresRefusedStep{8, 9};
inline constexpr TextKey kPlayerNameRefused{8, 10};
inline constexpr TextKey kScoresReconnecting{8, 11};

}  // namespace tw::key
