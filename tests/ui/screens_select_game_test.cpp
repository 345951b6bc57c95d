// The game selection: new game, the continue control's label read early
// from the saved campaign, and a saved set that fails its check.
#include <gtest/gtest.h>

#include "screens/select_game_screen.h"
#include "screens_support.h"

namespace tw {
namespace {

using test::exists;
using test::starts;
using test::tapThenWait;
using test::wait;

// The files of one saved set. A rejected set must leave none of them behind.
constexpr const char* kSaveFiles[] = {"savegame.ini", "nopar.ini", "para.ini", "parb.ini",
                                      "parc.ini"};

// Saves a campaign of party `party` in week `week`; `tamper` may edit it first.
HeadlessGameOptions withSavedCampaign(int party, int week, int language,
                                      std::function<void(Campaign&)> tamper = {}) {
  HeadlessGameOptions o;
  o.start = ScreenId::selectgame;
  // This runs when the game is built, after the function has returned, so it captures its values
  // by copy. The campaign it saves is a local one, so the game can learn of it through the files
  // alone.
  o.prepare = [=](GameContext& g) {
    Campaign saved;
    initVar(saved);
    newgame(saved, g.random);
    agendaVar(saved);
    saved.selparty = party;
    saved.cw = week;
    for (int p = 1; p <= kParties; ++p) {  // every party has its focus and manager by now
      // Parties 1 to 3 get focuses 3 to 5 and managers 5 to 7.
      saved.selfocus[p] = 2 + p;
      saved.selmanager[p] = 4 + p;
    }
    // The edit comes before saving, so the files are written from the altered campaign and it is
    // left to the game to reject it on loading.
    if (tamper) tamper(saved);
    ASSERT_TRUE(scSavegame(saved, g.storageDir));
    g.settings.language = language;
    scText(g.text, language);
  };
  return o;
}

// Gives null when another screen is showing, so tests check the screen before they use it.
SelectGameScreen* selectGame(HeadlessGame& game) {
  return dynamic_cast<SelectGameScreen*>(game.app().screen());
}

TEST(ContinueLabel, ShowsTheSavedWeekAndPartyInBothLanguages) {
  struct Case {
    int language;
    const char* caption;
    const char* line;
  };
  const Case cases[] = {{kEnglish, "CONTINUE", "WEEK 4 - FLOWER PARTY"},
                        {kIndonesian, "LANJUTKAN", "MINGGU 4 - PARTAI BUNGA"}};
  for (const Case& c : cases) {
    // Party 2 in week 4 differs from a cleared campaign in both values, so the checks below can
    // tell a loaded campaign from an empty one.
    HeadlessGame game(withSavedCampaign(2, 4, c.language));
    ASSERT_EQ(game.run(wait(2)), 0);
    ASSERT_NE(selectGame(game), nullptr);
    EXPECT_TRUE(selectGame(game)->continueAvailable());
    EXPECT_EQ(selectGame(game)->continueLine(), "") << "no label before the early read";
    EXPECT_EQ(game.campaign().selparty, 0) << "the entry cleared the campaign";
    // The early read takes place in the third frame. The two frames before it must show the
    // control as available but without its line.
    ASSERT_EQ(game.run(wait(1)), 0);  // the third frame
    EXPECT_EQ(game.context().text.at(0, 6), c.caption);
    EXPECT_EQ(selectGame(game)->continueLine(), c.line);
    EXPECT_EQ(game.campaign().selparty, 2);
    EXPECT_EQ(game.campaign().cw, 4);
  }
}

TEST(Continue, AcceptedSetOpensTheSavedWeekWithItsTheme) {
  HeadlessGame game(withSavedCampaign(3, 4, kEnglish));
  ASSERT_EQ(game.run(tapThenWait("continue")), 0);
  EXPECT_EQ(game.screen(), ScreenId::peralihan);
  EXPECT_EQ(game.campaign().cw, 4);
  EXPECT_EQ(game.campaign().selparty, 3);
  // The palette holds five colours for each party, so the last theme colour of party 3 is 5 * 2 +
  // 4 = 14.
  EXPECT_TRUE(test::sameRgb(game.context().theme.c_theme[4], paletteColour(game.campaign(), 14)));
  EXPECT_EQ(starts(game, synth::Sound::Snd61), 1);
}

TEST(Continue, RejectedSetLeadsToTheTitleWithTheMessageAndNoFilesLeft) {
  HeadlessGame game(withSavedCampaign(2, 4, kIndonesian, [](Campaign& c) {
    c.voter0[2][4] += 10000000;  // swing voters beyond any real campaign
  }));
  const std::string dir = game.dataDir();
  ASSERT_EQ(game.run(tapThenWait("continue")), 0);
  EXPECT_EQ(game.screen(), ScreenId::home);
  // The message is compared with the Indonesian text, which shows that the language chosen before
  // loading survives the rejection.
  EXPECT_EQ(game.app().message(), textIn(kIndonesian, 3, 1));
  for (const char* file : kSaveFiles) EXPECT_FALSE(exists(dir, file)) << file;
  // The message takes the next tap; then the next visit finds nothing to continue.
  ASSERT_EQ(game.run(tapThenWait(test::kAnywhere)), 0);
  // The tap was used up by closing the message, so the tap on play after it needs a run of its
  // own.
  EXPECT_EQ(game.app().message(), "");
  ASSERT_EQ(game.run(tapThenWait("play", 30)), 0);
  ASSERT_EQ(game.screen(), ScreenId::selectgame);
  EXPECT_FALSE(selectGame(game)->continueAvailable());
}

TEST(Continue, WithoutASavedSetOnlyClicks) {
  HeadlessGame game(test::startingAt(ScreenId::selectgame));
  ASSERT_EQ(game.run(wait(4)), 0);
  EXPECT_FALSE(selectGame(game)->continueAvailable());
  EXPECT_EQ(selectGame(game)->continueLine(), "");
  // Taken as a starting count, so that exactly one further click is asked for, whatever sounded
  // earlier.
  const long clicks = starts(game, synth::Sound::Click17C);
  ASSERT_EQ(game.run(tapThenWait("continue")), 0);
  EXPECT_EQ(game.screen(), ScreenId::selectgame);
  EXPECT_EQ(starts(game, synth::Sound::Click17C), clicks + 1);
}

TEST(NewGame, StartsWeekOneAndKeepsTheSavedSet) {
  HeadlessGame game(withSavedCampaign(1, 6, kEnglish));
  ASSERT_EQ(game.run(tapThenWait("new-game")), 0);
  EXPECT_EQ(game.screen(), ScreenId::selectparty);
  EXPECT_EQ(game.campaign().cw, 1);
  EXPECT_EQ(game.campaign().selparty, 0);
  // Starting a new game resets the campaign in memory but must not delete the files on disk.
  EXPECT_TRUE(exists(game.dataDir(), "savegame.ini"));
  // Back to the game selection: it still offers the old campaign.
  ASSERT_EQ(game.run(tapThenWait("back", 1)), 0);
  ASSERT_EQ(game.screen(), ScreenId::selectgame);
  // Three frames are needed again, since the line is read anew on each visit to the screen.
  ASSERT_EQ(game.run(wait(3)), 0);
  EXPECT_TRUE(selectGame(game)->continueAvailable());
  EXPECT_EQ(selectGame(game)->continueLine(), "WEEK 6 - ARROW PARTY");
}

}  // namespace
}  // namespace tw
