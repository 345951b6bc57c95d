#pragma once
// The saved campaign: five INI files in the storage area ("savegame.ini",
// "nopar.ini", "para.ini", "parb.ini", "parc.ini").
#include <string>

#include "sim/core/campaign.h"
#include "sim/core/random.h"
#include "storage/save_format.h"

namespace tw {

// Whether the main file of a saved campaign exists.
bool savedCampaignExists(const std::string& dir);

// Writes the whole set: all five files in full to temporaries first, then
// renamed over the old ones. Returns false when it could not be written, or
// when `c` holds a value that loading would refuse (see readSavedSet); the
// previous set is then left whole and the game carries on unsaved.
bool scSavegame(const Campaign& c, const std::string& dir);

enum class LoadResult { Accepted, Rejected };
// Reads the set into `c` (the caller has run initVar, agendaVar and
// managerVar; the tables are reloaded here too), rebuilds what is not stored
// (tutup, targetparty, the managers in force, the surveys and statistics of
// weeks 1..cw-1) and checks the electorate of week `cw`. A rejected set,
// implausible or damaged (a missing or unreadable file, values outside their
// tables), has its five files deleted; the caller then shows text group 3
// entry 1 and goes to the title screen. Applying the theme colours of the
// player's party after an accepted load is the caller's part.
LoadResult scOpengame(Campaign& c, Random& rng, const std::string& dir);
// The same on texts already read, without touching any file.
LoadResult loadSavedSet(Campaign& c, Random& rng, const SavedTexts& texts);
// The plausibility check of the electorate of week `cw`: the total, segments
// 0 and 1 together, segment 2 and segment 3 each at most its limit.
bool scCekvoter(const Campaign& c);

// The continue control's label: party and week of the saved set, read early.
// `valid` is false when there is no main file or either value is outside
// 1..3 or 1..10 (the control then shows no second line; loading would
// reject the set).
struct SavedLabel {
  bool valid = false;
  int selparty = 0;
  int cw = 0;
};
SavedLabel readSavedLabel(const std::string& dir);
// The same from the text of the main file.
SavedLabel savedLabelOf(const std::string& mainText);

// Tidies up after a crash during a save: completes a set whose renaming had
// begun, otherwise removes the temporaries. initgame runs it at every start.
void removeLeftoverTemporaries(const std::string& dir);

}  // namespace tw
