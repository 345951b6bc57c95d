#pragma once
// The player's preferences and "options.ini".
#include <string>

namespace tw {

struct Settings {
  int language = 1;  // 0 Indonesian, 1 English
  int sound = 1;
  int tutorial = 1;
  double last_date = 0;  // first start, in days; the fraction is the time of day
  double spare[10]{};
};

// The current date and time as a day count with the time of day as fraction.
double currentDateDays();

// Loads the settings from `dir`, or sets the first-start defaults (with
// `now` as `last_date`) when there is no settings file.
void initgame(Settings& s, const std::string& dir, double now);
// Reads "options.ini" if it exists; a missing or out-of-range key falls back
// to its first-start default. Returns false when there is no file.
bool scOpensetting(Settings& s, const std::string& dir, double now);
// Writes "options.ini" atomically. Returns false when the write failed (the
// previous file is then left whole).
bool scSavesetting(const Settings& s, const std::string& dir);

}  // namespace tw
