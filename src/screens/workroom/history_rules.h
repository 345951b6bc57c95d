#pragma once
// What the survey, statistics and data panels show, worked out from the
// campaign without drawing: the viewed week's paging, the survey bars, the
// chart's dots and lines, and the data overlay's figures and slot strip.
#include <array>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "sim/core/campaign.h"
#include "text/text_table.h"

namespace tw {

// The viewed week after one step of a paging button: it stays within 1..cw.
int pagedWeek(int tcw, int cw, int step);

// One bar of a survey group.
struct SurveyBar {
  int party = 0;      // 0 = the abstainers, 1..3 the parties
  double share = 0;   // a fraction of 1, as the survey found it
  double height = 0;  // design units above the baseline; below it when negative
  std::string label;  // the share as a whole percentage: "35%"
};
// The bars of survey 1..3 in week w, left to right: survey 1 asks only about
// the parties; surveys 2 and 3 show the abstainers first.
std::vector<SurveyBar> surveyBars(const Campaign& c, int survey, int week);

// A party bar's shades, from its base to its top; abstainer bars are white.
struct BarShades {
  Colour base, top;
};
BarShades barShades(const Campaign& c, int party);
// The label on a bar: white on a party's colours, black on a white bar.
Colour barLabelColour(int party);

// The statistics chart: five series over weeks 1..cw, each a dot per week
// and a line from each week to the next. Values beyond 0..100 % lie beyond
// the grid; nothing is clipped.
struct ChartSeries {
  int themeShade = 0;           // the series' colour: theme shade 0..4
  std::vector<double> percent;  // week 1..cw
  std::vector<Point> dots;
  std::vector<std::pair<Point, Point>> lines;
};
inline constexpr int kChartSeries = 5;  // cadre, first-time, swing, critical, reputation
// Beside its shade, each series has a marker shape and a dash pattern of its
// own, the same in the legend, so the five read apart in any party's shades.
enum class MarkerShape { circle, square, triangle, diamond, invertedTriangle };
struct SeriesLook {
  MarkerShape marker = MarkerShape::circle;
  // Design units on, off, on, off along the line; all 0 for a solid line.
  std::array<double, 4> dashes{};
};
SeriesLook seriesLook(int series);
std::vector<ChartSeries> statisticsChart(const Campaign& c);
// Where week j (1..10) at `percent` lies on the chart.
Point chartPoint(int week, double percent);

// Data overlay.
// Every voter of week column `column`, abstainers included.
double electorate(const Campaign& c, int column);
// Keeps this week's electorate in `totalAll`, as the overlay does every frame.
void keepTotalAll(Campaign& c);
// "DATA WEEK 3 - Total Voter : 100,000,015".
std::string dataHeader(const Campaign& c, const TextTable& text, int week);
// The grid's rows: the cadre and the three segments, funds, focus, manager
// and reputation.
inline constexpr int kDataRows = 8;
std::string dataRowLabel(const TextTable& text, int row);
// The figure of party 0..3 (0 = abstainers) in a row for week column `week`.
std::string dataFigure(const Campaign& c, int row, int party, int week);
// The name beside a party's focus or manager number ("" in any other cell).
std::string dataFigureName(const Campaign& c, const TextTable& text, int row, int party);
// A column of the slot strip: the slot and, for parties 1..3, its agenda
// code with the outcome flag in brackets ("12[1]").
struct SlotEntries {
  int slot = 0;
  std::string party[3];
};
// Every slot resolved so far: slots 1 up to the last one of week cw - 1,
// whatever week is viewed; none in week 1.
std::vector<SlotEntries> slotStrip(const Campaign& c);

}  // namespace tw
