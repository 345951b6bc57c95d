#pragma once
// The game: one window fitted to the design, the fixed-step loop, input,
// the screens in their order and the requests they make.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/script.h"
#include "screens/election/coach_run.h"
#include "screens/game_context.h"
#include "trace/campaign_trace.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace tw {

class Assets;
class FolderLock;
class RankedPlay;
namespace ranked {
class StepSource;
}
class Fonts;
class SdlSession;

using ScreenFactory = std::function<std::unique_ptr<Screen>(ScreenId, GameContext&)>;

class App {
 public:
  // Starts SDL, the window, the renderer, sound (unless headless) and the
  // game's state: seed, settings (loaded and written back), leftovers of a
  // crashed save removed. Check ok() afterwards. With a trace, the campaign
  // draws through it and it is told of the set-up, each week and the count.
  explicit App(const AppOptions& options, std::unique_ptr<trace::CampaignTrace> trace = nullptr);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // Replaces the screens (tests); by default makeScreen().
  void setScreenFactory(ScreenFactory factory) { factory_ = std::move(factory); }
  // Enters the first screen (the splash unless told otherwise).
  void start(ScreenId first = ScreenId::splash);

  // Plays in the window until the game ends; returns the exit status. A
  // script's events come at their frames (counted from the call) while the
  // player plays on, and its end ends the game; its failures stop the game
  // with the statuses of runScript().
  int runInteractive(const std::vector<ScriptEvent>& script = {}, const std::string& shotsDir = ".",
                     const std::string& label = "script");
  // One pass of the window's loop: the input waiting, the steps that are
  // due, and a frame if it would look different. False once the game has
  // ended. runInteractive() starts the loop; in a page the browser calls
  // this once a display frame.
  bool interactivePass();

  // Replays a script as fast as frames can be made, frames counted from
  // the call; returns the exit status: 0, 1 when a shot could not be
  // written, 2 when a line names a control that is not shown, 4 when an
  // expectation fails. Failures print "<label>:<line>: ..." to standard
  // error and are kept in scriptError().
  int runScript(const std::vector<ScriptEvent>& events, const std::string& shotsDir,
                const std::string& label = "script");
  const std::string& scriptError() const { return scriptError_; }

  // One frame: the screen's update and its objects' steps, then a pending
  // screen switch. Then the frame is drawn and shown.
  void tick();
  void render();
  void present();
  // Input in design units, as the script and the window give it.
  void press(Point p);
  void release(Point p);
  void back();
  // Keyboard play: Tab, Shift+Tab and the arrows move the focus ring; Enter
  // and Space tap the focused control (on a screen with no control, the
  // screen itself); Escape closes what is open or acts as the back control;
  // F11 switches full screen. Every key's deed is also a tap.
  void keyDown(Key key);
  void keyUp(Key key);
  // The mouse wheel, in pages (positive: later pages).
  void wheel(int pages);
  // The window is closed (its close button, Alt+F4, the desktop's quit):
  // the screen may save, then the game ends after this frame.
  void closeWindow();
  // The page is hidden or closed (a browser may end a hidden page without
  // another word): the screen saves as it would for a closed window and the
  // settings are written, but the game goes on.
  void pageHidden();
  // The most steps one pass of the window's loop runs to catch up with the
  // clock (more than that and the game slows down instead); 4 unless set.
  void setCatchUpSteps(int steps) { catchUpSteps_ = steps; }
  // Whether a frame waits for its preparation, or something asked for ahead
  // is still being made.
  bool preparing() const;
  // Makes ready, as the window's loop does off the frame, everything the
  // next frame draws and what open panels will draw, waiting for it all.
  void prepareFully();
  // Writes the drawn frame as a PNG; false on failure.
  bool saveShot(const std::string& path);

  GameContext& context() { return *context_; }
  ScreenId currentScreen() const { return current_; }
  Screen* screen() { return screen_.get(); }
  long frame() const { return frame_; }
  bool quitRequested() const { return quit_; }
  // The modal message shown now; empty when none. Messages asked for while
  // one is shown wait their turn.
  const std::string& message() const { return message_; }
  // The note at the foot of the screen while the scores service is asked;
  // empty when nothing is asked.
  std::string waitingNote() const;
  Canvas& canvas() { return *canvas_; }
  // Frames drawn and shown so far (the window's loop skips those that
  // would look like the one on display).
  long framesShown() const { return framesShown_; }
  // The time from the process start to the first presented frame (ms); 0
  // before it.
  double firstFrameMs() const { return firstFrameMs_; }
  // Marks the process start for firstFrameMs().
  static void markProcessStart();

 private:
  void refit();
  // Tells the screen how large a finger is at the display's scale.
  void fitFingers();
  void toggleFullScreen();
  void switchScreen(ScreenId id);
  void handleEvent(const SDL_Event& e);
  Point toDesign(double pixelX, double pixelY) const;
  void drawMessage();
  // The note shown while the scores service is asked.
  void drawWaiting();
  // The screen and the message over it, as render() draws them.
  void drawScene();
  // Draws and shows the frame unless it would look like the one on
  // display; true when it did.
  bool showIfChanged();
  // Prepares what the frame will draw, for a slice of time; true when it
  // is all ready (or has been waited for long enough: what is missing is
  // then made on the spot).
  bool prepareFrame();
  void showMessage(const std::string& m);
  void dismissMessage();
  // Writes the settings; the first failure of a run of failures is shown.
  bool saveSettings();
  // The point a press or release of the script acts at; false (and the
  // error set) when its control is not shown.
  bool scriptPoint(const ScriptEvent& ev, Point& at, const std::string& label);
  // Checks an expectation; false (and the error set) when it fails.
  bool scriptExpectation(const ScriptEvent& ev, const std::string& label);
  void scriptFailure(const std::string& label, int line, const std::string& message);
  static void prepareShotsDir(const std::vector<ScriptEvent>& events, const std::string& shotsDir);
  // Plays the events of frame f, from events[next] on, and keeps the
  // frame's shots for after it is drawn; 0, or the status that stops the run.
  int playScriptFrame(const std::vector<ScriptEvent>& events, std::size_t& next, long f,
                      const std::string& label, std::vector<const ScriptEvent*>& shots,
                      bool& ending);
  // Draws the frame, noting its texts where a description is asked for,
  // and writes its shots and descriptions; 1 when one could not be written.
  int drawAndWrite(const std::vector<const ScriptEvent*>& shots, const std::string& shotsDir);
  // Writes the JSON of what the frame just drawn shows.
  bool writeDescription(const std::string& path, const std::vector<DrawnText>& texts);

  // What the window's loop keeps from one pass to the next.
  struct Interactive {
    std::vector<ScriptEvent> script;
    std::string shotsDir, label;
    std::size_t next = 0;
    long scriptFrame = 0;  // frames since the loop began, as a script counts them
    int status = 0;
    std::uint64_t last = 0;  // the performance counter at the last pass
    double accumulated = 0;  // seconds not yet stepped
  };
  void beginInteractive(const std::vector<ScriptEvent>& script, const std::string& shotsDir,
                        const std::string& label);
  // The seconds until the next step is due.
  double secondsToNextStep() const;

  AppOptions options_;
  std::string error_;
  Interactive run_;
  std::unique_ptr<SdlSession> sdl_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Assets> assets_;
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<Canvas> canvas_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<trace::CampaignTrace> trace_;
  std::unique_ptr<Random> generator_;
  std::unique_ptr<CoachRun> coach_;
  Random* random_ = nullptr;  // the campaign's source: the generator, or its draws recorded
  // What the screens draw from: random_, or in a ranked campaign the
  // scores service's draws; and ranked play itself (with --scores).
  std::unique_ptr<ranked::StepSource> stepSource_;
  std::unique_ptr<RankedPlay> ranked_;
  std::unique_ptr<GameServices> services_;
  Campaign campaign_;
  std::unique_ptr<CampaignLedger> ledger_ = std::make_unique<CampaignLedger>();
  Settings settings_;
  TextTable text_;
  Theme theme_;
  std::string storageDir_;
  std::unique_ptr<FolderLock> folderLock_;
  std::unique_ptr<GameContext> context_;
  ScreenFactory factory_;
  std::unique_ptr<Screen> screen_;
  ScreenId current_ = ScreenId::splash;
  std::optional<ScreenId> pending_;
  std::string message_;
  std::deque<std::string> waitingMessages_;
  bool settingsFailing_ = false;
  std::string scriptError_;
  Point lastScriptPress_;
  std::optional<Point> keyTap_;  // where Enter or Space pressed, until it is let go
  bool messagePressed_ = false;
  bool quit_ = false;
  long frame_ = 0;
  long fingerDown_ = -1;  // the finger being followed; other fingers are ignored
  double firstFrameMs_ = 0;
  long framesShown_ = 0;
  std::uint64_t shownLook_ = 0;  // the fingerprint of the frame on display
  bool redrawNeeded_ = true;     // the window needs drawing whatever the frame looks like
  int passesSinceTrim_ = 0;
  int catchUpSteps_ = 4;
  std::uint64_t holdingSince_ = 0;  // the counter when a frame began waiting for its preparation
};

}  // namespace tw
