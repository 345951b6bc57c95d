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
  PictureStyle style;
  style.width = 960;
  style.height = 640;
  style.opacity = splashOpacity(static_cast<int>(frames()), ctx.frameRate);
  canvas.picture("splash", {480, 320}, style);
}

}  // namespace tw
