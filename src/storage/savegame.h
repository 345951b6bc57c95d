#pragma once
// The saved campaign: six INI files in the storage area ("savegame.ini",
// "nopar.ini", "para.ini", "parb.ini", "parc.ini" and the cause ledger's
// "ledger.ini"), sealed by a checksum over all of them. A set written before
// the ledger was kept has the first five and no checksum, and still loads.
#include <string>

#include "sim/core/campaign.h"
#include "sim/core/random.h"
#include "storage/save_format.h"
#include "storage/stored_files.h"

namespace tw {

// Whether anything stands at the main file's name: a saved campaign, or
// something that is not a file, which the continue control then explains.
bool savedCampaignExists(const std::string& dir);

// What a save came to. Unless it is Saved, the previous set is left whole
// and the game carries on unsaved.
struct SaveOutcome {
  enum class Kind {
    Saved,
    Refused,  // the campaign holds a value that loading would refuse
    Failed,   // the files could not be written; `fault` says why
  };
  Kind kind = Kind::Failed;
  StorageFault fault;
  explicit operator bool() const { return kind == Kind::Saved; }
};

// Writes the whole set under a fresh stamp: all six files in full to
// temporaries first, then renamed over the old ones. Without a ledger, the
// ledger file records no week. Anything other than a regular file at one of
// the set's names stops the save before a byte is written: it stays, and
// `fault` names it.
SaveOutcome scSavegame(const Campaign& c, const std::string& dir,
                       const CampaignLedger* ledger = nullptr);
// Deletes the saved set (the campaign it held is finished); whatever is not
// a regular file at one of its names stays.
void deleteSavedCampaign(const std::string& dir);

enum class LoadResult {
  Accepted,
  Rejected,    // implausible or damaged: the set's files are deleted
  Unreadable,  // a file could not be read for a reason that is not damage
};
// What loading may do besides reading.
struct LoadOptions {
  // The cause ledger of the saved campaign goes here; a set from before the
  // ledger was kept leaves it recording no week.
  CampaignLedger* ledger = nullptr;
  // A rejected set is deleted, unless another game holds the folder.
  bool deleteRejected = true;
};
// Reads the set into `c` (the caller has run initVar, agendaVar and
// managerVar; the tables are reloaded here too), rebuilds what is not stored
// (tutup, targetparty, the managers in force, the surveys and statistics of
// weeks 1..cw-1) and checks the electorate of week `cw`.
//
// A rejected set, implausible or damaged (a checksum that does not match, a
// file missing, cut short or larger than any of ours, values outside their
// tables, files of different saves), has its files deleted; the caller then shows text group 3
// entry 1 and goes to the title screen. A file that cannot be read at all
// (access denied, a device error, too many open files, something other than
// a regular file at its name) says nothing about the set: every file stays,
// `fault` tells why, and the caller says so. Applying the theme colours of
// the player's party after an accepted load is the caller's part.
LoadResult scOpengame(Campaign& c, Random& rng, const std::string& dir,
                      StorageFault* fault = nullptr, const LoadOptions& options = {});
// The same on texts already read, without touching any file.
LoadResult loadSavedSet(Campaign& c, Random& rng, const SavedTexts& texts,
                        CampaignLedger* ledger = nullptr);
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

// Tidies up at every start (initgame runs it). After a crash during a save
// it completes a set whose renaming had begun, when every temporary left
// holds its whole file under the stamp of the files already renamed, and
// otherwise removes the temporaries. Whatever else stands at a temporary
// name goes too, as it would make every later save fail. With nothing at
// all at the main file's name, the other files are leftovers of a deletion
// cut short, and go; something at that name that is not a file keeps them.
void removeLeftoverTemporaries(const std::string& dir);

}  // namespace tw
