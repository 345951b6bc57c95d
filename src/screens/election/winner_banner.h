#pragma once
// The count's banner naming the winner once the counters have stopped: a
// ribbon in the winning party's colours across its band, in place of its
// name (which it then carries), unfurling from the middle and whole in
// kUnfurlFrames frames. Its script
// name is `winner-P`, P the winning party's number.
#include "platform/object.h"
#include "screens/game_context.h"

namespace tw {

class WinnerBanner final : public Object {
 public:
  static constexpr int kUnfurlFrames = 20;

  WinnerBanner(GameContext& context, int winner);
  // Shows the banner; `whole`: at once, as on a count entered again.
  void show(bool whole);
  bool whole() const { return shown_ >= kUnfurlFrames; }
  int winner() const { return winner_; }

  void step() override;
  void draw(Canvas& canvas) const override;

 private:
  GameContext& ctx_;
  int winner_;
  int shown_ = 0;  // frames since it was shown
};

}  // namespace tw
