#pragma once
// The saved campaign as text: six INI documents (the campaign's five and its
// cause ledger), one section each, every number stored plus its key's
// six-digit offset, each file closed by the stamp of its save, and the main
// file sealed by the set's checksum (see set_checksum.h).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "sim/core/campaign.h"
#include "sim/ledger/ledger.h"
#include "storage/save_keys.h"

namespace tw {

// The texts of the six files in writing order; nothing for a file that is
// missing.
using SavedTexts = std::array<std::optional<std::string>, kSavedFileCount>;

// The six files of a save, sealed; without a ledger, one that records no week.
std::array<std::string, kSavedFileCount> encodeSavedSet(const Campaign& c, std::uint64_t stamp,
                                                        const CampaignLedger* ledger = nullptr);

// Reads the stored values into `c` file by file, in key order, and rebuilds
// what the set does not hold but its values decide: `tutup` by week, no
// target chosen for any slot, and each party's manager put in force (the
// manager table must be loaded).
//
// Returns false for a damaged set: a sealed set whose checksum does not
// match its bytes (checked first), a file missing or without its section, a
// key of its list absent (a file cut short), a value that is not a number
// or not finite, a value its table cannot hold (see StoredKind), or files
// whose stamps differ (pieced together from different saves). Reading stops
// there; no value that could not be stored is written into `c`, so whatever
// was read stays safe to index with.
//
// A sealed set's ledger goes into `ledger`. A set written before sets were
// sealed has five files and no ledger: it is checked as such sets always
// were, a ledger file beside it is not its own and is passed over, and
// `ledger` is left recording no week.
bool readSavedSet(Campaign& c, const SavedTexts& texts, CampaignLedger* ledger = nullptr);

// Whether `text` is a whole file `file` of a set: its section with every
// key of its list holding a value that may stand there, and its stamp.
bool isCompleteSavedFile(int file, const std::string& text);
// The stamp of file `file`, or nothing when it has none that reads.
std::optional<std::uint64_t> savedStampOf(int file, const std::string& text);

}  // namespace tw
