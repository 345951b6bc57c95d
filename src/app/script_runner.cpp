// The game's script runner: a script's events played frame by frame against the game, its
// expectations checked, its shots and descriptions written.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "app/app.h"
#include "app/paths.h"
#include "app/ranked_play.h"
#include "app/screen_description.h"

namespace tw {

// Prints the failure as "label:12: message" and keeps the same text in scriptError_, which
// runScript clears at its start. Stopping the run is left to the callers' return values.
void App::scriptFailure(const std::string& label, int line, const std::string& message) {
  scriptError_ = label + ":" + std::to_string(line) + ": " + message;
  std::fprintf(stderr, "%s\n", scriptError_.c_str());
}

// Finds where a press or release lands: the event's own coordinates, the point of the last press,
// or the centre of a control looked up by name now. On false the failure is already reported and
// `at` is not set.
bool App::scriptPoint(const ScriptEvent& ev, Point& at, const std::string& label) {
  if (!ev.byName) {
    at = ev.at;
    return true;
  }
  // The press may have changed the screen or moved the control, so the name is not looked up
  // again.
  if (ev.tapRelease) {
    at = lastScriptPress_;
    return true;
  }
  const Object* control = screen_ ? screen_->findVisible(ev.name) : nullptr;
  if (!control || control->hitArea.empty()) {
    std::string shown;
    if (screen_) {
      for (const std::string& n : screen_->visibleNames()) shown += (shown.empty() ? "" : " ") + n;
    }
    scriptFailure(label, ev.line,
                  "no control \"" + ev.name + "\" is shown on " + screenName(current_) +
                      " at frame " + std::to_string(ev.frame) +
                      " (shown: " + (shown.empty() ? "none" : shown) + ")");
    return false;
  }
  at = control->shownArea().centre();
  return true;
}

bool App::scriptExpectation(const ScriptEvent& ev, const std::string& label) {
  using Kind = ScriptEvent::Kind;
  if (ev.kind == Kind::ExpectScreen) {
    if (ev.name == screenName(current_)) return true;
    scriptFailure(label, ev.line, "expected screen " + ev.name + ", found " + screenName(current_));
    return false;
  }
  if (ev.kind == Kind::ExpectFocused) {
    const Object* focused = screen_ ? screen_->focused() : nullptr;
    if (focused && focused->name == ev.name) return true;
    scriptFailure(label, ev.line,
                  "expected the focus on @" + ev.name + ", found it " +
                      (focused ? "on @" + focused->name : std::string("nowhere")));
    return false;
  }
  const Object* control = screen_ ? screen_->findVisible(ev.name) : nullptr;
  if (ev.kind == Kind::ExpectHidden) {
    if (!control) return true;
    scriptFailure(label, ev.line, "expected @" + ev.name + " hidden, found it shown");
    return false;
  }
  if (!control) {
    scriptFailure(label, ev.line, "expected @" + ev.name + " visible, found it hidden");
    return false;
  }
  // A control shows whole inside the window; a layer that takes every touch
  // covers it.
  const Rect shown = windowRect(canvas_->window());
  const Rect r = control->shownArea();
  if (shown.holds(r) || r.holds(shown)) return true;
  scriptFailure(label, ev.line,
                "expected @" + ev.name + " visible, found its touch area (" + std::to_string(r.x) +
                    ", " + std::to_string(r.y) + ", " + std::to_string(r.w) + " x " +
                    std::to_string(r.h) + ") partly outside the display");
  return false;
}

// Makes the folder at the first event that writes a file, so a script without one creates nothing
// here. An error is ignored at this point; drawAndWrite reports the files that cannot be written.
void App::prepareShotsDir(const std::vector<ScriptEvent>& events, const std::string& shotsDir) {
  for (const ScriptEvent& ev : events) {
    if (ev.kind == ScriptEvent::Kind::Shot || ev.kind == ScriptEvent::Kind::Describe) {
      std::error_code ec;
      std::filesystem::create_directories(shotsDir, ec);
      return;
    }
  }
}

// Plays the events of frame `f`, moving `next` past each. Returns 0 to go on, 2 when a press or
// release finds no control, 4 when an expectation fails. Shots are only collected, since they need
// the frame drawn.
int App::playScriptFrame(const std::vector<ScriptEvent>& events, std::size_t& next, long f,
                         const std::string& label, std::vector<const ScriptEvent*>& shots,
                         bool& ending) {
  // The match is exact: events must be sorted and `f` must step by one from 0, or an event left
  // behind would hold up all after it.
  for (; next < events.size() && events[next].frame == f; ++next) {
    const ScriptEvent& ev = events[next];
    Point at;
    switch (ev.kind) {
      case ScriptEvent::Kind::Press:
        if (!scriptPoint(ev, at, label)) return 2;
        lastScriptPress_ = at;
        press(at);
        break;
      case ScriptEvent::Kind::Release:
        if (!scriptPoint(ev, at, label)) return 2;
        release(at);
        break;
      case ScriptEvent::Kind::ExpectScreen:
      case ScriptEvent::Kind::ExpectVisible:
      case ScriptEvent::Kind::ExpectHidden:
      case ScriptEvent::Kind::ExpectFocused:
        if (!scriptExpectation(ev, label)) return 4;
        break;
      case ScriptEvent::Kind::Back:
        back();
        break;
      case ScriptEvent::Kind::KeyDown:
        keyDown(ev.key);
        break;
      case ScriptEvent::Kind::KeyUp:
        keyUp(ev.key);
        break;
      case ScriptEvent::Kind::Wheel:
        wheel(ev.pages);
        break;
      case ScriptEvent::Kind::Quit:
        closeWindow();
        break;
      case ScriptEvent::Kind::Shot:
      case ScriptEvent::Kind::Describe:
        // Points into `events`, which must stay unchanged until drawAndWrite has used the list.
        shots.push_back(&ev);
        break;
      case ScriptEvent::Kind::End:
        // No early return: later events of the same frame still play and its shots are still
        // written.
        ending = true;
        break;
    }
  }
  return 0;
}

// Draws the frame once and writes its files from that. A file that fails sets the result to 1 but
// does not keep the others from being tried.
int App::drawAndWrite(const std::vector<const ScriptEvent*>& shots, const std::string& shotsDir) {
  const std::string& describeDir = options_.describeDir;
  bool describing = false;
  for (const ScriptEvent* e : shots) {
    if (e->kind == ScriptEvent::Kind::Describe ||
        (e->kind == ScriptEvent::Kind::Shot && !describeDir.empty()))
      describing = true;
  }
  std::vector<DrawnText> texts;
  // The canvas is given the address of a local vector, so recording has to end before this method
  // returns. It starts before render so that the texts are caught as they are drawn.
  if (describing) canvas_->recordTexts(&texts);
  render();
  if (describing) canvas_->endRecord();
  int status = 0;
  for (const ScriptEvent* shot : shots) {
    std::string path;
    bool ok = true;
    if (shot->kind == ScriptEvent::Kind::Describe) {
      path = shot->name.front() == '/' ? shot->name : withSlash(shotsDir) + shot->name;
      ok = writeDescription(path, texts);
    } else {
      path = withSlash(shotsDir) + shot->name + ".png";
      ok = saveShot(path);
      if (ok && !describeDir.empty()) {
        path = withSlash(describeDir) + shot->name + ".json";
        ok = writeDescription(path, texts);
      }
    }
    if (!ok) {
      std::fprintf(stderr, "tenweeks: cannot write %s\n", path.c_str());
      status = 1;
    }
  }
  return status;
}

bool App::writeDescription(const std::string& path, const std::vector<DrawnText>& texts) {
  if (!screen_) return false;
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << describeScreen(screenName(current_), *screen_, canvas_->window(), canvas_->pixelWidth(),
                        canvas_->pixelHeight(), texts, canvas_->drawnObjects());
  // Closing first flushes the stream, so a write that fails only then still turns the result
  // false.
  out.close();
  return static_cast<bool>(out);
}

// Each frame plays its events, ticks, then draws, so expectations see the game before that frame's
// tick and shots show it after. Returns 0, or 1 when a file could not be written though the run
// went on, or at once the 2 or 4 of playScriptFrame.
int App::runScript(const std::vector<ScriptEvent>& events, const std::string& shotsDir,
                   const std::string& label) {
  if (!screen_) start();
  scriptError_.clear();
  int status = 0;
  prepareShotsDir(events, shotsDir);
  std::size_t next = 0;
  // The events are sorted, so the last has the highest frame: with "20 tap 3 4" as the last line,
  // frames 0 to 21 run. An empty script still plays frame 0.
  long last = events.empty() ? 0 : events.back().frame;
  for (long f = 0; f <= last && !quit_; ++f) {
    // The frame clock stands still while the scores service is asked, so a
    // script's frames fall where they would without the network.
    if (ranked_) ranked_->settle();
    // And while the coach searches, which nothing else waits on.
    coach_->settle();
    SDL_Event e;
    // Empties the queue each frame; only a quit is acted on here, so the keys and clicks of a real
    // user are dropped.
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) closeWindow();
    }
    bool ending = false;
    std::vector<const ScriptEvent*> shots;
    if (const int stop = playScriptFrame(events, next, f, label, shots, ending)) return stop;
    tick();
    // Drawing changes nothing the script can see: a run that asks only for
    // its shots skips the frames between them.
    if (options_.onlyShotFrames && shots.empty()) {
      // `continue` would pass over the check at the loop's end, so "end" needs its own here.
      if (ending) break;
      continue;
    }
    if (drawAndWrite(shots, shotsDir) != 0) status = 1;
    present();
    if (ending) break;
  }
  return status;
}

}  // namespace tw
