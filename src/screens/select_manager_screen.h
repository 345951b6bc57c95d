#pragma once
// The manager selection: sixteen portraits, the chosen one bouncing, and the
// manager info panel with the manager's name and perk.
#include "screens/game_screen.h"

namespace tw {

class ManagerPanel;

// A manager's name on the info panel's band: the larger font at three
// quarters of the title size, smaller for a name too long for the band.
TextStyle managerNameStyle(Canvas& canvas, const std::string& name);

class SelectManagerScreen : public GameScreen {
 public:
  explicit SelectManagerScreen(GameContext& context);
  void enter() override;
  void update() override;
  void drawBackground(Canvas& canvas) const override;
  void drawForeground(Canvas& canvas) const override;

 private:
  void choose(int manager);
  int chosen() const { return ctx.campaign.selmanager[ctx.campaign.selparty]; }

  ManagerPanel* panel_ = nullptr;
  int bounce_ = 0;  // frames since the chosen manager was tapped
};

}  // namespace tw
