#pragma once
// The week opening (`peralihan`): the party's emblem, the week's name and,
// after a while, the prompt; a tap goes on.
#include "platform/frame_timer.h"
#include "screens/game_screen.h"

namespace tw {

class WeekOpeningScreen : public GameScreen {
 public:
  using GameScreen::GameScreen;
  void enter() override;
  void update() override;
  void onTouchAnywhere(TouchPhase phase, Point p) override;
  // Closing the window here keeps the campaign, as the workroom's back
  // control would: it continues from this week's opening.
  void beforeQuit() override;
  void drawBackground(Canvas& canvas) const override;
  void drawForeground(Canvas& canvas) const override;

  static constexpr int kZoomFrames = 30;
  static constexpr int kPromptFrames = 300;
  // The theme shade (0..4) the background shows now.
  int shade() const;
  bool promptShown() const { return !prompt_.running(); }

 private:
  FrameTimer cycle_;
  FrameTimer zoom_;
  FrameTimer prompt_;
};

}  // namespace tw
