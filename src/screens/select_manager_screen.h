#pragma once
// The manager selection: sixteen portraits, the chosen one bouncing, and the
// manager info panel with the manager's name and perk.
#include "platform/frame_timer.h"
#include "screens/game_screen.h"

namespace tw {

class SelectManagerScreen : public GameScreen {
 public:
  explicit SelectManagerScreen(GameContext& context);
  void enter() override;
  void update() override;
  void drawBackground(Canvas& canvas) const override;
  void drawForeground(Canvas& canvas) const override;

  // Centre of manager m's control (1..16).
  static Point managerPlace(int m);
  static constexpr Point kPanelCentre{712, 320};
  static constexpr Point kNextPlace{856, 540};

 private:
  void choose(int manager);
  int chosen() const { return ctx.campaign.selmanager[ctx.campaign.selparty]; }

  FrameTimer grow_;
  int bounce_ = 0;  // frames since the chosen manager was tapped
};

}  // namespace tw
