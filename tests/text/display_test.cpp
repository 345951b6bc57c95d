#include <gtest/gtest.h>

#include <limits>

#include "text/presentation.h"

namespace tw {
namespace {

struct DisplayCase {
  double pixelWidth, pixelHeight;
  VisibleWindow expected;  // the window and its scale; the display's part follows below
  double displayLeft, displayTop, displayWidth, displayHeight;
};

TEST(ScDisplay, CutsEqualStripsFromTheLongerSideAndFillsTheDisplay) {
  constexpr double third = 1.0 / 3;
  const DisplayCase cases[] = {
      // 4:3: 53.33 units off each side.
      {1024, 768, {160 * third, 0, 2560 * third, 640, 1.2}, 160 * third, 0, 2560 * third, 640},
      // 16:9: 50 units off the top and the bottom.
      {1920, 1080, {0, 50, 960, 540, 2}, 0, 50, 960, 540},
      // Exactly 3:2: the whole design.
      {960, 640, {0, 0, 960, 640, 1}, 0, 0, 960, 640},
      {1440, 960, {0, 0, 960, 640, 1.5}, 0, 0, 960, 640},
      // Between 4:3 and 16:9 the window fills the display.
      {1100, 800, {40, 0, 880, 640, 1.25}, 40, 0, 880, 640},
      // Narrower than 4:3 (a portrait phone): the 4:3 window across the
      // display's width, centred, with the design plane above and below it.
      {800,
       1280,
       {160 * third, 0, 2560 * third, 640, 0.9375},
       160 * third,
       320 - 1280 / 1.875,
       2560 * third,
       1280 / 0.9375},
      {640,
       640,
       {160 * third, 0, 2560 * third, 640, 0.75},
       160 * third,
       -320 * third,
       2560 * third,
       2560 * third},
      // Wider than 16:9 (most phones, a short desktop window): the 16:9
      // window across the display's height, centred, the plane either side.
      {2400, 1080, {0, 50, 960, 540, 2}, -120, 50, 1200, 540},
      {1200, 500, {0, 50, 960, 540, 500.0 / 540}, 480 - 648, 50, 1296, 540},
  };
  for (const DisplayCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pixelWidth << " x " << c.pixelHeight);
    const VisibleWindow w = scDisplay(c.pixelWidth, c.pixelHeight);
    EXPECT_NEAR(w.left, c.expected.left, 1e-9);
    EXPECT_NEAR(w.top, c.expected.top, 1e-9);
    EXPECT_NEAR(w.width, c.expected.width, 1e-9);
    EXPECT_NEAR(w.height, c.expected.height, 1e-9);
    EXPECT_NEAR(w.scale, c.expected.scale, 1e-12);
    EXPECT_NEAR(w.displayLeft, c.displayLeft, 1e-9);
    EXPECT_NEAR(w.displayTop, c.displayTop, 1e-9);
    EXPECT_NEAR(w.displayWidth, c.displayWidth, 1e-9);
    EXPECT_NEAR(w.displayHeight, c.displayHeight, 1e-9);
    // The display's part fills the display at one scale; the window and
    // that part are both centred on the design's centre.
    EXPECT_NEAR(w.displayWidth * w.scale, c.pixelWidth, 1e-6);
    EXPECT_NEAR(w.displayHeight * w.scale, c.pixelHeight, 1e-6);
    EXPECT_NEAR(w.left * 2 + w.width, kDesignWidth, 1e-9);
    EXPECT_NEAR(w.top * 2 + w.height, kDesignHeight, 1e-9);
    EXPECT_NEAR(w.displayLeft * 2 + w.displayWidth, kDesignWidth, 1e-9);
    EXPECT_NEAR(w.displayTop * 2 + w.displayHeight, kDesignHeight, 1e-9);
  }
}

TEST(ScDisplay, EveryShapeShowsThePartThat4By3And16By9Share) {
  // Controls placed inside x 53.33..906.67 and y 50..590 show whole on any display.
  for (double aspect = 0.3; aspect < 4; aspect += 0.05) {
    const VisibleWindow w = scDisplay(1000 * aspect, 1000);
    EXPECT_LE(w.left, 160.0 / 3 + 1e-9) << aspect;
    EXPECT_GE(w.left + w.width, 960 - 160.0 / 3 - 1e-9) << aspect;
    EXPECT_LE(w.top, 50 + 1e-9) << aspect;
    EXPECT_GE(w.top + w.height, 590 - 1e-9) << aspect;
    EXPECT_LE(w.displayLeft, w.left);
    EXPECT_LE(w.displayTop, w.top);
  }
}

TEST(ScDisplay, TheAdvisorBoxLiesInsideA16By9Window) {
  const VisibleWindow w = scDisplay(1920, 1080);
  EXPECT_LE(w.top, 480);
  EXPECT_GE(w.top + w.height, 590);
}

TEST(ScDisplay, ADisplayWithoutASizeKeepsTheWholeDesign) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double sizes[][2] = {{0, 0}, {0, 640}, {960, 0}, {-960, 640}, {nan, 640}, {960, nan}};
  for (const auto& size : sizes) {
    const VisibleWindow w = scDisplay(size[0], size[1]);
    EXPECT_EQ(w.left, 0);
    EXPECT_EQ(w.top, 0);
    EXPECT_EQ(w.width, kDesignWidth);
    EXPECT_EQ(w.height, kDesignHeight);
    EXPECT_EQ(w.scale, 1) << size[0] << " x " << size[1];
    EXPECT_EQ(w.displayWidth, kDesignWidth);
    EXPECT_EQ(w.displayHeight, kDesignHeight);
  }
}

}  // namespace
}  // namespace tw
