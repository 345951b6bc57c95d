#pragma once
// The music the audio keeps rendered while a screen is shown: the piece the
// screen plays and the pieces of the screens the player can reach from it
// next. Anything further away is freed, and rendered again on the way back
// (a piece asked for that is not rendered starts once it is).
#include <vector>

#include "screens/game_context.h"
#include "sound/synth.h"

namespace tw {

std::vector<synth::Sound> musicKeptOn(ScreenId screen, int week);

}  // namespace tw
