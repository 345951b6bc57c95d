// Built only while the screens library has no factory yet: every screen is
// blank, so the platform can be run and tested on its own.
#include "screens/game_context.h"

namespace tw {

std::unique_ptr<Screen> makeScreen(ScreenId, GameContext&) {
  return std::make_unique<Screen>();
}

}  // namespace tw
