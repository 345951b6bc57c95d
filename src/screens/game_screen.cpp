/*
 * Gives the screens their shared behaviour: looping music, a single exit, ready-wired controls and
 * the paper look with its title. Controls keep their tap action as a callback, and the back
 * control's ends in leaveTo(), where the switch is requested.
 */
#include "screens/game_screen.h"

#include "screens/layout/common_layout.h"
#include "screens/widgets.h"

namespace tw {

void GameScreen::startMusic(synth::Sound tune) {
  if (ctx.settings.sound == 1 && !ctx.audio.isPlaying(tune)) ctx.audio.playLooping(tune);
}

void GameScreen::leaveTo(ScreenId next) {
  // Nothing resets the flag, so a screen object leaves once and the first destination asked for
  // wins.
  if (leaving_) return;
  leaving_ = true;
  ctx.requestScreen(next);
}

Button& GameScreen::addControl(const ControlSpec& spec, std::function<void()> tapped) {
  Button& control = add<Button>(spec);
  control.tapped = std::move(tapped);
  return control;
}

Button& GameScreen::addBackControl(ScreenId previous, const ControlSpec& spec) {
  return addControl(spec, [this, previous] {
    click(synth::Sound::Click17C);
    leaveTo(previous);
  });
}

Button& GameScreen::addNextControl(std::function<void()> tapped) {
  return addControl(layout::kNext, std::move(tapped));
}

void GameScreen::paperBackdrop(Canvas& canvas) const {
  canvas.backdrop(kPaper, "bg_pattern", Colour{252, 234, 200, 255});
}

void GameScreen::title(Canvas& canvas, const std::string& words, Colour colour,
                       Colour ground) const {
  // A title is large: 3:1 reads. The motif is a fifth lighter than its ground.
  constexpr double kLargeTextContrast = 3;
  Colour shown = shadeThatReads(colour, ground, kLargeTextContrast);
  // The second pass starts from the first one's result, so a colour that already reads on the
  // plain ground is then checked against the lighter motif too.
  shown = shadeThatReads(shown, towardWhite(ground, 0.2), kLargeTextContrast);
  TextStyle style = centredText(Font::Large, kTitleSize, shown);
  // Where the backdrop's art lies darker than its shade, a rim keeps it.
  style.outline = 1.5;
  style.outlineColour = inkOn(shown);
  canvas.text(words, layout::kTitle, style);
}

}  // namespace tw
