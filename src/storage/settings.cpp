/*
 * Loads and saves the player's settings and gives the local time as a count of days. initgame runs
 * the tidying before it reads, so a leftover temporary is settled first, and falls back to
 * defaults when scOpensetting finds no file. Saving hands the encoded text to writeStoredFiles as
 * a list of one.
 */
#include "storage/settings.h"

#include <chrono>
#include <ctime>

#include "storage/savegame.h"
#include "storage/settings_format.h"
#include "storage/stored_files.h"

namespace tw {

namespace {

// Days from 1899-12-30 to a civil date (proleptic Gregorian calendar).
long long daysFromEpoch1899(long long y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the year's end.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, `y` becomes 1969, `era` 4, `yoe` 369, `doy` 306 and `doe` 135080; 584388 +
  // 135080 - 719468 is 0, and the result is 25569.
  const long long daysSince1970 = era * 146097 + static_cast<long long>(doe) - 719468;
  return daysSince1970 + 25569;
}

}  // namespace

double currentDateDays() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return 0;
  // to_time_t may round up instead of truncating, which makes this negative; the sum below then
  // takes it as 0.
  const double fraction =
      duration<double>(now - system_clock::from_time_t(seconds)).count();  // below one second
  const double secondsOfDay =
      local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + (fraction > 0 ? fraction : 0);
  return static_cast<double>(daysFromEpoch1899(local.tm_year + 1900LL,
                                               static_cast<unsigned>(local.tm_mon + 1),
                                               static_cast<unsigned>(local.tm_mday))) +
         secondsOfDay / 86400.0;
}

void initgame(Settings& s, const std::string& dir, double now, bool tidy) {
  // A start is where a crash during an earlier write is tidied up.
  if (tidy) removeLeftoverTemporaries(dir);
  if (!scOpensetting(s, dir, now)) {
    // Reset as a whole, so nothing the caller had in `s` survives into a first start.
    s = Settings{};
    s.last_date = now;
  }
}

bool scOpensetting(Settings& s, const std::string& dir, double now) {
  if (!storedFileExists(dir, kSettingsFile)) return false;
  // An unreadable file is read as one with every key missing.
  const StoredRead file = readStoredFile(dir, kSettingsFile);
  s = decodeSettings(file.read() ? file.text : std::string(), now);
  return true;
}

bool scSavesetting(const Settings& s, const std::string& dir, StorageFault* fault) {
  return writeStoredFiles(dir, {{kSettingsFile, encodeSettings(s)}}, fault);
}

}  // namespace tw
