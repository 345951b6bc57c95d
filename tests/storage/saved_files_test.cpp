// A save either replaces the whole set or leaves the old one whole.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "saved_set.h"
#include "storage/savegame.h"
#include "storage/settings.h"
#include "storage_dir.h"

namespace tw {
namespace {

const std::vector<std::string> kFiveFiles = {"savegame.ini", "nopar.ini", "para.ini", "parb.ini",
                                             "parc.ini"};

class SavedSetFiles : public test::StorageDirTest {
 protected:
  std::vector<std::string> contents() const {
    std::vector<std::string> all;
    for (const std::string& name : kFiveFiles) all.push_back(exists(name) ? slurp(name) : "-");
    return all;
  }
  bool anyTemporary() const {
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.path().extension() == ".tmp") return true;
    return false;
  }
};

TEST_F(SavedSetFiles, AFailedSaveLeavesThePreviousSetWhole) {
  ASSERT_TRUE(scSavegame(test::campaignInWeek(2), dir));
  const std::vector<std::string> before = contents();

  // The third file cannot be written: its temporary's name is taken.
  std::filesystem::create_directory(pathOf("para.ini.tmp"));
  EXPECT_FALSE(scSavegame(test::campaignInWeek(4), dir));
  EXPECT_EQ(contents(), before);
  std::filesystem::remove(pathOf("para.ini.tmp"));
  EXPECT_FALSE(anyTemporary());

  // The next save goes through and replaces all five.
  const Campaign later = test::campaignInWeek(4);
  ASSERT_TRUE(scSavegame(later, dir));
  const auto texts = encodeSavedSet(later);
  EXPECT_EQ(contents(), std::vector<std::string>(texts.begin(), texts.end()));
}

TEST_F(SavedSetFiles, ACampaignThatCouldNotBeContinuedIsNotSaved) {
  ASSERT_TRUE(scSavegame(test::campaignInWeek(2), dir));
  const std::vector<std::string> before = contents();
  Campaign broken = test::campaignInWeek(3);
  broken.voterB[2][3] = std::nan("");
  EXPECT_FALSE(scSavegame(broken, dir));
  Campaign notStarted = test::campaignInWeek(3);
  notStarted.cw = 0;
  EXPECT_FALSE(scSavegame(notStarted, dir));
  EXPECT_EQ(contents(), before);
  EXPECT_FALSE(anyTemporary());
}

TEST_F(SavedSetFiles, NoStorageAreaNoSave) {
  EXPECT_FALSE(scSavegame(test::campaignInWeek(1), dir + "/missing"));
  EXPECT_FALSE(scSavegame(test::campaignInWeek(1), ""));
  EXPECT_FALSE(savedCampaignExists(""));
}

TEST_F(SavedSetFiles, ACrashWhileWritingLeavesTheOldSet) {
  ASSERT_TRUE(scSavegame(test::campaignInWeek(2), dir));
  const std::vector<std::string> before = contents();
  // Temporaries of the main file and the abstainers, the second cut short.
  const auto next = encodeSavedSet(test::campaignInWeek(3));
  put("savegame.ini.tmp", next[0]);
  put("nopar.ini.tmp", next[1].substr(0, 40));

  removeLeftoverTemporaries(dir);
  EXPECT_EQ(contents(), before);
  EXPECT_FALSE(anyTemporary());
}

TEST_F(SavedSetFiles, ACrashWhileRenamingIsCompletedAtTheNextStart) {
  ASSERT_TRUE(scSavegame(test::campaignInWeek(2), dir));
  const auto next = encodeSavedSet(test::campaignInWeek(3));
  // All five temporaries were written; the first two were renamed.
  put("savegame.ini", next[0]);
  put("nopar.ini", next[1]);
  for (int f = 2; f < kSavedFileCount; ++f) put(kFiveFiles[f] + ".tmp", next[f]);
  put("options.ini.tmp", "[options");

  Settings s;
  initgame(s, dir, 46000);  // a start
  EXPECT_EQ(contents(), std::vector<std::string>(next.begin(), next.end()));
  EXPECT_FALSE(anyTemporary());
}

}  // namespace
}  // namespace tw
