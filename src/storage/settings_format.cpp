/*
 * Turns settings into INI text and back. Writing and reading go through the same key table and
 * offsets by position, so a value comes back only if both sides agree on its index. Reading starts
 * from the defaults and replaces a value only when its stored form is usable, so one bad key
 * leaves the others intact.
 */
#include "storage/settings_format.h"

#include <cmath>
#include <optional>

#include "storage/ini.h"
#include "storage/number_text.h"

namespace tw {

// The position of a name also picks its offset, so reordering would make existing files decode
// wrongly. Language is at 0 with offset 3718, so a language of 1 is stored as 3719.
const std::string_view kSettingsKeys[kSettingsKeyCount] = {
    "anarkisme", "bupati",    "feodalisme", "gubernur",  "imperialis", "kabupaten", "kapitalisme",
    "kecamatan", "kelurahan", "komunisme",  "kotamadya", "lurah",      "nazisme",   "parlemen"};

namespace {

// Positions in kSettingsKeys. Spare j sits at 4 + j, so the last, spare[9], is at 13.
enum Key { kLanguage, kSound, kTutorial, kLastDate, kFirstSpare };

bool isSwitch(double v) {
  return v == 0 || v == 1;
}

}  // namespace

std::string encodeSettings(const Settings& s) {
  // Listed in the order of Key; the loop below pairs values, names and offsets by index alone.
  const double values[kSettingsKeyCount] = {static_cast<double>(s.language),
                                            static_cast<double>(s.sound),
                                            static_cast<double>(s.tutorial),
                                            s.last_date,
                                            s.spare[0],
                                            s.spare[1],
                                            s.spare[2],
                                            s.spare[3],
                                            s.spare[4],
                                            s.spare[5],
                                            s.spare[6],
                                            s.spare[7],
                                            s.spare[8],
                                            s.spare[9]};
  IniDocument doc;
  IniSection& section = doc.section(kSettingsSection);
  for (int k = 0; k < kSettingsKeyCount; ++k)
    section.set(std::string(kSettingsKeys[k]), encodeStored(values[k], settingsKeyOffset(k)));
  return writeIni(doc);
}

Settings decodeSettings(std::string_view text, double now) {
  Settings s;
  s.last_date = now;
  const IniDocument doc = parseIni(text);
  const IniSection* section = doc.find(kSettingsSection);
  if (section == nullptr) return s;

  // Empty for an absent key, text that does not decode, or a number that is not finite; the caller
  // then keeps the default.
  auto read = [&](int k) -> std::optional<double> {
    const std::string* stored = section->find(kSettingsKeys[k]);
    if (stored == nullptr) return std::nullopt;
    const std::optional<double> v = decodeStored(*stored, settingsKeyOffset(k));
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
  };
  // Must follow Key from kLanguage to kTutorial, as k picks both the stored key and the target. A
  // 2 or a 0.5 fails isSwitch, so the cast never drops a fraction.
  int* switches[] = {&s.language, &s.sound, &s.tutorial};
  for (int k = kLanguage; k <= kTutorial; ++k)
    if (const auto v = read(k); v && isSwitch(*v)) *switches[k] = static_cast<int>(*v);
  if (const auto v = read(kLastDate)) s.last_date = *v;
  for (int j = 0; j < 10; ++j)
    if (const auto v = read(kFirstSpare + j)) s.spare[j] = *v;
  return s;
}

}  // namespace tw
