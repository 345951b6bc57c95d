// Frame fingerprints: a frame that would look like the one on display has
// the same fingerprint, and any change to what is drawn, or to the
// window's shape, gives another; taking one draws nothing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/headless_game.h"

namespace tw {
namespace {

using Drawing = std::function<void(Canvas&)>;

// The defaults are the reference frame. Drawing depends on these fields alone, so two equal scenes
// make the same calls and a case can change one thing at a time.
struct Scene {
  Rect card{10, 10, 100, 50};
  Colour ink = kInk;
  std::string words = "WEEK 1";
  double wordsScale = 1;
  double playTurn = 0, playOpacity = 1;
  double zoom = 0.5;
  std::string layerKey = "band";
  Colour layerPaint = kPaper;
  double burstTurn = 0.4;
  Colour cornerColour = kWhite;
  bool veil = false;
  bool swapped = false;

  void draw(Canvas& c) const {
    auto card = [&] { c.fillRect(this->card, ink); };
    auto text = [&] {
      TextStyle style = centredText(Font::Large, 40);
      style.scale = wordsScale;
      c.text(words, {480, 300}, style);
    };
    // The card sits in the top left corner and the words around (480, 300), so swapping them tests
    // the order of the calls rather than what covers what.
    if (swapped) {
      text();
      card();
    } else {
      card();
      text();
    }
    c.picture("btn_play", {480, 408},
              {.width = 180, .height = 180, .rotation = playTurn, .opacity = playOpacity});
    const Colour corners[4] = {kWhite, kInk, kPaper, cornerColour};
    c.fillRect({600, 20, 100, 100}, corners);
    c.starburstBackdrop(kPaper, "bg_pattern", kInk,
                        Starburst{.centre = {480, 300}, .turn = burstTurn});
    // A zooming panel with a kept layer inside: painted directly, so its
    // painting is what shows.
    c.pushTransform({480, 320}, zoom, 0.8);
    const Colour paint = layerPaint;
    // The key stays "band" when only layerPaint changes, so that case passes only if the
    // fingerprint takes in what the painter draws, not just the layer's name.
    c.cached(layerKey, {400, 280, 160, 80}, [paint](Canvas& k) {
      k.fillRect({400, 280, 160, 80}, paint);
    });
    c.popTransform();
    if (veil) c.fillWindow(withOpacity(kWhite, 0.5));
  }
};

std::uint64_t fingerprintOf(Canvas& canvas, const Scene& scene) {
  return canvas.fingerprint([&] { scene.draw(canvas); });
}

TEST(FrameFingerprint, TheSameDrawingMatchesAndEveryChangeTellsItApart) {
  HeadlessGame game;
  Canvas& canvas = game.app().canvas();
  const Scene base;
  const std::uint64_t shown = fingerprintOf(canvas, base);
  // Without this check, a value that differed on every call would pass all the inequality checks
  // below.
  EXPECT_EQ(fingerprintOf(canvas, base), shown);

  struct Case {
    const char* change;
    std::function<void(Scene&)> apply;
  };
  const Case cases[] = {
      {"a card half a unit to the right", [](Scene& s) { s.card.x += 0.5; }},
      {"a colour one step less opaque", [](Scene& s) { s.ink.a = 254; }},
      {"other words", [](Scene& s) { s.words = "WEEK 2"; }},
      {"words a little larger", [](Scene& s) { s.wordsScale = 1.01; }},
      {"a picture turned", [](Scene& s) { s.playTurn = -5; }},
      {"a picture fading", [](Scene& s) { s.playOpacity = 0.99; }},
      {"one corner's colour", [](Scene& s) { s.cornerColour = kPaper; }},
      {"a starburst turned one frame on", [](Scene& s) { s.burstTurn += 0.004; }},
      {"a panel zoomed further", [](Scene& s) { s.zoom = 0.51; }},
      {"another kept layer", [](Scene& s) { s.layerKey = "band2"; }},
      {"a zooming layer painted otherwise", [](Scene& s) { s.layerPaint = kWhite; }},
      {"one more call", [](Scene& s) { s.veil = true; }},
      {"the same calls in another order", [](Scene& s) { s.swapped = true; }},
  };
  for (const Case& c : cases) {
    // A fresh copy each time keeps the changes from adding up, so a failure points to the one
    // named change.
    Scene changed = base;
    c.apply(changed);
    EXPECT_NE(fingerprintOf(canvas, changed), shown) << c.change;
  }

  // The window's shape is part of the look.
  canvas.fit(1024, 768);
  // The scene is the same, but 1024 x 768 shows the design at a scale of 1.2 instead of 1.
  EXPECT_NE(fingerprintOf(canvas, base), shown);
  canvas.fit(960, 640);
  // Going back to the first shape must bring back the first value: the fingerprint follows the
  // current fit, not the fits before it.
  EXPECT_EQ(fingerprintOf(canvas, base), shown);
}

TEST(FrameFingerprint, TakingOneDrawsNothingAndLeavesNoTransformBehind) {
  HeadlessGame game;
  Canvas& canvas = game.app().canvas();
  SDL_Renderer* renderer = canvas.renderer();
  auto pixel = [&](int x, int y) {
    SDL_Rect at{x, y, 1, 1};
    Uint32 v = 0;
    SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_RGBA8888, &v, 4);
    return v;
  };
  canvas.beginFrame();
  canvas.fillWindow({200, 0, 0, 255});
  const Uint32 red = pixel(5, 5);
  // Both calls would leave a trace if they took effect: the fill would turn the red frame white,
  // and the unpopped transform would enlarge whatever is drawn next.
  canvas.fingerprint([&] {
    canvas.fillWindow(kWhite);
    canvas.pushTransform({0, 0}, 4, 1);  // never popped
  });
  EXPECT_EQ(pixel(5, 5), red);
  // A square at the origin lands there, not four times as large.
  canvas.fillRect({0, 0, 10, 10}, {0, 0, 200, 255});
  EXPECT_NE(pixel(5, 5), red);
  // The square ends at 10. With the fourfold zoom still in force it would reach 40 and cover this
  // pixel, while (5, 5) would change either way.
  EXPECT_EQ(pixel(20, 20), red);
}

}  // namespace
}  // namespace tw
