#pragma once
// Campaigns to save and helpers that edit the texts of a saved set.
#include <string>
#include <string_view>

#include "sim/core/autoplay.h"
#include "sim/core/flow.h"
#include "sim/core/tables.h"
#include "storage/ini.h"
#include "storage/number_text.h"
#include "storage/save_format.h"
#include "storage/set_checksum.h"

namespace tw::test {

// A campaign being planned in week `week`, played there by the manager's
// choice: party 2, focus 7, manager 12; its causes go into `ledger`.
inline Campaign campaignInWeek(int week, std::uint64_t seed = 2024,
                               CampaignLedger* ledger = nullptr) {
  Campaign c;
  GameRandom rng(seed);
  setUpCampaign(c, rng, {2, 7, 12}, ledger);
  for (int w = 1; w < week; ++w) {
    c.cw = w;
    playWeek(c, rng, ledger);
  }
  c.cw = week;
  enterWorkroom(c, rng);
  return c;
}

// A cleared campaign with the tables a load needs, as the continue control
// leaves it.
inline Campaign readyToLoad() {
  Campaign c;
  initVar(c);
  agendaVar(c);
  managerVar(c);
  return c;
}

// The stamp of the sets tests build as text.
inline constexpr std::uint64_t kTestStamp = 0x5A17C0DE5A17C0DEull;

inline SavedTexts textsOf(const Campaign& c, std::uint64_t stamp = kTestStamp) {
  SavedTexts texts;
  const auto encoded = encodeSavedSet(c, stamp);
  for (int f = 0; f < kSavedFileCount; ++f) texts[f] = encoded[f];
  return texts;
}

// The set sealed afresh after an edit, as if the game had written the
// edited values: what it tests then reaches the checks after the seal. A
// set without a seal stays without one.
inline SavedTexts sealedAgain(SavedTexts texts) {
  if (!texts[0]) return texts;
  IniDocument doc = parseIni(*texts[0]);
  IniSection& main = doc.section(kSavedSections[0]);
  const std::string* stamp = main.find(kStampKeys[0]);
  if (stamp == nullptr || !stampValueIsSealed(*stamp)) return texts;
  main.set(std::string(kStampKeys[0]), std::string(stampDigitsOf(*stamp)));
  std::array<std::string, kSavedFileCount> all;
  all[0] = writeIni(doc);
  for (int f = 1; f < kSavedFileCount; ++f) all[f] = texts[f].value_or("");
  sealSavedSet(all);
  texts[0] = all[0];
  return texts;
}

// The set as the game wrote it before it kept the ledger: five files, no
// checksum.
inline SavedTexts unsealed(SavedTexts texts) {
  IniDocument doc = parseIni(*texts[0]);
  IniSection& main = doc.section(kSavedSections[0]);
  main.set(std::string(kStampKeys[0]), std::string(stampDigitsOf(*main.find(kStampKeys[0]))));
  texts[0] = writeIni(doc);
  texts[kLedgerFile].reset();
  return texts;
}

inline const std::string_view* keysOf(int file) {
  return file == 0 ? kMainKeys : file == 1 ? kAbstainerKeys : kPartyKeys[file - 1];
}
inline int keyCountOf(int file) {
  return file == 0 ? kMainKeyCount : file == 1 ? kAbstainerKeyCount : kPartyKeyCount;
}
inline int keyIndex(int file, std::string_view key) {
  for (int k = 0; k < keyCountOf(file); ++k)
    if (keysOf(file)[k] == key) return k;
  return -1;
}

// The set with `key` of `file` holding the raw text `stored`.
inline SavedTexts withRawText(SavedTexts texts, int file, std::string_view key,
                              const std::string& stored) {
  IniDocument doc = parseIni(*texts[file]);
  doc.section(kSavedSections[file]).set(std::string(key), stored);
  texts[file] = writeIni(doc);
  return sealedAgain(texts);
}
// The set with `key` of `file` holding `value`, encoded as the writer does.
inline SavedTexts withValue(const SavedTexts& texts, int file, std::string_view key, double value) {
  return withRawText(texts, file, key,
                     encodeStored(value, savedKeyOffset(file, keyIndex(file, key))));
}
// The set without `key` in `file`.
inline SavedTexts withoutKey(SavedTexts texts, int file, std::string_view key) {
  const IniDocument doc = parseIni(*texts[file]);
  IniDocument kept;
  IniSection& section = kept.section(kSavedSections[file]);
  for (const auto& [k, v] : doc.find(kSavedSections[file])->entries())
    if (k != key) section.set(k, v);
  texts[file] = writeIni(kept);
  return sealedAgain(texts);
}

}  // namespace tw::test
