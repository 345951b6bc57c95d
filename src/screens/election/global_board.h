#pragma once
// The count's view of the leaderboard of every player, for a ranked
// campaign: the player's rank, the top ten and the player's neighbours, as
// the scores service answers. Shown while ranked play says so; a tap closes it.
#include "screens/game_context.h"

namespace tw {

class GlobalBoard : public Object {
 public:
  explicit GlobalBoard(GameContext& context);
  // Follows ranked play's state; call from the screen's update().
  void follow();
  void onRelease(Point) override;
  void draw(Canvas& canvas) const override;
  // The ring goes round the card, not round the whole window it guards.
  Rect focusBox() const override;

 private:
  void drawRow(Canvas& canvas, const ranked::BoardEntry& e, double y, bool shaded) const;
  GameContext& ctx_;
};

}  // namespace tw
