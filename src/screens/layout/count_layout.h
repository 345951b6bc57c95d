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
inline constexpr double kCountBandTop = 128, kCountBandBottom = 350;
inline constexpr double kCountLogoY = 166, kCountLogoSize = 56;
inline constexpr double kCountNameY = 214;
inline constexpr double kCountCounterY = 258;
inline constexpr double kCountShareY = 310;
// Narrow enough for a 4:3 display, which shows x 53 to 907.
inline constexpr Rect kAbstainersBand{70, 360, 820, 38};
inline constexpr double kSubmitCaptionY = 414;

// The leaderboard control below the column of party 1, 2 or 3.
inline constexpr ControlSpec kCountLeaderboard[4] = {
    {},
    {{kCountColumnX[1], 450}, {56, 56}, "btn_leaderboard", {}, "leaderboard"},
    {{kCountColumnX[2], 450}, {56, 56}, "btn_leaderboard", {}, "leaderboard"},
    {{kCountColumnX[3], 450}, {56, 56}, "btn_leaderboard", {}, "leaderboard"},
};

}  // namespace tw::layout
