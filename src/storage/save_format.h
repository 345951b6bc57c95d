#pragma once
// The saved campaign as text: five INI documents, one section each, every
// number stored plus its key's six-digit offset.
#include <array>
#include <optional>
#include <string>

#include "sim/core/campaign.h"
#include "storage/save_keys.h"

namespace tw {

// The texts of the five files in writing order; nothing for a file that is
// missing or could not be read.
using SavedTexts = std::array<std::optional<std::string>, kSavedFileCount>;

std::array<std::string, kSavedFileCount> encodeSavedSet(const Campaign& c);

// Reads the stored values into `c` file by file, in key order, and rebuilds
// what the set does not hold but its values decide: `tutup` by week, no
// target chosen for any slot, and each party's manager put in force (the
// manager table must be loaded). An absent key reads as 0.
//
// Returns false for a damaged set: a file missing or without its section, a
// value that is not a number or not finite, or a value its table cannot hold
// (see StoredKind). Reading stops there; no value that could not be stored
// is written into `c`, so whatever was read stays safe to index with.
bool readSavedSet(Campaign& c, const SavedTexts& texts);

}  // namespace tw
