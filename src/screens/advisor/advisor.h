#pragma once
// The advisor panel as a short-lived hint: the planner opens it to explain a
// chosen agenda type or to state the success chance of a chosen action, the
// count screen to type out its opening line and the verdict. It shows after
// a 5-frame delay; the next touch anywhere closes it, and that touch still
// reaches whatever lies under it.
#include <string>

#include "platform/object.h"
#include "screens/game_context.h"

namespace tw {

// What a hint shows: the mode (`showm`: 1 success chance, 2 agenda-type
// explanation, 4 count text) and its entry (`ntext`); for a success chance
// also the action's category (`atext`), code and slot.
struct AdvisorRequest {
  int showm = 0;
  int ntext = 0;
  int atext = 0;
  int code = -1;
  int slot = 0;
  bool whole = false;  // a count text shown whole at once, not typed out
  // A line of the planner's own: under a chance sentence or before an
  // explanation, in the warning colour; with an explanation entry of 0 it is
  // the whole hint, in the box's ink unless it warns.
  std::string note = "";
  bool noteWarns = true;
};

// Opens a hint (`showManager`). For a success chance it first picks the
// sentence form from the code and has the estimator compute the chances of
// that code in that slot for the player's party, which may draw the slot a
// target. Sets `showm`; the hint sets it back to 0 when it closes.
Object& showManager(Screen& screen, GameContext& context, AdvisorRequest request);

// Sets `showm` to 4 and opens the panel typing text[6, entry], or showing it
// whole at once.
Object& openAdvisorText(Screen& screen, GameContext& context, int entry, bool whole = false);

}  // namespace tw
