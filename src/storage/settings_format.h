#pragma once
// "options.ini" as text: section "options", fourteen keys in a fixed order,
// each number stored plus its key's own four-digit offset.
#include <string>
#include <string_view>

#include "storage/settings.h"

namespace tw {

inline constexpr std::string_view kSettingsFile = "options.ini";
inline constexpr std::string_view kSettingsSection = "options";
inline constexpr int kSettingsKeyCount = 14;

// Keys in writing order: language, sound, tutorial, last_date, spare 0..9.
extern const std::string_view kSettingsKeys[kSettingsKeyCount];

// The offset of settings key `index`. Files on players' devices depend on
// these numbers: they must never change.
constexpr long long settingsKeyOffset(int index) {
  return 1000 + (index * 6173LL + 2718) % 9000;
}

std::string encodeSettings(const Settings& s);
// Settings from the text of "options.ini". A missing key, one that is not a
// number, and a `language`, `sound` or `tutorial` other than 0 or 1 take the
// first-start default; a missing or non-finite date reads as `now`.
Settings decodeSettings(std::string_view text, double now);

}  // namespace tw
