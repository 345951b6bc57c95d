// Every screen before the campaign walked headless with a shot of each: the
// committed walk script, and the states that need a saved campaign or scores
// first. Shots go to $TENWEEKS_SHOTS_DIR when set (scripts/shots.sh), else
// into the test's own storage folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "screens_support.h"
#include "sim/core/autoplay.h"

namespace tw {
namespace {

std::string shotsDir() {
  const char* dir = std::getenv("TENWEEKS_SHOTS_DIR");
  return dir && *dir ? dir : "";
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST(Walk, TheCommittedScriptVisitsEveryScreenAndEndsOnTheTitle) {
  HeadlessGameOptions o;
  o.shotsDir = shotsDir();
  HeadlessGame game(o);
  const std::string script =
      readFile(std::string(TENWEEKS_UI_TEST_DIR) + "/scripts/walk_all_screens.txt");
  ASSERT_FALSE(script.empty());
  ASSERT_EQ(game.run(script), 0) << game.error();
  EXPECT_EQ(game.screen(), ScreenId::home);
  // The workroom's back control saved the campaign the walk set up and, by
  // the manager's plans, took on to week 10.
  Campaign saved;
  GameRandom rng(1);
  ASSERT_EQ(scOpengame(saved, rng, game.dataDir()), LoadResult::Accepted);
  EXPECT_EQ(saved.selparty, 2);
  EXPECT_GE(saved.selmanager[2], 1);
  EXPECT_EQ(saved.cw, 10);
  EXPECT_TRUE(test::exists(o.shotsDir.empty() ? game.dataDir() : o.shotsDir, "22_workroom.png"));
  EXPECT_TRUE(
      test::exists(o.shotsDir.empty() ? game.dataDir() : o.shotsDir, "24_report_complete.png"));
}

// A saved campaign of the flower party in week 4; `tamper` spoils it.
HeadlessGameOptions savedWeekFour(bool tamper, int language) {
  HeadlessGameOptions o;
  o.shotsDir = shotsDir();
  o.start = ScreenId::selectgame;
  o.prepare = [=](GameContext& g) {
    Campaign saved;
    initVar(saved);
    newgame(saved, g.random);
    agendaVar(saved);
    saved.selparty = 2;
    saved.cw = 4;
    for (int p = 1; p <= kParties; ++p) saved.selfocus[p] = saved.selmanager[p] = p;
    if (tamper) saved.voter0[3][4] += 5000000;
    ASSERT_TRUE(scSavegame(saved, g.storageDir));
    g.settings.language = language;
    scText(g.text, language);
  };
  return o;
}

TEST(Walk, SavedCampaignScreens) {
  {
    HeadlessGame game(savedWeekFour(false, kEnglish));
    ASSERT_EQ(
        game.run("5 shot 23_selectgame_continue\n6 tap @continue\n40 shot 24_week4_opening\n"), 0);
    EXPECT_EQ(game.screen(), ScreenId::peralihan);
  }
  {
    HeadlessGame game(savedWeekFour(false, kIndonesian));
    ASSERT_EQ(game.run("5 shot 25_selectgame_continue_indonesian\n"), 0);
  }
  {
    HeadlessGame game(savedWeekFour(true, kEnglish));
    ASSERT_EQ(game.run("6 tap @continue\n10 shot 26_data_error\n"), 0);
    EXPECT_EQ(game.screen(), ScreenId::home);
    EXPECT_FALSE(game.app().message().empty());
  }
}

// The workroom in Indonesian: the desk, the party info panel of a party
// whose reputation fell below 0, and the warning of a repeated agenda.
TEST(Walk, WorkroomStates) {
  HeadlessGameOptions o =
      test::campaignStage(ScreenId::workroom, {.choices = {3, 7, 5}, .language = kIndonesian});
  o.shotsDir = shotsDir();
  const auto prepare = o.prepare;
  o.prepare = [prepare](GameContext& g) {
    prepare(g);
    g.campaign.rep[3][1] = -120;
  };
  HeadlessGame game(o);
  ASSERT_EQ(game.run("2 shot 28_workroom_indonesian\n3 tap @party-info\n"
                     "20 shot 29_workroom_party_info_low_reputation\n"
                     "21 tap @party-info-panel\n24 end\n"),
            0)
      << game.error();
  Campaign& c = game.campaign();
  for (int n = 1; n <= 3; ++n) c.sel3[n] = c.agenda[3][n] = 27;  // three debates at level 1
  ASSERT_EQ(game.run("0 tap @next\n5 shot 30_workroom_warning_same_agenda\n"), 0) << game.error();
}

TEST(Walk, LeaderboardWithScores) {
  HeadlessGameOptions o;
  o.shotsDir = shotsDir();
  o.start = ScreenId::home;
  HeadlessGame game(o);
  GameServices& services = game.context().services;
  services.signIn();
  ASSERT_EQ(game.run(test::wait(120)), 0);
  ASSERT_TRUE(services.isAvailable());
  const double today = 46379.5;  // 2026-12-23, noon
  ASSERT_TRUE(services.submitScore(48213507.4, 2, today));
  ASSERT_TRUE(services.submitScore(39770118, 1, today - 3));
  ASSERT_TRUE(services.submitScore(52004913, 3, today - 12));
  ASSERT_EQ(game.run("0 tap @leaderboard\n3 shot 27_leaderboard_scores\n"), 0);
  EXPECT_TRUE(services.leaderboardsShown());
}

}  // namespace
}  // namespace tw
