#pragma once
// The debrief (`debrief`), after the count: why the votes fell as they did.
// The race week by week, with the surveys' readings of the player's party;
// the player's biggest gains and losses with their causes; each segment's
// share at the start and the end with the cause that moved it most; the
// drift and the reputation share. The back control and the back key lead
// back to the count.
#include "screens/election/debrief_rules.h"
#include "screens/game_screen.h"

namespace tw {

class DebriefScreen : public GameScreen {
 public:
  using GameScreen::GameScreen;
  void enter() override;
  void onBack() override;
  void drawBackground(Canvas& canvas) const override;

  const Debrief& debrief() const { return debrief_; }

 private:
  void drawRace(Canvas& canvas) const;
  void drawSegments(Canvas& canvas) const;
  void drawMoves(Canvas& canvas) const;
  void drawClosing(Canvas& canvas) const;
  Colour partyColour(int party, int shade) const;

  Debrief debrief_;
  RaceChart race_;
};

}  // namespace tw
