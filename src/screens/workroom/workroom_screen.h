#pragma once
// The workroom (`workroom`): the player's desk for one campaign week. Five
// touch areas on the desk open the week's panels; the back control saves
// and leaves, the next control checks the week's plan and runs the week.
#include <memory>

#include "screens/game_screen.h"
#include "screens/workroom/workroom_host.h"
#include "storage/savegame.h"

namespace tw {

class WorkroomScreen : public GameScreen, public WorkroomHost {
 public:
  explicit WorkroomScreen(GameContext& context);
  ~WorkroomScreen() override;

  void enter() override;
  void update() override;
  void drawBackground(Canvas& canvas) const override;
  // Closing the window keeps the campaign as the back control does.
  void beforeQuit() override;

  // WorkroomHost
  Screen& workroomScreen() override { return *this; }
  void openPanel(WorkroomPanel panel) override;
  Panel* openedPanel(WorkroomPanel panel) override;
  void closePanel(WorkroomPanel panel) override;
  Object& control(WorkroomControl which) override;
  void showStandardControls() override;

  // The warning box on screen now (1 or 2), or 0.
  int warningShown() const;
  // Whether the tutorial's events still reach it.
  bool tutorialRunning() const;

 private:
  void tapPanelButton(WorkroomPanel panel);
  void tapOpenPanel(WorkroomPanel panel);
  void tapNext();
  void tapBack();
  SaveOutcome saveCampaign();

  Object* controls_[kWorkroomControls]{};
  std::unique_ptr<TutorialEvents> tutorial_;
  bool advisorStarted_ = false;
};

}  // namespace tw
