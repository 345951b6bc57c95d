// The splash, the title screen's settings, credits, leaderboard and play
// controls, and the back key.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "screens/home_screen.h"
#include "screens/layout/home_layout.h"
#include "screens_support.h"
#include "storage/settings.h"

namespace tw {
namespace {

using test::starts;
using test::tapThenWait;
using test::wait;

// Opens or closes the cluster, and waits for its slide.
const std::string kSettingsTap = tapThenWait("settings", 20);

// Reads the file into a Settings of its own, so a test compares what is on disk and not the copy
// the game holds in memory. The three fields start at -1, a value no test here expects, so a field
// the load leaves untouched shows up as a mismatch.
Settings storedSettings(const std::string& dir) {
  Settings s;
  s.language = s.sound = s.tutorial = -1;
  scOpensetting(s, dir, 0);
  return s;
}

TEST(Splash, LastsFourSecondsWhateverIsTapped) {
  HeadlessGame game;
  // Taps everywhere the title's controls will be, and the back key.
  using test::tapLine;
  // Script frames count from 0, so an end at frame 238 means 239 frames have run. The single frame
  // of the wait(1) further down is then the 240th, which at 60 frames a second makes the four
  // seconds.
  ASSERT_EQ(game.run(tapLine(10, layout::kPlay.centre) + "50 key back\n" +
                     tapLine(100, layout::kSettings.centre) +
                     tapLine(200, layout::kLeaderboard.centre) + "238 end\n"),
            0);
  EXPECT_EQ(game.screen(), ScreenId::splash) << "after 239 frames";
  EXPECT_FALSE(game.app().quitRequested());
  ASSERT_EQ(game.run(wait(1)), 0);
  EXPECT_EQ(game.screen(), ScreenId::home) << "after 240 frames, four seconds";
  // One start in all: none of the earlier taps made the intro play again.
  EXPECT_EQ(starts(game, synth::Sound::Intro), 1);
}

TEST(BackKey, QuitsOnlyFromTheTitle) {
  const ScreenId screens[] = {ScreenId::splash,      ScreenId::home,        ScreenId::selectgame,
                              ScreenId::selectparty, ScreenId::selectfocus, ScreenId::selectmanager,
                              ScreenId::peralihan};
  // Each screen gets a game of its own, since a quit request or a change of screen would carry
  // over into the next case.
  for (ScreenId screen : screens) {
    HeadlessGame game(test::startingAt(screen));
    ASSERT_EQ(game.run("2 key back\n4 end\n"), 0);
    const bool title = screen == ScreenId::home;
    // The key comes at frame 2 and the script ends at frame 4, which leaves two more frames for a
    // change of screen to show before the checks.
    EXPECT_EQ(game.app().quitRequested(), title) << static_cast<int>(screen);
    if (!title) {
      EXPECT_EQ(game.screen(), screen) << static_cast<int>(screen);
    }
  }
}

// Every entry of the text table in the given language.
void expectWholeTable(const TextTable& text, int language) {
  // The bounds only have to enclose the table: pairs that are not defined are skipped.
  for (int group = 0; group <= 7; ++group)
    for (int index = 0; index <= 90; ++index)
      if (isTextDefined(group, index)) {
        // A failed ASSERT leaves this helper but not the test that called it. One call therefore
        // reports the first wrong text at most, and the test goes on with its next step.
        ASSERT_EQ(text.at(group, index), textIn(language, group, index))
            << "text[" << group << ", " << index << "]";
      }
}

TEST(TitleSettings, TogglesWriteTheFileAndSwitchEveryTextAtOnce) {
  HeadlessGame game(test::startingAt(ScreenId::home));
  const std::string dir = game.dataDir();
  ASSERT_EQ(game.run(wait(2)), 0);
  expectWholeTable(game.context().text, kEnglish);  // first start: English, sound and tutorial on
  EXPECT_EQ(storedSettings(dir).language, 1);

  // The cluster has to be out before its controls can be tapped by name, so this waits for the
  // slide first.
  ASSERT_EQ(game.run(kSettingsTap), 0);
  ASSERT_EQ(game.run(tapThenWait("language", 1)), 0);
  EXPECT_EQ(game.settings().language, kIndonesian);
  expectWholeTable(game.context().text, kIndonesian);
  EXPECT_EQ(storedSettings(dir).language, kIndonesian) << "written at the tap";

  ASSERT_EQ(game.run(tapThenWait("sound", 1)), 0);
  EXPECT_EQ(game.settings().sound, 0);
  EXPECT_TRUE(game.context().audio.paused());
  EXPECT_EQ(storedSettings(dir).sound, 0);
  // Counted after the sound has gone off, so the difference of one below belongs to the tap that
  // turns it on again.
  const long clicks = starts(game, synth::Sound::Click17C);
  ASSERT_EQ(game.run(tapThenWait("sound", 1)), 0);
  EXPECT_EQ(game.settings().sound, 1);
  EXPECT_FALSE(game.context().audio.paused());
  EXPECT_EQ(starts(game, synth::Sound::Click17C), clicks + 1) << "only switching on clicks";
  EXPECT_EQ(storedSettings(dir).sound, 1);

  ASSERT_EQ(game.run(tapThenWait("tutorial", 1)), 0);
  EXPECT_EQ(game.settings().tutorial, 0);
  EXPECT_EQ(storedSettings(dir).tutorial, 0);

  // A second tap goes back to English, so the control toggles between the two languages, and the
  // whole table has to follow again.
  ASSERT_EQ(game.run(tapThenWait("language", 1)), 0);
  expectWholeTable(game.context().text, kEnglish);
  EXPECT_EQ(storedSettings(dir).language, kEnglish);
}

TEST(TitleSettings, ClusterSlidesAwayAndWritesTheSettings) {
  HeadlessGame game(test::startingAt(ScreenId::home));
  const std::string dir = game.dataDir();
  // Looks the screen up on each call instead of keeping a pointer that a change of screen would
  // leave dangling. The cast gives null when another screen is showing.
  auto home = [&] { return dynamic_cast<HomeScreen*>(game.app().screen()); };
  ASSERT_EQ(game.run(kSettingsTap), 0);
  ASSERT_EQ(home()->clusterState(), 1);
  // Change the settings behind the controls' back, so only the closing write shows.
  game.settings().tutorial = 0;
  // Ten frames are too few for the slide to end, and the six below complete it. Checking the file
  // at both moments shows that the write belongs to the end of the slide and not to the tap.
  ASSERT_EQ(game.run(tapThenWait("settings", 10)), 0);
  EXPECT_EQ(home()->clusterState(), 1) << "still sliding";
  EXPECT_EQ(storedSettings(dir).tutorial, 1);
  ASSERT_EQ(game.run(wait(6)), 0);
  EXPECT_EQ(home()->clusterState(), 0);
  EXPECT_EQ(storedSettings(dir).tutorial, 0) << "written when the cluster closed";
  // Closed, the sound control takes no touch where it stood.
  ASSERT_EQ(game.run(tapThenWait(layout::kSound.centre)), 0);
  // The control toggles, so a tap that reached it would have turned the sound from 1 to 0.
  EXPECT_EQ(game.settings().sound, 1);
}

TEST(TitleCredits, PanelFreezesTheOtherControlsUntilClosed) {
  HeadlessGame game(test::startingAt(ScreenId::home));
  auto home = [&] { return dynamic_cast<HomeScreen*>(game.app().screen()); };
  ASSERT_EQ(game.run(tapThenWait("credits", 12)), 0);
  ASSERT_TRUE(home()->creditsOpen());
  ASSERT_EQ(game.run(tapThenWait("settings")), 0);  // behind the panel's freeze
  EXPECT_EQ(home()->clusterState(), 0);
  // The long wait gives a leaderboard that opens with a delay time to appear, so the check below
  // does not pass merely by looking too early.
  ASSERT_EQ(game.run(tapThenWait("leaderboard", 120)), 0);
  EXPECT_FALSE(game.context().services.leaderboardsShown()) << "leaderboard control frozen";
  const long closes = starts(game, synth::Sound::Click9A);
  ASSERT_EQ(game.run(tapThenWait("credits-panel")), 0);
  EXPECT_FALSE(home()->creditsOpen());
  EXPECT_EQ(starts(game, synth::Sound::Click9A), closes + 1);
  // The same tap that had no effect while the panel was open now opens the cluster, which shows
  // the freeze has ended.
  ASSERT_EQ(game.run(tapThenWait("settings")), 0);
  EXPECT_EQ(home()->clusterState(), 1) << "controls back to life";
  // The credits control also closes it.
  ASSERT_EQ(game.run(tapThenWait("credits", 12)), 0);
  ASSERT_EQ(game.run(tapThenWait("credits")), 0);
  EXPECT_FALSE(home()->creditsOpen());
}

// Pixels of the heading's yellow inside a rectangle of design units.
int yellowPixels(HeadlessGame& game, Rect r) {
  // The pixels are read back from the renderer, so the current state has to be drawn first.
  game.app().render();
  const VisibleWindow& w = game.app().canvas().window();
  // Both corners go through the window's mapping, so the rectangle keeps to the same design area
  // at whatever scale and offset the window has.
  const Point a = toPixels(w, {r.x, r.y}), b = toPixels(w, {r.x + r.w, r.y + r.h});
  SDL_Rect px{static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x - a.x),
              static_cast<int>(b.y - a.y)};
  // One 32-bit value per pixel. This has to agree with the pixel format and with the row length of
  // px.w * 4 bytes passed below, or the read would run past the buffer or shift the rows.
  std::vector<Uint32> v(static_cast<std::size_t>(px.w * px.h));
  SDL_RenderReadPixels(game.app().canvas().renderer(), &px, SDL_PIXELFORMAT_RGBA8888, v.data(),
                       px.w * 4);
  int yellow = 0;
  // RGBA8888 keeps red in the top byte, then green, then blue. A pixel counts with red above 200,
  // green above 170 and blue below 80: 0xFFD700FF (255, 215, 0) counts, while white fails on its
  // blue of 255.
  for (Uint32 c : v)
    if ((c >> 24) > 200 && ((c >> 16) & 255) > 170 && ((c >> 8) & 255) < 80) ++yellow;
  return yellow;
}

TEST(TitleCredits, PanelShowsItsTextsOnlyOnceZoomedIn) {
  HeadlessGame game(test::startingAt(ScreenId::home));
  // "Developer Credits" stands at y = 160; one frame before the zoom ends
  // (scale 0.9 about the panel's centre, (480, 320)) at y = 176.
  ASSERT_EQ(game.run(tapThenWait("credits", 9)), 0);
  // At scale 0.9 the heading would stand at 320 + 0.9 * (160 - 320) = 176, inside this rectangle's
  // 160 to 194. Texts drawn too early would therefore be found here.
  EXPECT_EQ(yellowPixels(game, {330, 160, 300, 34}), 0) << "no texts while zooming";
  ASSERT_EQ(game.run(wait(1)), 0);
  // The rectangle moves up to 143 to 177, so that it surrounds the heading's final y of 160.
  EXPECT_GT(yellowPixels(game, {330, 143, 300, 34}), 0) << "the heading once zoomed in";
}

TEST(TitleLeaderboard, TheFirstTapOpensTheOverlayAndATapClosesIt) {
  HeadlessGame game(test::startingAt(ScreenId::home));
  GameServices& services = game.context().services;
  ASSERT_TRUE(services.isSignedIn()) << "our local services start signed in";
  // The number of scores beforehand, to show that opening the overlay adds none.
  const std::size_t scores = services.best(100).size();
  ASSERT_EQ(game.run(tapThenWait("leaderboard", 1)), 0);
  EXPECT_TRUE(services.leaderboardsShown());
  EXPECT_EQ(services.best(100).size(), scores) << "outside the count nothing is submitted";
  // The view takes the next tap, even over the play control.
  ASSERT_EQ(game.run(tapThenWait("play", 20)), 0);
  EXPECT_FALSE(services.leaderboardsShown());
  EXPECT_EQ(game.screen(), ScreenId::home);
}

TEST(TitleLeaderboard, SignedOutTheFirstTapOnlySignsIn) {
  HeadlessGameOptions o = test::startingAt(ScreenId::home);
  // Replaces the services, which otherwise start signed in, and keeps the storage folder and the
  // leaderboard id as they were.
  o.prepare = [](GameContext& g) {
    g.services =
        GameServices(g.storageDir, g.services.leaderboardId(), GameServices::Start::signedOut);
  };
  HeadlessGame game(o);
  GameServices& services = game.context().services;
  ASSERT_EQ(game.run(tapThenWait("leaderboard", 1)), 0);
  EXPECT_FALSE(services.leaderboardsShown()) << "the first tap only signs in";
  // Gives the sign-in ten frames to complete. The second tap needs the services available, or it
  // could not open the overlay.
  ASSERT_EQ(game.run(wait(10)), 0);
  ASSERT_TRUE(services.isAvailable());
  ASSERT_EQ(game.run(tapThenWait("leaderboard", 1)), 0);
  EXPECT_TRUE(services.leaderboardsShown());
}

TEST(TitlePlay, SpinsFifteenFramesThenGameSelection) {
  HeadlessGame game(test::startingAt(ScreenId::home));
  // The release comes at frame 5 and the script ends at frame 19. Frames 5 to 19 are fifteen, so
  // the title must still be up, and one more frame leads on.
  ASSERT_EQ(game.run("0 press @play\n5 release @play\n19 end\n"), 0);
  EXPECT_EQ(game.screen(), ScreenId::home) << "15 frames of spin after the release";
  EXPECT_EQ(starts(game, synth::Sound::Click21B), 1);
  ASSERT_EQ(game.run(wait(1)), 0);
  EXPECT_EQ(game.screen(), ScreenId::selectgame);
}

}  // namespace
}  // namespace tw
