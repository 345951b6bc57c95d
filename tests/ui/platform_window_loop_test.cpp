// The window's loop: it draws a frame only when it would look different
// from the one on display or the window needs it, and plays a script's
// events at their frames while the game runs.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless_game.h"

namespace tw {
namespace {

// Blue until frame 10, red after; the window is exposed at frame 20 and
// the game ends at frame 30.
class ChangingScreen : public Screen {
 public:
  explicit ChangingScreen(GameContext& g) : g_(g) {}
  void update() override {
    if (frames() == 10) red_ = true;
    if (frames() == 20) {
      SDL_Event e{};
      e.type = SDL_WINDOWEVENT;
      e.window.event = SDL_WINDOWEVENT_EXPOSED;
      SDL_PushEvent(&e);
    }
    if (frames() == 30) g_.quit();
  }
  void drawBackground(Canvas& c) const override {
    c.fillWindow(red_ ? Colour{200, 0, 0, 255} : Colour{0, 0, 200, 255});
  }

 private:
  GameContext& g_;
  bool red_ = false;
};

TEST(WindowLoop, DrawsTheFirstFrameEachChangeAndWhatTheWindowAsksFor) {
  HeadlessGameOptions o;
  o.factory = [](ScreenId, GameContext& g) { return std::make_unique<ChangingScreen>(g); };
  HeadlessGame game(o);
  ASSERT_EQ(game.app().runInteractive(), 0);
  EXPECT_EQ(game.app().frame(), 30);
  // The first frame, the turn to red, the exposed window: 27 frames of 30
  // looked like the one before and were not drawn.
  EXPECT_EQ(game.app().framesShown(), 3);
}

struct Log {
  std::vector<std::string> lines;
};

class TapTarget : public Object {
 public:
  explicit TapTarget(Log& log) : log_(log) {
    hitArea = {100, 100, 200, 200};
    name = "target";
  }
  void onPress(Point) override {
    log_.lines.push_back("press " + std::to_string(screen().frames()));
  }
  void onRelease(Point) override {
    log_.lines.push_back("release " + std::to_string(screen().frames()));
  }

 private:
  Log& log_;
};

class TargetScreen : public Screen {
 public:
  explicit TargetScreen(Log& log) : log_(log) {}
  void enter() override { add<TapTarget>(log_); }

 private:
  Log& log_;
};

TEST(WindowLoop, AScriptPlaysAtItsFramesAndItsEndOrFailureEndsTheGame) {
  struct Case {
    const char* script;
    int status;
    std::vector<std::string> log;
    long frames;
  };
  const Case cases[] = {
      {"3 tap @target\n6 end\n", 0, {"press 3", "release 4"}, 7},
      {"2 expect screen home\n", 4, {}, 2},
      {"1 tap @nothing\n", 2, {}, 1},
  };
  for (const Case& c : cases) {
    Log log;
    HeadlessGameOptions o;
    o.factory = [&log](ScreenId, GameContext&) { return std::make_unique<TargetScreen>(log); };
    HeadlessGame game(o);
    const ParsedScript parsed = parseScript(c.script);
    ASSERT_TRUE(parsed.ok()) << c.script;
    EXPECT_EQ(game.app().runInteractive(parsed.events), c.status) << c.script;
    EXPECT_EQ(log.lines, c.log) << c.script;
    EXPECT_EQ(game.app().frame(), c.frames) << c.script;
    if (c.status != 0) {
      EXPECT_NE(game.app().scriptError().find("script:"), std::string::npos) << c.script;
    }
  }
}

}  // namespace
}  // namespace tw
