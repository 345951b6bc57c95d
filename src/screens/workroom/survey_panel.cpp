// The survey results (`oSurveyresult`): the three surveys of the viewed
// week as bars on one baseline, and under each its question button.
#include "screens/workroom/survey_panel.h"

#include "screens/game_screen.h"
#include "screens/layout/history_layout.h"
#include "screens/widgets.h"
#include "screens/workroom/history_rules.h"
#include "screens/workroom/report_panel.h"
#include "text/text_keys.h"

namespace tw {
namespace {

constexpr double kLabelSize = 15;
constexpr double kLabelRoom = 24;  // a bar at least this high carries its label inside

// The chosen question is the only state kept here: a question button sets it, drawOpened shows it
// and surveyQuestionShown reports it. The week is not kept but read from the campaign's `tcw` on
// each draw.
class SurveyPanel : public ReportPanel {
 public:
  SurveyPanel(GameContext& context, PanelHooks panelHooks)
      : ReportPanel(layout::kSurveyPanel, context, std::move(panelHooks), 2) {}

  // Which survey's question shows: 0 none, 1..3.
  int question() const { return question_; }

 protected:
  void onOpened() override {
    // Opening starts with no question shown. Once one is pressed, another press can only change
    // which one shows; paging to another week leaves it as it is.
    question_ = 0;
    for (int survey = 1; survey <= 3; ++survey) {
      Button& button = addChild<Button>(layout::kQuestions[survey - 1]);
      // `survey` is captured by value, so each button keeps its own number after the loop has
      // moved on.
      button.tapped = [this, survey] {
        ctx.audio.play(synth::Sound::Click17C);
        // Set before the hook runs, so a listener that asks which question shows gets the new one.
        question_ = survey;
        if (hooks.questionPressed) hooks.questionPressed();
      };
    }
    addPageButtons();
  }

  void drawOpened(Canvas& canvas) const override {
    const Campaign& c = ctx.campaign;
    drawTitle(canvas, ctx.text.at(key::kSurveyTitle) + " " + ctx.text.at(key::weekName(c.tcw)),
              layout::kSurveyTitle);
    for (int survey = 1; survey <= 3; ++survey) drawGroup(canvas, survey);
    drawLegend(canvas);
    if (question_ != 0) {
      TextStyle style;
      style.size = 17;
      style.align = Align::Centre;
      style.wrapWidth = layout::kQuestionWrap;
      style.linePitch = 21;
      shadowedText(canvas, ctx.text.at(key::surveyQuestion(question_)), layout::kQuestionText,
                   style);
    }
  }

 private:
  // Which colour is whose: the abstainers' white bars, then each party's.
  void drawLegend(Canvas& canvas) const {
    TextStyle label;
    label.font = Font::Large;
    label.size = layout::kSurveyLegendTextSize;
    label.valign = VAlign::Middle;
    const double side = layout::kSurveyLegendSwatch;
    // Party 0 stands for the abstainers, so kSurveyLegend needs kParties + 1 places.
    for (int party = 0; party <= kParties; ++party) {
      const Point at = layout::kSurveyLegend[party];
      const BarShades shades = barShades(ctx.campaign, party);
      // The place gives the swatch's left edge and vertical middle, which lines it up with the
      // name beside it.
      const Rect swatch{at.x, at.y - side / 2, side, side};
      canvas.fillRect(swatch, {shades.top, shades.top, shades.base, shades.base});
      canvas.strokeRect(swatch, 1.5, kInk);
      const std::string name =
          ctx.text.at(party == 0 ? key::kAbstainersShort : key::partyName(party));
      shadowedText(canvas, name, {at.x + side + 6, at.y}, label);
    }
  }

  void drawGroup(Canvas& canvas, int survey) const {
    const std::vector<SurveyBar> bars = surveyBars(ctx.campaign, survey, ctx.campaign.tcw);
    const double pitch = layout::kSurveyBarWidth + layout::kSurveyBarGap;
    const double centre = layout::kSurveyGroupCentres[survey - 1];
    const double baseline = layout::kSurveyBaseline;
    // The last bar has no gap after it, so one gap is taken off before halving. Four bars of 30
    // with gaps of 10 would span 4 * 40 - 10 = 150 and start 75 left of the centre.
    double left = centre - (bars.size() * pitch - layout::kSurveyBarGap) / 2;
    for (const SurveyBar& bar : bars) {
      const BarShades shades = barShades(ctx.campaign, bar.party);
      // A negative height hangs below the baseline: -20 puts the top on the baseline and draws 20
      // units down. A height of 0 draws no bar, but its label still appears.
      const double top = baseline - std::max(bar.height, 0.0);
      const Rect drawn{left, top, layout::kSurveyBarWidth, std::abs(bar.height)};
      if (!drawn.empty()) {
        canvas.fillRect(drawn, {shades.top, shades.top, shades.base, shades.base});
        canvas.strokeRect(drawn, 2, kInk);
      }
      const Point mid{left + layout::kSurveyBarWidth / 2, 0};
      TextStyle label = centredText(Font::Large, kLabelSize, barLabelColour(bar.party));
      if (bar.height >= kLabelRoom) {
        // The label's centre lies 12 units below the bar's top, so a bar of exactly 24 just has
        // room for it.
        const Point at{mid.x, top + kLabelRoom / 2};
        // White with an ink rim reads on the gold party's light shades too.
        if (bar.party == 0)
          canvas.text(bar.label, at, label);
        else
          outlinedText(canvas, bar.label, at, label, 1.5);
      } else {
        // Too short to hold its label: it goes just above.
        label.colour = kWhite;
        // The centre lies 12 units above the top: for a bar 10 high, 22 above the baseline. A
        // negative bar has its label here too, above the baseline.
        outlinedText(canvas, bar.label, {mid.x, top - kLabelRoom / 2}, label, 1.5);
      }
      left += pitch;
    }
    // Drawn after the bars, so the baseline covers the outlines that meet it.
    canvas.line({centre - 110, baseline}, {centre + 110, baseline}, 3, kInk);
    shadowedText(canvas, ctx.text.at(key::surveyInstitution(survey)),
                 {centre, layout::kSurveyNameY}, centredText(Font::Large, 16));
  }

  int question_ = 0;
};

}  // namespace

// The panel's class is local to this file, so other code can ask for the question only through
// this function; the cast gives null, and so 0, for any other object.
int surveyQuestionShown(const Object& panel) {
  const auto* survey = dynamic_cast<const SurveyPanel*>(&panel);
  return survey ? survey->question() : 0;
}

Panel& openSurveyPanel(Screen& screen, GameContext& context, PanelHooks hooks) {
  // Every opening starts at the current week, whatever week was viewed before. This writes to the
  // campaign, so anything else that reads `tcw` sees the change.
  context.campaign.tcw = context.campaign.cw;
  return openPanelOn<SurveyPanel>(screen, context, std::move(hooks));
}

}  // namespace tw
