/*
 * Works out what the week panels display as plain numbers, strings and points, so the drawing code
 * needs no arithmetic on the campaign. The functions read the campaign and take the viewed week as
 * an argument; keepTotalAll is the one that writes, storing the current week's electorate in
 * totalAll. dataHeader reads that stored column instead of adding it up again, so keepTotalAll has
 * to run before the header of the current week is drawn. Row numbers tie dataRowLabel, dataFigure
 * and dataFigureName together: a new or moved row must change in all three.
 */
#include "screens/workroom/history_rules.h"

#include <algorithm>
#include <cmath>

#include "screens/layout/history_layout.h"
#include "screens/workroom/news_items.h"
#include "text/presentation.h"
#include "text/text_keys.h"

namespace tw {
namespace {

// The data overlay's last three row labels read the same in both languages.
constexpr const char* kFocusRow = "FOCUS";
constexpr const char* kManagerRow = "MANAGER";
constexpr const char* kReputationRow = "REPUTASI";

// Any survey other than 1 or 2 lands on survey3, so the caller checks the range first, as
// surveyBars does.
const double (&surveyTable(const Campaign& c, int survey))[4][kWeeks + 1] {
  return survey == 1 ? c.survey1 : survey == 2 ? c.survey2 : c.survey3;
}

// A rounded figure with separators; never "-0".
std::string roundedWithCommas(double value) {
  // Rounding -0.4 gives -0.0, and adding +0.0 turns that into a plain zero before it is formatted.
  return scAddcomma(std::round(value) + 0.0);
}

}  // namespace

int pagedWeek(int tcw, int cw, int step) {
  const int week = tcw + step;
  // A step past either end leaves the week as it was: with cw 3, going on from week 3 returns 3.
  if (week < 1 || week > cw) return tcw;
  return week;
}

std::vector<SurveyBar> surveyBars(const Campaign& c, int survey, int week) {
  std::vector<SurveyBar> bars;
  if (survey < 1 || survey > 3 || week < 1 || week > kWeeks) return bars;
  const auto& table = surveyTable(c, survey);
  // Row 0 of the table holds the abstainers, and survey 1 skips it.
  for (int q = survey == 1 ? 1 : 0; q <= kParties; ++q) {
    const double share = table[q][week];
    // Only the label is rounded; the height keeps the exact share.
    bars.push_back({q, share, share * layout::kSurveyFullBar, wholePercent(share)});
  }
  return bars;
}

BarShades barShades(const Campaign& c, int party) {
  if (party < 1 || party > kParties) return {kWhite, kWhite};
  // Each party owns five palette entries in a row: party 2 starts at 5, so its base is entry 8 and
  // its top entry 6.
  const int first = 5 * (party - 1);
  return {colour(paletteColour(c, first + 3)), colour(paletteColour(c, first + 1))};
}

Colour barLabelColour(int party) {
  return party == 0 ? kBlack : kWhite;
}

// The order of the looks must match the order in which statisticsChart fills its series.
SeriesLook seriesLook(int series) {
  static constexpr SeriesLook kLooks[kChartSeries] = {
      {MarkerShape::circle, {}},                       // cadre: solid
      {MarkerShape::square, {12, 6, 12, 6}},           // first-time voters: long dashes
      {MarkerShape::triangle, {5, 4, 5, 4}},           // swing voters: short dashes
      {MarkerShape::diamond, {2, 4, 2, 4}},            // critical voters: dots
      {MarkerShape::invertedTriangle, {12, 4, 2, 4}},  // reputation: dash and dot
  };
  return series >= 0 && series < kChartSeries ? kLooks[series] : SeriesLook{};
}

// A week's dot sits in the middle of its column, half a pitch in for week 1; y shrinks as the
// percentage grows.
Point chartPoint(int week, double percent) {
  return {layout::kChartOrigin.x + (week - 0.5) * layout::kChartWeekPitch,
          layout::kChartOrigin.y - percent / 100 * layout::kChartFullHeight};
}

std::vector<ChartSeries> statisticsChart(const Campaign& c) {
  std::vector<ChartSeries> chart(kChartSeries);
  const int weeks = std::clamp(c.cw, 0, kWeeks);
  for (int s = 0; s < kChartSeries; ++s) {
    ChartSeries& series = chart[s];
    series.themeShade = s;
    for (int j = 1; j <= weeks; ++j) {
      // Reputation is per mille: 250 plots at 25 %.
      const double value = s < 4 ? c.stat[j][s] * 100 : c.rep[c.selparty][j] / 10;
      series.percent.push_back(value);
      series.dots.push_back(chartPoint(j, value));
      // Dots count from 0 and weeks from 1, so dots[j - 2] is the week before and dots[j - 1] the
      // dot just added.
      if (j > 1) series.lines.push_back({series.dots[j - 2], series.dots[j - 1]});
    }
  }
  return chart;
}

double electorate(const Campaign& c, int column) {
  if (column < 1 || column >= kColumns) return 0;
  double total = 0;
  for (int q = 0; q <= kParties; ++q)
    for (int s = 0; s < 4; ++s) total += voters(c, q)[s][column];
  return total;
}

void keepTotalAll(Campaign& c) {
  // The sum replaces the old value, so repeated calls do no harm, and columns of earlier weeks
  // stay as they were.
  if (c.cw >= 1 && c.cw < kColumns) c.totalAll[c.cw] = electorate(c, c.cw);
}

std::string dataHeader(const Campaign& c, const TextTable& text, int week) {
  const double total = week >= 1 && week < kColumns ? c.totalAll[week] : 0;
  return "DATA " + text.at(key::weekName(week)) + " - Total Voter : " + roundedWithCommas(total);
}

std::string dataRowLabel(const TextTable& text, int row) {
  switch (row) {
    case 0:
      return text.at(key::kCadreLabel);
    case 1:
    case 2:
    case 3:
      return text.at(key::segmentLabel(row));
    case 4:
      return text.at(key::kFundLabel);
    case 5:
      return kFocusRow;
    case 6:
      return kManagerRow;
    case 7:
      return kReputationRow;
    default:
      return {};
  }
}

std::string dataFigure(const Campaign& c, int row, int party, int week) {
  if (party < 0 || party > kParties || week < 1 || week >= kColumns) return {};
  if (row >= 0 && row < 4) return roundedWithCommas(voters(c, party)[row][week]);
  switch (row) {
    case 4:
      // Funds are shown in millions: 3,000,000 reads "3 M".
      return roundedWithCommas(c.fund[party][week] / 1000000) + " M";
    case 5:
      // Focus and manager are not kept by week, so these two rows show the same choice whichever
      // week is viewed.
      return std::to_string(party == 0 ? 0 : c.selfocus[party]);
    case 6:
      return std::to_string(party == 0 ? 0 : c.selmanager[party]);
    case 7:
      return std::to_string(std::lround(c.rep[party][week]));
    default:
      return {};
  }
}

std::string dataFigureName(const Campaign& c, const TextTable& text, int row, int party) {
  // An empty name tells the overlay to draw the figure alone in its larger style.
  if (party < 1 || party > kParties) return {};
  if (row == 5 && c.selfocus[party] >= 1 && c.selfocus[party] <= kFocuses)
    return text.at(key::focusTitle(c.selfocus[party]));
  if (row == 6 && c.selmanager[party] >= 1 && c.selmanager[party] <= kManagers)
    return text.at(key::managerTitle(c.selmanager[party]));
  return {};
}

std::vector<SlotEntries> slotStrip(const Campaign& c) {
  std::vector<SlotEntries> strip;
  if (c.cw < 2 || c.cw > kWeeks) return strip;
  // A nourut row holds a week's first slot and its slot count: first 13 and count 6 make 18 the
  // last slot.
  const int last = c.nourut[c.cw - 1][0] + c.nourut[c.cw - 1][1] - 1;
  for (int b = 1; b <= std::min(last, kSlots); ++b) {
    SlotEntries entries;
    entries.slot = b;
    for (int p = 1; p <= kParties; ++p)
      entries.party[p - 1] =
          std::to_string(c.agenda[p][b]) + "[" + std::to_string(c.flagenda[p][b]) + "]";
    strip.push_back(entries);
  }
  return strip;
}

}  // namespace tw
