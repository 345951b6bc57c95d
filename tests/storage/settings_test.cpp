/*
 * Exercises the settings from memory to options.ini and back. Tests on the SettingsFile fixture
 * get a new directory each, so initgame meets a first start there unless the test has saved
 * before. They read the written file back as raw text and decode single keys, which checks what is
 * on disk apart from what a restart would load. The text tests pass strings straight to
 * decodeSettings and touch no disk.
 */
#include "storage/settings.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "storage/ini.h"
#include "storage/number_text.h"
#include "storage/settings_format.h"
#include "storage_dir.h"

namespace tw {
namespace {

using SettingsFile = test::StorageDirTest;

// Both dates have fractions that a double holds exactly (.5 and .25), so the tests can compare
// them with EXPECT_EQ after a round trip through text.
constexpr double kFirstStart = 46014.5;  // 2025-12-23, noon
constexpr double kLaterStart = 46100.25;

// The value stored under settings key `k` in `text`.
double storedValue(const std::string& text, int k) {
  // The section and key must be present and the value must decode, since each result is
  // dereferenced unchecked. The document is kept in a local because find returns pointers that are
  // used after the parse.
  const IniDocument doc = parseIni(text);
  return *decodeStored(*doc.find(kSettingsSection)->find(kSettingsKeys[k]), settingsKeyOffset(k));
}

TEST_F(SettingsFile, FirstStartDefaultsAreWrittenAtOnce) {
  Settings s;
  s.language = 0;  // whatever was in memory before
  initgame(s, dir, kFirstStart);
  EXPECT_EQ(s.language, 1);
  EXPECT_EQ(s.sound, 1);
  EXPECT_EQ(s.tutorial, 1);
  EXPECT_EQ(s.last_date, kFirstStart);
  ASSERT_TRUE(scSavesetting(s, dir));

  const std::string text = slurp("options.ini");
  // In key order: language, sound, tutorial, the first date, then ten keys that hold 0.
  const std::vector<double> expected = {1, 1, 1, kFirstStart, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const IniDocument doc = parseIni(text);
  const auto& entries = doc.find("options")->entries();
  // An assertion that stops the test, because the loop below indexes both lists by key number.
  ASSERT_EQ(entries.size(), expected.size());
  for (int k = 0; k < kSettingsKeyCount; ++k) {
    EXPECT_EQ(entries[k].first, kSettingsKeys[k]);
    EXPECT_EQ(storedValue(text, k), expected[k]) << kSettingsKeys[k];
  }
  EXPECT_EQ(entries[0].first, "anarkisme");
  EXPECT_EQ(entries[13].first, "parlemen");
}

TEST_F(SettingsFile, NumbersAreStoredWithTheirKeysOffsets) {
  Settings s;
  s.language = 0;
  s.last_date = kFirstStart;
  // A stored number is the value plus its key's offset, so language 0 shows as the bare offset
  // 3718. Sound and tutorial are not set here, so the second and third lines also pin the values a
  // new Settings starts with.
  const std::string head = "[options]\nanarkisme=3718\nbupati=9892\nfeodalisme=7065\n";
  EXPECT_EQ(encodeSettings(s).substr(0, head.size()), head);
  // Four digits each, none shared.
  for (int k = 0; k < kSettingsKeyCount; ++k) {
    EXPECT_GE(settingsKeyOffset(k), 1000);
    EXPECT_LE(settingsKeyOffset(k), 9999);
    for (int j = 0; j < k; ++j) EXPECT_NE(settingsKeyOffset(j), settingsKeyOffset(k));
  }
}

TEST_F(SettingsFile, LaterStartsCarryTheFirstDate) {
  Settings s;
  initgame(s, dir, kFirstStart);
  s.language = 0;
  s.tutorial = 0;
  ASSERT_TRUE(scSavesetting(s, dir));

  // A separate object, so the values checked below can only have come from the file or from
  // initgame's defaults. Language and tutorial were saved as 0 because their default is 1, which
  // tells the two apart.
  Settings next;
  initgame(next, dir, kLaterStart);
  EXPECT_EQ(next.language, 0);
  EXPECT_EQ(next.sound, 1);
  EXPECT_EQ(next.tutorial, 0);
  EXPECT_EQ(next.last_date, kFirstStart);
  ASSERT_TRUE(scSavesetting(next, dir));
  // Saving again after the later start must not restamp the date under key 3.
  EXPECT_EQ(storedValue(slurp("options.ini"), 3), kFirstStart);
}

TEST_F(SettingsFile, OpeningWithoutAFileChangesNothing) {
  Settings s;
  // Neither 0 nor 7 is a default, so an open that filled in defaults before failing would show.
  s.language = 0;
  s.last_date = 7;
  EXPECT_FALSE(scOpensetting(s, dir, kLaterStart));
  EXPECT_EQ(s.language, 0);
  EXPECT_EQ(s.last_date, 7);
}

TEST(SettingsText, BadOrMissingValuesTakeTheirDefaults) {
  auto line = [](int k, const std::string& value) {
    return std::string(kSettingsKeys[k]) + "=" + value + "\n";
  };
  // Adds the key's offset, so a case can give the plain value: stored(0, 2) is the text for 3720.
  auto stored = [](int k, double v) { return encodeStored(v, settingsKeyOffset(k)); };
  struct Case {
    std::string body;
    int language, sound, tutorial;
    double date;
  } cases[] = {
      {line(0, stored(0, 0)) + line(1, stored(1, 0)) + line(2, stored(2, 0)) +
           line(3, stored(3, kFirstStart)),
       0, 0, 0, kFirstStart},
      {"", 1, 1, 1, kLaterStart},  // every key missing, the date too
      {line(0, stored(0, 2)) + line(1, stored(1, -1)) + line(2, stored(2, 0.5)), 1, 1, 1,
       kLaterStart},
      {line(0, "nan") + line(1, "abc") + line(2, "") + line(3, "inf"), 1, 1, 1, kLaterStart},
      {line(0, "1e400") + line(1, std::string(5000, '9')) + line(3, stored(3, 1e300)), 1, 1, 1,
       1e300},
      {line(0, "0") + line(1, stored(1, 0)), 1, 0, 1, kLaterStart},  // "0" means -3718
  };
  for (const Case& c : cases) {
    // Each key falls back alone: in the last case "0" decodes to 0 - 3718 = -3718 and language
    // becomes 1, while the valid 0 for sound is kept. Flags accept just 0 and 1, so 2, -1 and 0.5
    // are refused. The date has no such range: 1e300 is kept, but nan, inf and text too large for
    // a double are not.
    const Settings s = decodeSettings("[options]\n" + c.body, kLaterStart);
    EXPECT_EQ(s.language, c.language) << c.body;
    EXPECT_EQ(s.sound, c.sound) << c.body;
    EXPECT_EQ(s.tutorial, c.tutorial) << c.body;
    EXPECT_EQ(s.last_date, c.date) << c.body;
  }
  EXPECT_EQ(decodeSettings("no section at all", kLaterStart).last_date, kLaterStart);
}

TEST_F(SettingsFile, AFailedWriteKeepsThePreviousFileAndSaysSo) {
  Settings s;
  initgame(s, dir, kFirstStart);
  ASSERT_TRUE(scSavesetting(s, dir));
  const std::string before = slurp("options.ini");

  // The temporary's name is taken by a directory: the write cannot happen.
  std::filesystem::create_directory(pathOf("options.ini.tmp"));
  // Differs from the saved language 1, so a write that got through would change the file's text.
  s.language = 0;
  EXPECT_FALSE(scSavesetting(s, dir));
  EXPECT_EQ(slurp("options.ini"), before);

  EXPECT_FALSE(scSavesetting(s, dir + "/no-such-directory"));
  EXPECT_FALSE(scSavesetting(s, ""));
}

TEST_F(SettingsFile, AStartRemovesALeftOverTemporary) {
  // Cut off in the middle of a line, as an interrupted write would leave it.
  put("options.ini.tmp", "[options]\nanarkisme=");
  put("notes.txt", "not ours");
  Settings s;
  initgame(s, dir, kFirstStart);
  EXPECT_FALSE(exists("options.ini.tmp"));
  EXPECT_TRUE(exists("notes.txt"));
}

TEST(SettingsClock, CountsDaysFromTheEndOf1899) {
  // 1970-01-01 is day 25569; the local time zone moves it by under a day.
  const double unixDays = static_cast<double>(std::time(nullptr)) / 86400.0;
  // The tolerance covers the zone offset: even 14 hours is only 0.58 of a day.
  EXPECT_NEAR(currentDateDays(), 25569 + unixDays, 1.0);
}

}  // namespace
}  // namespace tw
