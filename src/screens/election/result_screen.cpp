/*
 * Resolves the current week as the report opens, then reveals its outcomes in timed stages and
 * moves the campaign on. Entry runs the agenda and starts the card's timer; when that ends,
 * update() sets up one timer for each slot of the week. Those timers are the only record of which
 * lines are out: drawing and touch handling both ask them through lineShown() and linesShown().
 * The words are rebuilt from the campaign at every draw, so the week counter stays put until the
 * closing tap.
 */
#include "screens/election/result_screen.h"

#include "screens/campaign_saving.h"
#include "screens/campaign_screens.h"
#include "screens/election/coach_run.h"
#include "screens/layout/result_layout.h"
#include "screens/select_focus_screen.h"
#include "screens/widgets.h"
#include "sim/actions/actions.h"
#include "sim/core/flow.h"
#include "text/keys/keys_common.h"

namespace tw {

std::unique_ptr<Screen> makeResultScreen(GameContext& context) {
  return std::make_unique<ResultScreen>(context);
}

void ResultScreen::enter() {
  if (ctx.campaign.cw != 0) {
    // The coach looks at the week as the player planned it.
    if (ctx.coach) ctx.coach->keepWeek(ctx.campaign);
    // This resolves the plan in place, so keepWeek() has to come before it, and the two calls
    // below after it, as they take the campaign with its outcomes.
    runAgenda(ctx.campaign, ctx.random, &ctx.ledger);
    keepResolvedWeek(ctx);
    ctx.steps.weekResolved(ctx.campaign, ctx.campaign.cw);
  }
  reveal_.start(kReportRevealFrames);
}

void ResultScreen::update() {
  if (reveal_.step()) {
    titleShown_ = true;
    const int cw = ctx.campaign.cw;
    // Outside weeks 1 to kWeeks the count is 0, which gives a title with no lines under it.
    const int count = cw >= 1 && cw <= kWeeks ? slotsInWeek(ctx.campaign, cw) : 0;
    lines_.resize(count > 0 ? count : 0);
    for (int i = 1; i <= lineCount(); ++i) lines_[i - 1].start(reportLineDelay(i));
    return;
  }
  for (FrameTimer& line : lines_) line.step();
}

bool ResultScreen::lineShown(int i) const {
  // A timer that ran out and one that was stopped both count as shown, so stopping them all
  // reveals the whole report.
  return titleShown_ && i >= 1 && i <= lineCount() && !lines_[i - 1].running();
}

int ResultScreen::linesShown() const {
  int shown = 0;
  for (int i = 1; i <= lineCount(); ++i) shown += lineShown(i) ? 1 : 0;
  return shown;
}

void ResultScreen::onTouchAnywhere(TouchPhase phase, Point) {
  // Once a switch is asked for, further releases are dropped; a second one would raise cw again
  // and skip a week.
  if (phase != TouchPhase::Release || leaving()) return;
  click(synth::Sound::Click6A);
  if (!titleShown_) return;
  // While lines are waiting, a tap only brings them out. With no lines, 0 < 0 fails and the first
  // tap after the title closes the report.
  if (linesShown() < lineCount()) {
    for (FrameTimer& line : lines_) line.stop();
    return;
  }
  Campaign& c = ctx.campaign;
  if (c.cw < kWeeks) {
    ++c.cw;
    leaveTo(ScreenId::peralihan);
  } else {
    leaveTo(ScreenId::voting);
  }
}

void ResultScreen::drawBackground(Canvas& canvas) const {
  themeBackdrop(canvas, colour(ctx.theme.c_theme[1]));
}

void ResultScreen::drawForeground(Canvas& canvas) const {
  using namespace layout;
  // The card grows in from two thirds of its size and opacity.
  const double grown = titleShown_ ? 1 : 1 - reveal_.left() / 30.0;
  // One value drives both scale and opacity: 1 - 10 / 30 = 0.67 with ten frames left, 0.9 with
  // three.
  canvas.pushTransform(kReportCentre, grown, grown);
  canvas.picture("panel_report", kReportCentre, {.width = kReportSize.x, .height = kReportSize.y});
  canvas.popTransform();
  if (!titleShown_) return;

  TextStyle heading = centredText(Font::Large, kReportTitleSize);
  heading.scale = 2;
  outlinedText(canvas, reportTitle(ctx.text, ctx.campaign.cw), {kReportCentre.x, kReportTitleY},
               heading);

  TextStyle style;
  style.font = Font::Large;
  style.size = kReportTextSize;
  style.valign = VAlign::Middle;
  for (int i = 1; i <= lineCount(); ++i) {
    if (!lineShown(i)) continue;
    const ReportLine line = reportLine(ctx.campaign, ctx.text, ctx.campaign.cw, i);
    const double y = kReportFirstLineY + kReportLinePitch * (i - 1);
    const Rect strip{kReportStripLeft, y - kReportStripHeight / 2, kReportStripWidth,
                     kReportStripHeight};
    canvas.fillRoundedRect(strip, 12, withOpacity(kInk, 0.82));
    const char* mark = outcomeMark(line.flag);
    if (*mark) canvas.picture(mark, {kReportMarkX, y}, {.width = 32, .height = 32});
    const Colour type =
        shadeThatReads({line.typeColour.r, line.typeColour.g, line.typeColour.b, 255}, kInk,
                       kReadableContrast + 0.3);
    // The outcome's own colour, lightened as far as the dark strip needs.
    const Colour outcome =
        shadeThatReads({line.outcomeColour.r, line.outcomeColour.g, line.outcomeColour.b, 255},
                       kInk, kReadableContrast + 0.3);
    // The arrow party's label blue stands out too little from the dark
    // strip: a pale rim round the letters lets it read, as the other
    // parties' labels do without one.
    TextStyle lineStyle = style;
    if (typeLabelNeedsRim(line)) {
      lineStyle.outline = 1.1;
      lineStyle.outlineColour = withOpacity(kPaper, 0.75);
    }
    canvas.colouredText(line.colouredText(), {kReportTextX, y}, lineStyle, type, outcome);
  }
  if (lineCount() > 0 && linesShown() == lineCount()) {
    TextStyle prompt = centredText(Font::Small, 22);
    outlinedText(canvas, ctx.text.at(key::kTapToContinue), {kReportCentre.x, kReportPromptY},
                 prompt, 2);
  }
}

}  // namespace tw
