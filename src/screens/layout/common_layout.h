#pragma once
// The controls that several screens share.
#include "platform/layout.h"

namespace tw::layout {

// Back: top left; the selection screens, the workroom and the count screen.
inline constexpr ControlSpec kBack{{100, 82}, {76, 76}, "btn_back", {62, 44, 76, 76}, "back"};
// Next: the big blue control at the bottom right.
inline constexpr ControlSpec kNext{{856, 540}, {88, 88}, "btn_next", {}, "next"};

}  // namespace tw::layout
