#pragma once
// The focus selection's places: the panel, the 4 x 5 grid of focus areas on
// it and the strip below the grid that tells what the chosen focus brings.
#include <string>

#include "platform/grid.h"
#include "platform/layout.h"
#include "screens/layout/common_layout.h"

namespace tw::layout {

// The panel behind the grid: a picture, no control. It reaches from just
// above the grid to just below the effect strip, so the back control stands
// below its bottom-left corner, across from the next control.
inline constexpr ControlSpec kFocusPanel{{480, 304}, {816, 392}, "panel_focus", {}, ""};
inline constexpr ControlSpec kFocusBack{{104, 545}, {76, 76}, "btn_back", {}, "back"};

// Focus areas 1..20 in rows of five: cells of 128 x 64, 160 x 88 apart.
inline constexpr Grid kFocusGrid{{96, 120}, {128, 64}, {160, 88}, 5, 20};
inline constexpr double kFocusCellRadius = 14;
inline constexpr double kFocusNameWrap = 110;
// Focus area f's cell is called "focus-f".
inline std::string focusCellName(int focus) {
  return "focus-" + std::to_string(focus);
}

// The effect strip: segment s's effect centred at x = 320 + 160 (s - 1).
inline constexpr Rect kFocusEffectStrip{176, 466, 608, 30};
inline constexpr Point kFocusFirstEffect{320, 482};
inline constexpr double kFocusEffectPitch = 160;

}  // namespace tw::layout
