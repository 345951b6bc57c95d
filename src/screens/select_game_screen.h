#pragma once
// The game selection: a new campaign, or the saved one continued.
#include "screens/game_screen.h"

namespace tw {

class SelectGameScreen : public GameScreen {
 public:
  explicit SelectGameScreen(GameContext& context);
  void enter() override;
  void update() override;
  void drawBackground(Canvas& canvas) const override;
  // The device's back key does nothing here.

  bool continueAvailable() const { return available_; }
  bool labelRead() const { return labelRead_; }
  // The continue control's second line ("WEEK 4 - FLOWER PARTY"); empty
  // before the early read.
  std::string continueLine() const;

 private:
  void tapNewGame();
  void tapContinue();

  bool available_ = false;
  bool labelRead_ = false;
  bool labelValid_ = false;
};

}  // namespace tw
