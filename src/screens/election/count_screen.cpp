#include "screens/election/count_screen.h"

#include <algorithm>

#include "screens/advisor/advisor.h"
#include "screens/campaign_screens.h"
#include "screens/election/coach_run.h"
#include "screens/election/count_rules.h"
#include "screens/election/global_board.h"
#include "screens/election/winner_banner.h"
#include "screens/layout/common_layout.h"
#include "screens/layout/count_layout.h"
#include "screens/leaderboard_overlay.h"
#include "screens/select_focus_screen.h"
#include "screens/widgets.h"
#include "sim/polls/polls.h"
#include "storage/settings.h"
#include "text/keys/keys_common.h"
#include "text/keys/keys_debrief.h"
#include "text/keys/keys_election.h"

namespace tw {

std::unique_ptr<Screen> makeCountScreen(GameContext& context) {
  return std::make_unique<CountScreen>(context);
}

namespace {

bool isParty(int p) {
  // Parties count from 1. The check guards the arrays indexed by party, and with a selparty
  // outside the range enter() adds neither the leaderboard nor the debrief control.
  return p >= 1 && p <= kParties;
}

// Shade 0 (lightest) .. 4 (darkest) of party p's palette.
Colour partyShade(const Campaign& c, int p, int shade) {
  // Each party has five colours in a row: party 2's darkest is 5 * 1 + 4 = 9.
  return colour(paletteColour(c, 5 * (p - 1) + shade));
}

std::string colourKey(Colour c) {
  // The separators keep colours apart: 1, 23, 4 and 12, 3, 4 would otherwise give the same key.
  return std::to_string(c.r) + "." + std::to_string(c.g) + "." + std::to_string(c.b) + ";";
}

}  // namespace

void CountScreen::enter() {
  // Back from the debrief the count is over: its music goes on and the
  // verdict comes at the first frame.
  const bool again = ctx.previousScreen == ScreenId::debrief;
  if (!again) ctx.audio.stopAll();
  startMusic(synth::Sound::Loop21);
  Campaign& c = ctx.campaign;
  finalTally(c);
  if (!again) ctx.steps.countEntered(c, verdictEntry(c));
  for (int p = 1; p <= kParties; ++p)
    counters_[p].start(again ? 0 : countDuration(placeOf(c.kondisi, p)));
  verdict_.start(again ? 1 : kVerdictFrames);

  Button& back = addControl(layout::kBack, [this] {
    if (!verdictShown_ || leaving()) return;
    click(synth::Sound::Click17C);
    leaveTo(ScreenId::home);
  });
  back.dimmed = [this] { return !verdictShown_; };
  if (isParty(c.selparty)) {
    leaderboard_ = &addControl(layout::kCountLeaderboard[c.selparty], [this] { tapLeaderboard(); });
    leaderboard_->caption = [this] { return ctx.text.at(key::kSubmitScoreCaption); };
    leaderboard_->captionStyle = centredText(Font::Small, 15, kInk);
    leaderboard_->captionStyle.wrapWidth = layout::kSubmitCaptionWidth;
    leaderboard_->captionStyle.linePitch = 13.5;
    leaderboard_->captionOffset = layout::kSubmitCaptionOffset;
    leaderboard_->visible = false;
    debrief_ = &addControl(layout::kCountDebrief[c.selparty], [this] {
      if (leaving()) return;
      click(synth::Sound::Click17C);
      leaveTo(ScreenId::debrief);
    });
    // The caption on the pill's right part, beside the glass.
    const std::string& why = ctx.text.at(key::kDebriefCaption);
    const double wide = ctx.canvas.textWidth(why, Font::Large, 19);
    debrief_->caption = [this] { return ctx.text.at(key::kDebriefCaption); };
    debrief_->captionStyle = centredText(Font::Large, wide > 74 ? 19 * 74 / wide : 19, kInk);
    debrief_->captionOffset = {17, 1};
    debrief_->visible = false;
  }
  // Under the advisor and the leaderboard's views.
  banner_ = &add<WinnerBanner>(ctx, c.kondisi / 100);
  if (again) banner_->show(true);
  overlay_ = &add<LeaderboardOverlay>(ctx);
  if (ctx.ranked && ctx.ranked->playing()) globalBoard_ = &add<GlobalBoard>(ctx);
  if (!again) openAdvisorText(*this, ctx, key::kCountOpeningEntry);
  // The coach looks back over the weeks while the votes are counted.
  if (ctx.coach) ctx.coach->start();
  verdictWhole_ = again;
}

void CountScreen::update() {
  overlay_->follow();
  if (globalBoard_) globalBoard_->follow();
  for (int p = 1; p <= kParties; ++p) counters_[p].step();
  if (!banner_->visible && sharesShown()) banner_->show(false);
  if (verdict_.step()) {
    verdictShown_ = true;
    if (Object* opening = find("advisor")) remove(*opening);
    // Typed out the first time; whole when the count is entered again.
    openAdvisorText(*this, ctx, verdictEntry(ctx.campaign), verdictWhole_);
    if (leaderboard_) leaderboard_->visible = true;
    if (debrief_) debrief_->visible = true;
  }
}

// Closes one layer a call: the global board, then the leaderboard view, then the screen itself.
// Unlike the back control, it does not wait for the verdict.
void CountScreen::onBack() {
  if (globalBoard_ && globalBoard_->visible) {
    ctx.ranked->closeBoard();
    globalBoard_->follow();
    return;
  }
  // The leaderboard view closes first, as it does on the title.
  if (ctx.services.leaderboardsShown()) {
    ctx.services.closeLeaderboards();
    overlay_->follow();
    return;
  }
  leaveTo(ScreenId::home);
}

void CountScreen::tapLeaderboard() {
  click(synth::Sound::Click17C);
  GameServices& services = ctx.services;
  if (!services.isSignedIn()) services.signIn();
  // Asked after signIn(), so a sign-in that takes effect at once still submits the score on this
  // tap. Each tap submits again.
  if (services.isAvailable())
    services.submitScore(ctx.campaign.mytotalvote, ctx.campaign.selparty, currentDateDays());
  // A ranked campaign's score is on the leaderboard of every player already,
  // put there by the scores service: its view is that one.
  if (globalBoard_) {
    // Only the view differs in a ranked campaign; the submission above has already been made.
    ctx.ranked->askBoard();
    globalBoard_->follow();
    return;
  }
  if (services.isAvailable()) services.showLeaderboards();
  overlay_->follow();
}

std::string CountScreen::counter(int party) const {
  if (!isParty(party)) return "";
  // With 150 of 300 frames left, a tally of 30,000,000 shows as 15,000,000; with none left the
  // tally itself shows.
  return counterText(partyTally(ctx.campaign, party), counters_[party].left());
}

// True once no counter runs, so all shares appear together. The longest counter takes 300 frames
// and the verdict 315, which leaves the shares alone for a moment.
bool CountScreen::sharesShown() const {
  for (int p = 1; p <= kParties; ++p)
    if (counters_[p].running()) return false;
  return true;
}

// Everything is drawn behind the screen's objects: the advisor and the
// leaderboard view come over the count.
void CountScreen::drawBackground(Canvas& canvas) const {
  themeBackdrop(canvas, colour(ctx.theme.c_theme[2]));
  for (int p = 1; p <= kParties; ++p) drawBand(canvas, p);
  drawCount(canvas);
}

void CountScreen::drawBand(Canvas& canvas, int p) const {
  using namespace layout;
  // Darkest shade at the top to the lightest at the bottom: a gradient,
  // kept as one picture.
  const Colour top = partyShade(ctx.campaign, p, 4), bottom = partyShade(ctx.campaign, p, 0);
  const Rect band{kCountColumnX[p] - kCountBandWidth / 2, kCountBandTop, kCountBandWidth,
                  kCountBandBottom - kCountBandTop};
  canvas.fillRoundedRect({band.x + 4, band.y + 4, band.w, band.h}, 18, withOpacity(kInk, 0.25));
  // The key names both colours, so a changed palette gets a picture of its own rather than the
  // kept one.
  canvas.cached(
      "count-band-" + colourKey(top) + colourKey(bottom), band,
      [&](Canvas& c) {
        c.fillRoundedRect(band, 18, kInk);
        // The ink fill beneath shows around this smaller area as a rim 3 wide.
        const Rect inner{band.x + 3, band.y + 3, band.w - 6, band.h - 6};
        c.fillRect(inner, {top, top, bottom, bottom});
      },
      false);
}

void CountScreen::drawCount(Canvas& canvas) const {
  using namespace layout;
  title(canvas, ctx.text.at(key::kVoteCountTitle), colour(ctx.theme.c_theme[4]),
        colour(ctx.theme.c_theme[2]));
  const Campaign& c = ctx.campaign;
  for (int p = 1; p <= kParties; ++p) {
    const double x = kCountColumnX[p];
    canvas.picture("logo_party" + std::to_string(p), {x, kCountLogoY},
                   {.width = kCountLogoSize, .height = kCountLogoSize});
    // Once the winner's banner shows, it carries the winner's name.
    if (!(banner_ && banner_->visible && banner_->winner() == p))
      outlinedText(canvas, ctx.text.at(key::partyName(p)), {x, kCountNameY},
                   centredText(Font::Large, 24));
    outlinedText(canvas, counter(p), {x, kCountCounterY}, centredText(Font::Large, 32));
    if (sharesShown())
      outlinedText(canvas, shareText(partyTally(c, p)), {x, kCountShareY},
                   centredText(Font::Large, 40), 3);
  }
  if (sharesShown()) {
    canvas.fillRoundedRect(
        {kAbstainersBand.x + 4, kAbstainersBand.y + 4, kAbstainersBand.w, kAbstainersBand.h}, 12,
        withOpacity(kInk, 0.25));
    canvas.fillRoundedRect(kAbstainersBand, 12, kWhite);
    canvas.strokeRoundedRect(kAbstainersBand, 12, 3, kInk);
    canvas.text(ctx.text.at(key::kAbstainers) + " : " + abstainersShareText(c),
                kAbstainersBand.centre(), centredText(Font::Large, 24, kInk));
  }
}

}  // namespace tw
