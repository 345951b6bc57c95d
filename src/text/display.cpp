// Fitting the 960 x 640 design to a display of any shape: the window cut from the design
// fills the display at one uniform scale, without bars and without distortion.
#include <cmath>

#include "text/presentation.h"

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
  if (aspect < kDesignAspect) {
    // Narrower than 3:2: full height, equal strips cut off left and right.
    window.width = kDesignHeight * aspect;
    window.left = (kDesignWidth - window.width) / 2;
    window.scale = pixelHeight / kDesignHeight;
  } else if (aspect > kDesignAspect) {
    // Wider than 3:2: full width, equal strips cut off top and bottom.
    window.height = kDesignWidth / aspect;
    window.top = (kDesignHeight - window.height) / 2;
    window.scale = pixelWidth / kDesignWidth;
  } else {
    window.scale = pixelWidth / kDesignWidth;
  }
  return window;
}

}  // namespace tw
