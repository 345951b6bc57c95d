// A save either replaces the whole set or leaves the old one whole, says why
// when it fails, and a start tidies up whatever a crash left behind.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <functional>

#include "saved_set.h"
#include "storage/savegame.h"
#include "storage/settings.h"
#include "storage_dir.h"

namespace tw {
namespace {

const std::vector<std::string> kSetFiles(std::begin(kSavedFileNames), std::end(kSavedFileNames));

class SavedSetFiles : public test::StorageDirTest {
 protected:
  std::vector<std::string> contents() const {
    std::vector<std::string> all;
    for (const std::string& name : kSetFiles) all.push_back(exists(name) ? slurp(name) : "-");
    return all;
  }
  bool anyTemporary() const {
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.path().extension() == ".tmp") return true;
    return false;
  }
  // The texts a save of `c` under the stamp of the set on disk would write.
  std::vector<std::string> asSavedNow(const Campaign& c) const {
    const auto texts = encodeSavedSet(c, savedStampOf(0, slurp("savegame.ini")).value_or(0));
    return {texts.begin(), texts.end()};
  }
};

TEST_F(SavedSetFiles, AFailedSaveLeavesThePreviousSetWholeAndSaysWhy) {
  ASSERT_TRUE(scSavegame(test::campaignInWeek(2), dir));
  const std::vector<std::string> before = contents();

  // The third file cannot be written: its temporary's name is taken.
  std::filesystem::create_directory(pathOf("para.ini.tmp"));
  // Week 4 differs from the saved week 2, so a file replaced before the failure would show in
  // contents().
  const SaveOutcome failed = scSavegame(test::campaignInWeek(4), dir);
  EXPECT_EQ(failed.kind, SaveOutcome::Kind::Failed);
  EXPECT_EQ(failed.fault.file, "para.ini.tmp");
  EXPECT_EQ(failed.fault.reason, StorageReason::NotRegularFile);
  EXPECT_EQ(contents(), before);
  // The blocking directory has to go first, since anyTemporary() would count it. What the next
  // check then proves is that the failed save removed the temporaries it had written itself.
  std::filesystem::remove(pathOf("para.ini.tmp"));
  EXPECT_FALSE(anyTemporary());

  // The next save goes through and replaces all six.
  const Campaign later = test::campaignInWeek(4);
  ASSERT_TRUE(scSavegame(later, dir));
  EXPECT_EQ(contents(), asSavedNow(later));
}

TEST_F(SavedSetFiles, AFullDiskFailsTheSaveAndKeepsTheOldSet) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the browser build's file system sets no limit on a file's size";
#endif
  ASSERT_TRUE(scSavegame(test::campaignInWeek(2), dir));
  const std::vector<std::string> before = contents();
  // Files may grow to 1 KiB only: every file of a set is larger.
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit size{};
  getrlimit(RLIMIT_FSIZE, &size);
  rlimit small = size;
  // Only the soft limit is lowered, because a process may raise that again up to the hard limit
  // without privileges. With SIGXFSZ ignored, a write past it returns an error instead of ending
  // the test program.
  small.rlim_cur = 1024;
  setrlimit(RLIMIT_FSIZE, &small);
  const SaveOutcome failed = scSavegame(test::campaignInWeek(3), dir);
  // The limit holds for the whole process, so it is lifted before anything else, such as a test
  // report, is written.
  setrlimit(RLIMIT_FSIZE, &size);
  std::signal(SIGXFSZ, previous);

  EXPECT_EQ(failed.kind, SaveOutcome::Kind::Failed);
  EXPECT_EQ(failed.fault.reason, StorageReason::NoSpace);
  EXPECT_EQ(failed.fault.file, "savegame.ini.tmp");
  EXPECT_EQ(contents(), before);
  EXPECT_FALSE(anyTemporary());
}

TEST_F(SavedSetFiles, ACampaignThatCouldNotBeContinuedIsNotSaved) {
  ASSERT_TRUE(scSavegame(test::campaignInWeek(2), dir));
  const std::vector<std::string> before = contents();
  Campaign broken = test::campaignInWeek(3);
  // One value that is not a number, among all those stored, is enough for a refusal.
  broken.voterB[2][3] = std::nan("");
  EXPECT_EQ(scSavegame(broken, dir).kind, SaveOutcome::Kind::Refused);
  Campaign notStarted = test::campaignInWeek(3);
  // Weeks count from 1, so 0 stands for a campaign that has not begun.
  notStarted.cw = 0;
  EXPECT_EQ(scSavegame(notStarted, dir).kind, SaveOutcome::Kind::Refused);
  EXPECT_EQ(contents(), before);
  EXPECT_FALSE(anyTemporary());
}

TEST_F(SavedSetFiles, NoStorageAreaNoSave) {
  const SaveOutcome noFolder = scSavegame(test::campaignInWeek(1), dir + "/missing");
  EXPECT_EQ(noFolder.kind, SaveOutcome::Kind::Failed);
  EXPECT_EQ(noFolder.fault.reason, StorageReason::NoFolder);
  EXPECT_FALSE(scSavegame(test::campaignInWeek(1), ""));
  EXPECT_FALSE(savedCampaignExists(""));
}

TEST_F(SavedSetFiles, EverySaveHasAStampOfItsOwn) {
  const Campaign c = test::campaignInWeek(2);
  std::vector<std::uint64_t> stamps;
  // The same campaign is saved each time, so different stamps cannot come from different contents.
  for (int k = 0; k < 4; ++k) {
    ASSERT_TRUE(scSavegame(c, dir));
    stamps.push_back(savedStampOf(0, slurp("savegame.ini")).value_or(0));
  }
  std::sort(stamps.begin(), stamps.end());
  // Equal stamps are neighbours once sorted. Two unreadable ones would both be 0 and fail here
  // too.
  EXPECT_EQ(std::adjacent_find(stamps.begin(), stamps.end()), stamps.end());
}

TEST_F(SavedSetFiles, ACrashWhileWritingLeavesTheOldSet) {
  ASSERT_TRUE(scSavegame(test::campaignInWeek(2), dir));
  const std::vector<std::string> before = contents();
  // Temporaries of the main file and the abstainers, the second cut short.
  const auto next = encodeSavedSet(test::campaignInWeek(3), 99);
  put("savegame.ini.tmp", next[0]);
  put("nopar.ini.tmp", next[1].substr(0, 40));

  // savegame.ini still holds the old save, so no rename had begun and the new temporaries are
  // dropped, even the whole one.
  removeLeftoverTemporaries(dir);
  EXPECT_EQ(contents(), before);
  EXPECT_FALSE(anyTemporary());
}

TEST_F(SavedSetFiles, ACrashWhileRenamingIsCompletedAtTheNextStart) {
  ASSERT_TRUE(scSavegame(test::campaignInWeek(2), dir));
  const auto next = encodeSavedSet(test::campaignInWeek(3), 99);
  // All five temporaries were written; the first two were renamed.
  put("savegame.ini", next[0]);
  put("nopar.ini", next[1]);
  for (int f = 2; f < kSavedFileCount; ++f) put(kSetFiles[f] + ".tmp", next[f]);
  put("options.ini.tmp", "[options");

  Settings s;
  initgame(s, dir, 46000);  // a start
  EXPECT_EQ(contents(), std::vector<std::string>(next.begin(), next.end()));
  EXPECT_FALSE(anyTemporary());
}

TEST_F(SavedSetFiles, RenamesAreCompletedOnlyWithWholeTemporariesOfTheSameSave) {
  const auto next = encodeSavedSet(test::campaignInWeek(3), 99);
  struct Case {
    const char* what;
    std::string parbTemporary;
  } cases[] = {
      {"cut short", next[3].substr(0, next[3].size() / 2)},
      {"cut in its last value", next[3].substr(0, next[3].size() - 3)},
      {"of another save", encodeSavedSet(test::campaignInWeek(3), 98)[3]},
      {"empty", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_TRUE(scSavegame(test::campaignInWeek(2), dir));
    const std::vector<std::string> old = contents();
    // Renaming had begun: the main file is the new one.
    put("savegame.ini", next[0]);
    for (int f = 1; f < kSavedFileCount; ++f) put(kSetFiles[f] + ".tmp", next[f]);
    put("parb.ini.tmp", k.parbTemporary);

    removeLeftoverTemporaries(dir);
    EXPECT_FALSE(anyTemporary());
    std::vector<std::string> expected = old;
    expected[0] = next[0];
    EXPECT_EQ(contents(), expected);
    // What is left is no set: continuing rejects it.
    Campaign loaded = test::readyToLoad();
    GameRandom rng(1);
    EXPECT_EQ(scOpengame(loaded, rng, dir), LoadResult::Rejected);
  }
}

TEST_F(SavedSetFiles, AStartClearsWhateverStandsAtATemporaryName) {
  for (const std::string& name : {std::string("nopar.ini.tmp"), std::string("options.ini.tmp")}) {
    SCOPED_TRACE(name);
    // A directory with something in it cannot be removed by a plain remove, so clearing has to go
    // through its contents.
    std::filesystem::create_directories(pathOf(name) / "inside");
    put(name + "/inside/file", "x");
    // One of the two saves must fail. With nopar.ini.tmp taken the campaign save fails and the
    // settings are not tried; with options.ini.tmp taken the campaign is saved and the settings
    // fail.
    EXPECT_FALSE(scSavegame(test::campaignInWeek(2), dir) && scSavesetting(Settings{}, dir));

    Settings s;
    initgame(s, dir, 46000);
    EXPECT_FALSE(exists(name));
    EXPECT_TRUE(scSavegame(test::campaignInWeek(2), dir));
    EXPECT_TRUE(scSavesetting(s, dir));
  }
  // A link at a temporary name goes; what it leads to stays.
  put("elsewhere.txt", "mine");
  std::filesystem::create_symlink(pathOf("elsewhere.txt"), pathOf("parc.ini.tmp"));
  removeLeftoverTemporaries(dir);
  // is_symlink looks at the link itself, not at the file it leads to.
  EXPECT_FALSE(std::filesystem::is_symlink(pathOf("parc.ini.tmp")));
  EXPECT_EQ(slurp("elsewhere.txt"), "mine");
}

TEST_F(SavedSetFiles, WithoutTheMainFileTheOthersAreLeftovers) {
  ASSERT_TRUE(scSavegame(test::campaignInWeek(2), dir));
  std::filesystem::remove(pathOf("savegame.ini"));
  put("options.ini", "[options]\n");
  put("leaderboard.txt", "tenweeks.final_tally 1 1 46000\n");

  removeLeftoverTemporaries(dir);
  for (const std::string& name : kSetFiles) EXPECT_FALSE(exists(name)) << name;
  EXPECT_TRUE(exists("options.ini"));
  EXPECT_TRUE(exists("leaderboard.txt"));
}

// A pipe, a folder or a link to nowhere at any of the set's names: a start,
// a continue and a save each keep every file, and the player is told which
// name it is.
TEST_F(SavedSetFiles, SomethingNotAFileAtASetNameKeepsEveryFile) {
  const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> kinds = {
      {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
      {"link to nowhere",
       [](const std::string& p) { std::filesystem::create_symlink(p + ".gone", p); }},
  };
  for (const std::string& name : kSetFiles) {
    for (const auto& [kind, make] : kinds) {
#ifdef __EMSCRIPTEN__
      // The browser build's file system (under node in the tests) makes no pipes.
      if (std::string(kind) == "pipe") continue;
#endif
      SCOPED_TRACE(name + " " + kind);
      std::filesystem::remove_all(dir);
      std::filesystem::create_directory(dir);
      ASSERT_TRUE(scSavegame(test::campaignInWeek(2), dir));
      std::filesystem::remove(pathOf(name));
      make(pathOf(name).string());
      std::vector<std::string> kept;
      for (const std::string& other : kSetFiles)
        if (other != name) kept.push_back(slurp(other));
      auto keptNow = [&] {
        std::vector<std::string> now;
        for (const std::string& other : kSetFiles)
          if (other != name) now.push_back(slurp(other));
        return now;
      };

      Settings s;
      initgame(s, dir, 46000);
      EXPECT_EQ(keptNow(), kept);
      EXPECT_TRUE(savedCampaignExists(dir));

      Campaign loaded = test::readyToLoad();
      GameRandom rng(1);
      StorageFault fault;
      EXPECT_EQ(scOpengame(loaded, rng, dir, &fault), LoadResult::Unreadable);
      EXPECT_EQ(fault.file, name);
      EXPECT_EQ(fault.reason, StorageReason::NotRegularFile);
      EXPECT_EQ(keptNow(), kept);

      const SaveOutcome saved = scSavegame(test::campaignInWeek(3), dir);
      EXPECT_EQ(saved.kind, SaveOutcome::Kind::Failed);
      EXPECT_EQ(saved.fault.file, name);
      EXPECT_EQ(keptNow(), kept);
      EXPECT_FALSE(anyTemporary());
      std::error_code ec;
      EXPECT_TRUE(std::filesystem::symlink_status(pathOf(name), ec).type() !=
                  std::filesystem::file_type::not_found);
    }
  }
}

}  // namespace
}  // namespace tw
