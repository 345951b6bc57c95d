#pragma once
// The count (`count`): the final tally counted up on the parties' bands,
// then the shares, the manager's verdict, the leaderboard control and the
// debrief's control beside it; the back control leads to the title once
// the verdict is in, the back key at any moment. Back from the debrief, the
// count is over at once.
#include "platform/frame_timer.h"
#include "screens/game_screen.h"

namespace tw {

class Button;
class LeaderboardOverlay;
class GlobalBoard;
class WinnerBanner;

class CountScreen : public GameScreen {
 public:
  using GameScreen::GameScreen;
  void enter() override;
  void update() override;
  void onBack() override;
  // The back key means leaving here: Escape is that key.
  bool escapeIsBack() const override { return true; }
  void drawBackground(Canvas& canvas) const override;

  // The counter of party 1..3 as it reads now.
  std::string counter(int party) const;
  // Frames left of party 1..3's count.
  int countLeft(int party) const { return counters_[party].left(); }
  // Every counter has run out: the shares show.
  bool sharesShown() const;
  // The verdict is in (frame 315): the back control acts, the leaderboard
  // and debrief controls show.
  bool verdictShown() const { return verdictShown_; }
  // The banner naming the winner, shown once the counters have stopped.
  const WinnerBanner& banner() const { return *banner_; }

 private:
  void tapLeaderboard();
  void drawBand(Canvas& canvas, int party) const;
  void drawCount(Canvas& canvas) const;

  FrameTimer counters_[4];
  FrameTimer verdict_;
  bool verdictShown_ = false;
  bool verdictWhole_ = false;  // the count entered again: the verdict shows whole
  WinnerBanner* banner_ = nullptr;
  Button* leaderboard_ = nullptr;
  Button* debrief_ = nullptr;
  LeaderboardOverlay* overlay_ = nullptr;
  GlobalBoard* globalBoard_ = nullptr;  // a ranked campaign's
};

}  // namespace tw
