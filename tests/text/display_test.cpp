#include <gtest/gtest.h>

#include <limits>

#include "text/presentation.h"

namespace tw {
namespace {

struct DisplayCase {
  double pixelWidth, pixelHeight;
  VisibleWindow expected;
};

TEST(ScDisplay, CutsEqualStripsFromTheLongerSideAndFillsTheDisplay) {
  const DisplayCase cases[] = {
      // 4:3: 53.33 units off each side.
      {1024, 768, {160.0 / 3, 0, 2560.0 / 3, 640, 1.2}},
      // 16:9: 50 units off the top and the bottom.
      {1920, 1080, {0, 50, 960, 540, 2}},
      // Exactly 3:2: the whole design.
      {960, 640, {0, 0, 960, 640, 1}},
      {1440, 960, {0, 0, 960, 640, 1.5}},
      // Portrait: a narrow strip of the design at full height.
      {640, 960, {800.0 / 3, 0, 1280.0 / 3, 640, 1.5}},
  };
  for (const DisplayCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pixelWidth << " x " << c.pixelHeight);
    const VisibleWindow w = scDisplay(c.pixelWidth, c.pixelHeight);
    EXPECT_NEAR(w.left, c.expected.left, 1e-9);
    EXPECT_NEAR(w.top, c.expected.top, 1e-9);
    EXPECT_NEAR(w.width, c.expected.width, 1e-9);
    EXPECT_NEAR(w.height, c.expected.height, 1e-9);
    EXPECT_NEAR(w.scale, c.expected.scale, 1e-12);
    // The window fills the display at one scale, centred in the design.
    EXPECT_NEAR(w.width * w.scale, c.pixelWidth, 1e-6);
    EXPECT_NEAR(w.height * w.scale, c.pixelHeight, 1e-6);
    EXPECT_NEAR(w.left * 2 + w.width, kDesignWidth, 1e-9);
    EXPECT_NEAR(w.top * 2 + w.height, kDesignHeight, 1e-9);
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
  }
}

}  // namespace
}  // namespace tw
