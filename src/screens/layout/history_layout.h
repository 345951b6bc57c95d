#pragma once
// The places of the workroom's report panels: news, survey results,
// statistics and the data overlay, with their small paging buttons.
#include "platform/grid.h"
#include "platform/layout.h"

namespace tw::layout {

// The panels, centred on the screen.
inline constexpr ControlSpec kNewsPanel{{480, 320}, {760, 500}, "panel_news", {}, "news-panel"};
inline constexpr ControlSpec kSurveyPanel{
    {480, 320}, {840, 540}, "panel_survey", {}, "survey-panel"};
inline constexpr ControlSpec kStatisticsPanel{
    {480, 320}, {840, 540}, "panel_statistics", {}, "statistics-panel"};

// The small paging buttons of the news and survey panels, just inside the
// panels' sides so a 4:3 display still shows them whole.
inline constexpr ControlSpec kPageBack{{104, 320}, {64, 64}, "btn_back_small", {}, "page-back"};
inline constexpr ControlSpec kPageNext{{856, 320}, {64, 64}, "btn_next_small", {}, "page-next"};
// The same buttons over the data overlay, at the screen's edges.
inline constexpr ControlSpec kDataPageBack{{90, 300}, {64, 64}, "btn_back_small", {}, "page-back"};
inline constexpr ControlSpec kDataPageNext{{870, 300}, {64, 64}, "btn_next_small", {}, "page-next"};

// News: the title on the page's masthead and the numbered items on its
// dark stories' block below.
inline constexpr Point kNewsTitle{480, 99};
inline constexpr Rect kNewsItems{156, 158, 648, 368};  // where the items go
inline constexpr double kNewsNumberGutter = 34;        // "12." right-aligned in it

// Survey results: three groups of bars on one baseline, a share of 1 being
// 400 units high; each group's name under it and its question button below.
inline constexpr Point kSurveyTitle{480, 84};
inline constexpr double kSurveyBaseline = 430;
inline constexpr double kSurveyFullBar = 400;
inline constexpr double kSurveyBarWidth = 40;
inline constexpr double kSurveyBarGap = 8;
inline constexpr double kSurveyGroupCentres[3] = {262, 480, 698};
// The names stand clear of the keyboard's ring round the question buttons.
inline constexpr double kSurveyNameY = 446;
inline constexpr ControlSpec kQuestion1{{262, 492}, {56, 56}, "btn_question", {}, "question-1"};
inline constexpr ControlSpec kQuestion2{{480, 492}, {56, 56}, "btn_question", {}, "question-2"};
inline constexpr ControlSpec kQuestion3{{698, 492}, {56, 56}, "btn_question", {}, "question-3"};
inline constexpr ControlSpec kQuestions[3] = {kQuestion1, kQuestion2, kQuestion3};
inline constexpr Point kQuestionText{480, 526};
// The legend of the bars' colours, two entries in each gap between the
// question buttons: the abstainers' white and the parties' shades.
inline constexpr Point kSurveyLegend[4] = {{304, 481}, {304, 505}, {522, 481}, {522, 505}};
inline constexpr double kSurveyLegendSwatch = 14;
inline constexpr double kSurveyLegendTextSize = 13;  // top centre of the wrapped question
inline constexpr double kQuestionWrap = 580;

// Statistics: the chart's origin (0 %, before week 1), its week pitch and
// the height of 100 %; the legend to its right.
inline constexpr Point kStatisticsTitle{480, 84};
inline constexpr Point kChartOrigin{150, 500};
inline constexpr double kChartWidth = 500;
inline constexpr double kChartWeekPitch = 48;
inline constexpr double kChartFullHeight = 320;
inline constexpr Point kLegendFirst{700, 230};  // the first entry's line start
inline constexpr double kLegendPitch = 44;

// Data overlay, kept inside the part of the design every display shows
// (x 54..906, y 50..590): the header; the grid of every party's figures, a
// row per figure and a column per party (abstainers first) with the row
// labels to its left; the strip of resolved slots at the bottom, a column
// per slot (its number, then parties 1..3) in rows of 16 slots, with a
// marker in each party's colour at the left of its line.
inline constexpr Rect kDataOverlayArea{54, 50, 852, 540};
inline constexpr Point kDataHeader{480, 80};
inline constexpr Grid kDataGrid{{300, 146}, {130, 28}, {130, 28}, 4, 4 * 8};
inline constexpr double kDataLabelLeft = 140;
// A focus or manager number with its name, wrapped in its cell.
inline constexpr double kDataNameSize = 12;
inline constexpr double kDataNamePitch = 13;
inline constexpr double kDataHeadsY = 126;
inline constexpr double kDataHeadWrap = 124;
inline constexpr Grid kDataStrip{{100, 388}, {50, 64}, {50, 66}, 16, 48};
inline constexpr double kDataStripPitch = 16;  // from one line of a slot's column to the next
inline constexpr double kDataStripMarkers = 86;

}  // namespace tw::layout
