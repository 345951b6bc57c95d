#pragma once
// A control's place as data: its centre and size in design units, its
// picture, the area that takes its touches and the name scripts and tests
// tap it by. Each screen keeps its controls' specs in a small layout header
// (src/screens/layout/), and the screen adds a control with one call.
#include <string_view>

#include "platform/geometry.h"

namespace tw {

struct ControlSpec {
  Point centre;
  Point size;
  std::string_view art;   // picture asset; empty = drawn by code
  Rect touch;             // empty = the drawn rectangle
  std::string_view name;  // script name, lower case with hyphens

  constexpr Rect drawn() const { return Rect::centredOn(centre, size.x, size.y); }
  constexpr Rect touchArea() const { return touch.empty() ? drawn() : touch; }
};

}  // namespace tw
