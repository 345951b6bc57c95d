#pragma once
// Ranked play in the game: the requests to the scores service, one at a
// time on a thread of their own, and what their answers do to the campaign
// on the game's thread. Each step that draws waits for the service's draws
// and replays them through the campaign; a lost connection leaves the
// campaign on the service, to be resumed where it stopped.
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "ranked/client.h"
#include "ranked/step_source.h"
#include "screens/game_context.h"

namespace tw {

class RankedPlay final : public RankedGame {
 public:
  // `url` is the service; `name` the player's; the campaign's id and token
  // are kept in `storageDir` so the campaign can be resumed on this device.
  // A lost connection during a campaign is asked again for up to
  // `reconnectWindow` before the campaign is left on the service.
  RankedPlay(std::string url, std::string name, std::string storageDir, ranked::StepSource& source,
             std::chrono::milliseconds reconnectWindow = std::chrono::seconds(30));
  ~RankedPlay() override;

  // The game's campaign and screens; set once the context exists.
  void attach(GameContext& context) { ctx_ = &context; }

  bool playing() const override { return playing_; }
  int resumableWeek() const override { return resumableWeek_; }
  void begin() override;
  bool waiting() const override { return inFlight_.valid(); }
  bool reconnecting() const override { return waiting() && asking_->reconnecting; }
  void askBoard() override;
  const ranked::BoardView* board() const override { return board_ ? &*board_ : nullptr; }
  bool boardFailed() const override { return boardFailed_; }
  void closeBoard() override { boardShown_ = false; }
  bool boardShown() const override { return boardShown_; }

  // A step that draws inside a screen (GameContext::drawStep).
  void drawStep(const DrawAsk& ask, std::function<void()> step);

  // Whether the switch from `from` to `to` waits for the service: the
  // set-up, a week's workroom and a week's resolution each need its draws
  // first. `to` may be changed (a lost connection leads to the game
  // selection).
  bool holdSwitch(ScreenId from, ScreenId& to);
  // After a switch that replayed a step: checks the screen took its draws.
  void afterSwitch();
  // Runs the answer of a request that came back; call once per frame.
  void poll();
  // Blocks until the request under way is answered (headless runs, whose
  // frame clock stands still meanwhile), then runs its answer.
  void settle();

 private:
  using Done = std::function<void(const ranked::KeptStep&)>;
  // Sends `request` on the request thread; `done` runs on the game's thread.
  void send(std::function<ranked::KeptStep(ranked::ScoresClient&)> request, Done done);
  void lose(bool refused);
  void startNew();
  void resumeFrom(const ranked::KeptStep& log);
  bool loadCredentials();
  // Keeps the campaign's id and token, and the week it stands at.
  void saveCredentials(int week) const;
  void forgetCredentials();
  std::string credentialsPath() const;

  std::string url_, name_, storageDir_;
  ranked::StepSource& source_;
  GameContext* ctx_ = nullptr;
  ranked::Credentials who_;
  bool playing_ = false;
  int resumableWeek_ = 0;
  // The open workroom of a resumed campaign: its draws are kept, not asked again.
  int openWeek_ = 0;
  std::string openDraws_;
  // The switch whose step has been answered, to let through once.
  std::optional<std::pair<ScreenId, ScreenId>> answered_;
  std::optional<std::pair<ScreenId, ScreenId>> asked_;
  bool replayed_ = false;
  std::optional<ranked::BoardView> board_;
  bool boardFailed_ = false;
  bool boardShown_ = false;

  // What the request thread and the game share: whether it is asking a
  // lost connection again, and whether the game has gone.
  struct Asking {
    std::atomic<bool> reconnecting{false};
    std::atomic<bool> cancelled{false};
  };
  std::chrono::milliseconds reconnectWindow_;
  std::shared_ptr<Asking> asking_ = std::make_shared<Asking>();
  std::future<ranked::KeptStep> inFlight_;
  Done done_;
};

}  // namespace tw
