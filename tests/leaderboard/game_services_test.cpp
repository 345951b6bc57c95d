/*
 * Runs the leaderboard services against a throwaway folder and checks sign-in, rounding, ranking,
 * the length of a board and the reading of its file. Scores pass from one instance to the next
 * through leaderboard.txt in that folder, so several tests close one GameServices and build
 * another on the same folder to see what was kept. Sign-in moves on by calls of step(), so a test
 * that starts signed out has to step before it can submit.
 */
#include "leaderboard/game_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tw {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder named after it, so tests run side by side do not write to one file.
class GameServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tw-leaderboard-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run killed before TearDown leaves its folder behind, and its old scores would be ranked
    // among the new ones.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  static void signInNow(GameServices& services) {
    services.signIn();
    // Ten steps at most: a sign-in that never completes then fails the checks that follow instead
    // of hanging the test.
    for (int i = 0; i < 10 && !services.isSignedIn(); ++i) services.step();
  }

  fs::path dir_;
};

TEST_F(GameServicesTest, TheLocalServicesStartSignedIn) {
  GameServices services(dir_.string(), "board");
  EXPECT_TRUE(services.isSignedIn());
  EXPECT_TRUE(services.isAvailable());
}

TEST_F(GameServicesTest, SignInCompletesAFewFramesLater) {
  GameServices services(dir_.string(), "board", GameServices::Start::signedOut);
  EXPECT_FALSE(services.isAvailable());
  services.signIn();
  EXPECT_FALSE(services.isSignedIn());
  services.step();
  // One step must not be enough; with the five below, six in all, sign-in must be complete.
  EXPECT_FALSE(services.isSignedIn());
  for (int i = 0; i < 5; ++i) services.step();
  EXPECT_TRUE(services.isSignedIn());
  EXPECT_TRUE(services.isAvailable());
}

TEST_F(GameServicesTest, NothingIsSubmittedOrShownWhileUnavailable) {
  GameServices services(dir_.string(), "board", GameServices::Start::signedOut);
  EXPECT_FALSE(services.submitScore(1000, 1, 45000));
  services.showLeaderboards();
  EXPECT_FALSE(services.leaderboardsShown());
  // A refused score must not even create the file.
  EXPECT_FALSE(fs::exists(dir_ / "leaderboard.txt"));
}

TEST_F(GameServicesTest, ScoresAreRoundedRankedAndKeptAcrossRuns) {
  {
    GameServices services(dir_.string(), "board");
    signInNow(services);
    EXPECT_TRUE(services.submitScore(31000000.5, 2, 46000.25));
    EXPECT_TRUE(services.submitScore(45000000.4, 3, 46001.5));
    EXPECT_TRUE(services.submitScore(31000000.5, 2, 46002));  // the same total again
    services.showLeaderboards();
    EXPECT_TRUE(services.leaderboardsShown());
  }
  GameServices again(dir_.string(), "board");
  const auto best = again.best(10);
  // The repeated total stays as an entry of its own, so three come back and not two.
  ASSERT_EQ(best.size(), 3u);
  EXPECT_EQ(best[0].score, 45000000);
  EXPECT_EQ(best[0].party, 3);
  EXPECT_EQ(best[1].score, 31000001);  // half a vote rounds away from zero
  // Of two equal scores the earlier one ranks first: 46000.25 before 46002.
  EXPECT_DOUBLE_EQ(best[1].date, 46000.25);
  EXPECT_EQ(again.best(1).size(), 1u);
}

TEST_F(GameServicesTest, ABoardKeepsItsHundredBestScores) {
  {
    GameServices services(dir_.string(), "board");
    // 101 scores, the lowest first; then one too low to enter.
    for (int score = 1; score <= 101; ++score)
      ASSERT_TRUE(services.submitScore(score * 1000, 1 + score % 3, 46000 + score));
    // The answer is true although the score does not enter: the hundred best of 1000 to 101000 are
    // 2000 to 101000, and 500 lies below them.
    ASSERT_TRUE(services.submitScore(500, 2, 46200));
    const auto best = services.best(1000);
    ASSERT_EQ(best.size(), 100u);
    EXPECT_EQ(best.front().score, 101000);
    EXPECT_EQ(best.back().score, 2000);
  }
  const auto kept = GameServices(dir_.string(), "board").best(1000);
  ASSERT_EQ(kept.size(), 100u);
  EXPECT_EQ(kept.back().score, 2000);
}

TEST_F(GameServicesTest, BoardsAreKeptApartAndTheIdentifierIsNeverAPath) {
  {
    GameServices one(dir_.string(), "one");
    signInNow(one);
    one.submitScore(10, 1, 1);
  }
  {
    // An identifier that looks like a path has to work as a plain label: its score reads back
    // below, and the folder gains no other entry.
    GameServices other(dir_.string(), "../../escape");
    signInNow(other);
    other.submitScore(20, 2, 2);
  }
  {
    GameServices spaced(dir_.string(), "two words");  // not one word: the default board
    EXPECT_EQ(spaced.leaderboardId(), kDefaultLeaderboardId);
    signInNow(spaced);
    spaced.submitScore(30, 3, 3);
  }
  EXPECT_EQ(GameServices(dir_.string(), "one").best(5).size(), 1u);
  EXPECT_EQ(GameServices(dir_.string(), "../../escape").best(5).size(), 1u);
  EXPECT_EQ(GameServices(dir_.string(), kDefaultLeaderboardId).best(5).size(), 1u);
  for (const auto& entry : fs::directory_iterator(dir_))
    EXPECT_EQ(entry.path().filename(), "leaderboard.txt");
}

TEST_F(GameServicesTest, DamagedLinesAreIgnored) {
  // Party 9, a date of nan or a trailing word costs just its own line. Reading goes on after it,
  // so the last line still counts and ranks above the first, 900 before 500.
  std::ofstream(dir_ / "leaderboard.txt") << "board 500 1 46000\n"
                                          << "board notanumber 1 2\n"
                                          << "board 700 9 46000\n"
                                          << "board 600 2 nan\n"
                                          << "\x01\x02garbage\n"
                                          << "board 800 3 46000 extra\n"
                                          << "board 900 3 46010\n";
  GameServices services(dir_.string(), "board");
  const auto best = services.best(10);
  ASSERT_EQ(best.size(), 2u);
  EXPECT_EQ(best[0].score, 900);
  EXPECT_EQ(best[1].score, 500);
}

}  // namespace
}  // namespace tw
