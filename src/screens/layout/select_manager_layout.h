#pragma once
// The manager selection's places: the 4 x 4 grid of manager cards on the
// left and the manager info panel on the right; back and next are shared.
#include <string>

#include "platform/grid.h"
#include "platform/layout.h"
#include "screens/layout/common_layout.h"

namespace tw::layout {

// Managers 1..16 in rows of four: cards of 92 x 100, 108 x 110 apart,
// centred from (112, 190), below the back control.
inline constexpr Grid kManagerGrid{{66, 140}, {92, 100}, {108, 110}, 4, 16};
inline constexpr Point kPortraitSize{60, 75};  // half the art's size
// Manager m's card is called "manager-m".
inline std::string managerCardName(int manager) {
  return "manager-" + std::to_string(manager);
}

// The manager info panel: a picture with the chosen manager's name and perk,
// no control.
inline constexpr ControlSpec kManagerPanel{{712, 320}, {280, 320}, "panel_manager", {}, ""};
// The band at the panel's top that holds the name (from the panel's top-left
// corner, as the art draws it), the width a name may take on it and the
// smallest size it shrinks to.
inline constexpr Rect kManagerNameBand{22, 48, 228, 44};
inline constexpr double kManagerNameWidth = 196;
inline constexpr double kManagerNameSmallest = 18;

}  // namespace tw::layout
