#pragma once
// The splash poster, shown once at start: four seconds whatever is tapped.
#include "screens/game_screen.h"

namespace tw {

class SplashScreen : public GameScreen {
 public:
  using GameScreen::GameScreen;
  void enter() override;
  void update() override;
  void drawBackground(Canvas& canvas) const override;
  // Taps and the back key do nothing here.
};

}  // namespace tw
