// Drawing: shapes, pictures (with the inactive look) and text land where
// they are asked to, and a missing picture draws nothing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "app/headless_game.h"
#include "platform/assets.h"

namespace tw {
namespace {

struct Rgba {
  int r, g, b, a;
};

Rgba pixelAt(SDL_Renderer* r, const VisibleWindow& w, Point design) {
  const Point p = toPixels(w, design);
  SDL_Rect px{static_cast<int>(p.x), static_cast<int>(p.y), 1, 1};
  Uint32 v = 0;
  SDL_RenderReadPixels(r, &px, SDL_PIXELFORMAT_RGBA8888, &v, 4);
  return {static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 255),
          static_cast<int>((v >> 8) & 255), static_cast<int>(v & 255)};
}

// A flat orange square with a 1-unit margin, 40 x 40 units.
constexpr const char* kSquareSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 40\" width=\"40\" "
    "height=\"40\"><rect x=\"1\" y=\"1\" width=\"38\" height=\"38\" fill=\"#FF8000\"/></svg>";

class Gallery : public Screen {
 public:
  void drawBackground(Canvas& c) const override {
    c.fillWindow({40, 40, 60, 255});
    const Colour corners[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, kWhite};
    c.fillRect({20, 20, 200, 100}, corners);
    c.fillRoundedRect({240, 20, 200, 100}, 20, kPaper);
    c.strokeRoundedRect({240, 20, 200, 100}, 20, 3, kInk);
    c.fillCircle(
        {
            540,
            70,
        },
        50, {0, 160, 0, 255});
    c.strokeCircle({540, 70}, 50, 4, kInk);
    c.line({620, 20}, {900, 120}, 6, kWhite);
    // The game's own art, when it is there (for a look at the shot).
    c.picture("manager_01", {100, 250});
    c.picture("manager_01", {230, 250}, PictureStyle{.inactive = true});
    c.picture("btn_play", {360, 250}, PictureStyle{.scale = 0.6, .rotation = -20, .opacity = 0.7});
    c.picture("no_such_picture", {400, 250});
    TextStyle big{.font = Font::Large, .size = 48, .colour = kWhite, .align = Align::Centre};
    c.text("TEN WEEKS ±", {480, 320}, big);
    TextStyle small{
        .font = Font::Small, .size = 20, .colour = kPaper, .wrapWidth = 300, .lineSpacing = 6};
    c.text("A readable paragraph that wraps at three hundred units and keeps going.", {40, 420},
           small);
    TextStyle turned = big;
    turned.size = 28;
    turned.rotation = -20;
    c.text("TURNED", {700, 450}, turned);
    c.colouredText("Chance of [success] is [76%] now", {40, 560}, small, {255, 200, 0, 255},
                   {0, 0, 0, 255});
    c.pushTransform({700, 560}, 0.5, 0.5);
    c.fillRect({600, 520, 200, 80}, {255, 255, 255, 255});
    c.popTransform();
  }
};

TEST(Drawing, ShapesPicturesAndTextLandWhereAsked) {
  HeadlessGameOptions o;
  o.factory = [](ScreenId, GameContext&) { return std::make_unique<Gallery>(); };
  o.shotsDir = TENWEEKS_UI_OUTPUT_DIR;  // drawing-gallery.png stays there for a look
  HeadlessGame game(o);
  // The art of this test lives in its own folder.
  const std::string art = game.dataDir() + "/art";
  std::filesystem::create_directories(art);
  std::ofstream(art + "/square.svg") << kSquareSvg;
  Assets assets(game.app().canvas().renderer(), art);
  EXPECT_EQ(assets.designSize("square").x, 40);
  EXPECT_EQ(assets.designSize("square.svg").y, 40);
  EXPECT_EQ(assets.designSize("no_such_picture").x, 0);

  ASSERT_EQ(game.run("0 shot drawing-gallery\n"), 0);
  SDL_Renderer* r = game.app().canvas().renderer();
  const VisibleWindow& w = game.app().canvas().window();
  game.app().render();
  // Per-corner colours: red at the top left, blue at the bottom right.
  const Rgba tl = pixelAt(r, w, {22, 22});
  EXPECT_GT(tl.r, 200);
  EXPECT_LT(tl.b, 60);
  const Rgba br = pixelAt(r, w, {218, 118});
  EXPECT_GT(br.b, 200);
  EXPECT_LT(br.r, 60);
  // A filled circle, and the background outside it.
  EXPECT_GT(pixelAt(r, w, {540, 70}).g, 120);
  EXPECT_EQ(pixelAt(r, w, {590, 20}).r, 40);
  // The transform shrinks the white rectangle about its pivot: (700, 560)
  // is covered, (610, 525) is not.
  EXPECT_GT(pixelAt(r, w, {700, 560}).r, 120);
  EXPECT_EQ(pixelAt(r, w, {610, 525}).r, 40);
}

TEST(Drawing, TheInactiveLookIsGreyAndDarker) {
  HeadlessGame game;
  const std::string art = game.dataDir() + "/art";
  std::filesystem::create_directories(art);
  std::ofstream(art + "/square.svg") << kSquareSvg;
  Assets assets(game.app().canvas().renderer(), art);
  SDL_Texture* active = assets.texture("square", 40, 40, false);
  SDL_Texture* inactive = assets.texture("square", 40, 40, true);
  ASSERT_NE(active, nullptr);
  ASSERT_NE(inactive, nullptr);
  EXPECT_NE(active, inactive);
  EXPECT_EQ(assets.texture("square", 40, 40, true), inactive);  // cached per size and look
  EXPECT_EQ(assets.texture("missing", 40, 40, false), nullptr);

  SDL_Renderer* r = game.app().canvas().renderer();
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_Rect a{0, 0, 40, 40}, b{50, 0, 40, 40};
  SDL_RenderCopy(r, active, nullptr, &a);
  SDL_RenderCopy(r, inactive, nullptr, &b);
  auto read = [&](int x, int y) {
    SDL_Rect px{x, y, 1, 1};
    Uint32 v = 0;
    SDL_RenderReadPixels(r, &px, SDL_PIXELFORMAT_RGBA8888, &v, 4);
    return Rgba{static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 255),
                static_cast<int>((v >> 8) & 255), 255};
  };
  const Rgba on = read(20, 20), off = read(70, 20);
  EXPECT_EQ(on.r, 255);
  EXPECT_LT(off.r + off.g + off.b, on.r + on.g + on.b);
  EXPECT_LT(std::abs(off.r - off.b), std::abs(on.r - on.b));
}

TEST(Drawing, ATintIsMultipliedIntoThePicture) {
  HeadlessGame game;
  const std::string art = game.dataDir() + "/art";
  std::filesystem::create_directories(art);
  std::ofstream(art + "/square.svg") << kSquareSvg;
  Assets assets(game.app().canvas().renderer(), art);
  // The tinted copy first: the plain one must still come whole afterwards.
  SDL_Texture* tinted = assets.texture("square", 40, 40, false, {0, 255, 128, 255});
  SDL_Texture* plain = assets.texture("square", 40, 40, false);
  ASSERT_NE(tinted, nullptr);
  ASSERT_NE(plain, nullptr);
  EXPECT_NE(tinted, plain);
  SDL_Renderer* r = game.app().canvas().renderer();
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_Rect a{0, 0, 40, 40}, b{50, 0, 40, 40};
  SDL_RenderCopy(r, plain, nullptr, &a);
  SDL_RenderCopy(r, tinted, nullptr, &b);
  auto read = [&](int x, int y) {
    SDL_Rect px{x, y, 1, 1};
    Uint32 v = 0;
    SDL_RenderReadPixels(r, &px, SDL_PIXELFORMAT_RGBA8888, &v, 4);
    return Rgba{static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 255),
                static_cast<int>((v >> 8) & 255), 255};
  };
  const Rgba p = read(20, 20), t = read(70, 20);
  EXPECT_EQ(p.r, 255);
  EXPECT_EQ(p.g, 128);
  EXPECT_EQ(p.b, 0);
  EXPECT_EQ(t.r, 0);
  EXPECT_EQ(t.g, 128);
  EXPECT_EQ(t.b, 0);
}

// "Wrapped with 40 units between lines": the pitch is the caller's, whatever
// line skip each face has of its own.
TEST(Drawing, AGivenLinePitchSpacesWrappedLinesExactly) {
  HeadlessGame game;
  Canvas& canvas = game.app().canvas();
  for (Font face : {Font::Large, Font::Small}) {
    TextStyle style;
    style.font = face;
    style.size = 18;
    const double oneLine = canvas.textSize("WORD", style).y;
    style.wrapWidth = 60;
    style.linePitch = 25;
    EXPECT_NEAR(canvas.textSize("WORD WORD WORD", style).y, 2 * 25 + oneLine, 0.01)
        << static_cast<int>(face);
  }
}

// A rounded rectangle is filled without a gap at any scale: no row of the
// background shows through where its straight sides meet its lower corners.
struct RoundedCard {
  Rect r;
  double radius;
};
constexpr RoundedCard kCards[] = {{{180, 110, 600, 420}, 28},
                                  {{180, 96, 600, 380}, 28},
                                  {{200, 90, 560, 460}, 28},
                                  {{60, 120, 360, 80}, 14},
                                  {{305, 47, 350, 37}, 16}};

class Cards : public Screen {
 public:
  void drawBackground(Canvas& c) const override {
    c.fillWindow(kWhite);
    for (const RoundedCard& card : kCards) c.fillRoundedRect(card.r, card.radius, kInk);
  }
};

TEST(Drawing, RoundedFillsLeaveNoSeam) {
  for (const auto& [w, h] : {std::pair{1024, 768}, {960, 640}, {1366, 768}, {1920, 1080}}) {
    HeadlessGameOptions o;
    o.width = w;
    o.height = h;
    o.factory = [](ScreenId, GameContext&) { return std::make_unique<Cards>(); };
    HeadlessGame game(o);
    ASSERT_EQ(game.run("0 end\n"), 0);
    game.app().render();
    SDL_Renderer* r = game.app().canvas().renderer();
    const VisibleWindow& win = game.app().canvas().window();
    for (const RoundedCard& card : kCards) {
      // Every pixel between the corners' arcs, from just inside the top to
      // just inside the bottom.
      const Point from = toPixels(win, {card.r.x + card.radius, card.r.y});
      const Point to = toPixels(win, {card.r.x + card.r.w - card.radius, card.r.y + card.r.h});
      const int x0 = static_cast<int>(std::ceil(from.x)) + 1,
                y0 = static_cast<int>(std::ceil(from.y)) + 1;
      const int x1 = static_cast<int>(std::floor(to.x)) - 1,
                y1 = static_cast<int>(std::floor(to.y)) - 1;
      const int cols = x1 - x0 + 1, rows = y1 - y0 + 1;
      std::vector<Uint32> pixels(static_cast<std::size_t>(cols * rows));
      SDL_Rect area{x0, y0, cols, rows};
      ASSERT_EQ(SDL_RenderReadPixels(r, &area, SDL_PIXELFORMAT_RGBA8888, pixels.data(), cols * 4),
                0);
      int gaps = 0, firstGap = -1;
      for (int i = 0; i < cols * rows; ++i) {
        if ((pixels[static_cast<std::size_t>(i)] >> 24) > 100) {
          if (firstGap < 0) firstGap = i;
          ++gaps;
        }
      }
      EXPECT_EQ(gaps, 0) << w << " x " << h << ": the card at " << card.r.x << ", " << card.r.y
                         << " shows the background first at pixel " << x0 + firstGap % cols << ", "
                         << y0 + firstGap / cols;
    }
  }
}

// A rimmed text: white letters in an even ink rim of the width asked for,
// drawn at the size the text is shown, also enlarged.
class RimmedLetter : public Screen {
 public:
  explicit RimmedLetter(double scale) : scale_(scale) {}
  void drawBackground(Canvas& c) const override {
    c.fillWindow({255, 215, 0, 255});
    TextStyle style = centredText(Font::Large, 100, kWhite);
    style.outline = 4;
    style.scale = scale_;
    c.text("I", {480, 320}, style);
  }

 private:
  double scale_;
};

TEST(Drawing, ARimmedTextHasAnEvenRimAtItsShownSize) {
  for (const double scale : {1.0, 2.0}) {
    HeadlessGameOptions o;
    o.factory = [scale](ScreenId, GameContext&) { return std::make_unique<RimmedLetter>(scale); };
    HeadlessGame game(o);
    if (!game.app().canvas().textWidth("I", Font::Large, 100)) GTEST_SKIP() << "no font";
    ASSERT_EQ(game.run("0 end\n"), 0);
    game.app().render();
    SDL_Renderer* r = game.app().canvas().renderer();
    const VisibleWindow& w = game.app().canvas().window();
    // From the letter's stem leftwards: white, then ink as wide as the rim
    // (4 units, at any scale), then the yellow behind.
    auto dark = [&](double at) {
      const Rgba p = pixelAt(r, w, {at, 320});
      return p.r + p.g + p.b < 300;
    };
    const double step = 0.25;
    double x = 480;
    while (!dark(x) && x > 380) x -= step;
    const double rimStart = x;
    while (dark(x) && x > 380) x -= step;
    EXPECT_NEAR(rimStart - x, 4 * scale, 1) << "scale " << scale;
    EXPECT_GT(pixelAt(r, w, {x - 1, 320}).r, 200);
    EXPECT_LT(pixelAt(r, w, {x - 1, 320}).b, 60);
  }
}

// A backdrop's tiles meet at every shape: no column or row of the cleared
// frame shows between them.
class Backdrop : public Screen {
 public:
  void drawBackground(Canvas& c) const override {
    c.backdrop(kPaper, "bg_pattern", Colour{252, 234, 200, 255});
  }
};

TEST(Drawing, BackdropTilesMeetAtEveryShape) {
  for (const auto& [w, h] :
       {std::pair{600, 960}, {800, 1280}, {1024, 768}, {1200, 500}, {2400, 1080}, {1366, 768}}) {
    HeadlessGameOptions o;
    o.width = w;
    o.height = h;
    o.factory = [](ScreenId, GameContext&) { return std::make_unique<Backdrop>(); };
    HeadlessGame game(o);
    if (game.app().canvas().pictureSize("bg_pattern").x <= 0) GTEST_SKIP() << "no art";
    ASSERT_EQ(game.run("0 end\n"), 0);
    game.app().render();
    SDL_Renderer* r = game.app().canvas().renderer();
    std::vector<Uint32> row(static_cast<std::size_t>(w)), column(static_cast<std::size_t>(h));
    SDL_Rect across{0, h / 3, w, 1}, down{w / 3, 0, 1, h};
    ASSERT_EQ(SDL_RenderReadPixels(r, &across, SDL_PIXELFORMAT_RGBA8888, row.data(), w * 4), 0);
    ASSERT_EQ(SDL_RenderReadPixels(r, &down, SDL_PIXELFORMAT_RGBA8888, column.data(), 4), 0);
    auto cleared = [](Uint32 p) { return (p >> 8) == 0; };  // black: nothing drawn there
    EXPECT_EQ(std::count_if(row.begin(), row.end(), cleared), 0) << w << " x " << h;
    EXPECT_EQ(std::count_if(column.begin(), column.end(), cleared), 0) << w << " x " << h;
  }
}

}  // namespace
}  // namespace tw
