#pragma once
// The week report (`result`): the week is resolved on entry, then the
// player's slots are revealed one line at a time with their outcomes; the
// tap that closes it advances the week or, after week 10, leads to voting.
#include <vector>

#include "platform/frame_timer.h"
#include "screens/election/result_rules.h"
#include "screens/game_screen.h"

namespace tw {

class ResultScreen : public GameScreen {
 public:
  using GameScreen::GameScreen;
  void enter() override;
  void update() override;
  void onTouchAnywhere(TouchPhase phase, Point p) override;
  void drawBackground(Canvas& canvas) const override;
  void drawForeground(Canvas& canvas) const override;

  bool titleShown() const { return titleShown_; }
  int lineCount() const { return static_cast<int>(lines_.size()); }
  // Slot line i (1-based) has been shown.
  bool lineShown(int i) const;
  int linesShown() const;

 private:
  FrameTimer reveal_;
  bool titleShown_ = false;
  std::vector<FrameTimer> lines_;
};

}  // namespace tw
