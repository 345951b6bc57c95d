#include "screens/game_screen.h"

namespace tw {

void GameScreen::startMusic(synth::Sound tune) {
  if (ctx.settings.sound == 1 && !ctx.audio.isPlaying(tune)) ctx.audio.playLooping(tune);
}

void GameScreen::leaveTo(ScreenId next) {
  if (leaving_) return;
  leaving_ = true;
  ctx.requestScreen(next);
}

void GameScreen::paperBackdrop(Canvas& canvas) const {
  canvas.backdrop(kPaper, "bg_pattern", Colour{252, 234, 200, 255});
}

void GameScreen::title(Canvas& canvas, const std::string& words, Colour colour) const {
  TextStyle style = centredText(Font::Large, kTitleSize, colour);
  canvas.text(words, {480, 64}, style);
}

}  // namespace tw
