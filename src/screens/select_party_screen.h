#pragma once
// The party selection: three logos; a chosen one moves left and the party
// info panel opens beside it; a tap on the panel cancels the choice.
#include "platform/frame_timer.h"
#include "screens/game_screen.h"

namespace tw {

class Button;
class PartyLogo;
class PartyInfoPanel;

// The three party names above their logos share one layout: one text style
// (each takes as many lines as the longest) and one ribbon size that holds
// the widest.
struct PartyNameLayout {
  TextStyle style;
  Point ribbon;  // the ribbon's width and height
};
PartyNameLayout partyNameLayout(Canvas& canvas, const TextTable& text);

class SelectPartyScreen : public GameScreen {
 public:
  explicit SelectPartyScreen(GameContext& context);
  void enter() override;
  void update() override;
  void drawBackground(Canvas& canvas) const override;
  void drawForeground(Canvas& canvas) const override;

  static constexpr int kMoveFrames = 20;

  bool panelOpen() const;
  bool nextShown() const;
  // Frames left of the chosen logo's move to the left place.
  int moveLeft() const { return move_.left(); }

 private:
  friend class PartyLogo;
  void choose(int party);
  void cancel();

  PartyLogo* logos_[4]{};
  PartyInfoPanel* panel_ = nullptr;
  Button* next_ = nullptr;
  FrameTimer move_;
};

}  // namespace tw
