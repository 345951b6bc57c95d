#include "screens/week_opening_screen.h"

#include "screens/campaign_saving.h"
#include "screens/screen_rules.h"
#include "screens/select_focus_screen.h"
#include "screens/widgets.h"
#include "text/text_keys.h"

namespace tw {

namespace {
// The emblem and the week's name stand at the centre of the screen.
constexpr Point kCentre{kDesignWidth / 2, kDesignHeight / 2};
}  // namespace

void WeekOpeningScreen::enter() {
  ctx.audio.stopAll();
  startMusic(synth::Sound::Snd61);
  cycle_.start(kColourCycleFrames);
  zoom_.start(kZoomFrames);
  prompt_.start(kPromptFrames);
}

void WeekOpeningScreen::update() {
  if (cycle_.step()) cycle_.start(kColourCycleFrames);
  zoom_.step();
  prompt_.step();
}

int WeekOpeningScreen::shade() const {
  return weekOpeningShade(cycle_.left());
}

void WeekOpeningScreen::onTouchAnywhere(TouchPhase phase, Point) {
  if (phase != TouchPhase::Release || leaving()) return;
  click(synth::Sound::Click6A);
  leaveTo(ScreenId::workroom);
}

void WeekOpeningScreen::beforeQuit() {
  saveCampaignNow(ctx);
}

void WeekOpeningScreen::drawBackground(Canvas& canvas) const {
  // A poster's starburst behind the emblem, turning slowly.
  // Every shade the cycle passes through is made ready at once (a no-op
  // once done), so no later frame pays for one.
  for (const Rgb& each : ctx.theme.c_theme) prepareThemeStarburst(canvas, colour(each));
  Starburst burst;
  burst.centre = kCentre;
  burst.turn = frames() * 0.004;
  themeStarburst(canvas, colour(ctx.theme.c_theme[shade()]), burst);
}

void WeekOpeningScreen::drawForeground(Canvas& canvas) const {
  const int party = ctx.campaign.selparty;
  const double grown = 1.0 - zoom_.left() / static_cast<double>(kZoomFrames);
  if (party >= 1 && party <= kParties) {
    canvas.picture("logo_party" + std::to_string(party), kCentre,
                   {.width = 320, .height = 320, .scale = grown, .opacity = grown});
  }
  const int cw = ctx.campaign.cw;
  if (cw >= 1 && cw <= kWeeks) {
    TextStyle week = centredText(Font::Large, kTitleSize);
    week.scale = 2 - zoom_.left() / static_cast<double>(kZoomFrames);
    outlinedText(canvas, ctx.text.at(key::weekName(cw)), kCentre, week);
  }
  if (promptShown()) {
    TextStyle prompt = centredText(Font::Small, 24);
    outlinedText(canvas, ctx.text.at(key::kTapToContinue), {480, 500}, prompt, 2);
  }
}

}  // namespace tw
