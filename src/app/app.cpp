#include "app/app.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/paths.h"
#include "app/ranked_play.h"
#include "app/screen_description.h"
#include "app/web_page.h"
#include "platform/assets.h"
#include "platform/fonts.h"
#include "platform/sdl_session.h"
#include "platform/touch_areas.h"
#include "platform/window_renderer.h"
#include "ranked/step_source.h"
#include "screens/music_kept.h"
#include "screens/storage_messages.h"
#include "sim/polls/polls.h"
#include "storage/folder_lock.h"
#include "storage/savegame.h"
#include "text/text_keys.h"

namespace tw {
namespace {

using Clock = std::chrono::steady_clock;
Clock::time_point gProcessStart = Clock::now();

// A page cannot close itself: the title's back key leaves the player on the title.
#ifdef __EMSCRIPTEN__
constexpr bool kPageHasNoQuit = true;
#else
constexpr bool kPageHasNoQuit = false;
#endif

std::string storageDirFor(const AppOptions& o) {
  if (!o.dataDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(o.dataDir, ec);
    return withSlash(o.dataDir);
  }
  std::string dir = defaultStorageDir();
  if (dir.empty()) {
    // No preference path: keep the files for this session at least.
    std::error_code ec;
    auto tmp = std::filesystem::temp_directory_path(ec) / "tenweeks";
    std::filesystem::create_directories(tmp, ec);
    dir = withSlash(tmp.string());
  }
  return dir;
}

// The player's name on the leaderboard: --name, else the login name.
std::string playerName(const AppOptions& o) {
  if (!o.playerName.empty()) return o.playerName;
  const char* user = std::getenv("USER");
  return user && *user ? user : "Player";
}

std::uint64_t clockSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch().count();
  return static_cast<std::uint64_t>(now) ^ SDL_GetPerformanceCounter();
}

// The device's back key (Android's); Escape is a key of keyboard play.
bool isBackKey(const SDL_Keysym& k) {
  return k.scancode == SDL_SCANCODE_AC_BACK || k.sym == SDLK_AC_BACK;
}

bool keyOf(const SDL_Keysym& k, Key& key) {
  switch (k.sym) {
    case SDLK_TAB:
      key = (k.mod & KMOD_SHIFT) ? Key::ShiftTab : Key::Tab;
      return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      key = Key::Enter;
      return true;
    case SDLK_SPACE:
      key = Key::Space;
      return true;
    case SDLK_UP:
      key = Key::Up;
      return true;
    case SDLK_DOWN:
      key = Key::Down;
      return true;
    case SDLK_LEFT:
      key = Key::Left;
      return true;
    case SDLK_RIGHT:
      key = Key::Right;
      return true;
    case SDLK_ESCAPE:
      key = Key::Escape;
      return true;
    case SDLK_F11:
      key = Key::F11;
      return true;
    default:
      return false;
  }
}

bool movesFocus(Key key) {
  return key == Key::Tab || key == Key::ShiftTab || key == Key::Up || key == Key::Down ||
         key == Key::Left || key == Key::Right;
}

}  // namespace

void App::markProcessStart() {
  gProcessStart = Clock::now();
}

App::App(const AppOptions& options, std::unique_ptr<trace::CampaignTrace> trace)
    : options_(options), trace_(std::move(trace)) {
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  if (options_.headless) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool offscreen = driver && std::strcmp(driver, "offscreen") == 0;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  }
  sdl_ = std::make_unique<SdlSession>();
  if (!sdl_->ok()) {
    error_ = sdl_->error();
    return;
  }
  // A turn-based game leaves the display's power saving alone.
  SDL_EnableScreenSaver();

  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.headless) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow("Ten Weeks", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options_.width, options_.height, flags);
  if (!window_) {
    error_ = std::string("cannot open the window: ") + SDL_GetError();
    return;
  }
  SDL_SetWindowMinimumSize(window_, 240, 160);
  renderer_ = createWindowRenderer(window_, options_.headless);
  if (!renderer_) {
    error_ = std::string("cannot draw in the window: ") + SDL_GetError();
    return;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

  const std::string assetsDir = findAssetsDir(options_.assetsDir);
  const std::string fontsDir = findFontsDir(assetsDir);
  assets_ = std::make_unique<Assets>(renderer_, assetsDir + "art");
  fonts_ = std::make_unique<Fonts>(fontsDir + kLargeFontFile, fontsDir + kSmallFontFile);
#ifndef NDEBUG
  if (!fonts_->loaded(Font::Large) || !fonts_->loaded(Font::Small))
    std::fprintf(stderr, "tenweeks: fonts not found in %s\n", fontsDir.c_str());
#endif
  canvas_ = std::make_unique<Canvas>(renderer_, *assets_, *fonts_);
  audio_ = std::make_unique<Audio>(!options_.headless && !options_.benchFrames);

  // The same seed gives the simulator's campaign of that seed.
  const std::uint64_t seed = options_.seed ? *options_.seed : clockSeed();
  generator_ = std::make_unique<GameRandom>(seed);
  // The coach searches from the campaign's seed with sources of its own; a
  // headless run waits for it in slices, so its frames fall as the script says.
  coach_ = std::make_unique<CoachRun>(
      seed, options_.headless ? CoachRun::Mode::slices : CoachRun::Mode::worker);
  random_ = trace_ ? &trace_->source(*generator_) : generator_.get();
  // With a scores service the screens draw through a source that can
  // replay the service's draws; without one, from the game's own.
  if (!options_.scoresUrl.empty()) stepSource_ = std::make_unique<ranked::StepSource>(*random_);
  if (trace_) trace_->keepLedger(*ledger_);
  storageDir_ = storageDirFor(options_);
  services_ = std::make_unique<GameServices>(
      storageDir_, options_.leaderboardId.empty() ? kDefaultLeaderboardId : options_.leaderboardId);
  // One game per data folder; a second one reads it and writes nothing.
  folderLock_ = std::make_unique<FolderLock>(storageDir_);
  // initgame tidies up after a crash before anything is read.
  initgame(settings_, storageDir_, currentDateDays(), folderLock_->held());
  if (options_.language) settings_.language = *options_.language;
  if (options_.pseudoLanguage) usePseudoLanguage(text_);
  scText(text_, settings_.language);
  saveSettings();

  context_ = std::unique_ptr<GameContext>(
      new GameContext{campaign_, *ledger_, settings_, text_, theme_, *audio_, *canvas_, *services_,
                      stepSource_ ? static_cast<Random&>(*stepSource_) : *random_, storageDir_,
                      [this](ScreenId id) { pending_ = id; }, [this] { quit_ = !kPageHasNoQuit; },
                      [this](const std::string& m) { showMessage(m); }, [this] { return current_; },
                      [this] { return saveSettings(); }});
  context_->folderHeldElsewhere = !folderLock_->held();
  // The record hears the campaign's steps from the screens that run them.
  if (trace_) context_->steps.listen(*trace_);
  if (!options_.scoresUrl.empty()) {
    ranked_ =
        std::make_unique<RankedPlay>(options_.scoresUrl, playerName(options_), storageDir_,
                                     *stepSource_, std::chrono::seconds(options_.reconnectSeconds));
    ranked_->attach(*context_);
    context_->ranked = ranked_.get();
    context_->drawStep = [this](const DrawAsk& ask, std::function<void()> step) {
      ranked_->drawStep(ask, std::move(step));
    };
  }
  context_->coach = coach_.get();
  factory_ = [](ScreenId id, GameContext& c) { return makeScreen(id, c); };
  refit();
}

App::~App() {
  screen_.reset();
  context_.reset();
  canvas_.reset();
  assets_.reset();
  fonts_.reset();
  audio_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  sdl_.reset();  // SDL itself stops with the last game in the process
}

void App::refit() {
  int w = options_.width, h = options_.height;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  canvas_->fit(w, h);
  fitFingers();
}

void App::fitFingers() {
  if (!screen_) return;
  // A finger's side in the display's pixels: points where the window has
  // them (CSS pixels in the browser), else pixels.
  int points = 0, height = 0;
  if (window_) SDL_GetWindowSize(window_, &points, &height);
  const double pixelsPerPoint =
      points > 0 ? static_cast<double>(canvas_->pixelWidth()) / points : 1.0;
  const VisibleWindow& w = canvas_->window();
  screen_->setFingerSize(kFingerPoints * pixelsPerPoint / w.scale, displayRect(w));
}

void App::start(ScreenId first) {
  switchScreen(first);
}

void App::switchScreen(ScreenId id) {
  // The old screen goes first: its objects may hold on to shared things.
  screen_.reset();
  context_->previousScreen = current_;
  current_ = id;
  audio_->keepMusic(musicKeptOn(id, campaign_.cw));
  refit();
  screen_ = factory_ ? factory_(id, *context_) : nullptr;
  if (!screen_) screen_ = std::make_unique<Screen>();
  fitFingers();
  screen_->enter();
}

Point App::toDesign(double pixelX, double pixelY) const {
  return tw::toDesign(canvas_->window(), pixelX, pixelY);
}

void App::showMessage(const std::string& m) {
  if (m.empty()) return;
  if (!message_.empty()) {
    waitingMessages_.push_back(m);
    return;
  }
  message_ = m;
  messagePressed_ = false;
}

void App::dismissMessage() {
  message_.clear();
  messagePressed_ = false;
  if (waitingMessages_.empty()) return;
  message_ = std::move(waitingMessages_.front());
  waitingMessages_.pop_front();
}

bool App::saveSettings() {
  if (folderLock_ && !folderLock_->held()) return true;  // the other game's folder
  StorageFault fault;
  if (scSavesetting(settings_, storageDir_, &fault)) {
    settingsFailing_ = false;
    return true;
  }
  // Once is enough: every toggle would otherwise say it again.
  if (!settingsFailing_)
    showMessage(storageMessage(text_, key::kSettingsNotSaved, fault, storageDir_));
  settingsFailing_ = true;
  return false;
}

void App::press(Point p) {
  if (ranked_ && ranked_->waiting()) return;  // the scores service is asked
  if (!message_.empty()) {
    messagePressed_ = true;
    return;
  }
  if (!screen_) return;
  screen_->hideFocus();  // a touch puts the keyboard's ring away
  screen_->press(p);
}

void App::release(Point p) {
  if (ranked_ && ranked_->waiting()) return;
  if (!message_.empty()) {
    // The tap that dismisses the message goes no further.
    if (messagePressed_) dismissMessage();
    messagePressed_ = false;
    return;
  }
  if (screen_) screen_->release(p);
}

void App::closeWindow() {
  const std::size_t shown = waitingMessages_.size() + (message_.empty() ? 0 : 1);
  if (screen_) screen_->beforeQuit();
  quit_ = true;
  // A save that failed on the way out has no window left to say so in.
  std::vector<std::string> raised(waitingMessages_.begin(), waitingMessages_.end());
  if (!message_.empty()) raised.insert(raised.begin(), message_);
  for (std::size_t k = shown; k < raised.size(); ++k)
    std::fprintf(stderr, "tenweeks: %s\n", raised[k].c_str());
}

void App::back() {
  if (!message_.empty()) {
    dismissMessage();
    return;
  }
  if (screen_) screen_->back();
}

void App::keyDown(Key key) {
  redrawNeeded_ = true;
  if (key == Key::F11) return toggleFullScreen();
  if (!message_.empty()) {
    // The message goes as a tap on it would, with nothing else.
    if (key == Key::Enter || key == Key::Space || key == Key::Escape) dismissMessage();
    return;
  }
  if (!screen_) return;
  switch (key) {
    case Key::Tab:
      return screen_->moveFocus(Screen::FocusMove::Next);
    case Key::ShiftTab:
      return screen_->moveFocus(Screen::FocusMove::Previous);
    case Key::Up:
      return screen_->moveFocus(Screen::FocusMove::Up);
    case Key::Down:
      return screen_->moveFocus(Screen::FocusMove::Down);
    case Key::Left:
      return screen_->moveFocus(Screen::FocusMove::Left);
    case Key::Right:
      return screen_->moveFocus(Screen::FocusMove::Right);
    case Key::Escape:
      return screen_->escape();
    case Key::Enter:
    case Key::Space: {
      if (keyTap_) return;
      if (Object* control = screen_->focused()) {
        keyTap_ = control->shownArea().centre();
      } else if (screen_->focusOrder().empty()) {
        // A screen that takes a tap anywhere (the week opening, the report).
        const VisibleWindow& w = canvas_->window();
        keyTap_ = Point{w.left + w.width / 2, w.top + w.height / 2};
      } else {
        // Nothing focused yet: the first key shows where the ring starts.
        return screen_->moveFocus(Screen::FocusMove::Next);
      }
      screen_->press(*keyTap_);
      return;
    }
    case Key::F11:
      return;
  }
}

void App::keyUp(Key key) {
  if ((key != Key::Enter && key != Key::Space) || !keyTap_) return;
  const Point at = *keyTap_;
  keyTap_.reset();
  if (screen_ && message_.empty()) screen_->release(at);
}

void App::wheel(int pages) {
  if (screen_ && message_.empty()) screen_->wheel(pages);
}

void App::toggleFullScreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  refit();
  redrawNeeded_ = true;
}

void App::tick() {
  ++frame_;
  if (ranked_) ranked_->poll();
  coach_->poll();
  services_->step();
  audio_->update();
  if (screen_) screen_->frame();
  if (pending_) {
    ScreenId next = *pending_;
    // A ranked campaign's set-up, workroom and week report wait for the
    // scores service's draws.
    if (ranked_ && ranked_->holdSwitch(current_, next)) return;
    pending_.reset();
    switchScreen(next);
    if (ranked_) ranked_->afterSwitch();
  }
}

void App::drawMessage() {
  const VisibleWindow& w = canvas_->window();
  canvas_->fillWindow({0, 0, 0, 170});
  TextStyle style = centredText(Font::Small, 24, kInk);
  style.wrapWidth = std::min(720.0, w.width - 80);
  const Point size = canvas_->textSize(message_, style);
  const Point centre{w.left + w.width / 2, w.top + w.height / 2};
  const Rect box = Rect::centredOn(centre, std::max(320.0, size.x + 80), size.y + 70);
  canvas_->fillRoundedRect({box.x + 4, box.y + 4, box.w, box.h}, 18, {0x1E, 0x1E, 0x2A, 64});
  canvas_->fillRoundedRect(box, 18, kPaper);
  canvas_->strokeRoundedRect(box, 18, 3, kInk);
  canvas_->text(message_, centre, style);
}

void App::drawScene() {
  if (screen_) screen_->draw(*canvas_);
  if (!message_.empty()) drawMessage();
  if (ranked_ && ranked_->waiting()) drawWaiting();
}

std::string App::waitingNote() const {
  if (!ranked_ || !ranked_->waiting()) return {};
  // A lost connection being asked again says so: the campaign waits for it.
  return text_.at(ranked_->reconnecting() ? key::kScoresReconnecting : key::kScoresWaiting);
}

void App::drawWaiting() {
  const VisibleWindow& w = canvas_->window();
  const TextStyle style = centredText(Font::Small, 22, kInk);
  const std::string words = waitingNote();
  const Point size = canvas_->textSize(words, style);
  const Point centre{w.left + w.width / 2, w.top + w.height - 44};
  const Rect box = Rect::centredOn(centre, size.x + 48, size.y + 24);
  canvas_->fillRoundedRect(box, 14, kPaper);
  canvas_->strokeRoundedRect(box, 14, 2, kInk);
  canvas_->text(words, centre, style);
}

void App::render() {
  canvas_->beginFrame();
  drawScene();
}

bool App::showIfChanged() {
  // A minimised window is not drawn; it is drawn afresh when it comes back.
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) {
    redrawNeeded_ = true;
    return false;
  }
  const std::uint64_t look = canvas_->fingerprint([this] { drawScene(); });
  if (!redrawNeeded_ && look == shownLook_) return false;
  // Until what the frame draws is ready, the display keeps the frame it has.
  if (!prepareFrame()) {
    redrawNeeded_ = true;
    return false;
  }
  render();
  present();
  shownLook_ = look;
  redrawNeeded_ = false;
  return true;
}

bool App::prepareFrame() {
  constexpr double kSliceMs = 4;          // of a 16.7 ms frame
  constexpr double kLongestHoldMs = 500;  // then drawn with the rest made on the spot
  const auto draw = [this] { drawScene(); };
  // Nothing is on display yet to keep showing: the first frame waits for
  // nothing but its own making (what it asks for ahead is made after it).
  if (framesShown_ == 0) {
    while (!canvas_->prepare(draw)) canvas_->finishPreparation();
    return true;
  }
  bool ready = canvas_->prepare(draw);
  if (!ready) {
    canvas_->continuePreparation(kSliceMs);
    ready = canvas_->prepare(draw);
  }
  const std::uint64_t now = SDL_GetPerformanceCounter();
  if (ready) {
    holdingSince_ = 0;
    return true;
  }
  if (holdingSince_ == 0) holdingSince_ = now;
  const double held = static_cast<double>(now - holdingSince_) * 1000.0 /
                      static_cast<double>(SDL_GetPerformanceFrequency());
  if (held < kLongestHoldMs) return false;
  holdingSince_ = 0;
  return true;
}

bool App::preparing() const {
  return holdingSince_ != 0 || canvas_->preparationOutstanding();
}

void App::prepareFully() {
  const auto draw = [this] { drawScene(); };
  while (!canvas_->prepare(draw)) canvas_->finishPreparation();
  canvas_->finishPreparation();
}

void App::present() {
  SDL_RenderPresent(renderer_);
  ++framesShown_;
  canvas_->endFrame();
  if (firstFrameMs_ == 0) {
    firstFrameMs_ = std::chrono::duration<double, std::milli>(Clock::now() - gProcessStart).count();
    audio_->openDevice();  // opening a device can take a while: not before the first frame
#ifdef __EMSCRIPTEN__
    pageShowsFirstFrame();
#endif
  }
}

bool App::saveShot(const std::string& path) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  bool ok =
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
  ok = ok && IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

void App::handleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      closeWindow();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      saveSettings();
      break;
    case SDL_WINDOWEVENT:
      // Exposed, shown, restored, resized: whatever the window went
      // through, what it shows is drawn again.
      redrawNeeded_ = true;
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_RESIZED)
        refit();
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      redrawNeeded_ = true;
      break;
    case SDL_KEYDOWN: {
      const SDL_Keysym& k = e.key.keysym;
      if (isBackKey(k)) {
        if (!e.key.repeat) back();
        break;
      }
      Key key;
      // Held, the moving keys repeat; the others act once.
      if (keyOf(k, key) && (!e.key.repeat || movesFocus(key))) keyDown(key);
      break;
    }
    case SDL_KEYUP: {
      Key key;
      if (keyOf(e.key.keysym, key)) keyUp(key);
      break;
    }
    case SDL_MOUSEWHEEL: {
      const int y = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      // Turned towards the player (down), the wheel pages on.
      if (y != 0) wheel(y < 0 ? 1 : -1);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      // Mouse positions are in window points; the canvas is in pixels.
      int ww = 1, wh = 1;
      SDL_GetWindowSize(window_, &ww, &wh);
      const double sx = static_cast<double>(canvas_->pixelWidth()) / std::max(1, ww);
      const double sy = static_cast<double>(canvas_->pixelHeight()) / std::max(1, wh);
      const Point p = toDesign(e.button.x * sx, e.button.y * sy);
      if (e.type == SDL_MOUSEBUTTONDOWN)
        press(p);
      else
        release(p);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
      const long id = static_cast<long>(e.tfinger.fingerId);
      const Point p =
          toDesign(e.tfinger.x * canvas_->pixelWidth(), e.tfinger.y * canvas_->pixelHeight());
      if (e.type == SDL_FINGERDOWN) {
        if (fingerDown_ != -1) break;  // one touch at a time
        fingerDown_ = id;
        press(p);
      } else if (id == fingerDown_) {
        fingerDown_ = -1;
        release(p);
      }
      break;
    }
    default:
      break;
  }
}

void App::pageHidden() {
  if (screen_) screen_->beforeQuit();
  saveSettings();
}

void App::beginInteractive(const std::vector<ScriptEvent>& script, const std::string& shotsDir,
                           const std::string& label) {
  if (!screen_) start();
  scriptError_.clear();
  prepareShotsDir(script, shotsDir);
  run_ = Interactive{script, shotsDir, label};
  run_.last = SDL_GetPerformanceCounter();
  run_.accumulated = 1.0 / kFrameRate;  // the first frame runs at once
  redrawNeeded_ = true;
}

bool App::interactivePass() {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const double stepSeconds = 1.0 / kFrameRate;
  Interactive& r = run_;
  SDL_Event e;
  while (SDL_PollEvent(&e)) handleEvent(e);
  const std::uint64_t now = SDL_GetPerformanceCounter();
  r.accumulated += static_cast<double>(now - r.last) / frequency;
  r.last = now;
  int steps = 0;
  // A slow machine slows down instead of locking up. The very first frame
  // shows the first step (what the start took is caught up after it).
  const int mostSteps = framesShown_ == 0 ? 1 : catchUpSteps_;
  while (r.accumulated >= stepSeconds && steps < mostSteps && !quit_) {
    // A script's events come at their frames, as in a headless run.
    std::vector<const ScriptEvent*> shots;
    bool ending = false;
    if (r.next < r.script.size()) {
      if (const int stop =
              playScriptFrame(r.script, r.next, r.scriptFrame, r.label, shots, ending)) {
        r.status = stop;
        break;
      }
    }
    ++r.scriptFrame;
    tick();
    r.accumulated -= stepSeconds;
    ++steps;
    if (!shots.empty()) {
      if (drawAndWrite(shots, r.shotsDir) != 0) r.status = 1;
      present();
      shownLook_ = canvas_->fingerprint([this] { drawScene(); });
    }
    if (ending) quit_ = true;
  }
  if (r.status > 1) return false;                 // the script went wrong: the run stops here
  if (steps == catchUpSteps_) r.accumulated = 0;  // drop what cannot be caught up
  // A frame is drawn after a step or a change of the window, and only when
  // it would look different from the one on display: a screen at rest
  // costs a step a frame, not a drawing.
  if ((steps > 0 || redrawNeeded_) && !quit_) showIfChanged();
  // What is asked for ahead (a panel's contents while it grows) is made in
  // what the frame leaves.
  if (canvas_->preparationOutstanding()) canvas_->continuePreparation(2);
#if defined(__GLIBC__)
  // What screens, pictures and lines of text freed goes back to the system
  // now and then, at a quiet moment.
  if (steps > 0 && ++passesSinceTrim_ >= kFrameRate * 2 && !holdingSince_) {
    malloc_trim(0);
    passesSinceTrim_ = 0;
  }
#endif
  return !quit_;
}

double App::secondsToNextStep() const {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  return 1.0 / kFrameRate - run_.accumulated -
         static_cast<double>(SDL_GetPerformanceCounter() - run_.last) / frequency;
}

int App::runInteractive(const std::vector<ScriptEvent>& script, const std::string& shotsDir,
                        const std::string& label) {
  beginInteractive(script, shotsDir, label);
#ifdef __EMSCRIPTEN__
  // A page never blocks: the browser calls the loop once a display frame.
  runInPage(*this);
#else
  while (interactivePass()) {
    // Then sleep until the next step is due; input wakes the loop at once
    // and is handled before that step. Waking up to a millisecond late
    // costs nothing: the time is counted and the step still runs.
    double due = secondsToNextStep();
    // Preparation under way: back soon for what the worker has made.
    if (canvas_->preparationOutstanding() || holdingSince_) due = std::min(due, 0.002);
    SDL_Event e;
    if (due > 0 && SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(due * 1000))))
      handleEvent(e);
  }
  saveSettings();
  return run_.status;
#endif
}

}  // namespace tw
