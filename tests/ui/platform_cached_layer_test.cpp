// A cached layer lands on the pixels that drawing it directly would, at
// fractional positions and at a display scale.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless_game.h"

namespace tw {
namespace {

// A gradient card at a fractional place, cached or drawn directly.
class Card : public Screen {
 public:
  Card(bool cachedLayer, bool opaque) : cached_(cachedLayer), opaque_(opaque) {}
  void drawBackground(Canvas& c) const override {
    c.fillWindow({40, 40, 60, 255});
    const Rect area{100.3, 50.7, 301.1, 181.9};
    auto paint = [this, area](Canvas& on) {
      if (opaque_) on.fillRect(area, {20, 90, 160, 255});
      const Colour corners[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, kWhite};
      on.fillRect({area.x + 10, area.y + 10, 150, 90}, corners);
      on.fillRoundedRect({area.x + 170, area.y + 20, 120, 140}, 24, kPaper);
    };
    if (cached_)
      c.cached("card", area, paint, opaque_);
    else
      paint(c);
  }

 private:
  bool cached_, opaque_;
};

std::vector<Uint32> frameOf(bool cachedLayer, bool opaque, int width, int height) {
  HeadlessGameOptions o;
  o.width = width;
  o.height = height;
  o.factory = [=](ScreenId, GameContext&) { return std::make_unique<Card>(cachedLayer, opaque); };
  HeadlessGame game(o);
  // Two frames: the first paints the layer, the second copies it.
  EXPECT_EQ(game.run("2 end\n"), 0) << game.error();
  std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
  SDL_RenderReadPixels(game.context().canvas.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                       pixels.data(), width * 4);
  return pixels;
}

TEST(CachedLayer, CopiesWhatDirectDrawingWouldDraw) {
  struct Case {
    bool opaque;
    int width, height;
  };
  const Case cases[] = {{false, 960, 640}, {true, 960, 640}, {false, 1024, 768}, {true, 1024, 768}};
  // The renderer rounds a shape's fractional edges a little differently
  // from another origin: at most lines of pixels along its edges differ.
  // A layer off by a pixel differs over the whole gradient, thousands.
  constexpr std::size_t kEdgePixels = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.opaque ? "opaque" : "transparent parts") + " at " +
                 std::to_string(c.width) + "x" + std::to_string(c.height));
    const std::vector<Uint32> direct = frameOf(false, c.opaque, c.width, c.height);
    const std::vector<Uint32> cached = frameOf(true, c.opaque, c.width, c.height);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < direct.size(); ++i) differing += direct[i] != cached[i];
    EXPECT_LE(differing, kEdgePixels);
  }
}

}  // namespace
}  // namespace tw
