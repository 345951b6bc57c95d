#pragma once
// The campaign's own screens: the workroom, the week report, voting, the
// count and the debrief after it. Each is defined with its screen.
#include <memory>

#include "screens/game_context.h"

namespace tw {

std::unique_ptr<Screen> makeWorkroomScreen(GameContext& context);
std::unique_ptr<Screen> makeResultScreen(GameContext& context);
std::unique_ptr<Screen> makeVotingScreen(GameContext& context);
std::unique_ptr<Screen> makeCountScreen(GameContext& context);
std::unique_ptr<Screen> makeDebriefScreen(GameContext& context);

}  // namespace tw
