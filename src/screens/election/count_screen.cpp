// Scaffolding: replaced by the real screen.
#include "screens/campaign_screens.h"

namespace tw {

std::unique_ptr<Screen> makeCountScreen(GameContext&) {
  return nullptr;
}

}  // namespace tw
