#pragma once
// The advisor panel outside the workroom: the count screen opens it in mode
// 4 to type an entry of text group 6 letter by letter; the next touch
// anywhere closes it.
#include "platform/object.h"
#include "screens/game_context.h"

namespace tw {

// Sets `showm` to 4 and opens the panel typing text[6, entry].
Object& openAdvisorText(Screen& screen, GameContext& context, int entry);

}  // namespace tw
