#pragma once
// The player's preferences and "options.ini".
#include <string>

#include "storage/stored_files.h"

namespace tw {

struct Settings {
  int language = 1;  // 0 Indonesian, 1 English
  int sound = 1;
  int tutorial = 1;
  double last_date = 0;  // first start, in days; the fraction is the time of day
  double spare[10]{};
};

// The current local date and time as days since 1899-12-30, with the time of
// day as the fraction.
double currentDateDays();

// At game start: tidies up after any write a crash cut short, then loads the
// settings from `dir`, or sets the first-start defaults (with `now` as
// `last_date`) when there is no settings file. A game that only reads the
// folder (`tidy` false: another game holds it, and may be writing) leaves
// every file as it is.
void initgame(Settings& s, const std::string& dir, double now, bool tidy = true);
// Reads "options.ini" if it exists; a missing key, one that is not a number,
// and a language, sound or tutorial other than 0 or 1 fall back to the
// first-start default (`now` for the date). Returns false, changing nothing,
// when there is no file.
bool scOpensetting(Settings& s, const std::string& dir, double now);
// Writes "options.ini" through a temporary and a rename. Returns false when
// the write failed, with `fault` saying why (the previous file is then left
// whole).
bool scSavesetting(const Settings& s, const std::string& dir, StorageFault* fault = nullptr);

}  // namespace tw
