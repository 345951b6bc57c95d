// The workroom's advisor panel: with the tutorial off it vanishes in the
// first frame and the desk is ready; with it on it runs the tutorial.
#include "screens/advisor/tutorial.h"
#include "screens/workroom/workroom_host.h"

namespace tw {

std::unique_ptr<TutorialEvents> startWorkroomAdvisor(WorkroomHost& host, GameContext& context) {
  if (context.settings.tutorial != 1) {
    host.showStandardControls();
    return nullptr;
  }
  auto tutorial = std::make_unique<Tutorial>(host, context);
  tutorial->start();
  return tutorial;
}

}  // namespace tw
