// Scaffolding: replaced by the real part. The tutorial ends at once.
#include "screens/workroom/workroom_host.h"

namespace tw {

std::unique_ptr<TutorialEvents> startWorkroomAdvisor(WorkroomHost& host, GameContext&) {
  host.showStandardControls();
  return nullptr;
}

}  // namespace tw
