// The software renderer's starburst: a burst turned on from the last frame,
// which composes only what the rays' edges swept over, shows exactly what
// a burst composed afresh at that turn shows.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/headless_game.h"
#include "platform/starburst_layer.h"

namespace tw {
namespace {

std::vector<std::uint32_t> shownPixels(SDL_Renderer* r, int w, int h) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
  SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
  return pixels;
}

TEST(Starburst, TurningOnShowsWhatComposingAfreshShows) {
  HeadlessGameOptions o;
  o.width = 320;  // small enough to compare every pixel quickly
  o.height = 200;
  HeadlessGame game(o);
  SDL_Renderer* r = game.app().canvas().renderer();
  const int w = 320, h = 200;
  // Two backgrounds: stripes of colour, so a pixel lit wrongly shows.
  auto background = [r](Uint8 shade) {
    return [r, shade] {
      for (int x = 0; x < 320; x += 20) {
        SDL_SetRenderDrawColor(r, static_cast<Uint8>(x * 3 / 4), shade, 255 - shade, 255);
        SDL_Rect stripe{x, 0, 20, 200};
        SDL_RenderFillRect(r, &stripe);
      }
    };
  };
  struct Frame {
    std::uint64_t base;
    int rays;
    double turn;
  };
  // Small steps on and back, a jump, once round past a whole turn, another
  // background, another number of rays.
  const Frame frames[] = {{1, 16, 0.0},    {1, 16, 0.004},  {1, 16, 0.008}, {1, 16, 0.05},
                          {1, 16, 0.046},  {1, 16, 1.5},    {1, 16, 6.281}, {1, 16, 6.2871},
                          {2, 16, 6.2911}, {2, 12, 6.2951}, {2, 12, 6.2991}};
  StarburstLayer turning(r);
  for (const Frame& f : frames) {
    const PixelStarburst burst{150.5, 90.25, 260, f.rays, f.turn, 0.45, 0.05};
    auto paint = background(f.base == 1 ? 40 : 200);
    ASSERT_TRUE(turning.draw(w, h, f.base, paint, burst));
    const std::vector<std::uint32_t> turned = shownPixels(r, w, h);
    StarburstLayer fresh(r);
    ASSERT_TRUE(fresh.draw(w, h, f.base, paint, burst));
    EXPECT_EQ(turned, shownPixels(r, w, h)) << "turn " << f.turn << ", " << f.rays << " rays";
  }
}

}  // namespace
}  // namespace tw
