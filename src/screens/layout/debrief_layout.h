#pragma once
// The debrief: the title with the back control at the top, and below them
// the board (its art) with four quarters: the race week by week at the top
// left, the player's segments at the top right, the biggest gains at the
// bottom left and the biggest losses at the bottom right, the closing lines
// along its foot. All of it inside what every display shows (x 53..907,
// y 50..590).
#include "platform/layout.h"

namespace tw::layout {

// The board's art, its top-left corner and size.
inline constexpr Point kDebriefBoardAt{58, 112};
inline constexpr Point kDebriefBoardSize{844, 478};

// The two columns of the board, and the width a line may take in each.
inline constexpr double kDebriefLeftX = 78;
inline constexpr double kDebriefRightX = 494;
inline constexpr double kDebriefColumnWidth = 388;
// Headings of the top and bottom quarters.
inline constexpr double kDebriefTopHeadingY = 134;
inline constexpr double kDebriefBottomHeadingY = 388;

// The race: the chart's origin (0 %, week column 1), the pitch of a week
// column and the height of the chart's top share; the count's column stands
// apart after the last week's, past a gap; the legend's rows below, then a
// row per party for the count.
inline constexpr Point kRaceOrigin{118, 250};
inline constexpr double kRaceColumnPitch = 30;
inline constexpr double kRaceHeight = 98;
inline constexpr double kRaceCountGap = 36;
inline constexpr double kRaceCountMarkWidth = 18;
inline constexpr double kRaceWeekLabelY = 263;
inline constexpr double kRaceLegendLinesY = 279;
inline constexpr double kRaceLegendSurveysY = 295;
inline constexpr double kRaceLegendCountY = 323;
inline constexpr double kRaceCountRowsY = 337;
inline constexpr double kRaceCountRowPitch = 14;

// The segments: a row each, its name and shares on the first line, the
// cause that moved it most on the line below.
inline constexpr double kSegmentFirstY = 166;
inline constexpr double kSegmentPitch = 50;
inline constexpr double kSegmentCauseDrop = 17;
inline constexpr double kSegmentSharesRight = 882;

// Gains and losses: a line of words each, its bar below it.
inline constexpr double kMoveFirstY = 404;
inline constexpr double kMovePitch = 28;
inline constexpr double kMoveBarDrop = 14;
inline constexpr double kMoveBarHeight = 8;
inline constexpr double kMoveBarLongest = 290;

// The closing lines, centred along the board's foot.
inline constexpr Point kDebriefClosing{480, 564};
inline constexpr double kDebriefClosingPitch = 15;
inline constexpr double kDebriefClosingWidth = 820;
// The line under the closing one of a campaign whose causes are known only
// from a later week on (continued from a save that kept no ledger).
inline constexpr ControlSpec kDebriefPartial{
    {kDebriefClosing.x, kDebriefClosing.y + kDebriefClosingPitch / 2},
    {kDebriefClosingWidth, kDebriefClosingPitch},
    "",
    {},
    "debrief-partial"};

}  // namespace tw::layout
