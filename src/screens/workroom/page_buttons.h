#pragma once
// The small back and next buttons that page the report panels through the
// weeks played so far.
#include "screens/game_context.h"
#include "screens/widgets.h"

namespace tw {

// Makes `button` page the viewed week `tcw` by `step` (-1 back, +1 next)
// within 1..cw, with its click, on a tap or a turn of the mouse wheel that
// way; whatever shows the week follows at once.
void makePageButton(Button& button, GameContext& context, int step);

}  // namespace tw
