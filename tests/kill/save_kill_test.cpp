// A save killed at any moment leaves either the set before it or the set it
// was writing, whole: never a mix, never nothing. A child process saves two
// campaigns in turn, for ever; it is killed with SIGKILL after a random
// while, the next start tidies up, and continuing must give one of the two.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <thread>

#include "saved_set.h"
#include "storage/savegame.h"
#include "storage_dir.h"

namespace tw {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kKills = 240;

using SaveKilled = test::StorageDirTest;

bool anyTemporary(const std::string& dir) {
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().extension() == ".tmp") return true;
  return false;
}

TEST_F(SaveKilled, LeavesTheOldSetOrTheNewOneWhole) {
  const auto first = std::make_unique<Campaign>(test::campaignInWeek(2));
  const auto second = std::make_unique<Campaign>(test::campaignInWeek(6, 99));
  const auto firstTexts = encodeSavedSet(*first, 0);
  const auto secondTexts = encodeSavedSet(*second, 0);

  // How long one save takes here: the kills spread over a few of them.
  ASSERT_TRUE(scSavegame(*first, dir));
  const auto start = Clock::now();
  for (int k = 0; k < 5; ++k) ASSERT_TRUE(scSavegame(k % 2 ? *first : *second, dir));
  const auto save = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start) / 5;
  const long longest = std::clamp<long>(3 * save.count(), 200, 20000);

  std::mt19937 random(20240611);
  std::uniform_int_distribution<long> delay(0, longest);
  int cutShort = 0;  // kills that left temporaries behind
  auto loaded = std::make_unique<Campaign>();
  for (int kill = 0; kill < kKills; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int k = 0;; ++k) scSavegame(k % 2 ? *first : *second, dir);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";

    cutShort += anyTemporary(dir);
    removeLeftoverTemporaries(dir);  // the next start
    EXPECT_FALSE(anyTemporary(dir));
    *loaded = test::readyToLoad();
    GameRandom rng(1);
    ASSERT_EQ(scOpengame(*loaded, rng, dir), LoadResult::Accepted) << "after kill " << kill;
    const auto texts = encodeSavedSet(*loaded, 0);
    ASSERT_TRUE(texts == firstTexts || texts == secondTexts)
        << "after kill " << kill << ": a set that was never saved";
  }
  // Kills that all fell between two saves would prove nothing.
  EXPECT_GT(cutShort, 0);
  RecordProperty("kills_during_a_save", cutShort);
}

}  // namespace
}  // namespace tw
