#include "screens/election/result_screen.h"

#include "screens/campaign_screens.h"
#include "screens/select_focus_screen.h"
#include "screens/widgets.h"
#include "sim/actions/actions.h"
#include "sim/core/flow.h"

namespace tw {

std::unique_ptr<Screen> makeResultScreen(GameContext& context) {
  return std::make_unique<ResultScreen>(context);
}

void ResultScreen::enter() {
  if (ctx.campaign.cw != 0) runAgenda(ctx.campaign, ctx.random);
  reveal_.start(kReportRevealFrames);
}

void ResultScreen::update() {
  if (reveal_.step()) {
    titleShown_ = true;
    const int cw = ctx.campaign.cw;
    const int count = cw >= 1 && cw <= kWeeks ? slotsInWeek(ctx.campaign, cw) : 0;
    lines_.resize(count > 0 ? count : 0);
    for (int i = 1; i <= lineCount(); ++i) lines_[i - 1].start(reportLineDelay(i));
    return;
  }
  for (FrameTimer& line : lines_) line.step();
}

bool ResultScreen::lineShown(int i) const {
  return titleShown_ && i >= 1 && i <= lineCount() && !lines_[i - 1].running();
}

int ResultScreen::linesShown() const {
  int shown = 0;
  for (int i = 1; i <= lineCount(); ++i) shown += lineShown(i) ? 1 : 0;
  return shown;
}

void ResultScreen::onTouchAnywhere(TouchPhase phase, Point) {
  if (phase != TouchPhase::Release || leaving()) return;
  click(synth::Sound::Click6A);
  if (!titleShown_) return;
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
  if (!titleShown_) return;
  TextStyle heading = centredText(Font::Large, kTitleSize);
  heading.scale = 2;
  outlinedText(canvas, reportTitle(ctx.text, ctx.campaign.cw), {480, 120}, heading);
  TextStyle style = centredText(Font::Small, 24);
  for (int i = 1; i <= lineCount(); ++i) {
    if (!lineShown(i)) continue;
    const ReportLine line = reportLine(ctx.campaign, ctx.text, ctx.campaign.cw, i);
    outlinedText(canvas, line.number + line.type + line.level + line.outcome, {480, 180.0 + 44 * i},
                 style);
  }
}

}  // namespace tw
