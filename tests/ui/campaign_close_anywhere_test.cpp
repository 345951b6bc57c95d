// A campaign closed on any screen continues where it stood: at the week
// being played, or once that week is resolved at the next one's opening,
// with the figures the resolution gave. A finished campaign leaves no set,
// and a continued one's debrief tells every week.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/headless_game.h"
#include "campaign_scripts.h"
#include "shared_folder.h"
#include "storage/savegame.h"

namespace tw {
namespace {

// A folder of its own for the games of one case, removed afterwards.
using test::onFolder;
using test::SharedFolder;

// The first steps of a week, each ending on one of its screens.
struct Stop {
  const char* screen;
  std::string script;  // from the week's opening
  bool resolves;       // the week is resolved by then
};

std::vector<Stop> stopsOfAWeek() {
  const std::string& tap = test::anywhere();
  return {
      {"the week opening", "0 expect screen peralihan\n1 end\n", false},
      {"the workroom", "0 tap " + tap + "\n5 expect screen workroom\n6 end\n", false},
      {"the planner, its rows filled",
       "0 tap " + tap +
           "\n5 tap @agenda\n20 tap @managers-choice\n25 expect visible @close\n26 end\n",
       false},
      {"the week report, as it opens",
       "0 tap " + tap +
           "\n5 tap @agenda\n20 tap @managers-choice\n25 tap @close\n40 tap @next\n"
           "45 expect screen result\n46 end\n",
       true},
      {"the week report, every line shown",
       "0 tap " + tap +
           "\n5 tap @agenda\n20 tap @managers-choice\n25 tap @close\n40 tap @next\n"
           "60 tap " +
           tap + "\n62 expect screen result\n63 end\n",
       true},
  };
}

// Continues on the game selection: true when it reached a week's opening.
bool continueGame(HeadlessGame& game) {
  return game.run(
             "250 tap @play\n300 expect screen selectgame\n305 tap @continue\n"
             "320 expect screen peralihan\n321 end\n") == 0;
}

// The figures a week's opening shows: the voters, funds and reputations of
// week column `cw` and the parties' qualities.
std::vector<double> figuresOf(const Campaign& c) {
  std::vector<double> f;
  const int w = c.cw;
  for (int q = 0; q <= kParties; ++q) {
    for (int s = 0; s < 4; ++s) f.push_back(voters(c, q)[s][w]);
    f.push_back(c.fund[q][w]);
    f.push_back(c.rep[q][w]);
    if (q > 0) {
      f.push_back(c.leader[q]);
      f.push_back(c.elite[q]);
      f.push_back(c.cadre[q]);
    }
  }
  return f;
}

TEST(CloseAnywhere, ACampaignClosedOnAnyScreenOfAWeekContinuesAtItsNextUnplayedWeek) {
  for (const Stop& stop : stopsOfAWeek()) {
    SCOPED_TRACE(stop.screen);
    SharedFolder folder;
    std::vector<double> expected;
    int expectedWeek = 0;
    {
      HeadlessGame first(onFolder(folder.path, 7));
      ASSERT_EQ(first.run(test::setUpScript(2, 7, 12)), 0) << first.error();
      ASSERT_EQ(first.run(test::weekScript()), 0) << first.error();
      ASSERT_EQ(first.run(stop.script), 0) << first.error();
      // The window closes here.
      ASSERT_EQ(first.run("0 key quit\n1 end\n"), 0) << first.error();
      // What the next week's opening would show, or this week's.
      auto at = std::make_unique<Campaign>(first.campaign());
      if (stop.resolves) ++at->cw;
      expectedWeek = at->cw;
      expected = figuresOf(*at);
    }
    HeadlessGame second(onFolder(folder.path, 8));
    ASSERT_TRUE(continueGame(second)) << second.error();
    EXPECT_EQ(second.campaign().cw, expectedWeek);
    EXPECT_EQ(figuresOf(second.campaign()), expected);
  }
}

// Plays from a week's opening to the count, every week by the manager's choice.
void playToTheCount(HeadlessGame& game) {
  for (int w = game.campaign().cw; w <= kWeeks; ++w)
    ASSERT_EQ(game.run(test::weekScript()), 0) << "week " << w << ": " << game.error();
  ASSERT_EQ(game.run(test::countScript()), 0) << game.error();
}

TEST(CloseAnywhere, AFinishedCampaignLeavesNoSetAndAContinuedOneTellsEveryWeek) {
  SharedFolder folder;
  {
    HeadlessGame first(onFolder(folder.path, 7));
    ASSERT_EQ(first.run(test::setUpScript(2, 7, 12)), 0) << first.error();
    for (int w = 1; w <= 4; ++w) ASSERT_EQ(first.run(test::weekScript()), 0) << first.error();
    ASSERT_EQ(first.run("0 key quit\n1 end\n"), 0);
  }
  HeadlessGame second(onFolder(folder.path, 8));
  ASSERT_TRUE(continueGame(second)) << second.error();
  ASSERT_EQ(second.campaign().cw, 5);
  playToTheCount(second);
  // Week 10 resolved: the set is gone, the result stays on the count.
  EXPECT_FALSE(savedCampaignExists(folder.path));
  EXPECT_EQ(second.screen(), ScreenId::count);
  ASSERT_EQ(second.run("320 tap @debrief\n325 expect screen debrief\n"
                       "326 expect hidden @debrief-partial\n"),
            0)
      << second.error();
  ASSERT_EQ(second.run("0 key quit\n1 end\n"), 0);
  EXPECT_FALSE(savedCampaignExists(folder.path));
}

// A set written before the ledger was kept: five files, no checksum.
void makeItAnOldSet(const std::string& dir) {
  std::ifstream in(storagePath(dir, "savegame.ini"));
  std::stringstream text;
  text << in.rdbuf();
  std::string main = text.str();
  // The seal is the last 17 bytes before the final newline.
  main.erase(main.size() - 18, 17);
  std::ofstream(storagePath(dir, "savegame.ini"), std::ios::trunc) << main;
  std::filesystem::remove(storagePath(dir, "ledger.ini"));
}

TEST(CloseAnywhere, AnOldSetContinuesAndItsDebriefSaysFromWhichWeekItKnowsTheCauses) {
  SharedFolder folder;
  {
    HeadlessGame first(onFolder(folder.path, 7));
    ASSERT_EQ(first.run(test::setUpScript(2, 7, 12)), 0) << first.error();
    for (int w = 1; w <= 6; ++w) ASSERT_EQ(first.run(test::weekScript()), 0) << first.error();
    ASSERT_EQ(first.run("0 key quit\n1 end\n"), 0);
  }
  makeItAnOldSet(folder.path);
  HeadlessGame second(onFolder(folder.path, 8));
  ASSERT_TRUE(continueGame(second)) << second.error();
  ASSERT_EQ(second.campaign().cw, 7);
  playToTheCount(second);
  ASSERT_EQ(second.run("320 tap @debrief\n325 expect screen debrief\n"
                       "326 expect visible @debrief-partial\n"),
            0)
      << second.error();
}

}  // namespace
}  // namespace tw
