#include "screens/home_screen.h"

#include "screens/credits_panel.h"
#include "screens/layout/home_layout.h"
#include "screens/leaderboard_overlay.h"
#include "screens/widgets.h"
#include "text/text_keys.h"

namespace tw {

// The play control: held, it leans 5 degrees anticlockwise at 110%; while
// the screen spins it away it is drawn by the screen over the veil.
class PlayControl : public Button {
 public:
  using Button::Button;
  void draw(Canvas& canvas) const override {
    if (spinning) return;
    PictureStyle style{.width = size.x, .height = size.y};
    if (pressed()) {
      style.scale = 1.1;
      style.rotation = -5;
    }
    canvas.picture(look(), centre, style);
    drawCaption(canvas);
  }
  void drawSpinning(Canvas& canvas, int left) const {
    PictureStyle style{.width = size.x, .height = size.y};
    // Each frame turns the control 20 degrees further anticlockwise, since left falls by one: -900
    // degrees at 15 left, -920 at 14. The caption is not drawn during the spin.
    style.rotation = -20.0 * (60 - left);
    canvas.picture(look(), centre, style);
  }
  void drawCaption(Canvas& canvas) const {
    canvas.text(caption(), {centre.x + captionOffset.x, centre.y + captionOffset.y}, captionStyle);
  }
  bool spinning = false;
};

// A control of the settings cluster: it slides up into place when shown and
// down out of place when the cluster closes, `pace` units a frame.
class SlidingButton : public Button {
 public:
  SlidingButton(const ControlSpec& spec, int pace) : Button(spec), pace_(pace) {}
  void show() {
    visible = true;
    touchable = true;
    closing_ = false;
    slide_.start(kSlideFrames);
    offset.y = pace_ * kSlideFrames;
  }
  void close() {
    closing_ = true;
    touchable = false;
    slide_.start(kSlideFrames);
  }
  void step() override {
    const bool done = slide_.step();
    offset.y = closing_ ? pace_ * (kSlideFrames - slide_.left()) : pace_ * slide_.left();
    if (done && closing_) {
      closing_ = false;
      visible = false;
      if (slidAway) slidAway();
    }
  }
  bool closing() const { return closing_; }
  // Sliding, the cluster's controls pass over one another's captions: a
  // caption shows only in place.
  bool showsCaption() const override { return offset.y == 0; }
  std::function<void()> slidAway;
  static constexpr int kSlideFrames = 15;

 private:
  int pace_;
  bool closing_ = false;
  FrameTimer slide_;
};

namespace {
TextStyle iconCaption() {
  return centredText(Font::Large, 16, kInk);
}
void captionBelow(Button& icon, std::function<std::string()> caption) {
  icon.caption = std::move(caption);
  icon.captionStyle = iconCaption();
  icon.captionOffset = layout::kIconCaptionOffset;
}
}  // namespace

HomeScreen::HomeScreen(GameContext& context) : GameScreen(context) {
  auto& play = add<PlayControl>(layout::kPlay);
  play.caption = [this] { return ctx.text.at(key::kPlay); };
  play.captionStyle = iconCaption();
  play.captionStyle.size = kCaptionSize;
  play.captionOffset = layout::kPlayCaptionOffset;
  play.tapped = [this] { tapPlay(); };
  play_ = &play;

  auto& language = add<SlidingButton>(layout::kLanguage, 2);
  language.look = [this] { return ctx.settings.language == 0 ? "btn_lang_id" : "btn_lang_en"; };
  captionBelow(language, [this] { return ctx.text.at(key::kLanguage); });
  language.tapped = [this] { tapLanguage(); };
  language.slidAway = [this] { clusterClosed(); };
  language.visible = false;
  language_ = &language;
  auto& sound = add<SlidingButton>(layout::kSound, 1);
  sound.look = [this] { return ctx.settings.sound == 1 ? "btn_sound_on" : "btn_sound_off"; };
  captionBelow(sound, [this] { return ctx.text.at(key::kSound); });
  sound.tapped = [this] { tapSound(); };
  sound.visible = false;
  sound_ = &sound;
  auto& settings = addControl(layout::kSettings, [this] { tapSettings(); });
  captionBelow(settings, [this] { return ctx.text.at(key::kSettings); });

  auto& tutorial = addControl(layout::kTutorial, [this] { tapTutorial(); });
  tutorial.look = [this] {
    return ctx.settings.tutorial == 1 ? "btn_tutorial_on" : "btn_tutorial_off";
  };
  captionBelow(tutorial, [this] { return ctx.text.at(key::kTutorialCaption); });
  credits_ = &addControl(layout::kCredits, [this] { tapCredits(); });
  captionBelow(*credits_, [this] { return ctx.text.at(key::kCreditsCaption); });
  auto& leaderboard = addControl(layout::kLeaderboard, [this] { openLeaderboards(ctx); });
  captionBelow(leaderboard, [this] { return ctx.text.at(key::kLeaderboard); });

  auto& panel = add<CreditsPanel>(context.text);
  panel.tapped = [this] {
    click(synth::Sound::Click9A);
    closeCredits();
  };
  creditsPanel_ = &panel;
  overlay_ = &add<LeaderboardOverlay>(context);
  add<NamedArea>(layout::kFolderInUse).visible = ctx.folderHeldElsewhere;
}

void HomeScreen::enter() {
  scText(ctx.text, ctx.settings.language);
  // These two tunes are stopped first, or they could play on beneath the title's tune.
  ctx.audio.stop(synth::Sound::Working);
  ctx.audio.stop(synth::Sound::Loop21);
  startMusic(synth::Sound::Intro);
}

void HomeScreen::update() {
  overlay_->follow();
  // The frame of the tap shows the spin's first step; the switch comes after the 15th.
  if (!spin_.running()) return;
  // The flag uses up the first update after the tap, so that frame is drawn with 15 left instead
  // of 14.
  if (spinFresh_)
    spinFresh_ = false;
  else if (spin_.step())
    leaveTo(ScreenId::selectgame);
}

void HomeScreen::drawBackground(Canvas& canvas) const {
  paperBackdrop(canvas);
  canvas.picture("title", layout::kTitleArt,
                 {.width = layout::kTitleArtSize.x, .height = layout::kTitleArtSize.y});
}

void HomeScreen::drawForeground(Canvas& canvas) const {
  if (ctx.folderHeldElsewhere) drawFolderInUse(canvas);
  if (!spin_.running()) return;
  canvas.fillWindow(withOpacity(kWhite, 0.5));
  play_->drawSpinning(canvas, spin_.left());
}

void HomeScreen::drawFolderInUse(Canvas& canvas) const {
  const Rect card = layout::kFolderInUse.drawn();
  paperCard(canvas, card, 10);
  TextStyle style = centredText(Font::Small, 15, kInk);
  const std::string& words = ctx.text.at(key::kFolderInUse);
  const double wide = canvas.textWidth(words, style.font, style.size);
  if (wide > card.w - 24) style.size *= (card.w - 24) / wide;
  canvas.text(words, card.centre(), style);
}

void HomeScreen::onBack() {
  // The leaderboard view is the platform's: back closes it, as it would there.
  if (ctx.services.leaderboardsShown()) {
    ctx.services.closeLeaderboards();
    // update() also calls this every frame; calling it here brings the overlay in line with the
    // closed view at once.
    overlay_->follow();
    return;
  }
  ctx.quit();
}

void HomeScreen::onEscapeUnclaimed() {
  if (spin_.running()) return;  // on its way to the game selection
  if (clusterOpen_) {
    // The cluster slides away as a second tap on settings makes it; while it
    // slides, it is still open.
    if (!sound_->closing()) tapSettings();
    return;
  }
  onBack();
}

void HomeScreen::tapPlay() {
  if (spin_.running()) return;
  click(synth::Sound::Click21B);
  spin_.start(15);
  spinFresh_ = true;
  play_->spinning = true;
  // With no object to keep, the play control itself is frozen too, and nothing thaws it because
  // the spin ends in leaving.
  freezeAllBut(nullptr, true);
}

// clusterOpen_ stays true until the slide has ended, which gives three cases: closed opens, open
// starts closing, and a tap while closing only clicks.
void HomeScreen::tapSettings() {
  click(synth::Sound::Click17C);
  if (!clusterOpen_) {
    clusterOpen_ = true;
    sound_->show();
    language_->show();
  } else if (!sound_->closing()) {
    sound_->close();
    language_->close();
  }
}

void HomeScreen::clusterClosed() {
  sound_->visible = false;
  clusterOpen_ = false;
  saveSettings();
}

void HomeScreen::tapSound() {
  if (ctx.settings.sound == 1) {
    ctx.settings.sound = 0;
    ctx.audio.pauseAll();
  } else {
    // The setting must be 1 before startMusic() below, which does nothing with sound off. If
    // resumeAll() has already brought the tune back, startMusic() leaves it running.
    ctx.settings.sound = 1;
    click(synth::Sound::Click17C);
    ctx.audio.resumeAll();
    // After a start with sound off no music has begun yet: the title's own
    // tune comes in, as it would have at entry.
    startMusic(synth::Sound::Intro);
  }
  saveSettings();
}

void HomeScreen::tapLanguage() {
  // Any value other than 0 becomes 0, so the setting always ends up as 0 or 1. The text table is
  // then refilled for the captions to read.
  ctx.settings.language = ctx.settings.language == 0 ? 1 : 0;
  scText(ctx.text, ctx.settings.language);
  click(synth::Sound::Click17C);
  saveSettings();
}

void HomeScreen::tapTutorial() {
  ctx.settings.tutorial = ctx.settings.tutorial == 1 ? 0 : 1;
  click(synth::Sound::Click17C);
  saveSettings();
}

void HomeScreen::tapCredits() {
  click(synth::Sound::Click17C);
  if (creditsOpen_) {
    closeCredits();
    return;
  }
  creditsOpen_ = true;
  creditsPanel_->open();
  // The credits control stays live because it also closes the panel. The panel is in the object
  // list and gets frozen as well, so it has to be made touchable after this call, not before.
  freezeAllBut(credits_, true);
  creditsPanel_->touchable = true;
}

void HomeScreen::closeCredits() {
  creditsOpen_ = false;
  creditsPanel_->visible = false;
  freezeAllBut(nullptr, false);
}

void HomeScreen::freezeAllBut(const Object* keep, bool frozen) {
  for (Object* o : objects()) {
    // The overlay is passed over in both directions, so its touchable flag is never changed here.
    if (o != keep && o != overlay_) o->touchable = !frozen;
  }
  // A cluster control sliding away stays untouchable.
  if (!frozen) {
    if (sound_->closing()) sound_->touchable = false;
    if (language_->closing()) language_->touchable = false;
  }
}

void HomeScreen::saveSettings() {
  ctx.saveSettings();
}

}  // namespace tw
