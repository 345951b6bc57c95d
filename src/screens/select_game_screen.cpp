/*
 * Sets up the screen where a new campaign starts or a saved one continues, with a ranked game
 * beside them when a scores service is present. Entering notes whether a save exists; update reads
 * its label once, a few frames later, and puts the party and week into the shared campaign, where
 * the continue control's second line finds them. The controls ask their callables on each draw, so
 * looks and captions follow the screen's flags. The tap handlers for new and continue prepare the
 * campaign before they leave for the next screen.
 */
#include "screens/select_game_screen.h"

#include "screens/election/coach_run.h"
#include "screens/layout/select_game_layout.h"
#include "screens/screen_rules.h"
#include "screens/storage_messages.h"
#include "screens/widgets.h"
#include "sim/core/tables.h"
#include "storage/savegame.h"
#include "text/text_keys.h"

namespace tw {

namespace {
// The continue control reads its label three frames after the screen opens.
constexpr int kEarlyReadFrame = 3;

// The middles of the controls' pictures, behind their captions.
constexpr Colour kNewGameRed{0xF5, 0x00, 0x1D, 255};
constexpr Colour kContinueBlue{0x0A, 0x64, 0xA4, 255};
constexpr Colour kDisabledGrey{0xD6, 0xD6, 0xDC, 255};

TextStyle captionText() {
  return centredText(Font::Large, kCaptionSize);
}

// A caption button whose caption is white with a soft shadow.
class CaptionButton : public Button {
 public:
  using Button::Button;
  // Replaces Button::draw entirely: `dimmed`, `offset` and `captionOffset` are not consulted here,
  // so a disabled look has to come from `look` and `background`.
  void draw(Canvas& canvas) const override {
    PictureStyle style{.width = size.x, .height = size.y};
    style.scale = pressed() ? pressScale : 1;
    if (look) canvas.picture(look(), centre, style);
    TextStyle text = captionStyle;
    text.scale = style.scale;
    // With a second line the caption moves from 2 to 16 units above the centre and the small line
    // goes 22 below it. An empty string counts as no line. The lift is also the flag tested
    // further down, so it must stay above zero.
    const double lift = secondLine && !secondLine().empty() ? 14 : 0;
    const Colour behind = background();
    if (caption) readableText(canvas, caption(), {centre.x, centre.y - 2 - lift}, text, behind);
    if (lift > 0) {
      TextStyle small = text;
      small.font = Font::Small;
      small.size = kTextSize;
      readableText(canvas, secondLine(), {centre.x, centre.y + 22}, small, behind);
    }
  }
  // Optional. A draw calls it twice when it has text, so it should be cheap and give the same
  // answer both times.
  std::function<std::string()> secondLine;
  // The colour of the picture behind the caption.
  std::function<Colour()> background = [] { return kInk; };
};
}  // namespace

SelectGameScreen::SelectGameScreen(GameContext& context) : GameScreen(context) {
  addBackControl(ScreenId::home);

  // The place depends on `ctx.ranked` as it is at construction, the same test that decides below
  // whether the ranked control exists.
  auto& newGame = add<CaptionButton>(ctx.ranked ? layout::kNewGameBesideRanked : layout::kNewGame);
  newGame.caption = [this] { return ctx.text.at(key::kNewGame); };
  newGame.captionStyle = captionText();
  newGame.background = [] { return kNewGameRed; };
  newGame.tapped = [this] { tapNewGame(); };

  // With a scores service: a ranked game, or the ranked campaign kept for
  // this device resumed at its week.
  if (ctx.ranked) {
    auto& ranked = add<CaptionButton>(layout::kRanked);
    ranked.caption = [this] { return ctx.text.at(key::kRankedGame); };
    ranked.secondLine = [this] {
      const int week = ctx.ranked->resumableWeek();
      // Below 1 there is no week to resume; the empty string leaves the caption alone at the
      // centre.
      if (week < 1) return std::string();
      return ctx.text.at(key::kRankedResume) + " " + ctx.text.at(key::weekName(week));
    };
    ranked.captionStyle = captionText();
    ranked.tapped = [this] {
      click(synth::Sound::Click17C);
      // The click sounds before this test, so a tap is heard even when it starts nothing.
      if (leaving() || ctx.ranked->waiting()) return;
      ctx.ranked->begin();
    };
  }

  auto& cont = add<CaptionButton>(layout::kContinue);
  // Asked at draw time because `available_` is still false here; enter sets it after construction.
  cont.look = [this] { return available_ ? "btn_continue" : "btn_continue_disabled"; };
  cont.caption = [this] { return ctx.text.at(key::kContinue); };
  cont.secondLine = [this] { return continueLine(); };
  cont.captionStyle = captionText();
  cont.background = [this] { return available_ ? kContinueBlue : kDisabledGrey; };
  cont.tapped = [this] { tapContinue(); };
}

void SelectGameScreen::enter() {
  initVar(ctx.campaign);
  clearLedger(ctx.ledger);
  if (ctx.coach) ctx.coach->clear();
  ctx.audio.stop(synth::Sound::Working);
  startMusic(synth::Sound::Intro);
  // Only the save's existence is checked here. Its label waits for update, its contents for
  // tapContinue.
  available_ = savedCampaignExists(ctx.storageDir);
}

void SelectGameScreen::update() {
  if (frames() == kEarlyReadFrame && available_ && !labelRead_) {
    const SavedLabel label = readSavedLabel(ctx.storageDir);
    // Set whatever the outcome, so an unreadable label is not tried again. The control stays
    // available then, just without its second line.
    labelRead_ = true;
    labelValid_ = label.valid;
    if (label.valid) {
      ctx.campaign.selparty = label.selparty;
      ctx.campaign.cw = label.cw;
    }
  }
}

std::string SelectGameScreen::continueLine() const {
  // Both flags matter: before the read, or after an invalid label, the campaign's party and week
  // are not the save's.
  if (!labelRead_ || !labelValid_) return {};
  return savedCampaignLine(ctx.text, ctx.campaign.selparty, ctx.campaign.cw);
}

void SelectGameScreen::drawBackground(Canvas& canvas) const {
  paperBackdrop(canvas);
  canvas.picture("title", layout::kSelectGameArt,
                 {.width = layout::kSelectGameArtSize.x, .height = layout::kSelectGameArtSize.y});
}

void SelectGameScreen::tapNewGame() {
  click(synth::Sound::Click17C);
  // Leaving may already be under way from an earlier tap; a second one must not set the campaign
  // up again.
  if (leaving()) return;
  newgame(ctx.campaign, ctx.random);
  agendaVar(ctx.campaign);
  // Overrides the week the label read may have left: with a save at week 4, the new campaign still
  // opens at week 1.
  ctx.campaign.cw = 1;
  leaveTo(ScreenId::selectparty);
}

void SelectGameScreen::tapContinue() {
  click(synth::Sound::Click17C);
  if (!available_ || leaving()) return;
  agendaVar(ctx.campaign);
  managerVar(ctx.campaign);
  StorageFault fault;
  LoadOptions load;
  load.ledger = &ctx.ledger;
  // The load may delete a rejected save only while the folder is not held elsewhere.
  load.deleteRejected = !ctx.folderHeldElsewhere;
  switch (scOpengame(ctx.campaign, ctx.random, ctx.storageDir, &fault, load)) {
    case LoadResult::Accepted:
      // The theme is derived from the loaded campaign, so this has to follow the load and come
      // before the week opening, which draws with `ctx.theme`.
      scColor(ctx.theme, ctx.campaign);
      leaveTo(ScreenId::peralihan);
      break;
    case LoadResult::Rejected:
      leaveTo(ScreenId::home);
      ctx.showMessage(ctx.text.at(key::kSavedCampaignRejected));
      break;
    case LoadResult::Unreadable:
      // Not the set's fault: every file stays, for a later try.
      leaveTo(ScreenId::home);
      ctx.showMessage(
          storageMessage(ctx.text, key::kSavedCampaignUnreadable, fault, ctx.storageDir));
      break;
  }
}

}  // namespace tw
