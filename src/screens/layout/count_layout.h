#pragma once
// The count: the title with the back control at the top, one shaded band
// per party with its name, counter and share, the abstainers' band across
// the screen, and the leaderboard control below the player's column, all
// above the advisor's box (y 480 and below).
#include "platform/layout.h"

namespace tw::layout {

// The centres of the columns of parties 1, 2 and 3.
inline constexpr double kCountColumnX[4] = {0, 200, 480, 760};
inline constexpr double kCountBandWidth = 250;
// The bands start below the back control.
inline constexpr double kCountBandTop = 138, kCountBandBottom = 356;
inline constexpr double kCountLogoY = 176, kCountLogoSize = 56;
inline constexpr double kCountNameY = 224;
inline constexpr double kCountCounterY = 268;
inline constexpr double kCountShareY = 320;
// The winner's banner, across its band over its name.
inline constexpr Point kWinnerBannerSize{266, 46};
// Narrow enough for a 4:3 display, which shows x 53 to 907.
inline constexpr Rect kAbstainersBand{70, 364, 820, 38};
// The leaderboard control below the column of party 1, 2 or 3: a pill that
// holds its own caption ("Submit your score to the leaderboard") on the
// right of its trophy, wrapped at kSubmitCaptionWidth.
inline constexpr Point kSubmitSize{200, 44};
inline constexpr Point kSubmitCaptionOffset{16, -1};
inline constexpr double kSubmitCaptionWidth = 140;
inline constexpr ControlSpec kCountLeaderboard[4] = {
    {},
    {{kCountColumnX[1], 457}, kSubmitSize, "btn_submit_score", {}, "leaderboard"},
    {{kCountColumnX[2], 457}, kSubmitSize, "btn_submit_score", {}, "leaderboard"},
    {{kCountColumnX[3], 457}, kSubmitSize, "btn_submit_score", {}, "leaderboard"},
};

// The debrief's control beside the leaderboard control, on the side of it
// that keeps inside what a 4:3 display shows (x 53..907).
inline constexpr double kCountDebriefApart = 178;
inline constexpr ControlSpec kCountDebrief[4] = {
    {},
    {{kCountColumnX[1] + kCountDebriefApart, 457}, {132, 44}, "btn_debrief", {}, "debrief"},
    {{kCountColumnX[2] + kCountDebriefApart, 457}, {132, 44}, "btn_debrief", {}, "debrief"},
    {{kCountColumnX[3] - kCountDebriefApart, 457}, {132, 44}, "btn_debrief", {}, "debrief"},
};

// The leaderboard of every player over the count of a ranked campaign.
inline constexpr ControlSpec kGlobalBoardView{{480, 320}, {600, 560}, "", {}, "global-board"};

}  // namespace tw::layout
