// The player is told when the storage fails: a save on the workroom's back
// control, a saved campaign that cannot be read, a settings write. Each
// failure leaves the files and the campaign as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "screens/storage_messages.h"
#include "screens_support.h"
#include "sim/core/autoplay.h"
#include "storage/savegame.h"
#include "text/text_keys.h"

namespace tw {
namespace {

using test::kAnywhere;
using test::tapThenWait;
using test::wait;

namespace fs = std::filesystem;

// A campaign of the flower party in the workroom of week 1, tutorial off.
HeadlessGameOptions inTheWorkroom() {
  return test::campaignStage(ScreenId::workroom);
}

// The full path inside the game's own storage folder, built with storagePath so that it matches,
// letter for letter, the path the messages print.
std::string path(HeadlessGame& game, const char* name) {
  return storagePath(game.dataDir(), name);
}

TEST(SaveOnBack, AFailureIsShownAndKeepsThePlayerInTheWorkroomUntilASaveGoesThrough) {
  HeadlessGame game(inTheWorkroom());
  ASSERT_EQ(game.run(wait(2)), 0);
  Campaign& c = game.campaign();
  // The value 6 is the mark followed through the test: it must survive the failed save in memory
  // and come back from the files after the good one.
  c.agenda[2][1] = 6;  // a plan under way
  // Neither the third file of the set nor the settings can be written.
  fs::create_directory(path(game, "para.ini.tmp"));
  // A directory under a temporary file's name makes the write to that name fail, with the reason
  // "it is not a regular file".
  fs::create_directory(path(game, "options.ini.tmp"));

  ASSERT_EQ(game.run(tapThenWait("back")), 0);
  EXPECT_EQ(game.screen(), ScreenId::workroom);
  // Both writes are blocked, but one message shows at a time, the campaign's first.
  EXPECT_EQ(game.app().message(),
            "The campaign could not be saved: it is not a regular file (" +
                path(game, "para.ini.tmp") +
                "). Any earlier save is kept whole. Free some space or fix the folder, then "
                "press back again.");
  // A set that failed partway must not count as a saved campaign.
  EXPECT_FALSE(savedCampaignExists(game.dataDir()));
  EXPECT_EQ(c.cw, 1);
  EXPECT_EQ(c.agenda[2][1], 6);

  // The settings' failure waits its turn behind the first message.
  ASSERT_EQ(game.run(tapThenWait(kAnywhere)), 0);
  EXPECT_EQ(game.app().message(), "The settings could not be saved: it is not a regular file (" +
                                      path(game, "options.ini.tmp") + ")");
  ASSERT_EQ(game.run(tapThenWait(kAnywhere)), 0);
  EXPECT_EQ(game.app().message(), "");
  EXPECT_EQ(game.screen(), ScreenId::workroom);

  // Freed, the next press saves and leaves.
  fs::remove(path(game, "para.ini.tmp"));
  fs::remove(path(game, "options.ini.tmp"));
  ASSERT_EQ(game.run(tapThenWait("back")), 0);
  EXPECT_EQ(game.screen(), ScreenId::selectgame);
  EXPECT_EQ(game.app().message(), "");
  Campaign loaded;
  // Loading into a separate campaign proves that the 6 comes from the files, not from the running
  // game's memory.
  GameRandom rng(1);
  ASSERT_EQ(scOpengame(loaded, rng, game.dataDir()), LoadResult::Accepted);
  EXPECT_EQ(loaded.agenda[2][1], 6);
}

TEST(SaveOnClose, AFailureHasNoWindowLeftAndGoesToStandardError) {
  HeadlessGame game(inTheWorkroom());
  ASSERT_EQ(game.run(wait(2)), 0);
  fs::create_directory(path(game, "para.ini.tmp"));
  // Capture starts after the opening frames, so the text holds only what closing prints.
  // GetCapturedStderr below ends it.
  testing::internal::CaptureStderr();
  // The run still returns 0 and the game quits: a failed save does not hold up closing.
  ASSERT_EQ(game.run("0 key quit\n1 end\n"), 0);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(game.app().quitRequested());
  EXPECT_NE(said.find("tenweeks: The campaign could not be saved: it is not a regular file (" +
                      path(game, "para.ini.tmp") + ")"),
            std::string::npos)
      << said;
}

TEST(Continue, AnUnreadableSetIsShownAndKeptForALaterTry) {
  struct Case {
    int language;
    const char* opening;
  } cases[] = {
      {kEnglish, "The saved campaign could not be read: it is not a regular file ("},
      {kIndonesian, "Kampanye yang tersimpan tidak dapat dibaca: itu bukan berkas biasa ("}};
  for (const Case& k : cases) {
    // Declared before the game because prepare fills it by reference, and it is needed again when
    // the set is put right.
    std::string abstainers;  // the file the directory stands in for
    HeadlessGameOptions o;
    o.start = ScreenId::selectgame;
    o.prepare = [&](GameContext& g) {
      Campaign saved;
      GameRandom rng(4);
      setUpCampaign(saved, rng, {1, 3, 5});
      // A failed assertion in here leaves only the lambda, not the test.
      ASSERT_TRUE(scSavegame(saved, g.storageDir));
      // Something that is no file where the abstainers' file belongs.
      const std::string nopar = storagePath(g.storageDir, "nopar.ini");
      std::ifstream in(nopar);
      // Must be read to its end before the file is removed, as this is the only copy kept.
      abstainers.assign(std::istreambuf_iterator<char>(in), {});
      fs::remove(nopar);
      fs::create_directory(nopar);
      g.settings.language = k.language;
      // The language setting and the loaded texts are separate, so both are set to get the message
      // in k.language.
      scText(g.text, k.language);
    };
    HeadlessGame game(o);
    const std::string main = path(game, "savegame.ini");
    ASSERT_EQ(game.run(tapThenWait("continue")), 0);
    EXPECT_EQ(game.screen(), ScreenId::home);
    EXPECT_EQ(game.app().message(), k.opening + path(game, "nopar.ini") + ")");
    EXPECT_TRUE(fs::is_regular_file(main));
    EXPECT_TRUE(fs::is_directory(path(game, "nopar.ini")));

    // Set right, the same set continues.
    fs::remove(path(game, "nopar.ini"));
    // The temporary stream closes at the end of this statement, so the contents are on disk before
    // the game reads them.
    std::ofstream(path(game, "nopar.ini")) << abstainers;
    ASSERT_EQ(game.run(tapThenWait(kAnywhere)), 0);
    // Play spins before it changes the screen, and 30 frames outlast the spin.
    ASSERT_EQ(game.run(tapThenWait("play", 30)), 0);
    ASSERT_EQ(game.screen(), ScreenId::selectgame);
    ASSERT_EQ(game.run(tapThenWait("continue")), 0);
    EXPECT_EQ(game.screen(), ScreenId::peralihan);
  }
}

TEST(SettingsWrite, AFailureIsShownOnceUntilAWriteSucceedsAgain) {
  HeadlessGameOptions o;
  o.start = ScreenId::home;
  HeadlessGame game(o);
  // The 20 frames let the settings panel open before its sound control is tapped.
  ASSERT_EQ(game.run(tapThenWait("settings", 20)), 0);
  const std::string blocked = path(game, "options.ini.tmp");
  const std::string message =
      "The settings could not be saved: it is not a regular file (" + blocked + ")";
  // A null `shown` expects no message. The four steps run: failure told, second failure quiet,
  // success quiet, next failure told again, because the success in between ended the silence.
  struct Step {
    bool blocked;
    const char* shown;
  } steps[] = {
      {true, "the first failure"}, {true, nullptr}, {false, nullptr}, {true, "a failure again"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.shown ? step.shown : "quiet");
    if (step.blocked) {
      // In the second step the directory is already there. create_directory then returns false
      // without throwing, and the write stays blocked.
      fs::create_directory(blocked);
    } else {
      fs::remove(blocked);
    }
    const int sound = game.settings().sound;
    ASSERT_EQ(game.run(tapThenWait("sound", 1)), 0);
    // Sound is 0 or 1, and it flips in the blocked steps too: a failed write does not undo the
    // player's choice.
    EXPECT_EQ(game.settings().sound, 1 - sound) << "the toggle itself works";
    EXPECT_EQ(game.app().message(), step.shown ? message : "");
    if (step.shown) {
      // Closes the message, so that the next step starts with none shown and its tap reaches the
      // sound control.
      ASSERT_EQ(game.run(tapThenWait(kAnywhere, 1)), 0);
    }
  }
}

TEST(SettingsWrite, AStorageFolderThatCannotBeMadeIsShownAtTheStart) {
  const std::string file = (fs::temp_directory_path() / "tenweeks-not-a-folder").string();
  // A regular file stands where the storage folder should be, so the folder cannot be created. It
  // must exist before the game is built.
  std::ofstream(file) << "x";
  HeadlessGameOptions o;
  o.dataDir = file;
  o.start = ScreenId::home;
  HeadlessGame game(o);
  // One frame is enough, with no tap: the failure is told without the player changing a setting.
  ASSERT_EQ(game.run(wait(1)), 0);
  EXPECT_EQ(game.app().message(),
            "The settings could not be saved: the storage folder does not exist (" + file + "/" +
                "options.ini.tmp)");
  ASSERT_EQ(game.run(tapThenWait(kAnywhere)), 0);
  ASSERT_EQ(game.run(tapThenWait("play", 30)), 0);
  EXPECT_EQ(game.screen(), ScreenId::selectgame) << "the game goes on";
  // Removed only after the last run, since without the file in the way the folder could be made.
  fs::remove(file);
}

}  // namespace
}  // namespace tw
