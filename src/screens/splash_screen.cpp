#include "screens/splash_screen.h"

#include "screens/screen_rules.h"

namespace tw {

void SplashScreen::enter() {
  startMusic(synth::Sound::Intro);
}

void SplashScreen::update() {
  if (frames() >= splashLengthFrames(ctx.frameRate)) leaveTo(ScreenId::home);
}

void SplashScreen::drawBackground(Canvas& canvas) const {
  canvas.fillWindow(kPaper);
  // The art on its paper is one opaque picture, faded as a whole: the same
  // look as fading the art over the paper, at a fraction of the cost.
  const auto art = [&canvas](double opacity) {
    canvas.cached(
        "splash", {0, 0, 960, 640},
        [](Canvas& c) {
          c.fillRect({0, 0, 960, 640}, kPaper);
          c.picture("splash", {480, 320}, {.width = 960, .height = 640});
        },
        /*opaque=*/true, opacity);
  };
  // The game's very first frame is the paper alone (the art would show at
  // a sixtieth of its strength): it goes on display at once, and the art,
  // rasterised at the window's size, is made behind it.
  if (frames() <= 1) {
    canvas.prepareAhead([&] { art(1); });
    return;
  }
  art(splashOpacity(static_cast<int>(frames()), ctx.frameRate));
}

}  // namespace tw
