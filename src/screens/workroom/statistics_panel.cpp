// The statistics (`oStats`): week by week, the player's share of each voter
// segment among the three parties, and the party's reputation.
#include <string>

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
// graph paper too.
void seriesLine(Canvas& canvas, Point a, Point b, Colour c) {
  canvas.line(a, b, kSeriesLine + 2, kInk);
  canvas.line(a, b, kSeriesLine, c);
}
void seriesDot(Canvas& canvas, Point at, Colour c) {
  canvas.fillCircle(at, kDot + 1.5, kInk);
  canvas.fillCircle(at, kDot, c);
}

class StatisticsPanel : public ReportPanel {
 public:
  StatisticsPanel(GameContext& context, PanelHooks panelHooks)
      : ReportPanel(layout::kStatisticsPanel, context, std::move(panelHooks), 3) {}

 protected:
  void drawOpened(Canvas& canvas) const override {
    drawTitle(canvas, ctx.text.at(key::kStatisticsTitle), layout::kStatisticsTitle);
    drawGrid(canvas);
    const std::vector<ChartSeries> chart = statisticsChart(ctx.campaign);
    for (const ChartSeries& series : chart) {
      const Colour c = themeShade(series.themeShade);
      for (const auto& [from, to] : series.lines) seriesLine(canvas, from, to, c);
    }
    for (const ChartSeries& series : chart)
      for (const Point& dot : series.dots) seriesDot(canvas, dot, themeShade(series.themeShade));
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
    for (int step = 0; step <= 4; ++step) {
      const double y = chartPoint(1, 25.0 * step).y;
      if (step > 0) canvas.line({origin.x, y}, {right, y}, 1, kGridLine);
      canvas.text(kPercentLabels[step], {origin.x - 10, y}, label);
    }
    TextStyle week = centredText(Font::Small, 15, kInk);
    for (int j = 1; j <= kWeeks; ++j)
      canvas.text(std::to_string(j), {chartPoint(j, 0).x, origin.y + 16}, week);
    const double top = chartPoint(1, 100).y - 14;
    canvas.line({origin.x, origin.y}, {origin.x, top}, kAxis, kInk);
    canvas.line({origin.x - 2, origin.y}, {right, origin.y}, kAxis, kInk);
  }

  void drawLegend(Canvas& canvas) const {
    const TextKey labels[kChartSeries] = {key::kCadreLabel, key::segmentLabel(1),
                                          key::segmentLabel(2), key::segmentLabel(3),
                                          key::kReputationLabel};
    TextStyle style;
    style.size = 16;
    style.colour = kInk;
    style.valign = VAlign::Middle;
    for (int s = 0; s < kChartSeries; ++s) {
      const Point at{layout::kLegendFirst.x, layout::kLegendFirst.y + s * layout::kLegendPitch};
      seriesLine(canvas, at, {at.x + 30, at.y}, themeShade(s));
      seriesDot(canvas, {at.x + 15, at.y}, themeShade(s));
      canvas.text(ctx.text.at(labels[s]) + " (%)", {at.x + 42, at.y}, style);
    }
  }
};

}  // namespace

Panel& openStatisticsPanel(Screen& screen, GameContext& context, PanelHooks hooks) {
  return openPanelOn<StatisticsPanel>(screen, context, std::move(hooks));
}

}  // namespace tw
