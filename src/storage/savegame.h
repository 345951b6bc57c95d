#pragma once
// The saved campaign: five INI files in the storage area.
#include <string>

#include "sim/core/campaign.h"
#include "sim/core/random.h"

namespace tw {

// Whether the main file of a saved campaign exists.
bool savedCampaignExists(const std::string& dir);

// Writes the whole set. Returns false when it could not be written; the
// previous set is then left whole.
bool scSavegame(const Campaign& c, const std::string& dir);

enum class LoadResult { Accepted, Rejected };
// Reads the set into `c` (the caller has run agendaVar and managerVar),
// rebuilds what is not stored and checks it. A rejected set (implausible
// electorate, or values outside their tables) has its five files deleted;
// the caller shows the data error message and goes to the title screen.
LoadResult scOpengame(Campaign& c, Random& rng, const std::string& dir);
// The plausibility check of the electorate of week `cw`.
bool scCekvoter(const Campaign& c);

// The continue control's label: party and week of the saved set, read early.
struct SavedLabel {
  bool valid = false;
  int selparty = 0;
  int cw = 0;
};
SavedLabel readSavedLabel(const std::string& dir);

// Removes temporary files a crashed save may have left.
void removeLeftoverTemporaries(const std::string& dir);

}  // namespace tw
