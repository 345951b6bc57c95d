// The design is fitted to any window shape: what is drawn at a design point
// lands on the pixel scDisplay's rule puts it at.
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/headless_game.h"

namespace tw {
namespace {

// Draws a red 10 x 10 square at design (480, 300) on black.
class Marker : public Screen {
 public:
  void drawBackground(Canvas& canvas) const override {
    canvas.fillWindow(kBlack);
    canvas.fillRect({480, 300, 10, 10}, {255, 0, 0, 255});
  }
};

Uint32 redAt(SDL_Renderer* r, int x, int y) {
  SDL_Rect px{x, y, 1, 1};
  Uint32 rgba = 0;
  SDL_RenderReadPixels(r, &px, SDL_PIXELFORMAT_RGBA8888, &rgba, 4);
  return rgba >> 24;
}

TEST(Display, DesignUnitsLandWhereTheFitPutsThem) {
  struct Case {
    int w, h;
    double left, top, scale;  // the display's top-left corner on the design plane
  };
  const Case cases[] = {
      {960, 640, 0, 0, 1},          // the game's own shape
      {1920, 1280, 0, 0, 2},        // the same shape at twice the pixels
      {1024, 768, 53.333, 0, 1.2},  // 4:3 cuts the sides
      {1920, 1080, 0, 50, 2},       // 16:9 cuts top and bottom
      // Beyond 4:3 and 16:9 the window stops at those cuts, centred on the display.
      {640, 640, 53.333, -106.667, 0.75},  // square: the 4:3 window, plane above and below
      {2400, 1080, -120, 50, 2},           // 20:9: the 16:9 window, plane either side
  };
  for (const Case& c : cases) {
    HeadlessGameOptions o;
    o.width = c.w;
    o.height = c.h;
    o.factory = [](ScreenId, GameContext&) { return std::make_unique<Marker>(); };
    HeadlessGame game(o);
    ASSERT_EQ(game.run("0 end\n"), 0);
    const VisibleWindow& win = game.app().canvas().window();
    EXPECT_NEAR(win.displayLeft, c.left, 0.01) << c.w << "x" << c.h;
    EXPECT_NEAR(win.displayTop, c.top, 0.01) << c.w << "x" << c.h;
    EXPECT_NEAR(win.scale, c.scale, 1e-9) << c.w << "x" << c.h;

    // Draw again and read back (what was presented may be gone).
    game.app().render();
    SDL_Renderer* r = game.app().canvas().renderer();
    const Point corner = toPixels(win, {480, 300});
    const int inside = static_cast<int>(10 * c.scale / 2);
    EXPECT_EQ(redAt(r, static_cast<int>(corner.x) + inside, static_cast<int>(corner.y) + inside),
              255u)
        << c.w << "x" << c.h;
    EXPECT_EQ(redAt(r, static_cast<int>(corner.x) - 2, static_cast<int>(corner.y) - 2), 0u)
        << c.w << "x" << c.h;
    const Point far = toPixels(win, {492, 312});
    EXPECT_EQ(redAt(r, static_cast<int>(far.x), static_cast<int>(far.y)), 0u) << c.w << "x" << c.h;

    // A pixel maps back to the design point it shows.
    const Point back = toDesign(win, corner.x, corner.y);
    EXPECT_NEAR(back.x, 480, 1e-9);
    EXPECT_NEAR(back.y, 300, 1e-9);
  }
}

}  // namespace
}  // namespace tw
