#pragma once
// The focus selection: the 4 x 5 grid of policy focus areas on a panel; a
// release inside the grid chooses the cell it falls to.
#include "screens/game_screen.h"

namespace tw {

class Button;
class FocusPanel;

class SelectFocusScreen : public GameScreen {
 public:
  explicit SelectFocusScreen(GameContext& context);
  void enter() override;
  void onTouchAnywhere(TouchPhase phase, Point p) override;
  void drawBackground(Canvas& canvas) const override;
  void drawForeground(Canvas& canvas) const override;

  bool nextShown() const;

 private:
  int chosen() const { return ctx.campaign.selfocus[ctx.campaign.selparty]; }
  FocusPanel* panel_ = nullptr;
  Button* next_ = nullptr;
};

// The theme-tinted backdrop of the selection screens.
void themeBackdrop(Canvas& canvas, Colour shade);
// The same lit by a turning starburst (the week opening).
void themeStarburst(Canvas& canvas, Colour shade, const Starburst& burst);
void prepareThemeStarburst(Canvas& canvas, Colour shade);

}  // namespace tw
