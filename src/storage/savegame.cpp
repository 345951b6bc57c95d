#include "storage/savegame.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "sim/core/tables.h"
#include "sim/polls/polls.h"
#include "storage/ini.h"
#include "storage/number_text.h"
#include "storage/save_format.h"
#include "storage/save_layout.h"
#include "storage/set_stamp.h"
#include "storage/settings_format.h"
#include "storage/stored_files.h"

namespace tw {

namespace {

// Upper bounds of the electorate of the saved week: a set whose voters were
// raised by editing the files is refused.
constexpr double kVoterLimit = 105000015;
constexpr double kFirstTimeAndCadreLimit = 41000000;
constexpr double kSwingLimit = 48000000;
constexpr double kCriticalLimit = 17000000;

void deleteSavedSet(const std::string& dir) {
  for (std::string_view name : kSavedFileNames)
    if (storedNameState(dir, name) == StoredName::RegularFile) removeStoredFile(dir, name);
}

// The first of the set's names at which something other than a file stands.
std::optional<StorageFault> notAFileAmongTheSet(const std::string& dir) {
  for (std::string_view name : kSavedFileNames)
    if (storedNameState(dir, name) == StoredName::Other)
      return StorageFault{std::string(name), StorageReason::NotRegularFile, 0};
  return std::nullopt;
}

// A save cut short while renaming leaves the main file renamed and some of
// the others still at their temporaries; completing it is safe only when
// each of those holds its whole file from the same save.
void settleInterruptedSave(const std::string& dir) {
  bool present[kSavedFileCount] = {};
  bool renamingBegun = false;
  for (int f = 0; f < kSavedFileCount; ++f) {
    present[f] = storedFileExists(dir, temporaryName(kSavedFileNames[f]));
    if (f > 0) renamingBegun |= present[f];
  }
  renamingBegun &= !present[0];

  bool complete = renamingBegun;
  if (renamingBegun) {
    const StoredRead main = readStoredFile(dir, kSavedFileNames[0]);
    const std::optional<std::uint64_t> stamp =
        main.read() ? savedStampOf(0, main.text) : std::nullopt;
    for (int f = 1; f < kSavedFileCount && complete; ++f) {
      if (!present[f]) continue;
      const StoredRead t = readStoredFile(dir, temporaryName(kSavedFileNames[f]));
      complete =
          stamp && t.read() && isCompleteSavedFile(f, t.text) && savedStampOf(f, t.text) == stamp;
    }
  }
  for (int f = 0; f < kSavedFileCount; ++f) {
    if (!present[f]) continue;
    const std::string temporary = temporaryName(kSavedFileNames[f]);
    if (complete) {
      renameStoredFile(dir, temporary, kSavedFileNames[f]);
    } else {
      removeStoredFile(dir, temporary);
    }
  }
  if (complete) flushStorageFolder(dir);
}

// Whatever stands at a temporary name and is not a regular file: a save
// could never create its temporary there.
void clearStrayTemporary(const std::string& dir, std::string_view name) {
  if (!storedFileExists(dir, temporaryName(name))) clearTemporary(dir, name);
}

}  // namespace

bool savedCampaignExists(const std::string& dir) {
  return storedNameState(dir, kSavedFileNames[0]) != StoredName::Empty;
}

void deleteSavedCampaign(const std::string& dir) {
  deleteSavedSet(dir);
}

SaveOutcome scSavegame(const Campaign& c, const std::string& dir, const CampaignLedger* ledger) {
  const std::array<std::string, kSavedFileCount> texts = encodeSavedSet(c, freshSetStamp(), ledger);
  // A set that could not be continued (a value outside its table, a number
  // that is not finite) must not replace one that can.
  SavedTexts check;
  for (int f = 0; f < kSavedFileCount; ++f) check[f] = texts[f];
  SaveOutcome outcome;
  if (!readSavedSet(*std::make_unique<Campaign>(), check)) {
    outcome.kind = SaveOutcome::Kind::Refused;
    return outcome;
  }
  if (const std::optional<StorageFault> blocked = notAFileAmongTheSet(dir)) {
    outcome.kind = SaveOutcome::Kind::Failed;
    outcome.fault = *blocked;
    return outcome;
  }
  std::vector<StoredFile> files;
  for (int f = 0; f < kSavedFileCount; ++f) files.push_back({kSavedFileNames[f], texts[f]});
  outcome.kind = writeStoredFiles(dir, files, &outcome.fault) ? SaveOutcome::Kind::Saved
                                                              : SaveOutcome::Kind::Failed;
  return outcome;
}

LoadResult loadSavedSet(Campaign& c, Random& rng, const SavedTexts& texts, CampaignLedger* ledger) {
  // The caller reloads these before loading; doing it here as well means a
  // load never runs with a multiplier left from another campaign.
  agendaVar(c);
  managerVar(c);
  if (!readSavedSet(c, texts, ledger)) return LoadResult::Rejected;
  for (int w = 1; w < c.cw; ++w) scSurvey(c, rng, w);
  for (int w = 1; w < c.cw; ++w) scStats(c, w);
  return scCekvoter(c) ? LoadResult::Accepted : LoadResult::Rejected;
}

LoadResult scOpengame(Campaign& c, Random& rng, const std::string& dir, StorageFault* fault,
                      const LoadOptions& options) {
  // Something that is not a file at one of the names says nothing about the
  // set: every file stays, and the player is told which name it is.
  if (const std::optional<StorageFault> blocked = notAFileAmongTheSet(dir)) {
    if (fault) *fault = *blocked;
    return LoadResult::Unreadable;
  }
  SavedTexts texts;
  for (int f = 0; f < kSavedFileCount; ++f) {
    StoredRead file = readStoredFile(dir, kSavedFileNames[f]);
    if (file.status == StoredRead::Status::Failed) {
      if (fault) *fault = file.fault;
      return LoadResult::Unreadable;
    }
    // Missing or far too large: damage, as a file with no section is.
    if (file.read()) texts[f] = std::move(file.text);
  }
  const LoadResult result = loadSavedSet(c, rng, texts, options.ledger);
  if (result == LoadResult::Rejected && options.deleteRejected) deleteSavedSet(dir);
  return result;
}

bool scCekvoter(const Campaign& c) {
  if (c.cw < 1 || c.cw > kWeeks) return false;
  const int w = c.cw;
  double bySegment[4] = {};
  for (int q = 0; q <= kParties; ++q)
    for (int s = 0; s < 4; ++s) bySegment[s] += voters(c, q)[s][w];
  const double total = bySegment[0] + bySegment[1] + bySegment[2] + bySegment[3];
  const double firstTimeAndCadre = bySegment[0] + bySegment[1];
  // Sums that overflowed say nothing about the electorate: refuse them too.
  if (!std::isfinite(total) || !std::isfinite(firstTimeAndCadre) || !std::isfinite(bySegment[2]) ||
      !std::isfinite(bySegment[3]))
    return false;
  return !(total > kVoterLimit || firstTimeAndCadre > kFirstTimeAndCadreLimit ||
           bySegment[2] > kSwingLimit || bySegment[3] > kCriticalLimit);
}

SavedLabel savedLabelOf(const std::string& mainText) {
  SavedLabel label;
  const IniDocument doc = parseIni(mainText);
  const IniSection* section = doc.find(kSavedSections[0]);
  if (section == nullptr) return label;
  // The first two keys of the main file, decoded as loading decodes them.
  auto read = [&](int index, StoredKind kind) -> std::optional<int> {
    double value = 0;
    if (const std::string* stored = section->find(kMainKeys[index])) {
      const std::optional<double> decoded = decodeStored(*stored, savedKeyOffset(0, index));
      if (!decoded) return std::nullopt;
      value = *decoded;
    }
    if (!isStorable(value, kind)) return std::nullopt;
    return static_cast<int>(value);
  };
  const std::optional<int> party = read(0, StoredKind::Party);
  const std::optional<int> week = read(1, StoredKind::Week);
  if (!party || !week) return label;
  label.valid = true;
  label.selparty = *party;
  label.cw = *week;
  return label;
}

SavedLabel readSavedLabel(const std::string& dir) {
  const StoredRead file = readStoredFile(dir, kSavedFileNames[0]);
  return file.read() ? savedLabelOf(file.text) : SavedLabel{};
}

void removeLeftoverTemporaries(const std::string& dir) {
  if (dir.empty()) return;
  for (std::string_view name : kSavedFileNames) clearStrayTemporary(dir, name);
  clearStrayTemporary(dir, kSettingsFile);
  settleInterruptedSave(dir);
  // The settings are one file: a temporary left of them was never renamed.
  clearTemporary(dir, kSettingsFile);
  if (storedNameState(dir, kSavedFileNames[0]) == StoredName::Empty)
    for (int f = 1; f < kSavedFileCount; ++f)
      if (storedNameState(dir, kSavedFileNames[f]) == StoredName::RegularFile)
        removeStoredFile(dir, kSavedFileNames[f]);
}

}  // namespace tw
