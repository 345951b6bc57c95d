#pragma once
// Where each control takes touches. A control drawn smaller than a finger
// takes touches in the free space round its drawing too, up to a square of
// `minimumSide`: never past the middle of the gap to a neighbour (so a tap
// between two controls goes to the nearer one), never past the edge of what
// it lies on (a panel, a row), never off the display.
#include <vector>

#include "platform/geometry.h"

namespace tw {

class Object;

// The side of a finger's touch in CSS pixels (points on the desktop).
inline constexpr double kFingerPoints = 44;

struct TouchArea {
  Object* object;
  Rect area;
};

// The visible, touchable objects with a touch area, top first, each with the
// area that takes its touches. `objects` in creation order (later on top).
std::vector<TouchArea> touchAreas(const std::vector<Object*>& objects, double minimumSide,
                                  const Rect& display);

}  // namespace tw
