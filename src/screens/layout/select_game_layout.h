#pragma once
// The game selection's places: the title artwork, the new-game control and
// the continue control below it; the back control is the shared one.
#include "platform/layout.h"
#include "screens/layout/common_layout.h"

namespace tw::layout {

inline constexpr Point kSelectGameArt{480, 180};
inline constexpr Point kSelectGameArtSize{480, 195};

inline constexpr ControlSpec kNewGame{{480, 372}, {360, 100}, "btn_newgame", {}, "new-game"};
// With a scores service, new game and the ranked game side by side.
inline constexpr ControlSpec kNewGameBesideRanked{
    {290, 372}, {360, 100}, "btn_newgame", {}, "new-game"};
inline constexpr ControlSpec kRanked{{670, 372}, {360, 100}, "btn_ranked", {}, "ranked"};
// Its picture follows whether a saved campaign exists.
inline constexpr ControlSpec kContinue{{480, 492}, {360, 100}, "", {}, "continue"};

}  // namespace tw::layout
