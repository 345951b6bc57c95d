#pragma once
// Election day (`voting`): ballot cards sink one after another into the
// ballot box; after a while the prompt shows; a press goes to the count.
#include "platform/frame_timer.h"
#include "screens/game_screen.h"
#include "sim/core/random.h"

namespace tw {

class VotingScreen : public GameScreen {
 public:
  explicit VotingScreen(GameContext& context);
  void enter() override;
  void update() override;
  void onTouchAnywhere(TouchPhase phase, Point p) override;
  void drawBackground(Canvas& canvas) const override;
  void drawForeground(Canvas& canvas) const override;

  static constexpr int kCardFrames = 60;
  static constexpr int kPromptFrames = 300;
  // The card shown (`noc`): 0 on entry, then 1, 2 or 3.
  int card() const { return card_; }
  // How far the card has sunk since it appeared, in design units.
  int cardDrop() const { return kCardFrames - cardTimer_.left(); }
  bool promptShown() const { return !prompt_.running(); }

 private:
  // The cards are decoration: they draw from a source of their own, so the
  // campaign's draws are the same whatever the screen shows.
  GameRandom cards_;
  int card_ = 0;
  FrameTimer cardTimer_;
  FrameTimer prompt_;
};

// The card screen's own seed: from the campaign's final electorate, so a
// replayed campaign shows the same cards, never from the campaign's source.
std::uint64_t ballotCardSeed(const Campaign& c);

}  // namespace tw
