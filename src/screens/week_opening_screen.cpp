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
constexpr double kEmblemSize = 320;
// The week's name, at its double size, stays inside the emblem's white
// ring (whose outer edge lies 147 units from the centre at this size): a
// box whose corners fall on the ring.
constexpr Rect kWeekNameBox{kCentre.x - 125, kCentre.y - 50, 250, 100};
constexpr double kWeekNameRim = 2.5;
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
                   {.width = kEmblemSize, .height = kEmblemSize, .scale = grown, .opacity = grown});
  }
  const int cw = ctx.campaign.cw;
  if (cw >= 1 && cw <= kWeeks) {
    const std::string& name = ctx.text.at(key::weekName(cw));
    TextStyle week = centredText(Font::Large, kTitleSize);
    // A long name ("MINGGU 10") starts smaller, so that doubled it still
    // fits the ring (its rim, doubled too, and a little slack aside).
    const double room = (kWeekNameBox.w - 4 * kWeekNameRim - 6) / 2;
    const double wide = canvas.textWidth(name, week.font, week.size);
    if (wide > room) week.size *= room / wide;
    week.scale = 2 - zoom_.left() / static_cast<double>(kZoomFrames);
    canvas.drawingFor({}, kWeekNameBox);
    outlinedText(canvas, name, kCentre, week, kWeekNameRim);
    canvas.drawingFor({}, {});
  }
  if (promptShown()) {
    TextStyle prompt = centredText(Font::Small, 24);
    outlinedText(canvas, ctx.text.at(key::kTapToContinue), {480, 500}, prompt, 2);
  }
}

}  // namespace tw
