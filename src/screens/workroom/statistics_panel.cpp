// The statistics (`oStats`): week by week, the player's share of each voter
// segment among the three parties, and the party's reputation.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "screens/game_screen.h"
#include "screens/layout/history_layout.h"
#include "screens/widgets.h"
#include "screens/workroom/history_rules.h"
#include "screens/workroom/report_panel.h"
#include "text/text_keys.h"

namespace tw {
namespace {

constexpr Colour kGridLine{150, 160, 178, 255};
constexpr const char* kPercentLabels[] = {"  0", " 25", " 50", " 75", "100"};
constexpr double kAxis = 4, kSeriesLine = 3, kDot = 5;

// A series mark with an ink casing, so the lightest shade reads on the
// graph paper too; the line in its series' dashes.
void casedPiece(Canvas& canvas, Point a, Point b, Colour c) {
  // The casing is 5 wide under a line of 3, which leaves 1 unit of ink showing on either side.
  canvas.line(a, b, kSeriesLine + 2, kInk);
  canvas.line(a, b, kSeriesLine, c);
}
// Walks from a to b, taking the four dash entries in turn: even ones are drawn, odd ones are gaps.
// With dashes 6, 4, 2, 4 and a length of 12 it draws 0 to 6, skips to 10 and draws 10 to 12. The
// pattern starts afresh with each call, so it does not carry over from one segment to the next.
void seriesLine(Canvas& canvas, Point a, Point b, Colour c, const SeriesLook& look) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  double period = 0;
  for (double d : look.dashes) period += d;
  // An all-zero pattern means a solid line. It has to leave here, because the loop below would
  // never advance `t`; a length of zero would make `at` divide by zero.
  if (period <= 0 || length <= 0) {
    casedPiece(canvas, a, b, c);
    return;
  }
  const auto at = [&](double t) {
    return Point{a.x + (b.x - a.x) * t / length, a.y + (b.y - a.y) * t / length};
  };
  double t = 0;
  for (int i = 0; t < length; i = (i + 1) % 4) {
    // Cut at the segment's end, so the last dash never runs past b.
    const double end = std::min(length, t + look.dashes[i]);
    // An entry of zero length draws nothing but still takes its turn, which keeps the even and odd
    // entries in step.
    if (i % 2 == 0 && end > t) casedPiece(canvas, at(t), at(end), c);
    t = end;
  }
}
// The marker's points about its centre, r from it.
std::vector<Point> markerPoints(MarkerShape shape, Point o, double r) {
  switch (shape) {
    case MarkerShape::square:
      return {{o.x - r, o.y - r}, {o.x + r, o.y - r}, {o.x + r, o.y + r}, {o.x - r, o.y + r}};
    case MarkerShape::triangle:
      // The factors stretch the shape beyond a plain r: at r = 5 the tip is 6 above the centre,
      // the base 4 below it and 5.75 to either side.
      return {
          {o.x, o.y - 1.2 * r}, {o.x + 1.15 * r, o.y + 0.8 * r}, {o.x - 1.15 * r, o.y + 0.8 * r}};
    case MarkerShape::diamond:
      return {
          {o.x, o.y - 1.3 * r}, {o.x + 1.3 * r, o.y}, {o.x, o.y + 1.3 * r}, {o.x - 1.3 * r, o.y}};
    case MarkerShape::invertedTriangle:
      return {
          {o.x - 1.15 * r, o.y - 0.8 * r}, {o.x + 1.15 * r, o.y - 0.8 * r}, {o.x, o.y + 1.2 * r}};
    case MarkerShape::circle:
      break;
  }
  // A circle has no corners, so its list is empty; seriesDot draws it before it would ask for
  // points.
  return {};
}
void seriesDot(Canvas& canvas, Point at, Colour c, const SeriesLook& look) {
  if (look.marker == MarkerShape::circle) {
    canvas.fillCircle(at, kDot + 1.5, kInk);
    canvas.fillCircle(at, kDot, c);
    return;
  }
  // The ink shape a little larger behind the coloured one.
  const std::vector<Point> casing = markerPoints(look.marker, at, kDot + 2);
  // Both shapes come from the same centre with radii 7 and 5, so the ink shows all round; the
  // casing must be filled first.
  const std::vector<Point> inside = markerPoints(look.marker, at, kDot);
  canvas.fillPolygon(casing, kInk);
  canvas.fillPolygon(inside, c);
}

// Has no state beyond its base class: the chart is rebuilt from the campaign on every draw. It
// adds no page buttons.
class StatisticsPanel : public ReportPanel {
 public:
  StatisticsPanel(GameContext& context, PanelHooks panelHooks)
      : ReportPanel(layout::kStatisticsPanel, context, std::move(panelHooks), 3) {}

 protected:
  void drawOpened(Canvas& canvas) const override {
    drawTitle(canvas, ctx.text.at(key::kStatisticsTitle), layout::kStatisticsTitle);
    drawGrid(canvas);
    const std::vector<ChartSeries> chart = statisticsChart(ctx.campaign);
    for (int s = 0; s < static_cast<int>(chart.size()); ++s) {
      const Colour c = themeShade(chart[s].themeShade);
      for (const auto& [from, to] : chart[s].lines) seriesLine(canvas, from, to, c, seriesLook(s));
    }
    // A second pass, so that no series' line crosses over another's dots.
    for (int s = 0; s < static_cast<int>(chart.size()); ++s)
      for (const Point& dot : chart[s].dots)
        seriesDot(canvas, dot, themeShade(chart[s].themeShade), seriesLook(s));
    drawLegend(canvas);
  }

 private:
  static void drawGrid(Canvas& canvas) {
    const Point origin = layout::kChartOrigin;
    const double right = origin.x + layout::kChartWidth;
    TextStyle label;
    label.size = 15;
    label.colour = kInk;
    label.align = Align::Right;
    label.valign = VAlign::Middle;
    // The heights come from chartPoint, at 0, 25, 50, 75 and 100, so the labels follow any change
    // to that mapping. Step 0 gets a label but no grid line, since the axis is drawn there.
    for (int step = 0; step <= 4; ++step) {
      const double y = chartPoint(1, 25.0 * step).y;
      if (step > 0) canvas.line({origin.x, y}, {right, y}, 1, kGridLine);
      canvas.text(kPercentLabels[step], {origin.x - 10, y}, label);
    }
    TextStyle week = centredText(Font::Small, 15, kInk);
    for (int j = 1; j <= kWeeks; ++j)
      canvas.text(std::to_string(j), {chartPoint(j, 0).x, origin.y + 16}, week);
    // The vertical axis reaches 14 units above the 100 line.
    const double top = chartPoint(1, 100).y - 14;
    canvas.line({origin.x, origin.y}, {origin.x, top}, kAxis, kInk);
    // Starts 2 units further left, half the axis width, to fill the corner where the two axes
    // meet.
    canvas.line({origin.x - 2, origin.y}, {right, origin.y}, kAxis, kInk);
  }

  void drawLegend(Canvas& canvas) const {
    // The order must be that of the chart's series, because `s` picks the label, the shade and the
    // look together. The chart takes its shade from the series itself, so the legend matches it
    // only while each series' themeShade equals its index.
    const TextKey labels[kChartSeries] = {key::kCadreLabel, key::segmentLabel(1),
                                          key::segmentLabel(2), key::segmentLabel(3),
                                          key::kReputationLabel};
    TextStyle style;
    style.size = 16;
    style.colour = kInk;
    style.valign = VAlign::Middle;
    for (int s = 0; s < kChartSeries; ++s) {
      const Point at{layout::kLegendFirst.x, layout::kLegendFirst.y + s * layout::kLegendPitch};
      // The sample line is 30 long with the marker at its middle, 15; the text starts 12 units
      // after its end.
      seriesLine(canvas, at, {at.x + 30, at.y}, themeShade(s), seriesLook(s));
      seriesDot(canvas, {at.x + 15, at.y}, themeShade(s), seriesLook(s));
      canvas.text(ctx.text.at(labels[s]) + " (%)", {at.x + 42, at.y}, style);
    }
  }
};

}  // namespace

Panel& openStatisticsPanel(Screen& screen, GameContext& context, PanelHooks hooks) {
  return openPanelOn<StatisticsPanel>(screen, context, std::move(hooks));
}

}  // namespace tw
