#pragma once
// Key names and offsets of the saved-campaign files: the five that hold the
// campaign and the sixth that holds its cause ledger.
#include <string_view>

#include "sim/core/campaign.h"

namespace tw {

inline constexpr int kMainKeyCount = 122;
inline constexpr int kAbstainerKeyCount = 60;
inline constexpr int kPartyKeyCount = 191;

// Key names, in the order they are written and read.
extern const std::string_view kMainKeys[kMainKeyCount];
extern const std::string_view kAbstainerKeys[kAbstainerKeyCount];
extern const std::string_view kPartyKeys[kParties + 1][kPartyKeyCount];  // rows 1..3

// The files in writing order: main, abstainers, parties 1..3, and the
// cause ledger. The first five hold the campaign's keys; a set written before
// the ledger was kept has only those.
inline constexpr int kCampaignFileCount = 5;
inline constexpr int kLedgerFile = 5;
inline constexpr int kSavedFileCount = 6;
inline constexpr std::string_view kSavedFileNames[kSavedFileCount] = {
    "savegame.ini", "nopar.ini", "para.ini", "parb.ini", "parc.ini", "ledger.ini"};
inline constexpr std::string_view kSavedSections[kSavedFileCount] = {"savegame", "nopar", "para",
                                                                     "parb",     "parc",  "ledger"};

// Position of a file's first key among all 755, in writing order.
constexpr int firstKeyOfFile(int file) {
  if (file == 0) return 0;
  if (file == 1) return kMainKeyCount;
  return kMainKeyCount + kAbstainerKeyCount + (file - 2) * kPartyKeyCount;
}

// Every file ends with the stamp of its save (see set_stamp.h), the same in
// all six.
inline constexpr std::string_view kStampKeys[kSavedFileCount] = {
    "savstempel", "nostempel", "pastempel", "pbstempel", "pcstempel", "lgstempel"};

// The six-digit offset of key `index` of file `file`. Every key has its own;
// saved files on players' devices depend on these numbers, so they must never
// change.
constexpr long long savedKeyOffset(int file, int index) {
  const long long k = firstKeyOfFile(file) + index;
  return 100000 + (k * 7919 + 31415) % 900000;
}
// The offset of a file's stamp: the same rule, numbered after all 755 keys,
// so it shares no key's offset.
constexpr long long stampKeyOffset(int file) {
  const long long k = firstKeyOfFile(kCampaignFileCount) + file;
  return 100000 + (k * 7919 + 31415) % 900000;
}
// The offset of the ledger's key `index`: numbered on after the six stamps.
// The rule gives every number below 900,000 an offset of its own.
constexpr long long ledgerKeyOffset(int index) {
  const long long k = firstKeyOfFile(kCampaignFileCount) + kSavedFileCount + index;
  return 100000 + (k * 7919 + 31415) % 900000;
}

}  // namespace tw
