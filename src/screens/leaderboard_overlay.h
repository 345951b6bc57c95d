#pragma once
// The leaderboard view of our game services, drawn over the game: the best
// scores with party and date. Shown while the services say so; a tap closes it.
#include <string>

#include "screens/game_context.h"

namespace tw {

class LeaderboardOverlay : public Object {
 public:
  explicit LeaderboardOverlay(GameContext& context);
  // Follows the services' state; call from the screen's update().
  void follow();
  void onRelease(Point) override;
  // Escape closes the view as a tap does.
  bool onEscape() override;
  void draw(Canvas& canvas) const override;
  // The ring goes round the card, not round the whole display it guards.
  Rect focusBox() const override;

  static constexpr int kRows = 8;

 private:
  GameContext& ctx_;
};

// The tap on a leaderboard control outside the count screen: signs in if
// need be, then opens the view when the services are available.
void openLeaderboards(GameContext& context);

// "2026-12-23" for a day count of the settings' kind (days from 1899-12-30).
std::string dayCountDate(double days);

}  // namespace tw
