#include "app/web_page.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/spoken_screen.h"

namespace tw {
namespace {

App* gApp = nullptr;

// A frame's work, drawing and sound together, stays within this; the
// sounds render in what the frame leaves of it.
constexpr double kFrameBudgetMs = 6.0;

// A JSON string of plain text.
std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) >= 0x20) out += c;
  }
  return out + "\"";
}

std::string number(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", v);
  return buffer;
}

// Each party's voters in week columns 1..11, as JSON arrays: the figures a
// reload must give back.
std::string votes(const Campaign& c) {
  std::string json = "[";
  for (int p = 1; p <= kParties; ++p) {
    json += p > 1 ? ",[" : "[";
    for (int w = 1; w < kColumns; ++w) {
      double total = 0;
      for (int s = 0; s < 4; ++s) total += voters(c, p)[s][w];
      json += (w > 1 ? "," : "") + number(total);
    }
    json += "]";
  }
  return json + "]";
}

// How long each frame of the page took (ms), the loop's pass and the
// sounds' slices together, for the page's measurements: every frame, and
// the frames that rendered sound.
std::vector<float> gFrameMs, gRenderingMs;
constexpr std::size_t kKeptFrames = 1 << 16;

void keep(std::vector<float>& ms, double frame) {
  if (ms.size() < kKeptFrames) ms.push_back(static_cast<float>(frame));
}

// The page at rest: once this many passes in a row showed nothing new, the
// loop no longer asks the browser for animation frames (each costs the
// page's renderer and compositor a little even when nothing is drawn) but
// runs on a timer, a pass every kRestingPassMs with the steps of that time
// caught up, until a pass shows a frame again or an input wakes it. Five
// passes a second: a timer of the game's then comes at most 200 ms late,
// each pass costing the page little.
constexpr int kQuietPassesBeforeRest = 30;
constexpr int kRestingPassMs = 200;
constexpr int kRestingCatchUpSteps = 15;  // 250 ms of steps, more than a pass's time
bool gResting = false;
int gQuietPasses = 0;

void rest(bool resting) {
  if (resting == gResting) return;
  gResting = resting;
  gQuietPasses = 0;
  gApp->setCatchUpSteps(resting ? kRestingCatchUpSteps : 4);
  if (resting)
    emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, kRestingPassMs);
  else
    emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
  EM_ASM({ Module.resting = Boolean($0); }, resting);
}

// The browser's audio runs while something is heard (music on, a click, a
// fade) and rests otherwise: sound off, or silence. It starts only once the
// player has touched the page (the browser would refuse it before).
void followSound(const Audio& audio) {
  // Unformatted: the formatter would take JavaScript's === apart.
  // clang-format off
  EM_ASM({
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context || document.visibilityState === "hidden") return;
    if ($0 && context.state === "suspended" && Module.gestured) {
      context.resume().catch(function() {});
    } else if (!$0 && context.state === "running") {
      context.suspend();
    }
  }, audio.sounding());
  // clang-format on
}

void pageFrame(void*) {
  const auto start = std::chrono::steady_clock::now();
  const long shown = gApp->framesShown();
  if (!gApp->interactivePass()) {
    // Only a script that went wrong ends the loop: a page has no quit.
    emscripten_cancel_main_loop();
    return;
  }
  // The canvas says nothing to a screen reader: the page's live region says
  // the focused control and the advisor's new words.
  static SpokenScreen spoken;
  const std::string said = spoken.follow(gApp->screen());
  if (!said.empty())
    EM_ASM(
        {
          if (Module.speak) Module.speak(UTF8ToString($0));
        },
        said.c_str());
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  Audio& audio = gApp->context().audio;
  const bool rendering = audio.soundsToRender() > 0 && spent.count() < kFrameBudgetMs;
  if (rendering) audio.renderSlices(kFrameBudgetMs - spent.count());
  const std::chrono::duration<double, std::milli> frame = std::chrono::steady_clock::now() - start;
  if (!gResting) {
    keep(gFrameMs, frame.count());
    if (rendering) keep(gRenderingMs, frame.count());
  }
  const bool busy = gApp->framesShown() != shown || gApp->preparing() || audio.soundsToRender() > 0;
  if (busy)
    rest(false);
  else if (!gResting && ++gQuietPasses >= kQuietPassesBeforeRest)
    rest(true);
  followSound(audio);
}

// Figures of frame times as JSON: how many, the median, the 99th
// percentile and the longest (ms), and how many took longer than 8 ms.
std::string figures(std::vector<float> ms) {
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) {
    return ms.empty() ? 0.0 : ms[static_cast<std::size_t>(q * static_cast<double>(ms.size() - 1))];
  };
  const auto over = ms.end() - std::upper_bound(ms.begin(), ms.end(), 8.0f);
  return "{\"frames\":" + std::to_string(ms.size()) + ",\"median\":" + number(at(0.5)) +
         ",\"p99\":" + number(at(0.99)) + ",\"longest\":" + number(at(1.0)) +
         ",\"over8\":" + std::to_string(over) + "}";
}

}  // namespace

void runInPage(App& app) {
  gApp = &app;
  emscripten_set_main_loop_arg(pageFrame, nullptr, 0, 1);
  __builtin_unreachable();
}

void pageShowsFirstFrame() {
  EM_ASM({
    performance.mark("first-frame");
    if (Module.firstFrame) Module.firstFrame();
  });
}

}  // namespace tw

extern "C" {

// An input (or a change of the page) came: a resting loop runs on the
// browser's animation frames again at once.
EMSCRIPTEN_KEEPALIVE void tenweeks_wake() {
  if (!tw::gApp || !tw::gResting) return;
  tw::rest(false);
  // A pause and a resume drop the timer's pass and ask for a frame now.
  emscripten_pause_main_loop();
  emscripten_resume_main_loop();
}

// The page is hidden or closing: saves what closing the window saves.
EMSCRIPTEN_KEEPALIVE void tenweeks_page_hidden() {
  if (tw::gApp) tw::gApp->pageHidden();
}

// The game as a test sees it, as JSON: the screen, the week, the settings,
// and every shown control with its centre and size in the page's pixels
// (CSS pixels from the canvas's top left corner).
EMSCRIPTEN_KEEPALIVE const char* tenweeks_probe() {
  static std::string json;
  json.clear();
  if (!tw::gApp) return "{}";
  tw::App& app = *tw::gApp;
  tw::GameContext& g = app.context();
  SDL_Window* window = SDL_GetWindowFromID(1);
  int cssWidth = 1, cssHeight = 1;
  if (window) SDL_GetWindowSize(window, &cssWidth, &cssHeight);
  const tw::Canvas& canvas = app.canvas();
  const double perCss = static_cast<double>(canvas.pixelWidth()) / std::max(1, cssWidth);
  json = "{\"screen\":" + tw::quoted(tw::screenName(app.currentScreen())) +
         ",\"week\":" + std::to_string(g.campaign.cw) +
         ",\"language\":" + std::to_string(g.settings.language) +
         ",\"sound\":" + std::to_string(g.settings.sound) +
         ",\"tutorial\":" + std::to_string(g.settings.tutorial) +
         ",\"frame\":" + std::to_string(app.frame()) +
         ",\"soundsToRender\":" + std::to_string(g.audio.soundsToRender()) +
         ",\"sounding\":" + (g.audio.sounding() ? "true" : "false") +
         ",\"resting\":" + (tw::gResting ? "true" : "false") +
         ",\"wasmBytes\":" + std::to_string(__builtin_wasm_memory_size(0) * 65536ull) +
         ",\"message\":" + tw::quoted(app.message()) + ",\"votes\":" + tw::votes(g.campaign) +
         ",\"controls\":[";
  bool first = true;
  if (app.screen()) {
    for (const tw::Object* o : app.screen()->objects()) {
      if (!o->visible || o->name.empty() || o->hitArea.empty()) continue;
      const tw::Point centre = tw::toPixels(canvas.window(), o->shownArea().centre());
      const double scale = canvas.window().scale / perCss;
      json += std::string(first ? "" : ",") + "{\"name\":" + tw::quoted(o->name) +
              ",\"x\":" + tw::number(centre.x / perCss) +
              ",\"y\":" + tw::number(centre.y / perCss) +
              ",\"w\":" + tw::number(o->shownArea().w * scale) +
              ",\"h\":" + tw::number(o->shownArea().h * scale) + "}";
      first = false;
    }
  }
  json += "]}";
  return json.c_str();
}

// The frames since the last call, as JSON: {"all": figures, "rendering":
// figures of the frames that rendered sound}.
EMSCRIPTEN_KEEPALIVE const char* tenweeks_frame_times() {
  static std::string json;
  json = "{\"all\":" + tw::figures(std::move(tw::gFrameMs)) +
         ",\"rendering\":" + tw::figures(std::move(tw::gRenderingMs)) + "}";
  tw::gFrameMs.clear();
  tw::gRenderingMs.clear();
  return json.c_str();
}

}  // extern "C"
