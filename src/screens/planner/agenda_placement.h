#pragma once
// Where the agenda planner's card stands in a window of any shape: whole
// inside it with a margin, at most its own size, and with the week's
// lowest row clear of the advisor's box (a hint or the tutorial opened
// over the planner covers no row).
#include "platform/geometry.h"

namespace tw {

// The placement of the card and its controls for a week of `rows` rows in
// the visible window `window` (design units).
Placement agendaPlacement(const Rect& window, int rows);

}  // namespace tw
