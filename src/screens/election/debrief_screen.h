#pragma once
// The debrief (`debrief`), after the count: why the votes fell as they did.
// The race week by week, with the surveys' readings of the player's party;
// the player's biggest gains and losses with their causes; each segment's
// share at the start and the end with the cause that moved it most; the
// drift and the reputation share. The back control and the back key lead
// back to the count.
#include "screens/election/debrief_rules.h"
#include "screens/election/fitted_lines.h"
#include "screens/game_screen.h"

namespace tw {

class Button;

class DebriefScreen : public GameScreen {
 public:
  using GameScreen::GameScreen;
  void enter() override;
  void update() override;
  void onBack() override;
  void drawBackground(Canvas& canvas) const override;

  const Debrief& debrief() const { return debrief_; }
  // The coach's pages, a week each, once its advice is in; the page shown.
  const std::vector<CoachPage>& coachPages() const { return coachPages_; }
  int coachPage() const { return coachPage_; }
  // Every line of text the last frame drew, with the room it was given.
  const std::vector<DrawnLine>& drawnLines() const { return drawn_; }

 private:
  void drawRace(Canvas& canvas) const;
  void drawSegments(Canvas& canvas) const;
  void drawMoves(Canvas& canvas) const;
  void drawClosing(Canvas& canvas) const;
  void drawCoach(Canvas& canvas) const;
  void showCoachWhenReady();
  Colour partyColour(int party, int shade) const;

  Debrief debrief_;
  RaceChart race_;
  Button* coachPanel_ = nullptr;
  Button* coachBack_ = nullptr;
  Button* coachNext_ = nullptr;
  std::vector<CoachPage> coachPages_;
  int coachPage_ = 0;
  mutable std::vector<DrawnLine> drawn_;
  mutable FitCache fits_;
};

}  // namespace tw
