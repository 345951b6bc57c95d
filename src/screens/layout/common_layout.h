#pragma once
// The controls that several screens share.
#include "platform/layout.h"

namespace tw::layout {

// Back: top left; the selection screens, the workroom and the count screen.
// Like every control it stays inside the part of the design that both a 4:3
// and a 16:9 display show (x 53.3 .. 906.7, y 50 .. 590).
inline constexpr ControlSpec kBack{{100, 94}, {76, 76}, "btn_back", {}, "back"};
// A screen's title, centred on its letters, just inside a 16:9 display's top.
inline constexpr Point kTitle{480, 76};
// Next: the big blue control at the bottom right.
// Pressed, a control grows by a twentieth: the next control, the lowest at
// the right, stays inside a 16:9 window (y < 590) even then.
inline constexpr ControlSpec kNext{{856, 543}, {88, 88}, "btn_next", {}, "next"};

}  // namespace tw::layout
