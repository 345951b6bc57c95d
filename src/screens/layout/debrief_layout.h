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
// The race's heading starts right of the back control above it, clear of
// the keyboard's ring round that control.
inline constexpr double kRaceHeadingIndent = 42;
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
// From the axis to the right edge of the share labels: clear of the marks
// of week 1's surveys (a mark reaches 13 units left of its column).
inline constexpr double kRaceShareLabelGap = 15;
inline constexpr double kRaceLegendLinesY = 279;
inline constexpr double kRaceLegendSurveysY = 295;
inline constexpr double kRaceLegendCountY = 323;
inline constexpr double kRaceCountRowsY = 337;
inline constexpr double kRaceCountRowPitch = 14;

// The segments: a card each, its name and shares on the first line, the
// cause that moved it most on the one or two lines below.
inline constexpr double kSegmentFirstY = 162;
inline constexpr double kSegmentPitch = 50;
inline constexpr double kSegmentCauseDrop = 14;
inline constexpr double kSegmentCausePitch = 12;
inline constexpr double kSegmentSharesRight = 882;

// Under the segments' cards: the drift and the reputation share, and the
// week from which a continued campaign's causes are known.
inline constexpr Point kDebriefClosing{494, 356};
inline constexpr double kDebriefClosingPitch = 11.5;
inline constexpr int kDebriefClosingLines = 3;

// Gains and losses: the words on one line, or two, each bar below its
// words; as many as fit down to kMovesBottom.
inline constexpr double kMoveFirstY = 404;
inline constexpr double kMovePitch = 25;
inline constexpr double kMoveLinePitch = 12;
inline constexpr double kMoveBarDrop = 13;
inline constexpr double kMoveBarHeight = 7;
inline constexpr double kMoveBarLongest = 290;
inline constexpr double kMovesBottom = 530;

// The coach's panel along the board's foot: the heading and the page
// controls on its first line, its advice on the two below.
inline constexpr Rect kCoachPanel{72, 532, 812, 48};
inline constexpr ControlSpec kCoachPanelSpec{
    {kCoachPanel.x + kCoachPanel.w / 2, kCoachPanel.y + kCoachPanel.h / 2},
    {kCoachPanel.w, kCoachPanel.h},
    "",
    {},
    "coach"};
inline constexpr double kCoachHeadingY = 543;
inline constexpr double kCoachFirstLineY = 557;
inline constexpr double kCoachLinePitch = 12.5;
inline constexpr double kCoachTextX = 86;
// Its lines end clear of the keyboard's ring round the page controls.
inline constexpr double kCoachTextWidth = 690;
inline constexpr ControlSpec kCoachPageBack{
    {814, 556}, {44, 44}, "btn_back_small", {}, "page-back"};
inline constexpr ControlSpec kCoachPageNext{
    {860, 556}, {44, 44}, "btn_next_small", {}, "page-next"};

// The lines under the segments of a campaign whose causes are known only
// from a later week on (continued from a save that kept no ledger).
inline constexpr ControlSpec kDebriefPartial{
    {kDebriefClosing.x + kDebriefColumnWidth / 2,
     kDebriefClosing.y + kDebriefClosingPitch*(kDebriefClosingLines - 1) / 2},
    {kDebriefColumnWidth, kDebriefClosingPitch* kDebriefClosingLines},
    "",
    {},
    "debrief-partial"};

}  // namespace tw::layout
