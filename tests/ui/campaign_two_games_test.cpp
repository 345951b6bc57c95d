// Two games on one data folder: the first holds it, the second says so on
// the title and plays (continue included) without writing a byte there, so
// the first one's campaign is never lost or mixed with the second's.
#include <gtest/gtest.h>

#include <memory>

#include "app/headless_game.h"
#include "campaign_scripts.h"
#include "shared_folder.h"
#include "storage/savegame.h"

namespace tw {
namespace {

using test::onFolder;
using test::SharedFolder;

const std::string kContinue =
    "250 tap @play\n300 expect screen selectgame\n305 tap @continue\n"
    "320 expect screen peralihan\n321 end\n";

// Where the second game leaves off: its window closes on each screen of a
// week it continued, after changing a setting on the title.
const char* const kSecondGameStops[] = {
    "0 expect screen peralihan\n1 key quit\n",
    "0 tap 480 320\n5 expect screen workroom\n6 key quit\n",
    "0 tap 480 320\n5 tap @agenda\n20 tap @managers-choice\n25 tap @close\n40 tap @next\n"
    "45 expect screen result\n46 key quit\n",
    "0 tap 480 320\n5 tap @agenda\n20 tap @managers-choice\n25 tap @close\n40 tap @next\n"
    "60 tap 480 320\n65 tap 480 320\n70 expect screen peralihan\n71 tap 480 320\n"
    "76 expect screen workroom\n77 tap @back\n80 expect screen selectgame\n81 key quit\n",
};

TEST(TwoGamesOnOneFolder, TheSecondSaysSoPlaysAndWritesNothing) {
  for (const char* stop : kSecondGameStops) {
    SCOPED_TRACE(stop);
    SharedFolder folder;
    auto first = std::make_unique<HeadlessGame>(onFolder(folder.path, 7));
    ASSERT_EQ(first->run(test::setUpScript(2, 7, 12)), 0) << first->error();
    for (int w = 1; w <= 2; ++w) ASSERT_EQ(first->run(test::weekScript()), 0) << first->error();
    const auto before = folder.contents();
    ASSERT_TRUE(before.count("savegame.ini"));

    {
      HeadlessGame second(onFolder(folder.path, 8));
      ASSERT_EQ(
          second.run("250 expect visible @folder-in-use\n251 tap @settings\n270 tap @language\n"
                     "300 tap @settings\n330 end\n"),
          0)
          << second.error();
      ASSERT_EQ(second.run(kContinue), 0) << second.error();
      EXPECT_EQ(second.campaign().cw, 3);
      ASSERT_EQ(second.run(stop), 0) << second.error();
      EXPECT_EQ(folder.contents(), before) << "the second game wrote to the folder";
    }
    // The first one goes on and closes in week 3's workroom.
    const std::string intoTheWorkroom = "0 tap " + test::anywhere() + "\n5 key quit\n";
    ASSERT_EQ(first->run(intoTheWorkroom), 0) << first->error();
    const int week = first->campaign().cw;
    first.reset();

    // The folder is free again: a third game holds it and finds the first's campaign.
    HeadlessGame third(onFolder(folder.path, 9));
    ASSERT_EQ(third.run("250 expect hidden @folder-in-use\n251 end\n"), 0) << third.error();
    ASSERT_EQ(third.run(kContinue), 0) << third.error();
    EXPECT_EQ(third.campaign().cw, week);
  }
}

}  // namespace
}  // namespace tw
