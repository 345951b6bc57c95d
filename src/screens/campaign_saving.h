#pragma once
// When the saved campaign is written: as the workroom is left or the game
// closes on a campaign's screen, and as each week is resolved, so that a
// resolved week is never lost and never played twice.
#include "screens/game_context.h"
#include "storage/savegame.h"

namespace tw {

// Writes the campaign and its cause ledger as it stands, and then the
// settings. A failure is told to the player; the game goes on. A ranked
// campaign is kept by the scores service, never here, and a game whose
// data folder another game holds writes nothing: both count as saved.
SaveOutcome saveCampaignNow(GameContext& ctx);

// The week `cw` has just been resolved: the set is written as it will
// stand at the next week's opening (`cw` + 1), before the report shows;
// once week 10 is resolved the campaign is finished and its set is deleted.
void keepResolvedWeek(GameContext& ctx);

}  // namespace tw
