#pragma once
// The title screen: the title artwork, the play control, the settings
// cluster (sound, language), the tutorial, credits and leaderboard controls.
#include "platform/frame_timer.h"
#include "screens/game_screen.h"

namespace tw {

class Button;
class CreditsPanel;
class LeaderboardOverlay;
class SlidingButton;
class PlayControl;

class HomeScreen : public GameScreen {
 public:
  explicit HomeScreen(GameContext& context);
  void enter() override;
  void update() override;
  void drawBackground(Canvas& canvas) const override;
  void drawForeground(Canvas& canvas) const override;
  void onBack() override;
  // Escape closes the credits panel or the leaderboard view (they take it
  // themselves), then the settings cluster; only with nothing open is it the
  // back key, which ends the game here.
  void onEscapeUnclaimed() override;

  // 0 = closed, 1 = open; closing counts as open until it has slid away.
  int clusterState() const { return clusterOpen_ ? 1 : 0; }
  bool creditsOpen() const { return creditsOpen_; }

 private:
  void tapSettings();
  void tapSound();
  void tapLanguage();
  void tapTutorial();
  void tapCredits();
  void closeCredits();
  void tapPlay();
  void clusterClosed();
  void saveSettings();
  // Freezes (or thaws) every control except `keep`.
  void freezeAllBut(const Object* keep, bool frozen);

  PlayControl* play_ = nullptr;
  SlidingButton* sound_ = nullptr;
  SlidingButton* language_ = nullptr;
  Button* credits_ = nullptr;
  CreditsPanel* creditsPanel_ = nullptr;
  LeaderboardOverlay* overlay_ = nullptr;
  bool clusterOpen_ = false;
  bool creditsOpen_ = false;
  FrameTimer spin_;
  // The line saying another game holds the data folder.
  void drawFolderInUse(Canvas& canvas) const;
  bool spinFresh_ = false;
};

}  // namespace tw
