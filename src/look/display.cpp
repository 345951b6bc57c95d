// Fitting the 960 x 640 design to a display of any shape. Between 4:3 and 16:9
// the window cut from the design fills the display at one uniform scale,
// without bars and without distortion; beyond that range the window stops
// at the 4:3 or 16:9 cut, so no control slides off the display, and the
// display's rest shows the design plane around the window.
#include "look/display.h"

#include <algorithm>
#include <cmath>

namespace tw {

VisibleWindow scDisplay(double pixelWidth, double pixelHeight) {
  VisibleWindow window;
  // A display without a usable size (a minimised window reports 0 x 0) keeps the whole
  // design at its own size instead of dividing by zero.
  if (!std::isfinite(pixelWidth) || !std::isfinite(pixelHeight) || pixelWidth <= 0 ||
      pixelHeight <= 0)
    return window;

  constexpr double kDesignAspect = kDesignWidth / kDesignHeight;
  const double aspect = pixelWidth / pixelHeight;
  // The shape of the window: the display's own, kept between 4:3 and 16:9.
  const double shape = std::clamp(aspect, kNarrowestAspect, kWidestAspect);
  if (shape < kDesignAspect) {
    // Narrower than 3:2: full height, equal strips cut off left and right.
    window.width = kDesignHeight * shape;
    window.left = (kDesignWidth - window.width) / 2;
  } else if (shape > kDesignAspect) {
    // Wider than 3:2: full width, equal strips cut off top and bottom.
    window.height = kDesignWidth / shape;
    window.top = (kDesignHeight - window.height) / 2;
  }
  window.displayLeft = window.left;
  window.displayTop = window.top;
  window.displayWidth = window.width;
  window.displayHeight = window.height;
  if (aspect < shape) {
    // Narrower still: the window across the display's width, the plane above and below.
    window.scale = pixelWidth / window.width;
    window.displayHeight = pixelHeight / window.scale;
    window.displayTop = window.top + (window.height - window.displayHeight) / 2;
  } else {
    // The window fills the display's height; a wider display shows the plane either side.
    window.scale = pixelHeight / window.height;
    if (aspect > shape) {
      window.displayWidth = pixelWidth / window.scale;
      window.displayLeft = window.left + (window.width - window.displayWidth) / 2;
    }
  }
  return window;
}

}  // namespace tw
