// The headless runner and the screen model, on a small screen of probes.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/headless_game.h"

namespace tw {
namespace {

struct Log {
  std::vector<std::string> lines;
  void add(const std::string& s) { lines.push_back(s); }
};

// An object that logs its touches with the frame they came in and counts
// its own frames with a timer.
class Probe : public Object {
 public:
  Probe(Log& log, std::string name, Rect area) : log_(log), name_(std::move(name)) {
    hitArea = area;
    timer.start(1000);
  }
  void step() override { timer.step(); }
  void onPress(Point) override { log_.add(name_ + " press " + std::to_string(screen().frames())); }
  void onRelease(Point) override {
    log_.add(name_ + " release " + std::to_string(screen().frames()));
  }
  void onTouchAnywhere(TouchPhase phase, Point) override {
    if (listens)
      log_.add(name_ + (phase == TouchPhase::Press ? " anywhere-press" : " anywhere-release"));
  }
  void draw(Canvas& canvas) const override { canvas.fillRect(hitArea, {200, 30, 30, 255}); }
  FrameTimer timer;
  bool listens = false;

 private:
  Log& log_;
  std::string name_;
};

class ProbeScreen : public Screen {
 public:
  ProbeScreen(GameContext& g, Log& log, ScreenId id) : g_(g), log_(log), id_(id) {}
  void enter() override {
    log_.add("enter " + std::to_string(static_cast<int>(id_)));
    low = &add<Probe>(log_, "low", Rect{100, 100, 200, 200});
    high = &add<Probe>(log_, "high", Rect{200, 200, 200, 200});
    low->name = "low";
    high->name = "high";
    markStandard(*low);
    markStandard(*high);
  }
  void onEscapeUnclaimed() override { log_.add("escape"); }
  void onBack() override {
    log_.add("back");
    if (id_ == ScreenId::splash)
      g_.requestScreen(ScreenId::home);
    else
      g_.quit();
  }
  void drawBackground(Canvas& canvas) const override { canvas.fillWindow({10, 20, 30, 255}); }
  Probe* low = nullptr;
  Probe* high = nullptr;

 private:
  GameContext& g_;
  Log& log_;
  ScreenId id_;
};

struct Runner : ::testing::Test {
  Log log;
  ProbeScreen* probes = nullptr;
  HeadlessGameOptions options() {
    HeadlessGameOptions o;
    o.factory = [this](ScreenId id, GameContext& g) {
      auto s = std::make_unique<ProbeScreen>(g, log, id);
      probes = s.get();
      return s;
    };
    return o;
  }
};

TEST_F(Runner, ATapPressesAtItsFrameAndReleasesOnTheNext) {
  HeadlessGame game(options());
  ASSERT_EQ(game.run("3 tap 150 150\n10 end\n"), 0) << game.error();
  // Frames count steps since entry; the touches of a frame come before its step.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"enter 0", "low press 3", "low release 4"}));
}

TEST_F(Runner, ControlsAreTappedByNameAtTheCentreOfTheirTouchArea) {
  HeadlessGame game(options());
  // low's centre (200, 200) lies under high: the touch goes to high, the topmost.
  ASSERT_EQ(game.run("3 tap @high\n5 tap @low\n8 end\n"), 0) << game.error();
  EXPECT_EQ(log.lines, (std::vector<std::string>{"enter 0", "high press 3", "high release 4",
                                                 "high press 5", "high release 6"}));
}

TEST_F(Runner, ANameThatIsNotShownStopsTheRunWithStatus2) {
  HeadlessGame game(options());
  ASSERT_EQ(game.run("1 end\n"), 0);
  probes->high->visible = false;
  EXPECT_EQ(game.run("# header\n2 tap @high\n9 end\n"), 2);
  EXPECT_NE(game.error().find(":2:"), std::string::npos) << game.error();
  EXPECT_NE(game.error().find("shown: low"), std::string::npos) << game.error();
  EXPECT_EQ(log.lines, (std::vector<std::string>{"enter 0"}));
}

TEST_F(Runner, ExpectationsStopTheRunWithStatus4NamingTheLine) {
  struct Case {
    const char* line;
    int status;
    const char* found;
  };
  const Case cases[] = {
      {"expect screen splash", 0, ""},   {"expect screen home", 4, "found splash"},
      {"expect visible @low", 0, ""},    {"expect hidden @low", 4, "found it shown"},
      {"expect hidden @nothing", 0, ""}, {"expect visible @nothing", 4, "found it hidden"},
      {"expect visible @high", 0, ""},
  };
  for (const Case& c : cases) {
    HeadlessGame game(options());
    const int status = game.run(std::string("# probes\n1 ") + c.line + "\n2 end\n");
    EXPECT_EQ(status, c.status) << c.line;
    if (c.status != 0) {
      EXPECT_NE(game.error().find(":2:"), std::string::npos) << c.line << ": " << game.error();
      EXPECT_NE(game.error().find(c.found), std::string::npos) << c.line << ": " << game.error();
    }
  }
}

TEST_F(Runner, AControlPartlyOffTheDisplayIsNotVisibleToAnExpectation) {
  HeadlessGameOptions o = options();
  o.width = 1920;  // 3:1 shows a band of the design's height 320 about its middle
  o.height = 640;
  HeadlessGame game(o);
  ASSERT_EQ(game.run("0 end\n"), 0);
  probes->low->hitArea = {100, 20, 50, 50};
  EXPECT_EQ(game.run("0 expect visible @low\n1 end\n"), 4);
  EXPECT_NE(game.error().find("outside the display"), std::string::npos) << game.error();
}

TEST_F(Runner, TheTopmostVisibleObjectTakesTheTouchAndListenersHearEveryTouch) {
  HeadlessGame game(options());
  probes->low->listens = true;
  ASSERT_EQ(game.run("0 tap 250 250\n"), 0);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"enter 0", "low anywhere-press", "high press 0",
                                                 "low anywhere-release", "high release 1"}));
}

TEST_F(Runner, AReleaseGoesToTheObjectUnderItAndPressedLastsUntilTheRelease) {
  HeadlessGame game(options());
  ASSERT_EQ(game.run("0 press 150 150\n"), 0);
  EXPECT_TRUE(probes->low->pressed());
  ASSERT_EQ(game.run("0 release 390 390\n"), 0);
  EXPECT_FALSE(probes->low->pressed());
  EXPECT_EQ(log.lines, (std::vector<std::string>{"enter 0", "low press 0", "high release 1"}));
}

TEST_F(Runner, AHiddenObjectTakesNoTouchAndItsTimersStandStill) {
  HeadlessGame game(options());
  probes->high->listens = true;
  probes->high->visible = false;
  ASSERT_EQ(game.run("5 tap 250 250\n9 end\n"), 0);
  // The touch falls through to the object below; the hidden one hears nothing.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"enter 0", "low press 5", "low release 6"}));
  EXPECT_EQ(probes->high->timer.left(), 1000);
  EXPECT_EQ(probes->low->timer.left(), 1000 - 10);
  probes->high->visible = true;
  ASSERT_EQ(game.run("4 end\n"), 0);
  EXPECT_EQ(probes->high->timer.left(), 1000 - 5);
}

TEST_F(Runner, HideAllButAndTheStandardControls) {
  HeadlessGame game(options());
  Screen& s = *game.app().screen();
  Probe& panel = s.add<Probe>(log, "panel", Rect{0, 0, 50, 50});
  s.hideAllBut(&panel);
  EXPECT_FALSE(probes->low->visible);
  EXPECT_FALSE(probes->high->visible);
  EXPECT_TRUE(panel.visible);
  s.showStandardControls();
  EXPECT_TRUE(probes->low->visible);
  EXPECT_TRUE(probes->high->visible);
  EXPECT_TRUE(panel.visible);  // not a standard control: left as it was
  s.remove(panel);
  EXPECT_EQ(s.objects().size(), 2u);
  ASSERT_EQ(game.run("0 tap 10 10\n"), 0);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"enter 0"}));
}

TEST_F(Runner, AScreenSwitchAskedInAHandlerHappensBetweenFrames) {
  HeadlessGame game(options());
  ASSERT_EQ(game.run("2 key back\n3 tap 150 150\n"), 0);
  EXPECT_EQ(game.screen(), ScreenId::home);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"enter 0", "back", "enter 1", "low press 0",
                                                 "low release 1"}));
  // On the second screen back quits: the run stops at that frame.
  ASSERT_EQ(game.run("1 key back\n50 tap 150 150\n"), 0);
  EXPECT_TRUE(game.app().quitRequested());
  EXPECT_EQ(log.lines.back(), "back");
}

TEST_F(Runner, AMessageTakesTheNextTapAndGoesAway) {
  HeadlessGame game(options());
  game.context().showMessage("Data error");
  ASSERT_EQ(game.run("0 tap 150 150\n2 tap 150 150\n"), 0);
  EXPECT_TRUE(game.app().message().empty());
  EXPECT_EQ(log.lines, (std::vector<std::string>{"enter 0", "low press 2", "low release 3"}));
}

TEST_F(Runner, AShotWritesAPngOfTheWholeWindow) {
  HeadlessGameOptions o = options();
  o.width = 1024;
  o.height = 768;
  HeadlessGame game(o);
  ASSERT_EQ(game.run("1 shot probes\n"), 0);
  const std::string path = game.dataDir() + "/probes.png";
  SDL_Surface* shot = IMG_Load(path.c_str());
  ASSERT_NE(shot, nullptr) << path;
  EXPECT_EQ(shot->w, 1024);
  EXPECT_EQ(shot->h, 768);
  SDL_FreeSurface(shot);
}

TEST_F(Runner, AMalformedScriptRunsNothing) {
  HeadlessGame game(options());
  EXPECT_EQ(game.run("0 tap 150 150\n1 tap\n"), 2);
  EXPECT_NE(game.error().find("line 2"), std::string::npos) << game.error();
  EXPECT_EQ(log.lines, (std::vector<std::string>{"enter 0"}));
  EXPECT_EQ(game.app().frame(), 0);
}

TEST_F(Runner, StartUpWritesTheSettingsIntoTheStorageFolder) {
  HeadlessGame game(options());
  EXPECT_TRUE(std::filesystem::exists(game.dataDir() + "/options.ini"));
  EXPECT_EQ(game.context().storageDir.rfind(game.dataDir(), 0), 0u);
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// The window's own input: mouse and finger positions in pixels become design
// units through the fitted window, touch arrives once, the device's back key
// is back and Escape goes to what is open on the screen.
TEST_F(Runner, WindowInputArrivesInDesignUnitsOnce) {
  HeadlessGameOptions o = options();
  o.width = 1920;  // scale 2, 50 units cut off the top
  o.height = 1080;
  HeadlessGame game(o);
  auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); };
  SDL_Event e{};
  // A mouse click at pixel (300, 300): design (150, 200), on the low probe.
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 300;
  e.button.y = 300;
  push(e);
  e.type = SDL_MOUSEBUTTONUP;
  push(e);
  // The mouse events SDL makes from a touch are dropped (this one would land
  // on the low probe): the finger events carry the touch.
  e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.which = SDL_TOUCH_MOUSEID;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 300;
  e.button.y = 300;
  push(e);
  // A finger at pixel (700, 600) is design (350, 350): on the high probe.
  e = {};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 7;
  e.tfinger.x = 700.0f / 1920;
  e.tfinger.y = 600.0f / 1080;
  push(e);
  // A second finger while the first is down is ignored.
  SDL_Event second = e;
  second.tfinger.fingerId = 8;
  second.tfinger.x = 300.0f / 1920;
  second.tfinger.y = 300.0f / 1080;
  push(second);
  e.type = SDL_FINGERUP;
  push(e);
  e = {};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_AC_BACK;
  e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  push(e);
  e.key.keysym.sym = SDLK_ESCAPE;
  e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  push(e);
  e = {};
  e.type = SDL_QUIT;
  push(e);
  EXPECT_EQ(game.app().runInteractive(), 0);
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"enter 0", "low press 0", "low release 0", "high press 0",
                                      "high release 0", "back", "escape"}));
}

}  // namespace
}  // namespace tw
